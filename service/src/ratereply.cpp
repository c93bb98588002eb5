// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratereply.h"

#include "jsonwriter.h"
#include "rateform.h"
#include "ratesheet.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Indexed by the number of decimals, 0 to 3.
constexpr double decimalScales[] = {1, 10, 100, 1000};

bool isOrdinaryAmount(double value, int decimals)
{
    // Keeps value * 1000 well inside long long, and the decimals inside decimalScales.
    return value >= 0.0 && value < 1e12 && decimals >= 0 && decimals <= 3;
}

// Fixed decimals. Ordinary amounts are rounded with integers rather than printf.
std::string fixed(double value, int decimals)
{
    if (!isOrdinaryAmount(value, decimals)) {
        // Other values go to printf. snprintf truncates at the buffer's size rather than writing
        // past it.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return buffer;
    }
    // fixed(0.05, 2): llround(5.0) gives "5", padded to "005", with the point put before the last
    // two digits: "0.05".
    std::string digits = std::to_string(std::llround(value * decimalScales[decimals]));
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
    // fixed with three decimals always has a point, which stops this loop: "0.500" becomes "0.5"
    // and "2.000" becomes "2".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    // A small negative value printed by snprintf as "-0.000" trims to "-0" and becomes "0".
    return s == "-0" ? "0" : s;
}

// Dollars with thousands separators: 1234.5 -> "1,234.50" (or "1,235" without cents).
std::string money(double value, bool cents)
{
    std::string s = fixed(value, cents ? 2 : 0);
    const std::size_t dot = s.find('.');
    std::size_t end = dot == std::string::npos ? s.size() : dot;
    // Commas go in from the point leftwards: "1234567.00" becomes "1234,567.00", then
    // "1,234,567.00".
    for (std::size_t k = end; k > 3; k -= 3)
        s.insert(k - 3, ",");
    return s;
}

// The same texts as fixed() and money(), written straight into the reply: a search writes a
// few dozen numbers, and a string for each cost as much as the pricing.
void appendNumber(std::string &out, double value, int decimals, bool separators)
{
    if (!isOrdinaryAmount(value, decimals)) {
        out += separators ? money(value, decimals != 0) : fixed(value, decimals);
        return;
    }
    char digits[24];
    // The scaled value is below 1e15, so 24 characters hold its digits.
    const auto end =
        std::to_chars(digits, digits + sizeof digits, std::llround(value * decimalScales[decimals])).ptr;
    const std::size_t count = static_cast<std::size_t>(end - digits);
    const std::size_t places = static_cast<std::size_t>(decimals);
    // Whole part: the digits before the last `places`, at least "0" when there are decimals.
    const std::size_t whole = count > places ? count - places : 0;
    if (whole == 0) {
        out.push_back('0');
    } else {
        for (std::size_t k = 0; k < whole; ++k) {
            // A comma goes before a digit whenever the whole digits left, counting it, are a
            // multiple of three.
            if (separators && k > 0 && (whole - k) % 3 == 0)
                out.push_back(',');
            out.push_back(digits[k]);
        }
    }
    if (places == 0)
        return;
    out.push_back('.');
    // Pads when there are fewer digits than places: 0.05 gives "5", written "0." then "0" then
    // "5".
    for (std::size_t k = count; k < places; ++k)
        out.push_back('0');
    out.append(digits + whole, count - whole);
}

// A JSON string's text without its quotes.
std::string escaped(const std::string &text)
{
    std::string out;
    JsonWriter::appendString(out, text);
    // Drops the quotes appendString puts around the text.
    return out.substr(1, out.size() - 2);
}

// ,"name":"value" (without the comma for the first member).
std::string quotedMember(const char *name, const std::string &value, bool first = false)
{
    std::string out = first ? "\"" : ",\"";
    out += name;
    out += "\":";
    JsonWriter::appendString(out, value);
    return out;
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

double RateReply::fullyIndexedRate(const RateSheet &sheet, double margin)
{
    // With index 4.2, margin 2.75 and step 0.125: 6.95 / 0.125 = 55.6 rounds to 56, giving 7.0.
    return std::round((sheet.indexValue() + margin) / sheet.rateStep()) * sheet.rateStep();
}

RateReply::RateReply(const RateSheet &sheet)
{
    const std::vector<RateLender> &lenders = sheet.lenders();
    // Only products the sheet has get texts. offers() then uses at() and throws for any other id,
    // and respond() turns that into an error reply.
    for (int id = 1; id <= 99; ++id) {
        const RateProduct *product = sheet.product(id);
        if (!product)
            continue;
        std::vector<OfferText> &texts = m_texts[id];
        // Sized to all lenders so a PricedOffer's lenderIndex addresses its text directly; lenders
        // without this product keep empty texts.
        texts.resize(lenders.size());
        for (std::size_t k = 0; k < lenders.size(); ++k) {
            const RateLender &lender = lenders[k];
            if (!lender.par.count(id))
                continue; // never offered for this product
            OfferText &text = texts[k];
            text.head = "{" + quotedMember("advertiser", lender.name, true)
                        + quotedMember("logo", lender.logo) + ",\"estpayment\":\"";
            text.middle = "\""
                          + quotedMember("fees", money(lender.fees, std::floor(lender.fees) != lender.fees))
                          + quotedMember("originationpoints", trimmed(lender.points))
                          + quotedMember("lockdays", std::to_string(lender.lockDays))
                          + quotedMember("date", sheet.displayDate()) + ",\"cpc\":\""
                          + escaped(lender.link + "?product=" + std::to_string(id) + "&zip=");
            const bool arm = product->isArm();
            // Fixed-rate products get empty strings for the cap, index and floor members, which
            // keeps the same members in every offer.
            text.tail = "\"" + quotedMember("firstcap", arm ? trimmed(product->firstCap) : std::string())
                        + quotedMember("addcap", arm ? trimmed(product->addCap) : std::string())
                        + quotedMember("lifecap", arm ? trimmed(product->lifeCap) : std::string())
                        + quotedMember("indexedrate", arm ? fixed(fullyIndexedRate(sheet, product->margin), 3)
                                                          : std::string())
                        + quotedMember("floorrate", arm ? fixed(product->margin, 3) : std::string())
                        + quotedMember("nmls", lender.nmls) + ",\"slicense\":\"";
            // Every "{state}", left to right; a state (two capital letters) cannot make a new one.
            const std::string token = "{state}";
            std::size_t from = 0;
            for (std::size_t at = lender.licenseFormat.find(token); at != std::string::npos;
                 at = lender.licenseFormat.find(token, from)) {
                text.license.push_back(escaped(lender.licenseFormat.substr(from, at - from)));
                from = at + token.size();
            }
            text.license.push_back(escaped(lender.licenseFormat.substr(from)));
        }
    }
}

std::string RateReply::offers(const std::vector<PricedOffer> &priced, const RateQuery &query) const
{
    // Throws out_of_range for a product without texts. respond() catches it.
    const std::vector<OfferText> &texts = m_texts.at(query.product);
    const std::string zip = escaped(query.zip5);
    const std::string state = escaped(query.state);
    std::string out;
    out.reserve(64 + priced.size() * 512);
    out.push_back('[');
    for (const PricedOffer &p : priced) {
        const OfferText &text = texts[p.lenderIndex];
        // Only the '[' is there before the first offer, so each later offer is preceded by a
        // comma.
        if (out.size() > 1)
            out.push_back(',');
        out += text.head;
        appendNumber(out, p.payment, 2, true);
        out += "\",\"apr\":\"";
        appendNumber(out, p.apr, 3, false);
        out += "\",\"rate\":\"";
        appendNumber(out, p.rate, 3, false);
        out += text.middle;
        out += zip;
        out += text.tail;
        // The state goes between each pair of license pieces, once for each "{state}" in the
        // format.
        for (std::size_t k = 0; k < text.license.size(); ++k) {
            if (k > 0)
                out += state;
            out += text.license[k];
        }
        out += "\"}";
    }
    out.push_back(']');
    return out;
}
