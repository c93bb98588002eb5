// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// The service's form parser, APR arithmetic and pricing entry point, driven directly: worked
// cases, then random forms (a property test) that must never crash and always get a
// well-formed reply.
#include "aprcalculator.h"
#include "form.h"
#include "jsonwriter.h"
#include "rateengine.h"
#include "calc/offercost.h"

#include <QtTest>

#include <cmath>
#include <map>
#include <random>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

const char *const offerMembers[] = {
    "advertiser",        "logo",        "estpayment", "apr",  "rate",     "fees",
    "originationpoints", "lockdays",    "date",       "cpc",  "firstcap", "addcap",
    "lifecap",           "indexedrate", "floorrate",  "nmls", "slicense"};

// Builds a path inside the directory named by QUARVEL_SERVICE_DATA. initTestCase refuses an empty
// variable first, so a later call never yields a bare "/name" at the filesystem root.
QString dataFile(const char *name)
{
    return qEnvironmentVariable("QUARVEL_SERVICE_DATA") + "/" + name;
}

// name=value|name=value, or "error: ..." when the form was refused.
QString describe(const Form &form)
{
    // A refused form reports only its error text, and none of its fields, so a row that expects an
    // error also checks that nothing was half-parsed into view.
    if (!form.ok())
        return "error: " + QString::fromStdString(form.error());
    QStringList parts;
    // Fields are joined in the order the form returns them, so each expected string checks the
    // order of the fields as well as their names and values.
    for (const auto &field : form.fields())
        parts << QString::fromStdString(field.first + "=" + field.second);
    return parts.join('|');
}

// Percent-encodes like the program's encoder: unreserved characters, '$' and '+' stay.
std::string encode(const std::string &text)
{
    // Escaped bytes use upper-case hex digits. For example, '&' (0x26) becomes "%26" and a space
    // becomes "%20".
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Iterating as unsigned char keeps bytes above 0x7f non-negative. This matters for
    // std::isalnum and for the shift below, which then always gives an index from 0 to 15.
    for (unsigned char c : text) {
        // '$' and '+' are left literal, as the parser in formParsing keeps a '+' as a plus rather
        // than reading it as a space.
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '$' || c == '+') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// All three random tests seed from here, at offsets 0, 1 and 2. Setting one environment value
// therefore replays a failing run exactly, and initTestCase logs the value used.
unsigned long long seed()
{
    bool ok = false;
    const unsigned long long value = qEnvironmentVariable("QUARVEL_PROPERTY_SEED").toULongLong(&ok);
    // An unset or non-numeric variable falls back to a fixed default, so runs without the variable
    // are repeatable too.
    return ok ? value : 20251216ULL;
}

int iterations()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("QUARVEL_PROPERTY_ITERATIONS", &ok);
    // A missing, unparsable, zero or negative count falls back to 20000. formRoundTrip runs a
    // quarter of whatever is chosen.
    return ok && value > 0 ? value : 20000;
}

} // namespace

// Qt Test runs the private slots in declaration order, after initTestCase. Each slot ending in
// _data supplies the rows for the slot of the same name, which then runs once per row.
class TestServicePricing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formParsing_data();
    void formParsing();
    void formRoundTrip();
    void jsonStrings_data();
    void jsonStrings();
    void aprOfFixedLoans_data();
    void aprOfFixedLoans();
    void aprWithoutAnswer();
    void armScheduleFollowsTheCaps_data();
    void armScheduleFollowsTheCaps();
    void programCostStepsTheServiceRates_data();
    void programCostStepsTheServiceRates();
    void offersAreWrittenInFull_data();
    void offersAreWrittenInFull();
    void randomFormsGetWellFormedReplies();
    void randomCriteriaArePricedOrExplained();

private:
    // Built once in initTestCase from the data directory's sheet and ZIP table, and used by the
    // two random tests. offersAreWrittenInFull builds its own engine from textSheet instead.
    std::unique_ptr<RateEngine> m_engine;
    // Kept in the fixture so randomCriteriaArePricedOrExplained can ask the ZIP table directly
    // whether a code is a US one, and compare that with the engine's reply.
    ZipStateTable m_zips;
};

void TestServicePricing::initTestCase()
{
    // On failure QVERIFY2 returns from initTestCase, and Qt Test then skips every other slot,
    // before any file is loaded.
    QVERIFY2(!qEnvironmentVariable("QUARVEL_SERVICE_DATA").isEmpty(), "QUARVEL_SERVICE_DATA unset");
    // The ZIP table is loaded before the engine because the engine's constructor takes it as an
    // argument.
    m_zips = ZipStateTable::load(dataFile("zip-states.csv").toStdString());
    m_engine = std::make_unique<RateEngine>(RateSheet::load(dataFile("rates.json").toStdString()), m_zips);
    // Printed so that a failing random run can be repeated by setting the same seed and count.
    qInfo("property seed %llu, %d iterations", seed(), iterations());
}

void TestServicePricing::formParsing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("two fields") << QByteArray("a=1&b=2") << "a=1|b=2";
    // A '+' stays a plus instead of becoming a space, so prices written in exponent form such as
    // 1.5e+06 survive decoding.
    QTest::newRow("plus stays a plus") << QByteArray("p=$1.5e+06") << "p=$1.5e+06";
    QTest::newRow("%20 is a space") << QByteArray("ea=Application%20start") << "ea=Application start";
    QTest::newRow("encoded separators") << QByteArray("x=a%26b%3Dc%23") << "x=a&b=c#";
    QTest::newRow("UTF-8") << QByteArray("x=%E2%98%83") << QString::fromUtf8("x=\xE2\x98\x83");
    // A pair without '=' gets an empty value, exactly as "b=" would.
    QTest::newRow("empty value and no '='") << QByteArray("a=&b") << "a=|b=";
    QTest::newRow("empty pairs skipped") << QByteArray("&a=1&&b=2&") << "a=1|b=2";
    // Only the first '=' separates name from value; later ones belong to the value.
    QTest::newRow("'=' inside a value") << QByteArray("a=b=c") << "a=b=c";
    QTest::newRow("no name") << QByteArray("=1") << "error: a field has no name";
    QTest::newRow("bad hex") << QByteArray("a=%G0") << "error: malformed percent-encoding";
    QTest::newRow("cut escape") << QByteArray("a=%4") << "error: malformed percent-encoding";
    QTest::newRow("lone percent") << QByteArray("a=%") << "error: malformed percent-encoding";
    // The UTF-8 check runs on the decoded bytes, so a percent escape cannot smuggle in a lone
    // continuation byte, a surrogate or a code point above the Unicode range.
    QTest::newRow("stray continuation byte") << QByteArray("a=%80") << "error: text is not valid UTF-8";
    QTest::newRow("surrogate") << QByteArray("a=%ED%A0%80") << "error: text is not valid UTF-8";
    QTest::newRow("past U+10FFFF") << QByteArray("a=%F4%90%80%80") << "error: text is not valid UTF-8";
    QTest::newRow("cut sequence") << QByteArray("a=%E2%98") << "error: text is not valid UTF-8";
    QTest::newRow("raw high byte") << QByteArray("a=\xff") << "error: text is not valid UTF-8";
    // Control characters are refused in names as well as values, as the next row shows.
    QTest::newRow("NUL") << QByteArray("a=%00") << "error: text contains control characters";
    QTest::newRow("newline in a name") << QByteArray("a%0A=1") << "error: text contains control characters";
    // A repeated name is refused outright rather than letting one of the values win.
    QTest::newRow("duplicate") << QByteArray("a=1&a=2") << "error: field 'a' appears more than once";
    // A 65-byte name and a 2049-byte value are each refused, each with its own message. Only the
    // value's message names its field.
    QTest::newRow("long name") << QByteArray(65, 'n') + "=1"
                               << "error: a field name is too long";
    QTest::newRow("long value") << "a=" + QByteArray(2049, 'v') << "error: field 'a' is too long";
}

void TestServicePricing::formParsing()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    // Parsing and rendering go through describe, so one string comparison covers the fields, their
    // order, or the exact error text.
    QCOMPARE(describe(Form::parse(body.toStdString())), expected);
}

void TestServicePricing::formRoundTrip()
{
    // Any fields, encoded as the program encodes them, decode to themselves, unless they hold
    // text the parser refuses (invalid UTF-8, control characters).
    std::mt19937_64 random(seed());
    // Runs a quarter of the configured iterations, with 5000 rounds at the default.
    for (int n = 0; n < iterations() / 4; ++n) {
        std::vector<std::pair<std::string, std::string>> fields;
        std::string body;
        bool acceptable = true;
        // From 0 to 5 fields. With none, the body is empty and must parse successfully with no
        // fields.
        const int count = static_cast<int>(random() % 6);
        for (int k = 0; k < count; ++k) {
            // Names are f0, f1 and so on, distinct and plain ASCII, so the duplicate rule never
            // trips and names never need escaping.
            std::string name = "f" + std::to_string(k);
            std::string value;
            const int length = static_cast<int>(random() % 12);
            for (int c = 0; c < length; ++c) {
                // One byte in three is fully random and may be invalid UTF-8 or a control
                // character. The rest come from characters with meaning in a form: separators,
                // '%', '#', '$', '+', space and digits.
                const unsigned char byte =
                    random() % 3 == 0 ? static_cast<unsigned char>(random()) : "az$+ &=%#09"[random() % 11];
                value.push_back(static_cast<char>(byte));
            }
            // Whether a form should be accepted is computed from the same rules the parser
            // applies: valid UTF-8 and no byte below 0x20 or equal to 0x7f. A single bad field
            // makes the whole form unacceptable.
            bool control = false;
            for (unsigned char c : value)
                control = control || c < 0x20 || c == 0x7f;
            acceptable = acceptable && Form::isValidUtf8(value) && !control;
            // The '&' is written only between pairs, so a valid body never has empty pairs.
            body += (body.empty() ? "" : "&") + name + "=" + encode(value);
            fields.emplace_back(name, value);
        }
        const Form form = Form::parse(body);
        // The body is printed on failure so the case can be replayed by hand.
        QVERIFY2(form.ok() == acceptable, body.c_str());
        // An accepted form must give back the same name/value pairs in the same order. A refused
        // one must hold no fields and a non-empty error.
        if (acceptable)
            QVERIFY2(form.fields() == fields, body.c_str());
        else
            QVERIFY(form.fields().empty() && !form.error().empty());
    }
}

void TestServicePricing::jsonStrings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("plain") << QByteArray("Orvane Savings Bank") << QByteArray("\"Orvane Savings Bank\"");
    QTest::newRow("quote and backslash") << QByteArray("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
    QTest::newRow("control characters") << QByteArray("a\nb\x01", 4) << QByteArray("\"a\\u000ab\\u0001\"");
    QTest::newRow("UTF-8 kept") << QByteArray("\xE2\x98\x83") << QByteArray("\"\xE2\x98\x83\"");
    // Each byte of invalid UTF-8 is replaced by the three-byte UTF-8 replacement character. The
    // overlong pair therefore gives two replacements, while the '/' between them is written
    // unescaped.
    QTest::newRow("invalid UTF-8 replaced")
        << QByteArray("a\xff/\xC0\xAF") << QByteArray("\"a\xEF\xBF\xBD/\xEF\xBF\xBD\xEF\xBF\xBD\"");
    // A truncated sequence gives one replacement per byte present, here two.
    QTest::newRow("cut sequence") << QByteArray("\xE2\x98") << QByteArray("\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

void TestServicePricing::jsonStrings()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);

    std::string out;
    // The explicit size keeps any embedded NUL from cutting the view short.
    JsonWriter::appendString(out, std::string_view(text.constData(), text.size()));
    QCOMPARE(QByteArray::fromStdString(out), written);
    // With a null callback and exceptions off, nlohmann returns a discarded value instead of
    // throwing. The check therefore confirms that the output on its own parses as one JSON string.
    QVERIFY(json::parse(out, nullptr, false).is_string());
}

void TestServicePricing::aprOfFixedLoans_data()
{
    QTest::addColumn<double>("loan");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("charges");
    QTest::addColumn<double>("expected");

    // With no charges, the APR must equal the note rate to within the tolerance, including at a
    // zero rate.
    QTest::newRow("no charges, 30 years") << 200000.0 << 6.0 << 360 << 0.0 << 6.0;
    QTest::newRow("no charges, 10 years") << 50000.0 << 7.375 << 120 << 0.0 << 7.375;
    QTest::newRow("no charges, zero rate") << 12000.0 << 0.0 << 12 << 0.0 << 0.0;
    // Reference values solved independently in 50-digit decimal arithmetic.
    QTest::newRow("$3,000 fees") << 200000.0 << 6.0 << 360 << 3000.0 << 6.1415429027550846;
    QTest::newRow("fees and a point, 15 years") << 150000.0 << 5.5 << 180 << 3500.0 << 5.8654370772136806;
    // $12,000 in twelve payments of $1,000 without interest, $600 charged: 9.5770 %.
    QTest::newRow("zero rate with charges") << 12000.0 << 0.0 << 12 << 600.0 << 9.5770491329634;
}

void TestServicePricing::aprOfFixedLoans()
{
    QFETCH(double, loan);
    QFETCH(double, rate);
    QFETCH(int, months);
    QFETCH(double, charges);
    QFETCH(double, expected);

    // Gives the runs of level payments for the loan at its note rate.
    const auto runs = AprCalculator::fixedSchedule(loan, rate, months);
    // The charges come off the loan to form the amount financed. The payments stay those of the
    // full loan, which is what pushes the APR above the rate.
    const double apr = AprCalculator::apr(loan - charges, runs, rate);
    // The tolerance is in percentage points; the APR is printed with ten decimals when it misses.
    QVERIFY2(std::fabs(apr - expected) < 1e-7, qPrintable(QString::number(apr, 'f', 10)));
    // Positive charges shrink the amount financed, so the same payments can only discount to it at
    // a higher rate.
    if (charges > 0)
        QVERIFY(apr > rate);
}

void TestServicePricing::aprWithoutAnswer()
{
    const auto runs = AprCalculator::fixedSchedule(100000, 6, 360);
    // NaN is the "no answer" result. A zero, negative or NaN amount financed, or an empty payment
    // list, each gives it.
    QVERIFY(std::isnan(AprCalculator::apr(0, runs, 6)));
    QVERIFY(std::isnan(AprCalculator::apr(-5, runs, 6)));
    QVERIFY(std::isnan(AprCalculator::apr(NAN, runs, 6)));
    QVERIFY(std::isnan(AprCalculator::apr(100000, {}, 6)));
    // Payments that add up to less than the amount financed would need a negative rate.
    QVERIFY(std::isnan(AprCalculator::apr(1000, {{10, 50.0}}, 0)));
    // A rate beyond 1200 % a year is not answered.
    QVERIFY(std::isnan(AprCalculator::apr(1, {{360, 1000.0}}, 6)));
}

void TestServicePricing::armScheduleFollowsTheCaps_data()
{
    QTest::addColumn<double>("fullyIndexed");
    // One rate and one month count per expected run, in order.
    QTest::addColumn<QList<double>>("rates"); // the rate of each run
    QTest::addColumn<QList<int>>("counts");

    // 6 % initial, caps 2/2/5, floor 2.75.
    QTest::newRow("index far above: steps of the caps up to the life cap")
        << 15.0 << QList<double>{6, 8, 10, 11} << QList<int>{60, 12, 12, 276};
    // 7.125 is within the first cap of 6, so the rate moves straight to the index once and holds
    // it for the last 300 months.
    QTest::newRow("index just above: one step") << 7.125 << QList<double>{6, 7.125} << QList<int>{60, 300};
    // The first step falls by the cap from 6 to 4. The next would reach 2 but stops at the 2.75
    // floor, which then holds for the last 288 months.
    QTest::newRow("index below: down by the caps")
        << 1.0 << QList<double>{6, 4, 2.75} << QList<int>{60, 12, 288};
    QTest::newRow("index equal: no change") << 6.0 << QList<double>{6} << QList<int>{360};
}

void TestServicePricing::armScheduleFollowsTheCaps()
{
    QFETCH(double, fullyIndexed);
    QFETCH(QList<double>, rates);
    QFETCH(QList<int>, counts);

    // Only the fixed period and the floor are set. The rows rely on ArmTerms' own caps giving the
    // 2/2/5 named above.
    ArmTerms terms;
    terms.fixedMonths = 60;
    terms.floorRate = 2.75;
    const double loan = 300000;
    const auto runs = AprCalculator::armSchedule(loan, 6.0, fullyIndexed, terms);
    // The run count is checked first, so the indexing below stays in range.
    QCOMPARE(int(runs.size()), rates.size());
    double balance = loan;
    int left = 360;
    for (int k = 0; k < rates.size(); ++k) {
        QCOMPARE(runs[k].count, counts[k]);
        // At each rate change, the payment must be re-computed as the level payment that repays
        // the current balance at the new rate over the months left.
        const double expected = AprCalculator::monthlyPayment(balance, rates[k], left);
        QVERIFY(std::fabs(runs[k].amount - expected) < 1e-6);
        // The balance after each run is carried into the next run's payment check.
        balance = AprCalculator::balanceAfter(balance, rates[k], runs[k].amount, runs[k].count);
        left -= runs[k].count;
    }
    QCOMPARE(left, 0);
    // A remainder below 1e-4 shows that the recast payments repay the loan within the 360 months.
    QVERIFY(std::fabs(balance) < 1e-4); // the loan is repaid exactly
}

// Checks two separate computations against each other: the service's ARM schedule and OfferCost's
// yearly costs from the calc code must agree year by year.
void TestServicePricing::programCostStepsTheServiceRates_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("indexed");
    QTest::addColumn<double>("firstCap");
    QTest::addColumn<QList<double>>("rates"); // the service's, one a run

    // Caps first/2/5, floor (the margin) 2.75, a 5-year fixed period, $300,000 over 30 years.
    QTest::newRow("index far above: up by the caps to the life cap")
        << 6.0 << 15.0 << 2.0 << QList<double>{6, 8, 10, 11};
    // 4.5 is within the first cap below 6, so one step reaches it.
    QTest::newRow("index below the start: down to it") << 6.0 << 4.5 << 2.0 << QList<double>{6, 4.5};
    QTest::newRow("index below the margin: held at the floor")
        << 6.0 << 2.25 << 2.0 << QList<double>{6, 4, 2.75};
    QTest::newRow("start below the margin: raised to the floor")
        << 2.0 << 3.0 << 0.5 << QList<double>{2, 2.75, 3};
}

void TestServicePricing::programCostStepsTheServiceRates()
{
    QFETCH(double, start);
    QFETCH(double, indexed);
    QFETCH(double, firstCap);
    QFETCH(QList<double>, rates);
    // The floor is the margin of 2.75. One point on 300000 is 3000, so the upfront cost is 4500
    // with the fees.
    const double loan = 300000, points = 1, fees = 1500, floor = 2.75;

    ArmTerms service;
    service.fixedMonths = 60;
    service.firstCap = firstCap;
    // addCap and lifeCap keep ArmTerms' values, and the program copies them below, so both
    // computations step with the same caps.
    service.floorRate = floor;
    const auto runs = AprCalculator::armSchedule(loan, start, indexed, service);
    QList<double> stepped;
    for (const PaymentRun &run : runs)
        stepped << run.ratePercent;
    QCOMPARE(stepped, rates);

    OfferCost::Terms program;
    program.loan = loan;
    program.ratePercent = start;
    program.points = points;
    program.fees = fees;
    program.termMonths = 360;
    program.arm = true;
    program.fixedMonths = 60;
    program.firstCap = firstCap;
    program.addCap = service.addCap;
    program.lifeCap = service.lifeCap;
    program.indexedPercent = indexed;
    program.floorPercent = floor;
    // One cumulative cost for each of the 30 loan years.
    const QVector<double> costs = OfferCost::yearlyCosts(program);
    QCOMPARE(costs.size(), 30);

    // The cost over each year from the service's payments and the rates they pay.
    double balance = loan;
    double interest = 0;
    int month = 0;
    for (const PaymentRun &run : runs) {
        for (int k = 0; k < run.count; ++k, ++month) {
            // The month's interest is the balance times the run's annual rate divided by 1200. For
            // example, 300000 at 6 % gives 1500.
            const double due = balance * run.ratePercent / 1200.0;
            interest += due;
            // Only the part of the payment beyond the interest reduces the balance.
            balance -= run.amount - due;
            // At the end of each 12th month, the expected cost is the upfront 4500 plus all
            // interest paid so far. The interest is never reset, so the costs are running totals,
            // and month / 12 indexes years 0 to 29.
            if ((month + 1) % 12 == 0) {
                const double expected = points / 100 * loan + fees + interest;
                QVERIFY2(std::fabs(costs.at(month / 12) - expected) < 1e-6,
                         qPrintable(QString("year %1: %2 against %3")
                                        .arg(month / 12 + 1)
                                        .arg(costs.at(month / 12), 0, 'f', 6)
                                        .arg(expected, 0, 'f', 6)));
            }
        }
    }
    // The service's runs must cover exactly the 360 months of the term.
    QCOMPARE(month, 360);
}

namespace {

// A sheet whose offers use every kind of text an offer holds: a name to escape and one in UTF-8,
// cents and thousands, rates on sixteenths of a percent (halves of the third decimal), a
// license naming the state twice, a lender limited to one state and to 80 % loan-to-value, an ARM.
const char *const textSheet = R"({
  "effectiveDate": "2024-02-29",
  "loanLimits": { "min": 1000, "max": 5000000 },
  "conformingLimit": 700000, "jumboAdjustment": 0.25, "refinanceAdjustment": 0.125, "rateStep": 0.0625,
  "armIndex": { "name": "Test index", "value": 4.3 },
  "products": [
    { "id": 1, "name": "30 year fixed", "termYears": 30 },
    { "id": 5, "name": "5/1 ARM", "termYears": 30, "fixedYears": 5,
      "caps": { "first": 2, "additional": 2, "life": 5 }, "margin": 2.75 }
  ],
  "adjustments": { "ltvUpTo": [80, 97], "creditScore": { "740": [0, 0.0625], "660": [0.5, 1] } },
  "lenders": [
    { "name": "Quote \"A\" \\ Lender", "logo": "a.png", "link": "https://a.example/apply", "nmls": "101",
      "license": "{state} MLO-{state}", "states": "*", "maxLtv": 97, "fees": 1295.5, "points": 0.125,
      "lockDays": 30, "par": { "1": 6.0, "5": 5.5 } },
    { "name": "Ünïcode Bank ☃", "logo": "", "link": "https://b.example", "nmls": "202",
      "license": "NMLS 202", "states": ["NY"], "maxLtv": 80, "fees": 0, "points": 1,
      "lockDays": 45, "par": { "1": 5.9375 } },
    { "name": "Cheap Mortgages", "logo": "", "link": "https://c.example/x", "nmls": "303",
      "license": "{state}", "states": "*", "maxLtv": 97, "fees": 2500, "points": 0,
      "lockDays": 60, "par": { "1": 5.875, "5": 5.0 } },
    { "name": "Alpha Lending", "logo": "", "link": "https://d.example", "nmls": "404",
      "license": "{state}", "states": "*", "maxLtv": 97, "fees": 2500, "points": 0,
      "lockDays": 60, "par": { "1": 5.875, "5": 5.0 } }
  ]
})";

// The texts of each lender that no search changes, as the offers must show them.
struct TextLender
{
    // Each text is written as the reply must show it. Fees of 1295.5 appear as "1,295.50", but
    // 2500 appears as "2,500" and 0 as "0", so cents are shown only when they are not zero.
    const char *name;
    const char *logo;
    const char *link;
    const char *nmls;
    const char *fees;
    const char *points;
    const char *lockDays;
};
// Keyed by the letters that open each offers entry in offersAreWrittenInFull_data.
const std::map<std::string, TextLender> textLenders = {
    {"A", {"Quote \"A\" \\ Lender", "a.png", "https://a.example/apply", "101", "1,295.50", "0.125", "30"}},
    {"B", {"Ünïcode Bank ☃", "", "https://b.example", "202", "0", "1", "45"}},
    {"C", {"Cheap Mortgages", "", "https://c.example/x", "303", "2,500", "0", "60"}},
    {"D", {"Alpha Lending", "", "https://d.example", "404", "2,500", "0", "60"}},
};

} // namespace

void TestServicePricing::offersAreWrittenInFull_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("zip");
    // One offer per entry, in the order expected: lender|payment|APR|rate|license.
    QTest::addColumn<QStringList>("offers");
    // A non-empty error means the expected reply is an error object and the offers column is
    // ignored.
    QTest::addColumn<QString>("error");

    // Payments and APRs worked out apart from the service: the annuity formula, and the APR by
    // bisection on the payments discounted month by month, rounded half up.
    auto form = [](const char *type, const char *price, const char *down, const char *band,
                   const char *product, const char *zip) {
        // Fields are always written in the same order, so rows differ only in the values passed.
        return QByteArray("wg=desktop&cc=US&showRates=1&loanType=") + type + "&homePrice=" + price
               + "&downpayment=" + down + "&creditScore=" + band + "&product=" + product + "&zipCode=" + zip;
    };
    // Equal APRs are ordered by name; B lends in New York only.
    QTest::newRow("fixed, New York") << form("purchase", "$165000", "20", "740", "1", "10001") << "1"
                                     << "10001"
                                     << QStringList{"B|786.11|6.031|5.938|NMLS 202",
                                                    "D|780.83|6.053|5.875|NY", "C|780.83|6.053|5.875|NY",
                                                    "A|791.41|6.104|6.000|NY MLO-NY"}
                                     << QString();
    // A jumbo refinance: both adjustments on top of the credit band's; thousands in the payment.
    QTest::newRow("jumbo refinance, ZIP+4")
        << form("refinance", "$1.5e+06", "25", "660", "1", "94103-1234") << "1"
        << "94103"
        << QStringList{"D|7,296.73|6.772|6.750|CA", "C|7,296.73|6.772|6.750|CA",
                       "A|7,390.45|6.899|6.875|CA MLO-CA"}
        << QString();
    // At 5 % down, the loan-to-value is 95, which falls in the column up to 97, so band 740 adds
    // 0.0625. Par 5.0 gives 5.0625, written half up as 5.063. B has no ARM par and does not
    // appear.
    QTest::newRow("ARM") << form("purchase", "$300000", "5", "740", "5", "10001") << "5"
                         << "10001"
                         << QStringList{"D|1,540.85|6.358|5.063|NY", "C|1,540.85|6.358|5.063|NY",
                                        "A|1,629.39|6.523|5.563|NY MLO-NY"}
                         << QString();
    // Two percent down is 98 % loan-to-value, past the table's 97. The reply is an empty list, not
    // an error.
    QTest::newRow("beyond the table's loan-to-value")
        << form("purchase", "$300000", "2", "740", "1", "10001") << "1"
        << "10001" << QStringList() << QString();
    // zipCode is missing as well, yet the expected error names the unknown field. Unknown fields
    // must therefore be reported ahead of missing ones.
    QTest::newRow("unknown field named before a missing one")
        << QByteArray("wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000&downpayment=20"
                      "&creditScore=740&product=1&x=1")
        << "1"
        << "10001" << QStringList() << "unknown field 'x'";
}

// Builds a small engine of its own, builds the whole expected reply, and compares the two byte for
// byte. Formatting, member order and offer order are all checked together.
void TestServicePricing::offersAreWrittenInFull()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, product);
    QFETCH(QString, zip);
    QFETCH(QStringList, offers);
    QFETCH(QString, error);

    const RateEngine engine(RateSheet::fromJson(json::parse(textSheet)),
                            ZipStateTable::parse("100-149,NY\n900-961,CA\n", "zips"));
    std::string expected;
    if (!error.isEmpty()) {
        // ordered_json keeps insertion order and dump() without an indent is compact. The expected
        // text therefore matches only if the reply uses the same member order and spacing.
        expected = nlohmann::ordered_json{{"error", error.toStdString()}}.dump();
    } else {
        const bool arm = product == "5";
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const QString &entry : offers) {
            // Each entry must split into exactly five parts; QCOMPARE returns from the test on a
            // mismatch.
            const QStringList part = entry.split('|');
            QCOMPARE(part.size(), 5);
            // at() throws on a letter missing from textLenders.
            const TextLender &lender = textLenders.at(part[0].toStdString());
            nlohmann::ordered_json offer;
            offer["advertiser"] = lender.name;
            offer["logo"] = lender.logo;
            offer["estpayment"] = part[1].toStdString();
            offer["apr"] = part[2].toStdString();
            offer["rate"] = part[3].toStdString();
            offer["fees"] = lender.fees;
            offer["originationpoints"] = lender.points;
            offer["lockdays"] = lender.lockDays;
            // The sheet's effectiveDate written as month/day/year.
            offer["date"] = "02/29/2024";
            // The lender's link with the product and the five-digit ZIP appended. The zip column
            // gives the five-digit form even when the form sent a ZIP+4.
            offer["cpc"] =
                std::string(lender.link) + "?product=" + product.toStdString() + "&zip=" + zip.toStdString();
            // Caps, indexed rate and floor are filled only for the ARM product. Fixed offers still
            // carry all five members, as empty strings.
            offer["firstcap"] = arm ? "2" : "";
            offer["addcap"] = arm ? "2" : "";
            offer["lifecap"] = arm ? "5" : "";
            offer["indexedrate"] = arm ? "7.063" : ""; // 4.3 + 2.75 on the sheet's sixteenths
            offer["floorrate"] = arm ? "2.750" : "";   // the margin
            offer["nmls"] = lender.nmls;
            offer["slicense"] = part[4].toStdString();
            list.push_back(offer);
        }
        expected = list.dump();
    }
    QCOMPARE(QString::fromStdString(engine.respond(body.toStdString())), QString::fromStdString(expected));
}

void TestServicePricing::randomFormsGetWellFormedReplies()
{
    // Values aimed at the number parsing and decoding, including overflow, NaN and infinity, a
    // subnormal, stray spaces and signs, broken escapes, full-width digits and one past the
    // largest 32-bit int.
    static const char *const nasty[] = {
        "",
        "-1",
        "0",
        "1e999",
        "nan",
        "$nan",
        "$inf",
        "$-0",
        "$1e-320",
        "$0.0000001",
        "$99999999999999999999999",
        "$1.5e+06",
        "$1.5e 06",
        "$ 165000",
        "$165000.",
        "$.5",
        "%00",
        "%ff",
        "%E2%98%83",
        "%",
        "%%",
        "&",
        "=",
        "+",
        "$",
        "$$165000",
        "１２３",
        "165000",
        "740",
        "7",
        "10001",
        "10001-1234",
        "1e3",
        "-5",
        "99",
        "100",
        "2147483648",
    };
    // Listed in the same order as the rows of valid, so one index selects both a name and its
    // accepted values.
    static const char *const fieldNames[] = {
        "wg", "cc", "showRates", "loanType", "homePrice", "downpayment", "creditScore", "product", "zipCode"};
    // Values the service accepts, per field, so that edited forms are often still priced.
    static const std::vector<std::vector<const char *>> valid = {
        {"desktop", "mobile"},
        {"US"},
        {"1"},
        {"purchase", "refinance"},
        {"$250000", "$1.5e+06", "$99999.5", "$2e+06", "$4.5E5"},
        {"0", "5", "40", "99", "07"},
        {"660", "680", "700", "720", "740"},
        {"1", "2", "3", "4", "5", "6", "7"},
        {"94103", "10001-1234", "60601", "99501", "00601"},
    };
    const std::string example = "wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000"
                                "&downpayment=20&creditScore=740&product=1&zipCode=10001";
    // Offset from the round-trip seed so this stream is independent of it.
    std::mt19937_64 random(seed() + 1);
    int arrays = 0;
    int errors = 0;
    for (int n = 0; n < iterations(); ++n) {
        std::string body;
        // Each of the three kinds of body is equally likely.
        switch (random() % 3) {
        case 0: { // random bytes, weighted towards the form's own characters
            const int length = static_cast<int>(random() % 160);
            for (int k = 0; k < length; ++k)
                body.push_back(random() % 2 ? "=&%$+e.0123456789abcdefAF"[random() % 25]
                                            : static_cast<char>(random()));
            break;
        }
        case 1: { // the example with fields replaced, dropped or repeated
            body = example;
            // From 1 to 3 edits per body.
            const int edits = 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < edits; ++k) {
                const std::size_t field = random() % 9;
                const std::string name = fieldNames[field];
                const std::string value = random() % 2 ? valid[field][random() % valid[field].size()]
                                                       : nasty[random() % (sizeof nasty / sizeof *nasty)];
                const std::size_t at = body.find(name + "=");
                // One time in five the field is appended even when already present, producing a
                // duplicate. It is also appended when an earlier edit removed it.
                if (random() % 5 == 0 || at == std::string::npos) {
                    body += "&" + name + "=" + value;
                } else {
                    const std::size_t end = body.find('&', at);
                    // The pair is replaced up to the next '&' or the end. One time in seven it is
                    // removed instead, which leaves an empty pair that the parser skips.
                    body.replace(at, (end == std::string::npos ? body.size() : end) - at,
                                 random() % 7 == 0 ? std::string() : name + "=" + value);
                }
            }
            break;
        }
        default: // the example cut at a random place
            // The cut can fall anywhere from an empty body to the whole example.
            body = example.substr(0, random() % (example.size() + 1));
            break;
        }

        const std::string reply = m_engine->respond(body);
        // Parsing without exceptions; a discarded result means the reply was not JSON at all.
        const json parsed = json::parse(reply, nullptr, false);
        QVERIFY2(!parsed.is_discarded(), body.c_str());
        if (parsed.is_object()) {
            // An error reply must have exactly one member, "error", holding a non-empty string.
            QVERIFY2(parsed.size() == 1 && parsed["error"].is_string()
                         && !parsed["error"].get<std::string>().empty(),
                     body.c_str());
            ++errors;
            continue;
        }
        QVERIFY2(parsed.is_array(), body.c_str());
        ++arrays;
        // Starting at −1 lets the first APR pass. After that, offers must come in non-decreasing
        // APR order.
        double previous = -1;
        for (const json &offer : parsed) {
            // 17 members, each checked by name below, so an offer can hold no other member.
            QCOMPARE(offer.size(), std::size_t(17));
            for (const char *member : offerMembers)
                QVERIFY2(offer[member].is_string(), member);
            // stod throws on non-numeric text, which ends the test with an exception.
            const double apr = std::stod(offer["apr"].get<std::string>());
            QVERIFY(std::isfinite(apr) && apr >= previous);
            previous = apr;
        }
    }
    // Both kinds of reply were exercised.
    qInfo("%d offer lists, %d error objects", arrays, errors);
    // Both kinds of reply must be common: with the default 20000 rounds, more than 1000 priced
    // lists and more than 10000 errors.
    QVERIFY(arrays > iterations() / 20);
    QVERIFY(errors > iterations() / 2);
}

void TestServicePricing::randomCriteriaArePricedOrExplained()
{
    // Criteria of the program's own shape are priced unless the loan is outside the sheet's
    // limits or the ZIP code is not a US one, and then the error says which.
    std::mt19937_64 random(seed() + 2);
    static const int bands[] = {660, 680, 700, 720, 740};
    const RateSheet &sheet = m_engine->sheet();
    for (int n = 0; n < iterations(); ++n) {
        // The price is spread evenly on a log scale from 1000 up to 2e7. For example, a middle
        // draw gives 1000 × √20000, about 141421.
        const double price = std::exp(std::log(1000.0) + (random() % 1000000) / 1e6 * std::log(2e4));
        char priceText[32];
        // For example, 141421.356 is written "141421", and prices from 1e6 up use exponent form
        // such as "1.5e+06", whose '+' the form passes through literally.
        std::snprintf(priceText, sizeof priceText, "%g", price); // six significant digits, as Qt
        const int down = static_cast<int>(random() % 100);
        const int band = bands[random() % 5];
        const int product = 1 + static_cast<int>(random() % 7);
        char zip[8];
        // Five digits with leading zeros, from 00000 to 99999, many of which are not US ZIP codes.
        std::snprintf(zip, sizeof zip, "%05d", static_cast<int>(random() % 100000));
        const bool refinance = random() % 2;
        const std::string body =
            std::string("wg=desktop&cc=US&showRates=1&loanType=") + (refinance ? "refinance" : "purchase")
            + "&homePrice=$" + priceText + "&downpayment=" + std::to_string(down) + "&creditScore="
            + std::to_string(band) + "&product=" + std::to_string(product) + "&zipCode=" + zip;

        const json reply = json::parse(m_engine->respond(body));
        // Recomputed from the printed price rather than the exact double, so the limit test sees
        // the same loan the service does.
        const double loan = std::strtod(priceText, nullptr) * (100 - down) / 100.0;
        const bool inLimits = loan >= sheet.minLoan() && loan <= sheet.maxLoan();
        const bool usZip = !m_zips.stateOf(zip).empty();
        // The ZIP is judged first: a non-US code must give an error starting with "zipCode" even
        // when the loan is also out of limits.
        if (!usZip) {
            QVERIFY2(reply.is_object() && reply["error"].get<std::string>().find("zipCode") == 0,
                     body.c_str());
        } else if (!inLimits) {
            // The loan error need only mention "loan amount" somewhere in its text.
            QVERIFY2(reply.is_object()
                         && reply["error"].get<std::string>().find("loan amount") != std::string::npos,
                     body.c_str());
        } else {
            QVERIFY2(reply.is_array(), body.c_str());
            for (const json &offer : reply) {
                const double rate = std::stod(offer["rate"].get<std::string>());
                const double apr = std::stod(offer["apr"].get<std::string>());
                std::string payment = offer["estpayment"].get<std::string>();
                // Thousands separators are removed first, since stod would stop at the first
                // comma.
                payment.erase(std::remove(payment.begin(), payment.end(), ','), payment.end());
                QVERIFY(std::stod(payment) > 0);
                // Charges are never negative, so a fixed loan's APR is never below its rate.
                if (product <= 4)
                    QVERIFY2(apr >= rate, body.c_str());
                // Products 1 to 4 must have an empty first cap, and products 5 to 7 must have one,
                // the same split the APR check above relies on.
                QCOMPARE(offer["firstcap"].get<std::string>().empty(), product <= 4);
            }
        }
    }
}

// Builds a main that runs the test under a QCoreApplication, without a GUI. Because the class with
// Q_OBJECT is declared in this file, the moc output is included below.
QTEST_GUILESS_MAIN(TestServicePricing)
#include "tst_service_pricing.moc"
