// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/loanapplication.h"
#include "app/startup.h"
#include "buildsettings.h"
#include "commandline.h"
#include "ondrix.h"
#include "translations.h"

#include <QDebug>
#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    if (const int code = CommandLine::answerTextOptions(argc, argv); code >= 0)
        return code;

    QLoggingCategory::setFilterRules(QStringLiteral("qt.angle.d3dcompiler.debug=true"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));

    LoanApplication app(argc, argv);
    setApplicationIdentity();
    // The chosen language (the system's by default) over the English plural forms.
    Translations::instance()->load();
    if (const int code = CommandLine::refuseUnknown(app); code >= 0)
        return code;
    // The installed theme icon when there is one, so window and menu entry look alike.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUARVEL_APP_ID));
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(QUARVEL_APP_ID), QIcon(QStringLiteral(":/icons/logo.ico"))));

    qDebug() << "resources output started";
    dumpQDir(QStringLiteral(":"), QString());
    qDebug() << "resources output finished";

    registerValueListInterpolator();
    setRenderingDefaults();

    QQmlApplicationEngine engine;
    registerOndrixTypes();
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    return app.exec();
}
