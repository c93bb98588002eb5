// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// Payment frequencies and semi-annual compounding in both calculations, against
// schedules worked out again in this file from their own dates.

#include "app/startup.h"
#include "calc/loancalc.h"
#include "calc/mortgagecalc.h"
#include "testenv.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QDate kStart(2025, 1, 1);

// One scenario, read by both reference() and calculated(). With its defaults it is a 300000 loan
// at 6 % over 30 years, paid monthly from kStart, with no extras.
struct Case
{
    QString frequency = QStringLiteral("monthly");
    bool semiAnnual = false;
    bool mortgage = false; // a 250000 home, 10 % down, PMI 0.5 %, tax 1.25 %, insurance 1200
    double amount = 300000;
    double rate = 0.06;
    int term = 30;
    // Extra payments, where zero means none. once is paid in the calendar month of onceDate; the
    // day of onceDate plays no part.
    double monthly = 0, yearly = 0, once = 0;
    QDate onceDate;
    QDate start = kStart;
};

// One expected schedule row. It is kept in long double so that the reference's own rounding stays
// far below the half-cent tolerance of nearCent.
struct Row
{
    QDate date;
    long double interest = 0, principal = 0, balance = 0, taxes = 0;
};

// payment is the amount due each period, not each month. interest is the sum over all rows.
// pmiPayments counts the rows whose opening balance is above 80 % of the 250000 price.
struct Reference
{
    QVector<Row> rows;
    long double payment = 0;
    long double interest = 0;
    int pmiPayments = 0;
};

int perYearOf(const QString &f)
{
    // The match is case-sensitive. "biweekly" and "acceleratedBiweekly" both end in "iweekly", so
    // both give 26. Every other word that is not monthly or semimonthly gives 52, including
    // "weekly" and "acceleratedWeekly".
    return f == "monthly" ? 12 : f == "semimonthly" ? 24 : f.endsWith("iweekly") ? 26 : 52;
}

long double annuity(long double balance, long double r, int n)
{
    // Returns the level payment that clears balance in n periods; at a zero rate it is an even
    // split. For example, 300000 at r = 0.005 over n = 360 gives about 1798.65.
    return r == 0 ? balance / n : balance * r / (1 - std::pow(1 + r, -static_cast<long double>(n)));
}

long double periodRate(long double rate, int perYear, bool semiAnnual)
{
    // Semi-annual compounding takes the effective annual rate (1 + rate/2)^2 and spreads it evenly
    // over perYear periods. At 5 % monthly that gives about 0.004124, against 0.05/12 ≈ 0.004167
    // when compounding per payment.
    return semiAnnual ? std::pow(1 + rate / 2, 2.0L / perYear) - 1 : rate / perYear;
}

// The dates, one after the other: a month on, the 1st then the 15th, or 14 / 7 days on.
QVector<QDate> datesOf(const Case &c, int count)
{
    QVector<QDate> dates;
    // Every frequency except monthly counts from the 1st of the start month, whatever the start
    // day. A weekly start on 2025-03-20 therefore pays first on 2025-03-01.
    QDate d(c.start.year(), c.start.month(), 1);
    for (int i = 0; i < count; ++i) {
        if (c.frequency == "monthly") {
            // Each date is counted from start rather than from the previous date, so
            // QDate::addMonths clamps a 31st start to the end of each short month without
            // drifting.
            dates << c.start.addMonths(i);
        } else if (c.frequency == "semimonthly") {
            // Even indices fall on the 1st and odd ones on the 15th. The month moves on only after
            // the 15th.
            dates << (i % 2 == 0 ? d : d.addDays(14));
            if (i % 2 == 1)
                d = d.addMonths(1);
        } else {
            dates << d;
            // "weekly" and "acceleratedWeekly" contain "eekly" but not "iweekly", so they step 7
            // days. Both biweekly words step 14.
            d = d.addDays(c.frequency.contains("eekly") && !c.frequency.contains("iweekly") ? 7 : 14);
        }
    }
    return dates;
}

int monthsFrom(const QDate &first, const QDate &d)
{
    // Counts whole calendar months between the two months and ignores the days. For example, from
    // 2025-01 to 2026-03 it gives 14.
    return (d.year() - first.year()) * 12 + d.month() - first.month();
}

Reference reference(const Case &c)
{
    const int perYear = perYearOf(c.frequency);
    const bool accelerated = c.frequency.startsWith("accelerated");
    const int n = perYear * c.term;
    // For a mortgage the loan is the price less the down payment: 250000 − 25000.
    const long double loan = c.mortgage ? 225000.0L : c.amount;
    const long double r = periodRate(c.rate, perYear, c.semiAnnual);
    Reference ref;
    // An accelerated payment is the monthly annuity over 12 × term months, divided by 2 or by 4.
    // Paid 26 or 52 times a year, that adds up to 13 monthly payments a year. Interest still
    // accrues at the accelerated period rate r.
    ref.payment = accelerated ? annuity(loan, periodRate(c.rate, 12, c.semiAnnual), 12 * c.term)
                                    / (perYear == 26 ? 2 : 4)
                              : annuity(loan, r, n);
    // One date more than there are payments, so that dates.at(i + 1) on the yearly-extra check
    // exists for the last row.
    const QVector<QDate> dates = datesOf(c, n + 1);
    const QDate first(c.start.year(), c.start.month(), 1);
    // Only accelerated schedules or schedules with extras snap a balance under half a cent to zero
    // and stop early. A plain schedule always runs all n rows.
    const bool halfCent = accelerated || c.monthly > 0 || c.yearly > 0 || c.once > 0;
    bool onceDone = false;
    long double balance = loan;
    for (int i = 0; i < n; ++i) {
        Row row;
        row.date = dates.at(i);
        row.interest = balance * r;
        long double extra = 0;
        // The monthly extra, and the once extra, go on the first payment of each calendar month;
        // the first row always counts as such. The once extra is paid one time only, in the first
        // row matching onceDate's year and month.
        if (i == 0 || dates.at(i).month() != dates.at(i - 1).month()) {
            extra += c.monthly;
            if (!onceDone && c.onceDate.isValid() && row.date.year() == c.onceDate.year()
                && row.date.month() == c.onceDate.month()) {
                extra += c.once;
                onceDone = true;
            }
        }
        // The yearly extra goes on the last payment of each loan year, measured in months from the
        // start month. With a January start, that is the last December payment, because Dec 2025
        // gives 11/12 = 0 and Jan 2026 gives 12/12 = 1.
        if (monthsFrom(first, dates.at(i + 1)) / 12 != monthsFrom(first, row.date) / 12)
            extra += c.yearly;
        // Every extra goes to principal. The cap at balance keeps the last row from paying past
        // zero.
        row.principal = std::min(ref.payment - row.interest + extra, balance);
        if (c.mortgage) {
            // PMI is judged on the opening balance against the price. It is charged at 0.5 % of
            // the original loan, not of the current balance, split over perYear. Taxes add the
            // 3125 property tax and the 1200 insurance per year.
            const bool pmi = balance / 250000.0L > 0.8L;
            ref.pmiPayments += pmi;
            row.taxes = (250000.0L * 0.0125L + 1200.0L + (pmi ? loan * 0.005L : 0)) / perYear;
        }
        // The clamp keeps rounding from leaving a slightly negative balance.
        balance = std::max<long double>(balance - row.principal, 0);
        if (halfCent && balance < 0.005L) {
            row.principal += balance;
            balance = 0;
        }
        row.balance = balance;
        ref.interest += row.interest;
        ref.rows << row;
        if (halfCent && balance == 0)
            break;
    }
    return ref;
}

// Builds the application's own calculator from the same Case. The mortgage is fixed at a 250000
// price with 25000 down, which matches the 225000 in reference(). Every setter runs before
// recalculate(); the zero extras and the invalid onceDate are passed through unchanged.
std::unique_ptr<BaseCalc> calculated(const Case &c)
{
    std::unique_ptr<BaseCalc> calc;
    if (c.mortgage) {
        auto mortgage = std::make_unique<MortgageCalc>();
        mortgage->setPrice(250000);
        mortgage->setDownPayment(25000);
        mortgage->setPmi(0.005);
        mortgage->setTax(0.0125);
        mortgage->setInsurance(1200);
        calc = std::move(mortgage);
    } else {
        auto loan = std::make_unique<LoanCalc>();
        loan->setPrincipal(c.amount);
        calc = std::move(loan);
    }
    calc->setStartDate(c.start);
    calc->setRate(c.rate);
    calc->setTerm(c.term);
    calc->setPaymentFrequency(c.frequency);
    calc->setCompounding(c.semiAnnual ? "semiAnnual" : "perPayment");
    calc->setExtraMonthly(c.monthly);
    calc->setExtraYearly(c.yearly);
    calc->setExtraOnce(c.once);
    calc->setExtraOnceDate(c.onceDate);
    calc->recalculate();
    return calc;
}

bool nearCent(long double a, long double b)
{
    // Equal to within half a cent.
    return std::fabs(a - b) < 0.005L;
}

} // namespace

// Registers Case with the metatype system so it can be a QTest data column.
Q_DECLARE_METATYPE(Case)

class TstFrequency : public QObject
{
    Q_OBJECT

private slots:
    void schedule_data();
    void schedule();
    void acceleratedSaving();
    void mortgageFigures();
    void adjustmentAtFirstPaymentOfItsMonth();
    void storedKeys();
    void refusesUnknownWords();
};

// A rows value of −1 leaves the count to the reference alone, and an empty lastDate skips the date
// check. Accelerated cases and cases with extras pay off early, so their length is not fixed here.
void TstFrequency::schedule_data()
{
    QTest::addColumn<Case>("c");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastDate");

    Case canada;
    canada.amount = 500000;
    canada.rate = 0.05;
    canada.term = 25;
    canada.semiAnnual = true;
    // 500000 at 5 % over 25 years is 300 monthly rows from 2025-01-01, the last on 2049-12-01.
    QTest::newRow("monthly, semi-annual (Canada)") << canada << 300 << "2049-12-01";
    Case canadaMonthly = canada;
    canadaMonthly.semiAnnual = false;
    QTest::newRow("monthly, per payment") << canadaMonthly << 300 << "2049-12-01";
    Case canadaBiweekly = canada;
    canadaBiweekly.frequency = "acceleratedBiweekly";
    QTest::newRow("accelerated biweekly, semi-annual") << canadaBiweekly << -1 << "";

    Case biweekly;
    biweekly.frequency = "biweekly";
    // 780 = 26 × 30 rows, at 14-day steps from 2025-01-01.
    QTest::newRow("biweekly") << biweekly << 780 << "2054-11-11";
    Case accelerated;
    accelerated.frequency = "acceleratedBiweekly";
    QTest::newRow("accelerated biweekly") << accelerated << -1 << "";
    Case semimonthly;
    semimonthly.frequency = "semimonthly";
    QTest::newRow("semi-monthly") << semimonthly << 720 << "2054-12-15";
    Case weekly;
    weekly.frequency = "weekly";
    weekly.start = QDate(2025, 3, 20);
    QTest::newRow("weekly, mid-month start") << weekly << 1560 << "2055-01-16";
    Case acceleratedWeekly;
    acceleratedWeekly.frequency = "acceleratedWeekly";
    QTest::newRow("accelerated weekly") << acceleratedWeekly << -1 << "";
    Case pmi;
    pmi.mortgage = true;
    pmi.frequency = "biweekly";
    QTest::newRow("mortgage with PMI, biweekly") << pmi << 780 << "2054-11-11";
    Case extras = biweekly;
    extras.monthly = 200;
    extras.yearly = 1000;
    extras.once = 5000;
    extras.onceDate = QDate(2027, 6, 20);
    QTest::newRow("extras, biweekly") << extras << -1 << "";
    Case extrasAccelerated = extras;
    extrasAccelerated.frequency = "acceleratedWeekly";
    extrasAccelerated.mortgage = true;
    QTest::newRow("extras, mortgage, accelerated weekly") << extrasAccelerated << -1 << "";
    Case century = weekly;
    century.term = 100;
    century.start = kStart;
    // The start is reset to kStart because weekly began mid-March. 100 years gives 5200 weekly
    // rows.
    QTest::newRow("100 years weekly") << century << 5200 << "";
}

// Every row to the cent, the dates, and the totals.
void TstFrequency::schedule()
{
    QFETCH(Case, c);
    QFETCH(int, rows);
    QFETCH(QString, lastDate);
    const Reference ref = reference(c);
    const auto calc = calculated(c);
    const PaymentRows &got = calc->monthlyRows();
    // The counts must match first, so an early payoff has to end on the same row as in the
    // reference.
    QCOMPARE(got.size(), ref.rows.size());
    if (rows >= 0)
        QCOMPARE(got.size(), rows);
    for (int i = 0; i < got.size(); ++i) {
        const Row &want = ref.rows.at(i);
        const PaymentRow &row = got.at(i);
        QVERIFY2(row.date == want.date && nearCent(row.interest, want.interest)
                     && nearCent(row.principal, want.principal) && nearCent(row.balance, want.balance)
                     && nearCent(row.taxes, want.taxes),
                 qPrintable(QStringLiteral("row %1 (%2): %3 %4 %5 %6, want %7 %8 %9 %10 %11")
                                .arg(i)
                                .arg(want.date.toString(Qt::ISODate), row.date.toString(Qt::ISODate))
                                .arg(double(row.interest))
                                .arg(double(row.principal))
                                .arg(double(row.balance))
                                .arg(double(want.interest))
                                .arg(double(want.principal))
                                .arg(double(want.balance))
                                .arg(double(want.taxes))));
    }
    // The schedule must end below half a cent.
    QVERIFY(got.last().balance < 0.005);
    QCOMPARE(calc->lastPaymentDate(), ref.rows.last().date);
    if (!lastDate.isEmpty())
        QCOMPARE(calc->lastPaymentDate().toString(Qt::ISODate), lastDate);
    QCOMPARE(calc->firstPaymentDate(), ref.rows.first().date);
    QCOMPARE(calc->paymentsPerYear(), perYearOf(c.frequency));
    QVERIFY(nearCent(calc->payment(), ref.payment));
    // The monthly figures are monthly equivalents.
    const long double monthlyEquivalent = ref.payment * perYearOf(c.frequency) / 12;
    if (c.mortgage) {
        auto *m = static_cast<MortgageCalc *>(calc.get());
        // Adds the monthly tax 250000 × 1.25 % / 12 ≈ 260.42 and the monthly insurance 1200 / 12 =
        // 100.
        QVERIFY(nearCent(m->paymentPerMonthWithoutPmi(), monthlyEquivalent + 250000 * 0.0125 / 12 + 100));
        QVERIFY(nearCent(m->totalInterest(), ref.interest));
        // Dividing the total PMI by one period's PMI and rounding gives the number of PMI
        // payments, which must equal the reference count.
        QCOMPARE(int(std::lround(m->totalPmi() / (225000 * 0.005 / perYearOf(c.frequency)))),
                 ref.pmiPayments);
        // PMI ends with the last payment whose opening balance is above 80 % of the price.
        QCOMPARE(m->pmiValidBefore(), ref.rows.at(ref.pmiPayments - 1).date);
    } else {
        auto *l = static_cast<LoanCalc *>(calc.get());
        QVERIFY(nearCent(l->monthlyPaymentWithPmi(), monthlyEquivalent));
        QVERIFY(nearCent(l->totalInterest(), ref.interest));
        QCOMPARE(l->totalPayments(), ref.rows.size());
    }
    // The yearly view folds by calendar year.
    const PaymentRows &years = calc->annualRows();
    // The first yearly row is dated 1 January of the start year, even for a start in mid-March.
    QCOMPARE(years.first().date, QDate(c.start.year(), 1, 1));
    QCOMPARE(years.last().date.year(), ref.rows.last().date.year());
}

// The published Canadian figures, and what accelerated biweekly saves against monthly.
void TstFrequency::acceleratedSaving()
{
    Case canada;
    canada.amount = 500000;
    canada.rate = 0.05;
    canada.term = 25;
    canada.semiAnnual = true;
    // Rounded to cents before the exact comparison, for 500000 at 5 % over 25 years, semi-annual
    // and then per payment.
    QCOMPARE(std::round(calculated(canada)->payment() * 100) / 100, 2908.02);
    canada.semiAnnual = false;
    QCOMPARE(std::round(calculated(canada)->payment() * 100) / 100, 2922.95);

    Case monthly;
    Case accelerated;
    accelerated.frequency = "acceleratedBiweekly";
    // plain is the default monthly loan: 360 rows from 2025-01-01, the last on 2054-12-01.
    const Reference plain = reference(monthly);
    const Reference fast = reference(accelerated);
    const auto calc = calculated(accelerated);
    QVERIFY(nearCent(calc->acceleratedSaving(), plain.interest - fast.interest));
    // The first term is zero when the monthly schedule runs its full 360 rows to 2054-12-01. The
    // second term counts the months from the accelerated payoff to that end.
    const int sooner = monthsFrom(plain.rows.last().date, QDate(2054, 12, 1))
                       + monthsFrom(fast.rows.last().date, plain.rows.last().date);
    QCOMPARE(calc->acceleratedMonthsSaved(), sooner);
    // Accelerated biweekly must finish more than four years sooner.
    QVERIFY(calc->acceleratedMonthsSaved() > 12 * 4);
    // Extras do not change what the frequency saves; they save on top of it.
    accelerated.monthly = 100;
    const auto withExtras = calculated(accelerated);
    // The saving from the frequency is still measured without extras. interestSaved and
    // paymentsSaved measure the extras against the accelerated schedule that has none.
    QVERIFY(nearCent(withExtras->acceleratedSaving(), plain.interest - fast.interest));
    QVERIFY(nearCent(withExtras->interestSaved(), fast.interest - reference(accelerated).interest));
    QCOMPARE(withExtras->paymentsSaved(), fast.rows.size() - reference(accelerated).rows.size());
    // A plain frequency saves nothing by itself.
    Case biweekly;
    biweekly.frequency = "biweekly";
    QCOMPARE(calculated(biweekly)->acceleratedSaving(), 0.0);
    QCOMPARE(calculated(biweekly)->acceleratedMonthsSaved(), 0);
}

// The mortgage's totals follow the rows, and its monthly figures stay monthly.
void TstFrequency::mortgageFigures()
{
    Case c;
    c.mortgage = true;
    c.frequency = "weekly";
    const auto calc = calculated(c);
    auto *m = static_cast<MortgageCalc *>(calc.get());
    // The monthly tax and insurance are the yearly amounts over 12 even when payments are weekly,
    // and they compare exactly.
    QCOMPARE(m->taxPerMonth(), 250000 * 0.0125 / 12);
    QCOMPARE(m->insurancePerMonth(), 100.0);
    // 225000 × 0.005 / 12 = 93.75, charged on the original loan.
    QVERIFY(nearCent(m->pmiPerMonth(), 225000 * 0.005 / 12));
    long double sum = 0;
    for (const PaymentRow &row : calc->monthlyRows())
        sum += row.principal + row.interest + row.taxes;
    // The rows are summed one by one, so a tolerance of a full cent allows for their accumulated
    // rounding.
    QVERIFY(std::fabs(m->totalPayment() - sum) < 0.01);
    // 1560 weekly rows of 3125/52 make 30 years of 3125, that is 93750.
    QVERIFY(nearCent(m->totalTaxes(), 250000 * 0.0125 * 30));
    QVERIFY(nearCent(m->totalInsurance(), 1200 * 30));
}

// An adjustable rate changes at the first payment on or after the 1st of its month.
void TstFrequency::adjustmentAtFirstPaymentOfItsMonth()
{
    // The loan holds 5 % for five years, then adjusts every six months toward 8 %. The first cap
    // of 2 % gives 7 %, and the periodic cap of 1 % then gives 8 %. The life cap of 5 % would
    // allow up to 10 %, so 8 % is reached.
    LoanCalc calc;
    calc.setPrincipal(300000);
    calc.setStartDate(kStart);
    calc.setRate(0.05);
    calc.setTerm(30);
    calc.setArmFixedYears(5);
    calc.setArmAdjustMonths(6);
    calc.setArmFullyIndexedRate(0.08);
    calc.setArmFirstCap(0.02);
    calc.setArmPeriodicCap(0.01);
    calc.setArmLifeCap(0.05);
    calc.setPaymentFrequency("biweekly");
    calc.recalculate();
    const PaymentRows &rows = calc.monthlyRows();
    // 2030-01-01 is 1826 days on: payment 131 (2030-01-09) is the first after it; the
    // second adjustment, 2030-07-01 (2007 days), is payment 144 (2030-07-10).
    QCOMPARE(rows.at(131).date, QDate(2030, 1, 9));
    QCOMPARE(rows.at(144).date, QDate(2030, 7, 10));
    // The annual rate implied by a row: its interest over the previous closing balance, times 26.
    auto rateOf = [&](int i) { return rows.at(i).interest / rows.at(i - 1).balance * 26; };
    QVERIFY(std::fabs(rateOf(130) - 0.05) < 1e-9);
    QVERIFY(std::fabs(rateOf(131) - 0.07) < 1e-9);
    QVERIFY(std::fabs(rateOf(143) - 0.07) < 1e-9);
    QVERIFY(std::fabs(rateOf(144) - 0.08) < 1e-9);
    // The new payment pays the balance off over the payments left.
    const double p = annuity(rows.at(130).balance, 0.07L / 26, 780 - 131);
    QVERIFY(nearCent(rows.at(131).principal + rows.at(131).interest, p));
    // The adjustments change the payment but not the number of payments.
    QCOMPARE(rows.size(), 780);
    QVERIFY(rows.last().balance < 0.01);
    QVERIFY(nearCent(calc.armHighestRate(), 0.08));
}

// The new keys are written only when not default, and read back.
void TstFrequency::storedKeys()
{
    LoanCalc calc;
    QVariantMap map;
    // A default calculator writes neither key.
    calc.saveToMap(map);
    QVERIFY(!map.contains("paymentFrequency"));
    QVERIFY(!map.contains("compounding"));
    calc.setPaymentFrequency("acceleratedWeekly");
    calc.setCompounding("semiAnnual");
    calc.saveToMap(map);
    QCOMPARE(map.value("paymentFrequency").toString(), QString("acceleratedWeekly"));
    QCOMPARE(map.value("compounding").toString(), QString("semiAnnual"));
    LoanCalc loaded;
    // Set to weekly beforehand, so the load is shown to overwrite an existing value.
    loaded.setPaymentFrequency("weekly");
    loaded.loadFromMap(map);
    QCOMPARE(loaded.paymentFrequency(), QString("acceleratedWeekly"));
    QCOMPARE(loaded.compounding(), QString("semiAnnual"));
    // A map written before the keys existed, or with words no version wrote, loads the defaults.
    map.remove("paymentFrequency");
    // "daily" is not a known compounding word.
    map["compounding"] = "daily";
    loaded.loadFromMap(map);
    // The missing key resets the frequency to monthly, even though loaded held acceleratedWeekly.
    QCOMPARE(loaded.paymentFrequency(), QString("monthly"));
    QCOMPARE(loaded.compounding(), QString("perPayment"));
    calc.setPaymentFrequency("monthly");
    calc.setCompounding("perPayment");
    // The map still holds "daily" under compounding, so this also checks that saving the defaults
    // leaves no such key behind.
    calc.saveToMap(map);
    QVERIFY(!map.contains("paymentFrequency"));
    QVERIFY(!map.contains("compounding"));
}

void TstFrequency::refusesUnknownWords()
{
    LoanCalc calc;
    QSignalSpy refused(&calc, &BaseCalc::inputRefused);
    QSignalSpy changed(&calc, &BaseCalc::paymentFrequencyChanged);
    // "fortnightly" is refused, and so is the empty compounding word.
    calc.setPaymentFrequency("fortnightly");
    calc.setCompounding("");
    QCOMPARE(refused.count(), 2);
    // The refused frequency still emits paymentFrequencyChanged once, while the value stays
    // monthly.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(calc.paymentFrequency(), QString("monthly"));
    QCOMPARE(calc.compounding(), QString("perPayment"));
}

int main(int argc, char **argv)
{
    // Runs before QGuiApplication is built, so that the offscreen choice takes effect when no
    // display is available.
    useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    setApplicationIdentity();
    TstFrequency test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frequency.moc"
