// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// quarvel-service over real HTTP on loopback: each endpoint, its errors and its limits.
#include "httpclient.h"
#include "serviceprocess.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cmath>
#include <functional>
#include <signal.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

using nlohmann::json;

namespace {

// The search form the desktop client posts: a $165,000 purchase, 20 % down, credit score 740,
// product 1, ZIP 10001. Most search tests change one field of it through withField. The literal $
// before the price is part of the accepted format; the "amount without $" error row shows a price
// without it is refused.
const std::string exampleBody = "wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000"
                                "&downpayment=20&creditScore=740&product=1&zipCode=10001";
// Sent with every form POST. httpLimits shows that text/plain gets 415 and that a charset
// parameter after this type is still accepted.
const char *const formType = "application/x-www-form-urlencoded";
// The 17 members every offer must carry as strings. exampleBodyPricesOffers also checks that an
// offer has exactly 17 members, so with all of these present no other member can be there.
const char *const offerMembers[] = {
    "advertiser",        "logo",        "estpayment", "apr",  "rate",     "fees",
    "originationpoints", "lockdays",    "date",       "cpc",  "firstcap", "addcap",
    "lifecap",           "indexedrate", "floorrate",  "nmls", "slicense"};
// Percent-encoded client id. collectStoresHits expects the stored cid column to hold it decoded,
// with the braces restored.
const std::string clientId = "%7B0f8fad5b-d9cb-469f-a165-70867728950e%7D";
// Prefix shared by the analytics test hits: protocol version, tracking id and client id.
// collectRefusesInvalidHits shows that a hit lacking any of these three is refused. A hit type t
// must still be appended before the service stores anything.
const std::string hitHead = "v=1&tid=UA-10000000-1&cid=" + clientId;
// Sent as the User-Agent header by collectStoresHits, whose stored row must repeat it character
// for character.
const char *const userAgent = "Mozilla/5.0 (Windows; en-us) GAnalytics/1.0 (Qt/5.3.0 )";

// The example body with one field replaced (value null: the field left out).
std::string withField(const std::string &name, const char *value)
{
    // Rebuilds the body pair by pair, keeping the original order. For example,
    // withField("zipCode", "94103") gives the example body with only the last pair changed,
    // withField("product", nullptr) drops product=1, and withField("debug", "1") appends &debug=1
    // because no pair has that name.
    std::string out;
    std::string rest = exampleBody;
    bool replaced = false;
    while (!rest.empty()) {
        // On the last pair amp is npos: substr(0, npos) takes the whole remainder and rest is
        // emptied, which ends the loop.
        const std::size_t amp = rest.find('&');
        const std::string pair = rest.substr(0, amp);
        rest = amp == std::string::npos ? std::string() : rest.substr(amp + 1);
        std::string piece = pair;
        // Only the part before '=' is compared, so "zipCode=10001" matches the name zipCode. A
        // pair with no '=' is compared whole.
        if (pair.substr(0, pair.find('=')) == name) {
            replaced = true;
            // A null value drops the matched pair instead of rewriting it.
            if (!value)
                continue;
            piece = name + "=" + value;
        }
        // The separator is only added between kept pieces, so dropping the first pair leaves no
        // leading '&'.
        out += (out.empty() ? "" : "&") + piece;
    }
    // The name was not in the body, so the field is added at the end. The unknown-field error row
    // depends on this.
    if (!replaced && value)
        out += "&" + name + "=" + value;
    return out;
}

// Reads a money string as the service formats it, dropping thousands separators: "1,199.10"
// becomes 1199.10. It throws if the value is not a string or holds no number, which fails the
// calling test.
double amount(const json &text)
{
    std::string s = text.get<std::string>();
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    return std::stod(s);
}

// Level monthly payment of an amortised loan, with the monthly rate as the annual percent divided
// by 1200. For $132,000 at 6 % over 360 months, i is 0.005 and the payment is about 791.41. The
// formula needs a non-zero rate.
double payment(double principal, double ratePercent, int months)
{
    const double i = ratePercent / 1200.0;
    return principal * i / (1.0 - std::pow(1.0 + i, -months));
}

// Month by month, as a borrower would be billed: the ARM's rate moves at the end of the fixed
// period and every 12 months after, by at most the caps, towards the fully indexed rate.
std::vector<double> paymentStream(double loan, double rate, int months, int fixedMonths = 0,
                                  double fullyIndexed = 0, double firstCap = 0, double addCap = 0,
                                  double lifeCap = 0)
{
    // One entry per month. With fixedMonths 0 the adjustment branch never runs, so every entry
    // equals the first payment.
    std::vector<double> out;
    double balance = loan;
    double current = rate;
    double pay = payment(loan, rate, months);
    for (int m = 0; m < months; ++m) {
        // Adjustment months are fixedMonths itself and every twelfth month after it. With 60 fixed
        // months these are months 60, 72, 84 and so on.
        if (fixedMonths > 0 && m >= fixedMonths && (m - fixedMonths) % 12 == 0) {
            // The first adjustment is limited by firstCap, each later one by addCap.
            const double cap = m == fixedMonths ? firstCap : addCap;
            // The rate moves towards the fully indexed rate by at most cap either way. In the 5/1
            // worked example: current 6, cap 2, target 7.125, so max(7.125, 4) is 7.125 and
            // min(7.125, 8) keeps 7.125.
            double next = std::min(std::max(fullyIndexed, current - cap), current + cap);
            // The lifetime cap only bounds the rate from above, relative to the starting rate.
            // With a start of 6 and a cap of 5 the ceiling is 11, which does not bind in the
            // worked example.
            next = std::min(next, rate + lifeCap);
            if (next != current) {
                current = next;
                // The remaining balance is re-amortised over the months left, so at month 60 of
                // 360 the new payment spreads the balance over 300 months.
                pay = payment(balance, current, months - m);
            }
        }
        out.push_back(pay);
        // Interest for the month accrues at the rate in force, then the payment comes off. Because
        // this runs after push_back, each payment is based on the balance at the start of its
        // month.
        balance = balance * (1 + current / 1200.0) - pay;
    }
    return out;
}

// Sums each payment discounted by v to the power of its month number. The factor is multiplied
// before adding, so the first payment is already discounted one month. A higher APR gives a
// smaller sum, which is what lets aprWorkedExamples bracket the true APR from both sides.
double presentValue(const std::vector<double> &payments, double aprPercent)
{
    const double v = 1.0 / (1.0 + aprPercent / 1200.0);
    double factor = 1.0;
    double sum = 0.0;
    for (double p : payments) {
        factor *= v;
        sum += p * factor;
    }
    return sum;
}

// Turns a non-string member into placeholder text, so QCOMPARE reports a readable mismatch instead
// of throwing inside get<std::string>.
QString str(const json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString("<not a string>");
}

// Parses with exceptions switched off, so a body that is not JSON yields a discarded value. Its
// is_object and is_array are false, which makes the caller's check fail without throwing. The
// caller must have verified that the optional holds a result.
json parse(const std::optional<HttpResult> &result)
{
    return json::parse(result->body, nullptr, false);
}

// A fresh client for the given service's port. Tests that start their own ServiceProcess, and each
// request to the rate-sheet service, get one through this.
std::unique_ptr<HttpClient> clientOf(const ServiceProcess &service)
{
    return std::make_unique<HttpClient>(service.port());
}

// Number of stored hits, opened read-only while the service is still running. It returns -1 if the
// file cannot be opened, the hits table is missing or the query fails. Callers compare a count
// taken before a request with one taken after.
int rowCount(const QString &database)
{
    sqlite3 *db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM hits", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int(st, 0);
        // sqlite3_finalize accepts a null statement, so this runs whether or not the prepare
        // succeeded.
        sqlite3_finalize(st);
    }
    // Called on every path, because sqlite3_open_v2 can hand back a handle even when opening
    // fails. Closing a null handle does nothing.
    sqlite3_close(db);
    return count;
}

// The newest hit as a JSON object of its columns (NULL columns left out).
json lastHit(const QString &database)
{
    // Stays an empty object when there are no hits or the database cannot be read. The newest hit
    // is the one with the highest id.
    json row = json::object();
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT * FROM hits ORDER BY id DESC LIMIT 1", -1, &st, nullptr)
                == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW) {
            // Integer values become JSON numbers and all other values become text. That is why an
            // expected row such as "ev":-5 compares as a number.
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // Skipping NULL values means row.contains tells whether the service stored that
                // field at all. Empty form fields are expected to end up absent this way.
                if (sqlite3_column_type(st, c) == SQLITE_NULL)
                    continue;
                const char *name = sqlite3_column_name(st, c);
                if (sqlite3_column_type(st, c) == SQLITE_INTEGER)
                    row[name] = sqlite3_column_int64(st, c);
                else
                    row[name] = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return row;
}

// A small rate sheet whose figures can be checked by hand.
QByteArray testSheet()
{
    // SERVICE_TEST_DATA names the folder holding the test files. If the file cannot be opened, an
    // empty array is returned.
    QFile file(QStringLiteral(SERVICE_TEST_DATA) + "/test-rates.json");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One QtTest object whose slots run in declaration order. Each *_data slot supplies the rows for
// the slot that follows it. Two services started in initTestCase are shared by most slots and
// stopped in cleanupTestCase. Slots that need other options, a stop, or a clean log start their
// own ServiceProcess.
class TestServiceEndpoints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void versionFile();
    void healthWithAnsweringStore();
    void geoip_data();
    void geoip();
    void geoipIgnoresForwardedUnlessTrusted();
    void exampleBodyPricesOffers();
    void offersFollowTheCriteria();
    void criteriaErrors_data();
    void criteriaErrors();
    void aprWorkedExamples_data();
    void aprWorkedExamples();
    void logos_data();
    void logos();
    void collectStoresHits_data();
    void collectStoresHits();
    void collectRefusesInvalidHits_data();
    void collectRefusesInvalidHits();
    void httpLimits();
    void slowClientIsDropped();
    void oneLogLinePerRequest();
    void startFailures_data();
    void startFailures();
    void shutdown_data();
    void shutdown();

private:
    // Posts a search to m_service. It returns a null json on any transport failure or non-200
    // answer, so a failed search gives an empty offer list in names() and fails the checks that
    // follow.
    json search(const std::string &body);

    ServiceProcess m_service;      // the shipped data, forwarded addresses trusted
    ServiceProcess m_sheetService; // a small rate sheet whose figures can be checked by hand
    // Talks only to m_service. It is reset in cleanupTestCase before the services are stopped.
    std::unique_ptr<HttpClient> m_client;
};

// Order matters here. secret.png is written into the data folder, next to the logos folder, before
// the service starts, so the path-escape rows in logos are tested against a file that really
// exists. The default postal code 30301 is what the geoip rows expect for loopback and private
// addresses.
void TestServiceEndpoints::initTestCase()
{
    // A PNG beside the logos folder, which no logo request may reach.
    QFile logo(m_service.dataDir() + "/logos/tessaly.png");
    QVERIFY(logo.open(QIODevice::ReadOnly));
    QVERIFY(m_service.writeDataFile("secret.png", logo.readAll()));
    QVERIFY2(m_service.start({"--trust-forwarded", "--default-postal", "30301"}),
             qPrintable(m_service.error()));
    m_client = clientOf(m_service);

    // The hand-checkable sheet is written as rates.json before start, so that service loads it and
    // aprWorkedExamples can predict every figure.
    QVERIFY(m_sheetService.writeDataFile("rates.json", testSheet()));
    QVERIFY2(m_sheetService.start(), qPrintable(m_sheetService.error()));
}

void TestServiceEndpoints::cleanupTestCase()
{
    // The client is dropped before the services stop. A clean shutdown on SIGTERM must end with
    // exit code 0.
    m_client.reset();
    QCOMPARE(m_service.stop(SIGTERM), 0);
    QCOMPARE(m_sheetService.stop(SIGTERM), 0);
}

json TestServiceEndpoints::search(const std::string &body)
{
    const auto result = m_client->post("/mortgage-rates/", body, formType);
    if (!result || result->status != 200)
        return json();
    return parse(result);
}

void TestServiceEndpoints::versionFile()
{
    // The path ends in .txt, but the answer must be JSON and say so in Content-Type.
    const auto result = m_client->get("/downloads/dversion.txt");
    QVERIFY(result);
    QCOMPARE(result->status, 200);
    QCOMPARE(QString::fromStdString(result->header("Content-Type")), QString("application/json"));
    const json body = parse(result);
    QVERIFY(body.is_object());
    for (const char *key : {"version", "whatsnew", "url"})
        QVERIFY2(body.contains(key) && body[key].is_string(), key);
    // Digits separated by dots: "1" and "1.0.3" pass, while "v1.0" and "1." fail.
    QVERIFY(QRegularExpression("^\\d+(\\.\\d+)*$")
                .match(QString::fromStdString(body["version"].get<std::string>()))
                .hasMatch());
    QVERIFY(body["url"].get<std::string>().rfind("http", 0) == 0);
}

void TestServiceEndpoints::healthWithAnsweringStore()
{
    // Counting rows before and after proves that a health check stores no hit.
    const int before = rowCount(m_service.hitsFile());
    const auto result = m_client->get("/healthz");
    QVERIFY(result);
    QCOMPARE(result->status, 200);
    QCOMPARE(parse(result), json({{"status", "ok"}}));
    QCOMPARE(QString::fromStdString(result->header("Cache-Control")), QString("no-store"));
    QCOMPARE(rowCount(m_service.hitsFile()), before); // no hit
}

void TestServiceEndpoints::geoip_data()
{
    QTest::addColumn<QString>("forwarded");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("postal");

    // An empty value means no X-Forwarded-For header is sent, so the service sees the loopback
    // peer.
    QTest::newRow("loopback gets the default") << QString() << 200 << "30301";
    QTest::newRow("private range") << "10.20.30.40" << 200 << "30301";
    QTest::newRow("shared range") << "100.64.1.1" << 200 << "30301";
    QTest::newRow("unique local IPv6") << "fd12:3456::1" << 200 << "30301";
    QTest::newRow("table, /24") << "203.0.113.7" << 200 << "94103";
    QTest::newRow("longest prefix wins") << "192.0.2.200" << 200 << "10118";
    QTest::newRow("shorter prefix") << "192.0.2.5" << 200 << "10001";
    QTest::newRow("IPv6 /48 inside /32") << "2001:db8:1::5" << 200 << "73301";
    QTest::newRow("IPv6 /32") << "2001:db8:ffff::1" << 200 << "98101";
    QTest::newRow("IPv4-mapped IPv6") << "::ffff:198.51.100.9" << 200 << "60601";
    QTest::newRow("last proxy hop counts") << "198.18.0.1, 203.0.113.9" << 200 << "94103";
    // No match is a 404 with an error member and no postalCode, as geoip checks.
    QTest::newRow("address outside the table") << "198.18.0.1" << 404 << "";
    QTest::newRow("not an address") << "somewhere" << 404 << "";
}

void TestServiceEndpoints::geoip()
{
    QFETCH(QString, forwarded);
    QFETCH(int, status);
    QFETCH(QString, postal);

    HttpHeaders headers;
    if (!forwarded.isEmpty())
        headers.emplace("X-Forwarded-For", forwarded.toStdString());
    const auto result = m_client->get("/geoip.php", headers);
    QVERIFY(result);
    QCOMPARE(result->status, status);
    const json body = parse(result);
    QVERIFY(body.is_object());
    if (status == 200) {
        QCOMPARE(QString::fromStdString(body["postalCode"].get<std::string>()), postal);
    } else {
        QVERIFY(body["error"].is_string());
        QVERIFY(!body.contains("postalCode"));
    }
}

void TestServiceEndpoints::geoipIgnoresForwardedUnlessTrusted()
{
    ServiceProcess plain;
    QVERIFY2(plain.start(), qPrintable(plain.error()));
    const auto result = clientOf(plain)->get("/geoip.php", {{"X-Forwarded-For", "203.0.113.7"}});
    QVERIFY(result);
    QCOMPARE(result->status, 200);
    QCOMPARE(str(parse(result)["postalCode"]), QString("10001"));
    QCOMPARE(plain.stop(SIGTERM), 0);
}

void TestServiceEndpoints::exampleBodyPricesOffers()
{
    const auto result = m_client->post("/mortgage-rates/", exampleBody, formType);
    QVERIFY(result);
    QCOMPARE(result->status, 200);
    const json offers = parse(result);
    QVERIFY2(offers.is_array(), result->body.c_str());
    // The regional lender of the west coast has no licence in New York.
    QCOMPARE(offers.size(), std::size_t(7));

    double previousApr = 0.0;
    for (const json &offer : offers) {
        QVERIFY(offer.is_object());
        // 17 is the length of offerMembers. Together with the loop below, this means an offer
        // holds those members and nothing else.
        QCOMPARE(offer.size(), std::size_t(17));
        for (const char *member : offerMembers)
            QVERIFY2(offer.contains(member) && offer[member].is_string(), member);
        const double apr = std::stod(offer["apr"].get<std::string>());
        const double rate = std::stod(offer["rate"].get<std::string>());
        // Offers must come sorted by APR, lowest first. Equal APRs are allowed.
        QVERIFY(apr >= previousApr);
        previousApr = apr;
        QVERIFY(apr >= rate); // no lender pays the borrower's charges
        // 20 % down on $165,000 leaves $132,000 over 30 years.
        QVERIFY(std::fabs(amount(offer["estpayment"]) - payment(132000, rate, 360)) < 0.006);
        QVERIFY(QRegularExpression("^\\d+\\.\\d{3}$")
                    .match(QString::fromStdString(offer["apr"].get<std::string>()))
                    .hasMatch());
        // std::stod throws on a non-numeric string, which fails the test. The result itself is not
        // needed.
        std::stod(offer["originationpoints"].get<std::string>()); // a number the page can read
        QCOMPARE(str(offer["date"]), QString("12/15/2026"));
        QVERIFY(offer["cpc"].get<std::string>().rfind("https://", 0) == 0);
        // ZIP 10001 places the property in NY, so every offer must show a licence for that state.
        QVERIFY(offer["slicense"].get<std::string>().rfind("NY", 0) == 0);
        QVERIFY(!offer["nmls"].get<std::string>().empty());
        // Product 1 is not an ARM, so all five ARM members must be empty strings.
        for (const char *cap : {"firstcap", "addcap", "lifecap", "indexedrate", "floorrate"})
            QVERIFY(offer[cap].get<std::string>().empty());

        // The logo member is a bare file name that must be served under /system/img/inst/.
        const auto logo = m_client->get(("/system/img/inst/" + offer["logo"].get<std::string>()).c_str());
        QVERIFY(logo);
        QCOMPARE(logo->status, 200);
        // The first four bytes of the PNG signature.
        QCOMPARE(logo->body.substr(0, 4), std::string("\x89PNG"));
    }
}

void TestServiceEndpoints::offersFollowTheCriteria()
{
    // Advertiser names in answer order, used to check which lenders appear.
    auto names = [](const json &offers) {
        QStringList out;
        for (const json &o : offers)
            out << QString::fromStdString(o["advertiser"].get<std::string>());
        return out;
    };

    // Where the property lies decides which lenders may lend there.
    const json newYork = search(exampleBody);
    // A California ZIP changes the set of lenders and the state of the first offer's licence.
    const json california = search(withField("zipCode", "94103"));
    QVERIFY(names(newYork).contains("Marrowgate Funding"));
    QVERIFY(!names(newYork).contains("Halvergrove Bank"));
    QVERIFY(names(california).contains("Halvergrove Bank"));
    QVERIFY(!names(california).contains("Marrowgate Funding"));
    QVERIFY(california[0]["slicense"].get<std::string>().rfind("CA", 0) == 0);
    // A ZIP+4 must give exactly the same answer as its five-digit ZIP.
    QVERIFY(search(withField("zipCode", "10001-2345")) == newYork); // ZIP+4

    // A refinance costs the sheet's refinance adjustment on every offer.
    const json refinance = search(withField("loanType", "refinance"));
    // A refinance keeps the same lenders. Each lender's rate is 0.125 higher than its purchase
    // rate on the shipped sheet.
    QCOMPARE(refinance.size(), newYork.size());
    for (const json &offer : refinance) {
        for (const json &purchase : newYork) {
            if (purchase["advertiser"] == offer["advertiser"])
                QCOMPARE(std::stod(offer["rate"].get<std::string>()),
                         std::stod(purchase["rate"].get<std::string>()) + 0.125);
        }
    }

    // The amount as the program writes it once it reaches a million: exponent notation with a
    // literal plus. 20 % down on $1,500,000 is a jumbo loan of $1,200,000.
    const json jumbo = search(withField("homePrice", "$1.5e+06"));
    // The jumbo search must still return offers, and each payment is checked against the
    // $1,200,000 loan.
    QVERIFY(jumbo.is_array() && !jumbo.empty());
    for (const json &offer : jumbo)
        QVERIFY(std::fabs(amount(offer["estpayment"])
                          - payment(1200000, std::stod(offer["rate"].get<std::string>()), 360))
                < 0.006);

    // ARMs carry their caps; their APR assumes the index stays where it is.
    const struct
    {
        const char *product;
        const char *caps;
    } arms[] = {{"5", "2/2/5"}, {"6", "5/2/5"}, {"7", "2/2/6"}};
    for (const auto &arm : arms) {
        const json offers = search(withField("product", arm.product));
        QVERIFY2(offers.is_array() && !offers.empty(), arm.product);
        for (const json &offer : offers) {
            const std::string caps = offer["firstcap"].get<std::string>() + "/"
                                     + offer["addcap"].get<std::string>() + "/"
                                     + offer["lifecap"].get<std::string>();
            QCOMPARE(QString::fromStdString(caps), QString(arm.caps));
            // The sheet's index (4.31) plus the margin (2.75), on the sheet's rate step.
            QCOMPARE(str(offer["indexedrate"]), QString("7.000"));
            QCOMPARE(str(offer["floorrate"]), QString("2.750")); // the margin
        }
    }

    // Lower credit and less down cost more.
    const json weaker = search(withField("creditScore", "660"));
    // The first offer is the lowest APR, so this compares the best offer at credit score 660 with
    // the best at 740.
    QVERIFY(std::stod(weaker[0]["rate"].get<std::string>())
            > std::stod(newYork[0]["rate"].get<std::string>()));
    // Only the lender that takes a loan-to-value of 100 % lends without a down payment.
    QCOMPARE(names(search(withField("downpayment", "0"))), QStringList{"Pinewhistle Credit Union"});
}

void TestServiceEndpoints::criteriaErrors_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("mentions");

    // Each row is a body and a text the error message must contain. QString::contains("") is true,
    // so an empty text accepts any non-empty message.
    auto add = [](const char *name, const std::string &body, const char *mentions) {
        QTest::newRow(name) << QByteArray::fromStdString(body) << QString(mentions);
    };
    add("amount without $", withField("homePrice", "165000"), "homePrice");
    add("amount not a number", withField("homePrice", "$abc"), "homePrice");
    add("negative amount", withField("homePrice", "$-165000"), "homePrice");
    add("NaN", withField("homePrice", "$nan"), "homePrice");
    add("infinity", withField("homePrice", "$inf"), "homePrice");
    add("overflowing exponent", withField("homePrice", "$1e999"), "homePrice");
    add("huge amount", withField("homePrice", "$1e+300"), "homePrice");
    add("zero amount", withField("homePrice", "$0"), "homePrice");
    add("hexadecimal", withField("homePrice", "$0x1p20"), "homePrice");
    add("group separators", withField("homePrice", "$165,000"), "homePrice");
    // The price itself is valid, but the loan (80 % of it, $800 here) lies outside the sheet's
    // range. The same holds for the $7.2 million loan in the next row.
    add("loan below the sheet's minimum", withField("homePrice", "$1000"), "loan amount");
    add("loan above the sheet's maximum", withField("homePrice", "$9e+06"), "loan amount");
    add("percent down 100", withField("downpayment", "100"), "downpayment");
    add("negative percent down", withField("downpayment", "-5"), "downpayment");
    add("fractional percent down", withField("downpayment", "20.5"), "downpayment");
    add("unknown credit band", withField("creditScore", "750"), "creditScore");
    add("product 0", withField("product", "0"), "product");
    add("product 8", withField("product", "8"), "product");
    add("four-digit ZIP", withField("zipCode", "1000"), "zipCode");
    add("six-digit ZIP", withField("zipCode", "100010"), "zipCode");
    add("letters in ZIP", withField("zipCode", "1000a"), "zipCode");
    add("unassigned ZIP prefix", withField("zipCode", "00001"), "zipCode");
    add("empty loan type", withField("loanType", ""), "loanType");
    add("other country", withField("cc", "CA"), "cc");
    add("missing field", withField("product", nullptr), "product");
    add("unknown field", withField("debug", "1"), "debug");
    // The field is appended without removing the first product=1, so it is sent twice.
    add("field twice", exampleBody + "&product=2", "product");
    add("bad percent-encoding", withField("zipCode", "%zz"), "percent");
    // "%4" at the very end of the body leaves an escape with only one hex digit.
    add("truncated percent-encoding", exampleBody + "%4", "percent");
    add("not UTF-8", withField("zipCode", "%ff%fe"), "UTF-8");
    add("overlong UTF-8", withField("wg", "%c0%af"), "UTF-8");
    add("control character", withField("zipCode", "10001%00"), "control");
    // 60,000 characters plus the rest of the form stays under the 64 KiB body limit that
    // httpLimits tests, so this error must come from the per-value limit.
    add("value too long", withField("wg", std::string(60000, 'a').c_str()), "too long");
    add("empty body", "", "missing");
    add("JSON instead of a form", R"({"product": 1})", "");
}

void TestServiceEndpoints::criteriaErrors()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, mentions);

    const auto result = m_client->post("/mortgage-rates/", body.toStdString(), formType);
    QVERIFY(result);
    // Criteria the service cannot price are an answer, not an HTTP failure.
    QCOMPARE(result->status, 200);
    const json reply = parse(result);
    // Refused criteria must come back as an object with exactly one member, error.
    QVERIFY2(reply.is_object() && reply.size() == 1 && reply["error"].is_string(), result->body.c_str());
    const QString message = QString::fromStdString(reply["error"].get<std::string>());
    QVERIFY(!message.isEmpty());
    QVERIFY2(message.contains(mentions), qPrintable(message));
}

void TestServiceEndpoints::aprWorkedExamples_data()
{
    // The four fields are packed into one space-separated string and split in aprWorkedExamples.
    QTest::addColumn<QString>("fields"); // homePrice, product, loanType, creditScore
    QTest::addColumn<QString>("lender");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("apr");
    QTest::addColumn<QString>("estpayment");
    QTest::addColumn<double>("amountFinanced");

    // $200,000 over 30 years at 6 %: the payment is $1,199.10 and without finance charges the
    // APR is the note rate.
    QTest::newRow("no charges") << "$250000 1 purchase 740"
                                << "Plain Lender"
                                << "6.000"
                                << "6.000"
                                << "1,199.10" << 200000.0;
    // $3,000 of fees leave $197,000 financed; those payments discount to it at 6.1415 %.
    QTest::newRow("fees") << "$250000 1 purchase 740"
                          << "Fee Lender"
                          << "6.000"
                          << "6.142"
                          << "1,199.10" << 197000.0;
    // $150,000 over 15 years at 5.5 % with $2,000 fees and one point ($1,500): 5.8654 %.
    QTest::newRow("fees and a point") << "$187500 3 purchase 740"
                                      << "Points Lender"
                                      << "5.500"
                                      << "5.865"
                                      << "1,225.63" << 146500.0;
    // The same lender on the 15-year product: no charges, so the APR equals the 5.5 % note rate.
    // $150,000 over 180 months gives 1,225.63.
    QTest::newRow("15 years, no charges") << "$187500 3 purchase 740"
                                          << "Plain Lender"
                                          << "5.500"
                                          << "5.500"
                                          << "1,225.63" << 150000.0;
    // On this sheet a refinance adds 0.25 to the rate: 6.25 % on $200,000 over 30 years is
    // 1,231.43.
    QTest::newRow("refinance adjustment") << "$250000 1 refinance 740"
                                          << "Plain Lender"
                                          << "6.250"
                                          << "6.250"
                                          << "1,231.43" << 200000.0;
    // A score of 660 adds 0.5 on this sheet: 6.5 % on $200,000 is 1,264.14.
    QTest::newRow("credit adjustment") << "$250000 1 purchase 660"
                                       << "Plain Lender"
                                       << "6.500"
                                       << "6.500"
                                       << "1,264.14" << 200000.0;
    // 5/1 ARM at 6 % for five years, then the fully indexed 4.375 + 2.75 = 7.125 % (within
    // the first cap of 2) on the balance for 25 years: 6.6754 %.
    QTest::newRow("5/1 ARM, composite APR") << "$250000 5 purchase 740"
                                            << "Plain Lender"
                                            << "6.000"
                                            << "6.675"
                                            << "1,199.10" << 200000.0;
}

void TestServiceEndpoints::aprWorkedExamples()
{
    QFETCH(QString, fields);
    QFETCH(QString, lender);
    QFETCH(QString, rate);
    QFETCH(QString, apr);
    QFETCH(QString, estpayment);
    QFETCH(double, amountFinanced);

    // f[0] is the price, f[1] the product, f[2] the loan type and f[3] the credit score. The down
    // payment is always 20 % and the ZIP always 10001.
    const QStringList f = fields.split(' ');
    const std::string body = "wg=desktop&cc=US&showRates=1&loanType=" + f[2].toStdString() + "&homePrice="
                             + f[0].toStdString() + "&downpayment=20&creditScore=" + f[3].toStdString()
                             + "&product=" + f[1].toStdString() + "&zipCode=10001";
    // This request goes to the hand-checkable sheet service, not m_service.
    const auto result = clientOf(m_sheetService)->post("/mortgage-rates/", body, formType);
    QVERIFY(result);
    const json offers = parse(result);
    QVERIFY2(offers.is_array(), result->body.c_str());
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const json &o) {
        return o["advertiser"].get<std::string>() == lender.toStdString();
    });
    QVERIFY(offer != offers.end());
    QCOMPARE(QString::fromStdString((*offer)["rate"].get<std::string>()), rate);
    QCOMPARE(QString::fromStdString((*offer)["apr"].get<std::string>()), apr);
    QCOMPARE(QString::fromStdString((*offer)["estpayment"].get<std::string>()), estpayment);
    QCOMPARE(QString::fromStdString((*offer)["date"].get<std::string>()), QString("02/29/2024"));

    // The true APR lies within half a unit of the last decimal shown: the payments, billed
    // month by month, discount to more than the amount financed just below it and to less
    // just above it.
    const double loan = f[0].mid(1).toDouble() * 0.8;
    // Product 5 is the only ARM among the rows: 60 fixed months, then towards 7.125 % with caps
    // 2/2/5. Product 3 runs 180 months, the others 360.
    const bool arm = f[1] == "5";
    const std::vector<double> payments = arm ? paymentStream(loan, rate.toDouble(), 360, 60, 7.125, 2, 2, 5)
                                             : paymentStream(loan, rate.toDouble(), f[1] == "3" ? 180 : 360);
    // The lower check is skipped when the APR is at most half a unit. For "fees", with APR 6.142,
    // the payments must be worth more than $197,000 at 6.1415 % and less at 6.1425 %.
    if (apr.toDouble() > 0.0005)
        QVERIFY(presentValue(payments, apr.toDouble() - 0.0005) > amountFinanced);
    QVERIFY(presentValue(payments, apr.toDouble() + 0.0005) < amountFinanced);
}

void TestServiceEndpoints::logos_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");

    // Only the exact, lower-case name of a file in the logos folder may be served. Every other row
    // must be a 404 with a JSON error.
    QTest::newRow("a lender's logo") << "/system/img/inst/tessaly.png" << 200;
    QTest::newRow("unknown logo") << "/system/img/inst/nosuch.png" << 404;
    // secret.png exists one folder up, written in initTestCase, so a service that followed ".."
    // would find it and answer 200.
    QTest::newRow("parent folder") << "/system/img/inst/../secret.png" << 404;
    QTest::newRow("two folders up") << "/system/img/inst/../../data/secret.png" << 404;
    QTest::newRow("encoded slash") << "/system/img/inst/..%2Fsecret.png" << 404;
    QTest::newRow("encoded dots") << "/system/img/inst/%2e%2e%2fsecret.png" << 404;
    QTest::newRow("rate sheet") << "/system/img/inst/..%2Frates.json" << 404;
    QTest::newRow("absolute path") << "/system/img/inst//etc/passwd" << 404;
    QTest::newRow("encoded absolute path") << "/system/img/inst/%2Fetc%2Fpasswd" << 404;
    // A percent-encoded NUL must not cut the name short to tessaly.png.
    QTest::newRow("NUL before extension") << "/system/img/inst/tessaly.png%00.txt" << 404;
    QTest::newRow("sub-folder") << "/system/img/inst/logos/tessaly.png" << 404;
    QTest::newRow("upper case") << "/system/img/inst/TESSALY.PNG" << 404;
    QTest::newRow("no name") << "/system/img/inst/" << 404;
}

void TestServiceEndpoints::logos()
{
    QFETCH(QString, path);
    QFETCH(int, status);

    const auto result = m_client->get(path.toStdString());
    QVERIFY(result);
    QCOMPARE(result->status, status);
    if (status == 200) {
        QCOMPARE(QString::fromStdString(result->header("Content-Type")), QString("image/png"));
        // The full eight-byte PNG signature. The explicit length keeps the whole byte sequence in
        // the comparison string.
        QCOMPARE(result->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    } else {
        QVERIFY(parse(result)["error"].is_string());
    }
}

void TestServiceEndpoints::collectStoresHits_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("expected"); // columns of the stored row, as JSON

    // Each row is the tail appended to hitHead and a JSON object of the columns the stored row
    // must hold with exactly those values.
    auto add = [](const char *name, const std::string &tail, const char *expected) {
        QTest::newRow(name) << QByteArray::fromStdString(hitHead + tail) << QByteArray(expected);
    };
    add("application start",
        "&t=event&sr=1920x1080&ul=en-us&an=Quarvel&av=1.0.0&ec=Common"
        "&ea=Application%20start",
        R"({"t":"event","ec":"Common","ea":"Application start","an":"Quarvel","av":"1.0.0"})");
    // The label must be stored as C++, so '+' is not turned into a space. ev is stored as the
    // integer -5.
    add("event with label and negative value",
        "&t=event&sr=1280x800&ul=en-us&ec=Rates&ea=Search%20purchase%20rates&el=C++&ev=-5",
        R"({"t":"event","ec":"Rates","ea":"Search purchase rates","el":"C++","ev":-5})");
    add("appview", "&t=appview&sr=1280x800&ul=en-us&an=Quarvel&av=1.0.0&cd=Rates%20(purchase)",
        R"j({"t":"appview","cd":"Rates (purchase)"})j");
    // Empty fields are expected to be stored as NULL and so to be absent from lastHit's object.
    add("pageview with empty fields", "&t=pageview&dh=&dp=&dt=", R"({"t":"pageview"})");
    add("transaction", "&t=transaction&ti=", R"({"t":"transaction"})");
    add("item", "&t=item&in=", R"({"t":"item"})");
    add("social", "&t=social&sn=&sa=&st=", R"({"t":"social"})");
    add("exception, not fatal", "&t=exception&exd=Disk%20full&exf=0", R"({"t":"exception"})");
    // exf is optional for an exception hit.
    add("exception without flag", "&t=exception&exd=Disk%20full", R"({"t":"exception"})");
    add("timing", "&t=timing&sr=1280x800&ul=en-us", R"({"t":"timing"})");
    add("end of session", "&t=event&sr=1280x800&ul=en-us&sc=end", R"({"t":"event","sc":"end"})");
}

void TestServiceEndpoints::collectStoresHits()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, expected);

    const int before = rowCount(m_service.hitsFile());
    HttpHeaders headers{{"User-Agent", userAgent}};
    const auto result = m_client->post("/collect", headers, body.toStdString(), formType);
    QVERIFY(result);
    QCOMPARE(result->status, 200);
    // Exactly one row per accepted hit.
    QCOMPARE(rowCount(m_service.hitsFile()), before + 1);

    const json row = lastHit(m_service.hitsFile());
    QCOMPARE(str(row["tid"]), QString("UA-10000000-1"));
    QCOMPARE(str(row["cid"]), QString("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    QCOMPARE(str(row["user_agent"]), QString(userAgent));
    // received_at must be a UTC timestamp with milliseconds, such as 2020-01-02T03:04:05.678Z.
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$")
                .match(QString::fromStdString(row["received_at"].get<std::string>()))
                .hasMatch());
    const json columns = json::parse(expected.toStdString());
    for (const auto &[key, value] : columns.items())
        QVERIFY2(row.contains(key) && row[key] == value, key.c_str());
    // Each of the six optional columns must be present exactly when the row's expected JSON lists
    // it.
    for (const char *column : {"ec", "ea", "el", "ev", "cd", "sc"})
        QVERIFY2(row.contains(column) == columns.contains(column), column);

    // Every field, decoded, in the order sent.
    const nlohmann::ordered_json params = nlohmann::ordered_json::parse(row["params"].get<std::string>());
    QCOMPARE(params.begin().key(), std::string("v"));
    std::string rebuilt;
    for (auto it = params.begin(); it != params.end(); ++it)
        rebuilt += (rebuilt.empty() ? "" : "&") + it.key() + "=";
    std::string names;
    for (const QByteArray &pair : body.split('&'))
        names += (names.empty() ? "" : "&") + pair.left(pair.indexOf('=')).toStdString() + "=";
    QCOMPARE(rebuilt, names);
}

void TestServiceEndpoints::collectRefusesInvalidHits_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");

    // The content type defaults to the form type. Only the last row sends another one.
    auto add = [](const char *name, const std::string &body, const char *type = formType) {
        QTest::newRow(name) << QByteArray::fromStdString(body) << QByteArray(type);
    };
    add("no version", "tid=UA-10000000-1&cid=x&t=event");
    add("version 2", "v=2&tid=UA-10000000-1&cid=x&t=event");
    add("no tracking id", "v=1&cid=x&t=event");
    add("malformed tracking id", "v=1&tid=UA-1&cid=x&t=event");
    add("no client id", "v=1&tid=UA-10000000-1&t=event");
    add("empty client id", "v=1&tid=UA-10000000-1&cid=&t=event");
    add("no hit type", hitHead);
    add("unknown hit type", hitHead + "&t=purchase");
    add("unknown parameter", hitHead + "&t=event&password=secret");
    add("fractional event value", hitHead + "&t=event&ev=1.5");
    add("event value past 32 bits", hitHead + "&t=event&ev=99999999999");
    add("fatal flag 2", hitHead + "&t=exception&exf=2");
    add("bad screen resolution", hitHead + "&t=event&sr=big");
    add("bad session control", hitHead + "&t=event&sc=restart");
    add("parameter twice", hitHead + "&t=event&t=pageview");
    // Category text of 151 characters.
    add("category too long", hitHead + "&t=event&ec=" + std::string(151, 'c'));
    // Over 8 KiB in total once hitHead and the other fields are counted.
    add("hit over 8 KiB", hitHead + "&t=event&dp=" + std::string(8200, 'p'));
    add("not UTF-8", hitHead + "&t=event&ec=%ff");
    add("bad percent-encoding", hitHead + "&t=event&ec=%g1");
    add("empty body", "");
    add("not a form", hitHead + "&t=event", "application/json");
}

void TestServiceEndpoints::collectRefusesInvalidHits()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);

    const int before = rowCount(m_service.hitsFile());
    const auto result = m_client->post("/collect", body.toStdString(), contentType.constData());
    QVERIFY(result);
    // A refused hit may be 400 (bad content) or 415 (wrong type). Either way the row count must
    // not change.
    QVERIFY2(result->status == 400 || result->status == 415, result->body.c_str());
    QVERIFY(parse(result)["error"].is_string());
    QCOMPARE(rowCount(m_service.hitsFile()), before);
}

void TestServiceEndpoints::httpLimits()
{
    auto wrongMethod = m_client->get("/mortgage-rates/");
    QVERIFY(wrongMethod);
    QCOMPARE(wrongMethod->status, 405);
    // A 405 must name the allowed methods: POST only for searches, GET and HEAD for the version
    // file.
    QCOMPARE(wrongMethod->header("Allow"), std::string("POST"));

    auto postToFile = m_client->post("/downloads/dversion.txt", "x", formType);
    QVERIFY(postToFile);
    QCOMPARE(postToFile->status, 405);
    QCOMPARE(postToFile->header("Allow"), std::string("GET, HEAD"));

    auto unknown = m_client->get("/admin");
    QVERIFY(unknown);
    QCOMPARE(unknown->status, 404);
    QVERIFY(parse(unknown)["error"].is_string());

    // Bodies over 64 KiB are refused before any parsing.
    auto huge = m_client->post("/mortgage-rates/", exampleBody + "&x=" + std::string(65536, 'x'), formType);
    QVERIFY(huge);
    QCOMPARE(huge->status, 413);
    QVERIFY(parse(huge)["error"].is_string());

    auto text = m_client->post("/mortgage-rates/", exampleBody, "text/plain");
    QVERIFY(text);
    QCOMPARE(text->status, 415);

    // A POST that does not say how long its body is gets an answer at once.
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_service.port()));
    QVERIFY(raw.waitForConnected(30000));
    raw.write("POST /collect HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // The loop reads until the status line's CRLF has arrived, giving up after 60 seconds.
    while (!answer.contains("\r\n") && timer.elapsed() < 60000 && raw.waitForReadyRead(60000))
        answer += raw.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 411"), answer.constData());

    // The content type may carry parameters; the service still answers afterwards.
    auto withCharset =
        m_client->post("/mortgage-rates/", exampleBody, "application/x-www-form-urlencoded; charset=UTF-8");
    QVERIFY(withCharset);
    QVERIFY(parse(withCharset).is_array());
}

void TestServiceEndpoints::slowClientIsDropped()
{
    // A client that promises a body and never sends it loses its connection after the read
    // time-out; the service goes on answering others meanwhile.
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_service.port()));
    QVERIFY(slow.waitForConnected(30000));
    slow.write("POST /mortgage-rates/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 500\r\n\r\nwg=");
    QVERIFY(slow.waitForBytesWritten(30000));

    // While the slow connection is pending, another request must still get its answer.
    const auto other = m_client->get("/downloads/dversion.txt");
    QVERIFY(other);
    QCOMPARE(other->status, 200);

    QElapsedTimer timer;
    timer.start();
    // The loop polls for up to 90 seconds. readAll discards anything the service sends before it
    // closes the connection.
    while (slow.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 90000) {
        slow.waitForReadyRead(1000);
        slow.readAll();
    }
    QVERIFY(slow.state() != QAbstractSocket::ConnectedState);
}

void TestServiceEndpoints::oneLogLinePerRequest()
{
    // A fresh service, so its log holds only these three requests.
    ServiceProcess service;
    QVERIFY2(service.start(), qPrintable(service.error()));
    auto client = clientOf(service);
    QVERIFY(client->get("/downloads/dversion.txt"));
    QVERIFY(client->post("/mortgage-rates/", exampleBody, formType));
    QVERIFY(client->get("/missing?secret=1"));
    // Stopping first means every log line is written before the log is read.
    QCOMPARE(service.stop(SIGTERM), 0);

    QList<json> requests;
    QStringList events;
    for (const QByteArray &line : service.log().split('\n')) {
        if (line.isEmpty())
            continue;
        const json entry = json::parse(line.toStdString(), nullptr, false);
        // Each non-empty line must be one JSON object carrying ts and level.
        QVERIFY2(entry.is_object(), line.constData());
        QVERIFY(entry["ts"].is_string() && entry["level"].is_string());
        events << QString::fromStdString(entry["event"].get<std::string>());
        if (entry["event"] == "request")
            requests << entry;
    }
    QCOMPARE(events.first(), QString("listening"));
    // The last reply may still be logging when the signal arrives; "stopped" comes after all.
    QCOMPARE(events.last(), QString("stopped"));
    // Exactly one stopping event, even with requests just finished.
    QCOMPARE(events.count("stopping"), 1);
    QCOMPARE(requests.size(), 3);
    const struct
    {
        const char *method;
        const char *path;
        int status;
    } expected[] = {
        {"GET", "/downloads/dversion.txt", 200}, {"POST", "/mortgage-rates/", 200}, {"GET", "/missing", 404}};
    // A line is written once its response has gone out, so lines of quick successive requests
    // may come in either order.
    for (const auto &e : expected) {
        // Lines are matched by path. "/missing" must be logged without its query string.
        const auto line = std::find_if(requests.begin(), requests.end(),
                                       [&](const json &r) { return r["path"] == e.path; });
        QVERIFY2(line != requests.end(), e.path);
        QCOMPARE(str((*line)["method"]), QString(e.method));
        QCOMPARE((*line)["status"].get<int>(), e.status);
        QVERIFY((*line)["ms"].is_number() && (*line)["bytes"].is_number());
    }
    QVERIFY(!service.log().contains("secret")); // query texts stay out of the log
}

void TestServiceEndpoints::startFailures_data()
{
    // Each row's file, if any, is written into the data folder before start. Exit code 1 marks bad
    // data files and 2 a bad command line; mentions must appear in the log.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("mentions");

    QTest::newRow("rate sheet not JSON")
        << "rates.json" << QByteArray("{") << QStringList() << 1 << "rates.json";
    // Swaps a lender's empty logo for a file that does not exist.
    QTest::newRow("lender without its logo")
        << "rates.json" << testSheet().replace("\"logo\": \"\"", "\"logo\": \"gone.png\"") << QStringList()
        << 1 << "gone.png";
    QTest::newRow("negative fees") << "rates.json" << testSheet().replace("\"fees\": 3000", "\"fees\": -1")
                                   << QStringList() << 1 << "fees";
    QTest::newRow("bad address range")
        << "geoip.csv" << QByteArray("10.0.0.0/33,10001\n") << QStringList() << 1 << "geoip.csv";
    QTest::newRow("version file without url")
        << "dversion.txt" << QByteArray(R"({"version":"1.0","whatsnew":""})") << QStringList() << 1 << "url";
    QTest::newRow("host bits in an address range")
        << "geoip.csv" << QByteArray("# ranges\n192.0.2.0/24,10001\n198.51.100.1/24,60601\n") << QStringList()
        << 1 << "geoip.csv:3";
    QTest::newRow("ZIP table without rows")
        << "zip-states.csv" << QByteArray("# none yet\n") << QStringList() << 1 << "zip-states.csv";
    json sheet = json::parse(testSheet().toStdString());
    sheet["lenders"] = json::array();
    QTest::newRow("sheet without lenders")
        << "rates.json" << QByteArray::fromStdString(sheet.dump()) << QStringList() << 1 << "lenders";
    // The same object is reused, so this sheet lacks lenders too. The message must still name
    // products.
    sheet["products"] = json::array();
    QTest::newRow("sheet without products")
        << "rates.json" << QByteArray::fromStdString(sheet.dump()) << QStringList() << 1 << "products";
    // Command-line errors exit with 2, and the message must name the offending option.
    QTest::newRow("unknown option") << QString() << QByteArray() << QStringList{"--verbose"} << 2
                                    << "--verbose";
    QTest::newRow("port out of range")
        << QString() << QByteArray() << QStringList{"--port", "70000"} << 2 << "--port";
    QTest::newRow("empty address") << QString() << QByteArray() << QStringList{"--bind="} << 2
                                   << "--bind needs an address";
    QTest::newRow("short postal code") << QString() << QByteArray() << QStringList{"--default-postal", "1234"}
                                       << 2 << "--default-postal must be five digits";
    QTest::newRow("malformed tracking id") << QString() << QByteArray() << QStringList{"--tracking-id=UA-1"}
                                           << 2 << "--tracking-id must look like";
    QTest::newRow("option without its value")
        << QString() << QByteArray() << QStringList{"--data"} << 2 << "--data needs a value";
}

void TestServiceEndpoints::startFailures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, mentions);

    ServiceProcess service;
    if (!file.isEmpty())
        QVERIFY(service.writeDataFile(file, content));
    // start must fail. waitForExit then gives the process's exit code.
    QVERIFY(!service.start(args));
    QCOMPARE(service.waitForExit(), exitCode);
    QVERIFY2(service.log().contains(mentions.toUtf8()), service.log().constData());
}

void TestServiceEndpoints::shutdown_data()
{
    // A clean stop is checked for both SIGTERM and SIGINT.
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestServiceEndpoints::shutdown()
{
    QFETCH(int, signal);

    ServiceProcess service;
    QVERIFY2(service.start(), qPrintable(service.error()));
    // An idle keep-alive connection must not keep the service from stopping.
    auto client = clientOf(service);
    // Keep-alive leaves the connection open and idle after the two requests, which must not block
    // stopping.
    client->setKeepAlive(true);
    QVERIFY(client->get("/downloads/dversion.txt"));
    QVERIFY(client->post("/collect", hitHead + "&t=event&sc=end", formType));
    QCOMPARE(service.stop(signal), 0);
    QVERIFY(service.log().contains("\"event\":\"stopped\""));
    // The port file must be removed on stop.
    QVERIFY(!QFile::exists(service.portFile()));
    // Only the collect request stores a hit. The row must still be in the file after the process
    // has exited.
    QCOMPARE(rowCount(service.hitsFile()), 1); // the hit outlives the process

    // A second service cannot take a port that is in use.
    QTcpServer occupied;
    // Port 0 by default, so the OS picks a free port, which this server then holds.
    QVERIFY(occupied.listen(QHostAddress::LocalHost));
    ServiceProcess second;
    // The second service is pointed at the held port. It must fail to start, exit with 1, and log
    // start-failed.
    QVERIFY(!second.start({"--port", QString::number(occupied.serverPort())}));
    QCOMPARE(second.waitForExit(), 1);
    QVERIFY(second.log().contains("start-failed"));
}

// Runs the slots without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestServiceEndpoints)
#include "tst_service_endpoints.moc"
