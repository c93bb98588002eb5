// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "offercost.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Level monthly payment that pays off balance in months. A zero rate splits it evenly, so 1200
// over 12 months at 0 gives 100.
double annuity(double balance, double monthlyRate, int months)
{
    if (months <= 0)
        return 0;
    if (monthlyRate == 0)
        return balance / months;
    return balance * monthlyRate / (1 - std::pow(1 + monthlyRate, -months));
}

} // namespace

QVector<double> OfferCost::yearlyCosts(const Terms &t)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only whole years count, so 366 months give 30 entries. On invalid input all entries are NaN.
    const int years = t.termMonths / 12;
    QVector<double> costs(std::max(years, 0), nan);
    if (years <= 0 || !(t.loan > 0) || !std::isfinite(t.loan) || !std::isfinite(t.ratePercent)
        || t.ratePercent < 0)
        return costs;

    // Points are a percentage of the loan. One point on 200000 plus 1500 in fees gives 3500.
    const double upfront = t.points / 100.0 * t.loan + t.fees;
    if (!std::isfinite(upfront))
        return costs;

    const double ceiling = t.ratePercent + t.lifeCap;
    double ratePercent = t.ratePercent;
    double balance = t.loan;
    double payment = annuity(balance, ratePercent / 1200.0, t.termMonths);
    double interestSum = 0;
    bool firstAdjustment = true;
    // A fixed loan never adjusts. An ARM first adjusts after its fixed months.
    int nextChange = t.arm ? std::min(t.fixedMonths, t.termMonths) : t.termMonths;

    for (int month = 0; month < years * 12; ++month) {
        if (month == nextChange && month < t.termMonths) {
            // Without the fully indexed rate nothing after the fixed period is known.
            if (!std::isfinite(t.indexedPercent))
                break;
            const double cap = firstAdjustment ? t.firstCap : t.addCap;
            // Each step moves at most one cap from the current rate, and the result then stays
            // between 0 and the start rate plus lifeCap.
            double next = std::clamp(t.indexedPercent, ratePercent - cap, ratePercent + cap);
            next = std::clamp(next, 0.0, ceiling);
            firstAdjustment = false;
            nextChange += std::max(t.adjustEveryMonths, 1);
            if (next != ratePercent) {
                ratePercent = next;
                payment = annuity(balance, ratePercent / 1200.0, t.termMonths - month);
            }
        }
        const double interest = balance * ratePercent / 1200.0;
        interestSum += interest;
        balance -= payment - interest;
        // At the end of each year the entry is upfront cost plus interest so far. Years after a
        // break stay NaN.
        if ((month + 1) % 12 == 0)
            costs[month / 12] = upfront + interestSum;
    }
    return costs;
}

double OfferCost::costOver(const QVector<double> &yearly, int years)
{
    if (yearly.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    // A count of years out of range means the whole term.
    if (years <= 0 || years > yearly.size())
        years = yearly.size();
    return yearly.at(years - 1);
}

// Returns how many leading years a is strictly cheaper than b, but only if b later becomes
// strictly cheaper. For a={1,2,5} and b={2,3,4} it gives 2.
int OfferCost::cheaperUntil(const QVector<double> &a, const QVector<double> &b)
{
    const int n = std::min(a.size(), b.size());
    int k = 0;
    while (k < n && a.at(k) < b.at(k))
        ++k;
    if (k == 0 || k == n)
        return 0;
    // Equal for a while is not yet cheaper: the crossing is the first year b costs less.
    for (int y = k; y < n; ++y) {
        if (b.at(y) < a.at(y))
            return k;
        if (!(a.at(y) <= b.at(y)))
            return 0; // NaN: unknown from here on
    }
    return 0;
}
