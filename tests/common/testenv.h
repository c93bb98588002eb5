// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Process set-up shared by the unit tests.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

/// Tests without a window run anywhere: without a display, Qt's offscreen platform.
inline void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

/// Points the settings store at a private folder, removed afterwards. Make it before
/// the first QSettings is used: Qt reads the folder once per process.
class TemporaryConfig
{
public:
    TemporaryConfig() { qputenv("XDG_CONFIG_HOME", QDir(m_dir.path()).absolutePath().toLocal8Bit()); }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    /// The program's settings file inside it.
    QString settingsFile() const { return m_dir.filePath(QStringLiteral("Velmora LLC/Quarvel.conf")); }

private:
    QTemporaryDir m_dir;
};
