#include "loancalc.h"

#include "monthcursor.h"

LoanCalc::LoanCalc(QObject *parent)
    : BaseCalc(parent)
{
}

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
    // The loan amount travels under the key the mortgage uses for the home price.
    setPrincipal(map.value(QStringLiteral("price")).toDouble());
}

void LoanCalc::saveToMap(QVariantMap &map) const
{
    BaseCalc::saveToMap(map);
    map[QStringLiteral("price")] = m_principal;
}

void LoanCalc::recalculate()
{
    const QDate start = startDate();
    const int n = 12 * term();
    setFirstPaymentDate(start);
    setLastPaymentDate(start.addMonths(n - 1));

    if (assign(m_totalPayments, n))
        emit totalPaymentsChanged();
    if (assign(m_totalPrincipal, m_principal))
        emit totalPrincipalChanged();

    const double r = rate() / 12;
    const double payment = annuityPayment(m_principal, r, n);
    if (assign(m_monthlyPaymentWithPmi, payment))
        emit monthlyPaymentWithPmiChanged();

    double balance = m_principal;
    double interestSum = 0;
    PaymentRows rows;
    if (n > 0) {
        rows.resize(n);
        PaymentRow *out = rows.data();
        for (int i = 0; i < n; ++i) {
            const double interest = balance * r;
            const double principal = payment - interest;
            balance -= principal;
            if (balance < 0)
                balance = 0;
            PaymentRow &row = out[i];
            row.interest = interest;
            row.principal = principal;
            row.balance = balance;
            row.taxes = 0;
            interestSum += interest;
        }
        MonthCursor(start).fill(out, n);
    }
    setMonthlyRows(rows);

    if (assign(m_totalInterest, interestSum))
        emit totalInterestChanged();

    rebuildAnnualRows();
    rebuildGraphicData();
}
