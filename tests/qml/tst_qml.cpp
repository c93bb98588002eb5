// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"
#include "app/loanapplication.h"
#include "app/startup.h"
#include "accessibilityprobe.h"
#include "ondrix.h"
#include "scriptedserver.h"

#include <QDir>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QQmlError>
#include <QTemporaryDir>
#include <QtQuickTest>
#include <QtTest>

#include <cstdio>

// The usage reports the documents send, as the analytics service received them.
class AnalyticsRecorder : public QObject
{
    Q_OBJECT

public:
    ScriptedServer server;

    /// The bodies of the hits received so far, oldest first.
    Q_INVOKABLE QStringList hits() const
    {
        QStringList bodies;
        for (const RecordedRequest &request : server.requests()) {
            if (request.method == "POST")
                bodies << QString::fromUtf8(request.body);
        }
        return bodies;
    }
};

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
        if (qEnvironmentVariableIsEmpty("QUARVEL_ANALYTICS_URL") && m_analytics.server.listen())
            qputenv("QUARVEL_ANALYTICS_URL", m_analytics.server.url().toUtf8());
        if (qEnvironmentVariableIsEmpty("QUARVEL_SERVICE_URL"))
            qputenv("QUARVEL_SERVICE_URL", "http://127.0.0.1:9");
        setApplicationIdentity();
        installEnglishPlurals();
        registerValueListInterpolator();
        setRenderingDefaults();
        registerOndrixTypes();
        // As with a screen reader running: items only then report themselves.
        QAccessible::setActive(true);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testSourceDir"),
                                                  QStringLiteral(QUICK_TEST_SOURCE_DIR));
        // A folder the documents may write files into.
        engine->rootContext()->setContextProperty(QStringLiteral("testWritableDir"), m_files.path());
        engine->rootContext()->setContextProperty(QStringLiteral("accessibility"), &m_accessibility);
        engine->rootContext()->setContextProperty(QStringLiteral("analytics"), &m_analytics);
        connect(engine, &QQmlEngine::warnings, this, &Setup::failOnWarnings);
    }

    // A warning of the engine (a failed binding, a script error, a refused value) is a
    // fault of the documents: it fails the test that caused it.
    void failOnWarnings(const QList<QQmlError> &warnings)
    {
        for (const QQmlError &warning : warnings) {
            // An icon the tint provider refuses is reported by the provider itself,
            // under its own tag, and the tests of that refusal expect it.
            if (warning.description().contains(
                    QLatin1String("Failed to get image from provider: image://tinted/")))
                continue;
            // A change of language re-evaluates every binding at once (see Translations).
            if (Translations::sweeping()
                && warning.description().contains(QLatin1String("Binding loop detected")))
                continue;
            const QByteArray text = "QML warning: " + warning.toString().toUtf8();
            if (QTest::currentTestFunction())
                QTest::qFail(text.constData(), __FILE__, __LINE__);
            else
                m_outsideTests << text;
        }
    }

public:
    // Warnings that came while no test function ran, as when a document loads.
    QList<QByteArray> m_outsideTests;

private:
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    AccessibilityProbe m_accessibility;
    AnalyticsRecorder m_analytics;
};

// The program's own application object, so that presses reach Tools as they do in the
// program; the test library uses an application that already exists.
int main(int argc, char **argv)
{
    LoanApplication app(argc, argv);
    Setup setup;
    const int failed = quick_test_main_with_setup(argc, argv, "quarvel", QUICK_TEST_SOURCE_DIR, &setup);
    for (const QByteArray &warning : qAsConst(setup.m_outsideTests))
        fprintf(stderr, "FAIL!  : %s (outside any test function)\n", warning.constData());
    return failed ? failed : (setup.m_outsideTests.isEmpty() ? 0 : 1);
}

#include "tst_qml.moc"
