// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loancalc.h"

#include "calcmapkeys.h"
#include "loanmath.h"

namespace {

// Running totals that fillLoanRows hands back for recalculate to publish.
struct LoanSums
{
    double interest = 0;
    int payments = 0; // rows made
};

// Without extras the loop is the plain one; with them it follows the rules of extra
// payments (see BaseCalc) and may end early. Leaves the rows' dates alone.
template<bool WithExtras>
LoanSums fillLoanRows(PaymentRow *out, int n, double loan, const BaseCalc::ExtraPlan &extras,
                      BaseCalc::RatePath &ratePath)
{
    // Works on a copy and writes it back at the end, so the caller's path ends up as it stood
    // after the last row made.
    BaseCalc::RatePath path = ratePath;
    double balance = loan;
    double interestSum = 0;
    int i = 0;
    while (i < n) {
        path.begin(i, balance);
        // Interest is charged on the opening balance at the path's rate per period; what is left
        // of the payment is principal.
        const double interest = balance * path.monthlyRate;
        double principal = path.payment - interest;
        if constexpr (WithExtras)
            principal = extras.principal(i, principal, balance);
        const bool paidOff = BaseCalc::ExtraPlan::payDown<WithExtras>(principal, balance);
        PaymentRow &row = out[i];
        row.interest = interest;
        row.principal = principal;
        row.balance = balance;
        // A plain loan carries no escrow charges, so this column is always 0.
        row.taxes = 0;
        interestSum += interest;
        if constexpr (WithExtras) {
            // A row that pays the loan off is never recast, since no balance is left to spread
            // over the remaining payments.
            if (!paidOff && extras.recasts(i, n))
                path.recast(i, balance);
        }
        // Counting before the break makes the payoff row part of the payments made.
        ++i;
        if (paidOff)
            break;
    }
    // The caller reads this path in finishRecalculation as the end state of the schedule.
    ratePath = path;
    return LoanSums{interestSum, i};
}

} // namespace

LoanCalc::LoanCalc(QObject *parent)
    : BaseCalc(CalcMapKeys::loan, parent)
{ }

void LoanCalc::setPrincipal(double principal)
{
    setInput(m_principal, principal, &LoanCalc::principalChanged);
}

double LoanCalc::headlinePayment() const
{
    return m_monthlyPaymentWithPmi;
}

QVector<SummaryLine> LoanCalc::inputSummary(const SummaryFormat &format) const
{
    return QVector<SummaryLine>{{tr("Loan amount"), format.money(m_principal, false)}} + termSummary(format);
}

QVector<SummaryLine> LoanCalc::resultSummary(const SummaryFormat &format) const
{
    return {{tr("Monthly payment"), format.money(m_monthlyPaymentWithPmi)},
            {tr("Total of %n payment(s)", nullptr, m_totalPayments), format.money(totalPaid())},
            {tr("Principal"), format.money(m_totalPrincipal)},
            {tr("Interest"), format.money(m_totalInterest)},
            {tr("Payoff date"), format.month(lastPaymentDate())}};
}

QVariantMap LoanCalc::comparisonFigures() const
{
    return {{QStringLiteral("payment"), m_monthlyPaymentWithPmi},
            {QStringLiteral("totalInterest"), m_totalInterest}};
}

void LoanCalc::recalculate()
{
    const int n = scheduledPayments();
    const RatePath start = ratePath(m_principal, n);
    RatePath path = start;
    // A monthly equivalent for another frequency.
    const double payment = start.perYear == 12 ? start.payment : start.payment * start.perYear / 12;

    // The schedule first: with extra payments its length decides what is signalled below.
    const ExtraPlan extras = extraPlan(n);
    // The lambda's second argument carries a compile-time bool through ::value, so each case runs
    // its own instantiation of fillLoanRows; LoanSums{0, n} is the sums value handed to
    // buildSchedule alongside it.
    const LoanSums sums = buildSchedule(n, extras, LoanSums{0, n}, [&](PaymentRow *out, auto withExtras) {
        return fillLoanRows<decltype(withExtras)::value>(out, n, m_principal, extras, path);
    });

    publish(m_totalPayments, sums.payments, &LoanCalc::totalPaymentsChanged);
    publish(m_totalPrincipal, m_principal, &LoanCalc::totalPrincipalChanged);
    // setPayment gets the amount of each payment at the schedule's own frequency, while
    // monthlyPaymentWithPmi gets its monthly equivalent.
    setPayment(start.payment);
    publish(m_monthlyPaymentWithPmi, payment, &LoanCalc::monthlyPaymentWithPmiChanged);
    publish(m_totalInterest, sums.interest, &LoanCalc::totalInterestChanged);

    // Receives both the starting path and the path as the schedule left it, together with the
    // scheduled and actual payment counts.
    finishRecalculation(extras, m_principal, start, path, n, sums.payments, sums.interest);
}
