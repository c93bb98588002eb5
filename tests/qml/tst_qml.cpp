#include "app/loanapplication.h"
#include "app/startup.h"
#include "accessibilityprobe.h"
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
        // Documents under test report usage and check versions; keep that off any
        // service a developer has running on the default port.
        if (qEnvironmentVariableIsEmpty("QUARVEL_ANALYTICS_URL"))
            qputenv("QUARVEL_ANALYTICS_URL", "http://127.0.0.1:9");
        if (qEnvironmentVariableIsEmpty("QUARVEL_SERVICE_URL"))
            qputenv("QUARVEL_SERVICE_URL", "http://127.0.0.1:9");
        setApplicationIdentity();
        registerValueListInterpolator();
        registerOndrixTypes();
        // As with a screen reader running: items only then report themselves.
        QAccessible::setActive(true);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testSourceDir"),
                                                  QStringLiteral(QUICK_TEST_SOURCE_DIR));
        engine->rootContext()->setContextProperty(QStringLiteral("accessibility"), &m_accessibility);
    }

private:
    QTemporaryDir m_config;
    AccessibilityProbe m_accessibility;
};

// The program's own application object, so that presses reach Tools as they do in the
// program; the test library uses an application that already exists.
int main(int argc, char **argv)
{
    LoanApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "quarvel", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qml.moc"
