// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVector>

/// What a rates offer costs over the years the loan is kept: points (as money on the
/// loan amount) + fees + the interest of the first 12 x N payments. An adjustable-rate
/// offer pays its start rate for the fixed months, then moves towards the fully
/// indexed rate as far as its caps allow at each adjustment, its payment worked out
/// again over the months left, as the service does for its APR.
class OfferCost
{
public:
    struct Terms
    {
        double loan = 0;
        /// Percent a year.
        double ratePercent = 0;
        /// Percent of the loan.
        double points = 0;
        double fees = 0;
        int termMonths = 0;

        bool arm = false;
        int fixedMonths = 0;
        int adjustEveryMonths = 12;
        double firstCap = 0;
        double addCap = 0;
        double lifeCap = 0;
        /// Index plus margin, percent; NaN when unknown, which leaves the years after
        /// the fixed period without a cost.
        double indexedPercent = 0;
    };

    /// The cost over 1, 2, ... years up to the term (entry y - 1 is the cost over y
    /// years); NaN from the first year that cannot be worked out.
    static QVector<double> yearlyCosts(const Terms &terms);

    /// The cost over `years` (0 or beyond the term: the full term); NaN without one.
    static double costOver(const QVector<double> &yearly, int years);

    /// The last year K such that `a` costs less than `b` over every 1..K years, when
    /// `b` costs less than `a` over some later year; 0 when they do not cross so.
    static int cheaperUntil(const QVector<double> &a, const QVector<double> &b);
};
