// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ondrix.h"
#include "scriptedserver.h"
#include "serviceprocess.h"
#include "services/endpoints.h"
#include "services/ganalytics.h"
#include "services/hitconnection.h"
#include "testenv.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// The tracking id given to every GAnalytics client and to the service process; commonFields puts
// the same value in tid, so the expected bodies match what the clients build.
const QString kTrackingId = QStringLiteral("UA-12345678-9");

// Calls a slot through the meta-object, as the documents do, with the exact arguments.
bool invoke(QObject *object, const QByteArray &name, const QVariantList &args)
{
    // The signature is built from the variants' type names. For example, "sendEvent" with {"C",
    // "A", "L", -5} gives "sendEvent(QString,QString,QString,int)", because a string literal in a
    // QVariantList becomes a QString. moc registers one signature for each count of defaulted
    // parameters, so this picks the overload with exactly that many arguments.
    QByteArray signature = name + '(';
    for (int i = 0; i < args.size(); ++i)
        signature += (i ? "," : "") + QByteArray(args.at(i).typeName());
    signature += ')';
    // A wrong name, type or argument count gives -1, and the function returns false; hitFields
    // reports that as "no such slot".
    const int index = object->metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        return false;
    // Up to four arguments are passed. The unused ones stay default-constructed QGenericArgument
    // values, which QMetaMethod::invoke treats as absent.
    QGenericArgument a[4];
    for (int i = 0; i < args.size() && i < 4; ++i)
        a[i] = QGenericArgument(args.at(i).typeName(), args.at(i).constData());
    // With a direct connection the slot has run, and its hit has been queued, before invoke
    // returns.
    return object->metaObject()->method(index).invoke(object, Qt::DirectConnection, a[0], a[1], a[2], a[3]);
}

// Parses a form body as a URL query and returns one field fully percent-decoded. For example,
// "v=1&ec=Late" with "ec" gives "Late"; a missing field gives an empty string.
QString fieldValue(const QByteArray &body, const QString &name)
{
    return QUrlQuery(QString::fromUtf8(body)).queryItemValue(name, QUrl::FullyDecoded);
}

// A collector that records how each request arrived: the bytes of the first read
// that held it, and the connection it came on. It answers 200 with no body, and may
// close each connection right after answering, as a collector with a short keep-alive.
class RawCollector : public QObject
{
public:
    // Holds only the bytes of the first readyRead of a request, not the whole request, so
    // wholeHitInOneWrite can see whether the body came in the same read as its headers.
    struct Arrival
    {
        QByteArray firstRead;
        // Index of the accepted connection, counting from 0 in the order of acceptance.
        int connection;
    };

    explicit RawCollector(bool closeAfterAnswer)
        : m_closeAfterAnswer(closeAfterAnswer)
    {
        // Listens on a port the system chooses; url() reads that port back afterwards.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since one newConnection signal may stand for
            // several sockets.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                const int index = m_connections++;
                // Each socket gets its own index and its own buffer. The shared_ptr is copied into
                // the lambda, so the buffer lives as long as that connection's handler.
                auto pending = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, index, pending] {
                    const QByteArray data = socket->readAll();
                    // An empty buffer means a new request starts with this read, so only that
                    // first read becomes an Arrival; later reads of the same request only
                    // accumulate.
                    if (pending->isEmpty())
                        arrivals.append({data, index});
                    *pending += data;
                    const int headEnd = pending->indexOf("\r\n\r\n");
                    // A missing Content-Length gives toInt() == 0, so such a request counts as
                    // complete at the end of its headers.
                    const int length = QRegularExpression(QStringLiteral("Content-Length: (\\d+)"))
                                           .match(QString::fromLatin1(*pending))
                                           .captured(1)
                                           .toInt();
                    // The request is complete once the headers and Content-Length body bytes have
                    // arrived. For example, headEnd 100 and length 40 need at least 144 buffered
                    // bytes; until then the handler waits for more reads.
                    if (headEnd < 0 || pending->size() < headEnd + 4 + length)
                        return;
                    // Clearing before answering lets the next request on a kept connection be
                    // recorded as a new arrival.
                    pending->clear();
                    // Content-Length 0 lets the client see the end of the answer without the
                    // connection closing.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
                    socket->flush();
                    // With closing on, the client has to open a new connection for its next hit.
                    if (m_closeAfterAnswer)
                        socket->disconnectFromHost();
                });
            }
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

    QVector<Arrival> arrivals;

private:
    QTcpServer m_server;
    bool m_closeAfterAnswer;
    int m_connections = 0;
};

} // namespace

// Qt Test runs the private slots in declaration order. clientIdStoredAndReused must run before
// hitFields, waitForIdleDeliversLastHits and singletonProvider, because commonFields needs the
// m_clientId it sets.
class TstGAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void clientIdStoredAndReused();
    void clientIdInTheApplicationsStore();
    void hitFields_data();
    void hitFields();
    void liveCollectorAcceptsHits();
    void busySignalling();
    void wholeHitInOneWrite_data();
    void wholeHitInOneWrite();
    void statusOutcome_data();
    void statusOutcome();
    void waitForIdleDeliversLastHits();
    void waitForIdleBounded();
    void waitForIdleWithNothingPending();
    void waitForIdleRefusesRecursion();
    void singletonProvider();

private:
    QString commonFields(const QString &hitType) const;

    // One scripted collector for the whole run; init clears it before each test so counts start
    // from zero.
    ScriptedServer m_collector;
    // Started only by liveCollectorAcceptsHits, which forwards hits to it.
    ServiceProcess m_service;
    // Empty until clientIdStoredAndReused has read the stored id.
    QString m_clientId;
};

void TstGAnalytics::initTestCase()
{
    // The collector must be listening before its URL, which carries the chosen port, is put in the
    // environment.
    QVERIFY(m_collector.listen());
    qputenv("QUARVEL_ANALYTICS_URL", m_collector.url().toUtf8());
    qputenv("QUARVEL_TRACKING_ID", kTrackingId.toUtf8());
    // This 2000 ms bound is the one the expected warning in waitForIdleBounded names.
    qputenv("QUARVEL_ANALYTICS_WAIT_MS", "2000");
    // Confirms the endpoints took the collector URL from the environment, so no hit from this run
    // leaves loopback.
    QCOMPARE(Endpoints::instance()->analyticsUrl(), m_collector.url());
    // Any request not matched by a queued reply gets an empty text answer, so hits complete unless
    // a test scripts otherwise.
    m_collector.setDefaultReply(ScriptedReply::text(QByteArray()));
    // The service keeps only the hits of the tracking id it is given.
    m_service.setArguments({QStringLiteral("--tracking-id"), kTrackingId});
}

void TstGAnalytics::init()
{
    m_collector.clear();
}

QString TstGAnalytics::commonFields(const QString &hitType) const
{
    // sr comes from the primary screen's geometry, so the expected text follows the platform's
    // screen; for example, 1024x768 gives "sr=1024x768".
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // cid is percent-encoded because the id's braces are encoded in the form body. ul=en-us
    // matches the en_US default locale set in main.
    return QStringLiteral("v=1&tid=%1&cid=%2&t=%3&sr=%4x%5&ul=en-us")
        .arg(kTrackingId, QString::fromUtf8(QUrl::toPercentEncoding(m_clientId)), hitType)
        .arg(screen.width())
        .arg(screen.height());
}

void TstGAnalytics::clientIdStoredAndReused()
{
    // The path of the native user-scope settings file for the organization and application names
    // that main sets.
    const QString settingsFile = QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                                     QStringLiteral("Velmora LLC"), QStringLiteral("Quarvel"))
                                               .fileName())
                                     .absoluteFilePath();
    // The file must lie under XDG_CONFIG_HOME and must not exist yet, so the first client has to
    // create and store the id itself.
    QVERIFY2(settingsFile.startsWith(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).absolutePath()),
             qPrintable(settingsFile));
    QVERIFY(!QFile::exists(settingsFile));

    // Two clients are made in turn. The first creates the id; the second, a fresh object, must
    // read it back and send the same one.
    QString sentIds[2];
    for (QString &sent : sentIds) {
        GAnalytics client(nullptr, kTrackingId);
        client.sendEvent(QStringLiteral("Common"), QStringLiteral("Application start"));
        // Waits for the answer, so requests().last() is this client's hit and the id has had time
        // to be stored.
        QTRY_VERIFY_WITH_TIMEOUT(!client.isBusy(), 30000);
        sent = fieldValue(m_collector.requests().last().body, QStringLiteral("cid"));
    }

    // A lowercase UUID of 8-4-4-4-12 hex digits in braces.
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                 .match(sentIds[0])
                 .hasMatch(),
             qPrintable(sentIds[0]));
    QCOMPARE(sentIds[1], sentIds[0]);

    // On disk, not only in this process's settings cache.
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("GAnalytics-cid=" + sentIds[0].toUtf8()), qPrintable(settingsFile));
    // Kept for the later tests, whose expected bodies need it.
    m_clientId = sentIds[0];
}

// The id follows the application's identity, like every other stored setting,
// rather than a store named apart from it.
void TstGAnalytics::clientIdInTheApplicationsStore()
{
    const QString name = QCoreApplication::applicationName();
    // The guard restores the name even when a QVERIFY returns early, so later tests use the usual
    // store again.
    const auto restore = qScopeGuard([name] { QCoreApplication::setApplicationName(name); });
    QCoreApplication::setApplicationName(QStringLiteral("Quarvel Store Probe"));
    // A default QSettings follows the application name, so the probe name opens a store that has
    // no id yet.
    QVERIFY(!QSettings().contains(QStringLiteral("GAnalytics-cid")));

    // Constructing the client is enough to store an id; no hit is sent.
    GAnalytics client(nullptr, kTrackingId);
    const QString stored = QSettings().value(QStringLiteral("GAnalytics-cid")).toString();
    QVERIFY(!stored.isEmpty());
    // A new id in the probe's store, not the one in the usual store, shows that the id lives with
    // the application's own settings.
    QVERIFY(stored != m_clientId);
}

void TstGAnalytics::hitFields_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("hitType");
    QTest::addColumn<QString>("fields");

    // Event and appview hits without their own name carry the application name and version from
    // main.
    const QString app = QStringLiteral("&an=Quarvel&av=1.0.0");
    QTest::newRow("pageview") << QByteArray("sendPageview")
                              << QVariantList{"pellimore.example", "/rates/", "Rates page"} << "pageview"
                              << "&dh=pellimore.example&dp=/rates/&dt=Rates%20page";
    QTest::newRow("pageview, empty fields kept")
        << QByteArray("sendPageview") << QVariantList{"", "", ""} << "pageview"
        << "&dh=&dp=&dt=";
    QTest::newRow("event as at start-up")
        << QByteArray("sendEvent") << QVariantList{"Common", "Application start"} << "event"
        << app + "&ec=Common&ea=Application%20start";
    QTest::newRow("event without label or value")
        << QByteArray("sendEvent") << QVariantList{"Rates", "Search purchase rates"} << "event"
        << app + "&ec=Rates&ea=Search%20purchase%20rates";
    // A negative value is sent as ev=-5, while 0 in the next row drops ev completely.
    QTest::newRow("event, negative value") << QByteArray("sendEvent") << QVariantList{"C", "A", "L", -5}
                                           << "event" << app + "&ec=C&ea=A&el=L&ev=-5";
    QTest::newRow("event, value 0 left out")
        << QByteArray("sendEvent") << QVariantList{"C", "A", "L", 0} << "event" << app + "&ec=C&ea=A&el=L";
    QTest::newRow("event, no arguments") << QByteArray("sendEvent") << QVariantList{} << "event" << app;
    // &, = and # in a label are encoded so they cannot split fields; the euro sign goes as its
    // three UTF-8 bytes.
    QTest::newRow("event, delimiters and non-ASCII encoded")
        << QByteArray("sendEvent") << QVariantList{"Settings", "Currency changed to \u20ac", "a&b=c#d"}
        << "event" << app + "&ec=Settings&ea=Currency%20changed%20to%20%E2%82%AC&el=a%26b%3Dc%23d";
    QTest::newRow("transaction") << QByteArray("sendTransaction") << QVariantList{"T-1"} << "transaction"
                                 << "&ti=T-1";
    QTest::newRow("transaction, empty id kept")
        << QByteArray("sendTransaction") << QVariantList{"", "Shop"} << "transaction"
        << "&ti=&ta=Shop";
    QTest::newRow("item, empty name kept") << QByteArray("sendItem") << QVariantList{""} << "item"
                                           << "&in=";
    // A null QString and an empty one both give "in=".
    QTest::newRow("item, null name kept") << QByteArray("sendItem") << QVariantList{QString()} << "item"
                                          << "&in=";
    QTest::newRow("social") << QByteArray("sendSocial") << QVariantList{"net", "", "x y"} << "social"
                            << "&sn=net&sa=&st=x%20y";
    QTest::newRow("exception, description only")
        << QByteArray("sendException") << QVariantList{"Boom"} << "exception"
        << "&exd=Boom";
    QTest::newRow("exception, not fatal")
        << QByteArray("sendException") << QVariantList{"Boom", false} << "exception"
        << "&exd=Boom&exf=0";
    // Only a non-fatal exception adds exf=0; fatal leaves exf out.
    QTest::newRow("exception, fatal")
        << QByteArray("sendException") << QVariantList{"Boom", true} << "exception"
        << "&exd=Boom";
    // An empty description drops exd, unlike the empty fields of the other hit types, which are
    // kept.
    QTest::newRow("exception, empty description")
        << QByteArray("sendException") << QVariantList{"", false} << "exception"
        << "&exf=0";
    QTest::newRow("timing") << QByteArray("sendTiming") << QVariantList{} << "timing"
                            << "";
    QTest::newRow("appview2 from the application")
        << QByteArray("sendAppview2") << QVariantList{"Settings"} << "appview" << app + "&cd=Settings";
    // A name of its own replaces an but keeps the application's version in av.
    QTest::newRow("appview2, own name")
        << QByteArray("sendAppview2") << QVariantList{"Rates (purchase)", "Other"} << "appview"
        << "&an=Other&av=1.0.0&cd=Rates%20(purchase)";
    QTest::newRow("appview, own name and version")
        << QByteArray("sendAppview") << QVariantList{"Other", "2.0", "Favorites"} << "appview"
        << "&an=Other&av=2.0&cd=Favorites";
    // An empty screen name drops cd and leaves only the application fields.
    QTest::newRow("appview, no screen") << QByteArray("sendAppview") << QVariantList{""} << "appview" << app;
    // Ending the session is an event hit with sc=end only, without an or av.
    QTest::newRow("end of session") << QByteArray("endSession") << QVariantList{} << "event"
                                    << "&sc=end";
}

void TstGAnalytics::hitFields()
{
    QFETCH(QByteArray, slot);
    QFETCH(QVariantList, args);
    QFETCH(QString, hitType);
    QFETCH(QString, fields);
    // Running this test alone fails here, because the id comes from an earlier slot.
    QVERIFY2(!m_clientId.isEmpty(), "needs the client id of clientIdStoredAndReused");

    GAnalytics client(nullptr, kTrackingId);
    QVERIFY2(invoke(&client, slot, args), "no such slot");
    QTRY_VERIFY_WITH_TIMEOUT(!client.isBusy(), 30000);

    // Exactly one request shows that constructing the client sends no hit of its own.
    QCOMPARE(m_collector.requestCount(), 1);
    const RecordedRequest request = m_collector.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/collect"));
    QCOMPARE(request.headerValues("Content-Type"), QList<QByteArray>{"application/x-www-form-urlencoded"});
    // The User-Agent is compared as a fixed string, whatever the platform the test runs on.
    QCOMPARE(request.header("User-Agent"),
             QByteArray("Mozilla/5.0 (Windows; en-us) GAnalytics/1.0 (Qt/5.3.0 )"));
    // The whole body is compared as one string, so field order and encoding both count.
    QCOMPARE(QString::fromUtf8(request.body), commonFields(hitType) + fields);
}

// Every hit type as the documents send it must pass the real service's checks: a refused
// hit is lost without a word to the user.
void TstGAnalytics::liveCollectorAcceptsHits()
{
    QUARVEL_REQUIRE_SERVICE(m_service);
    // The collector passes each request on to the service and records the service's status in
    // upstreamStatus. The guard sets forwarding back to 0 even when a check fails, so later tests
    // are answered locally.
    m_collector.forwardTo(m_service.port());
    auto stopForwarding = qScopeGuard([this] { m_collector.forwardTo(0); });

    GAnalytics client(nullptr, kTrackingId);
    const QVector<QPair<QByteArray, QVariantList>> calls{
        {"sendPageview", {"pellimore.example", "/rates/", "Rates page"}},
        {"sendEvent", {"Settings", "Currency changed to \u20ac", "a&b=c#d", -5}},
        {"sendTransaction", {"T-1", "Shop"}},
        {"sendItem", {"Item"}},
        {"sendSocial", {"net", "like", "x y"}},
        {"sendException", {"Boom", false}},
        {"sendTiming", {}},
        {"sendAppview2", {"Rates (purchase)"}},
        {"endSession", {}}};
    // All hits are posted back to back before any wait, so the client has to queue them.
    for (const auto &call : calls)
        QVERIFY2(invoke(&client, call.first, call.second), call.first.constData());
    QTRY_VERIFY_WITH_TIMEOUT(!client.isBusy(), 30000);

    // One request per call: nothing dropped or merged.
    QCOMPARE(m_collector.requestCount(), calls.size());
    for (const RecordedRequest &request : m_collector.requests()) {
        // On failure the message shows the refused body, the status and the service's log.
        QVERIFY2(request.upstreamStatus == 200, qPrintable(QStringLiteral("%1 answered %2: %3")
                                                               .arg(QString::fromUtf8(request.body))
                                                               .arg(request.upstreamStatus)
                                                               .arg(QString::fromUtf8(m_service.log()))));
    }
}

void TstGAnalytics::busySignalling()
{
    GAnalytics client(nullptr, kTrackingId);
    QSignalSpy busy(&client, &GAnalytics::busyChanged);
    // Held replies keep both hits unanswered until releaseHeld, so the busy state can be watched
    // while they are pending.
    m_collector.enqueue(ScriptedReply::text("").held());
    m_collector.enqueue(ScriptedReply::text("").held());

    client.sendEvent(QStringLiteral("A"));
    // busyChanged fires once, when the first hit makes the client busy; the second hit, posted
    // while busy, adds nothing.
    QCOMPARE(busy.count(), 1);
    QVERIFY(client.isBusy());
    client.sendEvent(QStringLiteral("B"));
    QCOMPARE(busy.count(), 1);

    // Both requests reached the collector, yet the count stays 1 because neither has been
    // answered.
    QVERIFY(m_collector.waitForRequests(2));
    QCOMPARE(busy.count(), 1);
    m_collector.releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(!client.isBusy(), 30000);
    // The second signal comes when the last answer ends the busy state.
    QCOMPARE(busy.count(), 2);
}

void TstGAnalytics::wholeHitInOneWrite_data()
{
    QTest::addColumn<bool>("collectorCloses");
    QTest::addColumn<int>("connections");

    // A kept connection carries all three hits; a collector that closes after each answer makes
    // one connection per hit.
    QTest::newRow("kept-alive connection reused") << false << 1;
    // The client finds the kept connection closed and sends again on a new one.
    QTest::newRow("collector closes after each answer") << true << 3;
}

// Headers and body leave together, on the kept connection too: a body sent apart from
// its headers waits there for the acknowledgement of the headers (tens of ms).
void TstGAnalytics::wholeHitInOneWrite()
{
    QFETCH(bool, collectorCloses);
    QFETCH(int, connections);

    // The raw collector is used here to see the bytes of each read, which ScriptedServer does not
    // record.
    RawCollector collector(collectorCloses);
    HitConnection connection(QUrl(collector.url() + QStringLiteral("/collect")));
    QSignalSpy finished(&connection, &HitConnection::finished);
    const QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    int sent = 0;
    for (const QByteArray &action : {QByteArray("One"), QByteArray("Two"), QByteArray("Three")}) {
        // One hit at a time: the connection must be idle before each post and busy right after it.
        QVERIFY(connection.isIdle());
        ++sent;
        connection.post(HitConnection::buildRequest(QUrl(collector.url() + QStringLiteral("/collect")),
                                                    headers, "v=1&tid=UA-1-1&t=event&ea=" + action));
        QVERIFY(!connection.isIdle());
        // finished carries the HTTP status and then the QNetworkReply error code of each hit.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), sent, 30000);
        QCOMPARE(finished.last().value(0).toInt(), 200);
        QCOMPARE(finished.last().value(1).toInt(), int(QNetworkReply::NoError));
        // Let a closing collector's end of the connection arrive before the next hit.
        if (collectorCloses)
            QTest::qWait(100);
    }
    QCOMPARE(collector.arrivals.size(), 3);
    QSet<int> used;
    for (const RawCollector::Arrival &arrival : qAsConst(collector.arrivals)) {
        // The headers must end inside the first read.
        const int headEnd = arrival.firstRead.indexOf("\r\n\r\n");
        QVERIFY2(headEnd > 0, arrival.firstRead.constData());
        const QByteArray body = arrival.firstRead.mid(headEnd + 4);
        // The Content-Length must equal the bytes after the headers in that same read. For
        // example, "v=1&tid=UA-1-1&t=event&ea=One" is 29 bytes, so "Content-Length: 29\r\n".
        QVERIFY2(arrival.firstRead.contains("Content-Length: " + QByteArray::number(body.size()) + "\r\n"),
                 arrival.firstRead.constData());
        QVERIFY(body.startsWith("v=1&tid=UA-1-1&t=event&ea="));
        QVERIFY(arrival.firstRead.startsWith("POST /collect HTTP/1.1\r\nHost: 127.0.0.1:"));
        used.insert(arrival.connection);
    }
    // The number of distinct connection indices must match the row: 1 kept alive, 3 when closed.
    QCOMPARE(used.size(), connections);
}

void TstGAnalytics::statusOutcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<bool>("stillSending");

    QTest::newRow("204 keeps sending") << 204 << QByteArray("No Content") << true;
    QTest::newRow("302 stops sending") << 302 << QByteArray("Found") << false;
    // 2xx and 5xx answers let later hits go out, while 302 stops the client from sending.
    QTest::newRow("500 is a lost hit, sending goes on") << 500 << QByteArray("Internal Server Error") << true;
}

void TstGAnalytics::statusOutcome()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(bool, stillSending);

    GAnalytics client(nullptr, kTrackingId);
    ScriptedReply reply = ScriptedReply::text("", status, reason);
    // The Location header goes on every row but only matters to the 302 reply.
    reply.headers << qMakePair(QByteArray("Location"), QByteArray("http://127.0.0.1:1/elsewhere"));
    m_collector.enqueue(reply);
    // For 4xx and 5xx the client logs a debug and a critical message. ignoreMessage keeps them out
    // of the output, and the test fails if they are not logged.
    if (status >= 400) {
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^network error signal: \\d+\n$")));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^replyFinished error: \".*\"\n$")));
    }
    client.sendEvent(QStringLiteral("First"));
    QTRY_VERIFY_WITH_TIMEOUT(!client.isBusy(), 30000);

    // The spy is created after the first hit, so it counts only the second one.
    QSignalSpy busy(&client, &GAnalytics::busyChanged);
    client.sendEvent(QStringLiteral("Second"));
    // A hit is queued at once when it is posted.
    QCOMPARE(client.isBusy(), stillSending);
    QCOMPARE(busy.count(), stillSending ? 1 : 0);
    QTRY_VERIFY_WITH_TIMEOUT(!client.isBusy(), 30000);
    // After a 302 the second hit never reaches the collector.
    QCOMPARE(m_collector.requestCount(), stillSending ? 2 : 1);
}

void TstGAnalytics::waitForIdleDeliversLastHits()
{
    GAnalytics client(nullptr, kTrackingId);
    // The replies are matched by body content and delayed by 300 and 600 ms, so both hits are
    // still pending during the wait but finish within the 2000 ms bound.
    m_collector.enqueue(ScriptedReply::text("").matching("sc=end").delayed(300));
    m_collector.enqueue(ScriptedReply::text("").matching("ec=Late").delayed(600));

    // As at exit: the closing hit, and one more sent while the wait is running.
    client.endSession();
    // A zero timer fires only once an event loop runs, so "Late" is posted inside waitForIdle's
    // own loop, and the wait must then cover it too.
    QTimer::singleShot(0, &client, [&client] { client.sendEvent(QStringLiteral("Late")); });
    client.waitForIdle();

    QVERIFY(!client.isBusy());
    QCOMPARE(m_collector.requestCount(), 2);
    QCOMPARE(QString::fromUtf8(m_collector.requests().at(0).body),
             commonFields(QStringLiteral("event")) + "&sc=end");
    QCOMPARE(fieldValue(m_collector.requests().at(1).body, QStringLiteral("ec")), QStringLiteral("Late"));
}

void TstGAnalytics::waitForIdleBounded()
{
    GAnalytics client(nullptr, kTrackingId);
    // A silent reply never answers, so the hit stays pending until the bound runs out.
    m_collector.enqueue(ScriptedReply::silent());
    client.endSession();
    QTest::ignoreMessage(QtWarningMsg,
                         "<2c9e7a15> 1 analytics hit(s) still pending after 2000 ms, not waiting longer");
    client.waitForIdle();
    // The client is still busy after giving up; waitForIdle only stops waiting.
    QVERIFY(client.isBusy());
    QCOMPARE(m_collector.requestCount(), 1);
}

void TstGAnalytics::waitForIdleWithNothingPending()
{
    GAnalytics client(nullptr, kTrackingId);
    bool loopRan = false;
    // If waitForIdle ran an event loop, this zero timer would fire; loopRan staying false shows
    // the call returns at once when nothing is pending.
    QTimer::singleShot(0, &client, [&loopRan] { loopRan = true; });
    client.waitForIdle();
    QVERIFY(!loopRan);
    QVERIFY(!client.isBusy());
}

void TstGAnalytics::waitForIdleRefusesRecursion()
{
    GAnalytics client(nullptr, kTrackingId);
    // A 500 ms delay keeps the hit pending while the outer waitForIdle runs its loop.
    m_collector.enqueue(ScriptedReply::text("").delayed(500));
    client.sendEvent(QStringLiteral("Common"));
    bool nestedReturnedEarly = false;
    // The timer runs inside the outer wait. The nested call logs the critical message and returns
    // while the hit is still busy; the outer call then waits for the answer.
    QTimer::singleShot(0, &client, [&] {
        client.waitForIdle();
        nestedReturnedEarly = client.isBusy();
    });
    QTest::ignoreMessage(QtCriticalMsg, "Recursive call GAnalytics::waitForIdle");
    client.waitForIdle();
    QVERIFY2(nestedReturnedEarly, "the nested call must return while the hit is still pending");
    QVERIFY(!client.isBusy());
}

void TstGAnalytics::singletonProvider()
{
    // The types are registered before the component is created, so "import Ondrix 1.0" resolves.
    registerOndrixTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // QML reads the GAnalytics singleton into a property and sends an appview on completion, so
    // one hit is expected.
    component.setData("import QtQml 2.2\nimport Ondrix 1.0\nQtObject { property var client: GAnalytics\n"
                      "Component.onCompleted: GAnalytics.sendAppview2('Settings') }",
                      QUrl());
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *client = qobject_cast<GAnalytics *>(root->property("client").value<QObject *>());
    QVERIFY(client);
    // The provider gives the singleton the application object as parent.
    QCOMPARE(client->parent(), QCoreApplication::instance());
    QTRY_VERIFY_WITH_TIMEOUT(!client->isBusy(), 30000);
    QCOMPARE(m_collector.requestCount(), 1);
    QCOMPARE(QString::fromUtf8(m_collector.requests().first().body),
             commonFields(QStringLiteral("appview")) + QStringLiteral("&an=Quarvel&av=1.0.0&cd=Settings"));
}

int main(int argc, char **argv)
{
    // Called before QGuiApplication is constructed, because the platform plugin is chosen at
    // construction.
    useOffscreenWithoutDisplay();
    TemporaryConfig config;
    // The expected ul=en-us in commonFields relies on this default locale.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QGuiApplication app(argc, argv);
    // As at start-up, but without reading the endpoints before the test points them at its collector.
    QCoreApplication::setApplicationName(QStringLiteral("Quarvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora LLC"));
    TstGAnalytics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ganalytics.moc"
