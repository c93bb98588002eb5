// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/basecalc.h"
#include "calc/loancalc.h"
#include "calc/mortgagecalc.h"
#include "calc/paymentmodel.h"
#include "calc/valuelists.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A March start spreads 30 years over 31 calendar years.
const QDate kStart(2024, 3, 1);

// The calculator page's mortgage defaults.
void setDocumentMortgage(MortgageCalc &calc, double downPayment)
{
    calc.setStartDate(kStart);
    calc.setPrice(250000);
    calc.setDownPayment(downPayment);
    calc.setRate(0.045);
    calc.setTerm(30);
    // 3000 a year on 250000 is 0.012 of the price, 250 a month; insurance 1500 a year is 125 a
    // month; PMI is 0.52 % of the loan a year.
    calc.setTax(3000.0 / 250000);
    calc.setInsurance(1500);
    calc.setPmi(0.0052);
}

// The calculator page's loan defaults.
void setDocumentLoan(LoanCalc &calc)
{
    calc.setStartDate(kStart);
    // 150000 at 4.5 % over 15 years, 1147.49 a month.
    calc.setPrincipal(150000);
    calc.setRate(0.045);
    calc.setTerm(15);
}

std::unique_ptr<BaseCalc> makeCalc(const QString &kind)
{
    // Any other kind gives a LoanCalc.
    if (kind == QLatin1String("mortgage"))
        return std::make_unique<MortgageCalc>();
    return std::make_unique<LoanCalc>();
}

// Money shown to the user is rounded to cents.
bool nearCents(double value, double expected)
{
    return std::abs(value - expected) < 0.006;
}

// Reads every double Q_PROPERTY through the meta-object, so new ones are covered, then every
// monthly and yearly row, the chart bars and curve, and the chart maximum.
bool allFinite(const BaseCalc &calc)
{
    const QMetaObject *mo = calc.metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        // Only doubles are read; ints, bools and dates are skipped.
        if (p.type() == QVariant::Double && !std::isfinite(p.read(&calc).toDouble()))
            return false;
    }
    for (const PaymentRows *rows : {&calc.monthlyRows(), &calc.annualRows()}) {
        for (const PaymentRow &row : *rows) {
            if (!std::isfinite(row.interest) || !std::isfinite(row.principal) || !std::isfinite(row.balance)
                || !std::isfinite(row.taxes))
                return false;
        }
    }
    for (const BarValue &bar : calc.annualGraphicBars().value<BarValueList>()) {
        // One non-finite part makes the sum non-finite, so one check covers all three.
        if (!std::isfinite(bar.principal + bar.interest + bar.taxes))
            return false;
    }
    for (double point : calc.annualGraphicCurve().value<CurveValueList>()) {
        if (!std::isfinite(point))
            return false;
    }
    return std::isfinite(calc.graphicMaximum());
}

} // namespace

/// Records, in order, every signal of the watched objects as "prefix.name".
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    // Connects every signal of object, found at run time, to record(), which takes no arguments;
    // Qt accepts a slot with fewer arguments than the signal. destroyed is left out so teardown
    // records nothing.
    void watch(QObject *object, const QString &prefix)
    {
        m_prefixes.insert(object, prefix);
        const QMetaObject *mo = object->metaObject();
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod method = mo->method(i);
            if (method.methodType() != QMetaMethod::Signal || method.name() == "destroyed")
                continue;
            // QSIGNAL_CODE is the prefix SIGNAL() puts before a signature; built by hand because
            // the signatures are only known at run time.
            const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + method.methodSignature();
            connect(object, signal.constData(), this, SLOT(record()));
        }
    }

    // Filled in emission order; tests compare it whole.
    QStringList events;

private slots:
    void record()
    {
        // The signal's name only, without argument types.
        const QString name = QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
        const QString prefix = m_prefixes.value(sender());
        // An empty prefix, used for the calculator itself, records the bare name.
        events << (prefix.isEmpty() ? name : prefix + QLatin1Char('.') + name);
    }

private:
    QHash<QObject *, QString> m_prefixes;
};

class TestCalc : public QObject
{
    Q_OBJECT

private slots:
    void mortgageReference_data();
    void mortgageReference();
    void pmiBoundary_data();
    void pmiBoundary();
    void loanReference();
    void zeroRate_data();
    void zeroRate();
    void rowDatesFollowAddMonths_data();
    void rowDatesFollowAddMonths();
    void januaryThirtyFirst_data();
    void januaryThirtyFirst();
    void yearlyRows_data();
    void yearlyRows();
    void mapWithoutStartDate();
    void mapRoundTrip();
    void debounce();
    void mapLoadRecalculatesOnce();
    void negativeLatency();
    void latencyChangeRestartsPendingRecalculation();
    void equalAssignmentsEmitNothing();
    void currentModelFollowsMode_data();
    void currentModelFollowsMode();
    void signalOrder_data();
    void signalOrder();
    void paymentModel();
};

void TestCalc::mortgageReference_data()
{
    QTest::addColumn<double>("downPayment");
    QTest::addColumn<bool>("hasPmi");
    QTest::addColumn<double>("pmiPerMonth");
    QTest::addColumn<double>("paymentPerMonth");
    QTest::addColumn<double>("paymentPerMonthWithoutPmi");
    QTest::addColumn<int>("pmiMonths");
    QTest::addColumn<double>("totalPmi");
    QTest::addColumn<double>("totalInterest");
    QTest::addColumn<double>("totalPayment");

    // 200000 at 4.5 % over 30 years: 1013.37 principal and interest + 250 tax + 125 insurance =
    // 1388.37. Total: 200000 + 164813.42 interest + 90000 tax + 45000 insurance = 499813.42.
    QTest::newRow("20 % down") << 50000.0 << false << 0.0 << 1388.37 << 1388.37 << 0 << 0.0 << 164813.42
                               << 499813.42;
    // 225000 borrowed: 1140.04 + 375 = 1515.04; PMI 225000 × 0.0052 / 12 = 97.5 makes 1612.54. PMI
    // runs 74 months, 74 × 97.5 = 7215, and the total is 225000 + 185415.10 + 135000 + 7215 =
    // 552630.10.
    QTest::newRow("10 % down") << 25000.0 << true << 97.5 << 1612.54 << 1515.04 << 74 << 7215.0 << 185415.10
                               << 552630.10;
}

void TestCalc::mortgageReference()
{
    QFETCH(double, downPayment);
    QFETCH(bool, hasPmi);
    QFETCH(double, pmiPerMonth);
    QFETCH(double, paymentPerMonth);
    QFETCH(double, paymentPerMonthWithoutPmi);
    QFETCH(int, pmiMonths);
    QFETCH(double, totalPmi);
    QFETCH(double, totalInterest);
    QFETCH(double, totalPayment);

    MortgageCalc calc;
    setDocumentMortgage(calc, downPayment);
    calc.recalculate();

    // Borrowed amount is price minus down payment.
    QCOMPARE(calc.totalPrincipal(), 250000 - downPayment);
    QCOMPARE(calc.taxPerMonth(), 250.0);
    QCOMPARE(calc.insurancePerMonth(), 125.0);
    // Whole-term totals: 125 × 360 and 250 × 360.
    QCOMPARE(calc.totalInsurance(), 45000.0);
    QCOMPARE(calc.totalTaxes(), 90000.0);
    QCOMPARE(calc.hasPmi(), hasPmi);
    QCOMPARE(calc.pmiPerMonth(), pmiPerMonth);
    QVERIFY2(nearCents(calc.paymentPerMonth(), paymentPerMonth),
             qPrintable(QString::number(calc.paymentPerMonth(), 'f', 4)));
    QVERIFY(nearCents(calc.paymentPerMonthWithoutPmi(), paymentPerMonthWithoutPmi));
    // The headline leaves PMI out even while PMI is charged.
    QCOMPARE(calc.headlinePayment(), calc.paymentPerMonthWithoutPmi());
    QCOMPARE(calc.totalPmi(), totalPmi);
    QVERIFY2(nearCents(calc.totalInterest(), totalInterest),
             qPrintable(QString::number(calc.totalInterest(), 'f', 4)));
    QVERIFY2(nearCents(calc.totalPayment(), totalPayment),
             qPrintable(QString::number(calc.totalPayment(), 'f', 4)));
    QCOMPARE(calc.firstPaymentDate(), kStart);
    // 360 rows, the last dated 359 months after the first.
    QCOMPARE(calc.lastPaymentDate(), kStart.addMonths(359));
    // Date of the last row charged PMI, row pmiMonths − 1; without PMI it reads the start date.
    QCOMPARE(calc.pmiValidBefore(), hasPmi ? kStart.addMonths(pmiMonths - 1) : kStart);

    const PaymentRows &rows = calc.monthlyRows();
    QCOMPARE(rows.size(), 360);
    QVERIFY(std::abs(rows.last().balance) < 1e-6);
    for (int i = 0; i < rows.size(); ++i) {
        // Each row carries tax and insurance, and PMI in its first pmiMonths rows.
        const double pmi = i < pmiMonths ? pmiPerMonth : 0.0;
        QCOMPARE(rows.at(i).taxes, 250.0 + 125.0 + pmi);
        // Principal + interest + charges equals the payment of the month's phase: with PMI first,
        // then without.
        QVERIFY(nearCents(rows.at(i).principal + rows.at(i).interest + rows.at(i).taxes,
                          i < pmiMonths ? paymentPerMonth : paymentPerMonthWithoutPmi));
    }
}

void TestCalc::pmiBoundary_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("downPayment");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("hasPmi");

    // PMI applies below 20 % down, with a tolerance of 0.01 % of the price.
    QTest::newRow("no down payment") << 250000.0 << 0.0 << 0.045 << true;
    QTest::newRow("19.5 %") << 250000.0 << 48750.0 << 0.045 << true;
    // 0.02 % short of 20 %: beyond the 0.01 % tolerance, so PMI applies.
    QTest::newRow("19.98 %") << 250000.0 << 49950.0 << 0.045 << true;
    // 0.005 % short: within the tolerance, so no PMI.
    QTest::newRow("19.995 %") << 250000.0 << 49987.5 << 0.045 << false;
    QTest::newRow("20 %") << 250000.0 << 50000.0 << 0.045 << false;
    QTest::newRow("40 %") << 250000.0 << 100000.0 << 0.045 << false;
    // Odd inputs a stored map may carry.
    QTest::newRow("10 %, rate 0") << 250000.0 << 25000.0 << 0.0 << true;
    QTest::newRow("10 %, negative rate") << 250000.0 << 25000.0 << -0.01 << true;
    // A −250000 loan against a −250000 price gives a ratio of 1, above 0.8, so PMI applies, and
    // its amount is negative.
    QTest::newRow("negative price") << -250000.0 << 0.0 << 0.045 << true;
    // 0 / 0 is NaN, which counts as charged.
    QTest::newRow("no price") << 0.0 << 0.0 << 0.045 << true;
}

void TestCalc::pmiBoundary()
{
    QFETCH(double, price);
    QFETCH(double, downPayment);
    QFETCH(double, rate);
    QFETCH(bool, hasPmi);

    MortgageCalc calc;
    setDocumentMortgage(calc, downPayment);
    // Price and rate replace the defaults just set.
    calc.setPrice(price);
    calc.setRate(rate);
    calc.recalculate();

    QCOMPARE(calc.hasPmi(), hasPmi);
    const double loan = price - downPayment;
    // PMI comes from the loan, not the price.
    const double pmiMonthly = hasPmi ? loan * 0.0052 / 12 : 0.0;
    QCOMPARE(calc.pmiPerMonth(), pmiMonthly);
    if (!hasPmi)
        QCOMPARE(calc.pmiValidBefore(), kStart);

    // Each month is charged when its opening balance is above 80 % of the price (or the
    // ratio is not a number); charged months run from the first up to and including
    // pmiValidBefore, never after.
    const double otherCharges = calc.taxPerMonth() + calc.insurancePerMonth();
    const PaymentRows &rows = calc.monthlyRows();
    int charged = 0;
    for (int i = 0; i < rows.size(); ++i) {
        // Opening balance: the loan for row 0, else the previous row's closing balance.
        const double opening = i == 0 ? loan : rows.at(i - 1).balance;
        // Written as !(x <= 0.8) so a NaN ratio counts as charged.
        const bool expectCharged = hasPmi && !(opening / price <= 0.8);
        // Exact equality: the charges are summed, not rounded.
        QVERIFY2(rows.at(i).taxes == (expectCharged ? pmiMonthly : 0.0) + otherCharges,
                 qPrintable(QStringLiteral("month %1").arg(i)));
        if (expectCharged) {
            // Charged rows must run unbroken from row 0: the i-th charged row has index i.
            QCOMPARE(charged, i);
            ++charged;
        }
    }
    // The boundary is only checked when PMI stops inside the schedule, so a next row exists.
    if (hasPmi && charged > 0 && charged < rows.size()) {
        QCOMPARE(calc.monthlyRows().at(charged - 1).date, calc.pmiValidBefore());
        QVERIFY(rows.at(charged).date > calc.pmiValidBefore());
    }
    // The 1 + form lets qFuzzyCompare accept a total of 0, which it cannot compare directly.
    QVERIFY(qFuzzyCompare(1 + calc.totalPmi(), 1 + charged * pmiMonthly));
}

void TestCalc::loanReference()
{
    LoanCalc calc;
    setDocumentLoan(calc);
    calc.recalculate();

    QCOMPARE(calc.totalPayments(), 180);
    QCOMPARE(calc.totalPrincipal(), 150000.0);
    QVERIFY(nearCents(calc.monthlyPaymentWithPmi(), 1147.49));
    // 180 × 1147.49 = 206548.2 paid in all, about 56548.19 above the 150000.
    QVERIFY(nearCents(calc.totalInterest(), 56548.19));
    QCOMPARE(calc.headlinePayment(), calc.monthlyPaymentWithPmi());
    QCOMPARE(calc.lastPaymentDate(), kStart.addMonths(179));
    QCOMPARE(calc.monthlyRows().size(), 180);
    QVERIFY(std::abs(calc.monthlyRows().last().balance) < 1e-6);
    // A loan carries no charges in its rows, its yearly rows or its bars.
    for (const PaymentRow &row : calc.monthlyRows())
        QCOMPARE(row.taxes, 0.0);
    for (const PaymentRow &row : calc.annualRows())
        QCOMPARE(row.taxes, 0.0);
    for (const BarValue &bar : calc.annualGraphicBars().value<BarValueList>())
        QCOMPARE(bar.taxes, 0.0);
}

void TestCalc::zeroRate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("term");
    QTest::addColumn<double>("payment");

    // With no interest the payment is the amount over the months; a mortgage borrows 200000 here
    // (50000 down), and no term gives 0 and no rows.
    QTest::newRow("mortgage, 30 years") << "mortgage" << 30 << 200000.0 / 360;
    QTest::newRow("mortgage, 1 year") << "mortgage" << 1 << 200000.0 / 12;
    QTest::newRow("mortgage, no term") << "mortgage" << 0 << 0.0;
    QTest::newRow("loan, 15 years") << "loan" << 15 << 150000.0 / 180;
    QTest::newRow("loan, 1 year") << "loan" << 1 << 150000.0 / 12;
    QTest::newRow("loan, no term") << "loan" << 0 << 0.0;
}

void TestCalc::zeroRate()
{
    QFETCH(QString, kind);
    QFETCH(int, term);
    QFETCH(double, payment);

    std::unique_ptr<BaseCalc> calc = makeCalc(kind);
    if (auto mortgage = qobject_cast<MortgageCalc *>(calc.get()))
        setDocumentMortgage(*mortgage, 50000);
    else
        setDocumentLoan(*qobject_cast<LoanCalc *>(calc.get()));
    calc->setRate(0);
    calc->setTerm(term);
    calc->recalculate();

    // A zero rate or term must leave no NaN or infinity behind, such as from dividing by zero
    // months.
    QVERIFY(allFinite(*calc));
    // The mortgage headline adds 250 tax and 125 insurance; 20 % down means no PMI.
    const double principalAndInterest =
        kind == QLatin1String("mortgage") ? calc->headlinePayment() - 250 - 125 : calc->headlinePayment();
    // The 1 + form accepts the expected 0 of the no-term rows.
    QVERIFY(qFuzzyCompare(1 + principalAndInterest, 1 + payment));
    // Read by name, since both types have the property.
    QCOMPARE(calc->property("totalInterest").toDouble(), 0.0);
    QCOMPARE(calc->monthlyRows().size(), 12 * term);
    // With no term there are no rows to take last() of.
    if (term > 0)
        QVERIFY(std::abs(calc->monthlyRows().last().balance) < 1e-6);
}

void TestCalc::rowDatesFollowAddMonths_data()
{
    QTest::addColumn<int>("year");

    // Leap and common years, including the century rules, and a year before 1.
    for (int year : {1, 1999, 2000, 2023, 2024, 2099, 2100, -5})
        QTest::addRow("%d", year) << year;
}

void TestCalc::rowDatesFollowAddMonths()
{
    QFETCH(int, year);

    LoanCalc calc;
    calc.setPrincipal(100000);
    calc.setRate(0.05);
    // 101 years: 1212 rows, crossing the century years of each data row.
    calc.setTerm(101);
    for (int month = 1; month <= 12; ++month) {
        // Days 28 to 31 of every month; impossible dates such as 30 February are skipped.
        for (int day = 28; day <= 31; ++day) {
            const QDate start(year, month, day);
            if (!start.isValid())
                continue;
            calc.setStartDate(start);
            calc.recalculate();

            const PaymentRows &rows = calc.monthlyRows();
            QCOMPARE(rows.size(), 1212);
            for (int i = 0; i < rows.size(); ++i) {
                // Each date is computed from the start, not from the previous row: a start on the
                // 31st gives 28 or 29 February and then 31 March again, which adding one month at
                // a time would lose.
                if (rows.at(i).date != start.addMonths(i))
                    QFAIL(qPrintable(QStringLiteral("start %1, row %2: %3 instead of %4")
                                         .arg(start.toString(Qt::ISODate))
                                         .arg(i)
                                         .arg(rows.at(i).date.toString(Qt::ISODate),
                                              start.addMonths(i).toString(Qt::ISODate))));
            }
            QCOMPARE(calc.lastPaymentDate(), start.addMonths(1211));

            // Each yearly row sums exactly the months of its calendar year.
            const PaymentRows &years = calc.annualRows();
            // next walks the monthly rows in step with the yearly ones.
            int next = 0;
            for (const PaymentRow &yearRow : years) {
                const int y = rows.at(next).date.year();
                // Yearly rows are dated 1 January of their year.
                QCOMPARE(yearRow.date, QDate(y, 1, 1));
                double principal = 0;
                while (next < rows.size() && rows.at(next).date.year() == y)
                    principal += rows.at(next++).principal;
                QCOMPARE(yearRow.principal, principal);
                // A year's balance is its last month's closing balance.
                QCOMPARE(yearRow.balance, rows.at(next - 1).balance);
            }
            // Every month falls in some yearly row.
            QCOMPARE(next, rows.size());
        }
    }
}

void TestCalc::januaryThirtyFirst_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QList<QDate>>("dates");

    const QList<QDate> common{{2023, 1, 31}, {2023, 2, 28}, {2023, 3, 31}, {2023, 4, 30}, {2023, 5, 31}};
    const QList<QDate> leap{{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}, {2024, 4, 30}, {2024, 5, 31}};
    QTest::newRow("mortgage, 2023") << "mortgage" << QDate(2023, 1, 31) << common;
    QTest::newRow("mortgage, 2024") << "mortgage" << QDate(2024, 1, 31) << leap;
    QTest::newRow("loan, 2023") << "loan" << QDate(2023, 1, 31) << common;
    QTest::newRow("loan, 2024") << "loan" << QDate(2024, 1, 31) << leap;
}

void TestCalc::januaryThirtyFirst()
{
    QFETCH(QString, kind);
    QFETCH(QDate, start);
    QFETCH(QList<QDate>, dates);

    std::unique_ptr<BaseCalc> calc = makeCalc(kind);
    // The amount is "price" for a mortgage and "principal" for a loan.
    calc->setProperty(kind == QLatin1String("mortgage") ? "price" : "principal", 100000);
    calc->setRate(0.05);
    calc->setTerm(1);
    calc->setStartDate(start);
    calc->recalculate();

    // Short months clamp to their last day, and the following months keep the 31st again.
    for (int i = 0; i < dates.size(); ++i)
        QCOMPARE(calc->monthlyRows().at(i).date, dates.at(i));
    // Twelve rows from 31 January end on 31 December of the same year.
    QCOMPARE(calc->lastPaymentDate(), QDate(start.year(), 12, 31));
}

void TestCalc::yearlyRows_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("term");
    QTest::addColumn<QList<QDate>>("years");

    // July to June spans two calendar years.
    QTest::newRow("July, 1 year") << QDate(2024, 7, 1) << 1 << QList<QDate>{{2024, 1, 1}, {2025, 1, 1}};
    QTest::newRow("January, 1 year") << QDate(2024, 1, 1) << 1 << QList<QDate>{{2024, 1, 1}};
    QList<QDate> thirty;
    for (int y = 2024; y < 2054; ++y)
        thirty << QDate(y, 1, 1);
    // 15 January over 360 months covers 2024 to 2053: 30 yearly rows.
    QTest::newRow("January, 30 years") << QDate(2024, 1, 15) << 30 << thirty;
    // A March start ends in February 2054, adding a 31st row; << appends to thirty itself, which
    // is not read again.
    QTest::newRow("March, 30 years") << QDate(2024, 3, 15) << 30 << (thirty << QDate(2054, 1, 1));
}

void TestCalc::yearlyRows()
{
    QFETCH(QDate, start);
    QFETCH(int, term);
    QFETCH(QList<QDate>, years);

    MortgageCalc calc;
    setDocumentMortgage(calc, 25000);
    calc.setStartDate(start);
    calc.setTerm(term);
    calc.recalculate();

    const PaymentRows &months = calc.monthlyRows();
    const PaymentRows &rows = calc.annualRows();
    QCOMPARE(rows.size(), years.size());
    double principal = 0;
    double interest = 0;
    double taxes = 0;
    double maxBar = 0;
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).date, years.at(i));
        principal += rows.at(i).principal;
        interest += rows.at(i).interest;
        taxes += rows.at(i).taxes;
        maxBar = qMax(maxBar, rows.at(i).principal + rows.at(i).interest + rows.at(i).taxes);
    }
    QVERIFY(qFuzzyCompare(principal, calc.totalPrincipal()));
    QVERIFY(qFuzzyCompare(interest, calc.totalInterest()));
    // Yearly charges hold tax, PMI and 1500 of insurance for each year of the term.
    QVERIFY(qFuzzyCompare(taxes, calc.totalTaxes() + calc.totalPmi() + 1500.0 * term));
    QCOMPARE(rows.last().balance, months.last().balance);
    if (start.month() == 7)
        QCOMPARE(rows.first().balance, months.at(5).balance);

    // The curve shares the bars' scale: its highest point is the tallest bar.
    QCOMPARE(calc.graphicMaximum(), maxBar);
    const BarValueList bars = calc.annualGraphicBars().value<BarValueList>();
    const CurveValueList curve = calc.annualGraphicCurve().value<CurveValueList>();
    QCOMPARE(bars.size(), rows.size());
    QCOMPARE(curve.size(), rows.size());
    QCOMPARE(bars.first().principal, rows.first().principal);
    QCOMPARE(bars.first().interest, rows.first().interest);
    QCOMPARE(bars.first().taxes, rows.first().taxes);
    QVERIFY(allFinite(calc));
    // The curve's highest point, compared with the tallest bar when there is more than one year.
    const double highest = *std::max_element(curve.cbegin(), curve.cend());
    if (rows.size() > 1)
        QVERIFY(qFuzzyCompare(highest, maxBar));
    else
        QCOMPARE(highest, 0.0); // a single year ends at balance 0: a flat curve, not NaN
}

void TestCalc::mapWithoutStartDate()
{
    MortgageCalc calc;
    calc.setStartDate(kStart);
    // The map has no startDate key, so loading clears the date set just before.
    calc.loadFromMap({{"mode", 1},
                      {"rate", 0.045},
                      {"term", 30},
                      {"price", 250000.0},
                      {"downPayment", 50000.0},
                      {"tax", 0.012},
                      {"insurance", 1500.0},
                      {"pmi", 0.0052}});
    QVERIFY(calc.startDate().isNull());
    calc.recalculate();

    // Without a date the schedule is still built, undated.
    QCOMPARE(calc.monthlyRows().size(), 360);
    for (const PaymentRow &row : calc.monthlyRows())
        QVERIFY(row.date.isNull());
    QVERIFY(calc.firstPaymentDate().isNull());
    QVERIFY(calc.lastPaymentDate().isNull());
    // Undated months all fall into one yearly row that holds the whole 200000.
    QCOMPARE(calc.annualRows().size(), 1);
    const PaymentRow &whole = calc.annualRows().first();
    QVERIFY(whole.date.isNull());
    QVERIFY(qFuzzyCompare(whole.principal, 200000.0));
    QVERIFY(qFuzzyCompare(whole.interest, calc.totalInterest()));
    // Mode 1 is the monthly mode, so the current model shows 360 rows.
    QCOMPARE(calc.currentModel()->rowCount(), 360);
}

void TestCalc::mapRoundTrip()
{
    MortgageCalc mortgage;
    setDocumentMortgage(mortgage, 25000);
    mortgage.setMode(BaseCalc::Monthly);
    QVariantMap map{{"title", "Home"}, {"mode", 0}};
    // saveToMap keeps keys it does not write, such as "title", and overwrites "mode" with the
    // calculator's.
    mortgage.saveToMap(map);

    const QVariantMap expected{{"title", "Home"},        {"mode", 1},    {"startDate", "2024-03-01"},
                               {"rate", 0.045},          {"term", 30},   {"price", 250000.0},
                               {"downPayment", 25000.0}, {"tax", 0.012}, {"insurance", 1500.0},
                               {"pmi", 0.0052}};
    QCOMPARE(map, expected);
    // The start date is stored as an ISO string and the term as an int.
    QCOMPARE(map.value("startDate").userType(), int(QMetaType::QString));
    QCOMPARE(map.value("term").userType(), int(QMetaType::Int));

    MortgageCalc copy;
    copy.loadFromMap(map);
    QVariantMap again;
    copy.saveToMap(again);
    // The calculator does not keep the title, so it is put back before comparing.
    again.insert("title", "Home");
    QCOMPARE(again, expected);

    // A key missing from the map sets its input to 0.
    copy.loadFromMap({{"price", 100000.0}});
    QCOMPARE(copy.price(), 100000.0);
    QCOMPARE(copy.downPayment(), 0.0);
    QCOMPARE(copy.term(), 0);
    // With the key missing, the mode falls to Annual.
    QCOMPARE(copy.mode(), BaseCalc::Annual);
    // So does a mode no version writes, also after another mode.
    for (int unknown : {7, -1, 2}) {
        copy.setMode(BaseCalc::Monthly);
        copy.loadFromMap({{"mode", unknown}, {"price", 100000.0}});
        QCOMPARE(copy.mode(), BaseCalc::Annual);
    }

    // The loan amount travels as "price".
    LoanCalc loan;
    // A loan reads its amount from "price".
    loan.loadFromMap({{"price", 20000.0}, {"rate", 0.05}, {"term", 5}, {"startDate", "2024-01-31"}});
    QCOMPARE(loan.principal(), 20000.0);
    QCOMPARE(loan.startDate(), QDate(2024, 1, 31));
    QVariantMap loanMap;
    loan.saveToMap(loanMap);
    QCOMPARE(loanMap.value("price").toDouble(), 20000.0);
    // A loan writes no down payment.
    QVERIFY(!loanMap.contains("downPayment"));
    loan.loadFromMap({{"rate", 0.05}});
    // Without "price" the loan amount becomes 0.
    QCOMPARE(loan.principal(), 0.0);
}

void TestCalc::debounce()
{
    MortgageCalc calc;
    // Default wait before a recalculation, in milliseconds.
    QCOMPARE(calc.latency(), 300);
    // The monthly model's rowCountChanged marks each recalculation; paymentModel shows it fires
    // after every one.
    QSignalSpy recalculations(calc.monthlyModel(), &PaymentModel::rowCountChanged);

    QElapsedTimer gap;
    qint64 longestGap = 0;
    // Five changes about 100 ms apart, each restarting the 300 ms wait, so nothing fires during
    // the burst.
    for (int i = 1; i <= 5; ++i) {
        if (i > 1) {
            QTest::qWait(100);
            longestGap = qMax(longestGap, gap.elapsed());
        }
        calc.setPrice(100000 + i);
        gap.start();
    }
    // A gap near the 300 ms wait could let a recalculation through between two changes.
    if (longestGap >= 250)
        QSKIP("the machine stalled between two changes; the burst was not a burst");
    QCOMPARE(recalculations.count(), 0);

    // One recalculation after the burst, carrying the last value, 100005.
    QTRY_COMPARE(recalculations.count(), 1);
    QVERIFY(gap.elapsed() >= 280); // the coarse timer may fire 5 % early
    QCOMPARE(calc.totalPrincipal(), 100005.0);
    // Longer than the wait: no second recalculation follows.
    QTest::qWait(400);
    QCOMPARE(recalculations.count(), 1);
}

void TestCalc::mapLoadRecalculatesOnce()
{
    MortgageCalc calc;
    // With a short wait, loading nine keys must recalculate once, not once per key.
    calc.setLatency(10);
    QSignalSpy recalculations(calc.monthlyModel(), &PaymentModel::rowCountChanged);
    calc.loadFromMap({{"mode", 1},
                      {"startDate", "2024-03-01"},
                      {"rate", 0.045},
                      {"term", 30},
                      {"price", 250000.0},
                      {"downPayment", 50000.0},
                      {"tax", 0.012},
                      {"insurance", 1500.0},
                      {"pmi", 0.0052}});
    QTRY_COMPARE(recalculations.count(), 1);
    QTest::qWait(100);
    QCOMPARE(recalculations.count(), 1);
    // The 20 % down reference payment.
    QVERIFY(nearCents(calc.paymentPerMonth(), 1388.37));
}

void TestCalc::negativeLatency()
{
    LoanCalc calc;
    // A negative latency still leads to one recalculation with the right result.
    calc.setLatency(-50);
    QSignalSpy recalculations(calc.monthlyModel(), &PaymentModel::rowCountChanged);
    setDocumentLoan(calc);
    QTRY_COMPARE(recalculations.count(), 1);
    QVERIFY(nearCents(calc.monthlyPaymentWithPmi(), 1147.49));
}

void TestCalc::latencyChangeRestartsPendingRecalculation()
{
    LoanCalc calc;
    // Long enough that only the restart in the next step can make it fire.
    calc.setLatency(60000);
    QSignalSpy recalculations(calc.monthlyModel(), &PaymentModel::rowCountChanged);
    setDocumentLoan(calc);
    QTest::qWait(50);
    QCOMPARE(recalculations.count(), 0);
    // The pending recalculation now waits the new, shorter interval, not the old one.
    calc.setLatency(20);
    // Fires within 2 s, long before the old 60 s.
    QTRY_COMPARE_WITH_TIMEOUT(recalculations.count(), 1, 2000);
    // A longer one postpones it in turn.
    calc.setLatency(60000);
    calc.setRate(0.06);
    calc.setLatency(30000);
    QTest::qWait(200);
    // With 30 s pending, 200 ms later there is still only the first recalculation.
    QCOMPARE(recalculations.count(), 1);
}

void TestCalc::equalAssignmentsEmitNothing()
{
    MortgageCalc calc;
    calc.setLatency(0);
    setDocumentMortgage(calc, 25000);
    calc.setMode(BaseCalc::Monthly);
    QSignalSpy recalculations(calc.monthlyModel(), &PaymentModel::rowCountChanged);
    // A recalculated state first, so only the reassignments below are recorded.
    QTRY_COMPARE(recalculations.count(), 1);

    SignalRecorder recorder;
    recorder.watch(&calc, QString());
    recorder.watch(calc.monthlyModel(), "monthly");
    // Every input gets its current value again: latency, defaults, mode, a start date parsed from
    // text, and a saved map loaded back; none may emit any signal, the models' included.
    calc.setLatency(0);
    setDocumentMortgage(calc, 25000);
    calc.setMode(BaseCalc::Monthly);
    calc.setStartDate(QDate::fromString("2024-03-01", Qt::ISODate));
    calc.loadFromMap([&] {
        QVariantMap m;
        calc.saveToMap(m);
        return m;
    }());
    QTest::qWait(100);
    QCOMPARE(recorder.events, QStringList());

    // NaN never equals itself, so assigning it again counts as a change each time.
    calc.setRate(qQNaN());
    calc.setRate(qQNaN());
    QCOMPARE(recorder.events, (QStringList{"rateChanged", "rateChanged"}));
}

void TestCalc::currentModelFollowsMode_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<BaseCalc::Mode>("mode");
    QTest::addColumn<int>("rows");

    // A March start runs 30 years to February 2054, 31 yearly rows; the loan's 15 years give 16.
    QTest::newRow("mortgage, yearly") << "mortgage" << BaseCalc::Annual << 31;
    QTest::newRow("mortgage, monthly") << "mortgage" << BaseCalc::Monthly << 360;
    QTest::newRow("loan, yearly") << "loan" << BaseCalc::Annual << 16;
    QTest::newRow("loan, monthly") << "loan" << BaseCalc::Monthly << 180;
}

void TestCalc::currentModelFollowsMode()
{
    QFETCH(QString, kind);
    QFETCH(BaseCalc::Mode, mode);
    QFETCH(int, rows);

    std::unique_ptr<BaseCalc> calc = makeCalc(kind);
    if (auto mortgage = qobject_cast<MortgageCalc *>(calc.get()))
        setDocumentMortgage(*mortgage, 50000);
    else
        setDocumentLoan(*qobject_cast<LoanCalc *>(calc.get()));
    const BaseCalc::Mode other = mode == BaseCalc::Annual ? BaseCalc::Monthly : BaseCalc::Annual;
    // Starting in the other mode, so the switch below changes the content.
    calc->setMode(other);
    calc->setLatency(0);
    // currentModel() is the same object in either mode, so one spy sees both recalculations.
    QSignalSpy recalculations(calc->currentModel(), &PaymentModel::rowCountChanged);
    QTRY_COMPARE(recalculations.count(), 1);

    // The model switches content at the recalculation, not at the assignment.
    const int before = calc->currentModel()->rowCount();
    calc->setMode(mode);
    QCOMPARE(calc->currentModel()->rowCount(), before);
    QTRY_COMPARE(recalculations.count(), 2);
    QCOMPARE(calc->currentModel()->rowCount(), rows);

    // Every holder shares the one block of rows.
    const PaymentRows &shown = mode == BaseCalc::Annual ? calc->annualRows() : calc->monthlyRows();
    // The models hold the calculator's rows by implicit sharing, not as a copy.
    QVERIFY(calc->currentModel()->rows().isSharedWith(shown));
    QVERIFY(calc->annualModel()->rows().isSharedWith(calc->annualRows()));
    QVERIFY(calc->monthlyModel()->rows().isSharedWith(calc->monthlyRows()));
}

void TestCalc::signalOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QVariantMap>("change");
    QTest::addColumn<QStringList>("expected");

    // Each recalculation resets the annual, monthly and current models in that order, each reset
    // followed by its rowCountChanged.
    const QStringList models{"annual.modelAboutToBeReset",  "annual.modelReset",  "annual.rowCountChanged",
                             "monthly.modelAboutToBeReset", "monthly.modelReset", "monthly.rowCountChanged",
                             "current.modelAboutToBeReset", "current.modelReset", "current.rowCountChanged"};
    const QVariantMap mortgage{{"startDate", kStart}, {"price", 250000.0}, {"downPayment", 25000.0},
                               {"rate", 0.045},       {"term", 30},        {"tax", 0.012},
                               {"insurance", 1500.0}, {"pmi", 0.0052}};

    // Inputs are set before recording starts, so no input signal shows; every result changes, the
    // chart maximum with them.
    QTest::newRow("mortgage, first recalculation")
        << "mortgage" << mortgage << QVariantMap()
        << QStringList{"firstPaymentDateChanged", "lastPaymentDateChanged",
                       "totalPrincipalChanged",   "totalInsuranceChanged",
                       "hasPmiChanged",           "taxPerMonthChanged",
                       "pmiPerMonthChanged",      "insurancePerMonthChanged",
                       "paymentPerMonthChanged",  "paymentPerMonthWithoutPmiChanged",
                       "totalInterestChanged",    "totalTaxesChanged",
                       "totalPmiChanged",         "totalPaymentChanged",
                       "pmiValidBeforeChanged"}
               + models
               + QStringList{"graphicMaximumChanged", "annualGraphicBarsChanged",
                             "annualGraphicCurveChanged"};

    QVariantMap withoutPmi = mortgage;
    withoutPmi.insert("downPayment", 50000.0);
    // At 20 % down a new PMI rate changes no result: only the input signal, the models, and the
    // bars and curve, which come after every recalculation; the unchanged maximum stays silent.
    QTest::newRow("mortgage, PMI changed while it does not apply")
        << "mortgage" << withoutPmi << QVariantMap{{"pmi", 0.01}}
        << QStringList{"pmiChanged"} + models
               + QStringList{"annualGraphicBarsChanged", "annualGraphicCurveChanged"};

    // 12 % down still has PMI and the same tax and insurance, so hasPmi, taxPerMonth and
    // insurancePerMonth stay silent.
    QTest::newRow("mortgage, down payment changed")
        << "mortgage" << mortgage << QVariantMap{{"downPayment", 30000.0}}
        << QStringList{"downPaymentChanged",
                       "totalPrincipalChanged",
                       "pmiPerMonthChanged",
                       "paymentPerMonthChanged",
                       "paymentPerMonthWithoutPmiChanged",
                       "totalInterestChanged",
                       "totalPmiChanged",
                       "totalPaymentChanged",
                       "pmiValidBeforeChanged"}
               + models
               + QStringList{"graphicMaximumChanged", "annualGraphicBarsChanged",
                             "annualGraphicCurveChanged"};

    const QVariantMap loan{{"startDate", kStart}, {"principal", 150000.0}, {"rate", 0.045}, {"term", 15}};
    QTest::newRow("loan, first recalculation")
        << "loan" << loan << QVariantMap()
        << QStringList{"firstPaymentDateChanged", "lastPaymentDateChanged",       "totalPaymentsChanged",
                       "totalPrincipalChanged",   "monthlyPaymentWithPmiChanged", "totalInterestChanged"}
               + models
               + QStringList{"graphicMaximumChanged", "annualGraphicBarsChanged",
                             "annualGraphicCurveChanged"};

    // A mode change alters no figure.
    QTest::newRow("loan, mode changed")
        << "loan" << loan << QVariantMap{{"mode", int(BaseCalc::Monthly)}}
        << QStringList{"modeChanged"} + models
               + QStringList{"annualGraphicBarsChanged", "annualGraphicCurveChanged"};

    // Only a start date: the dates change and nothing else, yet the models, bars and curve are
    // still signalled.
    QTest::newRow("loan, nothing to schedule")
        << "loan" << QVariantMap{{"startDate", kStart}} << QVariantMap()
        << QStringList{"firstPaymentDateChanged", "lastPaymentDateChanged"} + models
               + QStringList{"annualGraphicBarsChanged", "annualGraphicCurveChanged"};
}

void TestCalc::signalOrder()
{
    QFETCH(QString, kind);
    QFETCH(QVariantMap, inputs);
    QFETCH(QVariantMap, change);
    QFETCH(QStringList, expected);

    std::unique_ptr<BaseCalc> calc = makeCalc(kind);
    // Even at 0 the recalculation waits for the event loop, so in the first-recalculation rows it
    // comes after the recorder is in place.
    calc->setLatency(0);
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        QVERIFY(calc->setProperty(it.key().toLatin1(), it.value()));
    QSignalSpy recalculations(calc->monthlyModel(), &PaymentModel::rowCountChanged);
    // With a change to test, the first recalculation is awaited and forgotten; without one, that
    // first recalculation is what gets recorded.
    if (!change.isEmpty()) {
        QTRY_COMPARE(recalculations.count(), 1);
        recalculations.clear();
    }

    SignalRecorder recorder;
    recorder.watch(calc.get(), QString());
    recorder.watch(calc->annualModel(), "annual");
    recorder.watch(calc->monthlyModel(), "monthly");
    recorder.watch(calc->currentModel(), "current");
    for (auto it = change.cbegin(); it != change.cend(); ++it)
        QVERIFY(calc->setProperty(it.key().toLatin1(), it.value()));
    QTRY_COMPARE(recalculations.count(), 1);
    QCOMPARE(recorder.events, expected);
}

void TestCalc::paymentModel()
{
    MortgageCalc calc;
    PaymentModel *model = calc.monthlyModel();
    // The testers check each model's consistency at every change made during this test.
    QAbstractItemModelTester annualTester(calc.annualModel(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester monthlyTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester currentTester(calc.currentModel(),
                                           QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model->rowCount(), 0);
    // An index past an empty model gives an invalid QVariant.
    QVERIFY(!model->data(model->index(0, 0), PaymentModel::DateRole).isValid());

    const QHash<int, QByteArray> roles = model->roleNames();
    QCOMPARE(roles.size(), 5);
    // The roles start at Qt::UserRole + 1, 257.
    QCOMPARE(roles.value(257), QByteArray("date"));
    QCOMPARE(roles.value(258), QByteArray("principal"));
    QCOMPARE(roles.value(259), QByteArray("interest"));
    QCOMPARE(roles.value(260), QByteArray("taxes"));
    QCOMPARE(roles.value(261), QByteArray("balance"));

    QSignalSpy counts(model, &PaymentModel::rowCountChanged);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    setDocumentMortgage(calc, 25000);
    calc.recalculate();
    QCOMPARE(model->rowCount(), 360);
    // rowCount is also readable as a property.
    QCOMPARE(model->property("rowCount").toInt(), 360);

    const PaymentRow &row = calc.monthlyRows().at(7);
    const QModelIndex index = model->index(7, 0);
    QCOMPARE(model->data(index, 257).toDate(), row.date);
    QCOMPARE(model->data(index, 258).toDouble(), row.principal);
    QCOMPARE(model->data(index, 259).toDouble(), row.interest);
    QCOMPARE(model->data(index, 260).toDouble(), row.taxes);
    QCOMPARE(model->data(index, 261).toDouble(), row.balance);
    // Roles just outside 257 to 261, a row past the end, and an invalid index all give nothing.
    QVERIFY(!model->data(index, 256).isValid());
    QVERIFY(!model->data(index, 262).isValid());
    QVERIFY(!model->data(model->index(360, 0), 257).isValid());
    QVERIFY(!model->data(QModelIndex(), 257).isValid());

    // Refilled and signalled after every recalculation, also with the same count.
    calc.setPmi(0.006);
    calc.recalculate();
    calc.setMode(BaseCalc::Monthly);
    calc.recalculate();
    // Three recalculations, each signalled, though the count stays 360.
    QCOMPARE(counts.count(), 3);
    QCOMPARE(resets.count(), 3);
    QCOMPARE(calc.currentModel()->rowCount(), 360);
    // A zero term empties both models.
    calc.setTerm(0);
    calc.recalculate();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(calc.annualModel()->rowCount(), 0);
}

// A core application without GUI; its event loop runs the recalculation timers.
QTEST_GUILESS_MAIN(TestCalc)

#include "tst_calc.moc"
