// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rateengine.h"

#include "aprcalculator.h"
#include "errortexts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Rounds to the nearest multiple of step, halves away from zero: with step 0.125, 6.56 / 0.125 =
// 52.48 rounds to 52, giving 6.5.
double roundToStep(double rate, double step)
{
    return std::round(rate / step) * step;
}

} // namespace

// m_reply is built from m_sheet, not from the moved-from argument. This works because m_sheet is
// declared before m_reply, so it is already filled when m_reply is made.
RateEngine::RateEngine(RateSheet sheet, ZipStateTable zips)
    : m_sheet(std::move(sheet))
    , m_zips(std::move(zips))
    , m_reply(m_sheet)
{
    // Groups the par rates by product, keeping the sheet's lender order, so each Pricer's index
    // also addresses RateReply's texts for that lender.
    const std::vector<RateLender> &lenders = m_sheet.lenders();
    for (std::size_t k = 0; k < lenders.size(); ++k) {
        for (const auto &[product, par] : lenders[k].par)
            m_pricers[product].push_back({k, par});
    }
}

std::string RateEngine::respond(std::string_view body) const
{
    // Any exception from reading, pricing or writing ends as an error reply, which keeps respond
    // from throwing.
    try {
        RateQuery query;
        std::string error;
        if (!RateForm::read(body, m_sheet, m_zips, query, error))
            return ErrorText::reply(error);
        std::vector<PricedOffer> priced;
        if (!quote(query, priced, error))
            return ErrorText::reply(error);
        return m_reply.offers(priced, query);
    } catch (const std::exception &) {
        return ErrorText::reply("the search could not be priced");
    }
}

bool RateEngine::quote(const RateQuery &query, std::vector<PricedOffer> &priced, std::string &error) const
{
    priced.clear();
    const RateProduct *product = m_sheet.product(query.product);
    if (!product) {
        error = "product must be a number from 1 to 7";
        return false;
    }
    // Home price less the down payment: $200,000 with 20 down gives 200000 * 80 / 100 = 160000.
    const double loan = query.homePrice * (100 - query.downPercent) / 100.0;
    // Written as a negation so that a NaN amount fails too.
    if (!(loan >= m_sheet.minLoan() && loan <= m_sheet.maxLoan())) {
        error = "the loan amount (home price less the down payment) must lie between $"
                + RateReply::thousands(m_sheet.minLoan()) + " and $"
                + RateReply::thousands(m_sheet.maxLoan());
        return false;
    }
    const double ltv = 100 - query.downPercent;
    double adjustment = 0.0;
    // An unpriced credit and loan-to-value pair is no error: the empty list becomes an empty
    // array.
    if (!m_sheet.adjustment(query.creditScore, ltv, adjustment))
        return true; // no pricing for such a loan-to-value: no offers
    adjustment += query.refinance ? m_sheet.refinanceAdjustment() : 0.0;
    adjustment += loan > m_sheet.conformingLimit() ? m_sheet.jumboAdjustment() : 0.0;

    const auto pricers = m_pricers.find(product->id);
    if (pricers == m_pricers.end())
        return true; // no lender prices this product
    priced.reserve(pricers->second.size());
    const int months = product->termYears * 12;
    const double step = m_sheet.rateStep();
    const double fullyIndexed = RateReply::fullyIndexedRate(m_sheet, product->margin);
    // Reused from lender to lender so the vector allocates once per search.
    std::vector<PaymentRun> runs; // one lender's payments; the storage serves them all
    runs.reserve(8);
    for (const Pricer &pricer : pricers->second) {
        const RateLender &lender = m_sheet.lenders()[pricer.lender];
        // The 1e-9 tolerance keeps a loan-to-value equal to the lender's maximum within it despite
        // floating-point error.
        if (ltv > lender.maxLtv + 1e-9)
            continue;
        // A lender with no states listed lends in every state.
        if (!lender.states.empty() && !lender.states.count(query.state))
            continue;
        const double rate = roundToStep(pricer.par + adjustment, step);
        // Adjustments can push the rate to zero or below, and those rates are skipped.
        if (!(rate > 0.0))
            continue;

        if (product->isArm()) {
            ArmTerms terms;
            terms.termMonths = months;
            terms.fixedMonths = product->fixedYears * 12;
            terms.adjustEveryMonths = 12;
            terms.firstCap = product->firstCap;
            terms.addCap = product->addCap;
            terms.lifeCap = product->lifeCap;
            terms.floorRate = product->margin;
            AprCalculator::armSchedule(loan, rate, fullyIndexed, terms, runs);
        } else {
            runs.assign(1, {months, AprCalculator::monthlyPayment(loan, rate, months)});
        }
        // Fees plus points on the loan: fees 1000 and 0.5 points on 160000 give 1000 + 800 = 1800,
        // so the APR is taken on 158200.
        const double prepaid = lender.fees + lender.points / 100.0 * loan;
        const double apr = AprCalculator::apr(loan - prepaid, runs, rate);
        // The empty check comes before front() is read on the next line.
        if (!std::isfinite(apr) || runs.empty())
            continue;
        // The payment shown is the first run's, which for an ARM is the payment in its fixed
        // period.
        priced.push_back({&lender, pricer.lender, rate, apr, runs.front().amount});
    }
    // By APR as shown, then by name.
    std::sort(priced.begin(), priced.end(), [](const PricedOffer &a, const PricedOffer &b) {
        // Compares APRs rounded to thousandths, the three decimals the reply prints, so 6.1231 and
        // 6.1234 both count as 6123 and are ordered by name.
        const long long x = std::llround(a.apr * 1000);
        const long long y = std::llround(b.apr * 1000);
        return x != y ? x < y : a.lender->name < b.lender->name;
    });

    return true;
}
