#include "app/startup.h"
#include "ondrix.h"

#include <QDir>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

// Every document test runs with the program's module, resources and locale, and
// with its stored settings in a private folder that is removed afterwards.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        if (qEnvironmentVariableIsEmpty("QUARVEL_KEEP_CONFIG")) {
            qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        }
        setApplicationIdentity();
        registerValueListInterpolator();
        registerOndrixTypes();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testSourceDir"),
                                                  QStringLiteral(QUICK_TEST_SOURCE_DIR));
    }

private:
    QTemporaryDir m_config;
};

QUICK_TEST_MAIN_WITH_SETUP(quarvel, Setup)

#include "tst_qml.moc"
