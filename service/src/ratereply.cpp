#include "ratereply.h"

#include "jsonwriter.h"
#include "rateform.h"
#include "ratesheet.h"

#include <cmath>
#include <cstdio>

namespace {

// The members of one offer object.
struct Offer
{
    std::string advertiser;
    std::string logo;
    std::string estpayment;
    std::string apr;
    std::string rate;
    std::string fees;
    std::string originationpoints;
    std::string lockdays;
    std::string date;
    std::string cpc;
    std::string firstcap;
    std::string addcap;
    std::string lifecap;
    std::string indexedrate;
    std::string nmls;
    std::string slicense;
};

// Fixed decimals. The hot path formats a few dozen numbers per search, so ordinary amounts
// are done with integers rather than printf.
std::string fixed(double value, int decimals)
{
    static const double scales[] = {1, 10, 100, 1000};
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

} // namespace

std::string RateReply::thousands(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    std::string s = buffer;
    for (std::size_t k = s.size(); k > 3; k -= 3)
        s.insert(k - 3, ",");
    return s;
}

namespace {

void append(std::string &out, const Offer &o, bool first)
{
    const std::pair<const char *, const std::string *> members[] = {
        {"advertiser", &o.advertiser},
        {"logo", &o.logo},
        {"estpayment", &o.estpayment},
        {"apr", &o.apr},
        {"rate", &o.rate},
        {"fees", &o.fees},
        {"originationpoints", &o.originationpoints},
        {"lockdays", &o.lockdays},
        {"date", &o.date},
        {"cpc", &o.cpc},
        {"firstcap", &o.firstcap},
        {"addcap", &o.addcap},
        {"lifecap", &o.lifecap},
        {"indexedrate", &o.indexedrate},
        {"nmls", &o.nmls},
        {"slicense", &o.slicense},
    };
    out += first ? "{" : ",{";
    bool firstMember = true;
    for (const auto &member : members) {
        if (!firstMember)
            out.push_back(',');
        firstMember = false;
        out.push_back('"');
        out += member.first;
        out += "\":";
        JsonWriter::appendString(out, *member.second);
    }
    out.push_back('}');
}

} // namespace

std::string RateReply::offers(const std::vector<PricedOffer> &priced, const RateSheet &sheet,
                              const RateProduct &product, const RateQuery &query)
{
    std::string out;
    out.reserve(64 + priced.size() * 512);
    out.push_back('[');
    for (const PricedOffer &p : priced) {
        const RateLender &lender = *p.lender;
        Offer offer;
        offer.advertiser = lender.name;
        offer.logo = lender.logo;
        offer.estpayment = money(p.payment, true);
        offer.apr = fixed(p.apr, 3);
        offer.rate = fixed(p.rate, 3);
        offer.fees = money(lender.fees, std::floor(lender.fees) != lender.fees);
        offer.originationpoints = trimmed(lender.points);
        offer.lockdays = std::to_string(lender.lockDays);
        offer.date = sheet.displayDate();
        offer.cpc = lender.link + "?product=" + std::to_string(product.id) + "&zip=" + query.zip5;
        if (product.isArm()) {
            offer.firstcap = trimmed(product.firstCap);
            offer.addcap = trimmed(product.addCap);
            offer.lifecap = trimmed(product.lifeCap);
            offer.indexedrate = fixed(p.indexedRate, 3);
        }
        offer.nmls = lender.nmls;
        offer.slicense = lender.licenseFor(query.state);
        append(out, offer, out.size() == 1);
    }
    out.push_back(']');
    return out;
}
