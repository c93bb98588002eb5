// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "offerranking.h"

#include "calc/offercost.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A number of the reply ("1,295", "$1,295.50", "0.5"); NaN when the text is none.
double number(const QJsonObject &offer, const char *member)
{
    // Only JSON strings are read: toString yields an empty text for a numeric member, which then
    // fails to parse and gives NaN as well.
    QString value = offer.value(QLatin1String(member)).toString().trimmed();
    // Commas count as thousands separators, so "1,5" reads as 15, and "$1,295.50" becomes
    // "1295.50", parsed as 1295.5.
    value.remove(QLatin1Char(',')).remove(QLatin1Char('$'));
    bool ok = false;
    const double result = value.toDouble(&ok);
    return ok ? result : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// The loan and term come from the search and the rate, points and fees from the offer; a missing
// member stays NaN for OfferCost to deal with, and fields not set here keep the defaults of Terms.
OfferCost::Terms OfferRanking::termsOf(const QJsonObject &offer, const Search &search)
{
    OfferCost::Terms terms;
    terms.loan = search.loan;
    terms.ratePercent = number(offer, "rate");
    terms.points = number(offer, "originationpoints");
    terms.fees = number(offer, "fees");
    terms.termMonths = 12 * search.termYears;
    // With fixedYears 0 the offer is costed as fixed and the cap fields keep their defaults; with
    // termYears 30 and fixedYears 5, termMonths is 360 and fixedMonths 60.
    if (search.fixedYears > 0) {
        terms.arm = true;
        terms.fixedMonths = 12 * search.fixedYears;
        terms.firstCap = number(offer, "firstcap");
        terms.addCap = number(offer, "addcap");
        terms.lifeCap = number(offer, "lifecap");
        terms.indexedPercent = number(offer, "indexedrate");
        // An older service sends no floor; its offers keep the floor of 0 they had.
        const double floor = number(offer, "floorrate");
        terms.floorPercent = std::isfinite(floor) ? floor : 0.0;
    }
    return terms;
}

// Rebuilds all four vectors to the size of `offers`, so an empty array leaves size() at 0; it is
// called again after any change of offers, search, keepYears or order.
void OfferRanking::rank(const QJsonArray &offers, const Search &search, int keepYears, bool sortByCost)
{
    const int n = offers.size();
    QVector<QVector<double>> yearlyCosts(n);
    m_costs.resize(n);
    for (int i = 0; i < n; ++i) {
        // The yearly series is kept only for the pairwise comparisons below, while m_costs holds
        // each offer's total over keepYears.
        yearlyCosts[i] = OfferCost::yearlyCosts(termsOf(offers.at(i).toObject(), search));
        m_costs[i] = OfferCost::costOver(yearlyCosts.at(i), keepYears);
    }

    // Each row names the crossing with the offer that is cheapest over the years kept.
    m_cheaperThan = QStringList();
    // Reset before the pass so that no note from an earlier ranking survives.
    m_cheaperUntil = QVector<int>(n, 0);
    for (int i = 0; i < n; ++i) {
        m_cheaperThan.append(QString());
        int partner = -1;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            // Each pair is compared, n squared calls in all. Example: i is cheaper than A until
            // year 3 and than B until year 5, with A costing 40,000 and B 42,000 over the years
            // kept; the partner is A and the row shows 3.
            const int until = OfferCost::cheaperUntil(yearlyCosts.at(i), yearlyCosts.at(j));
            if (until == 0)
                continue;
            if (partner < 0 || m_costs.at(j) < m_costs.at(partner)) {
                partner = j;
                m_cheaperUntil[i] = until;
            }
        }
        // A non-string advertiser reads as empty text, just like no partner at all.
        if (partner >= 0)
            m_cheaperThan[i] = offers.at(partner).toObject().value(QLatin1String("advertiser")).toString();
    }

    // The identity order is the service's order, used as is when sortByCost is false.
    m_order.resize(n);
    for (int i = 0; i < n; ++i)
        m_order[i] = i;
    if (sortByCost) {
        // Unknown costs go last; equal ones keep the service's order.
        std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) {
            const double x = m_costs.at(a);
            const double y = m_costs.at(b);
            if (std::isnan(y))
                return !std::isnan(x);
            return x < y;
        });
    }
}
