// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serviceprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

#include <cstdlib>
#include <functional>
#include <memory>

#include <sqlite3.h>
#include <xcb/xcb.h>

// The real program against the real service: a first start with an empty settings
// folder, a visit to the rates page, a clean quit through the window's close button,
// and then what the start left behind: the stored settings and the usage hits in the
// service's hit store.

namespace {

// Polls the condition every 100 ms through QTest::qWait, so the event loop keeps running and
// QProcess and timer signals still arrive. Returns true as soon as the condition holds, even on
// the first check, and false once more than timeoutMs have passed.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // The time is checked only after a failed check, so with 3000 ms the last check falls at
        // about 3100 ms, one wait past the limit.
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}

/// The X server the test runs under: finds the program's window and closes it the
/// way a window manager's close button does.
class XDisplay
{
public:
    // A null display name makes xcb use the DISPLAY variable, which firstStart requires before it
    // makes an XDisplay.
    XDisplay() { m_connection = xcb_connect(nullptr, nullptr); }
    ~XDisplay() { xcb_disconnect(m_connection); }

    // A failed xcb_connect still hands back a connection object that reports the error, so
    // validity is tested here and not with a null check.
    bool isValid() const { return !xcb_connection_has_error(m_connection); }

    // A blocking round trip. Because only_if_exists is 0, the server creates the atom if it is
    // missing. No reply gives XCB_ATOM_NONE, and the reply that xcb allocates is freed here.
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    }

    /// The viewable top-level window of process `pid` titled `title`, or 0.
    xcb_window_t findWindow(qint64 pid, const QByteArray &title)
    {
        // Only the direct children of the first screen's root are searched, so the window has to
        // be a top-level child of that root.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_query_tree_reply_t *tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr);
        if (!tree)
            return 0;
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        xcb_window_t found = 0;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        // The !found test stops the loop at the first matching window.
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            const xcb_window_t window = children[i];
            xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
            // Windows that are not mapped are skipped, so a window that exists but is hidden
            // counts as not found, and waitFor keeps polling.
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            // A 32-bit CARDINAL property comes back as 4 bytes. Any other length, including a
            // missing _NET_WM_PID, means there is no usable pid.
            if (viewable && property(window, pidAtom, XCB_ATOM_CARDINAL).size() == 4) {
                const QByteArray value = property(window, pidAtom, XCB_ATOM_CARDINAL);
                const quint32 windowPid = *reinterpret_cast<const quint32 *>(value.constData());
                // WM_NAME is requested as type STRING and compared byte for byte. If the window's
                // name has another type, the reply carries no value, so that window does not
                // match.
                if (qint64(windowPid) == pid && property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING) == title)
                    found = window;
            }
        }
        free(tree);
        return found;
    }

    /// Asks the window to close, as a window manager does (WM_DELETE_WINDOW).
    void requestClose(xcb_window_t window)
    {
        // Zeroing the event first leaves the unused fields and the remaining data words at zero.
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        // Format 32 makes the receiver read the data as 32-bit words, which hold the protocol atom
        // and the timestamp.
        event.format = 32;
        event.window = window;
        // A WM_PROTOCOLS client message whose first word is WM_DELETE_WINDOW asks the client to
        // close itself. The program then shuts down normally instead of being killed.
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        // Without the flush, the request could stay in xcb's output buffer and never reach the
        // server.
        xcb_flush(m_connection);
    }

private:
    // Reads up to 1024 32-bit units (4096 bytes) without deleting the property. There is no value
    // when the reply is missing, the property is absent or its type differs from `type`, and an
    // empty array is returned in each case.
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    }

    // Opened in the constructor and closed in the destructor, so copying an XDisplay would close
    // the same connection twice.
    xcb_connection_t *m_connection;
};

/// One usage hit as the service stored it.
struct Hit
{
    // Filled from the columns cid, t, ec, ea, cd and sc, in that order. A NULL column gives a null
    // string.
    QString cid;
    QString type;
    QString category;
    QString action;
    QString screen;
    QString session;
};

/// Reads the service's hit store; the service keeps writing meanwhile (WAL mode).
QVector<Hit> readHits(const QString &path)
{
    // A failure at any step gives an empty or partial list, which the waitFor conditions in the
    // test treat as "not yet".
    QVector<Hit> hits;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        // sqlite3_open_v2 may hand back a handle even when it fails, so the handle is closed on
        // this path as well.
        sqlite3_close(db);
        return hits;
    }
    // Waits up to five seconds on a lock held by the writing service instead of failing at once
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *statement = nullptr;
    // Ordering by id makes hits.last() the row with the highest id, and the final session-end
    // check relies on that.
    if (sqlite3_prepare_v2(db, "SELECT cid, t, ec, ea, cd, sc FROM hits ORDER BY id", -1, &statement, nullptr)
        == SQLITE_OK) {
        auto text = [statement](int column) {
            const unsigned char *value = sqlite3_column_text(statement, column);
            return value ? QString::fromUtf8(reinterpret_cast<const char *>(value)) : QString();
        };
        // A failed prepare leaves the statement null and the list empty, for example when the
        // table does not exist yet. Stepping stops at the first result that is not a row.
        while (sqlite3_step(statement) == SQLITE_ROW)
            hits << Hit{text(0), text(1), text(2), text(3), text(4), text(5)};
    }
    // Finalizing a null statement does nothing, so this line is safe after a failed prepare too.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return hits;
}

int countHits(const QVector<Hit> &hits, const std::function<bool(const Hit &)> &matches)
{
    int count = 0;
    for (const Hit &hit : hits)
        count += matches(hit) ? 1 : 0;
    return count;
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void firstStart();
};

void TestProgram::firstStart()
{
    // Fails instead of skipping: the test needs an X server to show the real window and close it.
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
             "needs an X server: run it through scripts/test (xvfb-run)");
    const QString program = qEnvironmentVariable("QUARVEL_PROGRAM_BIN");
    QVERIFY2(QFileInfo(program).isExecutable(), "QUARVEL_PROGRAM_BIN must name the built program");
    QVERIFY2(ServiceProcess::configured(), "QUARVEL_SERVICE_BIN must name the built service");

    ServiceProcess service;
    QString error;
    // start() returns only once the service has reported its port, so service.url() below names a
    // live port.
    QVERIFY2(service.start(&error), qPrintable(error));

    QTemporaryDir config;
    QVERIFY(config.isValid());
    // The program writes its settings at this path under XDG_CONFIG_HOME. Pointing that variable
    // at an empty temporary folder makes this run a first start.
    const QString settingsFile = QDir(config.path()).filePath(QStringLiteral("Velmora LLC/Quarvel.conf"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // Removing QT_QPA_PLATFORM keeps the program on the X server, where findWindow can see its
    // window, whatever platform the test's own environment chose.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Every service address the program takes from the environment points at the one local
    // service, so its hits land in service.hitsFile().
    for (const char *name : {"QUARVEL_SERVICE_URL", "QUARVEL_ANALYTICS_URL", "QUARVEL_IMAGE_URL",
                             "QUARVEL_PROVIDER_URL", "QUARVEL_CRITERIA_URL"})
        environment.insert(QString::fromLatin1(name), service.url());

    QTemporaryDir logDir;
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.setStandardOutputFile(logDir.filePath(QStringLiteral("quarvel.log")));
    app.start(program, QStringList());
    QVERIFY2(app.waitForStarted(30000), qPrintable(app.errorString()));
    auto programLog = [&logDir] {
        // What the program said after its listing of the resources.
        QFile file(logDir.filePath(QStringLiteral("quarvel.log")));
        QByteArray log = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Failure messages get only the text after the marker and at most its last 4000 bytes.
        // Without the marker, the tail of the whole log is used.
        const int listed = log.indexOf("resources output finished");
        return (listed >= 0 ? log.mid(listed) : log).right(4000);
    };

    XDisplay display;
    QVERIFY(display.isValid());
    xcb_window_t window = 0;
    // The assignment inside the condition keeps the found window id for the clicks and the close
    // request later on.
    QVERIFY2(waitFor([&] { return (window = display.findWindow(app.processId(), "Pellimore")) != 0; }, 60000),
             programLog().constData());

    // The start reports itself, and the calculator page (shown after the splash) its view.
    QVERIFY2(waitFor(
                 [&] {
        const QVector<Hit> hits = readHits(service.hitsFile());
        // Exactly one start event is required: a second one would mean the start was reported
        // twice.
        return countHits(hits, [](const Hit &h) { return h.action == QLatin1String("Application start"); })
                   == 1
               && countHits(hits, [](const Hit &h) {
                      return h.screen == QLatin1String("Calculator (mortgage)");
                  }) >= 1;
                 },
                 60000),
             programLog().constData());

    // The rates tile, third in the column on the left: the page looks up the postal code.
    // The splash still covers the page for a moment after the first page view, so the
    // click is repeated until the rates page reports its view.
    auto ratesViews = [&service] {
        return countHits(readHits(service.hitsFile()),
                         [](const Hit &h) { return h.screen == QLatin1String("Rates (purchase)"); });
    };
    // Up to 20 clicks, each followed by up to 3 seconds of polling. The loop ends as soon as a
    // rates view is stored.
    for (int attempt = 0; attempt < 20 && ratesViews() == 0; ++attempt) {
        QProcess click;
        // With --window, the coordinates are relative to the program's window, so wherever the
        // window was placed does not matter.
        click.start(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
                     QStringLiteral("60"), QStringLiteral("312"), QStringLiteral("click"),
                     QStringLiteral("1")});
        QVERIFY2(click.waitForFinished(30000) && click.exitCode() == 0,
                 click.readAllStandardError().constData());
        // The result is ignored because the loop condition reads the hits again.
        waitFor([&] { return ratesViews() > 0; }, 3000);
    }
    QVERIFY2(ratesViews() >= 1, programLog().constData());

    // Settings elements write 500 ms after a change; wait until the looked-up code is
    // stored (the hits arrive at once, so the rates page's view alone is no sign of it).
    QVERIFY2(waitFor(
                 [&settingsFile] {
        // A new QSettings on each poll reads the file again, so the program's delayed write
        // becomes visible.
        return QSettings(settingsFile, QSettings::IniFormat)
                   .value(QStringLiteral("purchaseAndRefinanceForm/zipCode"))
                   .toString()
               == QLatin1String("10001");
                 },
                 15000),
             programLog().constData());
    // Closing through WM_DELETE_WINDOW lets the program run its normal shutdown. The settings and
    // session-end checks below depend on that shutdown.
    display.requestClose(window);
    QVERIFY2(app.waitForFinished(60000), programLog().constData());
    // NormalExit with exit code 0 tells a clean quit apart from a crash or a kill.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);

    // Every key of a first start, with its initial value.
    QVERIFY2(QFile::exists(settingsFile), qPrintable(settingsFile));
    // Opened only after the program has exited, so the file holds its final state.
    QSettings stored(settingsFile, QSettings::IniFormat);
    const QStringList keys = {"x",
                              "y",
                              "width",
                              "height",
                              "visibility",
                              "dontCheckNewVersion",
                              "GAnalytics-cid",
                              "main/currencyLocale",
                              "main/leftHandled",
                              "mortgageForm/price",
                              "mortgageForm/downpmt",
                              "mortgageForm/rate",
                              "mortgageForm/term",
                              "mortgageForm/taxes",
                              "mortgageForm/insurance",
                              "mortgageForm/pmi",
                              "mortgageForm/selectedDate",
                              "mortgageForm/selectedMode",
                              "loanForm/price",
                              "loanForm/rate",
                              "loanForm/term",
                              "loanForm/selectedDate",
                              "loanForm/selectedMode",
                              "purchaseAndRefinanceForm/loanAmount",
                              "purchaseAndRefinanceForm/percentDown",
                              "purchaseAndRefinanceForm/creditScore",
                              "purchaseAndRefinanceForm/productType",
                              "purchaseAndRefinanceForm/zipCode"};
    for (const QString &key : keys)
        QVERIFY2(stored.contains(key), qPrintable(QStringLiteral("missing key ") + key));
    QVERIFY(!stored.childGroups().contains(QStringLiteral("Favorites")));
    // Extra payments are stored only once an amount is set: none on a first start.
    for (const QString &key : stored.allKeys())
        QVERIFY2(!key.contains(QLatin1String("/extra")), qPrintable(key));

    // Values are compared as strings, so 4.5 must be stored as "4.5" and false as "false". Keys
    // such as x, y and the client id have only their presence checked above.
    const QVector<QPair<QString, QString>> initial = {{"width", "1024"},
                                                      {"height", "600"},
                                                      {"visibility", "2"},
                                                      {"dontCheckNewVersion", "false"},
                                                      {"main/currencyLocale", "en-US"},
                                                      {"main/leftHandled", "false"},
                                                      {"mortgageForm/price", "250000"},
                                                      {"mortgageForm/downpmt", "20"},
                                                      {"mortgageForm/rate", "4.5"},
                                                      {"mortgageForm/term", "30"},
                                                      {"mortgageForm/taxes", "3000"},
                                                      {"mortgageForm/insurance", "1500"},
                                                      {"mortgageForm/pmi", "0.52"},
                                                      {"mortgageForm/selectedMode", "1"},
                                                      {"loanForm/price", "150000"},
                                                      {"loanForm/rate", "4.5"},
                                                      {"loanForm/term", "15"},
                                                      {"loanForm/selectedMode", "1"},
                                                      {"purchaseAndRefinanceForm/loanAmount", "165000"},
                                                      {"purchaseAndRefinanceForm/percentDown", "20"},
                                                      {"purchaseAndRefinanceForm/creditScore", "740"},
                                                      {"purchaseAndRefinanceForm/productType", "1"},
                                                      // The service's postal code for loopback callers.
                                                      {"purchaseAndRefinanceForm/zipCode", "10001"}};
    for (const auto &pair : initial)
        QCOMPARE(qMakePair(pair.first, stored.value(pair.first).toString()), pair);

    const QString cid = stored.value(QStringLiteral("GAnalytics-cid")).toString();
    const QRegularExpression braced(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    // The id must be a lowercase UUID with 8-4-4-4-12 hex digits, wrapped in braces.
    QVERIFY2(braced.match(cid).hasMatch(), qPrintable(cid));

    // The hits of this start, all under the stored client id, the session's end included.
    const QVector<Hit> hits = readHits(service.hitsFile());
    QVERIFY(!hits.isEmpty());
    // Every hit, not only the start event, must carry the client id the program stored in its
    // settings.
    for (const Hit &hit : hits)
        QCOMPARE(hit.cid, cid);
    QCOMPARE(countHits(
                 hits,
                 [](const Hit &h) {
        return h.type == QLatin1String("event") && h.category == QLatin1String("Common")
               && h.action == QLatin1String("Application start");
                 }),
             1);
    QVERIFY(countHits(
                hits,
                [](const Hit &h) {
        return h.type == QLatin1String("appview") && h.screen == QLatin1String("Calculator (mortgage)");
                })
            >= 1);
    QVERIFY(countHits(
                hits,
                [](const Hit &h) {
        return h.type == QLatin1String("appview") && h.screen == QLatin1String("Rates (purchase)");
                })
            >= 1);
    // Exactly one event ends the session.
    QCOMPARE(countHits(
                 hits,
                 [](const Hit &h) {
        return h.type == QLatin1String("event") && h.session == QLatin1String("end");
                 }),
             1);
    // The session end must be the last stored hit, so nothing arrives after it.
    QCOMPARE(hits.last().session, QStringLiteral("end"));
}

// Makes a QCoreApplication. The test shows no window of its own, yet qWait and QProcess still get
// an event loop.
QTEST_GUILESS_MAIN(TestProgram)

#include "tst_e2e_program.moc"
