// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rateform.h"

#include "form.h"
#include "ratereply.h"
#include "ratesheet.h"
#include "zipstatetable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace {

constexpr double maxHomePrice = 1e9;

// The order must match enum Field, whose values index this array and the values table in check().
constexpr std::string_view knownFields[] = {
    "wg", "cc", "showRates", "loanType", "homePrice", "downpayment", "creditScore", "product", "zipCode"};
// Places in knownFields.
enum Field { Wg, Cc, ShowRates, LoanType, HomePrice, DownPayment, CreditScore, Product, ZipCode };
// Checks only that the two have the same count, not that they are in the same order.
static_assert(std::size(knownFields) == ZipCode + 1);

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A decimal number as Qt's 'g' format writes it: digits, an optional fraction, an optional
// exponent ("165000", "250000.5", "1.5e+06"). No sign, no "inf" or "nan", no hexadecimal.
bool parseAmount(std::string_view s, double &out)
{
    // The 32-byte cap bounds the scan and the text from_chars reads.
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
    // Counts digits on both sides of the point, so ".5" and "5." pass but "." alone fails.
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
        // An exponent needs at least one digit: "1e" and "1e+" fail.
        if (expDigits == 0)
            return false;
    }
    // Any character left over, such as a sign, space or letter, rejects the whole amount.
    if (i != s.size())
        return false;
    // The grammar is checked above, so from_chars reads the same text. A huge exponent such as
    // "1e400" fails here.
    const auto result = std::from_chars(s.data(), s.data() + s.size(), out);
    return result.ec == std::errc() && result.ptr == s.data() + s.size() && std::isfinite(out);
}

// A whole number of at most maxDigits digits, no sign.
bool parseWhole(std::string_view s, std::size_t maxDigits, int &out)
{
    // Capping the digit count keeps the sum within int: three digits give at most 999.
    if (s.empty() || s.size() > maxDigits || !std::all_of(s.begin(), s.end(), isDigit))
        return false;
    out = 0;
    for (char c : s)
        out = out * 10 + (c - '0');
    return true;
}

} // namespace

bool RateForm::read(std::string_view body, const RateSheet &sheet, const ZipStateTable &zips,
                    RateQuery &query, std::string &error)
{
    FormLimits limits;
    // Nine fields are expected. The limits bound what a body can make the parser keep.
    limits.maxFields = 16;
    limits.maxValueBytes = 64;
    const Form form = Form::parse(body, limits);
    if (!form.ok()) {
        error = "malformed form: " + form.error();
        return false;
    }
    return check(form, sheet, zips, query, error);
}

bool RateForm::check(const Form &form, const RateSheet &sheet, const ZipStateTable &zips, RateQuery &query,
                     std::string &error)
{
    // Each field's value by its place in knownFields, found in one pass over the form.
    const std::string *values[std::size(knownFields)] = {};
    // A field given twice keeps its last value, because its slot's pointer is overwritten.
    for (const auto &field : form.fields()) {
        const auto known = std::find(std::begin(knownFields), std::end(knownFields), field.first);
        if (known == std::end(knownFields)) {
            error = "unknown field '" + field.first + "'";
            return false;
        }
        values[known - std::begin(knownFields)] = &field.second;
    }
    // Every field is required, whatever its value.
    for (std::size_t k = 0; k < std::size(knownFields); ++k) {
        if (!values[k]) {
            error = "field '" + std::string(knownFields[k]) + "' is missing";
            return false;
        }
    }
    // Safe to dereference because the loop above returned on any null slot.
    const auto value = [&values](Field field) -> const std::string & { return *values[field]; };

    const std::string &wg = value(Wg);
    // Letters, digits, '-' and '_' only, from 1 to 32 characters.
    if (wg.empty() || wg.size() > 32 || !std::all_of(wg.begin(), wg.end(), [](char c) {
            return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
        })) {
        error = "wg must be a short word such as desktop";
        return false;
    }
    if (value(Cc) != "US") {
        error = "rates are offered for the United States only (cc=US)";
        return false;
    }
    if (value(ShowRates) != "1") {
        error = "showRates must be 1";
        return false;
    }

    const std::string &loanType = value(LoanType);
    if (loanType == "purchase") {
        query.refinance = false;
    } else if (loanType == "refinance") {
        query.refinance = true;
    } else {
        error = "loanType must be purchase or refinance";
        return false;
    }

    const std::string &price = value(HomePrice);
    // "$165000" is checked as "165000". A missing '$' or an empty value fails before parsing.
    if (price.empty() || price[0] != '$'
        || !parseAmount(std::string_view(price).substr(1), query.homePrice)) {
        error = "homePrice must be \"$\" followed by a number, such as $165000";
        return false;
    }
    // Rejects "$0", which parses, and anything over a billion.
    if (!(query.homePrice > 0.0) || query.homePrice > maxHomePrice) {
        error = "homePrice must be more than $0 and at most $" + RateReply::thousands(maxHomePrice);
        return false;
    }

    // Three digits, then at most 99: "100" fails, and "007" reads as 7.
    if (!parseWhole(value(DownPayment), 3, query.downPercent) || query.downPercent > 99) {
        error = "downpayment must be a whole percent from 0 to 99";
        return false;
    }

    // The score must equal a band's lower bound exactly. The message lists the bands the sheet
    // has.
    if (!parseWhole(value(CreditScore), 3, query.creditScore) || !sheet.hasCreditBand(query.creditScore)) {
        error = "creditScore must be the lower bound of a band:";
        for (int band : sheet.creditBands())
            error += " " + std::to_string(band);
        return false;
    }

    // Both the range 1 to 7 and the sheet must know the id: a sheet lacking product 4 rejects 4.
    if (!parseWhole(value(Product), 2, query.product) || query.product < 1 || query.product > 7
        || !sheet.product(query.product)) {
        error = "product must be a number from 1 to 7";
        return false;
    }

    // Five digits, or ZIP+4: the extension does not change where the property lies.
    const std::string &zip = value(ZipCode);
    const bool five = zip.size() == 5 && std::all_of(zip.begin(), zip.end(), isDigit);
    // ZIP+4 such as "12345-6789": five digits, a dash, four digits.
    const bool plusFour = zip.size() == 10 && zip[5] == '-'
                          && std::all_of(zip.begin(), zip.begin() + 5, isDigit)
                          && std::all_of(zip.begin() + 6, zip.end(), isDigit);
    if (!five && !plusFour) {
        error = "zipCode must be five digits";
        return false;
    }
    query.zip5 = zip.substr(0, 5);
    query.state = zips.stateOf(query.zip5);
    // An empty state means the table does not know the ZIP code.
    if (query.state.empty()) {
        error = "zipCode " + query.zip5 + " is not a US ZIP code";
        return false;
    }
    return true;
}
