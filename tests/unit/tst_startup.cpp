// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/loanapplication.h"
#include "calc/basecalc.h"
#include "calc/valuelists.h"
#include "ondrix.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QAnimationDriver>
#include <QtTest>

#include <memory>

namespace {

// Builds a list of count identical bars, so bars(3, 2, 4, 6) is three bars each holding principal
// 2, interest 4 and taxes 6; joining two such lists with + gives a list whose tail differs from
// its head.
BarValueList bars(int count, double principal, double interest, double taxes)
{
    return QVector<BarValue>(count, BarValue{principal, interest, taxes}).toList();
}

// Curve counterpart of bars: count copies of value.
CurveValueList points(int count, double value)
{
    return QVector<double>(count, value).toList();
}

// Compares an interpolation result with the expected list (or with no value).
void compareValueLists(const QVariant &actual, const QVariant &expected)
{
    // An invalid expected value means the interpolator must return no value at all; the type name
    // of whatever came back is shown on failure.
    if (!expected.isValid()) {
        QVERIFY2(!actual.isValid(), actual.typeName());
        return;
    }
    // Types are checked first so that a bar list can never pass as a curve list or the other way
    // round.
    QCOMPARE(actual.userType(), expected.userType());
    if (expected.userType() == barValueListTypeId()) {
        const BarValueList a = actual.value<BarValueList>();
        const BarValueList e = expected.value<BarValueList>();
        // Sizes are compared before the loop so that at(i) stays in range for both lists.
        QCOMPARE(a.size(), e.size());
        for (int i = 0; i < e.size(); ++i) {
            QCOMPARE(a.at(i).principal, e.at(i).principal);
            QCOMPARE(a.at(i).interest, e.at(i).interest);
            QCOMPARE(a.at(i).taxes, e.at(i).taxes);
        }
    } else {
        // Any type other than the bar list is read as a curve list and compared as a whole.
        QCOMPARE(actual.value<CurveValueList>(), expected.value<CurveValueList>());
    }
}

} // namespace

// Runs inside the program's own LoanApplication built in main; every test creates its components
// from the one shared engine.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void interpolation_data();
    void interpolation();
    void interpolatorServesAnimations();
    void mousePressedOnlyForItemPresses();
    void uncreatableTypes_data();
    void uncreatableTypes();
    void modeEnumReachable();

private:
    QQmlEngine m_engine;
};

void TestStartup::initTestCase()
{
    // Both registrations must happen before any interpolation or component creation, since every
    // later test depends on them.
    registerValueListInterpolator();
    registerOndrixTypes();
}

void TestStartup::interpolation_data()
{
    QTest::addColumn<QVariant>("from");
    QTest::addColumn<QVariant>("to");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QVariant>("expected");

    const auto v = [](const auto &list) { return QVariant::fromValue(list); };

    // 3 to 5 bars at half way: 4 bars; the fourth blends from zeros.
    QTest::newRow("bars 3 to 5") << v(bars(3, 2, 4, 6)) << v(bars(5, 4, 8, 12)) << 0.5
                                 << v(bars(3, 3, 6, 9) + bars(1, 2, 4, 6));
    // An empty start has size 0, so at 0.5 the size is 15 of 30, and each bar is half of {10, 20,
    // 30}.
    QTest::newRow("bars from empty") << v(BarValueList()) << v(bars(30, 10, 20, 30)) << 0.5
                                     << v(bars(15, 5, 10, 15));
    // 2.5 elements round half up.
    QTest::newRow("bars 5 to empty") << v(bars(5, 2, 4, 6)) << v(BarValueList()) << 0.5
                                     << v(bars(3, 1, 2, 3));
    // At progress 0 the result is the start list unchanged, size included; at 1 (next row) it is
    // the target list.
    QTest::newRow("bars at start") << v(bars(2, 1, 1, 1)) << v(bars(4, 3, 3, 3)) << 0.0
                                   << v(bars(2, 1, 1, 1));
    QTest::newRow("bars at end") << v(bars(2, 1, 1, 1)) << v(bars(4, 3, 3, 3)) << 1.0 << v(bars(4, 3, 3, 3));
    // Mixed types blend like a bar list going to an empty one: 3 × 0.5 = 1.5 rounds up to 2 bars,
    // each half of {2, 4, 6}.
    QTest::newRow("bars to a curve") << v(bars(3, 2, 4, 6)) << v(points(3, 8)) << 0.5 << v(bars(2, 1, 2, 3));
    // Three points blend 2 to 4, giving 3; the fourth has no start, so it blends from 0 to 4,
    // giving 2.
    QTest::newRow("curve 3 to 5") << v(points(3, 2)) << v(points(5, 4)) << 0.5
                                  << v(points(3, 3) + points(1, 2));
    QTest::newRow("curve from empty") << v(CurveValueList()) << v(points(30, 10)) << 0.5 << v(points(15, 5));
    // An invalid target acts as empty: at 0.25, 4 × 0.75 = 3 points, each 8 × 0.75 = 6.
    QTest::newRow("curve to invalid") << v(points(4, 8)) << QVariant() << 0.25 << v(points(3, 6));
    // An invalid start yields no value, even though the target is a valid bar list.
    QTest::newRow("invalid") << QVariant() << v(bars(3, 1, 1, 1)) << 0.5 << QVariant();
    // Plain numbers and script arrays are not value lists, so the interpolator returns no value
    // for them.
    QTest::newRow("number") << QVariant(5.0) << QVariant(7.0) << 0.5 << QVariant();
    QTest::newRow("script array") << QVariant(QVariantList{1.0, 2.0}) << v(points(2, 3)) << 0.5 << QVariant();
}

void TestStartup::interpolation()
{
    QFETCH(QVariant, from);
    QFETCH(QVariant, to);
    QFETCH(double, progress);
    QFETCH(QVariant, expected);

    // Calls the interpolator directly, with no animation involved.
    compareValueLists(interpolateValueLists(from, to, progress), expected);
}

// Checks that a QML PropertyAnimation on a var property uses the registered interpolator, giving
// the same result as the direct call.
void TestStartup::interpolatorServesAnimations()
{
    // Animation time advanced by hand, so the animation is sampled half way exactly.
    class ManualDriver : public QAnimationDriver
    {
    public:
        // Animation time comes only from step, never from the wall clock, so progress is exactly
        // the elapsed share of the duration.
        qint64 elapsed() const override { return m_elapsed; }
        void step(qint64 ms)
        {
            m_elapsed += ms;
            // advance() makes the running animations sample the new elapsed time.
            advance();
        }

    private:
        qint64 m_elapsed = 0;
    };
    ManualDriver driver;
    // From here until uninstall, this driver clocks the animations of the thread.
    driver.install();

    // A `var` property animated by a Behavior, as the chart's value lists are.
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick 2.2\n"
                      "Item {\n"
                      "  property var values\n"
                      "  property bool animated: false\n"
                      "  Behavior on values { enabled: animated; PropertyAnimation { duration: 1000 } }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    // Set while animated is still false, so the Behavior does not run and three bars are the start
    // value.
    root->setProperty("values", QVariant::fromValue(bars(3, 2, 4, 6)));
    root->setProperty("animated", true);
    // Now the Behavior runs, animating from 3 bars to 5 over 1000 ms.
    root->setProperty("values", QVariant::fromValue(bars(5, 4, 8, 12)));
    QTest::qWait(50); // the animation timers start from the event loop; time stands still
    // step(0) lets the animation start at time 0; the next 500 ms make progress exactly 0.5,
    // matching the "bars 3 to 5" row.
    driver.step(0);
    driver.step(500);
    compareValueLists(root->property("values"), QVariant::fromValue(bars(3, 3, 6, 9) + bars(1, 2, 4, 6)));
    // 1100 ms in all passes the 1000 ms duration, so the value has settled on the target list.
    driver.step(600);
    compareValueLists(root->property("values"), QVariant::fromValue(bars(5, 4, 8, 12)));
    driver.uninstall();
}

// LoanApplication emits mousePressed once for each item a press is offered to, carrying that item.
void TestStartup::mousePressedOnlyForItemPresses()
{
    // Is null unless main built a LoanApplication as the application object.
    auto *app = qobject_cast<LoanApplication *>(QCoreApplication::instance());
    QVERIFY(app);

    // Left: one area that takes presses. Right: an area under one that declines them.
    // Bottom: no item takes presses, only the window sees them.
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick 2.2\n"
                      "import QtQuick.Window 2.1\n"
                      "Window {\n"
                      "  width: 200; height: 200; visible: true\n"
                      "  MouseArea { objectName: 'left'; width: 100; height: 100 }\n"
                      "  MouseArea { objectName: 'lower'; x: 100; width: 100; height: 100\n"
                      "    MouseArea { objectName: 'upper'; anchors.fill: parent\n"
                      "      onPressed: mouse.accepted = false }\n"
                      "  }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    QVERIFY(window);
    // Mouse events reach the items only after the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *left = root->findChild<QQuickItem *>("left");
    auto *lower = root->findChild<QQuickItem *>("lower");
    auto *upper = root->findChild<QQuickItem *>("upper");
    QVERIFY(left && lower && upper);

    QSignalSpy pressed(app, &LoanApplication::mousePressed);
    // Reads the first argument of the i-th recorded emission as the pressed item.
    const auto itemAt = [&](int i) { return pressed.at(i).at(0).value<QQuickItem *>(); };

    // (50, 50) lies inside the left area, which spans 0 to 100 on both axes.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(itemAt(0), left);

    QTest::mouseMove(window, QPoint(60, 60));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QWheelEvent wheel(QPointF(50, 50), window->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    // Move, release and wheel events are not presses, so the count stays at 1.
    QCOMPARE(pressed.count(), 1);

    // Each press of a double click is a press of its own; the double click itself is not.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50), 10);
    // The two presses make the count 3 in all; the double click adds nothing.
    QCOMPARE(pressed.count(), 3);
    QCOMPARE(itemAt(2), left);

    // A press offered to two items in turn is reported for each.
    pressed.clear();
    // (150, 50) hits the right half: 'upper' is asked first and declines, so the same press goes
    // on to 'lower'.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 50), 10);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(itemAt(0), upper);
    QCOMPARE(itemAt(1), lower);

    // No item takes presses there: the window alone is not an item.
    pressed.clear();
    // (100, 150) lies below both areas, which are only 100 tall.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 150), 10);
    QCOMPARE(pressed.count(), 0);
}

// Each row is a QML document that instantiates an uncreatable type, with the single error text it
// must produce.
void TestStartup::uncreatableTypes_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");

    QTest::newRow("BaseCalc") << QByteArray("import Ondrix 1.0\nBaseCalc {}\n") << "Cant create";
    QTest::newRow("PaymentModel") << QByteArray("import Ondrix 1.0\nPaymentModel {}\n")
                                  << "Access allowed only from LoanCalc";
}

void TestStartup::uncreatableTypes()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);

    QQmlComponent component(&m_engine);
    // A file URL lets the error carry a location, which is checked below.
    component.setData(document, QUrl(QStringLiteral("file:///uncreatable.qml")));
    QVERIFY(component.isError());
    const QList<QQmlError> errors = component.errors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().description(), message);
    QCOMPARE(errors.first().line(), 2);
}

// Checks that the BaseCalc enum values can be used from QML, both to set a MortgageCalc mode and
// as a plain int; Annual is 0.
void TestStartup::modeEnumReachable()
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQml 2.2\nimport Ondrix 1.0\n"
                      "QtObject {\n"
                      "  property MortgageCalc calc: MortgageCalc { mode: BaseCalc.Monthly }\n"
                      "  property int annual: BaseCalc.Annual\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QCOMPARE(root->property("annual").toInt(), 0);
    // Read back as a BaseCalc pointer, which is non-null only if the MortgageCalc object is a
    // BaseCalc.
    auto *calc = root->property("calc").value<BaseCalc *>();
    QVERIFY(calc);
    QCOMPARE(calc->mode(), BaseCalc::Monthly);
}

int main(int argc, char **argv)
{
    // The application object under test is the program's own.
    LoanApplication app(argc, argv);
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
