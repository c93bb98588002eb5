// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// A run of equal monthly payments, one month apart.
struct PaymentRun
{
    int count = 0;
    double amount = 0.0;
};

// How an adjustable-rate loan moves once its fixed period ends. Rates are percent per year.
struct ArmTerms
{
    int termMonths = 360;
    int fixedMonths = 60;
    int adjustEveryMonths = 12;
    double firstCap = 2.0;
    double addCap = 2.0;
    double lifeCap = 5.0;
    double floorRate = 0.0;
};

// Payments and the annual percentage rate by the actuarial method of Regulation Z, Appendix J:
// the APR is twelve times the monthly rate at which the payments discount to the amount financed.
// Payments are kept to full precision (not rounded to the cent), so a loan without finance
// charges has an APR equal to its note rate.
class AprCalculator
{
public:
    // Level monthly payment that repays principal over months at ratePercent per year.
    static double monthlyPayment(double principal, double ratePercent, int months);

    // Balance left after paying `paid` level payments of `payment`.
    static double balanceAfter(double principal, double ratePercent, double payment, int paid);

    static std::vector<PaymentRun> fixedSchedule(double principal, double ratePercent, int months);

    // The payments of an ARM whose index stays at its value at consummation: the initial rate for
    // the fixed period, then at each adjustment a step towards fullyIndexedPercent limited by the
    // first and the periodic cap, never above initial + life cap nor below the floor.
    static std::vector<PaymentRun> armSchedule(double principal, double initialPercent,
                                               double fullyIndexedPercent, const ArmTerms &terms);
    // The same into runs, whose storage is reused (the pricing loop prices one lender after another).
    static void armSchedule(double principal, double initialPercent, double fullyIndexedPercent,
                            const ArmTerms &terms, std::vector<PaymentRun> &runs);

    // Present value of the payments at the monthly rate i (a fraction).
    static double presentValue(const std::vector<PaymentRun> &runs, double i);

    // The APR in percent per year, or NaN when there is none (no payments, nothing financed,
    // or payments that fall short of the amount financed).
    static double apr(double amountFinanced, const std::vector<PaymentRun> &runs, double guessPercent);
};
