// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "buildsettings.h"
#include "endpoints.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>

void dumpQDir(const QString &path, const QString &indent)
{
    const QFileInfoList entries = QDir(path).entryInfoList();
    for (const QFileInfo &entry : entries) {
        qDebug().noquote() << indent + entry.fileName();
        if (entry.isDir())
            dumpQDir(entry.filePath(), indent + QStringLiteral("  "));
    }
}

void installEnglishPlurals()
{
    Translations::instance()->installEnglish();
}

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quarvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
    QCoreApplication::setOrganizationDomain(Endpoints::instance()->organizationDomain());
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora LLC"));
}

void setRenderingDefaults()
{
    // Distance-field glyph textures run to megabytes a font, held in process memory
    // when the renderer is software; the rasteriser's cache stays small and gives the
    // desktop's own look.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // The atlas is allocated whole on first use (1024 x 1024 by default); every icon
    // fits in a quarter of that, and larger images get textures of their own anyway.
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
    }
}
