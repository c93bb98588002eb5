// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/offercost.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVector>

/// The offers of one rates search ranked by what they cost over the years the loan is
/// kept (OfferCost): each offer's cost, the offer it is cheaper than until some year, and
/// the order the rows are shown in (the service's, or by cost).
class OfferRanking
{
public:
    /// What the search asked for: the loan, the product's term, and for an ARM the
    /// years of its fixed period (0 for a fixed rate).
    struct Search
    {
        double loan = 0;
        int termYears = 0;
        int fixedYears = 0;
    };

    /// The terms an offer of the reply is costed on.
    static OfferCost::Terms termsOf(const QJsonObject &offer, const Search &search);

    /// Ranks the reply's offers (objects with the members the service sends).
    void rank(const QJsonArray &offers, const Search &search, int keepYears, bool sortByCost);

    /// Rows on show: one an offer.
    int size() const { return m_order.size(); }
    /// The offer on show at `row`, an index into the offers ranked.
    int offerAt(int row) const { return m_order.at(row); }
    /// The offer's cost over the years kept; NaN when it cannot be worked out.
    double cost(int offer) const { return m_costs.at(offer); }
    /// The advertiser of the offer this one is cheaper than in the first years (the
    /// cheapest such over the years kept); empty when none.
    QString cheaperThan(int offer) const { return m_cheaperThan.at(offer); }
    /// The last year it is still cheaper than that one; 0 when none.
    int cheaperUntil(int offer) const { return m_cheaperUntil.at(offer); }

private:
    QVector<int> m_order;
    QVector<double> m_costs;
    QStringList m_cheaperThan;
    QVector<int> m_cheaperUntil;
};
