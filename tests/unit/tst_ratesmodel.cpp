// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/loanapplication.h"
#include "ondrix.h"
#include "scriptedserver.h"
#include "serviceprocess.h"
#include "endpoints.h"
#include "calc/offercost.h"
#include "rates/ratesmodel.h"
#include "tools.h"
#include "testenv.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets ScriptedReply fill a QTest data column in failures_data.
Q_DECLARE_METATYPE(ScriptedReply)

namespace {

// Short, so that the silent-server case ends soon; the live service answers far faster.
const QByteArray kTimeoutMs = "4000";

// The first offer carries every field as text, with grouped digits kept verbatim; the second has a
// numeric rate and only a life cap, to show how non-text values and partial caps come out.
const QByteArray kTwoOffers =
    "[\n"
    " {\"advertiser\": \"Harbor Bank\", \"logo\": \"harbor.png\", \"estpayment\": \"1,042\", \"apr\": \"6.412\",\n"
    "  \"rate\": \"6.250\", \"fees\": \"1,295\", \"originationpoints\": \"0.5\", \"lockdays\": \"45\",\n"
    "  \"date\": \"2024-05-02\", \"cpc\": \"http://127.0.0.1/offer/1\", \"firstcap\": \"2\", \"addcap\": \"2\",\n"
    "  \"lifecap\": \"5\", \"nmls\": \"40211\", \"slicense\": \"CA-77\"},\n"
    " {\"advertiser\": \"Second\", \"rate\": 3.5, \"lifecap\": \"5\"}\n"
    "]";

} // namespace

// Tests RatesModel against a scripted local server. m_server is shared by all test functions and
// emptied before each one, while m_tools lives from initTestCase on and is dropped only briefly in
// withoutTools.
class TstRatesModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void requestBody_data();
    void requestBody();
    void rows();
    void emptyReplyFollowsProduct_data();
    void emptyReplyFollowsProduct();
    void failures_data();
    void failures();
    void repliesFinishingInReverseOrder();
    void costRanking();
    void typedPriceKept_data();
    void typedPriceKept();
    void withoutTools();
    void fromDocument();
    void liveService_data();
    void liveService();

private:
    // Runs one search against the server and waits until its reply is handled.
    bool searchAndWait(RatesModel &model);

    ScriptedServer m_server;
    ServiceProcess m_service;
    // Held through a pointer so that withoutTools can destroy it and build a new one.
    std::unique_ptr<Tools> m_tools;
};

void TstRatesModel::initTestCase()
{
    // Both variables are set before the Endpoints checks, and those checks fail if the endpoints
    // object reports any other values; the short timeout keeps the silent-server case in failures
    // near four seconds.
    QVERIFY(m_server.listen());
    qputenv("QUARVEL_SERVICE_URL", m_server.url().toUtf8());
    qputenv("QUARVEL_RATES_TIMEOUT_MS", kTimeoutMs);
    QCOMPARE(Endpoints::instance()->serviceUrl(), m_server.url());
    QCOMPARE(Endpoints::instance()->ratesTimeoutMs(), kTimeoutMs.toInt());
    m_tools = std::make_unique<Tools>();
}

void TstRatesModel::init()
{
    // Empties the server's recorded state so that checks like requestCount() == 1 and
    // requests().first() concern only the current test.
    m_server.clear();
}

void TstRatesModel::cleanup()
{
    // requestBody changes the default locale; this puts back the en_US default that main sets.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

bool TstRatesModel::searchAndWait(RatesModel &model)
{
    // Polls every 10 ms for up to 30 s; false means the model was still busy, and callers turn
    // that into a failed QVERIFY.
    model.search();
    QElapsedTimer timer;
    timer.start();
    while (model.busy() && timer.elapsed() < 30000)
        QTest::qWait(10);
    return !model.busy();
}

void TstRatesModel::requestBody_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("body");

    // Shared prefix of the expected bodies; withoutTools shows that its first two pairs are absent
    // when no Tools object exists.
    const QByteArray head = "wg=desktop&cc=US&showRates=1&loanType=";
    QTest::newRow("form defaults") << 0 << 165000.0 << 1 << "10001"
                                   << "en_US"
                                   << head
                                          + "purchase&homePrice=$165000&downpayment=20&creditScore=740"
                                            "&product=1&zipCode=10001";
    // The price goes out with six significant digits, so 165000.75 becomes 165001.
    QTest::newRow("six significant digits") << 0 << 165000.75 << 1 << "10001"
                                            << "en_US"
                                            << head
                                                   + "purchase&homePrice=$165001&downpayment=20"
                                                     "&creditScore=740&product=1&zipCode=10001";
    // At six digits 1250000 needs an exponent, and its plus sign is sent as it stands rather than
    // percent-encoded.
    QTest::newRow("exponent, plus unencoded") << 0 << 1250000.0 << 1 << "10001"
                                              << "en_US"
                                              << head
                                                     + "purchase&homePrice=$1.25e+06&downpayment=20"
                                                       "&creditScore=740&product=1&zipCode=10001";
    // 999999.9 rounds up to seven digits, so the six-digit form turns into 1e+06.
    QTest::newRow("rounds up into the exponent") << 0 << 999999.9 << 1 << "10001"
                                                 << "en_US"
                                                 << head
                                                        + "purchase&homePrice=$1e+06&downpayment=20"
                                                          "&creditScore=740&product=1&zipCode=10001";
    // Under de_DE the decimal point would be a comma, yet the body still shows 1234.5; mode 1
    // sends refinance.
    QTest::newRow("default locale not used") << 1 << 1234.5 << 5 << "10001"
                                             << "de_DE"
                                             << head
                                                    + "refinance&homePrice=$1234.5&downpayment=20"
                                                      "&creditScore=740&product=5&zipCode=10001";
    // The ZIP value is percent-encoded, so a space becomes %20.
    QTest::newRow("zip with a space") << 0 << 165000.0 << 1 << "100 01"
                                      << "en_US"
                                      << head
                                             + "purchase&homePrice=$165000&downpayment=20&creditScore=740"
                                               "&product=1&zipCode=100%2001";
    // &, = and # are encoded so they cannot split or end the body, while + is left as it stands.
    QTest::newRow("zip with delimiters") << 0 << 165000.0 << 1 << "1&x=2#+"
                                         << "en_US"
                                         << head
                                                + "purchase&homePrice=$165000&downpayment=20&creditScore=740"
                                                  "&product=1&zipCode=1%26x%3D2%23+";
    // A mode outside the known ones sends an empty loanType value.
    QTest::newRow("unknown mode") << 7 << 165000.0 << 1 << "10001"
                                  << "en_US"
                                  << head
                                         + "&homePrice=$165000&downpayment=20&creditScore=740"
                                           "&product=1&zipCode=10001";
}

void TstRatesModel::requestBody()
{
    QFETCH(int, mode);
    QFETCH(double, amount);
    QFETCH(int, product);
    QFETCH(QString, zip);
    QFETCH(QString, locale);
    QFETCH(QByteArray, body);

    // Set before the model is built, so any locale the model reads is the one for this row.
    QLocale::setDefault(QLocale(locale));
    RatesModel model;
    // A raw int is cast to Mode; the unknown-mode row passes 7.
    model.setMode(RatesModel::Mode(mode));
    model.setLoanAmount(amount);
    model.setPercentDown(20);
    model.setCreditScore(740);
    model.setProductType(product);
    model.setZipCode(zip);
    QVERIFY(searchAndWait(model));

    // One search must send exactly one request.
    QCOMPARE(m_server.requestCount(), 1);
    const RecordedRequest request = m_server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/mortgage-rates/"));
    QCOMPARE(request.headerValues("Content-Type"), QList<QByteArray>{"application/x-www-form-urlencoded"});
    QCOMPARE(request.body, body);
}

void TstRatesModel::rows()
{
    RatesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy rowCountChanged(&model, &RatesModel::rowCountChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Appends a bare 42 to the array, so the reply holds two objects and one number; the number
    // still counts as a row.
    m_server.enqueue(ScriptedReply::json(QByteArray(kTwoOffers).replace("\n]", ",\n 42\n]")));
    model.setProductType(RatesModel::Year30);
    QVERIFY(searchAndWait(model));

    // A search resets the model once and signals the row count once, whatever the number of rows.
    QCOMPARE(rowCountChanged.count(), 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.property("rowCount").toInt(), 3);
    // A fixed-rate product leaves ARM mode off.
    QVERIFY(!model.isArmMode());

    const QHash<int, QByteArray> names = model.roleNames();
    const QVector<QPair<QByteArray, QString>> first{{"advertiser", "Harbor Bank"},
                                                    {"imageUrl", "harbor.png"},
                                                    {"paymentPerMonth", "1,042"},
                                                    {"arp", "6.412"},
                                                    {"rate", "6.250"},
                                                    {"fees", "1,295"},
                                                    {"points", "0.5"},
                                                    {"lock", "45"},
                                                    {"date", "2024-05-02"},
                                                    {"link", "http://127.0.0.1/offer/1"},
                                                    {"caps", "2/2/5"},
                                                    {"nmls", "40211"},
                                                    {"stateLicense", "CA-77"}};
    // Thirteen text roles follow AdvertiserRole in the listed order, each read from one JSON key
    // (estpayment shows as paymentPerMonth, and caps is built from firstcap, addcap and lifecap);
    // the three cost roles come on top.
    QCOMPARE(names.size(), first.size() + 3);
    QCOMPARE(names.value(RatesModel::CostRole), QByteArray("cost"));
    QCOMPARE(names.value(RatesModel::CheaperThanRole), QByteArray("cheaperThan"));
    QCOMPARE(names.value(RatesModel::CheaperUntilRole), QByteArray("cheaperUntil"));
    for (int i = 0; i < first.size(); ++i) {
        const int role = RatesModel::AdvertiserRole + i;
        QCOMPARE(names.value(role), first.at(i).first);
        // Values come back exactly as the service sent them, e.g. "1,042" with its comma.
        QCOMPARE(model.data(model.index(0), role), QVariant(first.at(i).second));
    }

    // A number is no text, missing caps leave their slashes, a non-object row is empty.
    QCOMPARE(model.rowData(1, RatesModel::AdvertiserRole).toString(), QStringLiteral("Second"));
    // The numeric 3.5 is not a string, so the rate reads as an empty string.
    QCOMPARE(model.rowData(1, RatesModel::RateRole), QVariant(QString()));
    // Missing caps become empty text between the slashes, so only lifecap shows.
    QCOMPARE(model.rowData(1, RatesModel::CapsRole).toString(), QStringLiteral("//5"));
    // The number row gives an empty string for every text role.
    QCOMPARE(model.rowData(2, RatesModel::AdvertiserRole), QVariant(QString()));
    QCOMPARE(model.rowData(2, RatesModel::CapsRole).toString(), QStringLiteral("//"));
    // A row past the end also gives an empty string, not an invalid QVariant.
    QCOMPARE(model.rowData(99, RatesModel::AdvertiserRole), QVariant(QString()));
    // Role 0 and Qt::DisplayRole are not model roles, so both give invalid QVariants.
    QVERIFY(!model.rowData(0, RatesModel::Roles(0)).isValid());
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
}

void TstRatesModel::emptyReplyFollowsProduct_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("arm");

    QTest::newRow("30-year fixed") << int(RatesModel::Year30) << false;
    QTest::newRow("10-year fixed") << int(RatesModel::Year10) << false;
    QTest::newRow("5/1 ARM") << int(RatesModel::ARM51) << true;
    QTest::newRow("7/1 ARM") << int(RatesModel::ARM71) << true;
    QTest::newRow("3/1 ARM") << int(RatesModel::ARM31) << true;
}

// Nothing is enqueued and the test expects no rows. ARM mode follows the product alone, so
// armModeChanged fires once for each ARM product and not at all for the fixed ones, whose mode
// stays at its initial off.
void TstRatesModel::emptyReplyFollowsProduct()
{
    QFETCH(int, product);
    QFETCH(bool, arm);

    RatesModel model;
    QSignalSpy armChanged(&model, &RatesModel::armModeChanged);
    QSignalSpy rowCountChanged(&model, &RatesModel::rowCountChanged);
    model.setProductType(product);
    QVERIFY(searchAndWait(model));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(rowCountChanged.count(), 1);
    QCOMPARE(model.isArmMode(), arm);
    QCOMPARE(armChanged.count(), arm ? 1 : 0);
}

void TstRatesModel::failures_data()
{
    // network picks which signal must carry message; log is a regular expression for the critical
    // message the model writes.
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("log");

    QTest::newRow("not JSON") << ScriptedReply::text("<html>busy</html>") << false << "Reply parsing error"
                              << R"(^<3f045d19> Reply parsing error ".+" "<html>busy</html>"$)";
    QTest::newRow("service error") << ScriptedReply::json(R"({"error": "zipCode is not a US postal code"})")
                                   << false << "zipCode is not a US postal code"
                                   << "^<17c4efe2> Error in JSON$";
    QTest::newRow("JSON object") << ScriptedReply::json(R"({"offers": []})") << false
                                 << "Error in server reply"
                                 << "^<17c4efe2> Error in JSON$";
    QTest::newRow("status 500") << ScriptedReply::json("[]", 500, "Internal Server Error") << true
                                << "Error transferring http://127.0.0.1:%1/mortgage-rates/ - server replied: "
                                   "Internal Server Error"
                                << R"(^<7f8ab567> Search request error ".+"$)";
    // The redirect points at another port and is not followed: status 302 is reported as an error
    // even though its body is a valid array.
    ScriptedReply redirect = ScriptedReply::json("[]", 302, "Found");
    redirect.headers << qMakePair(QByteArray("Location"), QByteArray("http://127.0.0.1:1/elsewhere"));
    QTest::newRow("status 302 with an array")
        << redirect << true << "Unexpected HTTP status 302 Found"
        << R"(^<7f8ab567> Search request error "Unexpected HTTP status 302 Found"$)";
    // The server never answers, so the model ends the request after kTimeoutMs and names that time
    // in its message.
    QTest::newRow("no answer") << ScriptedReply::silent() << true
                               << QStringLiteral("No reply within %1 ms").arg(QString::fromLatin1(kTimeoutMs))
                               << R"(^<7f8ab567> Search request error "No reply within \d+ ms"$)";
}

void TstRatesModel::failures()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(bool, network);
    QFETCH(QString, message);
    QFETCH(QString, log);

    RatesModel model;
    // An ARM search first fills two rows and turns ARM mode on, so the failure can be seen
    // clearing the rows while the flag stays, even though a fixed product is chosen next.
    model.setProductType(RatesModel::ARM51);
    m_server.enqueue(ScriptedReply::json(kTwoOffers));
    QVERIFY(searchAndWait(model));
    QCOMPARE(model.rowCount(), 2);

    // The failure clears the offers, which answered an earlier search, and leaves the ARM flag.
    model.setProductType(RatesModel::Year15);
    m_server.enqueue(reply);
    QSignalSpy networkError(&model, &RatesModel::networkError);
    QSignalSpy searchError(&model, &RatesModel::searchError);
    QSignalSpy rowCountChanged(&model, &RatesModel::rowCountChanged);
    bool busyAtSignal = true;
    int rowsAtSignal = -1;
    // Records busy and the row count at the moment an error signal arrives; the checks below
    // require both to be updated before either signal is emitted.
    auto checkBusy = [&model, &busyAtSignal, &rowsAtSignal] {
        busyAtSignal = model.busy();
        rowsAtSignal = model.rowCount();
    };
    connect(&model, &RatesModel::networkError, this, checkBusy);
    connect(&model, &RatesModel::searchError, this, checkBusy);
    // The critical log line must match this pattern; QTest keeps the matched line out of the
    // output.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(log));
    QVERIFY(searchAndWait(model));

    QCOMPARE(networkError.count(), network ? 1 : 0);
    QCOMPARE(searchError.count(), network ? 0 : 1);
    // The first argument of the first emission of whichever signal applies.
    const QString sent = (network ? networkError : searchError).first().first().toString();
    QCOMPARE(sent, message.contains(QLatin1String("%1")) ? message.arg(m_server.port()) : message);
    QVERIFY(!busyAtSignal);
    QCOMPARE(rowsAtSignal, 0);
    QCOMPARE(model.rowCount(), 0);
    // Clearing the earlier rows is the one and only row-count change.
    QCOMPARE(rowCountChanged.count(), 1);
    QVERIFY(model.isArmMode());
}

void TstRatesModel::repliesFinishingInReverseOrder()
{
    RatesModel model;
    QSignalSpy busy(&model, &RatesModel::busyChanged);
    QSignalSpy rowCountChanged(&model, &RatesModel::rowCountChanged);
    // The first reply, for product=1, is held by the server until releaseHeld; the second, for
    // product=5, is answered at once.
    m_server.enqueue(ScriptedReply::json(kTwoOffers).matching("product=1&").held());
    m_server.enqueue(ScriptedReply::json(R"([{"advertiser": "Late ARM"}])").matching("product=5&"));

    model.setProductType(RatesModel::Year30);
    model.search();
    // Waiting until the first request has arrived fixes the order in which the server sees the two
    // searches.
    QVERIFY(m_server.waitForRequests(1));
    QCOMPARE(busy.count(), 1);
    model.setProductType(RatesModel::ARM51);
    model.search();
    // The second search starts while the model is already busy, so busyChanged does not fire
    // again.
    QCOMPARE(busy.count(), 1);

    // The second finishes first: it clears the busy flag and shows its row.
    QTRY_COMPARE_WITH_TIMEOUT(rowCountChanged.count(), 1, 30000);
    // The later search's reply clears busy, even though the first search is still open.
    QCOMPARE(busy.count(), 2);
    QVERIFY(!model.busy());
    QCOMPARE(model.rowData(0, RatesModel::AdvertiserRole).toString(), QStringLiteral("Late ARM"));
    QVERIFY(model.isArmMode());

    // The first finishes last and decides the list; the flags stay as they are.
    m_server.releaseHeld();
    // The held reply still replaces the rows when it lands, so the last reply to arrive decides
    // the list, while busy and the ARM flag, set by the later search, stay as they are.
    QTRY_COMPARE_WITH_TIMEOUT(rowCountChanged.count(), 2, 30000);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowData(0, RatesModel::AdvertiserRole).toString(), QStringLiteral("Harbor Bank"));
    QCOMPARE(busy.count(), 2);
    QVERIFY(model.isArmMode());
}

void TstRatesModel::costRanking()
{
    // $300,000 with 20 % down: a loan of $240,000 over 30 years.
    const QByteArray offers = R"([
        {"advertiser": "No Points", "rate": "6.500", "fees": "0", "originationpoints": "0"},
        {"advertiser": "Big Points", "rate": "5.875", "fees": "1,500", "originationpoints": "2.5"},
        {"advertiser": "Unknown", "rate": "n/a", "fees": "0", "originationpoints": "0"},
        {"advertiser": "Middle", "rate": "6.250", "fees": "$995.50", "originationpoints": "0.5"}
    ])";
    RatesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Emitted once per search; the result values are the criteria the listed offers answer, here
    // the price, 20 % down and 30 years.
    QSignalSpy criteria(&model, &RatesModel::resultsCriteriaChanged);
    // Costs are taken over 7 years until setKeepYears changes it.
    QCOMPARE(model.keepYears(), 7);
    model.setLoanAmount(300000);
    model.setPercentDown(20);
    model.setProductType(RatesModel::Year30);
    m_server.enqueue(ScriptedReply::json(offers));
    QVERIFY(searchAndWait(model));
    QCOMPARE(criteria.count(), 1);
    QCOMPARE(model.resultHomePrice(), 300000.0);
    QCOMPARE(model.resultPercentDown(), 20);
    QCOMPARE(model.resultTermYears(), 30);

    auto column = [&model](RatesModel::Roles role) {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.rowData(row, role).toString();
        return out;
    };
    // Builds the expected cost directly from OfferCost for a 240000 loan over 360 months, to
    // compare with the model's cost role.
    auto cost = [](double ratePercent, double points, double fees, int years) {
        OfferCost::Terms t;
        t.loan = 240000;
        t.ratePercent = ratePercent;
        t.points = points;
        t.fees = fees;
        t.termMonths = 360;
        return OfferCost::costOver(OfferCost::yearlyCosts(t), years);
    };

    // The service's order stays until the cost is chosen; a cost that cannot be read is none.
    QCOMPARE(column(RatesModel::AdvertiserRole),
             QStringList({"No Points", "Big Points", "Unknown", "Middle"}));
    QCOMPARE(model.rowData(0, RatesModel::CostRole).toDouble(), cost(6.5, 0, 0, 7));
    // The fees "$995.50" and "1,500" are read as 995.5 and 1500, as this comparison and the later
    // ones assume.
    QCOMPARE(model.rowData(3, RatesModel::CostRole).toDouble(), cost(6.25, 0.5, 995.5, 7));
    // The rate "n/a" cannot be read, so that row has no cost at all.
    QVERIFY(!model.rowData(2, RatesModel::CostRole).isValid());

    // Over 7 years the points pay off; the others were cheaper only for the first years,
    // and each names the offer cheapest over the years kept.
    model.setSortByCost(true);
    QCOMPARE(column(RatesModel::AdvertiserRole),
             QStringList({"Big Points", "Middle", "No Points", "Unknown"}));
    QCOMPARE(column(RatesModel::CheaperThanRole), QStringList({"", "Big Points", "Big Points", ""}));
    // cheaperUntil is the last year in which the row still cost less than the cheapest offer, as
    // the checks at that year and the next confirm.
    const int middleUntil = model.rowData(1, RatesModel::CheaperUntilRole).toInt();
    const int noPointsUntil = model.rowData(2, RatesModel::CheaperUntilRole).toInt();
    QVERIFY(middleUntil >= 1 && middleUntil < 7);
    QVERIFY(cost(6.25, 0.5, 995.5, middleUntil) < cost(5.875, 2.5, 1500, middleUntil));
    QVERIFY(cost(6.25, 0.5, 995.5, middleUntil + 1) > cost(5.875, 2.5, 1500, middleUntil + 1));
    QVERIFY(noPointsUntil >= 1 && noPointsUntil < 7);

    // Kept for 3 years, the order turns round.
    model.setKeepYears(3);
    QCOMPARE(column(RatesModel::AdvertiserRole),
             QStringList({"No Points", "Middle", "Big Points", "Unknown"}));
    QCOMPARE(model.rowData(0, RatesModel::CostRole).toDouble(), cost(6.5, 0, 0, 3));
    // 0 means the full term, so the cost covers all 30 years.
    model.setKeepYears(0);
    QCOMPARE(model.rowData(0, RatesModel::AdvertiserRole).toString(), QStringLiteral("Big Points"));
    QCOMPARE(model.rowData(0, RatesModel::CostRole).toDouble(), cost(5.875, 2.5, 1500, 30));
    // Turning the sort off brings back the service's order.
    model.setSortByCost(false);
    QCOMPARE(column(RatesModel::AdvertiserRole),
             QStringList({"No Points", "Big Points", "Unknown", "Middle"}));
}

void TstRatesModel::withoutTools()
{
    // No Tools object exists during this search, and the model logs a warning about it; the body
    // then lacks the first two pairs and sends the unset criteria as zeros and an empty zipCode.
    m_tools.reset();
    RatesModel model;
    model.setLoanAmount(200000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^<5b2e91c4> ")));
    const bool finished = searchAndWait(model);
    // Rebuilt before QVERIFY, because a failing check returns at once and would leave the later
    // tests without Tools.
    m_tools = std::make_unique<Tools>();
    QVERIFY(finished);
    // Nothing else set: the initial criteria, the ZIP code still a name with an empty value.
    QCOMPARE(
        m_server.requests().first().body,
        QByteArray(
            "showRates=1&loanType=purchase&homePrice=$200000&downpayment=0&creditScore=0&product=0&zipCode="));
}

void TstRatesModel::fromDocument()
{
    // The QML types must be registered before the document below can import them.
    registerOndrixTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The search starts from Component.onCompleted, so the test only waits for busy to drop;
    // 310000.25 goes out as $310000 and ARM71 as product 6.
    component.setData("import QtQml 2.2\nimport Ondrix 1.0\n"
                      "RatesModel { Component.onCompleted: { setMode(RatesModel.RefinanceMode);"
                      " setLoanAmount(310000.25); setPercentDown(5); setCreditScore(680);"
                      " setProductType(RatesModel.ARM71); setZipCode('94105'); search() } }",
                      QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *model = qobject_cast<RatesModel *>(object.data());
    QVERIFY(model);
    QTRY_VERIFY_WITH_TIMEOUT(!model->busy(), 30000);
    QCOMPARE(m_server.requests().first().body,
             QByteArray("wg=desktop&cc=US&showRates=1&loanType=refinance&homePrice=$310000&downpayment=5"
                        "&creditScore=680&product=6&zipCode=94105"));
    QVERIFY(model->isArmMode());
    QCOMPARE(model->property("rowCount").toInt(), 0);
}

void TstRatesModel::typedPriceKept_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("sent");

    // 1234567 has seven digits, so the six-digit form sends 1234570.
    QTest::newRow("seven digits") << 1234567.0 << 1234570.0;
    QTest::newRow("cents") << 165000.75 << 165001.0;
    QTest::newRow("round") << 300000.0 << 300000.0;
}

// The offers are priced on the price the service read; the calculator gets the typed one.
void TstRatesModel::typedPriceKept()
{
    QFETCH(double, typed);
    QFETCH(double, sent);
    RatesModel model;
    model.setLoanAmount(typed);
    model.setPercentDown(20);
    model.setProductType(RatesModel::Year30);
    m_server.enqueue(ScriptedReply::json(
        R"([{"advertiser": "A", "rate": "6.500", "fees": "0", "originationpoints": "0"}])"));
    QVERIFY(searchAndWait(model));
    // resultHomePrice is the price as sent, while resultTypedHomePrice keeps what was typed.
    QCOMPARE(model.resultHomePrice(), sent);
    QCOMPARE(model.resultTypedHomePrice(), typed);
}

void TstRatesModel::liveService_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("arm");

    QTest::newRow("30-year fixed") << int(RatesModel::Year30) << false;
    QTest::newRow("5/1 ARM") << int(RatesModel::ARM51) << true;
}

void TstRatesModel::liveService()
{
    QFETCH(int, product);
    QFETCH(bool, arm);
    // m_service must be up before anything below runs.
    QUARVEL_REQUIRE_SERVICE(m_service);
    // Unscripted requests reach the real service through the recording server.
    m_server.forwardTo(m_service.port());
    // The guard stops forwarding on every exit, a failed check included, so later tests see only
    // scripted replies.
    auto stopForwarding = qScopeGuard([this] { m_server.forwardTo(0); });

    RatesModel model;
    QSignalSpy networkError(&model, &RatesModel::networkError);
    QSignalSpy searchError(&model, &RatesModel::searchError);
    model.setMode(RatesModel::PurchaseMode);
    model.setLoanAmount(165000);
    model.setPercentDown(20);
    model.setCreditScore(740);
    model.setProductType(product);
    model.setZipCode(QStringLiteral("10001"));
    QVERIFY(searchAndWait(model));

    // On failure, the service's log is printed.
    QVERIFY2(networkError.isEmpty() && searchError.isEmpty(), qPrintable(QString::fromUtf8(m_service.log())));
    QVERIFY(model.rowCount() > 0);
    QCOMPARE(model.isArmMode(), arm);
    for (int row = 0; row < model.rowCount(); ++row) {
        QVERIFY(!model.rowData(row, RatesModel::AdvertiserRole).toString().isEmpty());
        QVERIFY(model.rowData(row, RatesModel::AprRole).toString().toDouble() > 0);
        QVERIFY(model.rowData(row, RatesModel::RateRole).toString().toDouble() > 0);
        const QString caps = model.rowData(row, RatesModel::CapsRole).toString();
        // Each ARM row must give three whole numbers separated by slashes.
        if (arm)
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+/\\d+/\\d+$")).match(caps).hasMatch(),
                     qPrintable(caps));
    }
    // Over the full term too, past an adjustable rate's fixed years.
    model.setKeepYears(0);
    for (int row = 0; row < model.rowCount(); ++row)
        QVERIFY(model.rowData(row, RatesModel::CostRole).toDouble() > 0);
}

int main(int argc, char **argv)
{
    // The default locale matches the one cleanup restores, and a LoanApplication exists for the
    // whole run.
    useOffscreenWithoutDisplay();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    LoanApplication app(argc, argv);
    TstRatesModel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ratesmodel.moc"
