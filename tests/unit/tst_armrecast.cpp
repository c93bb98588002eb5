// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// Payments that change: an adjustable rate and a recast after extra payments, in both
// calculations, against a schedule computed again in this file.

#include "app/startup.h"
#include "calc/loancalc.h"
#include "calc/mortgagecalc.h"
#include "favorites/favoritescomparison.h"
#include "testenv.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// First payment date of every case; a one-time extra at index i is dated kStart.addMonths(i), the
// date of row i.
const QDate kStart(2025, 1, 1);

// One scenario, fed both to reference() and to calculated(), so the two schedules come from the
// same inputs. Rates, caps and the floor are yearly fractions.
struct Case
{
    bool mortgage = false; // a 250000 home with 10 % down (PMI), else a loan of `amount`
    // Read only when mortgage is false; the mortgage branch always lends 225000.
    double amount = 200000;
    double rate = 0.04;
    int term = 30;
    // Zero keeps the rate fixed for the whole term: reference() adjusts only when fixedYears > 0,
    // and every ARM figure is then expected to be 0.
    int fixedYears = 0;
    // Months between adjustments after the fixed years; reference() takes it as a modulus, so it
    // must be positive whenever fixedYears is.
    int adjustMonths = 12;
    // firstCap bounds the first move and periodicCap each later one; lifeCap is added to the
    // starting rate, not to the current one; floor is applied after both.
    double indexed = 0, firstCap = 0, periodicCap = 0, lifeCap = 0, floor = 0;
    // When set, the target is the current rate plus the cap, whatever indexed holds.
    bool worst = false;
    double monthly = 0;
    double once = 0;
    // Payment index of the one-time extra; -1 means none, and calculated() then sets no date.
    int onceIndex = -1;
    // Recast: after each month that carries an extra, the payment is worked out again over the
    // months left, so the term stays and the payment drops.
    bool lowers = false;
};

// One entry per payment row in each vector, up to payoff. Payments here are principal and interest
// only; the test adds the monthly charges before comparing.
struct Reference
{
    QVector<long double> interest, principal, balance, rate;
    long double totalInterest = 0;
    // firstAdjusted stays 0 with no adjustment; highestPayment and highestRate start from the
    // opening payment and rate; finalPayment is the payment in force in the last row, not the
    // capped amount paid.
    long double firstAdjusted = 0, highestPayment = 0, highestRate = 0, finalPayment = 0;
};

// Level payment that clears balance in months payments at monthly rate r: balance·r / (1 −
// (1+r)^−months). For 200000 at 0.04/12 over 360 months this gives about 954.83. A zero rate falls
// back to equal shares.
long double annuity(long double balance, long double r, int months)
{
    if (r == 0)
        return balance / months;
    return balance * r / (1 - std::pow(1 + r, -static_cast<long double>(months)));
}

// The schedule worked out again in long doubles: the rate moved by clamping the target
// to the cap, then to the life ceiling, then to the floor.
Reference reference(const Case &c, bool withExtras = true)
{
    // 250000 price less the 25000 down payment that calculated() sets.
    const long double loan = c.mortgage ? 225000.0L : c.amount;
    const int n = 12 * c.term;
    // Index of the first adjusted month, 60 for five fixed years.
    const int first = 12 * c.fixedYears;
    long double rate = c.rate;
    long double payment = annuity(loan, rate / 12, n);
    long double balance = loan;
    bool adjusted = false;
    // With any extra amount set, a balance under half a cent is paid with the payment.
    const bool extrasSet = withExtras && (c.monthly > 0 || c.once > 0);
    Reference ref;
    ref.highestPayment = payment;
    ref.highestRate = rate;
    for (int k = 0; k < n; ++k) {
        // Adjusts at first, first + adjustMonths, and so on: for the 5/1 case at k = 60, 72, 84.
        if (c.fixedYears > 0 && k >= first && (k - first) % c.adjustMonths == 0) {
            const long double cap = adjusted ? c.periodicCap : c.firstCap;
            const long double target = c.worst ? rate + cap : static_cast<long double>(c.indexed);
            // Clamps the target into [rate − cap, rate + cap]. 5/1 trace: 0.04 toward 0.075 with
            // first cap 0.02 gives 0.06; the 0.01 cap then gives 0.07, then 0.075, where it stays.
            long double next = std::min(std::max(target, rate - cap), rate + cap);
            // The ceiling for fiveOne() is 0.04 + 0.05 = 0.09; the worst case from 5 % climbs to
            // 0.07 and 0.09 and is held at 0.10.
            next = std::min(next, static_cast<long double>(c.rate) + c.lifeCap);
            // The floor comes last, so it wins where it lies above the ceiling.
            rate = std::max(next, static_cast<long double>(c.floor));
            // Re-amortized from the current balance over the n − k months left, so the loan still
            // ends at the term.
            payment = annuity(balance, rate / 12, n - k);
            if (!adjusted)
                ref.firstAdjusted = payment;
            adjusted = true;
            ref.highestPayment = std::max(ref.highestPayment, payment);
            ref.highestRate = std::max(ref.highestRate, rate);
        }
        // withExtras false gives the schedule that the interest saved is measured against.
        const long double extra = withExtras ? c.monthly + (k == c.onceIndex ? c.once : 0.0) : 0.0;
        const long double interest = balance * rate / 12;
        // Capping at the balance makes the last principal smaller instead of driving the balance
        // below zero.
        const long double principal = std::min(payment - interest + extra, balance);
        ref.finalPayment = payment;
        balance -= principal;
        // Only extras can end the loan early; without them the loop runs all n rows and the
        // formula brings the balance near zero by itself.
        const bool paidOff = extrasSet && balance < 0.005L;
        ref.interest << interest;
        // A remainder under half a cent is folded into this row's principal, and the row's balance
        // shows 0.
        ref.principal << principal + (paidOff ? balance : 0);
        ref.balance << (paidOff ? 0 : balance);
        ref.rate << rate;
        ref.totalInterest += interest;
        if (paidOff)
            break;
        // The k + 1 < n guard keeps annuity() from being asked for zero months after the last row.
        if (c.lowers && extra > 0 && k + 1 < n)
            payment = annuity(balance, rate / 12, n - k - 1);
    }
    return ref;
}

// Just over half a cent, so figures that round to the same cent pass.
bool nearCents(long double value, long double expected)
{
    return std::abs(value - expected) < 0.006L;
}

// The mortgage inputs are fixed: 10 % down on 250000, which brings PMI, with 1.2 % tax and 1500
// yearly insurance. recalculate() makes the results ready before return.
std::unique_ptr<BaseCalc> calculated(const Case &c)
{
    std::unique_ptr<BaseCalc> calc;
    if (c.mortgage) {
        auto mortgage = std::make_unique<MortgageCalc>();
        mortgage->setPrice(250000);
        mortgage->setDownPayment(25000);
        mortgage->setTax(0.012);
        mortgage->setInsurance(1500);
        mortgage->setPmi(0.0052);
        calc = std::move(mortgage);
    } else {
        auto loan = std::make_unique<LoanCalc>();
        loan->setPrincipal(c.amount);
        calc = std::move(loan);
    }
    calc->setStartDate(kStart);
    calc->setRate(c.rate);
    calc->setTerm(c.term);
    calc->setArmFixedYears(c.fixedYears);
    calc->setArmAdjustMonths(c.adjustMonths);
    calc->setArmFullyIndexedRate(c.indexed);
    calc->setArmFirstCap(c.firstCap);
    calc->setArmPeriodicCap(c.periodicCap);
    calc->setArmLifeCap(c.lifeCap);
    calc->setArmFloorRate(c.floor);
    calc->setArmWorstCase(c.worst);
    calc->setExtraMonthly(c.monthly);
    calc->setExtraOnce(c.once);
    if (c.onceIndex >= 0)
        calc->setExtraOnceDate(kStart.addMonths(c.onceIndex));
    calc->setExtraLowersPayment(c.lowers);
    calc->recalculate();
    return calc;
}

// Four decimals in failure messages, so a miss below the cent shows.
QString text(long double value)
{
    return QString::number(double(value), 'f', 4);
}

// A 5/1 ARM at 4 % that the index takes to 7.5 %: caps 2/1/5, floor the 2.75 margin.
Case fiveOne()
{
    Case c;
    c.fixedYears = 5;
    c.indexed = 0.075;
    c.firstCap = 0.02;
    c.periodicCap = 0.01;
    c.lifeCap = 0.05;
    c.floor = 0.0275;
    return c;
}

} // namespace

// Lets Case be a QTest data column.
Q_DECLARE_METATYPE(Case)

class TstArmRecast : public QObject
{
    Q_OBJECT

private slots:
    void againstReference_data();
    void againstReference();
    void unusedInputsChangeNothing();
    void badInput_data();
    void badInput();
    void mapKeys();
    void comparisonAndSummary();
};

void TstArmRecast::againstReference_data()
{
    QTest::addColumn<Case>("c");
    // The rates of the first 12 * fixed years + 1 payments on: start, then each adjustment.
    QTest::addColumn<QVector<double>>("rates");

    QTest::newRow("5/1 rising by the first cap, then the periodic one")
        << fiveOne() << QVector<double>{0.04, 0.06, 0.07, 0.075, 0.075};

    // From 6 %: the first cap takes it to 0.04; the 0.01 target is held to 0.02 by the periodic
    // cap, and the floor lifts that to 0.03.
    Case falling = fiveOne();
    falling.rate = 0.06;
    falling.indexed = 0.01;
    falling.periodicCap = 0.02;
    falling.floor = 0.03;
    QTest::newRow("falling to the floor") << falling << QVector<double>{0.06, 0.04, 0.03, 0.03};

    Case worst = fiveOne();
    worst.rate = 0.05;
    worst.periodicCap = 0.02;
    worst.indexed = 0.01; // no matter: the worst case rises
    worst.worst = true;
    QTest::newRow("worst case up to the life cap") << worst << QVector<double>{0.05, 0.07, 0.09, 0.10, 0.10};

    // Fixed for 36 months, then every 6: 0.06 at month 36, 0.07 at 42, 0.08 at 48.
    Case halfYearly = fiveOne();
    halfYearly.fixedYears = 3;
    halfYearly.adjustMonths = 6;
    halfYearly.indexed = 0.08;
    halfYearly.term = 15;
    QTest::newRow("3-year fixed, every 6 months, 15 years")
        << halfYearly << QVector<double>{0.04, 0.06, 0.07, 0.08, 0.08};

    // Only three rates: months 0, 60 and 72 must fall inside the schedule the extras shorten.
    Case extras = fiveOne();
    extras.monthly = 300;
    QTest::newRow("5/1 with monthly extras") << extras << QVector<double>{0.04, 0.06, 0.07};

    // A fixed 4.5 % loan of 200000; the 30000 at row 24 is followed by a recast over the 335
    // months left.
    Case recastOnce;
    recastOnce.rate = 0.045;
    recastOnce.once = 30000;
    recastOnce.onceIndex = 24;
    recastOnce.lowers = true;
    QTest::newRow("recast after a one-time payment") << recastOnce << QVector<double>{0.045};

    // 150 every month on 15 years, so the payment is recast after every row.
    Case recastMonthly = recastOnce;
    recastMonthly.once = 0;
    recastMonthly.onceIndex = -1;
    recastMonthly.monthly = 150;
    recastMonthly.term = 15;
    QTest::newRow("recast with monthly extras") << recastMonthly << QVector<double>{0.045};

    // The 20000 at row 36 lowers the payment; the adjustment at month 60 then re-amortizes the
    // smaller balance.
    Case recastArm = fiveOne();
    recastArm.once = 20000;
    recastArm.onceIndex = 36;
    recastArm.lowers = true;
    QTest::newRow("5/1 with a recast before the adjustment") << recastArm << QVector<double>{0.04, 0.06};

    // Starting at zero, the first 24 months take annuity()'s division branch; the 0 + 0.06 ceiling
    // is never reached by 0.05.
    Case zero = fiveOne();
    zero.rate = 0;
    zero.fixedYears = 2;
    zero.indexed = 0.05;
    zero.lifeCap = 0.06;
    zero.floor = 0;
    zero.term = 10;
    QTest::newRow("zero-rate start") << zero << QVector<double>{0, 0.02, 0.03, 0.04, 0.05, 0.05};

    Case mortgage = fiveOne();
    mortgage.mortgage = true;
    QTest::newRow("mortgage with PMI, 5/1") << mortgage << QVector<double>{0.04, 0.06, 0.07, 0.075};
}

void TstArmRecast::againstReference()
{
    QFETCH(Case, c);
    QFETCH(QVector<double>, rates);

    // The reference is checked against the hand-written rates first, so a wrong reference cannot
    // pass as a match.
    const Reference ref = reference(c);
    // The reference's own rates are the ones the case describes.
    const int first = 12 * c.fixedYears;
    for (int j = 0; j < rates.size(); ++j) {
        // Index 0 is the start, index j ≥ 1 the (j − 1)-th adjustment: 60 + 12 = 72 for j = 2 in
        // the 5/1 case.
        const int month = j == 0 ? 0 : first + (j - 1) * c.adjustMonths;
        QVERIFY2(std::abs(ref.rate.at(month) - rates.at(j)) < 1e-12, qPrintable(QString::number(month)));
    }

    const std::unique_ptr<BaseCalc> calc = calculated(c);
    const PaymentRows &rows = calc->monthlyRows();
    // Equal counts mean both schedules end in the same month.
    QCOMPARE(rows.size(), ref.interest.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QString where = QStringLiteral("row %1: ").arg(i);
        QVERIFY2(nearCents(rows.at(i).interest, ref.interest.at(i)),
                 qPrintable(where + text(rows.at(i).interest) + " vs " + text(ref.interest.at(i))));
        QVERIFY2(nearCents(rows.at(i).principal, ref.principal.at(i)),
                 qPrintable(where + text(rows.at(i).principal) + " vs " + text(ref.principal.at(i))));
        QVERIFY2(nearCents(rows.at(i).balance, ref.balance.at(i)),
                 qPrintable(where + text(rows.at(i).balance)));
    }
    QCOMPARE(calc->lastPaymentDate(), kStart.addMonths(ref.interest.size() - 1));
    QVERIFY(nearCents(rows.last().balance, 0));

    // Adding only tax and insurance means the calculator's payment figures carry these charges but
    // no PMI.
    const double charges = calc->taxPerMonth() + calc->insurancePerMonth();
    const bool arm = c.fixedYears > 0;
    QVERIFY2(nearCents(calc->armFirstAdjustedPayment(), arm ? ref.firstAdjusted + charges : 0),
             qPrintable(text(calc->armFirstAdjustedPayment())));
    QVERIFY2(nearCents(calc->armHighestPayment(), arm ? ref.highestPayment + charges : 0),
             qPrintable(text(calc->armHighestPayment())));
    // Compared tightly, not to the cent; a fixed rate expects 0.
    QVERIFY(std::abs(calc->armHighestRate() - (arm ? ref.highestRate : 0)) < 1e-12);
    QVERIFY2(nearCents(calc->finalPayment(), ref.finalPayment + charges),
             qPrintable(text(calc->finalPayment()) + " vs " + text(ref.finalPayment + charges)));

    // A recast keeps the term; the interest saved is against the same loan without extras.
    const bool extras = c.monthly > 0 || c.once > 0;
    if (c.lowers)
        QCOMPARE(calc->paymentsSaved(), 0);
    // reference(c, false) also skips every recast, since a recast only follows a month with an
    // extra.
    const long double saved = extras ? reference(c, false).totalInterest - ref.totalInterest : 0;
    QVERIFY2(nearCents(calc->interestSaved(), saved),
             qPrintable(text(calc->interestSaved()) + " vs " + text(saved)));

    // Principal actually paid, half-cent remainder included.
    long double principal = 0;
    for (const long double p : ref.principal)
        principal += p;
    // The two types expose their totals under different properties.
    if (auto loan = qobject_cast<LoanCalc *>(calc.get())) {
        QVERIFY(nearCents(loan->totalInterest(), ref.totalInterest));
        // Equal to the rows, so early payoff shortens it.
        QCOMPARE(loan->totalPayments(), ref.interest.size());
    } else {
        auto mortgage = qobject_cast<MortgageCalc *>(calc.get());
        QVERIFY(nearCents(mortgage->totalInterest(), ref.totalInterest));
        // The rows' sum, not the start payment times the term.
        long double charged = 0;
        for (const PaymentRow &row : rows)
            charged += row.taxes;
        // Principal, interest and every charge the rows carry.
        QVERIFY2(nearCents(mortgage->totalPayment(), principal + ref.totalInterest + charged),
                 qPrintable(text(mortgage->totalPayment())));
    }
    // The yearly rows and the chart follow the changing payment.
    long double yearlyInterest = 0;
    for (const PaymentRow &row : calc->annualRows())
        yearlyInterest += row.interest;
    QVERIFY(nearCents(yearlyInterest, ref.totalInterest));
}

void TstArmRecast::unusedInputsChangeNothing()
{
    // ARM terms without fixed years, and a recast without extras, leave every figure
    // and every row as a plain calculation has them.
    for (const bool mortgage : {false, true}) {
        // A 200000 loan at 4 % for 30 years with none of the features.
        Case plain;
        plain.mortgage = mortgage;
        const std::unique_ptr<BaseCalc> expected = calculated(plain);
        Case unused = fiveOne();
        unused.mortgage = mortgage;
        // The caps, target and worst flag of fiveOne() stay set but must have no effect; lowers
        // has no extra to follow.
        unused.fixedYears = 0;
        unused.worst = true;
        unused.lowers = true;
        const std::unique_ptr<BaseCalc> calc = calculated(unused);
        // Exact comparisons: the unused inputs must not move any value at all.
        QCOMPARE(calc->headlinePayment(), expected->headlinePayment());
        QCOMPARE(calc->totalPaid(), expected->totalPaid());
        QCOMPARE(calc->monthlyRows().size(), expected->monthlyRows().size());
        for (int i = 0; i < calc->monthlyRows().size(); ++i) {
            QCOMPARE(calc->monthlyRows().at(i).interest, expected->monthlyRows().at(i).interest);
            QCOMPARE(calc->monthlyRows().at(i).balance, expected->monthlyRows().at(i).balance);
        }
        // finalPayment reads 0 with neither an adjustment nor an extra, while the fixed-rate
        // recast cases of againstReference expect it filled.
        for (const double figure : {calc->armFirstAdjustedPayment(), calc->armHighestPayment(),
                                    calc->armHighestRate(), calc->finalPayment(), calc->interestSaved()})
            QCOMPARE(figure, 0.0);
    }
}

void TstArmRecast::badInput_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("message");

    // Rate-like inputs are refused without a message when negative, NaN or infinite.
    for (const char *rateLike :
         {"armFullyIndexedRate", "armFirstCap", "armPeriodicCap", "armLifeCap", "armFloorRate"}) {
        QTest::addRow("%s negative", rateLike) << QByteArray(rateLike) << QVariant(-0.01) << false;
        QTest::addRow("%s NaN", rateLike) << QByteArray(rateLike) << QVariant(qQNaN()) << false;
        QTest::addRow("%s infinite", rateLike) << QByteArray(rateLike) << QVariant(qInf()) << false;
    }
    // Out-of-range integers are refused with a message: an interval of 0 or 121 months, fixed
    // years below 0 or beyond fiveOne()'s 30-year term.
    QTest::newRow("adjustment every 0 months") << QByteArray("armAdjustMonths") << QVariant(0) << true;
    QTest::newRow("adjustment every 121 months") << QByteArray("armAdjustMonths") << QVariant(121) << true;
    QTest::newRow("fixed years beyond the term") << QByteArray("armFixedYears") << QVariant(31) << true;
    QTest::newRow("negative fixed years") << QByteArray("armFixedYears") << QVariant(-1) << true;
}

void TstArmRecast::badInput()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, message);

    const std::unique_ptr<BaseCalc> calc = calculated(fiveOne());
    const QVariant before = calc->property(property);
    // The property is looked up only to reach its notify signal for the spy.
    const QMetaProperty meta = calc->metaObject()->property(calc->metaObject()->indexOfProperty(property));
    QSignalSpy changed(calc.get(), meta.notifySignal());
    QSignalSpy refused(calc.get(), &BaseCalc::inputRefused);

    // setProperty still returns true: the property exists, and the setter keeps the old value.
    QVERIFY(calc->setProperty(property, value));
    QCOMPARE(calc->property(property), before);
    // The fields are told to show the kept value again.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(refused.count(), message ? 1 : 0);
    if (message)
        QVERIFY(!refused.first().first().toString().isEmpty());
    // A refused input must leave no figure NaN or infinite.
    calc->recalculate();
    for (const double figure : {calc->armFirstAdjustedPayment(), calc->armHighestPayment(),
                                calc->finalPayment(), calc->totalPaid()})
        QVERIFY(std::isfinite(figure));
}

void TstArmRecast::mapKeys()
{
    // Without the features a map holds exactly the keys it held before them.
    MortgageCalc plain;
    QVariantMap map;
    // Fixed years are 0, so this value alone must not add a key.
    plain.setArmAdjustMonths(6); // not in use while the rate is fixed
    plain.saveToMap(map);
    for (const QString &key : map.keys())
        QVERIFY2(!key.startsWith("arm") && key != "extraLowersPayment", qPrintable(key));

    // Every ARM input set, with a non-default interval and both flags, so each must survive
    // saveToMap and loadFromMap.
    const std::unique_ptr<BaseCalc> arm = calculated([] {
        Case c = fiveOne();
        c.adjustMonths = 6;
        c.worst = true;
        c.lowers = true;
        return c;
    }());
    map.clear();
    arm->saveToMap(map);
    MortgageCalc restored;
    restored.loadFromMap(map);
    for (const char *property :
         {"armFixedYears", "armAdjustMonths", "armFullyIndexedRate", "armFirstCap", "armPeriodicCap",
          "armLifeCap", "armFloorRate", "armWorstCase", "extraLowersPayment"})
        QCOMPARE(restored.property(property), arm->property(property));

    // A map from before the features gives a fixed rate that would adjust yearly.
    restored.loadFromMap(QVariantMap{{"term", 30}, {"rate", 0.05}});
    // Absent keys give these defaults; the interval is 12, not 0.
    QCOMPARE(restored.armFixedYears(), 0);
    QCOMPARE(restored.armAdjustMonths(), 12);
    QCOMPARE(restored.armWorstCase(), false);
    QCOMPARE(restored.extraLowersPayment(), false);
}

namespace {

// Fixed formats so report lines compare as text: money to two places with the flag ignored,
// percent as fraction × 100 to three places (0.02 → "2.000%"), months as "MMM yyyy".
class PlainFormat : public SummaryFormat
{
public:
    QString money(double value, bool) const override { return QString::number(value, 'f', 2); }
    QString percent(double fraction) const override { return QString::number(fraction * 100, 'f', 3) + '%'; }
    QString month(const QDate &date) const override { return date.toString(QStringLiteral("MMM yyyy")); }
};

} // namespace

void TstArmRecast::comparisonAndSummary()
{
    // An ARM favorite beside a fixed one: the ARM's column has its rate changes and
    // highest payment, the fixed one has none of them.
    QVariantMap fixed{
        {"type", "loan"}, {"title", "Fixed"}, {"rate", 0.04}, {"term", 30}, {"price", 200000.0}};
    // The ARM favorite starts as a copy; saveToMap then writes the calculator's inputs over it and
    // keeps the title.
    QVariantMap arm = fixed;
    arm["title"] = "ARM";
    const std::unique_ptr<BaseCalc> armCalc = calculated(fiveOne());
    armCalc->saveToMap(arm);
    FavoritesComparison comparison;
    // Columns come back in the favorites' order.
    comparison.setFavorites({fixed, arm});
    const QVariantMap fixedColumn = comparison.columns().at(0).toMap();
    const QVariantMap armColumn = comparison.columns().at(1).toMap();
    QVERIFY(!fixedColumn.contains("armFixedYears") && !fixedColumn.contains("highestPayment"));
    QCOMPARE(armColumn.value("armFixedYears").toInt(), 5);
    QCOMPARE(armColumn.value("armHighestRate").toDouble(), 0.075);
    // The column carries the calculator's own figure, compared exactly.
    QCOMPARE(armColumn.value("highestPayment").toDouble(), armCalc->armHighestPayment());

    // The report's inputs list the terms of the adjustable rate, and only then.
    const auto labels = [](const BaseCalc &calc) {
        QStringList out;
        for (const SummaryLine &line : calc.inputSummary(PlainFormat()))
            out << line.label + ": " + line.value;
        return out;
    };
    const QStringList armLines = labels(*armCalc);
    // Matches "year" or "years"; exactly one line may match.
    QVERIFY2(armLines.filter(QRegularExpression("^Rate fixed for: 5 year")).size() == 1,
             qPrintable(armLines.join(" | ")));
    // The caps 0.02, 0.01 and 0.05 through PlainFormat::percent.
    QVERIFY2(armLines.contains("Caps (first, later, life): 2.000% / 1.000% / 5.000%"),
             qPrintable(armLines.join(" | ")));
    QVERIFY(armLines.contains("Never below: 2.750%"));
    Case plain;
    const QStringList plainLines = labels(*calculated(plain));
    // The plain loan gives four input lines, none about the adjustable rate.
    QCOMPARE(plainLines.size(), 4);
}

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    setApplicationIdentity();
    TstArmRecast test;
    // Lets QFINDTESTDATA look beside this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_armrecast.moc"
