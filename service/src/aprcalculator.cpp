// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aprcalculator.h"

#include "loanmath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// (1 - (1 + i)^-n) / i, the present value of n payments of 1; exact near i = 0.
// logGrowth is log1p(i), which callers evaluating several runs at one rate take once.
double annuityFactor(int n, double i, double logGrowth)
{
    if (i == 0.0)
        return n;
    return -std::expm1(-n * logGrowth) / i;
}

} // namespace

double AprCalculator::monthlyPayment(double principal, double ratePercent, int months)
{
    if (months <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    return loanmath::annuityPayment(principal, ratePercent / 1200.0, months);
}

double AprCalculator::balanceAfter(double principal, double ratePercent, double payment, int paid)
{
    const double i = ratePercent / 1200.0;
    if (i == 0.0)
        return principal - payment * paid;
    const double logGrowth = std::log1p(i);
    const double growth = std::exp(paid * logGrowth);
    return principal * growth - payment * std::expm1(paid * logGrowth) / i;
}

std::vector<PaymentRun> AprCalculator::fixedSchedule(double principal, double ratePercent, int months)
{
    return {{months, monthlyPayment(principal, ratePercent, months), ratePercent}};
}

std::vector<PaymentRun> AprCalculator::armSchedule(double principal, double initialPercent,
                                                   double fullyIndexedPercent, const ArmTerms &terms)
{
    std::vector<PaymentRun> runs;
    armSchedule(principal, initialPercent, fullyIndexedPercent, terms, runs);
    return runs;
}

void AprCalculator::armSchedule(double principal, double initialPercent, double fullyIndexedPercent,
                                const ArmTerms &terms, std::vector<PaymentRun> &runs)
{
    runs.clear();
    const loanmath::ArmCaps caps{terms.firstCap, terms.addCap, terms.lifeCap, terms.floorRate};
    double rate = initialPercent;
    double balance = principal;
    int done = 0;
    int period = std::min(terms.fixedMonths, terms.termMonths);
    bool first = true;
    while (done < terms.termMonths) {
        const int left = terms.termMonths - done;
        const int n = std::min(period, left);
        const double payment = monthlyPayment(balance, rate, left);
        if (!runs.empty() && runs.back().amount == payment)
            runs.back().count += n;
        else
            runs.push_back({n, payment, rate});
        balance = balanceAfter(balance, rate, payment, n);
        done += n;
        if (done >= terms.termMonths)
            break;

        const double next = loanmath::armNextRate(rate, initialPercent, fullyIndexedPercent, caps, first);
        if (next == rate) {
            // The index is held constant, so the rate stays here to the end.
            runs.back().count += terms.termMonths - done;
            break;
        }
        rate = next;
        first = false;
        period = terms.adjustEveryMonths;
    }
}

double AprCalculator::presentValue(const std::vector<PaymentRun> &runs, double i)
{
    // The first run's discount, exp(0 * log1p(i)), is exactly 1 for any finite logarithm.
    const double logGrowth = i == 0.0 ? 0.0 : std::log1p(i);
    const bool finite = std::isfinite(logGrowth);
    double pv = 0.0;
    int before = 0;
    for (const PaymentRun &run : runs) {
        const double discount = i == 0.0 || (before == 0 && finite) ? 1.0 : std::exp(-before * logGrowth);
        pv += run.amount * discount * annuityFactor(run.count, i, logGrowth);
        before += run.count;
    }
    return pv;
}

double AprCalculator::apr(double amountFinanced, const std::vector<PaymentRun> &runs, double guessPercent)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!(amountFinanced > 0.0) || runs.empty() || !std::isfinite(amountFinanced))
        return nan;
    for (const PaymentRun &run : runs) {
        if (run.count <= 0 || !std::isfinite(run.amount) || run.amount < 0.0)
            return nan;
    }
    // The present value falls as the rate rises; bracket the root first.
    double lo = 0.0;
    if (presentValue(runs, lo) < amountFinanced)
        return nan;
    double hi = 0.01;
    while (presentValue(runs, hi) > amountFinanced) {
        lo = hi;
        hi *= 2.0;
        if (hi > 1.0)
            return nan; // beyond 1200 % a year: no sensible APR
    }

    // Newton's method on the bracket, the slope taken from the last two points (one present
    // value per step), falling back to bisection when a step would leave the bracket.
    double i = guessPercent / 1200.0;
    if (!(i > lo && i < hi))
        i = (lo + hi) / 2.0;
    double previous = i * (1.0 + 1e-4) + 1e-9;
    double fPrevious = presentValue(runs, previous) - amountFinanced;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double f = presentValue(runs, i) - amountFinanced;
        if (f == 0.0)
            break;
        if (f > 0.0)
            lo = i;
        else
            hi = i;
        const double slope = (f - fPrevious) / (i - previous);
        double next = slope < 0.0 ? i - f / slope : (lo + hi) / 2.0;
        if (!(next > lo && next < hi))
            next = (lo + hi) / 2.0;
        if (std::fabs(next - i) < 1e-14 || hi - lo < 1e-14) {
            i = next;
            break;
        }
        previous = i;
        fPrevious = f;
        i = next;
    }
    return i * 1200.0;
}
