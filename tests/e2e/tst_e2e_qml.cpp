// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibilityprobe.h"
#include "app/loanapplication.h"
#include "app/startup.h"
#include "ondrix.h"
#include "scriptedserver.h"
#include "serviceprocess.h"

#include <QDesktopServices>
#include <QLocale>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

// Document tests that talk to a real quarvel-service. QUARVEL_E2E_MODE chooses what
// the program's hosts point at:
//   live  the real service behind a recording loopback proxy, so a test can count the
//         requests, and can script a reply the real service never gives;
//   dead  a loopback port that nobody listens on.
// The hosts are settings read once per process, so they are set here, before the
// module is registered. Addresses the documents ask the desktop to open are recorded
// instead of being opened.

/// The addresses handed to the desktop's browser or mail client.
class UrlRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)

public:
    QStringList urls() const { return m_urls; }
    Q_INVOKABLE void clear()
    {
        m_urls.clear();
        emit urlsChanged();
    }

signals:
    void urlsChanged();

public slots:
    void open(const QUrl &url)
    {
        m_urls << url.toString(QUrl::FullyEncoded);
        emit urlsChanged();
    }

private:
    QStringList m_urls;
};

/// The recording proxy in front of the service, as the documents' tests see it.
class ServerControl : public QObject
{
    Q_OBJECT

public:
    explicit ServerControl(ScriptedServer *server)
        : m_server(server)
    { }

    /// The next request whose bytes contain `match` gets this reply instead of the service's,
    /// `delayMs` later than it arrived.
    Q_INVOKABLE void enqueueReply(const QString &match, int status, const QString &body, int delayMs = 0)
    {
        ScriptedReply reply = ScriptedReply::json(body.toUtf8(), status, status == 200 ? "OK" : "Scripted");
        m_server->enqueue(reply.matching(match.toUtf8()).delayed(delayMs));
    }

    /// How many requests arrived whose request line and headers contain `match`.
    Q_INVOKABLE int requestCount(const QString &match) const
    {
        int count = 0;
        for (const RecordedRequest &request : m_server->requests()) {
            if (request.raw.left(request.raw.size() - request.body.size()).contains(match.toUtf8()))
                ++count;
        }
        return count;
    }

    /// The bodies of the requests whose request line contains `match`, oldest first.
    Q_INVOKABLE QStringList requestBodies(const QString &match) const
    {
        QStringList bodies;
        for (const RecordedRequest &request : m_server->requests()) {
            if ((request.method + ' ' + request.target).contains(match.toUtf8()))
                bodies << QString::fromUtf8(request.body);
        }
        return bodies;
    }

private:
    ScriptedServer *m_server;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());

        const QByteArray mode = qgetenv("QUARVEL_E2E_MODE");
        if (mode == "live") {
            QString error;
            if (!m_service.start(&error))
                qFatal("quarvel-service: %s", qPrintable(error));
            if (!m_proxy.listen())
                qFatal("cannot listen on loopback for the proxy");
            m_proxy.forwardTo(m_service.port());
            m_url = m_proxy.url();
        } else if (mode == "dead") {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                qFatal("cannot find a free loopback port");
            m_url = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        } else {
            qFatal("QUARVEL_E2E_MODE must be live or dead");
        }
        for (const char *name : {"QUARVEL_SERVICE_URL", "QUARVEL_ANALYTICS_URL", "QUARVEL_IMAGE_URL",
                                 "QUARVEL_PROVIDER_URL", "QUARVEL_CRITERIA_URL"})
            qputenv(name, m_url.toUtf8());
        // The identity reads the hosts (the organization domain), so it comes after them.
        setApplicationIdentity();
        installEnglishPlurals();

        for (const char *scheme : {"http", "https", "mailto", "file", "ftp", "javascript", "data"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");

        registerValueListInterpolator();
        setRenderingDefaults();
        registerOndrixTypes();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("openedUrls"), &m_urls);
        engine->rootContext()->setContextProperty(QStringLiteral("accessibility"), &m_accessibility);
        engine->rootContext()->setContextProperty(QStringLiteral("server"), &m_control);
        engine->rootContext()->setContextProperty(QStringLiteral("serverUrl"), m_url);
    }

private:
    QTemporaryDir m_config;
    ServiceProcess m_service;
    ScriptedServer m_proxy;
    ServerControl m_control{&m_proxy};
    UrlRecorder m_urls;
    AccessibilityProbe m_accessibility;
    QString m_url;
};

// The program's own application object, so that presses reach Tools as in the program.
int main(int argc, char **argv)
{
    LoanApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "quarvel_e2e", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_e2e_qml.moc"
