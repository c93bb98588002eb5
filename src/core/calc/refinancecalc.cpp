// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "refinancecalc.h"

#include "calcmapkeys.h"
#include "loanmath.h"
#include "valuelists.h"

#include <algorithm>
#include <cmath>

namespace {

// Longest loan either side may be, in months: keeps a damaged store from asking for
// millions of rows.
constexpr int kMaxMonths = 1200;
// switch(k) within this of keep(k) counts as even.
constexpr double kEven = 0.005;

// One loan paid month by month at full precision; past its last payment it pays and
// owes nothing.
struct Ledger
{
    // What is still owed after the last payment made; it starts at the amount lent.
    double balance;
    // Monthly rate as a fraction.
    double rate;
    // The fixed monthly annuity for the whole loan.
    double payment;
    // Payments the loan has; pay() past this does nothing, so the shorter loan stops while the
    // other runs on.
    int months;
    // Running sums of the payments made and the interest charged.
    double paid = 0;
    double interest = 0;

    // Makes payment `k` (1-based); returns the interest of it (0 past the end).
    double pay(int k)
    {
        // Past the end, the balance stays at 0 and nothing is added to paid or interest.
        if (k > months)
            return 0;
        const double monthInterest = balance * rate;
        // Example: with a balance of 1000, rate 0.005 and payment 100, interest is 5 and the
        // balance becomes 905.
        balance += monthInterest - payment;
        // The annuity ends the loan; what is left is rounding.
        if (k == months || balance < 0)
            balance = 0;
        paid += payment;
        interest += monthInterest;
        return monthInterest;
    }
};

// Everything one pass over both loans yields, month by month, for recalculate to publish.
struct RefinanceSums
{
    int payments = 0; // rows made
    double interestCurrent = 0;
    double interestNew = 0;
    // The first month k with switch(k) no more than kEven above keep(k); it stays 0 if there is
    // none.
    int breakEven = 0;
    // keep and switch after keepMonths payments, and after both loans have ended.
    double keepAtKeepYears = 0;
    double switchAtKeepYears = 0;
    double keepAtEnd = 0;
    double switchAtEnd = 0;
    // One point at k = 0, one each full year, and one at the horizon.
    CurveValueList keepCurve;
    CurveValueList switchCurve;
};

} // namespace

RefinanceCalc::RefinanceCalc(QObject *parent)
    : BaseCalc(CalcMapKeys::refinance, parent)
{
    // The current loan starts with a balance and months left of 0, so checkInputs reports an error
    // until both are set.
    setTerm(30);
}

void RefinanceCalc::setCurrentBalance(double value)
{
    setInput(m_currentBalance, value, &RefinanceCalc::currentBalanceChanged);
}

void RefinanceCalc::setCurrentRate(double value)
{
    setInput(m_currentRate, value, &RefinanceCalc::currentRateChanged);
}

void RefinanceCalc::setCurrentMonthsLeft(int value)
{
    setInput(m_currentMonthsLeft, value, &RefinanceCalc::currentMonthsLeftChanged);
}

void RefinanceCalc::setPoints(double value)
{
    setInput(m_points, value, &RefinanceCalc::pointsChanged);
}

void RefinanceCalc::setClosingCosts(double value)
{
    setInput(m_closingCosts, value, &RefinanceCalc::closingCostsChanged);
}

void RefinanceCalc::setCashOut(double value)
{
    setInput(m_cashOut, value, &RefinanceCalc::cashOutChanged);
}

void RefinanceCalc::setFinanceCosts(bool value)
{
    setInput(m_financeCosts, value, &RefinanceCalc::financeCostsChanged);
}

void RefinanceCalc::setKeepYears(int value)
{
    setInput(m_keepYears, value, &RefinanceCalc::keepYearsChanged);
}

QString RefinanceCalc::checkInputs(double loan, double costs) const
{
    // rate() is the new loan's yearly rate. A NaN would pass every comparison below, since each
    // comparison with NaN is false, so it is caught first.
    const double inputs[] = {m_currentBalance, m_currentRate, m_points, m_closingCosts, m_cashOut, rate()};
    for (double value : inputs) {
        if (!std::isfinite(value))
            return tr("Some figures are not numbers");
    }
    if (!(m_currentBalance > 0))
        return tr("Enter the balance of your current loan");
    if (m_currentMonthsLeft <= 0)
        return tr("Enter the months left on your current loan");
    // kMaxMonths / 12 is 100 years. The current loan is limited in months, the new one in whole
    // years.
    if (m_currentMonthsLeft > kMaxMonths || term() <= 0 || term() > kMaxMonths / 12)
        return tr("A loan may run from 1 month to 100 years");
    if (m_points < 0 || m_closingCosts < 0 || m_cashOut < 0)
        return tr("Costs, points and cash out cannot be negative");
    // At 100 points the financed loan divides by 0, and above that it turns negative.
    if (m_points >= 100)
        return tr("Points must be less than 100");
    // Example without financing: base 10000, closing costs 9500 and 10 points give costs of 9500 +
    // 1000 = 10500, which is more than the loan. An overflowing loan is caught here as well.
    if (!std::isfinite(loan) || costs > loan)
        return tr("The costs are larger than the new loan");
    return QString();
}

QVariantMap RefinanceCalc::statementOf(double amount, double yearlyRate, int termYears,
                                       const QDate &firstPayment) const
{
    // Anything that cannot be worked out gives an empty map.
    if (!(amount > 0) || !std::isfinite(amount) || !std::isfinite(yearlyRate) || termYears <= 0
        || termYears > kMaxMonths / 12 || !firstPayment.isValid())
        return {};
    // The statement is read as of the new loan's first payment; without a start date, a month from
    // today.
    const QDate asOf = startDate().isValid() ? startDate() : QDate::currentDate().addMonths(1);
    // Counts only years and months. A first payment in month 3 and an as-of in month 1 of the next
    // year give 12 + (1 - 3) = 10 payments made, months 3 to 12.
    const qint64 elapsed =
        (qint64(asOf.year()) - firstPayment.year()) * 12 + (asOf.month() - firstPayment.month());
    const int months = 12 * termYears;
    // An as-of before the first payment counts 0 payments made, so the full amount and all months
    // are left. One past the end counts every payment, so the balance is 0.
    const int made = int(std::clamp<qint64>(elapsed, 0, months));
    Ledger loan{amount, yearlyRate / 12, loanmath::annuityPayment(amount, yearlyRate / 12, months), months};
    for (int k = 1; k <= made; ++k)
        loan.pay(k);
    return {{QStringLiteral("balance"), loan.balance}, {QStringLiteral("monthsLeft"), months - made}};
}

QVector<SummaryLine> RefinanceCalc::inputSummary(const SummaryFormat &format) const
{
    return QVector<SummaryLine>{{tr("Current balance"), format.money(m_currentBalance)},
                                {tr("Current rate"), format.percent(m_currentRate)},
                                {tr("Months left"), QString::number(m_currentMonthsLeft)}}
           + termSummary(format)
           + QVector<SummaryLine>{
               {tr("Points"), format.percent(m_points / 100)},
               {tr("Closing costs"), format.money(m_closingCosts)},
               {tr("Cash out"), format.money(m_cashOut)},
               {tr("Costs"), m_financeCosts ? tr("Added to the loan") : tr("Paid in cash")},
               {tr("Years kept"), tr("%n year(s)", nullptr, m_keepYears)}};
}

QVector<SummaryLine> RefinanceCalc::resultSummary(const SummaryFormat &format) const
{
    if (!m_inputError.isEmpty())
        return {{tr("Cannot be worked out"), m_inputError}};
    // A break-even month comes with the month of its payment date.
    const QString breakEven = m_breakEvenMonth > 0
                                  ? tr("Pays back its costs in %n month(s) (%1)", nullptr, m_breakEvenMonth)
                                        .arg(format.month(breakEvenDate()))
                                  : tr("Never pays back its costs");
    // The label flips between saving and loss, and the amount shown is never negative.
    return {{tr("Current payment"), format.money(m_currentPayment)},
            {tr("New payment"), format.money(m_newPayment)},
            {m_monthlySaving >= 0 ? tr("Monthly saving") : tr("Monthly increase"),
             format.money(std::abs(m_monthlySaving))},
            {tr("New loan"), format.money(m_loan)},
            {tr("Paid at closing"), format.money(m_upfront)},
            {tr("Break-even"), breakEven},
            {m_savingOverKeep >= 0 ? tr("Saved over %n year(s)", nullptr, m_keepYears)
                                   : tr("Lost over %n year(s)", nullptr, m_keepYears),
             format.money(std::abs(m_savingOverKeep))},
            {m_lifetimeSaving >= 0 ? tr("Saved over the whole loan") : tr("Lost over the whole loan"),
             format.money(std::abs(m_lifetimeSaving))},
            {tr("Interest left on the current loan"), format.money(m_interestCurrent)},
            {tr("Interest of the new loan"), format.money(m_interestNew)},
            {tr("Payoff date"), format.month(lastPaymentDate())}};
}

QVariantMap RefinanceCalc::comparisonFigures() const
{
    if (!m_inputError.isEmpty())
        return {};
    return {{QStringLiteral("payment"), m_newPayment},
            {QStringLiteral("totalInterest"), m_interestNew},
            {QStringLiteral("monthlySaving"), m_monthlySaving},
            {QStringLiteral("breakEvenMonth"), m_breakEvenMonth},
            {QStringLiteral("lifetimeSaving"), m_lifetimeSaving}};
}

void RefinanceCalc::recalculate()
{
    const double points = m_points / 100;
    const double base = m_currentBalance + m_cashOut;
    // A financed loan must also cover its own points. Base 200000, closing costs 4000 and 2 points
    // give 204000 / 0.98 ≈ 208163.27, whose 2 % is 4163.27, leaving exactly 200000 after costs.
    const double loan = m_financeCosts ? (base + m_closingCosts) / (1 - points) : base;
    // The costs always include the points; only the upfront part depends on financeCosts.
    const double costs = m_closingCosts + points * loan;
    const QString error = checkInputs(loan, costs);
    const bool valid = error.isEmpty();

    // With invalid inputs both loans get 0 months, so the loop runs no months and every figure
    // below is 0.
    const int n0 = valid ? m_currentMonthsLeft : 0;
    const int n = valid ? 12 * term() : 0;
    const double r0 = m_currentRate / 12;
    const double r = rate() / 12;
    const double upfront = valid && !m_financeCosts ? costs : 0.0;
    const double currentPayment = valid ? loanmath::annuityPayment(m_currentBalance, r0, n0) : 0.0;
    const double newPayment = valid ? loanmath::annuityPayment(loan, r, n) : 0.0;
    // The loop runs until both loans are paid, so the end figures cover both.
    const int horizon = std::max(n0, n);
    // A negative keepYears counts as 0. The result is capped at the horizon so that k reaches it:
    // keepYears 40 with a horizon of 360 gives 360.
    const int keepMonths = int(std::min<qint64>(12 * qint64(std::max(0, m_keepYears)), horizon));

    const auto fill = [&](PaymentRow *out, auto) {
        RefinanceSums sums;
        Ledger current{m_currentBalance, r0, currentPayment, n0};
        Ledger next{loan, r, newPayment, n};
        // What keeping costs if paid off at k: payments made plus the balance still owed.
        const auto keepNow = [&] { return current.paid + current.balance; };
        // The cash taken out is received at the switch, so it lowers what switching costs.
        const auto switchNow = [&] { return upfront + next.paid + next.balance - m_cashOut; };
        // A point at 0, one a year, and possibly a final partial year: horizon / 12 + 2 points.
        sums.keepCurve.reserve(horizon / 12 + 2);
        sums.switchCurve.reserve(horizon / 12 + 2);
        sums.keepCurve.append(keepNow());
        sums.switchCurve.append(switchNow());
        // The loop never reaches k = 0. Here keep is currentBalance and switch is upfront + loan -
        // cashOut.
        if (keepMonths == 0) {
            sums.keepAtKeepYears = keepNow();
            sums.switchAtKeepYears = switchNow();
        }
        for (int k = 1; k <= horizon; ++k) {
            current.pay(k);
            // Only the new loan has rows, so exactly n rows are written, one for each of its
            // payments.
            if (k <= n) {
                const double opening = next.balance;
                const double interest = next.pay(k);
                PaymentRow &row = out[k - 1];
                row.interest = interest;
                // The drop in the balance. The last row also takes in the rounding left over,
                // since pay() sets the final balance to 0.
                row.principal = opening - next.balance;
                row.balance = next.balance;
                row.taxes = 0;
            }
            const double keep = keepNow();
            const double change = switchNow();
            // Set once, at the first month the switch is even or ahead.
            if (sums.breakEven == 0 && change <= keep + kEven)
                sums.breakEven = k;
            if (k == keepMonths) {
                sums.keepAtKeepYears = keep;
                sums.switchAtKeepYears = change;
            }
            // Yearly points, plus the last month when the horizon is not a whole number of years.
            if (k % 12 == 0 || k == horizon) {
                sums.keepCurve.append(keep);
                sums.switchCurve.append(change);
            }
        }
        sums.keepAtEnd = keepNow();
        sums.switchAtEnd = switchNow();
        sums.interestCurrent = current.interest;
        sums.interestNew = next.interest;
        sums.payments = n;
        return sums;
    };
    const ExtraPlan noExtras;
    const RefinanceSums sums = buildSchedule(n, noExtras, RefinanceSums(), fill);

    const double saving = currentPayment - newPayment;
    // Example: upfront 3000 and a saving of 150 give exactly 20. A quotient of 20.0000000001 from
    // rounding would round up to 21 without the 1e-9.
    int simpleBreakEven = 0;
    if (valid) {
        // !(saving > 0) also takes a saving of 0 as never. With no upfront cost and a positive
        // saving, the value stays 0.
        if (!(saving > 0))
            simpleBreakEven = -1;
        else if (upfront > 0)
            simpleBreakEven = int(std::ceil(upfront / saving - 1e-9));
    }

    publish(m_inputError, error, &RefinanceCalc::inputErrorChanged);
    publish(m_loan, valid ? loan : 0.0, &RefinanceCalc::totalPrincipalChanged);
    publish(m_upfront, upfront, &RefinanceCalc::upfrontCostsChanged);
    publish(m_currentPayment, currentPayment, &RefinanceCalc::currentPaymentChanged);
    publish(m_newPayment, newPayment, &RefinanceCalc::newPaymentChanged);
    publish(m_monthlySaving, saving, &RefinanceCalc::monthlySavingChanged);
    publish(m_simpleBreakEvenMonths, simpleBreakEven, &RefinanceCalc::simpleBreakEvenMonthsChanged);
    // Positive when switching is cheaper over the years kept.
    publish(m_savingOverKeep, sums.keepAtKeepYears - sums.switchAtKeepYears,
            &RefinanceCalc::savingOverKeepChanged);
    publish(m_interestCurrent, sums.interestCurrent, &RefinanceCalc::interestCurrentChanged);
    publish(m_interestNew, sums.interestNew, &RefinanceCalc::interestNewChanged);
    publish(m_lifetimeSaving, sums.keepAtEnd - sums.switchAtEnd, &RefinanceCalc::lifetimeSavingChanged);
    publish(m_totalPayments, sums.payments, &RefinanceCalc::totalPaymentsChanged);
    publish(m_breakEvenMonth, sums.breakEven, &RefinanceCalc::breakEvenMonthChanged);
    // Payment k is dated k - 1 months after startDate; a null start date gives a null date.
    publish(m_breakEvenDate, sums.breakEven > 0 ? startDate().addMonths(sums.breakEven - 1) : QDate(),
            &RefinanceCalc::breakEvenDateChanged);

    // Copies the curves so they can be shifted without touching sums.
    CurveValueList keepCurve = sums.keepCurve;
    CurveValueList switchCurve = sums.switchCurve;
    double floor = 0;
    double maximum = 0;
    if (!keepCurve.isEmpty()) {
        // Both curves have the same length, since they were appended together. Taking off the
        // lowest point of either makes that minimum 0.
        floor = std::min(*std::min_element(keepCurve.cbegin(), keepCurve.cend()),
                         *std::min_element(switchCurve.cbegin(), switchCurve.cend()));
        for (int i = 0; i < keepCurve.size(); ++i) {
            keepCurve[i] -= floor;
            switchCurve[i] -= floor;
            maximum = std::max({maximum, keepCurve.at(i), switchCurve.at(i)});
        }
    }
    // The curves are replaced and signalled on every recalculation, including an empty pair when
    // there are none.
    m_costCurves = {QVariant::fromValue(keepCurve), QVariant::fromValue(switchCurve)};
    m_costFloor = floor;
    m_costMaximum = maximum;
    emit costCurvesChanged();

    // The new loan keeps its rate: no adjustable-rate steps.
    RatePath fixed = ratePath(valid ? loan : 0.0, n);
    // The first change is put at n, the new loan's last payment.
    fixed.nextChange = n;
    finishRecalculation(noExtras, loan, fixed, fixed, n, sums.payments, sums.interestNew);
}
