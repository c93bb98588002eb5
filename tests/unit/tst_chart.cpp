// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/graphic.h"
#include "chart/graphicbars.h"
#include "chart/graphiccurve.h"
#include "chart/graphicpainter.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Creates the canvas each painting test draws on; anything the code under test paints shows up as
// a non-transparent pixel.
QImage blankImage(int width, int height)
{
    // ARGB32 filled with transparent gives a known starting state, so two untouched images compare
    // equal pixel for pixel, which blankWithoutScale, chartDefaults and chartDrawingRectangle rely
    // on.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The colour of a gradient part at pixel row y: each part fades from its colour at
// its top to white at its bottom; the pixel is sampled at its centre.
QColor fadeAt(const QColor &color, double top, double height, int y)
{
    // The fraction f runs from 0 at the part's top edge to 1 at its bottom edge, clamped at both
    // ends. For example, taxes with top 20 and height 40 gives f = (20.5 - 20) / 40 = 0.0125 at
    // row 20, which is almost the pure colour. At row 59 it gives (59.5 - 20) / 40 = 0.9875, which
    // is almost white.
    const double f = qBound(0.0, (y + 0.5 - top) / height, 1.0);
    return QColor::fromRgbF(color.redF() + (1 - color.redF()) * f, color.greenF() + (1 - color.greenF()) * f,
                            color.blueF() + (1 - color.blueF()) * f);
}

bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    // Every channel, alpha included, may differ by the tolerance. With the default of 6, an 8-bit
    // painted gradient can still match the fade that fadeAt computes in floating point.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

QByteArray describe(const QColor &c)
{
    // Returns Latin-1 bytes because QVERIFY2 takes a C string as its failure message.
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha())
        .toLatin1();
}

// The do/while(false) wrapper makes the macro a single statement, so it can be the body of the
// unbraced for loops below. On failure the message names the pixel and both colours. The arguments
// x and y are evaluated more than once, so they must have no side effects.
#define COMPARE_COLOR(image, x, y, expected) \
    do { \
        const QColor actual__ = (image).pixelColor((x), (y)); \
        QVERIFY2(near(actual__, (expected)), \
                 QByteArray("(" + QByteArray::number(x) + ", " + QByteArray::number(y) \
                            + "): " + describe(actual__) + " expected " + describe(expected)) \
                     .constData()); \
    } while (false)

// These are the colours the tests expect for the three bar parts and for the curve line.
const QColor kTaxes(QStringLiteral("#A09AFF"));
const QColor kInterest(QStringLiteral("#FFCE25"));
const QColor kPrincipal(QStringLiteral("#9CDE55"));
const QColor kLine(QStringLiteral("#FF7171"));
// A pixel that nothing painted still matches this colour, because the canvas is filled with
// transparent.
const QColor kNone(Qt::transparent);

// Counts the paints that the scene graph asks for.
class CountingGraphic : public Graphic
{
public:
    // Counts every call before delegating to the real drawing. repaintsCoalescePerFrame resets and
    // reads paints to see how many frames actually painted the item.
    void paint(QPainter *painter) override
    {
        ++paints;
        Graphic::paint(painter);
    }
    int paints = 0;
};

} // namespace

// Each private slot runs as one test. A slot ending in _data supplies the rows that the slot of
// the same name fetches with QFETCH.
class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void barsFillTheWidthWithGaps();
    void barPartsStackWithGradients_data();
    void barPartsStackWithGradients();
    void curvePointsAndMarkers();
    void curveOfOneValueDrawsOnlyItsMarker();
    void blankWithoutScale_data();
    void blankWithoutScale();
    void layerSignals();
    void chartDefaults();
    void chartDataWrites();
    void chartFuzzyMaximumAndBorder();
    void chartDrawingRectangle();
    void demoValues_data();
    void demoValues();
    void repaintsCoalescePerFrame();
};

void TestChart::barsFillTheWidthWithGaps()
{
    GraphicBars bars;
    // Each element has only its first part set, at the default maximum of 100, so each bar is a
    // single principal part filling the full height.
    bars.setValues({BarValue{100, 0, 0}, BarValue{100, 0, 0}, BarValue{100, 0, 0}});
    QImage image = blankImage(308, 100);
    QPainter painter(&image);
    bars.paint(&painter, QRectF(0, 0, 308, 100));
    painter.end();

    // Width (308 - 8) / 3 = 100; bars at 0, 104 and 208 with 4-pixel gaps between.
    for (int x : {0, 99, 104, 203, 208, 307})
        COMPARE_COLOR(image, x, 0, fadeAt(kPrincipal, 0, 100, 0));
    // These columns lie inside the gaps of 100 to 103 and 204 to 207, so they must stay empty even
    // at mid-height.
    for (int x : {100, 103, 204, 207})
        COMPARE_COLOR(image, x, 50, kNone);
}

void TestChart::barPartsStackWithGradients_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("expected");

    // M = 100, rectangle y = 20, h = 160, element (50, 25, 25): taxes 20-60,
    // interest 60-100, principal 100-180.
    QTest::newRow("above the bar") << 19 << kNone;
    QTest::newRow("taxes top") << 20 << fadeAt(kTaxes, 20, 40, 20);
    QTest::newRow("taxes middle") << 40 << fadeAt(kTaxes, 20, 40, 40);
    QTest::newRow("taxes bottom") << 59 << fadeAt(kTaxes, 20, 40, 59);
    QTest::newRow("interest top") << 60 << fadeAt(kInterest, 60, 40, 60);
    QTest::newRow("interest bottom") << 99 << fadeAt(kInterest, 60, 40, 99);
    QTest::newRow("principal top") << 100 << fadeAt(kPrincipal, 100, 80, 100);
    QTest::newRow("principal middle") << 140 << fadeAt(kPrincipal, 100, 80, 140);
    QTest::newRow("principal bottom") << 179 << fadeAt(kPrincipal, 100, 80, 179);
    QTest::newRow("below the rectangle") << 180 << kNone;
}

void TestChart::barPartsStackWithGradients()
{
    QFETCH(int, y);
    QFETCH(QColor, expected);

    GraphicBars bars;
    // The parts are sized in proportion to the maximum. The 50 becomes 80 of the 160 pixels and
    // each 25 becomes 40. Top to bottom, the order is taxes, interest, principal.
    bars.setValues({BarValue{50, 25, 25}});
    QImage image = blankImage(60, 200);
    QPainter painter(&image);
    bars.paint(&painter, QRectF(0, 20, 60, 160));
    painter.end();

    // Checking both the first and the last column shows that a single bar spans the whole 60-pixel
    // width.
    COMPARE_COLOR(image, 0, y, expected);
    COMPARE_COLOR(image, 59, y, expected);
}

void TestChart::curvePointsAndMarkers()
{
    GraphicCurve curve;
    // Points at x 50, 150 and 250; the first two on the top edge, the last on the bottom.
    curve.setValues({100, 100, 0});
    QImage image = blankImage(300, 200);
    QPainter painter(&image);
    curve.paint(&painter, QRectF(0, 20, 300, 160));
    painter.end();

    // The 2-pixel line along the top edge between the first two points.
    COMPARE_COLOR(image, 100, 19, kLine);
    COMPARE_COLOR(image, 100, 20, kLine);
    COMPARE_COLOR(image, 100, 22, kNone);
    // White markers over the line: the pixels touching each point are white.
    for (const QPoint &p : {QPoint(50, 20), QPoint(150, 20), QPoint(250, 180)}) {
        // A point sits on the corner shared by four pixels. All four being white shows that the
        // marker is filled and drawn after the line.
        for (const QPoint &d : {QPoint(-1, -1), QPoint(0, -1), QPoint(-1, 0), QPoint(0, 0)})
            COMPARE_COLOR(image, p.x() + d.x(), p.y() + d.y(), QColor(Qt::white));
    }
    // Marker outlines are red, left of the first marker on the line's row there is
    // nothing (the line starts at the first point).
    QVERIFY(image.pixelColor(47, 19).red() > image.pixelColor(47, 19).green() + 40);
    COMPARE_COLOR(image, 44, 20, kNone);
    // The falling segment passes (200, 100) and nothing is drawn away from the curve.
    const QColor onSegment = image.pixelColor(200, 100);
    // The segment from (150, 20) to (250, 180) has its midpoint at (200, 100). High alpha and red
    // with low green mean the line is there and not a white marker.
    QVERIFY2(onSegment.alpha() > 150 && onSegment.red() > 200 && onSegment.green() < 190,
             describe(onSegment).constData());
    COMPARE_COLOR(image, 50, 100, kNone);
}

void TestChart::curveOfOneValueDrawsOnlyItsMarker()
{
    GraphicCurve curve;
    // Against the default maximum of 100, 50 lies halfway down 20..180, at y 100. With a single
    // slot, the point is centred at x 150.
    curve.setValues({50});
    QImage image = blankImage(300, 200);
    QPainter painter(&image);
    curve.paint(&painter, QRectF(0, 20, 300, 160));
    painter.end();

    COMPARE_COLOR(image, 150, 100, QColor(Qt::white));
    // Ten pixels to either side stays empty, so no line is drawn and the marker is narrower than
    // that.
    COMPARE_COLOR(image, 140, 100, kNone);
    COMPARE_COLOR(image, 160, 100, kNone);
}

void TestChart::blankWithoutScale_data()
{
    QTest::addColumn<double>("maximum");
    // Each row gives a maximum that cannot scale the values: zero, a negative number or NaN.
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -10.0;
    QTest::newRow("not a number") << qQNaN();
}

void TestChart::blankWithoutScale()
{
    QFETCH(double, maximum);

    GraphicBars bars;
    GraphicCurve curve;
    bars.setMaximum(maximum);
    curve.setMaximum(maximum);
    // These values would be visible under any usable maximum, so a blank result comes from the
    // maximum alone.
    bars.setValues({BarValue{0, 0, 0}, BarValue{10, 10, 10}});
    curve.setValues({0, 10});
    QImage image = blankImage(100, 100);
    QPainter painter(&image);
    bars.paint(&painter, QRectF(0, 0, 100, 100));
    curve.paint(&painter, QRectF(0, 0, 100, 100));
    painter.end();

    QImage blank = blankImage(100, 100);
    QCOMPARE(image, blank);
}

void TestChart::layerSignals()
{
    GraphicPainter painter;
    QSignalSpy painterSpy(&painter, &GraphicPainter::updateNeeded);
    QSharedPointer<GraphicBars> bars(new GraphicBars);
    QSignalSpy barsSpy(bars.data(), &GraphicItem::updateNeeded);

    painter.addItem(bars);
    // Adding a layer asks for a repaint once.
    QCOMPARE(painterSpy.count(), 1);

    bars->setMaximum(250);
    // Setting the same maximum again emits nothing. The painter counts each update from the layer,
    // so its total reaches 2.
    bars->setMaximum(250);
    QCOMPARE(barsSpy.count(), 1);
    QCOMPARE(painterSpy.count(), 2);

    // The same list again is no change of data, yet it still asks for a repaint.
    const BarValueList list{BarValue{1, 2, 3}};
    bars->setValues(list);
    bars->setValues(list);
    // Both writes of the list emit. The layer count goes from 1 to 3 and the painter count from 2
    // to 4.
    QCOMPARE(barsSpy.count(), 3);
    QCOMPARE(painterSpy.count(), 4);
    // The layer keeps the caller's list through implicit sharing instead of making a deep copy.
    QVERIFY(bars->values().isSharedWith(list));

    // Layers are drawn in the order they were added: the curve over the bars.
    QSharedPointer<GraphicCurve> curve(new GraphicCurve);
    painter.addItem(curve);
    bars->setMaximum(100);
    bars->setValues({BarValue{100, 0, 0}});
    curve->setValues({50});
    QImage image = blankImage(20, 100);
    QPainter p(&image);
    painter.paint(&p, QRectF(0, 0, 20, 100));
    p.end();
    // The curve's only point, 50 of 100, falls at (10, 50). A white pixel there shows the curve
    // drawn above the bar, while column 2 still shows the bar's gradient at row 50.
    COMPARE_COLOR(image, 10, 50, QColor(Qt::white));
    COMPARE_COLOR(image, 2, 50, fadeAt(kPrincipal, 0, 100, 50));
}

void TestChart::chartDefaults()
{
    Graphic chart;
    QCOMPARE(chart.maximum(), 100.0);
    QCOMPARE(chart.border(), 0.0);
    // Even when empty, the variant carries the registered list type, so QML receives a typed value
    // and not an invalid one.
    QCOMPARE(chart.barData().userType(), barValueListTypeId());
    QVERIFY(chart.barData().value<BarValueList>().isEmpty());
    QCOMPARE(chart.curveData().userType(), curveValueListTypeId());
    QVERIFY(chart.curveData().value<CurveValueList>().isEmpty());

    chart.setWidth(100);
    chart.setHeight(100);
    QImage image = blankImage(100, 100);
    QPainter painter(&image);
    chart.paint(&painter);
    painter.end();
    QCOMPARE(image, blankImage(100, 100));
}

void TestChart::chartDataWrites()
{
    Graphic chart;
    QSignalSpy barSpy(&chart, &Graphic::barDataChanged);
    QSignalSpy curveSpy(&chart, &Graphic::curveDataChanged);

    const BarValueList bars{BarValue{1, 2, 3}, BarValue{4, 5, 6}};
    const QVariant barVariant = QVariant::fromValue(bars);
    chart.setBarData(barVariant);
    chart.setBarData(barVariant);
    // An identical variant written twice still emits twice.
    QCOMPARE(barSpy.count(), 2);
    const BarValueList readBack = chart.barData().value<BarValueList>();
    QCOMPARE(readBack.size(), 2);
    QCOMPARE(readBack.at(1).interest, 5.0);

    chart.setCurveData(QVariant::fromValue(CurveValueList{1, 2, 3}));
    QCOMPARE(chart.curveData().value<CurveValueList>(), (CurveValueList{1, 2, 3}));

    // What is not a value list clears the layer, and is still announced.
    chart.setCurveData(QVariantList{1, 2, 3});
    QVERIFY(chart.curveData().value<CurveValueList>().isEmpty());
    chart.setBarData(QVariant(42));
    QVERIFY(chart.barData().value<BarValueList>().isEmpty());
    chart.setBarData(QVariant());
    QCOMPARE(barSpy.count(), 4);
    QCOMPARE(curveSpy.count(), 2);
}

void TestChart::chartFuzzyMaximumAndBorder()
{
    Graphic chart;
    QSignalSpy maxSpy(&chart, &Graphic::maximumChanged);
    QSignalSpy borderSpy(&chart, &Graphic::borderChanged);

    chart.setMaximum(250);
    QCOMPARE(maxSpy.count(), 1);
    chart.setMaximum(250);
    // A relative difference of 1e-13 counts as no change. 250.001 differs by about 4e-6 relative,
    // so it emits and is stored exactly.
    chart.setMaximum(250 + 250e-13);
    QCOMPARE(maxSpy.count(), 1);
    chart.setMaximum(250.001);
    QCOMPARE(maxSpy.count(), 2);
    QCOMPARE(chart.maximum(), 250.001);

    chart.setBorder(20);
    chart.setBorder(20 + 20e-13);
    QCOMPARE(borderSpy.count(), 1);
    // The stored border keeps the first value, because the near-equal write is ignored.
    QCOMPARE(chart.border(), 20.0);
}

void TestChart::chartDrawingRectangle()
{
    // Height 200 and border 20: the drawing runs from y 20 to 180 across the width.
    Graphic chart;
    chart.setWidth(300);
    chart.setHeight(200);
    chart.setBorder(20);
    // One bar at the default maximum of 100 fills the drawing rectangle top to bottom.
    chart.setBarData(QVariant::fromValue(BarValueList{BarValue{100, 0, 0}}));
    chart.setCurveData(QVariant::fromValue(CurveValueList{100}));
    QImage image = blankImage(300, 200);
    QPainter painter(&image);
    chart.paint(&painter);
    painter.end();

    COMPARE_COLOR(image, 0, 19, kNone);
    COMPARE_COLOR(image, 0, 20, fadeAt(kPrincipal, 20, 160, 20));
    COMPARE_COLOR(image, 299, 179, fadeAt(kPrincipal, 20, 160, 179));
    COMPARE_COLOR(image, 0, 180, kNone);
    // The one curve point at the maximum sits on the top edge, in the middle.
    COMPARE_COLOR(image, 150, 20, QColor(Qt::white));
    // Row 17 lies above the top edge, on the marker's outline.
    QVERIFY(image.pixelColor(150, 17).red() > image.pixelColor(150, 17).green() + 40);

    // Borders that leave no room: nothing is drawn, not even upside down.
    chart.setHeight(30);
    QImage small = blankImage(300, 30);
    QPainter smallPainter(&small);
    chart.paint(&smallPainter);
    smallPainter.end();
    QCOMPARE(small, blankImage(300, 30));
}

void TestChart::demoValues_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expectedBars");
    QTest::addColumn<int>("expectedPoints");

    QTest::newRow("five of 300") << 5 << 300 << 5 << 5;
    QTest::newRow("none") << 0 << 300 << 0 << 0;
    QTest::newRow("negative count") << -3 << 300 << 0 << 0;
    // In integer arithmetic 2 / 3 is 0, so no bar part can be below the limit and no bars are
    // expected. Curve points only need to fall below 2, so five are still generated.
    QTest::newRow("maximum 2") << 5 << 2 << 0 << 5;
    QTest::newRow("maximum 0") << 5 << 0 << 0 << 0;
    QTest::newRow("negative maximum") << 5 << -9 << 0 << 0;
}

void TestChart::demoValues()
{
    QFETCH(int, count);
    QFETCH(int, maximum);
    QFETCH(int, expectedBars);
    QFETCH(int, expectedPoints);

    Graphic chart;
    const QVariant barVariant = chart.generateDemoValues(count, maximum);
    // The returned variant has the bar list type even when it holds no rows.
    QCOMPARE(barVariant.userType(), barValueListTypeId());
    const BarValueList bars = barVariant.value<BarValueList>();
    QCOMPARE(bars.size(), expectedBars);
    // This is integer division, so 300 gives a limit of 100 per part and any maximum below 3 gives
    // 0.
    const double partLimit = maximum / 3;
    for (const BarValue &v : bars) {
        for (double part : {v.principal, v.interest, v.taxes}) {
            QVERIFY(part >= 0 && part < partLimit);
            // Each part is a whole number.
            QCOMPARE(part, std::floor(part));
        }
    }

    const QVariant curveVariant = chart.generateDemoCurveValues(count, maximum);
    QCOMPARE(curveVariant.userType(), curveValueListTypeId());
    const CurveValueList points = curveVariant.value<CurveValueList>();
    QCOMPARE(points.size(), expectedPoints);
    // Curve points use the whole range from 0 up to, but not including, the maximum.
    for (double v : points)
        QVERIFY(v >= 0 && v < maximum);
}

void TestChart::repaintsCoalescePerFrame()
{
    QQuickWindow window;
    window.resize(320, 220);
    window.setColor(Qt::white);
    CountingGraphic chart;
    chart.setParentItem(window.contentItem());
    chart.setSize(QSizeF(300, 200));
    window.show();
    // Waiting for exposure and then for a first paint keeps that initial paint out of the count.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(chart.paints >= 1);

    chart.paints = 0;
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    // All five writes happen before control returns to the event loop, so they reach one frame and
    // must result in exactly one paint.
    chart.setBarData(QVariant::fromValue(BarValueList{BarValue{60, 20, 20}}));
    chart.setCurveData(QVariant::fromValue(CurveValueList{100}));
    chart.setMaximum(200);
    chart.setBorder(20);
    chart.setBarData(QVariant::fromValue(BarValueList{BarValue{100, 50, 50}}));
    QTRY_COMPARE(chart.paints, 1);
    // Later frames bring no further paint.
    const int framesSeen = frames.count();
    // Forcing another frame with no change to the chart must not paint the item again.
    window.update();
    QTRY_VERIFY(frames.count() > framesSeen);
    QCOMPARE(chart.paints, 1);

    // What reached the screen: a full-height bar (200 of maximum 200) from y 20 to 180.
    const QImage shot = window.grabWindow();
    // The last bar totals 200 of maximum 200. With a 20-pixel border it runs from 20 to 180: taxes
    // take 20 to 60, interest 60 to 100 and principal 100 to 180. The looser tolerance of 10
    // allows for the screen grab.
    QVERIFY(near(shot.pixelColor(10, 21), fadeAt(kTaxes, 20, 40, 21), 10));
    QVERIFY(near(shot.pixelColor(10, 178), fadeAt(kPrincipal, 100, 80, 178), 10));
    // Row 10 is inside the border, where only the window's white background shows.
    QVERIFY(near(shot.pixelColor(10, 10), QColor(Qt::white), 2));

    // The same value written again in a later frame repaints again.
    const QVariant same = chart.barData();
    // Writing the value just read back still triggers a repaint. QTRY_COMPARE lets a frame pass
    // before the second write.
    chart.setBarData(same);
    QTRY_COMPARE(chart.paints, 2);
    chart.setBarData(same);
    QTRY_COMPARE(chart.paints, 3);
}

// Supplies main, which creates the application object that QQuickWindow needs and runs every test
// slot.
QTEST_MAIN(TestChart)

#include "tst_chart.moc"
