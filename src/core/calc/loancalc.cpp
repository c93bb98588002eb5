// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loancalc.h"

#include "calcmapkeys.h"
#include "loanmath.h"

namespace {

struct LoanSums
{
    double interest = 0;
    int payments = 0; // rows made
};

// Without extras the loop is the plain one; with them it follows the rules of extra
// payments (see BaseCalc) and may end early. Leaves the rows' dates alone.
template<bool WithExtras>
LoanSums fillLoanRows(PaymentRow *out, int n, double loan, double r, double payment,
                      const BaseCalc::ExtraPlan &extras)
{
    double balance = loan;
    double interestSum = 0;
    int i = 0;
    while (i < n) {
        const double interest = balance * r;
        double principal = payment - interest;
        if constexpr (WithExtras)
            principal = extras.principal(i, principal, balance);
        const bool paidOff = BaseCalc::ExtraPlan::payDown<WithExtras>(principal, balance);
        PaymentRow &row = out[i];
        row.interest = interest;
        row.principal = principal;
        row.balance = balance;
        row.taxes = 0;
        interestSum += interest;
        ++i;
        if (paidOff)
            break;
    }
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
    const int n = 12 * term();
    const double r = rate() / 12;
    const double payment = loanmath::annuityPayment(m_principal, r, n);

    // The schedule first: with extra payments its length decides what is signalled below.
    const ExtraPlan extras = extraPlan(n);
    const LoanSums sums = buildSchedule(n, extras, LoanSums{0, n}, [&](PaymentRow *out, auto withExtras) {
        return fillLoanRows<decltype(withExtras)::value>(out, n, m_principal, r, payment, extras);
    });

    publish(m_totalPayments, sums.payments, &LoanCalc::totalPaymentsChanged);
    publish(m_totalPrincipal, m_principal, &LoanCalc::totalPrincipalChanged);
    publish(m_monthlyPaymentWithPmi, payment, &LoanCalc::monthlyPaymentWithPmiChanged);
    publish(m_totalInterest, sums.interest, &LoanCalc::totalInterestChanged);

    finishRecalculation(extras, m_principal, r, payment, n, sums.payments, sums.interest);
}
