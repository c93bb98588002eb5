// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/loanapplication.h"
#include "app/startup.h"
#include "ondrix.h"
#include "services/tools.h"

#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The editor sits inside two nested focus scopes in the top 100 pixels; 'other' fills the bottom
// 100 and starts with focus, so neither scope has focus at first.
const char *const kFocusScene = R"(
import QtQuick 2.2
Item {
    width: 300; height: 200
    FocusScope {
        objectName: "outer"
        width: 300; height: 100
        FocusScope {
            objectName: "inner"
            anchors.fill: parent
            TextInput { objectName: "editor"; anchors.fill: parent; text: "inside" }
        }
    }
    TextInput { objectName: "other"; y: 100; width: 300; height: 100; text: "outside"; focus: true }
}
)";

} // namespace

// Exercises Tools: currency formatting, version comparison, locale change, current instance, and
// focus and press tracking in real windows.
class TstTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void currency_data();
    void currency();
    void currencyYenAndYuan_data();
    void currencyYenAndYuan();
    void currencySymbols();
    void twoArgumentFormFromQml();

    void versions_data();
    void versions();
    void ratesParams();
    void changeLocale();
    void currentInstance();

    void setFocusThroughScopes();
    void setFocusNull();
    void focusedItemFollowsWindows();
    void destroyedWindowClearsSilently();
    void mousePressForwarded();

private:
    /// A real window holding the focus scene, shown and active.
    struct Scene
    {
        // Owns the window; the root item is owned through the window's content item and goes with
        // it.
        std::unique_ptr<QQuickWindow> window;
        QQuickItem *root = nullptr;
        // Looks up a child item by objectName; only valid once the scene tests true, since root is
        // null otherwise.
        QQuickItem *item(const char *name) const { return root->findChild<QQuickItem *>(name); }
        // True only when the component was created and the window became active.
        explicit operator bool() const { return window && root; }
    };
    Scene showScene();

    // Shared by the components created for every scene.
    QQmlEngine m_engine;
};

void TstTools::initTestCase()
{
    registerOndrixTypes();
}

// Each locale gives two rows from the same amount: with cents, and whole.
void TstTools::currency_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fractional");
    QTest::addColumn<QString>("expected");

    // What Qt 5.15's locale data gives; a blank here is U+00A0, U+202F is written out.
    const QString nbsp(QChar(0x00A0));
    // Narrow no-break space, used as the group separator in the French rows.
    const QString nnbsp(QChar(0x202F));
    // Per locale: the expected text with cents and the expected whole text. The ja and ko rows
    // show 1,235 in both forms, so there the amount is rounded, unlike the cut in the en-US rows
    // below.
    const struct
    {
        const char *locale;
        QString fractional;
        QString whole;
    } rows[] = {
        {"en-US", QStringLiteral("$1,234.56"), QStringLiteral("$1,234")},
        {"fr", "1" + nnbsp + "234,56" + nbsp + QString::fromUtf8("€"),
         "1" + nnbsp + "234" + nbsp + QString::fromUtf8("€")},
        {"en-GB", QString::fromUtf8("£1,234.56"), QString::fromUtf8("£1,234")},
        {"ja", QString::fromUtf8("\u00A51,235"), QString::fromUtf8("\u00A51,235")},
        {"en-IN", QString::fromUtf8("₹1,234.56"), QString::fromUtf8("₹1,234")},
        {"ko", QString::fromUtf8("₩1,235"), QString::fromUtf8("₩1,235")},
        {"zh", QString::fromUtf8("元1,234.56"), QString::fromUtf8("元1,234")},
        {"ru-RU", "1" + nbsp + "234,56" + nbsp + QString::fromUtf8("₽"),
         "1" + nbsp + "234" + nbsp + QString::fromUtf8("₽")},
    };
    // addRow formats the row name from the locale, e.g. "fr 1234.56 whole".
    for (const auto &row : rows) {
        QTest::addRow("%s 1234.56", row.locale) << row.locale << 1234.56 << true << row.fractional;
        QTest::addRow("%s 1234.56 whole", row.locale) << row.locale << 1234.56 << false << row.whole;
    }

    // In en-US, whole mode drops the cents: 1234.99 gives 1,234, not 1,235.
    QTest::newRow("cut, not rounded") << "en-US" << 1234.99 << false << "$1,234";
    QTest::newRow("cents kept") << "en-US" << 1234.99 << true << "$1,234.99";
    QTest::newRow("zero") << "en-US" << 0.0 << true << "$0.00";
    QTest::newRow("zero whole") << "en-US" << 0.0 << false << "$0";
    QTest::newRow("millions") << "en-US" << 2500000.5 << true << "$2,500,000.50";
    // en-US negatives are written in parentheses rather than with a minus sign.
    QTest::newRow("negative") << "en-US" << -1234.5 << true << "($1,234.50)";
    QTest::newRow("negative whole") << "en-US" << -1234.5 << false << "($1,234)";
    QTest::newRow("comma decimal cut")
        << "ru-RU" << 99.99 << false << QString("99" + nbsp + QString::fromUtf8("₽"));
    // A locale name written with an underscore gives the same result as with a hyphen.
    QTest::newRow("underscore name") << "en_GB" << 5.0 << true << QString::fromUtf8("£5.00");
}

void TstTools::currency()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(bool, fractional);
    QFETCH(QString, expected);

    Tools tools;
    // The third argument selects cents (true) or a whole amount (false).
    QCOMPARE(tools.toLocaleCurrencyString(locale, value, fractional), expected);
}

void TstTools::currencyYenAndYuan_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("small") << 0.4;
    QTest::newRow("large") << 98765432.1;
    QTest::newRow("negative") << -12.5;
}

// For every value and both modes, ja must use U+00A5 and never the fullwidth U+FFE5, and zh must
// use U+5143 and neither yen sign.
void TstTools::currencyYenAndYuan()
{
    QFETCH(double, value);
    const QChar yen(0x00A5), fullwidthYen(0xFFE5), yuan(0x5143);

    Tools tools;
    for (bool fractional : {true, false}) {
        const QString ja = tools.toLocaleCurrencyString(QStringLiteral("ja"), value, fractional);
        QVERIFY2(!ja.contains(fullwidthYen), qPrintable(ja));
        QVERIFY2(ja.contains(yen), qPrintable(ja));

        const QString zh = tools.toLocaleCurrencyString(QStringLiteral("zh"), value, fractional);
        QVERIFY2(!zh.contains(yen) && !zh.contains(fullwidthYen), qPrintable(zh));
        QVERIFY2(zh.contains(yuan), qPrintable(zh));
    }
}

// Expects eight maps in the fixed locale order, each with exactly the keys locale and symbol and a
// non-empty symbol; a second call must return an equal list.
void TstTools::currencySymbols()
{
    Tools tools;
    const QVariantList symbols = tools.getCurrencySymbols();
    const QStringList expectedLocales = {"en-US", "fr", "en-GB", "ja", "en-IN", "ko", "zh", "ru-RU"};
    QCOMPARE(symbols.size(), expectedLocales.size());
    for (int i = 0; i < symbols.size(); ++i) {
        const QVariantMap map = symbols.at(i).toMap();
        // QVariantMap keys come back sorted, so this also rules out any extra key.
        QCOMPARE(map.keys(), QStringList({"locale", "symbol"}));
        QCOMPARE(map.value("locale").toString(), expectedLocales.at(i));
        QVERIFY(!map.value("symbol").toString().isEmpty());
    }
    QCOMPARE(symbols.at(0).toMap().value("symbol").toString(), QStringLiteral("$"));
    QCOMPARE(symbols.at(1).toMap().value("symbol").toString(), QString::fromUtf8("€"));
    QCOMPARE(symbols.at(3).toMap().value("symbol").toString(), QString(QChar(0x00A5)));
    QCOMPARE(symbols.at(6).toMap().value("symbol").toString(), QString(QChar(0x5143)));
    QCOMPARE(tools.getCurrencySymbols(), symbols);
}

// Uses Tools from QML as a type reached through the Ondrix import; the two-argument call must
// equal the call with true.
void TstTools::twoArgumentFormFromQml()
{
    // A separate engine, so this component does not share state with the scenes built on m_engine.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQml 2.2
import Ondrix 1.0
QtObject {
    property string two: Tools.toLocaleCurrencyString("en-US", 1234.99)
    property string three: Tools.toLocaleCurrencyString("en-US", 1234.99, true)
    property string whole: Tools.toLocaleCurrencyString("en-US", 1234.99, false)
    property int currencies: Tools.getCurrencySymbols().length
    property bool newer: Tools.isVersionAGreaterB("1.0.10", "1.0.9")
}
)",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("two").toString(), QStringLiteral("$1,234.99"));
    QCOMPARE(object->property("two"), object->property("three"));
    QCOMPARE(object->property("whole").toString(), QStringLiteral("$1,234"));
    QCOMPARE(object->property("currencies").toInt(), 8);
    QCOMPARE(object->property("newer").toBool(), true);
}

// Rows pin numeric, part-by-part comparison: a missing part counts as 0, and so does a part that
// is empty or not a number.
void TstTools::versions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("aGreater");
    QTest::addColumn<bool>("bGreater");

    QTest::newRow("equal") << "1.0.0"
                           << "1.0.0" << false << false;
    QTest::newRow("extra part") << "1.0.1"
                                << "1.0" << true << false;
    QTest::newRow("numeric, not text") << "1.10"
                                       << "1.9" << true << false;
    QTest::newRow("third part") << "1.0.10"
                                << "1.0.9" << true << false;
    QTest::newRow("shorter but greater") << "1.1"
                                         << "1.0.5" << true << false;
    QTest::newRow("trailing zero") << "1.0"
                                   << "1.0.0" << false << false;
    QTest::newRow("empty and zero") << ""
                                    << "0" << false << false;
    QTest::newRow("not a number is 0") << "1.0beta"
                                       << "1.0" << false << false;
    // "1.0beta" has 0 as its second part, below the 1 of "1.1", so only b is greater.
    QTest::newRow("not a number below 1") << "1.0beta"
                                          << "1.1" << false << true;
    // The empty middle part counts as 0, ties with 0, and then 2 beats 1.
    QTest::newRow("empty part") << "1..2"
                                << "1.0.1" << true << false;
    QTest::newRow("major") << "2"
                           << "1.99.99" << true << false;
    QTest::newRow("garbage") << "abc"
                             << "x.y.z" << false << false;
}

// Each row checks both orders, so equal pairs must give false both ways.
void TstTools::versions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, aGreater);
    QFETCH(bool, bGreater);

    Tools tools;
    QCOMPARE(tools.isVersionAGreaterB(a, b), aGreater);
    QCOMPARE(tools.isVersionAGreaterB(b, a), bGreater);
}

void TstTools::ratesParams()
{
    Tools tools;
    const QStringList params = tools.getRatesParams();
    // The parameters are a fixed list of four strings.
    QCOMPARE(params, QStringList({"wg", "desktop", "cc", "US"}));
}

// changeLocale sets the default QLocale; the earlier default is restored so later tests keep the
// en_US default from main.
void TstTools::changeLocale()
{
    const QLocale before;
    Tools tools;
    tools.changeLocale(QStringLiteral("fr_FR"));
    QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
    QLocale::setDefault(before);
}

// current() returns the most recently constructed Tools and null once that one is destroyed, even
// while an older instance still lives.
void TstTools::currentInstance()
{
    auto first = std::make_unique<Tools>();
    QCOMPARE(Tools::current(), first.get());

    // The second construction must log exactly this critical message, or the test fails.
    QTest::ignoreMessage(QtCriticalMsg, "<1660d027>");
    auto second = std::make_unique<Tools>();
    QCOMPARE(Tools::current(), second.get());

    second.reset();
    QCOMPARE(Tools::current(), nullptr);
    first.reset();
    QCOMPARE(Tools::current(), nullptr);
}

// On failure returns a scene that tests false: no window if the component failed, or a window but
// a null root if it never became active.
TstTools::Scene TstTools::showScene()
{
    Scene scene;
    QQmlComponent component(&m_engine);
    component.setData(kFocusScene, QUrl());
    // Null when the component fails or its root is not a QQuickItem.
    auto root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        qWarning() << component.errorString();
        return scene;
    }
    scene.window = std::make_unique<QQuickWindow>();
    scene.window->resize(300, 200);
    // Owned by the window's content item, so the window takes it down with itself.
    root->setParent(scene.window->contentItem());
    // setParentItem makes the item appear in the window, which setParent alone does not.
    root->setParentItem(scene.window->contentItem());
    scene.window->show();
    scene.window->requestActivate();
    // Focus tests need an active window, since items get active focus only in one.
    if (!QTest::qWaitForWindowActive(scene.window.get()))
        return scene;
    scene.root = root;
    return scene;
}

void TstTools::setFocusThroughScopes()
{
    Tools tools;
    auto scene = showScene();
    QVERIFY(scene);
    auto other = scene.item("other");
    auto editor = scene.item("editor");
    auto inner = scene.item("inner");
    auto outer = scene.item("outer");
    // QTRY because focusedItem follows the window's activation, which arrives through the event
    // loop.
    QTRY_COMPARE(tools.focusedItem(), other);
    QVERIFY(!editor->hasActiveFocus());

    // Neither scope around the editor has the focus: a plain setFocus would not do.
    editor->setFocus(true);
    QVERIFY(!editor->hasActiveFocus());

    QSignalSpy changed(&tools, &Tools::focusedItemChanged);
    // Tools::setFocus also gives focus to each enclosing scope, so the editor gets active focus
    // where the plain call above failed.
    tools.setFocus(editor);
    QVERIFY(editor->hasActiveFocus());
    QVERIFY(inner->hasFocus() && outer->hasFocus());
    QCOMPARE(tools.focusedItem(), editor);
    // The change signal may fire more than once during one setFocus, so only at least one emission
    // is required.
    QVERIFY(changed.count() >= 1);

    // As after a popup: the focus went elsewhere and the scopes lost theirs.
    tools.setFocus(other);
    QCOMPARE(tools.focusedItem(), other);
    QVERIFY(!outer->hasFocus());
    // The scopes lost focus to 'other', so setFocus must restore the chain again.
    tools.setFocus(editor);
    QVERIFY(editor->hasActiveFocus());
    QCOMPARE(tools.focusedItem(), editor);
}

void TstTools::setFocusNull()
{
    Tools tools;
    auto scene = showScene();
    QVERIFY(scene);
    auto other = scene.item("other");
    QTRY_COMPARE(tools.focusedItem(), other);
    // A null item is ignored and the current focus stays.
    tools.setFocus(nullptr);
    QCOMPARE(tools.focusedItem(), other);
}

// focusedItem follows whichever window is active, emitting a change each time it switches.
void TstTools::focusedItemFollowsWindows()
{
    Tools tools;
    QSignalSpy changed(&tools, &Tools::focusedItemChanged);
    auto first = showScene();
    QVERIFY(first);
    auto firstOther = first.item("other");
    QTRY_COMPARE(tools.focusedItem(), firstOther);
    QVERIFY(changed.count() >= 1);

    changed.clear();
    auto second = showScene();
    QVERIFY(second);
    auto secondOther = second.item("other");
    QTRY_COMPARE(tools.focusedItem(), secondOther);
    QVERIFY(changed.count() >= 1);

    changed.clear();
    // Hiding the second window and activating the first brings back the first window's focused
    // item.
    second.window->hide();
    first.window->requestActivate();
    QTRY_COMPARE(tools.focusedItem(), firstOther);
    QVERIFY(changed.count() >= 1);
}

// Destroying the window clears focusedItem to null without emitting focusedItemChanged.
void TstTools::destroyedWindowClearsSilently()
{
    Tools tools;
    auto scene = showScene();
    QVERIFY(scene);
    QTRY_VERIFY(tools.focusedItem());

    QSignalSpy changed(&tools, &Tools::focusedItemChanged);
    scene.window.reset();
    QCOMPARE(tools.focusedItem(), nullptr);
    QCOMPARE(changed.count(), 0);
}

void TstTools::mousePressForwarded()
{
    Tools tools;
    auto scene = showScene();
    QVERIFY(scene);
    auto editor = scene.item("editor");

    QSignalSpy pressed(&tools, &Tools::mousePressed);
    // (150, 50) lies in the top half, on the editor inside both scopes.
    QTest::mouseClick(scene.window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 50));
    QVERIFY(pressed.count() >= 1);
    // Tools re-emits the press with the item under the mouse as its first argument.
    QCOMPARE(pressed.first().first().value<QQuickItem *>(), editor);
    QTRY_VERIFY(editor->hasActiveFocus());
}

int main(int argc, char **argv)
{
    // Set before anything else so that default-locale formatting starts from en_US; changeLocale
    // restores whatever default is current before it.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    LoanApplication app(argc, argv);
    // Called after the application object exists and before any test runs.
    setApplicationIdentity();
    TstTools test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tools.moc"
