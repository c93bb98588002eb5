// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratesheet.h"

#include "logostore.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Every check below reports through this, so messages read "where: what", e.g. "lender 2: 'fees'
// is missing"; load then puts the file path in front.
[[noreturn]] void fail(const std::string &where, const std::string &what)
{
    throw std::runtime_error(where + ": " + what);
}

const json &member(const json &object, const char *key, const std::string &where)
{
    // Only presence is checked here; each caller checks the value's type itself.
    const auto it = object.find(key);
    if (it == object.end())
        fail(where, std::string("'") + key + "' is missing");
    return *it;
}

double number(const json &object, const char *key, double min, double max, const std::string &where)
{
    const json &value = member(object, key, where);
    if (!value.is_number())
        fail(where, std::string("'") + key + "' must be a number");
    const double n = value.get<double>();
    // Bounds are inclusive, so a range of 1 to 100 accepts both 1 and 100; the isfinite test also
    // refuses infinities and NaN.
    if (!std::isfinite(n) || n < min || n > max) {
        std::ostringstream range;
        range << "'" << key << "' must lie between " << min << " and " << max;
        fail(where, range.str());
    }
    return n;
}

int integer(const json &object, const char *key, int min, int max, const std::string &where)
{
    const json &value = member(object, key, where);
    // The range is tested on a long long before converting to int, so a value beyond int's range
    // is refused rather than truncated; a number written with a fraction, such as 30.0, is not an
    // integer and is refused too.
    if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max)
        fail(where, std::string("'") + key + "' must be a whole number from " + std::to_string(min) + " to "
                        + std::to_string(max));
    return value.get<int>();
}

std::string text(const json &object, const char *key, const std::regex &pattern, const std::string &where)
{
    const json &value = member(object, key, where);
    // regex_match must cover the whole string, so the patterns need no anchors.
    if (!value.is_string() || !std::regex_match(value.get<std::string>(), pattern))
        fail(where, std::string("'") + key + "' is not a valid text");
    return value.get<std::string>();
}

// Calls `read(item, where)` for each element of the sheet's array `key`, which must
// not be empty; every element is an object, `where` names it in errors ("lender 2").
template<typename Read>
void forEachObject(const json &root, const char *key, const char *noun, Read read)
{
    const json &array = member(root, key, "sheet");
    if (!array.is_array() || array.empty())
        fail("sheet", std::string("'") + key + "' must be a non-empty array");
    for (std::size_t k = 0; k < array.size(); ++k) {
        const std::string where = noun + (" " + std::to_string(k + 1));
        const json &item = array[k];
        if (!item.is_object())
            fail(where, "must be an object");
        read(item, where);
    }
}

bool isValidDate(const std::string &iso)
{
    int y = 0, m = 0, d = 0;
    // sscanf yields 3 only when year, month and day were all read; the caller's pattern has
    // already fixed the shape to four, two and two digits.
    if (std::sscanf(iso.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3)
        return false;
    // February allows 29 here; the leap test below then refuses the 29th in other years.
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1900 || m < 1 || m > 12 || d < 1 || d > days[m - 1])
        return false;
    // Gregorian rule: a year divisible by 100 is a leap year only when it is also divisible by
    // 400.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return !(m == 2 && d == 29 && !leap);
}

} // namespace

std::string RateLender::licenseFor(const std::string &state) const
{
    std::string out = licenseFormat;
    const std::string token = "{state}";
    // Each "{state}" is replaced by the state code in turn, e.g. a format "LIC-{state}" with "TX"
    // yields "LIC-TX"; a format without the token comes back unchanged.
    for (std::size_t pos = out.find(token); pos != std::string::npos; pos = out.find(token, pos))
        out.replace(pos, token.size(), state);
    return out;
}

RateSheet RateSheet::load(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    // With exceptions off, malformed JSON yields a discarded value instead of throwing, so it can
    // be reported together with the path.
    json document = json::parse(in, nullptr, false);
    if (document.is_discarded())
        throw std::runtime_error(path + ": not valid JSON");
    try {
        return fromJson(document);
    } catch (const std::runtime_error &e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

RateSheet RateSheet::fromJson(const json &root)
{
    // Static, so each pattern is compiled once across calls.
    static const std::regex isoDate(R"(\d{4}-\d{2}-\d{2})");
    static const std::regex name(R"([^\x00-\x1f\x7f]{1,80})");
    static const std::regex link(R"(https?://[A-Za-z0-9.-]+(:\d{1,5})?(/[A-Za-z0-9._~/%-]*)?)");
    static const std::regex nmls(R"(\d{1,12})");
    static const std::regex license(R"([A-Za-z0-9 {}#./-]{1,64})");
    static const std::regex state(R"([A-Z]{2})");

    if (!root.is_object())
        fail("sheet", "must be a JSON object");
    RateSheet sheet;
    sheet.m_effectiveDate = text(root, "effectiveDate", isoDate, "sheet");
    if (!isValidDate(sheet.m_effectiveDate))
        fail("sheet", "'effectiveDate' is not a date");
    // The date has already passed isoDate and isValidDate, so the fixed offsets hold: YYYY-MM-DD
    // becomes MM/DD/YYYY.
    sheet.m_displayDate = sheet.m_effectiveDate.substr(5, 2) + "/" + sheet.m_effectiveDate.substr(8, 2) + "/"
                          + sheet.m_effectiveDate.substr(0, 4);

    const json &limits = member(root, "loanLimits", "sheet");
    sheet.m_minLoan = number(limits, "min", 1, 1e9, "loanLimits");
    // The lower bound for max is the min just read, so a max equal to min is allowed and a max
    // below min is refused.
    sheet.m_maxLoan = number(limits, "max", sheet.m_minLoan, 1e9, "loanLimits");
    sheet.m_conformingLimit = number(root, "conformingLimit", 0, 1e9, "sheet");
    sheet.m_jumboAdjustment = number(root, "jumboAdjustment", -5, 5, "sheet");
    sheet.m_refinanceAdjustment = number(root, "refinanceAdjustment", -5, 5, "sheet");
    sheet.m_rateStep = number(root, "rateStep", 0.001, 1, "sheet");
    const json &index = member(root, "armIndex", "sheet");
    sheet.m_indexName = text(index, "name", name, "armIndex");
    sheet.m_indexValue = number(index, "value", 0, 30, "armIndex");

    forEachObject(root, "products", "product", [&](const json &p, const std::string &where) {
        RateProduct product;
        product.id = integer(p, "id", 1, 99, where);
        product.name = text(p, "name", name, where);
        product.termYears = integer(p, "termYears", 1, 50, where);
        // A product with fixedYears is an ARM and must also carry caps and a margin; without it
        // those fields keep their zero defaults and isArm() is false.
        if (p.contains("fixedYears")) {
            // The initial period must be shorter than the term, e.g. 1 to 29 for a 30-year term; a
            // one-year term can never be an ARM.
            product.fixedYears = integer(p, "fixedYears", 1, product.termYears - 1, where);
            const json &caps = member(p, "caps", where);
            product.firstCap = number(caps, "first", 0, 30, where + " caps");
            product.addCap = number(caps, "additional", 0, 30, where + " caps");
            product.lifeCap = number(caps, "life", 0, 30, where + " caps");
            product.margin = number(p, "margin", 0, 30, where);
        }
        // emplace leaves the map untouched when the id already exists, and its false second member
        // turns that into an error.
        if (!sheet.m_products.emplace(product.id, product).second)
            fail(where, "its id is used twice");
    });

    const json &adjustments = member(root, "adjustments", "sheet");
    const json &ltv = member(adjustments, "ltvUpTo", "adjustments");
    if (!ltv.is_array() || ltv.empty())
        fail("adjustments", "'ltvUpTo' must be a non-empty array");
    // Starting at 0 forces the first bound to be positive; each later bound must be strictly
    // greater, e.g. [60, 80, 95] passes while [60, 60] or [80, 60] fails.
    double previous = 0.0;
    for (const json &bound : ltv) {
        if (!bound.is_number() || bound.get<double>() <= previous || bound.get<double>() > 100)
            fail("adjustments", "'ltvUpTo' must rise from above 0 to at most 100");
        previous = bound.get<double>();
        sheet.m_ltvUpTo.push_back(previous);
    }
    const json &bands = member(adjustments, "creditScore", "adjustments");
    if (!bands.is_object() || bands.empty())
        fail("adjustments", "'creditScore' must be a non-empty object");
    // Each band key is a three-digit score, and its row holds one value per ltvUpTo bound in the
    // same order, which is how adjustment() indexes it.
    for (const auto &[key, row] : bands.items()) {
        const std::string where = "credit band " + key;
        if (!std::regex_match(key, std::regex(R"([3-8]\d\d)")))
            fail(where, "a band is a score from 300 to 899");
        if (!row.is_array() || row.size() != sheet.m_ltvUpTo.size())
            fail(where, "needs one adjustment per loan-to-value bound");
        std::vector<double> values;
        for (const json &v : row) {
            if (!v.is_number() || std::fabs(v.get<double>()) > 10)
                fail(where, "adjustments are numbers from -10 to 10");
            values.push_back(v.get<double>());
        }
        sheet.m_adjustments[std::stoi(key)] = values;
    }

    forEachObject(root, "lenders", "lender", [&](const json &l, const std::string &where) {
        RateLender lender;
        lender.name = text(l, "name", name, where);
        const json &logo = member(l, "logo", where);
        // An empty string means no logo; any other value must pass the logo store's name check.
        if (!logo.is_string()
            || !(logo.get<std::string>().empty() || LogoStore::isValidName(logo.get<std::string>())))
            fail(where, "'logo' must be empty or a file name such as name.png");
        lender.logo = logo.get<std::string>();
        lender.link = text(l, "link", link, where);
        lender.nmls = text(l, "nmls", nmls, where);
        lender.licenseFormat = text(l, "license", license, where);
        const json &states = member(l, "states", where);
        // "*" leaves the set empty, which means every state.
        if (states.is_string() && states.get<std::string>() == "*") {
            // every state
        } else if (states.is_array() && !states.empty()) {
            for (const json &s : states) {
                if (!s.is_string() || !std::regex_match(s.get<std::string>(), state))
                    fail(where, "'states' holds two-letter state codes");
                lender.states.insert(s.get<std::string>());
            }
        } else {
            fail(where, "'states' must be \"*\" or a non-empty array of state codes");
        }
        lender.maxLtv = number(l, "maxLtv", 1, 100, where);
        lender.fees = number(l, "fees", 0, 100000, where);
        lender.points = number(l, "points", 0, 10, where);
        lender.lockDays = integer(l, "lockDays", 1, 365, where);
        const json &par = member(l, "par", where);
        if (!par.is_object() || par.empty())
            fail(where, "'par' must map product ids to rates");
        for (const auto &[key, rate] : par.items()) {
            // The key is parsed as a number, so "05" and "5" name the same product; the products
            // must already be read, which is why this runs after the products loop.
            if (!std::regex_match(key, std::regex(R"(\d{1,2})")) || !sheet.m_products.count(std::stoi(key)))
                fail(where, "'par' names an unknown product " + key);
            if (!rate.is_number() || rate.get<double>() < 0 || rate.get<double>() > 30)
                fail(where, "par rates are numbers from 0 to 30");
            lender.par[std::stoi(key)] = rate.get<double>();
        }
        sheet.m_lenders.push_back(std::move(lender));
    });
    return sheet;
}

const RateProduct *RateSheet::product(int id) const
{
    const auto it = m_products.find(id);
    // Null for an unknown id; otherwise the pointer refers into the sheet's own map.
    return it == m_products.end() ? nullptr : &it->second;
}

std::vector<int> RateSheet::creditBands() const
{
    std::vector<int> bands;
    // std::map iteration yields the bands in ascending numeric order.
    for (const auto &entry : m_adjustments)
        bands.push_back(entry.first);
    return bands;
}

bool RateSheet::adjustment(int band, double ltv, double &out) const
{
    // False for a band missing from the table, leaving out unchanged.
    const auto row = m_adjustments.find(band);
    if (row == m_adjustments.end())
        return false;
    // The first bound at or above ltv selects the column, and the 1e-9 slack keeps a value such as
    // 80.00000000001 in the 80 column; with bounds [60, 80, 95], an ltv of 70 picks column 1 and
    // an ltv of 96 falls through to false.
    for (std::size_t k = 0; k < m_ltvUpTo.size(); ++k) {
        if (ltv <= m_ltvUpTo[k] + 1e-9) {
            out = row->second[k];
            return true;
        }
    }
    return false;
}
