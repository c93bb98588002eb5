// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The loan arithmetic the program and quarvel-service both do, written once so that the
// calculator, the offer cost and the service's APR cannot drift apart. Plain C++, no Qt.

#include <cmath>

namespace loanmath {

/// The level monthly payment that pays off `balance` in `months` payments at `monthlyRate`
/// (a fraction). At a rate of 0 the formula is 0 / 0; its limit, balance / months, is used
/// instead, so a rate of 0 never yields NaN; without payments there is nothing to pay (0).
inline double annuityPayment(double balance, double monthlyRate, int months)
{
    if (months <= 0)
        return 0.0;
    if (monthlyRate == 0)
        return balance / months;
    return balance * monthlyRate / (1 - std::pow(1 + monthlyRate, -months));
}

/// The rate of one of `perYear` payment periods a year at the annual `rate` (fractions):
/// rate / perYear, or with `semiAnnual` compounding (1 + rate / 2)^(2 / perYear) - 1.
inline double periodicRate(double rate, int perYear, bool semiAnnual)
{
    if (!semiAnnual)
        return rate / perYear;
    return std::pow(1 + rate / 2, 2.0 / perYear) - 1;
}

/// How far an adjustable rate may move and the rate it never goes below, in the unit of
/// the rates handed to armNextRate (percent for the offers, fractions in the calculator).
/// The floor is the caller's: the product's margin where it is known.
struct ArmCaps
{
    double firstCap = 0;
    double addCap = 0;
    double lifeCap = 0;
    double floorPercent = 0;
};

/// The rate after one adjustment: from `currentPercent` towards `indexedPercent` by at most
/// the first cap (at the first adjustment) or the periodic cap, never above the start rate
/// plus the life cap nor below the floor (the floor wins should it lie above that ceiling).
inline double armNextRate(double currentPercent, double startPercent, double indexedPercent,
                          const ArmCaps &caps, bool firstAdjustment)
{
    const double cap = firstAdjustment ? caps.firstCap : caps.addCap;
    double next = indexedPercent;
    if (next < currentPercent - cap)
        next = currentPercent - cap;
    else if (next > currentPercent + cap)
        next = currentPercent + cap;
    const double ceiling = startPercent + caps.lifeCap;
    return next < caps.floorPercent ? caps.floorPercent : next > ceiling ? ceiling : next;
}

} // namespace loanmath
