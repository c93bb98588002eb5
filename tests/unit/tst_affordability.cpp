// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/affordabilitycalc.h"
#include "calc/calckinds.h"
#include "calc/valuelists.h"
#include "calc/mortgagecalc.h"
#include "examples.h"
#include "export/exporter.h"
#include "export/scheduletable.h"
#include "favorites/favoritescomparison.h"
#include "tools.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The test's own arithmetic, in long double: the monthly annuity of a loan of 1 and the
// housing payment of a price, PMI while the loan is over 80 % of the price.
struct Case
{
    // Rates and ratios are fractions: rate and pmi are yearly fractions (of the loan), tax a
    // yearly fraction of the price, front and back fractions of monthly income, insurance a yearly
    // amount, hoa a monthly one and term in years; housing() divides the yearly ones by 12.
    double income, debts, front, back, down, rate;
    int term;
    double tax, insurance, hoa, pmi;
};

// Gives the monthly payment per unit of loan over n = 12·term months at r = rate/12. For example,
// rate 0 and term 30 take the early branch and give 1/360 ≈ 0.002778.
long double factor(const Case &c)
{
    const long double n = 12.0L * c.term;
    const long double r = c.rate / 12.0L;
    if (r == 0)
        return 1 / n;
    // The annuity r·g/(g−1) with g = (1+r)^n; at r = 0.005 and n = 360, g ≈ 6.0226 and the factor
    // ≈ 0.0059955, about 6.00 a month per 1,000 borrowed.
    const long double grow = std::pow(1 + r, n);
    return r * grow / (grow - 1);
}

struct Parts
{
    // Each part is a monthly amount at one price, so sum() is the whole housing payment compared
    // against the limit.
    long double pi, tax, insurance, hoa, pmi;
    long double sum() const { return pi + tax + insurance + hoa + pmi; }
};

Parts housing(const Case &c, long double price)
{
    // PMI applies only when the loan is over 80 % of the price, strictly: down 50,000 at price
    // 250,000 gives 200,000 / 250,000 = 0.8, no PMI. The price > 0 test keeps the ratio from
    // dividing by zero.
    const long double loan = price - c.down;
    const bool pmi = price > 0 && loan / price > 0.8L;
    return {factor(c) * loan, c.tax * price / 12, c.insurance / 12.0L, c.hoa, pmi ? c.pmi * loan / 12 : 0};
}

// The highest price the limits allow, by bisection: the payment never falls as the
// price rises (PMI only adds a step), so the prices that fit are one interval from d up.
long double bisectedPrice(const Case &c)
{
    // The payment may reach only the smaller of the two limits. In the first row m = 10,000 gives
    // front 2,800 and back 3,600 − 300 = 3,300, so front binds.
    const long double m = c.income / 12.0L;
    const long double limit = std::min<long double>(c.front * m, c.back * m - c.debts);
    const auto fits = [&](long double p) { return p > 0 && housing(c, p).sum() <= limit; };
    // The cheapest price is the down payment alone (loan 0); if even that fails, as with a
    // negative limit or a zero front ratio, the answer is 0. The floor of 1e-6 keeps the price
    // positive when the down payment is 0.
    if (!fits(std::max<long double>(c.down, 1e-6L)))
        return 0;
    long double low = std::max<long double>(c.down, 1e-6L);
    // low always fits and high is taken not to; 200 halvings of a span of 1e12 leave a gap far
    // under a cent, so low is the highest fitting price to that precision.
    long double high = 1e12L;
    for (int i = 0; i < 200; ++i) {
        const long double mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

// Sets every input before one recalculate(), so the results read afterwards belong to the whole
// case rather than to a half-set one.
void setInputs(AffordabilityCalc &calc, const Case &c)
{
    calc.setAnnualIncome(c.income);
    calc.setMonthlyDebts(c.debts);
    calc.setFrontRatio(c.front);
    calc.setBackRatio(c.back);
    calc.setDownPayment(c.down);
    calc.setRate(c.rate);
    calc.setTerm(c.term);
    calc.setTax(c.tax);
    calc.setInsurance(c.insurance);
    calc.setHoa(c.hoa);
    calc.setPmi(c.pmi);
    calc.recalculate();
}

// Empty output on a failure to finish within 60 seconds or on a non-zero exit, so callers only
// test isEmpty().
QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF the exporter writes for `calc`, its pages split by form feeds.
QString pdfText(BaseCalc &calc, const QString &path)
{
    // An empty string here means that either the PDF could not be saved or pdftotext failed.
    Exporter exporter;
    exporter.setCalc(&calc);
    if (!exporter.savePdf(QUrl::fromLocalFile(path)))
        return QString();
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .replace(QChar(0xA0), QLatin1Char(' '))
        .replace(QChar(0xFB00), QLatin1String("ff")); // the font's ligature
}

// Within half a cent either way, which allows for the calc's double arithmetic against the long
// double reference.
bool nearCent(long double value, long double expected)
{
    return std::fabs(value - expected) < 0.005L;
}

} // namespace

// Needed so Case can be a column type of QTest's data tables.
Q_DECLARE_METATYPE(Case)

class TstAffordability : public QObject
{
    Q_OBJECT

private slots:
    void highestPrice_data();
    void highestPrice();
    void refusedInputs();
    void storedKeys();
    void rateSteps();
    void comparisonAndSummary();
    void mortgageHoa();
    void pdfReports();
};

// limitedBy names the ratio expected to bind, status the calc's verdict, withPmi whether the
// answer carries PMI.
void TstAffordability::highestPrice_data()
{
    QTest::addColumn<Case>("in");
    QTest::addColumn<QString>("limitedBy");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("withPmi");

    // income, debts, front, back, down, rate, term, tax, insurance, hoa, pmi
    QTest::newRow("front binds, PMI")
        << Case{120000, 300, 0.28, 0.36, 60000, 0.065, 30, 0.012, 1500, 0, 0.005} << "front"
        << "ok" << true;
    // m = 7,500: front gives 2,100 but back gives 2,700 − 900 = 1,800, so back binds. The down
    // payment of 100,000 keeps the loan under 80 %.
    QTest::newRow("back binds, no PMI")
        << Case{90000, 900, 0.28, 0.36, 100000, 0.06, 30, 0.01, 1200, 0, 0.005} << "back"
        << "ok" << false;
    // Without PMI 5d fits with room; with it, 5d plus a cent does not.
    QTest::newRow("just avoids PMI") << Case{72000, 0, 0.28, 0.36, 50000, 0.06, 30, 0.012, 1200, 0, 0.01}
                                     << "front"
                                     << "ok" << false;
    // With no down payment the loan is the whole price, a ratio of 1, so PMI always applies.
    QTest::newRow("no down payment") << Case{100000, 500, 0.28, 0.36, 0, 0.07, 30, 0.0125, 1800, 0, 0.0075}
                                     << "front"
                                     << "ok" << true;
    // A zero rate takes the 1/n branch of factor().
    QTest::newRow("rate 0") << Case{60000, 0, 0.28, 0.36, 20000, 0, 30, 0.01, 1200, 0, 0.006} << "front"
                            << "ok" << true;
    QTest::newRow("HOA and high tax")
        << Case{150000, 400, 0.28, 0.36, 80000, 0.055, 30, 0.025, 2400, 450, 0.005} << "front"
        << "ok" << true;
    QTest::newRow("15 years, back binds")
        << Case{200000, 2500, 0.31, 0.43, 150000, 0.05125, 15, 0.009, 2000, 120, 0.004} << "back"
        << "ok" << false;
    // Both limits are 2,500 (front 0.25 · 10,000; back 5,000 − 2,500), and a tie is expected to be
    // reported as front.
    QTest::newRow("tie is front") << Case{120000, 2500, 0.25, 0.5, 40000, 0.05, 30, 0.01, 1200, 0, 0.005}
                                  << "front"
                                  << "ok" << true;
    // m = 5,000: back gives 1,800 − 2,000 = −200, a negative limit that no price can meet.
    QTest::newRow("debts pass the back limit")
        << Case{60000, 2000, 0.28, 0.36, 30000, 0.06, 30, 0.01, 1200, 0, 0.005} << "back"
        << "debts" << false;
    // At the lowest price, 100,000 with no loan, tax 166.67 + insurance 100 + HOA 800 = 1,066.67 a
    // month, over the front limit of 700.
    QTest::newRow("costs of the cheapest home too high")
        << Case{30000, 0, 0.28, 0.36, 100000, 0.06, 30, 0.02, 1200, 800, 0.005} << "front"
        << "costs" << false;
    // With no income both limits are 0, and tax and insurance alone exceed that.
    QTest::newRow("no income") << Case{0, 0, 0.28, 0.36, 30000, 0.06, 30, 0.01, 1200, 0, 0.005} << "front"
                               << "noIncome" << false;
    // A front ratio of 0 makes the housing limit 0 even though back allows 2,400 − 0.
    QTest::newRow("no housing limit")
        << Case{80000, 0, 0, 0.36, 30000, 0.06, 30, 0.01, 1200, 0, 0.005} << "front"
        << "limits" << false;
}

void TstAffordability::highestPrice()
{
    QFETCH(Case, in);
    QFETCH(QString, limitedBy);
    QFETCH(QString, status);
    QFETCH(bool, withPmi);

    AffordabilityCalc calc;
    setInputs(calc, in);
    QCOMPARE(calc.limitedBy(), limitedBy);
    QCOMPARE(calc.status(), status);
    // The reported limit is the same minimum bisectedPrice uses, and it stays unclamped, so the
    // debts row expects −200.
    const double m = in.income / 12;
    QVERIFY(nearCent(calc.maxHousingPayment(), std::min(in.front * m, in.back * m - in.debts)));

    const long double expected = bisectedPrice(in);
    QVERIFY2(nearCent(calc.maxPrice(), expected), qPrintable(QStringLiteral("%1 against %2")
                                                                 .arg(calc.maxPrice(), 0, 'f', 4)
                                                                 .arg(double(expected), 0, 'f', 4)));
    // For refused cases bisectedPrice also gives 0, so the comparison above already held; every
    // result must then be exactly 0.
    if (status != QLatin1String("ok")) {
        QCOMPARE(calc.maxPrice(), 0.0);
        QCOMPARE(calc.maxLoan(), 0.0);
        QCOMPARE(calc.payment(), 0.0);
        return;
    }
    // 5 × 50,000 = 250,000 is exactly the 80 % point, so the price must land there exactly: one
    // cent more would add PMI and no longer fit.
    if (QByteArray(QTest::currentDataTag()) == "just avoids PMI")
        QCOMPARE(calc.maxPrice(), 5 * in.down);
    QCOMPARE(calc.pmiPart() > 0, withPmi);
    QVERIFY(nearCent(calc.maxLoan(), expected - in.down));

    // The parts are recomputed at the reference price, so each part the calc reports is checked on
    // its own, not only their sum.
    const Parts parts = housing(in, expected);
    QVERIFY(nearCent(calc.principalAndInterest(), parts.pi));
    QVERIFY(nearCent(calc.taxPart(), parts.tax));
    QVERIFY(nearCent(calc.insurancePart(), parts.insurance));
    QVERIFY(nearCent(calc.hoaPart(), parts.hoa));
    QVERIFY(nearCent(calc.pmiPart(), parts.pmi));
    QVERIFY(nearCent(calc.payment(), parts.sum()));
    // The 1e-9 only absorbs rounding; the payment must never exceed the limit.
    QVERIFY(calc.payment() <= calc.maxHousingPayment() + 1e-9);
}

void TstAffordability::refusedInputs()
{
    AffordabilityCalc calc;
    QCOMPARE(calc.frontRatio(), 0.28);
    QCOMPARE(calc.backRatio(), 0.36);
    QCOMPARE(calc.term(), 30);

    calc.setAnnualIncome(90000);
    calc.setDownPayment(0);
    calc.setHoa(200);
    // The spy starts after the valid settings, so it counts only changes caused by the refused
    // values below, and it must stay at 0.
    QSignalSpy incomeSpy(&calc, &AffordabilityCalc::annualIncomeChanged);
    for (double bad :
         {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        calc.setAnnualIncome(bad);
        calc.setHoa(bad);
    }
    QCOMPARE(calc.annualIncome(), 90000.0);
    QCOMPARE(calc.hoa(), 200.0);
    QCOMPARE(incomeSpy.count(), 0);

    // Ratios must lie in [0, 1]: the values just outside and NaN are ignored, while the bounds 0
    // and 1 themselves are accepted.
    for (double bad : {-0.01, 1.01, std::numeric_limits<double>::quiet_NaN()}) {
        calc.setFrontRatio(bad);
        calc.setBackRatio(bad);
    }
    QCOMPARE(calc.frontRatio(), 0.28);
    QCOMPARE(calc.backRatio(), 0.36);
    calc.setBackRatio(1);
    calc.setFrontRatio(0);
    QCOMPARE(calc.backRatio(), 1.0);
    QCOMPARE(calc.frontRatio(), 0.0);

    // A down payment of 0 is valid: the whole price is the loan, with PMI.
    calc.setFrontRatio(0.28);
    calc.setRate(0.06);
    calc.setPmi(0.005);
    calc.recalculate();
    QCOMPARE(calc.status(), QStringLiteral("ok"));
    QVERIFY(calc.maxPrice() > 0);
    // With a down payment of 0 the loan equals the price exactly.
    QCOMPARE(calc.maxLoan(), calc.maxPrice());
    QVERIFY(calc.pmiPart() > 0);

    // A term of 0 (a stored map without one) answers nothing rather than dividing by 0.
    calc.setTerm(0);
    // Term 0 would make n = 0 in the annuity, so the calc reports noTerm and a price of 0.
    calc.recalculate();
    QCOMPARE(calc.status(), QStringLiteral("noTerm"));
    QCOMPARE(calc.maxPrice(), 0.0);
}

void TstAffordability::storedKeys()
{
    AffordabilityCalc calc;
    setInputs(calc, {150000, 400, 0.3, 0.4, 80000, 0.055, 20, 0.025, 2400, 450, 0.005});
    QVariantMap map{{"title", "Budget"}};
    // saveToMap adds to the map it is given, keeping the existing title, and also stores the
    // resulting price for the favorites list.
    calc.saveToMap(map);
    for (const char *key : {"annualIncome", "monthlyDebts", "frontRatio", "backRatio", "downPayment", "tax",
                            "insurance", "hoa", "pmi", "rate", "term"})
        QVERIFY2(map.contains(key), key);
    QCOMPARE(map.value("frontRatio").toDouble(), 0.3);
    // The favorites list shows a price: the highest one.
    QCOMPARE(map.value("price").toDouble(), calc.maxPrice());

    // The copy is rebuilt by its kind name from the stored keys alone; after a round trip it must
    // give the same price.
    const std::unique_ptr<BaseCalc> copy = CalcKinds::create("affordability");
    QVERIFY(copy);
    copy->loadFromMap(map);
    copy->recalculate();
    auto *afford = qobject_cast<AffordabilityCalc *>(copy.get());
    QVERIFY(afford);
    calc.recalculate();
    QCOMPARE(afford->maxPrice(), calc.maxPrice());
    QCOMPARE(afford->hoa(), 450.0);
    QCOMPARE(afford->term(), 20);
}

void TstAffordability::rateSteps()
{
    AffordabilityCalc calc;
    setInputs(calc, {120000, 300, 0.28, 0.36, 60000, 0.065, 30, 0.012, 1500, 0, 0.005});
    // Nine steps from 0.055 to 0.075 are 0.0025 apart and centred on the set rate of 0.065, so
    // index 4 is the current rate.
    const QVariantList steps = calc.rateSteps();
    QCOMPARE(steps.size(), 9);
    QVERIFY(qFuzzyCompare(steps.first().toMap().value("rate").toDouble(), 0.055));
    QVERIFY(qFuzzyCompare(steps.last().toMap().value("rate").toDouble(), 0.075));
    QCOMPARE(steps.at(4).toMap().value("maxPrice").toDouble(), calc.maxPrice());
    // A higher rate must always give a strictly lower price.
    for (int i = 1; i < steps.size(); ++i)
        QVERIFY(steps.at(i).toMap().value("maxPrice").toDouble()
                < steps.at(i - 1).toMap().value("maxPrice").toDouble());

    // Rates below 0 are left out; 0 itself stays.
    calc.setRate(0.005);
    calc.recalculate();
    // Around 0.005 the steps would run from −0.005 to 0.015; the two negative ones are dropped,
    // leaving 7, the first of them 0.
    const QVariantList low = calc.rateSteps();
    QCOMPARE(low.size(), 7);
    QCOMPARE(low.first().toMap().value("rate").toDouble(), 0.0);
}

void TstAffordability::comparisonAndSummary()
{
    const QVariantMap mortgage{{"type", "mortgage"},
                               {"title", "House"},
                               {"price", 300000.0},
                               {"downPayment", 60000.0},
                               {"rate", 0.06},
                               {"term", 30},
                               {"startDate", QDate(2025, 1, 1)}};
    AffordabilityCalc calc;
    setInputs(calc, {120000, 300, 0.28, 0.36, 60000, 0.065, 30, 0.012, 1500, 0, 0.005});
    QVariantMap afford{{"type", "affordability"}, {"title", "Budget"}};
    calc.saveToMap(afford);

    FavoritesComparison comparison;
    comparison.setFavorites({mortgage, afford});
    // The columns follow the order of the favorites: the mortgage first, then the budget.
    const QVariantMap house = comparison.columns().at(0).toMap();
    const QVariantMap budget = comparison.columns().at(1).toMap();
    QCOMPARE(budget.value("maxPrice").toDouble(), calc.maxPrice());
    QCOMPARE(budget.value("payment").toDouble(), calc.payment());
    QCOMPARE(budget.value("amount").toDouble(), calc.maxLoan());
    // What needs a schedule does not apply, and no balance curve is drawn for it.
    for (const char *key : {"totalPaid", "payoffDate", "totalInterest", "paymentWithoutPmi"})
        QVERIFY2(!budget.contains(key), key);
    QVERIFY(comparison.curves().at(1).value<CurveValueList>().isEmpty());
    QVERIFY(!house.contains("maxPrice"));
    QVERIFY(house.contains("totalPaid"));

    // Without a price the summary says so rather than showing 0.
    struct Format : SummaryFormat
    {
        QString money(double value, bool) const override { return QString::number(value, 'f', 2); }
        QString percent(double fraction) const override { return QString::number(fraction * 100) + '%'; }
        QString month(const QDate &) const override { return QString(); }
    } format;
    // Debts of 5,000 against a back limit of 3,600 leave no price, so the summary is the single
    // line "None".
    calc.setMonthlyDebts(5000);
    calc.recalculate();
    const QVector<SummaryLine> lines = calc.resultSummary(format);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().value, QStringLiteral("None"));
    QVERIFY(!calc.hasSchedule());
}

void TstAffordability::mortgageHoa()
{
    const QDate start(2024, 3, 1);
    MortgageCalc plain;
    setExampleMortgage(plain, start, 30);
    plain.recalculate();
    MortgageCalc withHoa;
    setExampleMortgage(withHoa, start, 30);
    withHoa.setHoa(175);
    withHoa.recalculate();

    QCOMPARE(withHoa.hoaPerMonth(), 175.0);
    QVERIFY(nearCent(withHoa.paymentPerMonth(), plain.paymentPerMonth() + 175));
    QVERIFY(nearCent(withHoa.paymentPerMonthWithoutPmi(), plain.paymentPerMonthWithoutPmi() + 175));
    QVERIFY(nearCent(withHoa.totalHoa(), 175.0 * 360));
    QVERIFY(nearCent(withHoa.totalPayment(), plain.totalPayment() + 175.0 * 360));
    QCOMPARE(withHoa.totalInterest(), plain.totalInterest());
    QCOMPARE(withHoa.totalPmi(), plain.totalPmi());
    QCOMPARE(withHoa.monthlyRows().size(), 360);
    // The rows' taxes field includes the dues, so each row is 175 above the plain one.
    for (int i : {0, 100, 359})
        QVERIFY(nearCent(withHoa.monthlyRows().at(i).taxes, plain.monthlyRows().at(i).taxes + 175));

    // The table gives the dues a column of their own; PMI keeps its amounts.
    withHoa.setMode(BaseCalc::Monthly);
    withHoa.recalculate();
    const ScheduleTable table(withHoa);
    QVERIFY(table.header().contains("HOA"));
    // Cents: 175.00 a month is 17,500, and 360 months of it 6,300,000.
    QCOMPARE(table.cents(0, ScheduleTable::Hoa), 17500);
    QCOMPARE(table.totalCents(ScheduleTable::Hoa), 17500LL * 360);
    QCOMPARE(table.cents(0, ScheduleTable::Pmi), std::llround(withHoa.pmiPerMonth() * 100));
    plain.setMode(BaseCalc::Monthly);
    plain.recalculate();
    QVERIFY(!ScheduleTable(plain).header().contains("HOA"));

    // Extra payments that end the loan early end the dues with it.
    withHoa.setExtraMonthly(1000);
    // An extra 1,000 a month pays off early, and the dues are counted only for the months actually
    // made.
    withHoa.recalculate();
    const int made = withHoa.monthlyRows().size();
    QVERIFY(made < 360);
    QVERIFY(nearCent(withHoa.totalHoa(), 175.0 * made));

    // The key is stored only while the dues are set.
    QVariantMap map;
    // The same map is written three times: "hoa" must appear only while the dues are non-zero, and
    // must be removed again when they return to 0.
    plain.saveToMap(map);
    QVERIFY(!map.contains("hoa"));
    withHoa.saveToMap(map);
    QCOMPARE(map.value("hoa").toDouble(), 175.0);
    withHoa.setHoa(0);
    withHoa.saveToMap(map);
    QVERIFY(!map.contains("hoa"));
}

void TstAffordability::pdfReports()
{
    // The text is read back through pdftotext, so the test is skipped where that program is
    // missing.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");
    QTemporaryDir dir;

    // The inputs, the price and the payment's parts on one page; no schedule, no chart.
    AffordabilityCalc afford;
    setInputs(afford, {150000, 400, 0.28, 0.36, 80000, 0.055, 30, 0.025, 2400, 450, 0.005});
    const QString text = pdfText(afford, dir.filePath("afford.pdf"));
    QVERIFY(!text.isEmpty());
    // pdftotext separates pages with form feeds; one non-empty part means one page.
    QCOMPARE(text.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), 1);
    for (const QString &expected :
         {QStringLiteral("Affordability"), QStringLiteral("Income a year"), QStringLiteral("$150,000"),
          Tools::currencyText("en-US", std::floor(afford.maxPrice()), false),
          Tools::currencyText("en-US", afford.payment()), Tools::currencyText("en-US", afford.pmiPart()),
          QStringLiteral("$450.00"), QStringLiteral("Limited by")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " in " + text));
    // No payoff date appears, since the affordability report has no schedule.
    QVERIFY2(!text.contains(QStringLiteral("Payoff date")), qPrintable(text));

    // A mortgage's report names its HOA dues only where there are any.
    MortgageCalc mortgage;
    setExampleMortgage(mortgage, QDate(2024, 3, 1), 30);
    mortgage.recalculate();
    QVERIFY(!pdfText(mortgage, dir.filePath("plain.pdf")).contains(QStringLiteral("HOA")));
    mortgage.setHoa(120);
    mortgage.recalculate();
    const QString withHoa = pdfText(mortgage, dir.filePath("hoa.pdf"));
    QVERIFY(withHoa.contains(QStringLiteral("$120.00 a month")));
    // The total dues over 30 years: 120 × 360 = 43,200.
    QVERIFY(withHoa.contains(Tools::currencyText("en-US", 120.0 * 360)));
}

QTEST_MAIN(TstAffordability)
#include "tst_affordability.moc"
