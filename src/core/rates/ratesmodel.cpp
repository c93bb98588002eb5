// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratesmodel.h"

#include "endpoints.h"
#include "propertyupdate.h"
#include "tools.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Made once, before the first model needs them, and shared by every model.
const QHash<int, QByteArray> &roleTable()
{
    // Function-local static: built once on first call, without races from C++11 on; these are the
    // names delegates use, while memberOf gives the names in the reply.
    static const QHash<int, QByteArray> roles{
        {RatesModel::AdvertiserRole, QByteArrayLiteral("advertiser")},
        {RatesModel::ImageUrlRole, QByteArrayLiteral("imageUrl")},
        {RatesModel::PaymentPerMonthRole, QByteArrayLiteral("paymentPerMonth")},
        // The delegate asks for "arp"; the reply member is "apr".
        {RatesModel::AprRole, QByteArrayLiteral("arp")},
        {RatesModel::RateRole, QByteArrayLiteral("rate")},
        {RatesModel::FeesRole, QByteArrayLiteral("fees")},
        {RatesModel::PointsRole, QByteArrayLiteral("points")},
        {RatesModel::LockRole, QByteArrayLiteral("lock")},
        {RatesModel::DateRole, QByteArrayLiteral("date")},
        {RatesModel::LinkRole, QByteArrayLiteral("link")},
        {RatesModel::CapsRole, QByteArrayLiteral("caps")},
        {RatesModel::NMLSRole, QByteArrayLiteral("nmls")},
        {RatesModel::StateLicenseRole, QByteArrayLiteral("stateLicense")},
        {RatesModel::CostRole, QByteArrayLiteral("cost")},
        {RatesModel::CheaperThanRole, QByteArrayLiteral("cheaperThan")},
        {RatesModel::CheaperUntilRole, QByteArrayLiteral("cheaperUntil")},
    };
    return roles;
}

// Reply member read for each text role: ImageUrlRole reads "logo", LinkRole "cpc", PointsRole
// "originationpoints". data handles CapsRole, CostRole, CheaperThanRole and CheaperUntilRole
// before calling this, so from data the default branch is never reached.
const char *memberOf(int role)
{
    switch (role) {
    case RatesModel::AdvertiserRole:
        return "advertiser";
    case RatesModel::ImageUrlRole:
        return "logo";
    case RatesModel::PaymentPerMonthRole:
        return "estpayment";
    case RatesModel::AprRole:
        return "apr";
    case RatesModel::RateRole:
        return "rate";
    case RatesModel::FeesRole:
        return "fees";
    case RatesModel::PointsRole:
        return "originationpoints";
    case RatesModel::LockRole:
        return "lockdays";
    case RatesModel::DateRole:
        return "date";
    case RatesModel::LinkRole:
        return "cpc";
    case RatesModel::NMLSRole:
        return "nmls";
    case RatesModel::StateLicenseRole:
        return "slicense";
    default:
        return nullptr;
    }
}

// Only strings are shown; numbers and other JSON values read as empty text.
QString text(const QJsonObject &offer, const char *member)
{
    return offer.value(QLatin1String(member)).toString();
}

// A null text would go out as a bare name; the form always carries "name=".
void addField(QUrlQuery &query, const QString &name, const QString &value)
{
    query.addQueryItem(name, value.isNull() ? QLatin1String("") : value);
}

// Only these three product values are ARMs; any other number, including an unknown one, counts as
// fixed.
bool isArm(int productType)
{
    return productType == RatesModel::ARM51 || productType == RatesModel::ARM71
           || productType == RatesModel::ARM31;
}

// The fixed-period length that becomes Search::fixedYears; 0 makes OfferRanking cost the offer as
// fixed.
int fixedYearsOf(int productType)
{
    switch (productType) {
    case RatesModel::ARM31:
        return 3;
    case RatesModel::ARM51:
        return 5;
    case RatesModel::ARM71:
        return 7;
    default:
        return 0;
    }
}

// The criteria a request went out with, for the reply that answers it.
struct SentCriteria
{
    // price is the value the service reads from the request, typedPrice the value that was
    // entered; search() sets both.
    double price;
    double typedPrice;
    int percentDown;
    int product;
};

} // namespace

// m_network is parented to the model, so it and any replies it owns go when the model is deleted;
// roleTable() is called here so the static table exists before the first roleNames() call.
RatesModel::RatesModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_network(new QNetworkAccessManager(this))
{
    roleTable();
}

RatesModel::~RatesModel() = default;

// These setters neither notify nor check their value; they only take effect at the next search()
// and leave the rows on show untouched.
void RatesModel::setMode(RatesModel::Mode val)
{
    m_mode = val;
}

void RatesModel::setLoanAmount(double val)
{
    m_loanAmount = val;
}

void RatesModel::setPercentDown(int val)
{
    m_percentDown = val;
}

void RatesModel::setCreditScore(int val)
{
    m_creditScore = val;
}

void RatesModel::setProductType(int val)
{
    m_productType = val;
}

void RatesModel::setZipCode(const QString &val)
{
    m_zipCode = val;
}

void RatesModel::setKeepYears(int years)
{
    // Negative years clamp to 0, the full term; the rows are ranked again only when the stored
    // value actually changed, after keepYearsChanged has been emitted.
    if (updateProperty(this, m_keepYears, std::max(years, 0), &RatesModel::keepYearsChanged))
        rerankResults();
}

void RatesModel::setSortByCost(bool byCost)
{
    if (updateProperty(this, m_sortByCost, byCost, &RatesModel::sortByCostChanged))
        rerankResults();
}

// Every ARM product is costed on a 30-year term; an unknown type gives 0.
int RatesModel::termYearsOf(int productType)
{
    switch (productType) {
    case Year30:
        return 30;
    case Year20:
        return 20;
    case Year15:
        return 15;
    case Year10:
        return 10;
    case ARM51:
    case ARM71:
    case ARM31:
        return 30;
    default:
        return 0;
    }
}

QByteArray RatesModel::requestBody() const
{
    QUrlQuery query;
    // The fixed parameters are a flat list of name, value pairs; with 5 elements the pairs (0,1)
    // and (2,3) go out and element 4 is dropped. They come before the search fields in the body,
    // and a repeated name goes out twice.
    if (const Tools *tools = Tools::current()) {
        const QStringList params = tools->getRatesParams();
        for (int i = 0; i + 1 < params.size(); i += 2)
            addField(query, params.at(i), params.at(i + 1));
    } else {
        qWarning() << "<5b2e91c4> No Tools instance: rates request sent without its fixed parameters";
    }
    addField(query, QStringLiteral("showRates"), QStringLiteral("1"));
    // A mode that is neither value still sends the field, as "loanType=".
    QString loanType;
    if (m_mode == PurchaseMode)
        loanType = QStringLiteral("purchase");
    else if (m_mode == RefinanceMode)
        loanType = QStringLiteral("refinance");
    addField(query, QStringLiteral("loanType"), loanType);
    // 'g' with six significant digits: 165000.75 goes as $165001, 1250000 as $1.25e+06.
    addField(query, QStringLiteral("homePrice"), QStringLiteral("$%1").arg(m_loanAmount));
    addField(query, QStringLiteral("downpayment"), QString::number(m_percentDown));
    addField(query, QStringLiteral("creditScore"), QString::number(m_creditScore));
    addField(query, QStringLiteral("product"), QString::number(m_productType));
    addField(query, QStringLiteral("zipCode"), m_zipCode);
    // Encoded as a form body, matching the content type set in search().
    return query.query(QUrl::FullyEncoded).toUtf8();
}

// Each call posts a new request even while one is pending; every reply is handled when it
// finishes, and the first to finish sets busy back to false.
void RatesModel::search()
{
    setBusy(true);

    // serviceUrl() has its trailing slashes trimmed, so this join gives exactly one slash.
    QNetworkRequest request(QUrl(Endpoints::instance()->serviceUrl() + QStringLiteral("/mortgage-rates/")));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A service that accepts and never answers must not keep the page busy for ever.
    request.setTransferTimeout(Endpoints::instance()->ratesTimeoutMs());

    // The price goes out with six significant digits; the loan is priced on that.
    const SentCriteria sent{QStringLiteral("%1").arg(m_loanAmount).toDouble(), m_loanAmount, m_percentDown,
                            m_productType};
    // The criteria are captured by value when the request is sent, so later setter calls do not
    // change how the reply is labelled. Example: 1250000.4 goes out as "1.25e+06", so the price is
    // 1250000 while the typed price stays 1250000.4.
    QNetworkReply *reply = m_network->post(request, requestBody());
    connect(reply, &QNetworkReply::finished, this, [this, reply, sent] {
        handleReply(reply, sent.price, sent.typedPrice, sent.percentDown, sent.product);
        // The reply is still emitting finished here, so deleting it waits for the event loop
        // through deleteLater.
        reply->deleteLater();
    });
}

void RatesModel::setBusy(bool busy)
{
    updateProperty(this, m_busy, busy, &RatesModel::busyChanged);
}

void RatesModel::handleReply(QNetworkReply *reply, double price, double typedPrice, int percentDown,
                             int product)
{
    // Cleared before any outcome is checked, so every path below, errors included, ends the busy
    // state.
    setBusy(false);

    if (reply->error() != QNetworkReply::NoError) {
        // The model never aborts a request itself: a cancelled one ran out of time.
        const QString message = reply->error() == QNetworkReply::OperationCanceledError
                                    ? tr("No reply within %1 ms").arg(Endpoints::instance()->ratesTimeoutMs())
                                    : reply->errorString();
        qCritical().nospace() << "<7f8ab567> Search request error " << message;
        clearResults();
        emit networkError(message);
        return;
    }

    // Redirects are not followed, and a redirect's body is no list of offers.
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply with no HTTP status counts as 200. A 301 gives "Unexpected HTTP status 301 Moved
    // Permanently"; when there is no reason phrase, trimmed() removes the trailing space.
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 200;
    if (status < 200 || status > 299) {
        const QString message =
            tr("Unexpected HTTP status %1 %2")
                .arg(status)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                .trimmed();
        qCritical().nospace() << "<7f8ab567> Search request error " << message;
        clearResults();
        emit networkError(message);
        return;
    }

    const QByteArray body = reply->readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);

    QString failure;
    if (parseError.error != QJsonParseError::NoError) {
        qCritical().nospace() << "<3f045d19> Reply parsing error " << parseError.errorString() << " " << body;
        failure = tr("Reply parsing error");
    } else if (!document.isArray()) {
        qCritical() << "<17c4efe2> Error in JSON";
        // The service names the faulty field in its error object.
        const QJsonValue error = document.object().value(QLatin1String("error"));
        failure = error.isString() && !error.toString().trimmed().isEmpty() ? error.toString().trimmed()
                                                                            : tr("Error in server reply");
    }
    if (!failure.isEmpty()) {
        clearResults();
        emit searchError(failure);
        return;
    }

    const bool armMode = isArm(m_productType);
    if (armMode != m_armMode) {
        m_armMode = armMode;
        emit armModeChanged();
    }
    const int termYears = termYearsOf(product);
    // Worked out before the stored values are overwritten. The product itself is not compared,
    // only its term, so going from a 30-year fixed to a 5/1 ARM at the same price and down payment
    // emits no resultsCriteriaChanged.
    const bool criteriaChanged = m_resultPrice != price || m_resultTypedPrice != typedPrice
                                 || m_resultPercentDown != percentDown || m_resultTermYears != termYears;
    m_resultPrice = price;
    m_resultTypedPrice = typedPrice;
    m_resultPercentDown = percentDown;
    m_resultProduct = product;
    m_resultTermYears = termYears;
    // Ranking happens between begin and end so that views never see a ranking size that disagrees
    // with m_results; rowCountChanged follows once the reset is complete.
    beginResetModel();
    m_results = document.array();
    rankResults();
    endResetModel();
    emit rowCountChanged();
    if (criteriaChanged)
        emit resultsCriteriaChanged();
}

OfferRanking::Search RatesModel::resultSearch() const
{
    OfferRanking::Search search;
    // The loan is the price the service read, less the down payment: 300000 with 20 percent down
    // gives 240000.
    search.loan = m_resultPrice * (100 - m_resultPercentDown) / 100.0;
    search.termYears = m_resultTermYears;
    search.fixedYears = isArm(m_resultProduct) ? fixedYearsOf(m_resultProduct) : 0;
    return search;
}

void RatesModel::rankResults()
{
    m_ranking.rank(m_results, resultSearch(), m_keepYears, m_sortByCost);
}

void RatesModel::rerankResults()
{
    // With no offers there is nothing to rank and no reset is made; rowCountChanged is not
    // emitted, because ranking the same offers again keeps the same number of rows.
    if (m_results.isEmpty())
        return;
    beginResetModel();
    rankResults();
    endResetModel();
}

// Offers of an earlier search must not pass for the answer to a failed one.
void RatesModel::clearResults()
{
    // Ranking the empty array brings m_ranking down to size 0, in step with m_results.
    if (m_results.isEmpty())
        return;
    beginResetModel();
    m_results = QJsonArray();
    rankResults();
    endResetModel();
    emit rowCountChanged();
}

int RatesModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, or views would descend for ever.
    return parent.isValid() ? 0 : m_ranking.size();
}

QVariant RatesModel::data(const QModelIndex &index, int role) const
{
    // Roles outside the model's range, such as Qt::DisplayRole, give an invalid QVariant.
    if (role < AdvertiserRole || role > CheaperUntilRole)
        return QVariant();
    // A row outside the array reads as an empty object.
    const int row = index.row();
    const bool inside = row >= 0 && row < m_ranking.size();
    const int source = inside ? m_ranking.offerAt(row) : -1;
    // For a row outside the array, the text roles read empty and CapsRole reads "//".
    const QJsonObject offer = inside ? m_results.at(source).toObject() : QJsonObject();
    switch (role) {
    case CostRole:
        // A NaN or infinite cost is returned as an invalid QVariant, which QML sees as undefined.
        return inside && std::isfinite(m_ranking.cost(source)) ? QVariant(m_ranking.cost(source))
                                                               : QVariant();
    case CheaperThanRole:
        return inside ? m_ranking.cheaperThan(source) : QString();
    case CheaperUntilRole:
        return inside ? m_ranking.cheaperUntil(source) : 0;
    default:
        break;
    }
    // Joined as first/add/life, for example "2/2/5"; a cap that is not a JSON string shows as an
    // empty part.
    if (role == CapsRole) {
        return QStringLiteral("%1/%2/%3")
            .arg(text(offer, "firstcap"), text(offer, "addcap"), text(offer, "lifecap"));
    }
    return text(offer, memberOf(role));
}

// createIndex does not check the row; data() treats a row out of range as an empty offer.
QVariant RatesModel::rowData(int index, RatesModel::Roles role) const
{
    return data(createIndex(index, 0), role);
}

// Terms are rebuilt from the stored offer and resultSearch(), just as the ranking built them.
QVariantMap RatesModel::armTerms(int index) const
{
    QVariantMap map;
    if (index < 0 || index >= m_ranking.size())
        return map;
    // The terms the row's cost was worked out on, so that the calculator agrees with it.
    const OfferCost::Terms terms =
        OfferRanking::termsOf(m_results.at(m_ranking.offerAt(index)).toObject(), resultSearch());
    if (!terms.arm)
        return map;
    // fixedYears and adjustMonths are inserted with no check; the rates below are left out when
    // they are not finite.
    map.insert(QStringLiteral("fixedYears"), terms.fixedMonths / 12);
    map.insert(QStringLiteral("adjustMonths"), terms.adjustEveryMonths);
    const std::pair<const char *, double> rates[] = {{"fullyIndexedRate", terms.indexedPercent},
                                                     {"firstCap", terms.firstCap},
                                                     {"periodicCap", terms.addCap},
                                                     {"lifeCap", terms.lifeCap},
                                                     {"floorRate", terms.floorPercent}};
    for (const auto &rate : rates) {
        if (std::isfinite(rate.second))
            map.insert(QLatin1String(rate.first), rate.second / 100);
    }
    return map;
}

QHash<int, QByteArray> RatesModel::roleNames() const
{
    // Every call returns a copy of the same static table.
    return roleTable();
}
