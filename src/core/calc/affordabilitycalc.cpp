// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "affordabilitycalc.h"

#include "calcmapkeys.h"
#include "loanmath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// resultSummary compares the status with this to show figures or none.
const QString kOk = QStringLiteral("ok");

// The rates the details compare: rate - 1 % ... rate + 1 %.
constexpr int kRateSteps = 4;
// Four steps of a quarter point each way give nine rates; a rate of 0.06 runs 0.05, 0.0525 ...
// 0.07.
constexpr double kRateStep = 0.0025;

} // namespace

AffordabilityCalc::Result AffordabilityCalc::solve(const Inputs &in)
{
    Result r;
    // The lower of the two limits wins: income 120000 gives 10000 a month, front 0.28 gives 2800,
    // back 0.36 with 1000 of debts gives 2600, so the back limit of 2600 applies.
    const double monthlyIncome = in.annualIncome / 12;
    const double front = in.frontRatio * monthlyIncome;
    const double back = in.backRatio * monthlyIncome - in.monthlyDebts;
    r.limitedByBack = back < front;
    r.maxHousingPayment = r.limitedByBack ? back : front;
    const double limit = r.maxHousingPayment;

    // The limit is set before these checks so it is reported even for failing input; !(x > 0) also
    // refuses NaN.
    if (!(in.annualIncome > 0)) {
        r.status = QStringLiteral("noIncome");
        return r;
    }
    if (in.term <= 0) {
        r.status = QStringLiteral("noTerm");
        return r;
    }
    if (!(limit > 0)) {
        r.status = r.limitedByBack ? QStringLiteral("debts") : QStringLiteral("limits");
        return r;
    }

    // The monthly payment per unit of loan; the loan is the price less the down payment.
    const double c = loanmath::annuityPayment(1, in.rate / 12, 12 * in.term);
    const double d = in.downPayment;
    const double fixed = in.insurance / 12 + in.hoa;
    // Monthly cost per unit of price: the payment factor plus the yearly tax rate spread over
    // twelve months.
    const double slope = c + in.tax / 12;
    const double pmiSlope = in.pmi / 12;
    // At a price of 5d the down payment is a fifth of the price.
    const double pmiFrom = 5 * d;

    // From d to 5d, without PMI: c (p - d) + tax p / 12 + fixed <= limit.
    double price = 0;
    bool withPmi = false;
    if (d > 0) {
        // Solves c (p - d) + tax p / 12 + fixed = limit for p; a price below the down payment
        // would mean a negative loan and is dropped.
        const double p = (limit - fixed + c * d) / slope;
        if (p >= d)
            price = std::min(p, pmiFrom);
    }
    // Above 5d, with PMI on the loan.
    const double p = (limit - fixed + (c + pmiSlope) * d) / (slope + pmiSlope);
    // Taken only above 5d and above the price without PMI; with no down payment, 5d is 0 and any
    // positive price carries PMI.
    if (p > pmiFrom && p > price) {
        price = p;
        withPmi = true;
    }
    // A non-positive or non-finite price is refused as "costs".
    if (!(price > 0) || !std::isfinite(price)) {
        r.status = QStringLiteral("costs");
        return r;
    }

    const double loan = price - d;
    r.status = kOk;
    r.maxPrice = price;
    // Principal and interest follow the loan, tax follows the full price.
    r.principalAndInterest = c * loan;
    r.taxPart = in.tax * price / 12;
    r.insurancePart = in.insurance / 12;
    r.hoaPart = in.hoa;
    r.pmiPart = withPmi ? pmiSlope * loan : 0;
    return r;
}

AffordabilityCalc::AffordabilityCalc(QObject *parent)
    : BaseCalc(CalcMapKeys::affordability, parent)
{
    // Default limits: 28 % of monthly income for housing, 36 % for housing and debts.
    m_in.frontRatio = 0.28;
    m_in.backRatio = 0.36;
    // Matches what solve gives for the zero income the inputs start with.
    m_result.status = QStringLiteral("noIncome");
    setTerm(30);
}

void AffordabilityCalc::setAmount(double &member, double value, void (AffordabilityCalc::*changed)())
{
    // Negative, NaN and infinite amounts are ignored without a signal.
    if (value >= 0 && std::isfinite(value))
        setInput(member, value, changed);
}

void AffordabilityCalc::setRatio(double &member, double value, void (AffordabilityCalc::*changed)())
{
    // Ratios from 0 to 1 inclusive; NaN fails both comparisons and is ignored.
    if (value >= 0 && value <= 1)
        setInput(member, value, changed);
}

void AffordabilityCalc::setAnnualIncome(double value)
{
    setAmount(m_in.annualIncome, value, &AffordabilityCalc::annualIncomeChanged);
}

void AffordabilityCalc::setMonthlyDebts(double value)
{
    setAmount(m_in.monthlyDebts, value, &AffordabilityCalc::monthlyDebtsChanged);
}

void AffordabilityCalc::setFrontRatio(double value)
{
    setRatio(m_in.frontRatio, value, &AffordabilityCalc::frontRatioChanged);
}

void AffordabilityCalc::setBackRatio(double value)
{
    setRatio(m_in.backRatio, value, &AffordabilityCalc::backRatioChanged);
}

void AffordabilityCalc::setDownPayment(double value)
{
    setAmount(m_in.downPayment, value, &AffordabilityCalc::downPaymentChanged);
}

void AffordabilityCalc::setTax(double value)
{
    setAmount(m_in.tax, value, &AffordabilityCalc::taxChanged);
}

void AffordabilityCalc::setInsurance(double value)
{
    setAmount(m_in.insurance, value, &AffordabilityCalc::insuranceChanged);
}

void AffordabilityCalc::setHoa(double value)
{
    setAmount(m_in.hoa, value, &AffordabilityCalc::hoaChanged);
}

void AffordabilityCalc::setPmi(double value)
{
    setAmount(m_in.pmi, value, &AffordabilityCalc::pmiChanged);
}

QString AffordabilityCalc::limitedBy() const
{
    return m_result.limitedByBack ? QStringLiteral("back") : QStringLiteral("front");
}

double AffordabilityCalc::totalPaid() const
{
    // NaN for every input: this calculation gives no total paid.
    return std::numeric_limits<double>::quiet_NaN();
}

AffordabilityCalc::Inputs AffordabilityCalc::inputs() const
{
    // Rate and term are kept by the base class and joined to the own inputs here.
    Inputs in = m_in;
    in.rate = rate();
    in.term = term();
    return in;
}

QVector<SummaryLine> AffordabilityCalc::inputSummary(const SummaryFormat &format) const
{
    return QVector<SummaryLine>{
        {tr("Income a year"), format.money(m_in.annualIncome, false)},
        {tr("Other debts a month"), format.money(m_in.monthlyDebts, false)},
        {tr("Down payment"), format.money(m_in.downPayment, false)},
        {tr("Rate"), format.percent(rate())},
        {tr("Term"), tr("%n year(s)", nullptr, term())},
        {tr("Property tax"), tr("%1 of the price a year").arg(format.percent(m_in.tax))},
        {tr("Insurance"), tr("%1 a year").arg(format.money(m_in.insurance))},
        {tr("HOA"), tr("%1 a month").arg(format.money(m_in.hoa))},
        {tr("PMI"), format.percent(m_in.pmi)},
        {tr("Housing limit"), format.percent(m_in.frontRatio)},
        {tr("Housing and debts limit"), format.percent(m_in.backRatio)}};
}

QVector<SummaryLine> AffordabilityCalc::resultSummary(const SummaryFormat &format) const
{
    if (m_result.status != kOk)
        return {{tr("Highest price"), tr("None")}};
    // The highest price is shown rounded down to a whole unit.
    const double shown = std::floor(m_result.maxPrice);
    return {{tr("Highest price"), format.money(shown, false)},
            {tr("Loan"), format.money(m_maxLoan, false)},
            {tr("Monthly payment"), format.money(m_payment)},
            {tr("Principal & interest"), format.money(m_result.principalAndInterest)},
            {tr("Property tax"), format.money(m_result.taxPart)},
            {tr("Property insurance"), format.money(m_result.insurancePart)},
            {tr("HOA"), format.money(m_result.hoaPart)},
            {tr("PMI"), format.money(m_result.pmiPart)},
            {tr("Limited by"), m_result.limitedByBack
                                   ? tr("Housing and debts, %1 of income").arg(format.percent(m_in.backRatio))
                                   : tr("Housing, %1 of income").arg(format.percent(m_in.frontRatio))}};
}

QVariantMap AffordabilityCalc::comparisonFigures() const
{
    return {{QStringLiteral("maxPrice"), m_result.maxPrice}, {QStringLiteral("payment"), m_payment}};
}

void AffordabilityCalc::recalculate()
{
    const Inputs in = inputs();
    const Result result = solve(in);
    // Read before m_result is written, so a change of the limiting side can be detected.
    const bool backBefore = m_result.limitedByBack;

    publish(m_result.maxHousingPayment, result.maxHousingPayment,
            &AffordabilityCalc::maxHousingPaymentChanged);
    m_result.limitedByBack = result.limitedByBack;
    if (backBefore != result.limitedByBack)
        emit limitedByChanged();
    publish(m_result.maxPrice, result.maxPrice, &AffordabilityCalc::maxPriceChanged);
    // The loan is 0 when no price was found, otherwise the price less the down payment.
    publish(m_maxLoan, result.maxPrice > 0 ? result.maxPrice - in.downPayment : 0.0,
            &AffordabilityCalc::maxLoanChanged);
    publish(m_result.principalAndInterest, result.principalAndInterest,
            &AffordabilityCalc::principalAndInterestChanged);
    publish(m_result.taxPart, result.taxPart, &AffordabilityCalc::taxPartChanged);
    publish(m_result.insurancePart, result.insurancePart, &AffordabilityCalc::insurancePartChanged);
    publish(m_result.hoaPart, result.hoaPart, &AffordabilityCalc::hoaPartChanged);
    publish(m_result.pmiPart, result.pmiPart, &AffordabilityCalc::pmiPartChanged);
    publish(m_payment, result.payment(), &AffordabilityCalc::paymentChanged);
    publish(m_result.status, result.status, &AffordabilityCalc::statusChanged);

    QVariantList steps;
    for (int k = -kRateSteps; k <= kRateSteps; ++k) {
        Inputs at = in;
        at.rate = in.rate + k * kRateStep;
        // A rate a hair below 0 is 0 after the steps' rounding; a truly negative one is left out.
        if (at.rate < -1e-9)
            continue;
        at.rate = std::max(0.0, at.rate);
        steps.append(
            QVariantMap{{QStringLiteral("rate"), at.rate}, {QStringLiteral("maxPrice"), solve(at).maxPrice}});
    }
    // The signal is emitted only when some step's rate or price differs.
    if (steps != m_rateSteps) {
        m_rateSteps = steps;
        emit rateStepsChanged();
    }
}
