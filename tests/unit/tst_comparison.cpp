// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/loancalc.h"
#include "calc/mortgagecalc.h"
#include "calc/refinancecalc.h"
#include "calc/valuelists.h"
#include "chart/graphic.h"
#include "chart/graphiccurveset.h"
#include "favorites/favoritescomparison.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds a mortgage favorite in the key layout that both FavoritesComparison::setFavorites and
// MortgageCalc::loadFromMap read. Tax, insurance, PMI rate, start date and mode are fixed, so
// favorites built here differ only in title, price, down payment, rate and term.
QVariantMap mortgage(const QString &title, double price, double downPayment, double rate, int term)
{
    return {{"type", "mortgage"},
            {"title", title},
            {"icon", "qrc:/icons/favs/house.png"},
            {"price", price},
            {"downPayment", downPayment},
            {"rate", rate},
            {"term", term},
            {"tax", 0.012},
            {"insurance", 1200.0},
            {"pmi", 0.0052},
            {"startDate", QDate(2025, 1, 1)},
            {"mode", 0}};
}

// Builds a loan favorite. The amount goes under "price", the key the comparison and
// LoanCalc::loadFromMap both read. There are no tax, insurance or PMI keys. Starting 2025-06-01, a
// 5-year loan makes its 60th payment in 2025-06 plus 59 months, which is 2030-05.
QVariantMap loan(const QString &title, double amount, double rate, int term)
{
    return {{"type", "loan"}, {"title", title}, {"price", amount},
            {"rate", rate},   {"term", term},   {"startDate", QDate(2025, 6, 1)},
            {"mode", 0}};
}

} // namespace

// Each private slot runs as one test. A slot ending in _data supplies the rows that the slot of
// the same name reads with QFETCH.
class TstComparison : public QObject
{
    Q_OBJECT

private slots:
    void columnsMatchTheirCalculations();
    void bestMarks_data();
    void bestMarks();
    void curvesOnOneScale();
    void curveSetDrawing();
    void extraPayments();
    void otherFrequencies();
    void refinanceColumn();
};

// Each column must carry exactly the figures its own calculator produces, so the comparison may
// not round or recompute them differently.
void TstComparison::columnsMatchTheirCalculations()
{
    // 10 % down pays PMI, 25 % down does not; the loan has neither PMI nor a price.
    const QVariantList favorites{mortgage("House A", 400000, 40000, 0.065, 30),
                                 mortgage("House B", 320000, 80000, 0.0575, 15),
                                 loan("Car", 30000, 0.079, 5)};
    FavoritesComparison comparison;
    // The spy is attached before setFavorites so that the single emission is counted. Any extra
    // emission from one setFavorites call would fail the count of 1.
    QSignalSpy changed(&comparison, &FavoritesComparison::resultsChanged);
    comparison.setFavorites(favorites);
    QCOMPARE(changed.count(), 1);
    const QVariantList columns = comparison.columns();
    QCOMPARE(columns.size(), 3);

    // Only the first two favorites are mortgages; the loan is checked separately below.
    for (int i = 0; i < 2; ++i) {
        MortgageCalc calc;
        calc.loadFromMap(favorites.at(i).toMap());
        // Totals and dates are read only after recalculate, so the column is compared with a
        // finished schedule.
        calc.recalculate();
        const QVariantMap column = columns.at(i).toMap();
        QCOMPARE(column.value("type").toString(), QStringLiteral("mortgage"));
        QCOMPARE(column.value("title").toString(), favorites.at(i).toMap().value("title").toString());
        QCOMPARE(column.value("amount").toDouble(), calc.totalPrincipal());
        QCOMPARE(column.value("rate").toDouble(), calc.rate());
        QCOMPARE(column.value("term").toInt(), calc.term());
        QCOMPARE(column.value("payment").toDouble(), calc.paymentPerMonth());
        QCOMPARE(column.value("paymentWithoutPmi").toDouble(), calc.paymentPerMonthWithoutPmi());
        QCOMPARE(column.value("totalInterest").toDouble(), calc.totalInterest());
        QCOMPARE(column.value("totalPaid").toDouble(), calc.totalPayment());
        QCOMPARE(column.value("payoffDate").toDate(), calc.lastPaymentDate());
        // The months charged PMI: up to the date it was last charged.
        const int pmiMonths = column.value("pmiMonths").toInt();
        // PMI months run from the first payment to pmiValidBefore, both months included. For
        // example, a first payment in February 2025 and pmiValidBefore in June 2033 give 8*12 + 6
        // - 2 + 1 = 101. If pmiValidBefore is not after the first payment, the count is 0.
        if (calc.hasPmi()) {
            QCOMPARE(pmiMonths, calc.firstPaymentDate().daysTo(calc.pmiValidBefore()) > 0
                                    ? (calc.pmiValidBefore().year() - calc.firstPaymentDate().year()) * 12
                                          + calc.pmiValidBefore().month() - calc.firstPaymentDate().month()
                                          + 1
                                    : 0);
            // A mortgage that has PMI must be charged it for at least one month.
            QVERIFY(pmiMonths > 0);
        } else {
            QCOMPARE(pmiMonths, 0);
        }
    }

    // The loan column is checked against a LoanCalc loaded from the same map.
    LoanCalc calc;
    calc.loadFromMap(favorites.at(2).toMap());
    calc.recalculate();
    const QVariantMap column = columns.at(2).toMap();
    QCOMPARE(column.value("type").toString(), QStringLiteral("loan"));
    QCOMPARE(column.value("amount").toDouble(), 30000.0);
    // For a loan, the "payment" row takes monthlyPaymentWithPmi, not a separate without-PMI
    // figure.
    QCOMPARE(column.value("payment").toDouble(), calc.monthlyPaymentWithPmi());
    QCOMPARE(column.value("totalInterest").toDouble(), calc.totalInterest());
    // A loan's total paid is its principal plus interest, here 30000 + totalInterest.
    QCOMPARE(column.value("totalPaid").toDouble(), 30000 + calc.totalInterest());
    // The payoff month is the 60th payment: 2025-06 plus 59 months is 2030-05.
    QCOMPARE(column.value("payoffDate").toDate(), QDate(2030, 5, 1));
    // Rows that do not apply to a loan are absent, not 0.
    QVERIFY(!column.contains("paymentWithoutPmi"));
    QVERIFY(!column.contains("pmiMonths"));
}

// Each row gives a list of favorites and, for each resulting column, the keys marked best, joined
// by "|". An empty string means the column wins no row.
void TstComparison::bestMarks_data()
{
    QTest::addColumn<QVariantList>("favorites");
    QTest::addColumn<QStringList>("bestOfEach"); // the best keys of each column, joined by "|"

    // The loan's smaller figures win all four common rows. paymentWithoutPmi is compared only
    // among the mortgages, which have it, and B wins it. A wins nothing.
    QTest::newRow("mortgages and a loan")
        << QVariantList{mortgage("A", 400000, 40000, 0.065, 30), mortgage("B", 320000, 80000, 0.0575, 15),
                        loan("C", 30000, 0.079, 5)}
        << QStringList{"", "paymentWithoutPmi", "amount|payment|totalInterest|totalPaid"};
    // Equal to the cent in every row: no favorite is better.
    QTest::newRow("two equal") << QVariantList{mortgage("A", 300000, 60000, 0.06, 30),
                                               mortgage("B", 300000, 60000, 0.06, 30)}
                               << QStringList{"", ""};
    // A tie for the lowest marks both; a row only one favorite has is not marked.
    QTest::newRow("tie and a lone row")
        << QVariantList{loan("A", 20000, 0.05, 5), loan("B", 20000, 0.05, 5), loan("C", 25000, 0.05, 5),
                        mortgage("D", 500000, 100000, 0.07, 30)}
        << QStringList{"amount|payment|totalInterest|totalPaid", "amount|payment|totalInterest|totalPaid", "",
                       ""};
    // A favorite of an unknown type still takes a column, with no marks. The two loans are still
    // compared, and B's smaller amount wins every common row.
    QTest::newRow("unknown kind keeps an empty column")
        << QVariantList{loan("A", 20000, 0.05, 5), QVariantMap{{"type", "lease"}, {"title", "X"}},
                        loan("B", 10000, 0.05, 5)}
        << QStringList{"", "", "amount|payment|totalInterest|totalPaid"};
}

// The favorites and expected marks come from the matching row of bestMarks_data.
void TstComparison::bestMarks()
{
    QFETCH(QVariantList, favorites);
    QFETCH(QStringList, bestOfEach);

    FavoritesComparison comparison;
    comparison.setFavorites(favorites);
    const QVariantList columns = comparison.columns();
    // There is one column per favorite, unknown kinds included.
    QCOMPARE(columns.size(), bestOfEach.size());
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(columns.at(i).toMap().value("best").toStringList().join('|'), bestOfEach.at(i));
}

// Each curve is a remaining balance sampled once a year. All curves share one scale, set by the
// largest value.
void TstComparison::curvesOnOneScale()
{
    FavoritesComparison comparison;
    comparison.setFavorites({mortgage("A", 400000, 40000, 0.065, 30),
                             mortgage("B", 320000, 80000, 0.0575, 15), loan("C", 30000, 0.079, 5)});
    const QVariantList curves = comparison.curves();
    QCOMPARE(curves.size(), 3);
    const int terms[] = {30, 15, 5};
    const double loans[] = {360000, 240000, 30000};
    for (int i = 0; i < 3; ++i) {
        // Curves are stored as QVariants holding CurveValueList.
        const CurveValueList curve = curves.at(i).value<CurveValueList>();
        // The start and the end of every year.
        QCOMPARE(curve.size(), terms[i] + 1);
        // The first point is the amount borrowed: 400000 - 40000 = 360000, 320000 - 80000 =
        // 240000, and the loan's 30000.
        QCOMPARE(curve.first(), loans[i]);
        // Each curve ends paid off, within a cent.
        QVERIFY(std::fabs(curve.last()) < 0.01);
        // Checking sortedness through reverse iterators proves the balance never rises from one
        // year to the next.
        QVERIFY(std::is_sorted(curve.rbegin(), curve.rend()));
    }
    // curveMaximum is the largest starting balance, 360000, and years is the longest term, 30.
    QCOMPARE(comparison.curveMaximum(), 360000.0);
    QCOMPARE(comparison.years(), 30);

    // The chart takes them as they are, and draws each in its colour on the common scale.
    Graphic chart;
    // The count of 1 after all three setters shows that only setCurves emits curvesChanged.
    // Setting colours and the maximum does not.
    QSignalSpy curvesChanged(&chart, &Graphic::curvesChanged);
    chart.setCurves(curves);
    chart.setCurveColors({QColor(Qt::red), QColor(Qt::blue), QColor(Qt::green)});
    chart.setMaximum(comparison.curveMaximum());
    QCOMPARE(curvesChanged.count(), 1);
    QCOMPARE(chart.curves().size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.curves().at(i).value<CurveValueList>().size(), terms[i] + 1);
    // Colours are kept as a QVariant list and read back as QColor.
    QCOMPARE(chart.curveColors().at(1).value<QColor>(), QColor(Qt::blue));

    // Script arrays of numbers are curves too.
    chart.setCurves({QVariant(QVariantList{3.0, 2.0, 1.0})});
    // A plain QVariantList of doubles, as a script would pass, is converted to a CurveValueList.
    QCOMPARE(chart.curves().first().value<CurveValueList>(), (CurveValueList{3, 2, 1}));
}

// Draws a GraphicCurveSet straight into an image and checks single pixels.
void TstComparison::curveSetDrawing()
{
    GraphicCurveSet layer;
    // With maximum 100 over a 200-pixel height, a value v lands at y = 200 - 2v. So 25 lands at y
    // 150 and 50 at y 100.
    layer.setMaximum(100);
    // The longest curve spans the width: x 0, 150, 300; the shorter one stops at 150.
    layer.setCurves({CurveValueList{100, 0}, CurveValueList{25, 25, 25}});
    // Only one colour is given for two curves; the second is drawn in gray, as the checks below
    // show.
    layer.setColors({QColor(Qt::red)});
    // The image is 301 by 201 so that x 300 and y 200, the edges of the paint rectangle, fall
    // inside it.
    QImage image(301, 201, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    layer.paint(&painter, QRectF(0, 0, 300, 200));
    painter.end();

    // A pixel matches when it is mostly opaque and each channel is within 40 of the wanted colour,
    // which tolerates antialiased edges.
    auto isColour = [&image](int x, int y, QColor colour) {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() > 200 && std::abs(c.red() - colour.red()) < 40
               && std::abs(c.green() - colour.green()) < 40 && std::abs(c.blue() - colour.blue()) < 40;
    };
    // The first curve falls from 100 at x 0 to 0 at x 150. At x 75 its value is 50, which maps to
    // y 100.
    QVERIFY(isColour(75, 100, Qt::red));   // halfway down the first curve
    QVERIFY(isColour(225, 150, Qt::gray)); // a curve without a colour of its own
    QVERIFY(isColour(10, 150, Qt::gray));
    // Past x 150 only the second curve is drawn, at y 150.
    QCOMPARE(image.pixelColor(225, 100).alpha(), 0); // the first curve ended at x 150
    // At x 10 the first curve is near value 93, so y is about 13. The second curve is at y 150, so
    // y 60 lies between them and stays empty.
    QCOMPARE(image.pixelColor(10, 60).alpha(), 0);

    // Without a scale nothing is drawn.
    layer.setMaximum(0);
    QImage blank(301, 201, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QPainter blankPainter(&blank);
    layer.paint(&blankPainter, QRectF(0, 0, 300, 200));
    blankPainter.end();
    QCOMPARE(blank.pixelColor(75, 100).alpha(), 0);
}

// Extra payments shorten the mortgage. Its column lists the extras given and the interest they
// save, and those keys appear only where extras exist.
void TstComparison::extraPayments()
{
    QVariantMap withExtras = mortgage("Paid down", 300000, 60000, 0.06, 30);
    withExtras["extraMonthly"] = 300.0;
    withExtras["extraOnce"] = 10000.0;
    // The date is given as an ISO string; the column returns it as a QDate.
    withExtras["extraOnceDate"] = "2026-06-01";
    FavoritesComparison comparison;
    comparison.setFavorites({withExtras, loan("Car", 30000, 0.079, 5)});

    MortgageCalc calc;
    calc.loadFromMap(withExtras);
    calc.recalculate();
    // This is a precondition for the checks below: the extras must actually save interest.
    QVERIFY(calc.interestSaved() > 0);
    const QVariantMap column = comparison.columns().at(0).toMap();
    QCOMPARE(column.value("extraMonthly").toDouble(), 300.0);
    QCOMPARE(column.value("extraOnce").toDouble(), 10000.0);
    QCOMPARE(column.value("extraOnceDate").toDate(), QDate(2026, 6, 1));
    // No yearly extra was set, so the column has no key for one.
    QVERIFY(!column.contains("extraYearly"));
    QCOMPARE(column.value("interestSaved").toDouble(), calc.interestSaved());
    QCOMPARE(column.value("totalInterest").toDouble(), calc.totalInterest());
    QCOMPARE(column.value("payoffDate").toDate(), calc.lastPaymentDate());
    // A favorite without extra payments has none of those keys.
    QVERIFY(!comparison.columns().at(1).toMap().contains("interestSaved"));

    // The curve ends with the last payment, paid off before the term.
    const CurveValueList curve = comparison.curves().at(0).value<CurveValueList>();
    // monthlyRows holds one row per payment made, and extras bring the count under the 360 of the
    // full term.
    const int payments = calc.monthlyRows().size();
    QVERIFY(payments < 360);
    // There is one point for the start and one for each started year, with (n + 11) / 12 rounding
    // up. For example, 250 payments give 1 + 261 / 12 = 1 + 21 = 22 points.
    QCOMPARE(curve.size(), 1 + (payments + 11) / 12);
    QVERIFY(std::fabs(curve.last()) < 0.01);
}

// Paid other than monthly: each payment beside the monthly equivalent, and a curve
// point a year.
void TstComparison::otherFrequencies()
{
    // The same mortgage paid weekly; only paymentFrequency differs from the monthly one.
    QVariantMap weekly = mortgage("Weekly", 300000, 60000, 0.06, 30);
    weekly["paymentFrequency"] = "weekly";
    FavoritesComparison comparison;
    comparison.setFavorites({weekly, loan("Car", 30000, 0.079, 5)});

    MortgageCalc calc;
    calc.loadFromMap(weekly);
    calc.recalculate();
    const QVariantMap column = comparison.columns().at(0).toMap();
    // Weekly payment means 52 payments a year.
    QCOMPARE(column.value("paymentsPerYear").toInt(), 52);
    // "payment" stays the monthly figure, so it can be compared with monthly favorites.
    QCOMPARE(column.value("payment").toDouble(), calc.paymentPerMonth());
    // The weekly payment times 52 / 12 gives the monthly payment without PMI. For example, 300 a
    // week is 300 * 52 / 12 = 1300 a month.
    QVERIFY(std::fabs(column.value("periodPayment").toDouble() * 52 / 12 - calc.paymentPerMonthWithoutPmi())
            < 1e-6);
    // A monthly loan column has no periodPayment key.
    QVERIFY(!comparison.columns().at(1).toMap().contains("periodPayment"));
    const CurveValueList curve = comparison.curves().at(0).value<CurveValueList>();
    // Thirty years still give 31 points, one a year, however many payments a year there are.
    QCOMPARE(curve.size(), 31);
    // Here monthlyRows holds one row per weekly payment. Index 51 is the 52nd payment, the end of
    // the first year.
    QCOMPARE(curve.at(1), calc.monthlyRows().at(51).balance);
}

// A refinance shows its new loan in the common rows and its own figures beside them;
// a column of another kind has none of those, and one that cannot be worked out only
// the common rows.
void TstComparison::refinanceColumn()
{
    // For a refinance, "price" is the balance of the current loan being refinanced.
    const QVariantMap refinance{{"type", "refinance"},
                                {"title", "Refi"},
                                {"price", 200000.0},
                                {"currentRate", 0.07},
                                {"currentMonthsLeft", 300},
                                {"rate", 0.055},
                                {"term", 30},
                                {"closingCosts", 4000.0},
                                {"keepYears", 7},
                                {"startDate", QDate(2027, 1, 1)},
                                {"mode", 0}};
    // A zero balance gives a refinance that cannot be worked out. It still gets a column.
    QVariantMap broken = refinance;
    broken["price"] = 0.0;
    FavoritesComparison comparison;
    comparison.setFavorites({refinance, loan("Car", 30000, 0.079, 5), broken});
    const QVariantList columns = comparison.columns();
    QCOMPARE(columns.size(), 3);

    RefinanceCalc calc;
    calc.loadFromMap(refinance);
    calc.recalculate();
    // This is a precondition: the closing costs must be paid back at some month.
    QVERIFY(calc.breakEvenMonth() > 0);
    const QVariantMap column = columns.at(0).toMap();
    // The common "amount" row shows the refinanced balance, 200000.
    QCOMPARE(column.value("amount").toDouble(), 200000.0);
    QCOMPARE(column.value("payment").toDouble(), calc.newPayment());
    QCOMPARE(column.value("monthlySaving").toDouble(), calc.monthlySaving());
    QCOMPARE(column.value("breakEvenMonth").toInt(), calc.breakEvenMonth());
    QCOMPARE(column.value("lifetimeSaving").toDouble(), calc.lifetimeSaving());
    QCOMPARE(column.value("totalPaid").toDouble(), calc.totalPaid());
    // Starting 2027-01 with 360 monthly payments, the last falls 359 months later, in 2056-12.
    QCOMPARE(column.value("payoffDate").toDate(), QDate(2056, 12, 1));
    QVERIFY(!column.contains("paymentWithoutPmi"));

    // The refinance-only rows appear neither in the loan's column nor in the failed refinance's
    // column.
    for (const char *key : {"monthlySaving", "breakEvenMonth", "lifetimeSaving"}) {
        QVERIFY(!columns.at(1).toMap().contains(key));
        QVERIFY(!columns.at(2).toMap().contains(key));
    }
    // The failed refinance has no payment row.
    QVERIFY(!columns.at(2).toMap().contains("payment"));
    // The failed refinance's curve still holds only finite numbers, with no NaN or infinity from
    // the zero balance.
    for (double point : comparison.curves().at(2).value<CurveValueList>())
        QVERIFY(std::isfinite(point));
}

// QTEST_MAIN supplies main, creates the application object and runs every private slot in
// declaration order.
QTEST_MAIN(TstComparison)

#include "tst_comparison.moc"
