#include "app/loanapplication.h"
#include "app/startup.h"
#include "ondrix.h"

#include <QDebug>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.angle.d3dcompiler.debug=true"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));

    LoanApplication app(argc, argv);
    setApplicationIdentity();

    qDebug() << "resources output started";
    dumpQDir(QStringLiteral(":"), QString());
    qDebug() << "resources output finished";

    registerValueListInterpolator();

    QQmlApplicationEngine engine;
    registerOndrixTypes();
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));

    return app.exec();
}
