// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calckinds.h"
#include "calc/refinancecalc.h"
#include "calc/valuelists.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The refinance worked out from the closed forms: the payment and the balance after k
// payments of an annuity, not the engine's month-by-month loop.
struct Reference
{
    // Monthly payment of the loan being kept, from the annuity formula in Loan.
    double currentPayment = 0;
    double newPayment = 0;
    // First month k, counting from 1, in which the total cost of switching is at most the cost of
    // keeping plus half a cent. It stays 0 when that never happens before the later of the two
    // loans ends.
    int breakEven = 0;
    // Months of saving needed to repay the cash paid upfront. It is -1 when the new payment is not
    // lower, and 0 when nothing is paid upfront.
    int simpleBreakEven = 0;
    // Keep cost minus switch cost after keepYears whole years; a positive value means switching
    // came out ahead.
    double savingOverKeep = 0;
    double lifetimeSaving = 0;
    // Interest over the rest of the current loan: every remaining payment minus the balance it
    // repays.
    double interestCurrent = 0;
    double interestNew = 0;

    // A level-payment loan described by its amount, monthly rate and number of months.
    struct Loan
    {
        double amount;
        double monthlyRate;
        int months;
        double payment;

        // The yearly rate is a fraction and is split evenly over 12 months. With a zero rate the
        // payment is an equal share, so 120000 over 120 months gives 1000.
        Loan(double a, double yearlyRate, int n)
            : amount(a)
            , monthlyRate(yearlyRate / 12)
            , months(n)
            , payment(monthlyRate == 0 ? a / n
                                       : a * monthlyRate * std::pow(1 + monthlyRate, n)
                                             / (std::pow(1 + monthlyRate, n) - 1))
        { }

        // Balance after k payments, taken from the closed form rather than by stepping month by
        // month. From the last payment on it returns exactly 0, so the formula's rounding leaves
        // no residue.
        double owed(int k) const
        {
            if (k >= months)
                return 0;
            if (monthlyRate == 0)
                return amount - payment * k;
            const double growth = std::pow(1 + monthlyRate, k);
            return amount * growth - payment * (growth - 1) / monthlyRate;
        }

        // Payments stop once the loan ends, so any k past the term counts only `months` payments.
        double paid(int k) const { return payment * std::min(k, months); }
    };

    // Builds the keep and switch cost curves from the closed forms, then reads every result off
    // them.
    Reference(double balance, double currentRate, int monthsLeft, double rate, int term, double points,
              double closing, double cashOut, bool finance, int keepYears)
    {
        // The new loan repays the old balance and also pays out the cash-out.
        const double base = balance + cashOut;
        // When costs are financed, points are a percent of the new loan itself, so the loan is
        // solved for. With a base plus closing of 203000 and 2 points, the loan is 203000/0.98 ≈
        // 207142.86, and 2% of that (4142.86) covers the points.
        const double loan = finance ? (base + closing) / (1 - points / 100) : base;
        // Costs paid in cash are the closing costs plus the points on the loan; financed costs
        // need no cash at all.
        const double upfront = finance ? 0 : closing + points / 100 * loan;
        const Loan current(balance, currentRate, monthsLeft);
        const Loan next(loan, rate, 12 * term);
        // Cost of keeping through month k: the payments made so far plus whatever is still owed
        // then.
        const auto keep = [&](int k) { return current.paid(k) + current.owed(k); };
        // Cost of switching through month k: cash upfront, new payments and the new balance, less
        // the cash-out received.
        const auto change = [&](int k) { return upfront + next.paid(k) + next.owed(k) - cashOut; };
        currentPayment = current.payment;
        newPayment = next.payment;
        // Both curves are flat after the later loan ends, so the scan and the lifetime figure stop
        // there.
        const int end = std::max(monthsLeft, 12 * term);
        for (int k = 1; k <= end && breakEven == 0; ++k) {
            // Half a cent of slack lets a tie at rounding level count as breaking even.
            if (change(k) <= keep(k) + 0.005)
                breakEven = k;
        }
        const double saving = currentPayment - newPayment;
        // The 1e-9 keeps a quotient that should be an exact whole number, but lands slightly above
        // it, from being rounded up to the next month.
        simpleBreakEven = saving <= 0 ? -1 : upfront > 0 ? int(std::ceil(upfront / saving - 1e-9)) : 0;
        // If keepYears runs past both loans, keep and change are already frozen, so this equals
        // the lifetime figure.
        savingOverKeep = keep(12 * keepYears) - change(12 * keepYears);
        lifetimeSaving = keep(end) - change(end);
        interestCurrent = current.payment * monthsLeft - balance;
        interestNew = next.payment * 12 * term - loan;
    }
};

// A tolerance just over half a cent, so two values that round to the same cent pass.
bool nearCents(double value, double expected)
{
    return std::abs(value - expected) < 0.006;
}

// Every real result and every row of the calculation is a finite number.
bool allFinite(const RefinanceCalc &calc)
{
    // Writable properties are inputs, so only the read-only double properties, which are the
    // results, are checked.
    const QMetaObject *mo = calc.metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (!p.isWritable() && p.type() == QVariant::Double && !std::isfinite(p.read(&calc).toDouble()))
            return false;
    }
    for (const PaymentRow &row : calc.monthlyRows()) {
        if (!std::isfinite(row.interest + row.principal + row.balance))
            return false;
    }
    for (const QVariant &curve : calc.costCurves()) {
        for (double point : curve.value<CurveValueList>()) {
            if (!std::isfinite(point))
                return false;
        }
    }
    return true;
}

} // namespace

// Checks the refinance engine against closed forms, and covers bad input, saving to a map and
// reading a statement of the original loan.
class TstRefinance : public QObject
{
    Q_OBJECT

private slots:
    void againstClosedForms_data();
    void againstClosedForms();
    void scheduleIsTheNewLoan();
    void badInput_data();
    void badInput();
    void mapRoundTrip();
    void statementOfOriginalLoan_data();
    void statementOfOriginalLoan();
};

void TstRefinance::againstClosedForms_data()
{
    // The columns follow the argument order of the Reference constructor.
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("currentRate");
    QTest::addColumn<int>("monthsLeft");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("closing");
    QTest::addColumn<double>("cashOut");
    QTest::addColumn<bool>("finance");
    QTest::addColumn<int>("keepYears");
    // What each case is about, so that a change of the closed forms cannot hide it.
    QTest::addColumn<int>("breakEvenSign"); // 1: has one, 0: never
    QTest::addColumn<int>("savingSign");    // sign of monthlySaving

    // This row and the next share one loan, so paying costs in cash and financing them can be
    // compared directly.
    QTest::newRow("rate drop, costs in cash")
        << 250000.0 << 0.07 << 300 << 0.055 << 25 << 1.0 << 4000.0 << 0.0 << false << 7 << 1 << 1;
    QTest::newRow("rate drop, costs financed")
        << 250000.0 << 0.07 << 300 << 0.055 << 25 << 1.0 << 4000.0 << 0.0 << true << 7 << 1 << 1;
    QTest::newRow("longer new term") << 200000.0 << 0.075 << 240 << 0.055 << 30 << 0.5 << 3500.0 << 0.0
                                     << false << 7 << 1 << 1;
    // The payment falls, but 360 months at a slightly lower rate cost more in total than the 240
    // months left, so there is never a break-even.
    QTest::newRow("longer term, small drop never even")
        << 200000.0 << 0.0625 << 240 << 0.06 << 30 << 0.0 << 3500.0 << 0.0 << false << 7 << 0 << 1;
    // The payment rises, so savingSign is -1, yet the shorter term costs less interest and still
    // breaks even.
    QTest::newRow("shorter new term")
        << 180000.0 << 0.065 << 300 << 0.055 << 15 << 0.0 << 3000.0 << 0.0 << false << 10 << 1 << -1;
    QTest::newRow("cash out") << 150000.0 << 0.08 << 280 << 0.0575 << 30 << 0.75 << 5000.0 << 40000.0 << false
                              << 7 << 1 << 1;
    // Any positive new rate adds interest to a loan that charged none, so switching never catches
    // up.
    QTest::newRow("current rate 0") << 60000.0 << 0.0 << 120 << 0.04 << 10 << 0.0 << 1000.0 << 0.0 << false
                                    << 5 << 0 << -1;
    QTest::newRow("new rate 0") << 90000.0 << 0.05 << 180 << 0.0 << 15 << 0.0 << 1500.0 << 0.0 << true << 5
                                << 1 << 1;
    QTest::newRow("no costs") << 300000.0 << 0.065 << 300 << 0.06 << 25 << 0.0 << 0.0 << 0.0 << false << 7
                              << 1 << 1;
    // The same rate and months make the payments equal within half a cent, so the upfront costs
    // are never recovered.
    QTest::newRow("never pays back") << 300000.0 << 0.06 << 300 << 0.06 << 25 << 1.0 << 3000.0 << 0.0 << false
                                     << 7 << 0 << 0;
    // 40 years is 480 months, past both the 120-month and the 180-month loan, so savingOverKeep
    // has to equal lifetimeSaving.
    QTest::newRow("kept past both loans")
        << 120000.0 << 0.07 << 120 << 0.05 << 15 << 0.0 << 2500.0 << 0.0 << false << 40 << 1 << 1;
}

// Sets every input, recalculates once, and compares each result with Reference to within cents.
void TstRefinance::againstClosedForms()
{
    QFETCH(double, balance);
    QFETCH(double, currentRate);
    QFETCH(int, monthsLeft);
    QFETCH(double, rate);
    QFETCH(int, term);
    QFETCH(double, points);
    QFETCH(double, closing);
    QFETCH(double, cashOut);
    QFETCH(bool, finance);
    QFETCH(int, keepYears);
    QFETCH(int, breakEvenSign);
    QFETCH(int, savingSign);

    RefinanceCalc calc;
    calc.setStartDate(QDate(2027, 2, 1));
    calc.setCurrentBalance(balance);
    calc.setCurrentRate(currentRate);
    calc.setCurrentMonthsLeft(monthsLeft);
    calc.setRate(rate);
    calc.setTerm(term);
    calc.setPoints(points);
    calc.setClosingCosts(closing);
    calc.setCashOut(cashOut);
    calc.setFinanceCosts(finance);
    calc.setKeepYears(keepYears);
    // Results are read only after recalculate; the setters alone are not relied on to update them.
    calc.recalculate();

    const Reference ref(balance, currentRate, monthsLeft, rate, term, points, closing, cashOut, finance,
                        keepYears);
    QCOMPARE(calc.inputError(), QString());
    QVERIFY2(nearCents(calc.currentPayment(), ref.currentPayment),
             qPrintable(QString::number(calc.currentPayment())));
    QVERIFY2(nearCents(calc.newPayment(), ref.newPayment), qPrintable(QString::number(calc.newPayment())));
    QVERIFY(nearCents(calc.monthlySaving(), ref.currentPayment - ref.newPayment));
    QCOMPARE(calc.breakEvenMonth(), ref.breakEven);
    QCOMPARE(calc.simpleBreakEvenMonths(), ref.simpleBreakEven);
    QVERIFY2(nearCents(calc.savingOverKeep(), ref.savingOverKeep),
             qPrintable(QStringLiteral("%1 vs %2").arg(calc.savingOverKeep()).arg(ref.savingOverKeep)));
    QVERIFY2(nearCents(calc.lifetimeSaving(), ref.lifetimeSaving),
             qPrintable(QStringLiteral("%1 vs %2").arg(calc.lifetimeSaving()).arg(ref.lifetimeSaving)));
    QVERIFY(nearCents(calc.interestCurrent(), ref.interestCurrent));
    QVERIFY(nearCents(calc.interestNew(), ref.interestNew));

    // These sign checks pin each row's intent, so an error in Reference that flips a case cannot
    // pass unnoticed.
    QCOMPARE(ref.breakEven > 0 ? 1 : 0, breakEvenSign);
    // Sign of the monthly saving with a half-cent dead zone, giving -1, 0 or 1.
    QCOMPARE(
        int((ref.currentPayment - ref.newPayment > 0.005) - (ref.currentPayment - ref.newPayment < -0.005)),
        savingSign);
    // Month 1 is the start month itself, hence the -1; when there is no break-even the date is
    // invalid.
    QCOMPARE(calc.breakEvenDate(),
             ref.breakEven > 0 ? QDate(2027, 2, 1).addMonths(ref.breakEven - 1) : QDate());

    // The chart's curves start at the switch and end where both loans have ended.
    const QVariantList curves = calc.costCurves();
    QCOMPARE(curves.size(), 2);
    const CurveValueList keep = curves.at(0).value<CurveValueList>();
    const CurveValueList change = curves.at(1).value<CurveValueList>();
    // One point per year that is begun, plus a point at month 0. For 300 months that is
    // (300+11)/12+1 = 26 points; for a 360-month loan it is 31.
    QCOMPARE(keep.size(), (std::max(monthsLeft, 12 * term) + 11) / 12 + 1);
    // The curves are shifted down by costFloor, and at month 0 keeping costs exactly the balance
    // still owed.
    QVERIFY(nearCents(keep.first() + calc.costFloor(), balance));
    // The floor is chosen so that the lowest point on either curve is exactly zero.
    QCOMPARE(std::min(*std::min_element(keep.cbegin(), keep.cend()),
                      *std::min_element(change.cbegin(), change.cend())),
             0.0);
    // The shift cancels in the difference, so the last points differ by the lifetime saving.
    QVERIFY(nearCents(keep.last() - change.last(), ref.lifetimeSaving));
    QVERIFY(allFinite(calc));
}

// The schedule and its totals describe the new loan, not the loan being replaced.
void TstRefinance::scheduleIsTheNewLoan()
{
    RefinanceCalc calc;
    calc.setStartDate(QDate(2027, 1, 1));
    calc.setCurrentBalance(200000);
    calc.setCurrentRate(0.07);
    calc.setCurrentMonthsLeft(300);
    calc.setRate(0.06);
    calc.setTerm(20);
    calc.setPoints(2);
    calc.setClosingCosts(3000);
    calc.setFinanceCosts(true);
    calc.recalculate();

    // 200000 plus 3000 of closing costs, financed at 2 points.
    const double loan = 203000 / 0.98;
    QVERIFY(nearCents(calc.totalPrincipal(), loan));
    // Everything is financed, so nothing is paid upfront.
    QCOMPARE(calc.upfrontCosts(), 0.0);
    QCOMPARE(calc.totalPayments(), 240);
    // A 20-year term gives 240 rows, and the last one clears the balance to exactly zero.
    QCOMPARE(calc.monthlyRows().size(), 240);
    QCOMPARE(calc.monthlyRows().last().balance, 0.0);
    QCOMPARE(calc.lastPaymentDate(), QDate(2046, 12, 1));
    QCOMPARE(calc.annualRows().size(), 20);
    // The principal parts of all rows must add up to the whole new loan.
    double principal = 0;
    for (const PaymentRow &row : calc.monthlyRows())
        principal += row.principal;
    QVERIFY(nearCents(principal, loan));
    QVERIFY(nearCents(calc.totalPaid(), calc.newPayment() * 240));
    QCOMPARE(calc.headlinePayment(), calc.newPayment());
    // Extra payments are not part of a refinance.
    calc.setExtraMonthly(500);
    calc.recalculate();
    QCOMPARE(calc.totalPayments(), 240);
    QCOMPARE(calc.interestSaved(), 0.0);
}

// Each row breaks one input of a set that is otherwise valid.
void TstRefinance::badInput_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("points 100") << "points" << QVariant(100.0);
    QTest::newRow("points 150") << "points" << QVariant(150.0);
    QTest::newRow("balance 0") << "currentBalance" << QVariant(0.0);
    QTest::newRow("balance negative") << "currentBalance" << QVariant(-1000.0);
    QTest::newRow("no months left") << "currentMonthsLeft" << QVariant(0);
    QTest::newRow("months left beyond 100 years") << "currentMonthsLeft" << QVariant(2000000000);
    QTest::newRow("term 0") << "term" << QVariant(0);
    QTest::newRow("costs larger than the loan") << "closingCosts" << QVariant(250000.0);
    QTest::newRow("negative cash out") << "cashOut" << QVariant(-5.0);
    QTest::newRow("NaN rate") << "rate" << QVariant(nan);
    QTest::newRow("infinite balance") << "currentBalance" << QVariant(inf);
}

// Starts from valid inputs that do break even, so the checks below show the bad value cleared
// these results.
void TstRefinance::badInput()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    RefinanceCalc calc;
    calc.setStartDate(QDate(2027, 1, 1));
    calc.setCurrentBalance(200000);
    calc.setCurrentRate(0.07);
    calc.setCurrentMonthsLeft(300);
    calc.setRate(0.06);
    calc.setClosingCosts(3000);
    calc.setPoints(1);
    calc.recalculate();
    QCOMPARE(calc.inputError(), QString());
    QVERIFY(calc.breakEvenMonth() > 0);

    // The spy is created after the first recalculation, so it counts only the switch from no error
    // to an error.
    QSignalSpy error(&calc, &RefinanceCalc::inputErrorChanged);
    // Setting by name goes through the meta-object, and it fails if no property has that name.
    QVERIFY(calc.setProperty(qPrintable(property), value));
    calc.recalculate();
    QCOMPARE(error.count(), 1);
    QVERIFY(!calc.inputError().isEmpty());
    QVERIFY(allFinite(calc));
    // After an error, the schedule, payment, break-even and comparison figures are all emptied,
    // and everything left is finite.
    QCOMPARE(calc.monthlyRows().size(), 0);
    QCOMPARE(calc.newPayment(), 0.0);
    QCOMPARE(calc.breakEvenMonth(), 0);
    QVERIFY(calc.comparisonFigures().isEmpty());
}

// Saves to a map, creates a fresh calculator by kind name, loads the map, and compares the inputs
// with some results.
void TstRefinance::mapRoundTrip()
{
    RefinanceCalc calc;
    calc.setMode(BaseCalc::Monthly);
    calc.setStartDate(QDate(2027, 5, 1));
    calc.setCurrentBalance(211000.5);
    calc.setCurrentRate(0.0675);
    calc.setCurrentMonthsLeft(287);
    calc.setRate(0.0575);
    calc.setTerm(20);
    calc.setPoints(0.625);
    calc.setClosingCosts(3210);
    calc.setCashOut(15000);
    calc.setFinanceCosts(true);
    calc.setKeepYears(12);
    calc.recalculate();

    QVariantMap map;
    calc.saveToMap(map);
    // There is no currentBalance key in this list, yet the restored currentBalance must still
    // match below, so it is stored under another key here.
    QCOMPARE(map.keys(),
             QStringList({"cashOut", "closingCosts", "currentMonthsLeft", "currentRate", "financeCosts",
                          "keepYears", "mode", "points", "price", "rate", "startDate", "term"}));
    // The restored object is built through the kind registry rather than directly, which exercises
    // the same path a saved file would take.
    const std::unique_ptr<BaseCalc> restored = CalcKinds::create(QStringLiteral("refinance"));
    QVERIFY(restored);
    restored->loadFromMap(map);
    restored->recalculate();
    // The inputs plus three derived results; each QVariant must match in both type and value.
    for (const char *name : {"currentBalance", "currentRate", "currentMonthsLeft", "points", "closingCosts",
                             "cashOut", "financeCosts", "keepYears", "rate", "term", "startDate", "mode",
                             "newPayment", "breakEvenMonth", "savingOverKeep"})
        QCOMPARE(restored->property(name), calc.property(name));
}

// Each row gives the original loan's terms and its first payment date, against a fixed start for
// the new loan.
void TstRefinance::statementOfOriginalLoan_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("term");
    QTest::addColumn<QDate>("firstPayment");
    QTest::addColumn<int>("made"); // payments before the new loan's start, 2027-03; -1: none possible

    // Sixty payments fall before the new loan's start month.
    QTest::newRow("five years in") << 300000.0 << 0.065 << 30 << QDate(2022, 3, 15) << 60;
    QTest::newRow("first payment not yet made") << 300000.0 << 0.065 << 30 << QDate(2027, 3, 1) << 0;
    QTest::newRow("starts after the new loan") << 300000.0 << 0.065 << 30 << QDate(2028, 1, 1) << 0;
    // The whole term is already paid, so no months are left and nothing is owed.
    QTest::newRow("paid off") << 100000.0 << 0.05 << 10 << QDate(2001, 1, 1) << 120;
    QTest::newRow("zero rate") << 120000.0 << 0.0 << 10 << QDate(2025, 3, 1) << 24;
    // Without an amount, a date or a term, no statement can be made, and the map comes back empty.
    QTest::newRow("no amount") << 0.0 << 0.05 << 30 << QDate(2020, 1, 1) << -1;
    QTest::newRow("no date") << 100000.0 << 0.05 << 30 << QDate() << -1;
    QTest::newRow("no term") << 100000.0 << 0.05 << 0 << QDate(2020, 1, 1) << -1;
}

// statementOf works out how many payments were made before the start date, and from that the
// months left and the balance.
void TstRefinance::statementOfOriginalLoan()
{
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(int, term);
    QFETCH(QDate, firstPayment);
    QFETCH(int, made);

    RefinanceCalc calc;
    // The new loan's start date is the cutoff for counting payments already made.
    calc.setStartDate(QDate(2027, 3, 1));
    const QVariantMap statement = calc.statementOf(amount, rate, term, firstPayment);
    if (made < 0) {
        QVERIFY(statement.isEmpty());
        return;
    }
    // The closed-form balance after `made` payments serves as the expected value.
    const Reference::Loan original(amount, rate, 12 * term);
    QCOMPARE(statement.value("monthsLeft").toInt(), 12 * term - made);
    QVERIFY2(nearCents(statement.value("balance").toDouble(), original.owed(made)),
             qPrintable(statement.value("balance").toString()));
}

QTEST_GUILESS_MAIN(TstRefinance)
#include "tst_refinance.moc"
