#include "mortgagecalc.h"

#include "monthcursor.h"

namespace {

struct MortgageTerms
{
    double loan;
    double monthlyRate;
    double payment; // principal and interest
    double price;
    bool pmiApplies;
    double pmiMonthly;
    double taxMonthly;
    double insuranceMonthly;
};

struct MortgageSums
{
    double interest = 0;
    double taxes = 0;
    double pmi = 0;
    int firstFreeMonth = -1; // the first month not charged PMI
};

// The schedule's arithmetic, apart from the rest so that its running values stay in
// registers. Leaves the rows' dates alone.
MortgageSums fillMortgageRows(PaymentRow *out, int n, const MortgageTerms t)
{
    MortgageSums sums;
    double balance = t.loan;
    double interestSum = 0;
    double taxSum = 0;
    double pmiSum = 0;
    const double otherCharges = t.insuranceMonthly + t.taxMonthly;
    const bool pricePositive = t.price > 0;
    bool stillFree = false;
    for (int i = 0; i < n; ++i) {
        const double interest = balance * t.monthlyRate;
        const double principal = t.payment - interest;
        // PMI is judged on the opening balance against the price; a NaN ratio is
        // charged. Without PMI the charge is 0 either way, so the test is skipped.
        double monthPmi = 0;
        if (t.pmiApplies) {
            // Once a month is free, the opening balance cannot rise while it stays at or
            // above 0 and the principal part does too, and rounded division by a positive
            // price keeps that order: the following months are free without dividing.
            const bool charged = !stillFree && !(balance / t.price <= 0.8);
            if (charged)
                monthPmi = t.pmiMonthly;
            else if (sums.firstFreeMonth < 0)
                sums.firstFreeMonth = i;
            stillFree = !charged && principal >= 0 && balance >= 0 && pricePositive;
        }
        balance -= principal;
        if (balance < 0)
            balance = 0;
        PaymentRow &row = out[i];
        row.interest = interest;
        row.principal = principal;
        row.balance = balance;
        row.taxes = monthPmi + otherCharges;
        interestSum += interest;
        taxSum += t.taxMonthly;
        pmiSum += monthPmi;
    }
    sums.interest = interestSum;
    sums.taxes = taxSum;
    sums.pmi = pmiSum;
    return sums;
}

} // namespace

MortgageCalc::MortgageCalc(QObject *parent)
    : BaseCalc(parent)
{
}

void MortgageCalc::setPrice(double price)
{
    if (!assign(m_price, price))
        return;
    emit priceChanged();
    scheduleRecalculation();
}

void MortgageCalc::setDownPayment(double downPayment)
{
    if (!assign(m_downPayment, downPayment))
        return;
    emit downPaymentChanged();
    scheduleRecalculation();
}

void MortgageCalc::setTax(double tax)
{
    if (!assign(m_tax, tax))
        return;
    emit taxChanged();
    scheduleRecalculation();
}

void MortgageCalc::setInsurance(double insurance)
{
    if (!assign(m_insurance, insurance))
        return;
    emit insuranceChanged();
    scheduleRecalculation();
}

void MortgageCalc::setPmi(double pmi)
{
    if (!assign(m_pmi, pmi))
        return;
    emit pmiChanged();
    scheduleRecalculation();
}

double MortgageCalc::headlinePayment() const
{
    return m_paymentPerMonthWithoutPmi;
}

void MortgageCalc::loadFromMap(const QVariantMap &map)
{
    BaseCalc::loadFromMap(map);
    setPrice(map.value(QStringLiteral("price")).toDouble());
    setDownPayment(map.value(QStringLiteral("downPayment")).toDouble());
    setTax(map.value(QStringLiteral("tax")).toDouble());
    setInsurance(map.value(QStringLiteral("insurance")).toDouble());
    setPmi(map.value(QStringLiteral("pmi")).toDouble());
}

void MortgageCalc::saveToMap(QVariantMap &map) const
{
    BaseCalc::saveToMap(map);
    map[QStringLiteral("price")] = m_price;
    map[QStringLiteral("downPayment")] = m_downPayment;
    map[QStringLiteral("tax")] = m_tax;
    map[QStringLiteral("insurance")] = m_insurance;
    map[QStringLiteral("pmi")] = m_pmi;
}

void MortgageCalc::recalculate()
{
    const QDate start = startDate();
    const int n = 12 * term();
    setFirstPaymentDate(start);
    setLastPaymentDate(start.addMonths(n - 1));

    const double taxMonthly = m_price * (m_tax / 12);
    const double insuranceMonthly = m_insurance / 12;
    const double loan = m_price - m_downPayment;

    if (assign(m_totalPrincipal, loan))
        emit totalPrincipalChanged();
    if (assign(m_totalInsurance, m_insurance * term()))
        emit totalInsuranceChanged();

    // A comparison that is not true (a NaN ratio) means PMI applies.
    const bool pmiApplies = !(m_downPayment / m_price + 0.0001 >= 0.2);
    if (assign(m_hasPmi, pmiApplies))
        emit hasPmiChanged();
    const double pmiMonthly = pmiApplies ? loan * m_pmi / 12 : 0.0;

    if (assign(m_taxPerMonth, taxMonthly))
        emit taxPerMonthChanged();
    if (assign(m_pmiPerMonth, pmiMonthly))
        emit pmiPerMonthChanged();
    if (assign(m_insurancePerMonth, insuranceMonthly))
        emit insurancePerMonthChanged();

    const double r = rate() / 12;
    const double payment = annuityPayment(loan, r, n);
    if (assign(m_paymentPerMonth, payment + taxMonthly + insuranceMonthly + pmiMonthly))
        emit paymentPerMonthChanged();
    const double paymentWithoutPmi = payment + taxMonthly + insuranceMonthly;
    if (assign(m_paymentPerMonthWithoutPmi, paymentWithoutPmi))
        emit paymentPerMonthWithoutPmiChanged();

    MortgageSums sums;
    PaymentRows rows;
    if (n > 0) {
        rows.resize(n);
        PaymentRow *out = rows.data();
        sums = fillMortgageRows(out, n, MortgageTerms{loan, r, payment, m_price, pmiApplies,
                                                      pmiMonthly, taxMonthly, insuranceMonthly});
        MonthCursor(start).fill(out, n);
    }
    // The payment date of the month before the first one free of PMI.
    QDate lastPmiDate;
    if (sums.firstFreeMonth > 0)
        lastPmiDate = rows.at(sums.firstFreeMonth - 1).date;
    else if (sums.firstFreeMonth == 0)
        lastPmiDate = start.addMonths(-1);
    setMonthlyRows(rows);

    if (assign(m_totalInterest, sums.interest))
        emit totalInterestChanged();
    if (assign(m_totalTaxes, sums.taxes))
        emit totalTaxesChanged();
    if (assign(m_totalPmi, sums.pmi))
        emit totalPmiChanged();
    // The annuity times the number of payments, not the sum of the rows.
    if (assign(m_totalPayment, term() * paymentWithoutPmi * 12 + sums.pmi))
        emit totalPaymentChanged();
    if (assign(m_pmiValidBefore, pmiApplies ? lastPmiDate : start))
        emit pmiValidBeforeChanged();

    rebuildAnnualRows();
    rebuildGraphicData();
}
