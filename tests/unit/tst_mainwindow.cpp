// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/loanapplication.h"
#include "app/startup.h"
#include "ondrix.h"
#include "scriptedserver.h"
#include "testenv.h"

#include <QDesktopServices>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Every message the program logs, also while Qt Test's own handler is installed.
QStringList g_messages;
// Qt Test's handler; every message is forwarded to it so its output and ignoreMessage keep
// working.
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages collect until failedChecks clears them for each pass.
    g_messages << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// True if any recorded message contains the text as a substring.
bool logged(const QString &text)
{
    for (const QString &message : qAsConst(g_messages)) {
        if (message.contains(text))
            return true;
    }
    return false;
}

// Also finds the rows a Repeater created, which are visual children only.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    // Depth-first in visual-child order; returns the first item with the name, or null when there
    // is none.
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Builds a version reply. The version and url are put in raw, so they must hold no quote or
// backslash for the JSON to stay valid.
QByteArray versionReply(const QByteArray &version, const QByteArray &url)
{
    return "{\"version\": \"" + version + "\", \"whatsnew\": \"<b>Better</b> charts\", \"url\": \"" + url
           + "\"}";
}

} // namespace

// Receives what the program hands to the system to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Every address handed over, in order.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this for each scheme registered in initTestCase, instead of opening a
    // browser.
    void open(const QUrl &url) { opened << url; }
};

// The main window and the main page, started as the program starts them, against a
// scripted version service on loopback.
class TstMainWindow : public QObject
{
    Q_OBJECT

public:
    // The server is owned by main and outlives the test object.
    explicit TstMainWindow(ScriptedServer *server)
        : m_server(server)
    { }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startsWithSplashThenMainPage();
    void everyTextInTheProgramFont();
    void quietCheckShowsNothingForTheSameVersion();
    void checkFromSettingsReportsNoNewerVersion();
    void failedChecks_data();
    void failedChecks();
    void newerVersionOffered();
    void downloadWithoutBrowserShowsTheAddress();
    void doNotShowSilencesOnlyTheStartupCheck();
    void tiles();
    void geometryRestored();
    void minimizedWindowReopensUnminimized();
    // Last: accepting quits the application.
    void downloadOpensTheAddressAndQuits();

private:
    void start();
    void stop();
    QQuickItem *item(const char *name) const;
    QObject *object(const char *name) const;
    void click(QQuickItem *target);
    void activate();
    void runCheck(bool quiet);
    QString noticeText() const;

    // Also receives the analytics hits, since main points both endpoints at it.
    ScriptedServer *m_server;
    UrlCatcher m_urls;
    // Replaced on every start(), so stopping and starting again runs the program's QML start-up
    // anew.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_mainPage = nullptr;
};

void TstMainWindow::initTestCase()
{
    // Installed before start(), so messages logged during start-up are recorded too.
    g_previousHandler = qInstallMessageHandler(recordMessage);
    // http, https and file addresses all go to the catcher, so any address the program tries to
    // open is seen rather than opened.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    // The start-up check finds the same version as the application, so the quiet check must show
    // nothing.
    m_server->enqueue(
        ScriptedReply::json(versionReply("1.0.0", "https://pellimore.example/d")).matching("dversion"));
    start();
}

void TstMainWindow::cleanupTestCase()
{
    // The engine is destroyed before the handlers and message handler are put back.
    stop();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qInstallMessageHandler(g_previousHandler);
}

void TstMainWindow::start()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    auto *loader = m_window->findChild<QQuickItem *>(QStringLiteral("pageLoader"));
    QVERIFY(loader);
    // Waits for the loader to create the main page, and then for the splash to hide, before any
    // test runs.
    QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 30000);
    m_mainPage = loader->property("item").value<QQuickItem *>();
    auto *splash = m_window->findChild<QQuickItem *>(QStringLiteral("splash"));
    QTRY_VERIFY_WITH_TIMEOUT(!splash->isVisible(), 30000);
}

void TstMainWindow::stop()
{
    // Destroying the engine destroys the window and page, so the raw pointers are cleared to avoid
    // dangling.
    m_engine.reset();
    m_window = nullptr;
    m_mainPage = nullptr;
}

QObject *TstMainWindow::object(const char *name) const
{
    // Searches QObject children of the main page only, not items parented elsewhere in the window.
    return m_mainPage->findChild<QObject *>(QLatin1String(name));
}

QQuickItem *TstMainWindow::item(const char *name) const
{
    return m_mainPage->findChild<QQuickItem *>(QLatin1String(name));
}

void TstMainWindow::click(QQuickItem *target)
{
    QVERIFY(target);
    // The item's centre is mapped to scene coordinates, which for a window's content are the
    // window coordinates mouseClick expects.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Tests in parallel share one display; keys go to the active window only.
void TstMainWindow::activate()
{
    m_window->requestActivate();
    QTRY_VERIFY(m_window->isActive());
}

void TstMainWindow::runCheck(bool quiet)
{
    // The QML function takes a QVariant; true makes the quiet, start-up style check.
    QVERIFY(QMetaObject::invokeMethod(m_mainPage, "checkNewVersion", Q_ARG(QVariant, quiet)));
}

QString TstMainWindow::noticeText() const
{
    // An empty string stands for "no notice shown", whether the popup is missing or hidden.
    auto *notice = item("messagePopup");
    if (!notice || !notice->isVisible())
        return QString();
    return notice->findChild<QObject *>(QStringLiteral("messagePopupText"))->property("text").toString();
}

void TstMainWindow::startsWithSplashThenMainPage()
{
    QCOMPARE(m_window->title(), QStringLiteral("Pellimore"));
    QCOMPARE(m_window->minimumSize(), QSize(1024, 600));
    QCOMPARE(m_window->size(), QSize(1024, 600));
    QCOMPARE(m_window->color(), QColor(QStringLiteral("#dfdfdf")));

    // Logged during start-up, before any test slot runs.
    QVERIFY(logged(QStringLiteral("<0b4186ef> Screen size is")));
    // The base font was set before the main page was loaded: its texts use it.
    auto *fontLoader = m_window->findChild<QObject *>(QStringLiteral("fontLoader"));
    QVERIFY(fontLoader);
    const QString family = fontLoader->property("name").toString();
    QVERIFY(!family.isEmpty());
    auto *text = m_mainPage->findChild<QObject *>(QStringLiteral("messagePopupText"));
    QCOMPARE(text->property("font").value<QFont>().family(), family);
    // The settings panel is built when it is first opened, not at start.
    QVERIFY(!object("settingsLoader")->property("item").value<QObject *>());
    QVERIFY(!m_window->findChild<QObject *>(QStringLiteral("currencyCombo")));

    // The start-up event hit must reach the scripted server, which receives the analytics hits
    // too.
    QTRY_VERIFY_WITH_TIMEOUT(([this] {
                                 for (const RecordedRequest &request : m_server->requests()) {
                                     if (request.body.contains("ea=Application%20start"))
                                         return true;
                                 }
                                 return false;
                             }()),
                             10000);
}

// Every text item of every page, panel and box, shown or not yet, uses the loaded font.
void TstMainWindow::everyTextInTheProgramFont()
{
    const QString family =
        m_window->findChild<QObject *>(QStringLiteral("fontLoader"))->property("name").toString();
    QMap<QString, int> textsPerPage;
    QStringList wrong;
    // The page name passes down the recursion and changes at each item whose objectName ends with
    // "Page"; texts outside any page count under "window".
    std::function<void(QQuickItem *, const QString &)> walk = [&](QQuickItem *item, QString page) {
        if (item->objectName().endsWith(QLatin1String("Page")))
            page = item->objectName();
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")
            || item->inherits("QQuickTextEdit")) {
            ++textsPerPage[page];
            const QString itemFamily = item->property("font").value<QFont>().family();
            if (itemFamily != family) {
                QString path;
                // A short path of at most four ancestors, by objectName or else class name, helps
                // find a wrong text in the failure message.
                for (QQuickItem *p = item; p && path.count(QLatin1Char('/')) < 4; p = p->parentItem())
                    path += (p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                       : p->objectName())
                            + '/';
                wrong << QStringLiteral("%1: \"%2\" in %3 (%4)")
                             .arg(page, item->property("text").toString().left(40), itemFamily, path);
            }
        }
        for (QQuickItem *child : item->childItems())
            walk(child, page);
    };
    walk(m_window->contentItem(), QStringLiteral("window"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    // Each of these pages must hold at least one text, which shows the walk reached them.
    for (const char *page : {"calcPage", "favoritesPage", "ratesPage", "window"})
        QVERIFY2(textsPerPage.value(QLatin1String(page)) > 0, page);
}

void TstMainWindow::quietCheckShowsNothingForTheSameVersion()
{
    // The check goes out a moment after the main page shows, later on a loaded machine.
    const auto asked = [this] {
        for (const RecordedRequest &request : m_server->requests()) {
            if (request.method == "GET" && request.target == "/downloads/dversion.txt")
                return true;
        }
        return false;
    };
    // A wait of up to 20 s allows for a late check on a loaded machine.
    QTRY_VERIFY_WITH_TIMEOUT(asked(), 20000);
    // 300 ms more lets the reply be handled before checking that nothing appeared.
    QTest::qWait(300);
    QVERIFY(!item("newVersionBox")->isVisible());
    QVERIFY(noticeText().isEmpty());
}

void TstMainWindow::checkFromSettingsReportsNoNewerVersion()
{
    // Built on first use, and then as usable as ever: it opens showing the stored
    // preferences, closes, and its version check runs.
    click(item("tileSettings"));
    auto *settings = object("settingsLoader")->property("item").value<QQuickItem *>();
    QVERIFY(settings);
    QTRY_VERIFY(settings->isVisible());
    auto *currency = m_window->findChild<QObject *>(QStringLiteral("currencyCombo"));
    QVERIFY(currency);
    // "$" is the stored currency preference in a fresh configuration.
    QCOMPARE(currency->property("text").toString(), QStringLiteral("$"));
    QVERIFY(QMetaObject::invokeMethod(settings, "close"));
    QTRY_VERIFY(!settings->isVisible());
    QVERIFY(m_mainPage->isEnabled());

    // A fresh reply with the same version, so the user's check reports that no newer version
    // exists.
    m_server->enqueue(
        ScriptedReply::json(versionReply("1.0.0", "https://pellimore.example/d")).matching("dversion"));
    QVERIFY(QMetaObject::invokeMethod(settings, "checkForNewVersion"));
    QTRY_COMPARE(
        noticeText(),
        QStringLiteral(
            "<b>Check for a new version</b><br><br>Newer version not found. The latest version is 1.0.0."));
    QVERIFY(!item("newVersionBox")->isVisible());
    // The notice is closed so later checks of noticeText start from a hidden popup.
    QMetaObject::invokeMethod(item("messagePopup"), "close");
    QTRY_VERIFY(!item("messagePopup")->isVisible());
}

void TstMainWindow::failedChecks_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("reason");

    // Unreadable replies of several kinds share one reason.
    const QString unread = QStringLiteral("The update service gave an answer that could not be read.");
    QTest::newRow("server error") << 500 << QByteArray("{}")
                                  << QStringLiteral("<ad85b41d> HTTP error: 500 Internal Server Error")
                                  << QStringLiteral("The update service answered with error 500.");
    QTest::newRow("not found") << 404 << QByteArray("") << QStringLiteral("<ad85b41d> HTTP error: 404")
                               << QStringLiteral("The update service answered with error 404.");
    QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QStringLiteral("Version reply is not JSON")
                              << unread;
    QTest::newRow("no version") << 200 << QByteArray("{\"url\": \"https://x.example\"}")
                                << QStringLiteral("Version reply has no version") << unread;
    // A newer version with a file or javascript address is refused, not offered.
    QTest::newRow("file address") << 200 << versionReply("9.0.0", "file:///etc/passwd")
                                  << QStringLiteral("Update address refused")
                                  << QStringLiteral("The download address it offered is not a web address.");
    QTest::newRow("script address") << 200 << versionReply("9.0.0", "javascript:alert(1)")
                                    << QStringLiteral("Update address refused")
                                    << QStringLiteral(
                                           "The download address it offered is not a web address.");
    // The scripted server closes the connection without a word.
    QTest::newRow("no answer") << -1 << QByteArray() << QStringLiteral("<ad85b41d> HTTP error: no answer")
                               << QStringLiteral("The update service did not answer.");
}

// The start-up check stays quiet; a check the user starts always answers.
void TstMainWindow::failedChecks()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, log);
    QFETCH(QString, reason);

    // The reason phrase follows the status; the -1 row scripts no status line.
    const QByteArray reasonPhrase = status == 500   ? "Internal Server Error"
                                    : status == 404 ? "Not Found"
                                                    : "OK";
    // Each row runs first as the quiet start-up check and then as a check the user starts.
    for (bool quiet : {true, false}) {
        g_messages.clear();
        // The network layer sends a request again once when a kept-alive connection drops.
        if (status < 0) {
            m_server->enqueue(ScriptedReply::dropped().matching("dversion"));
            m_server->enqueue(ScriptedReply::dropped().matching("dversion"));
        } else
            m_server->enqueue(ScriptedReply::json(body, status, reasonPhrase).matching("dversion"));
        runCheck(quiet);
        QTRY_VERIFY(logged(log));
        QTest::qWait(100);
        // After a short wait, unused scripted replies are removed so they cannot answer a later
        // test's request.
        m_server->clearScript();
        QVERIFY(!item("newVersionBox")->isVisible());
        QVERIFY(m_urls.opened.isEmpty());
        if (quiet) {
            QVERIFY(noticeText().isEmpty());
        } else {
            QCOMPARE(noticeText(), QStringLiteral("<b>Could not check for updates</b><br><br>") + reason);
            QMetaObject::invokeMethod(item("messagePopup"), "close");
            QTRY_VERIFY(!item("messagePopup")->isVisible());
        }
    }
}

void TstMainWindow::newerVersionOffered()
{
    // 1.0.1 is newer than the application's 1.0.0, so even the quiet check shows the box.
    m_server->enqueue(
        ScriptedReply::json(versionReply("1.0.1", "http://127.0.0.1:9/quarvel-1.0.1")).matching("dversion"));
    runCheck(true);
    auto *box = item("newVersionBox");
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->property("title").toString(), QStringLiteral("Found a new version 1.0.1"));
    QCOMPARE(
        box->property("description").toString(),
        QStringLiteral(
            "<b>Whats new:</b><br><b>Better</b> charts<br><br>Do you want to proceed downloading a new version ?"));
    auto *download = findItem(box, QStringLiteral("messageBoxButton_ok"));
    QCOMPARE(download->property("text").toString(), QStringLiteral("Download"));
    QVERIFY(findItem(box, QStringLiteral("messageBoxButton_cancel"))->isVisible());
    // The main page behind the box no longer reacts.
    QVERIFY(!m_mainPage->isEnabled());

    // Cancelling must close the box without opening the address or quitting.
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    click(findItem(box, QStringLiteral("messageBoxButton_cancel")));
    QTRY_VERIFY(!box->isVisible());
    QVERIFY(m_mainPage->isEnabled());
    QVERIFY(m_urls.opened.isEmpty());
    QCOMPARE(quit.count(), 0);
}

// With no program to take the address, it is shown to be copied and the program stays.
void TstMainWindow::downloadWithoutBrowserShowsTheAddress()
{
    m_server->enqueue(
        ScriptedReply::json(versionReply("1.0.4", "https://pellimore.example/f")).matching("dversion"));
    runCheck(false);
    auto *box = item("newVersionBox");
    QTRY_VERIFY(box->isVisible());
    // A handler that cannot be called: opening the address fails as with no browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "missingSlot");
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    click(findItem(box, QStringLiteral("messageBoxButton_ok")));
    // The https handler is restored right after the click, since the last test opens an https
    // address.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    auto *addressBox = item("downloadAddressBox");
    QTRY_VERIFY(addressBox->isVisible());
    QTRY_VERIFY(!box->isVisible());
    QCOMPARE(quit.count(), 0);
    QVERIFY(m_urls.opened.isEmpty());
    auto *address = findItem(addressBox, QStringLiteral("messageBoxSelectableText"));
    QVERIFY(address && address->isVisible());
    QCOMPARE(address->property("text").toString(), QStringLiteral("https://pellimore.example/f"));
    // The address is read-only but selectable, so it can be copied.
    QVERIFY(address->property("readOnly").toBool());
    QVERIFY(address->property("selectByMouse").toBool());
    click(findItem(addressBox, QStringLiteral("messageBoxButton_ok")));
    QTRY_VERIFY(!addressBox->isVisible());
    QVERIFY(m_mainPage->isEnabled());
    QCOMPARE(quit.count(), 0);
}

void TstMainWindow::doNotShowSilencesOnlyTheStartupCheck()
{
    auto *box = item("newVersionBox");
    m_server->enqueue(
        ScriptedReply::json(versionReply("1.0.2", "https://pellimore.example/d")).matching("dversion"));
    runCheck(true);
    QTRY_VERIFY(box->isVisible());
    auto *check = findItem(box, QStringLiteral("messageBoxDoNotShow"));
    QVERIFY(check && check->isVisible());
    // Ticking the box sets its doNotShow property.
    click(check);
    QTRY_VERIFY(box->property("doNotShow").toBool());
    click(findItem(box, QStringLiteral("messageBoxButton_cancel")));
    QTRY_VERIFY(!box->isVisible());

    // At start-up the ticked box stays away, but the address is still known.
    m_server->enqueue(
        ScriptedReply::json(versionReply("1.0.3", "https://pellimore.example/e")).matching("dversion"));
    const int asked = m_server->requests().size();
    runCheck(true);
    // Waits for the request and then 500 ms, so a box would have had time to appear.
    QTRY_VERIFY(m_server->requests().size() > asked);
    QTest::qWait(500);
    QVERIFY(!box->isVisible());
    // The box is not shown, yet it has taken the newer address from the reply.
    QCOMPARE(box->property("url").toString(), QStringLiteral("https://pellimore.example/e"));

    // A check the user starts always answers.
    m_server->enqueue(
        ScriptedReply::json(versionReply("1.0.3", "https://pellimore.example/e")).matching("dversion"));
    runCheck(false);
    QTRY_VERIFY(box->isVisible());
    click(findItem(box, QStringLiteral("messageBoxButton_cancel")));
    QTRY_VERIFY(!box->isVisible());
    // Reset so the start-up check in the later tests can show the box again.
    box->setProperty("doNotShow", false);
}

void TstMainWindow::tiles()
{
    auto *calc = item("tileCalc");
    auto *favorites = item("tileFavorites");
    auto *rates = item("tileRates");
    auto *settingsTile = item("tileSettings");
    // Page indices: 0 calc, 1 favorites, 2 rates.
    QCOMPARE(m_mainPage->property("selectedPage").toInt(), 0);
    QVERIFY(calc->property("selected").toBool());
    QCOMPARE(calc->property("color").value<QColor>(), QColor(Qt::white));
    QCOMPARE(favorites->property("color").value<QColor>(), QColor(QStringLiteral("#f1f1f1")));
    QCOMPARE(calc->width(), 80.0);
    QCOMPARE(calc->property("radius").toReal(), 10.0);

    click(favorites);
    QCOMPARE(m_mainPage->property("selectedPage").toInt(), 1);
    QVERIFY(favorites->property("selected").toBool());
    QVERIFY(!calc->property("selected").toBool());
    QTRY_VERIFY(item("favoritesPage")->isVisible());

    click(rates);
    QCOMPARE(m_mainPage->property("selectedPage").toInt(), 2);
    // Clicking the selected tile again leaves the page unchanged.
    click(rates);
    QCOMPARE(m_mainPage->property("selectedPage").toInt(), 2);

    // The settings tile opens the panel and leaves the selected page alone.
    auto *settingsLoader = object("settingsLoader");
    // The settings loader is disabled except while its panel is open.
    QVERIFY(!settingsLoader->property("enabled").toBool());
    click(settingsTile);
    auto *panel = settingsLoader->property("item").value<QQuickItem *>();
    QVERIFY(panel);
    QCOMPARE(m_mainPage->property("selectedPage").toInt(), 2);
    QVERIFY(rates->property("selected").toBool());
    QVERIFY(!settingsTile->property("selected").toBool());
    QVERIFY(panel->isVisible());
    QTest::qWait(700);
    // The window is activated before the key press, so Escape reaches the panel.
    activate();
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(m_mainPage->isEnabled());
    QVERIFY(!settingsLoader->property("enabled").toBool());

    click(calc);
    QCOMPARE(m_mainPage->property("selectedPage").toInt(), 0);
    QTRY_VERIFY(item("calcPage")->isVisible());
}

void TstMainWindow::geometryRestored()
{
    // Resize, then wait until the window's saved properties follow it.
    m_window->resize(1100, 700);
    // Stored once the window system has confirmed the new size.
    QTRY_COMPARE(m_window->property("__savedHeight").toInt(), 700);
    QTRY_COMPARE(m_window->property("__savedWidth").toInt(), 1100);
    // Stopping destroys the window, after which the stored values are read from the default
    // settings of the application identity.
    stop();
    {
        QSettings stored;
        QCOMPARE(stored.value(QStringLiteral("width")).toInt(), 1100);
        QCOMPARE(stored.value(QStringLiteral("height")).toInt(), 700);
        QCOMPARE(stored.value(QStringLiteral("visibility")).toInt(), int(QWindow::Windowed));
    }
    // A new start must restore the stored size and windowed state.
    start();
    QCOMPARE(m_window->size(), QSize(1100, 700));
    QCOMPARE(m_window->visibility(), QWindow::Windowed);

    m_window->showMaximized();
    QTRY_COMPARE(m_window->visibility(), QWindow::Maximized);
    // A maximized window is stored as such and restored maximized.
    stop();
    start();
    QCOMPARE(m_window->visibility(), QWindow::Maximized);
}

void TstMainWindow::minimizedWindowReopensUnminimized()
{
    // The previous test left the window maximized, so it is returned to windowed first.
    m_window->showNormal();
    QTRY_COMPARE(m_window->visibility(), QWindow::Windowed);
    m_window->showMinimized();
    QTRY_COMPARE(m_window->visibility(), QWindow::Minimized);
    // The next start also runs the quiet check, which finds a newer version.
    m_server->enqueue(
        ScriptedReply::json(versionReply("1.1.0", "https://pellimore.example/d")).matching("dversion"));
    stop();
    start();
    // A window stored while minimized reopens windowed.
    QCOMPARE(m_window->visibility(), QWindow::Windowed);
}

void TstMainWindow::downloadOpensTheAddressAndQuits()
{
    // The start-up check of the last start found 1.1.0.
    auto *box = item("newVersionBox");
    QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 20000);
    QCOMPARE(box->property("title").toString(), QStringLiteral("Found a new version 1.1.0"));
    // Recorded requests are cleared, so the later search sees only hits sent after the download.
    m_server->clear();
    QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
    activate();
    // Return activates the box's default Download button.
    QTest::keyClick(m_window, Qt::Key_Return);
    QTRY_COMPARE(m_urls.opened.size(), 1);
    QCOMPARE(m_urls.opened.first(), QUrl(QStringLiteral("https://pellimore.example/d")));
    // Opening the address also asks the engine to quit, once.
    QCOMPARE(quit.count(), 1);
    // The analytics hit for opening the update address must still reach the server.
    QTRY_VERIFY_WITH_TIMEOUT(([this] {
                                 for (const RecordedRequest &request : m_server->requests()) {
                                     if (request.body.contains("ea=Open%20application%20update%20url"))
                                         return true;
                                 }
                                 return false;
                             }()),
                             10000);
}

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // The temporary configuration is in place before the application object is created.
    TemporaryConfig config;
    LoanApplication app(argc, argv);

    ScriptedServer server;
    // Every test needs the server, so failing to listen ends the run.
    if (!server.listen())
        qFatal("cannot listen on loopback");
    // Read once, at the first use of the endpoints: the version check and the
    // analytics hits go to the scripted server.
    qputenv("QUARVEL_SERVICE_URL", server.url().toUtf8());
    qputenv("QUARVEL_ANALYTICS_URL", server.url().toUtf8());
    qputenv("QUARVEL_ANALYTICS_WAIT_MS", "1000");
    // The identity is set after the environment variables, so the endpoints read the server's
    // address.
    setApplicationIdentity();

    registerValueListInterpolator();
    setRenderingDefaults();
    // The types QML needs are registered before start() loads main.qml.
    registerOndrixTypes();

    TstMainWindow test(&server);
    // Lets QFINDTESTDATA find files relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
