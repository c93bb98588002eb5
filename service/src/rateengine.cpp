#include "rateengine.h"

#include "aprcalculator.h"
#include "form.h"
#include "jsonwriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr double maxHomePrice = 1e9;

const char *const knownFields[] = { "wg",          "cc",          "showRates",
                                    "loanType",    "homePrice",   "downpayment",
                                    "creditScore", "product",     "zipCode" };

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number as Qt's 'g' format writes it: digits, an optional fraction, an optional
// exponent ("165000", "250000.5", "1.5e+06"). No sign, no "inf" or "nan", no hexadecimal.
bool parseAmount(std::string_view s, double &out)
{
    if (s.empty() || s.size() > 32)
        return false;
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != s.size())
        return false;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), out);
    return result.ec == std::errc() && result.ptr == s.data() + s.size() && std::isfinite(out);
}

// A whole number of at most maxDigits digits, no sign.
bool parseWhole(std::string_view s, std::size_t maxDigits, int &out)
{
    if (s.empty() || s.size() > maxDigits || !std::all_of(s.begin(), s.end(), isDigit))
        return false;
    out = 0;
    for (char c : s)
        out = out * 10 + (c - '0');
    return true;
}

// Fixed decimals. The hot path formats a few dozen numbers per search, so ordinary amounts
// are done with integers rather than printf.
std::string fixed(double value, int decimals)
{
    static const double scales[] = { 1, 10, 100, 1000 };
    if (!(value >= 0.0) || value >= 1e12 || decimals < 0 || decimals > 3) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return buffer;
    }
    std::string digits = std::to_string(std::llround(value * scales[decimals]));
    if (decimals == 0)
        return digits;
    const std::size_t places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, ".");
    return digits;
}

// Fixed decimals without trailing zeros: 0.5 -> "0.5", 2 -> "2".
std::string trimmed(double value)
{
    std::string s = fixed(value, 3);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

// Dollars with thousands separators: 1234.5 -> "1,234.50" (or "1,235" without cents).
std::string money(double value, bool cents)
{
    std::string s = fixed(value, cents ? 2 : 0);
    const std::size_t dot = s.find('.');
    std::size_t end = dot == std::string::npos ? s.size() : dot;
    for (std::size_t k = end; k > 3; k -= 3)
        s.insert(k - 3, ",");
    return s;
}

std::string thousands(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    std::string s = buffer;
    for (std::size_t k = s.size(); k > 3; k -= 3)
        s.insert(k - 3, ",");
    return s;
}

double roundToStep(double rate, double step)
{
    return std::round(rate / step) * step;
}

} // namespace

RateEngine::RateEngine(RateSheet sheet, ZipStateTable zips)
    : m_sheet(std::move(sheet))
    , m_zips(std::move(zips))
{
}

std::string RateEngine::respond(std::string_view body) const
{
    try {
        FormLimits limits;
        limits.maxFields = 16;
        limits.maxValueBytes = 64;
        const Form form = Form::parse(body, limits);
        if (!form.ok())
            return errorReply("malformed form: " + form.error());
        RateQuery query;
        std::string error;
        if (!parseQuery(form, query, error))
            return errorReply(error);
        std::vector<RateOffer> offers;
        if (!quote(query, offers, error))
            return errorReply(error);
        return offersReply(offers);
    } catch (const std::exception &) {
        return errorReply("the search could not be priced");
    }
}

bool RateEngine::parseQuery(const Form &form, RateQuery &query, std::string &error) const
{
    for (const auto &field : form.fields()) {
        if (std::find(std::begin(knownFields), std::end(knownFields), field.first)
            == std::end(knownFields)) {
            error = "unknown field '" + field.first + "'";
            return false;
        }
    }
    for (const char *name : knownFields) {
        if (!form.value(name)) {
            error = std::string("field '") + name + "' is missing";
            return false;
        }
    }

    const std::string &wg = *form.value("wg");
    if (wg.empty() || wg.size() > 32
        || !std::all_of(wg.begin(), wg.end(), [](char c) {
               return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'
                   || c == '_';
           })) {
        error = "wg must be a short word such as desktop";
        return false;
    }
    if (*form.value("cc") != "US") {
        error = "rates are offered for the United States only (cc=US)";
        return false;
    }
    if (*form.value("showRates") != "1") {
        error = "showRates must be 1";
        return false;
    }

    const std::string &loanType = *form.value("loanType");
    if (loanType == "purchase") {
        query.refinance = false;
    } else if (loanType == "refinance") {
        query.refinance = true;
    } else {
        error = "loanType must be purchase or refinance";
        return false;
    }

    const std::string &price = *form.value("homePrice");
    if (price.empty() || price[0] != '$'
        || !parseAmount(std::string_view(price).substr(1), query.homePrice)) {
        error = "homePrice must be \"$\" followed by a number, such as $165000";
        return false;
    }
    if (!(query.homePrice > 0.0) || query.homePrice > maxHomePrice) {
        error = "homePrice must be more than $0 and at most $" + thousands(maxHomePrice);
        return false;
    }

    if (!parseWhole(*form.value("downpayment"), 3, query.downPercent) || query.downPercent > 99) {
        error = "downpayment must be a whole percent from 0 to 99";
        return false;
    }

    if (!parseWhole(*form.value("creditScore"), 3, query.creditScore)
        || !m_sheet.hasCreditBand(query.creditScore)) {
        error = "creditScore must be the lower bound of a band:";
        for (int band : m_sheet.creditBands())
            error += " " + std::to_string(band);
        return false;
    }

    if (!parseWhole(*form.value("product"), 2, query.product) || query.product < 1
        || query.product > 7 || !m_sheet.product(query.product)) {
        error = "product must be a number from 1 to 7";
        return false;
    }

    // Five digits, or ZIP+4: the extension does not change where the property lies.
    const std::string &zip = *form.value("zipCode");
    const bool five = zip.size() == 5 && std::all_of(zip.begin(), zip.end(), isDigit);
    const bool plusFour = zip.size() == 10 && zip[5] == '-'
        && std::all_of(zip.begin(), zip.begin() + 5, isDigit)
        && std::all_of(zip.begin() + 6, zip.end(), isDigit);
    if (!five && !plusFour) {
        error = "zipCode must be five digits";
        return false;
    }
    query.zip5 = zip.substr(0, 5);
    query.state = m_zips.stateOf(query.zip5);
    if (query.state.empty()) {
        error = "zipCode " + query.zip5 + " is not a US ZIP code";
        return false;
    }
    return true;
}

bool RateEngine::quote(const RateQuery &query, std::vector<RateOffer> &offers,
                       std::string &error) const
{
    offers.clear();
    const RateProduct *product = m_sheet.product(query.product);
    if (!product) {
        error = "product must be a number from 1 to 7";
        return false;
    }
    const double loan = query.homePrice * (100 - query.downPercent) / 100.0;
    if (!(loan >= m_sheet.minLoan() && loan <= m_sheet.maxLoan())) {
        error = "the loan amount (home price less the down payment) must lie between $"
            + thousands(m_sheet.minLoan()) + " and $" + thousands(m_sheet.maxLoan());
        return false;
    }
    const double ltv = 100 - query.downPercent;
    double adjustment = 0.0;
    if (!m_sheet.adjustment(query.creditScore, ltv, adjustment))
        return true; // no pricing for such a loan-to-value: no offers
    adjustment += query.refinance ? m_sheet.refinanceAdjustment() : 0.0;
    adjustment += loan > m_sheet.conformingLimit() ? m_sheet.jumboAdjustment() : 0.0;

    struct Priced
    {
        const RateLender *lender;
        double rate;
        double apr;
        double payment;
    };
    std::vector<Priced> priced;
    priced.reserve(m_sheet.lenders().size());
    const int months = product->termYears * 12;
    const double step = m_sheet.rateStep();
    const double fullyIndexed = roundToStep(m_sheet.indexValue() + product->margin, step);
    for (const RateLender &lender : m_sheet.lenders()) {
        const auto par = lender.par.find(product->id);
        if (par == lender.par.end() || ltv > lender.maxLtv + 1e-9)
            continue;
        if (!lender.states.empty() && !lender.states.count(query.state))
            continue;
        const double rate = roundToStep(par->second + adjustment, step);
        if (!(rate > 0.0))
            continue;

        std::vector<PaymentRun> runs;
        if (product->isArm()) {
            ArmTerms terms;
            terms.termMonths = months;
            terms.fixedMonths = product->fixedYears * 12;
            terms.adjustEveryMonths = 12;
            terms.firstCap = product->firstCap;
            terms.addCap = product->addCap;
            terms.lifeCap = product->lifeCap;
            terms.floorRate = product->margin;
            runs = AprCalculator::armSchedule(loan, rate, fullyIndexed, terms);
        } else {
            runs = AprCalculator::fixedSchedule(loan, rate, months);
        }
        const double prepaid = lender.fees + lender.points / 100.0 * loan;
        const double apr = AprCalculator::apr(loan - prepaid, runs, rate);
        if (!std::isfinite(apr) || runs.empty())
            continue;
        priced.push_back({ &lender, rate, apr, runs.front().amount });
    }
    // By APR as shown, then by name.
    std::sort(priced.begin(), priced.end(), [](const Priced &a, const Priced &b) {
        const long long x = std::llround(a.apr * 1000);
        const long long y = std::llround(b.apr * 1000);
        return x != y ? x < y : a.lender->name < b.lender->name;
    });

    offers.reserve(priced.size());
    for (const Priced &p : priced) {
        const RateLender &lender = *p.lender;
        RateOffer offer;
        offer.advertiser = lender.name;
        offer.logo = lender.logo;
        offer.estpayment = money(p.payment, true);
        offer.apr = fixed(p.apr, 3);
        offer.rate = fixed(p.rate, 3);
        offer.fees = money(lender.fees, std::floor(lender.fees) != lender.fees);
        offer.originationpoints = trimmed(lender.points);
        offer.lockdays = std::to_string(lender.lockDays);
        offer.date = m_sheet.displayDate();
        offer.cpc = lender.link + "?product=" + std::to_string(product->id) + "&zip=" + query.zip5;
        if (product->isArm()) {
            offer.firstcap = trimmed(product->firstCap);
            offer.addcap = trimmed(product->addCap);
            offer.lifecap = trimmed(product->lifeCap);
            offer.indexedrate = fixed(fullyIndexed, 3);
        }
        offer.nmls = lender.nmls;
        offer.slicense = lender.licenseFor(query.state);
        offer.aprValue = p.apr;
        offers.push_back(std::move(offer));
    }
    return true;
}

std::string RateEngine::errorReply(const std::string &message)
{
    std::string out = "{\"error\":";
    JsonWriter::appendString(out, message);
    out.push_back('}');
    return out;
}

std::string RateEngine::offersReply(const std::vector<RateOffer> &offers)
{
    std::string out;
    out.reserve(64 + offers.size() * 512);
    out.push_back('[');
    for (std::size_t k = 0; k < offers.size(); ++k) {
        const RateOffer &o = offers[k];
        const std::pair<const char *, const std::string *> members[] = {
            { "advertiser", &o.advertiser },
            { "logo", &o.logo },
            { "estpayment", &o.estpayment },
            { "apr", &o.apr },
            { "rate", &o.rate },
            { "fees", &o.fees },
            { "originationpoints", &o.originationpoints },
            { "lockdays", &o.lockdays },
            { "date", &o.date },
            { "cpc", &o.cpc },
            { "firstcap", &o.firstcap },
            { "addcap", &o.addcap },
            { "lifecap", &o.lifecap },
            { "indexedrate", &o.indexedrate },
            { "nmls", &o.nmls },
            { "slicense", &o.slicense },
        };
        out += k == 0 ? "{" : ",{";
        bool first = true;
        for (const auto &member : members) {
            if (!first)
                out.push_back(',');
            first = false;
            out.push_back('"');
            out += member.first;
            out += "\":";
            JsonWriter::appendString(out, *member.second);
        }
        out.push_back('}');
    }
    out.push_back(']');
    return out;
}
