#include "loancalc.h"

#include "calcmapkeys.h"
#include "monthcursor.h"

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
    : BaseCalc(parent)
{ }

void LoanCalc::setPrincipal(double principal)
{
    if (!assign(m_principal, principal))
        return;
    emit principalChanged();
    scheduleRecalculation();
}

double LoanCalc::headlinePayment() const
{
    return m_monthlyPaymentWithPmi;
}

void LoanCalc::loadFromMap(const QVariantMap &map)
{
    BaseCalc::loadFromMap(map);
    CalcMapKeys::read(this, map, CalcMapKeys::loan);
}

void LoanCalc::saveToMap(QVariantMap &map) const
{
    BaseCalc::saveToMap(map);
    CalcMapKeys::write(this, map, CalcMapKeys::loan);
}

void LoanCalc::recalculate()
{
    const QDate start = startDate();
    const int n = 12 * term();
    const double r = rate() / 12;
    const double payment = annuityPayment(m_principal, r, n);

    // The schedule first: with extra payments its length decides what is signalled below.
    const ExtraPlan extras = extraPlan(n);
    LoanSums sums{0, n};
    PaymentRows rows;
    if (n > 0) {
        rows.resize(n);
        PaymentRow *out = rows.data();
        sums = extras.active ? fillLoanRows<true>(out, n, m_principal, r, payment, extras)
                             : fillLoanRows<false>(out, n, m_principal, r, payment, extras);
        if (sums.payments < n)
            rows.resize(sums.payments);
        MonthCursor(start).fill(rows.data(), sums.payments);
    }
    setMonthlyRows(rows);

    setFirstPaymentDate(start);
    setLastPaymentDate(start.addMonths(sums.payments - 1));

    if (assign(m_totalPayments, sums.payments))
        emit totalPaymentsChanged();
    if (assign(m_totalPrincipal, m_principal))
        emit totalPrincipalChanged();
    if (assign(m_monthlyPaymentWithPmi, payment))
        emit monthlyPaymentWithPmiChanged();
    if (assign(m_totalInterest, sums.interest))
        emit totalInterestChanged();

    if (extras.active && n > 0)
        setSavings(n - sums.payments, interestWithoutExtras(m_principal, r, payment, n) - sums.interest);
    else
        setSavings(0, 0);

    rebuildAnnualRows();
    rebuildGraphicData();
}
