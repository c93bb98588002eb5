// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mortgagecalc.h"

#include "calcmapkeys.h"
#include "loanmath.h"

namespace {

struct MortgageTerms
{
    double loan;
    double price;
    bool pmiApplies;
    double pmiMonthly;
    double taxMonthly;
    double insuranceMonthly;
    double hoaMonthly;
};

struct MortgageSums
{
    double interest = 0;
    double principal = 0;
    double taxes = 0;   // property tax
    double charges = 0; // the rows' taxes column: tax, insurance and PMI
    double pmi = 0;
    int firstFreeMonth = -1; // the first month not charged PMI
    int payments = 0;        // rows made
};

// The schedule's arithmetic, apart from the rest so that its running values stay in
// registers. Leaves the rows' dates alone. Without extras the loop is the plain one;
// with them it follows the rules of extra payments (see BaseCalc) and may end early.
template<bool WithExtras>
MortgageSums fillMortgageRows(PaymentRow *out, int n, const MortgageTerms t,
                              const BaseCalc::ExtraPlan &extras, BaseCalc::RatePath &ratePath)
{
    MortgageSums sums;
    BaseCalc::RatePath path = ratePath;
    double balance = t.loan;
    double interestSum = 0;
    double principalSum = 0;
    double taxSum = 0;
    double chargeSum = 0;
    double pmiSum = 0;
    const double otherCharges = t.insuranceMonthly + t.taxMonthly + t.hoaMonthly;
    const bool pricePositive = t.price > 0;
    bool stillFree = false;
    int i = 0;
    while (i < n) {
        path.begin(i, balance);
        const double interest = balance * path.monthlyRate;
        double principal = path.payment - interest;
        if constexpr (WithExtras)
            principal = extras.principal(i, principal, balance);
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
        const bool paidOff = BaseCalc::ExtraPlan::payDown<WithExtras>(principal, balance);
        PaymentRow &row = out[i];
        row.interest = interest;
        row.principal = principal;
        row.balance = balance;
        row.taxes = monthPmi + otherCharges;
        interestSum += interest;
        taxSum += t.taxMonthly;
        pmiSum += monthPmi;
        // An adjustable rate's total is the rows' sum too, extras or not.
        principalSum += principal;
        chargeSum += row.taxes;
        if constexpr (WithExtras) {
            if (!paidOff && extras.recasts(i, n))
                path.recast(i, balance);
        }
        ++i;
        if (paidOff)
            break;
    }
    ratePath = path;
    sums.interest = interestSum;
    sums.principal = principalSum;
    sums.taxes = taxSum;
    sums.charges = chargeSum;
    sums.pmi = pmiSum;
    sums.payments = i;
    return sums;
}

} // namespace

MortgageCalc::MortgageCalc(QObject *parent)
    : BaseCalc(CalcMapKeys::mortgage, parent)
{ }

void MortgageCalc::setPrice(double price)
{
    setInput(m_price, price, &MortgageCalc::priceChanged);
}

void MortgageCalc::setDownPayment(double downPayment)
{
    setInput(m_downPayment, downPayment, &MortgageCalc::downPaymentChanged);
}

void MortgageCalc::setTax(double tax)
{
    setInput(m_tax, tax, &MortgageCalc::taxChanged);
}

void MortgageCalc::setInsurance(double insurance)
{
    setInput(m_insurance, insurance, &MortgageCalc::insuranceChanged);
}

void MortgageCalc::setPmi(double pmi)
{
    setInput(m_pmi, pmi, &MortgageCalc::pmiChanged);
}

void MortgageCalc::setHoa(double hoa)
{
    setInput(m_hoa, hoa, &MortgageCalc::hoaChanged);
}

double MortgageCalc::headlinePayment() const
{
    return m_paymentPerMonthWithoutPmi;
}

QVector<SummaryLine> MortgageCalc::inputSummary(const SummaryFormat &format) const
{
    const double down = m_price != 0 ? m_downPayment / m_price : 0;
    QVector<SummaryLine> lines =
        QVector<SummaryLine>{
            {tr("Home price"), format.money(m_price, false)},
            {tr("Down payment"),
             QStringLiteral("%1 (%2)").arg(format.money(m_downPayment, false), format.percent(down))}}
        + termSummary(format)
        + QVector<SummaryLine>{{tr("Property tax"), tr("%1 a year").arg(format.money(m_tax * m_price))},
                               {tr("Insurance"), tr("%1 a year").arg(format.money(m_insurance))},
                               {tr("PMI"), format.percent(m_pmi)}};
    if (m_hoa != 0)
        lines << SummaryLine{tr("HOA"), tr("%1 a month").arg(format.money(m_hoa))};
    return lines;
}

QVector<SummaryLine> MortgageCalc::resultSummary(const SummaryFormat &format) const
{
    QVector<SummaryLine> lines;
    const QString pmiMonth = format.month(m_pmiValidBefore);
    if (m_hasPmi) {
        lines << SummaryLine{tr("Monthly payment until %1").arg(pmiMonth), format.money(m_paymentPerMonth)}
              << SummaryLine{tr("Monthly payment after %1").arg(pmiMonth),
                             format.money(m_paymentPerMonthWithoutPmi)};
    } else {
        lines << SummaryLine{tr("Monthly payment"), format.money(m_paymentPerMonthWithoutPmi)};
    }
    lines << SummaryLine{tr("Total of %n payment(s)", nullptr, monthlyModel()->rowCount()),
                         format.money(m_totalPayment)}
          << SummaryLine{tr("Principal"), format.money(m_totalPrincipal)}
          << SummaryLine{tr("Interest"), format.money(m_totalInterest)}
          << SummaryLine{tr("Property tax"), format.money(m_totalTaxes)}
          << SummaryLine{tr("Property insurance"), format.money(m_totalInsurance)}
          << SummaryLine{tr("PMI"), format.money(m_totalPmi)};
    if (m_totalHoa != 0)
        lines << SummaryLine{tr("HOA"), format.money(m_totalHoa)};
    lines << SummaryLine{tr("Payoff date"), format.month(lastPaymentDate())}
          << SummaryLine{tr("PMI ends"), !m_hasPmi            ? tr("No PMI")
                                         : pmiMonth.isEmpty() ? tr("With the last payment")
                                                              : tr("After %1").arg(pmiMonth)};
    return lines;
}

QVariantMap MortgageCalc::comparisonFigures() const
{
    return {
        {QStringLiteral("payment"), m_paymentPerMonth},
        {QStringLiteral("paymentWithoutPmi"), m_paymentPerMonthWithoutPmi},
        {QStringLiteral("totalInterest"), m_totalInterest},
        {QStringLiteral("pmiMonths"), m_pmiPerMonth > 0 ? int(std::lround(m_totalPmi / m_pmiPerMonth)) : 0}};
}

void MortgageCalc::recalculate()
{
    const int n = scheduledPayments();
    const int perYear = this->perYear();
    const double taxMonthly = m_price * (m_tax / 12);
    const double insuranceMonthly = m_insurance / 12;
    const double hoaMonthly = m_hoa;
    const double loan = m_price - m_downPayment;
    // A comparison that is not true (a NaN ratio) means PMI applies.
    const bool pmiApplies = !(m_downPayment / m_price + 0.0001 >= 0.2);
    const double pmiMonthly = pmiApplies ? loan * m_pmi / 12 : 0.0;
    const RatePath startPath = ratePath(loan, n);
    RatePath path = startPath;
    // Monthly equivalents for another frequency.
    const bool monthly = startPath.perYear == 12;
    const double payment = monthly ? startPath.payment : startPath.payment * startPath.perYear / 12;
    const double paymentWithoutPmi = payment + taxMonthly + insuranceMonthly + hoaMonthly;
    // The charges of each payment (monthly: the same expressions as above).
    const double taxEach = m_price * (m_tax / perYear);
    const double insuranceEach = m_insurance / perYear;
    const double pmiEach = pmiApplies ? loan * m_pmi / perYear : 0.0;
    const double hoaEach = monthly ? hoaMonthly : m_hoa * 12 / perYear;

    // The schedule first: with extra payments its length decides the dates and totals
    // signalled below.
    const ExtraPlan extras = extraPlan(n);
    MortgageSums plain;
    plain.payments = n;
    const MortgageTerms terms{loan, m_price, pmiApplies, pmiEach, taxEach, insuranceEach, hoaEach};
    const MortgageSums sums = buildSchedule(n, extras, plain, [&](PaymentRow *out, auto withExtras) {
        return fillMortgageRows<decltype(withExtras)::value>(out, n, terms, extras, path);
    });
    const PaymentRows &rows = monthlyRows();
    const bool endedEarly = sums.payments < n;
    // The payment date of the month before the first one free of PMI; a schedule paid
    // off while PMI is still charged ends it with its last payment.
    QDate lastPmiDate;
    if (sums.firstFreeMonth > 0)
        lastPmiDate = rows.at(sums.firstFreeMonth - 1).date;
    else if (sums.firstFreeMonth == 0)
        lastPmiDate = calendar().dateOf(-1);
    else if (endedEarly && !rows.isEmpty())
        lastPmiDate = rows.last().date;

    publish(m_totalPrincipal, loan, &MortgageCalc::totalPrincipalChanged);
    // Insurance stops with the last payment made.
    const double totalInsurance = endedEarly ? insuranceEach * sums.payments : m_insurance * term();
    publish(m_totalInsurance, totalInsurance, &MortgageCalc::totalInsuranceChanged);

    publish(m_hasPmi, pmiApplies, &MortgageCalc::hasPmiChanged);

    publish(m_taxPerMonth, taxMonthly, &MortgageCalc::taxPerMonthChanged);
    publish(m_pmiPerMonth, pmiMonthly, &MortgageCalc::pmiPerMonthChanged);
    publish(m_insurancePerMonth, insuranceMonthly, &MortgageCalc::insurancePerMonthChanged);
    // HOA dues, like insurance, stop with the last payment made.
    publish(m_hoaPerMonth, hoaMonthly, &MortgageCalc::hoaPerMonthChanged);
    publish(m_totalHoa, endedEarly ? hoaEach * sums.payments : hoaMonthly * 12 * term(),
            &MortgageCalc::totalHoaChanged);

    setPayment(startPath.payment);
    publish(m_paymentPerMonth, paymentWithoutPmi + pmiMonthly, &MortgageCalc::paymentPerMonthChanged);
    publish(m_paymentPerMonthWithoutPmi, paymentWithoutPmi, &MortgageCalc::paymentPerMonthWithoutPmiChanged);

    publish(m_totalInterest, sums.interest, &MortgageCalc::totalInterestChanged);
    publish(m_totalTaxes, sums.taxes, &MortgageCalc::totalTaxesChanged);
    publish(m_totalPmi, sums.pmi, &MortgageCalc::totalPmiChanged);
    // Without extras or rate changes: the annuity times the number of payments, not the
    // sum of the rows. With them: what the rows actually pay.
    const double totalPayment =
        extras.active || extras.endsEarly || armActive() ? sums.principal + sums.interest + sums.charges
        : monthly                                        ? term() * paymentWithoutPmi * 12 + sums.pmi
                  : n * (startPath.payment + taxEach + insuranceEach + hoaEach) + sums.pmi;
    publish(m_totalPayment, totalPayment, &MortgageCalc::totalPaymentChanged);
    publish(m_pmiValidBefore, pmiApplies ? lastPmiDate : firstPaymentDate(),
            &MortgageCalc::pmiValidBeforeChanged);

    finishRecalculation(extras, loan, startPath, path, n, sums.payments, sums.interest);
}
