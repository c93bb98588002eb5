// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/offercost.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Balance after m payments of `payment` on `balance` at monthly rate i (closed form).
double balanceAfter(double balance, double i, double payment, int m)
{
    // A zero rate has no growth, so the balance simply falls by the payments made; the general
    // form below would divide by zero.
    if (i == 0)
        return balance - payment * m;
    // g is the growth of one unit over m months; at i = 0.005 and m = 12, g is about 1.0617.
    const double g = std::pow(1 + i, m);
    // The balance grown over m months, less the grown sum of the payments; with the annuity
    // payment for n months and m = n, this reaches zero.
    return balance * g - payment * (g - 1) / i;
}

double annuity(double balance, double i, int n)
{
    // Level payment that clears balance in n months, and n must be positive; at zero rate it is an
    // even split, e.g. 240000 over 360 months gives 666.67.
    return i == 0 ? balance / n : balance * i / (1 - std::pow(1 + i, -n));
}

// ARM parameters for one test row, in percent; when fixedYears is 0, neither expectedCost nor
// terms reads the other fields.
struct Arm
{
    int fixedYears = 0; // 0: a fixed-rate loan
    double firstCap = 0, addCap = 0, lifeCap = 0, indexed = 0;
};

// Points + fees + interest of the first 12 x years payments, one rate period at a time:
// the interest of a period is what was paid in it less what the balance fell by.
double expectedCost(double loan, double ratePercent, double points, double fees, int termYears,
                    const Arm &arm, int years)
{
    const int n = termYears * 12;
    const int kept = years * 12;
    std::vector<double> rates; // the rate of each year
    double rate = ratePercent;
    for (int y = 0; y < termYears; ++y) {
        // Each year after the fixed ones moves toward the indexed rate by at most firstCap at the
        // first reset and addCap later, never above start plus lifeCap. 5/1 row: 4.5 with caps 2
        // and index 7 gives min(max(7, 2.5), 6.5, 9.5) = 6.5, then min(max(7, 4.5), 8.5, 9.5) = 7.
        if (arm.fixedYears > 0 && y >= arm.fixedYears) {
            const double cap = y == arm.fixedYears ? arm.firstCap : arm.addCap;
            rate = std::min({std::max(arm.indexed, rate - cap), rate + cap, ratePercent + arm.lifeCap});
        }
        rates.push_back(rate);
    }
    double balance = loan;
    double interest = 0;
    int month = 0;
    while (month < kept) {
        const int y = month / 12;
        int end = month + 12;
        // Years that share a rate form one period, so the closed form covers them in a single
        // step; end is then cut to the months kept.
        while (end < n && rates[end / 12] == rates[y])
            end += 12;
        end = std::min(end, kept);
        const double i = rates[y] / 1200;
        // The payment is set anew at each period start over the months left, so a rate change
        // re-amortises the remaining balance.
        const double payment = annuity(balance, i, n - month);
        const double after = balanceAfter(balance, i, payment, end - month);
        // A period's interest is what was paid in it less what the balance fell by.
        interest += payment * (end - month) - (balance - after);
        balance = after;
        month = end;
    }
    // Points are a percent of the loan: 1.25 points on 240000 add 3000.
    return points / 100 * loan + fees + interest;
}

OfferCost::Terms terms(double loan, double ratePercent, double points, double fees, int termYears,
                       const Arm &arm = Arm())
{
    // The ARM fields are set only for a positive fixedYears; otherwise Terms keeps its own
    // defaults.
    OfferCost::Terms t;
    t.loan = loan;
    t.ratePercent = ratePercent;
    t.points = points;
    t.fees = fees;
    t.termMonths = termYears * 12;
    if (arm.fixedYears > 0) {
        t.arm = true;
        t.fixedMonths = arm.fixedYears * 12;
        t.firstCap = arm.firstCap;
        t.addCap = arm.addCap;
        t.lifeCap = arm.lifeCap;
        t.indexedPercent = arm.indexed;
    }
    return t;
}

} // namespace

// Lets Arm fill a QTest data column and come back out through QFETCH.
Q_DECLARE_METATYPE(Arm)

class TstOfferCost : public QObject
{
    Q_OBJECT

private slots:
    void costOverYears_data();
    void costOverYears();
    void armWithoutIndexedRate();
    void crossing_data();
    void crossing();
};

void TstOfferCost::costOverYears_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("fees");
    QTest::addColumn<int>("termYears");
    QTest::addColumn<Arm>("arm");
    QTest::addColumn<int>("years");

    QTest::newRow("30-year fixed, no points, 7 years") << 6.5 << 0.0 << 1295.0 << 30 << Arm() << 7;
    QTest::newRow("30-year fixed with points, 7 years") << 6.0 << 1.25 << 995.0 << 30 << Arm() << 7;
    QTest::newRow("15-year fixed, full term") << 5.875 << 0.5 << 0.0 << 15 << Arm() << 0;
    // Thirty years on a 15-year term: the test maps this to the term when it computes kept, and
    // expects costOver to do the same.
    QTest::newRow("beyond the term counts as the term") << 5.875 << 0.0 << 0.0 << 15 << Arm() << 30;
    // At zero rate every payment is principal, so expectedCost adds no interest.
    QTest::newRow("zero rate: points and fees only") << 0.0 << 1.0 << 500.0 << 30 << Arm() << 10;
    // 4.5 % rises by the first cap to 6.5 %, then by less than the next cap to 7 %.
    QTest::newRow("5/1 ARM, caps bind at the first reset")
        << 4.5 << 0.25 << 1100.0 << 30 << Arm{5, 2, 2, 5, 7.0} << 10;
    QTest::newRow("5/1 ARM, inside the fixed years") << 4.5 << 0.0 << 0.0 << 30 << Arm{5, 2, 2, 5, 7.0} << 5;
    // Starting at 3 with index 9 and caps 2/2/3, the rate reaches 5 at the first reset; the life
    // cap then stops it at 6 rather than 7.
    QTest::newRow("3/1 ARM, life cap holds it") << 3.0 << 0.0 << 0.0 << 30 << Arm{3, 2, 2, 3, 9.0} << 15;
    // years 0 asks for the full term; the index 5.25 lies below 6.875, so the first reset drops
    // the rate to 5.25, a fall of 1.625 that stays inside the cap of 5.
    QTest::newRow("7/1 ARM, index below the start rate")
        << 6.875 << 0.0 << 750.0 << 30 << Arm{7, 5, 2, 5, 5.25} << 0;
}

void TstOfferCost::costOverYears()
{
    QFETCH(double, rate);
    QFETCH(double, points);
    QFETCH(double, fees);
    QFETCH(int, termYears);
    QFETCH(Arm, arm);
    QFETCH(int, years);

    const double loan = 240000;
    // yearly must hold one entry per year of the term; entry y - 1 is checked below against the
    // cost of the first y years.
    const QVector<double> yearly = OfferCost::yearlyCosts(terms(loan, rate, points, fees, termYears, arm));
    QCOMPARE(yearly.size(), termYears);
    // A zero, negative or too-large span means the whole term.
    const int kept = years <= 0 || years > termYears ? termYears : years;
    const double expected = expectedCost(loan, rate, points, fees, termYears, arm, kept);
    const double cost = OfferCost::costOver(yearly, years);
    // Agreement within half a cent.
    QVERIFY2(std::fabs(cost - expected) < 0.005,
             qPrintable(QStringLiteral("%1 != %2").arg(cost, 0, 'f', 4).arg(expected, 0, 'f', 4)));
    // Every year on the way agrees too.
    for (int y = 1; y <= termYears; ++y)
        QVERIFY(std::fabs(yearly.at(y - 1) - expectedCost(loan, rate, points, fees, termYears, arm, y))
                < 0.005);
}

void TstOfferCost::armWithoutIndexedRate()
{
    OfferCost::Terms t = terms(300000, 5.5, 0, 0, 30, Arm{5, 2, 2, 5, 0});
    // A NaN indexed rate makes every year after the fixed ones unknown.
    t.indexedPercent = std::nan("");
    const QVector<double> yearly = OfferCost::yearlyCosts(t);
    QCOMPARE(yearly.size(), 30);
    // The fixed years are known, the rest is not.
    QVERIFY(std::isfinite(OfferCost::costOver(yearly, 5)));
    QVERIFY(std::isnan(OfferCost::costOver(yearly, 6)));
    // 0 means the full term, which reaches past the fixed years as well.
    QVERIFY(std::isnan(OfferCost::costOver(yearly, 0)));
    // A loan of nothing, or a term under a year, has no cost to show.
    QVERIFY(std::isnan(OfferCost::costOver(OfferCost::yearlyCosts(terms(0, 5, 0, 0, 30)), 7)));
    QVERIFY(std::isnan(OfferCost::costOver(OfferCost::yearlyCosts(terms(1000, 5, 0, 0, 0)), 7)));
}

void TstOfferCost::crossing_data()
{
    QTest::addColumn<double>("rateA");
    QTest::addColumn<double>("pointsA");
    QTest::addColumn<double>("rateB");
    QTest::addColumn<double>("pointsB");
    QTest::addColumn<bool>("crosses");

    QTest::newRow("no points, higher rate against points") << 6.5 << 0.0 << 6.0 << 2.0 << true;
    QTest::newRow("small points against large ones") << 6.25 << 0.5 << 5.875 << 2.5 << true;
    QTest::newRow("cheaper every year: no crossing") << 6.0 << 0.0 << 6.5 << 1.0 << false;
    QTest::newRow("dearer at first: the note belongs to the other") << 6.0 << 2.0 << 6.5 << 0.0 << false;
}

void TstOfferCost::crossing()
{
    QFETCH(double, rateA);
    QFETCH(double, pointsA);
    QFETCH(double, rateB);
    QFETCH(double, pointsB);
    QFETCH(bool, crosses);

    const double loan = 240000;
    const QVector<double> a = OfferCost::yearlyCosts(terms(loan, rateA, pointsA, 0, 30));
    const QVector<double> b = OfferCost::yearlyCosts(terms(loan, rateB, pointsB, 0, 30));
    // The first year in which b costs less, found from the closed form.
    int expected = 0;
    if (expectedCost(loan, rateA, pointsA, 0, 30, Arm(), 1)
        < expectedCost(loan, rateB, pointsB, 0, 30, Arm(), 1)) {
        for (int y = 2; y <= 30 && expected == 0; ++y) {
            if (expectedCost(loan, rateB, pointsB, 0, 30, Arm(), y)
                < expectedCost(loan, rateA, pointsA, 0, 30, Arm(), y))
                expected = y - 1;
        }
    }
    QCOMPARE(expected > 0, crosses);
    QCOMPARE(OfferCost::cheaperUntil(a, b), expected);
    // When there is a crossing, b is dearer in year 1, so the reversed call finds no cheaper
    // years.
    if (crosses)
        QCOMPARE(OfferCost::cheaperUntil(b, a), 0);
}

// Runs the tests without constructing an application object.
QTEST_APPLESS_MAIN(TstOfferCost)

#include "tst_offercost.moc"
