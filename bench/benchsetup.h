// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmarks of the program's parts share.

#include "examples.h"

#include <QByteArray>
#include <QLocale>
#include <QTemporaryDir>

/// US English and a settings folder of the run's own, removed at the end, so that the
/// figures do not depend on the machine's settings. Made before the application.
class BenchEnvironment
{
public:
    BenchEnvironment()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_config;
};
