// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hitvalidator.h"

#include "form.h"
#include "nametable.h"

#include <algorithm>
#include <cstring>
#include <regex>

namespace {

// The form a value must have, chosen per field by rules and tested in valueFits().
enum class Kind { Text, Integer, Flag, Resolution, Language, TrackingId, HitType, SessionControl };

// One accepted field: its name, the form of its value and the most bytes the value may hold.
struct FieldRule
{
    const char *name;
    Kind kind;
    std::size_t maxBytes;
};

// Fields of Measurement Protocol v1 that this collector stores; lengths as the protocol sets them.
const FieldRule rules[] = {
    {"v", Kind::Text, 1},         {"tid", Kind::TrackingId, 20},
    {"cid", Kind::Text, 150},     {"uid", Kind::Text, 150},
    {"t", Kind::HitType, 20},     {"ds", Kind::Text, 50},
    {"z", Kind::Text, 64},        {"qt", Kind::Integer, 12},
    {"ni", Kind::Flag, 1},        {"sc", Kind::SessionControl, 5},
    {"sr", Kind::Resolution, 20}, {"vp", Kind::Resolution, 20},
    {"ul", Kind::Language, 20},   {"de", Kind::Text, 20},
    {"sd", Kind::Text, 20},       {"an", Kind::Text, 100},
    {"aid", Kind::Text, 150},     {"av", Kind::Text, 100},
    {"aiid", Kind::Text, 150},    {"cd", Kind::Text, 2048},
    {"dl", Kind::Text, 2048},     {"dh", Kind::Text, 100},
    {"dp", Kind::Text, 2048},     {"dt", Kind::Text, 1500},
    {"dr", Kind::Text, 2048},     {"ec", Kind::Text, 150},
    {"ea", Kind::Text, 500},      {"el", Kind::Text, 500},
    {"ev", Kind::Integer, 11},    {"ti", Kind::Text, 500},
    {"ta", Kind::Text, 500},      {"tr", Kind::Text, 32},
    {"ts", Kind::Text, 32},       {"tt", Kind::Text, 32},
    {"in", Kind::Text, 500},      {"ip", Kind::Text, 32},
    {"iq", Kind::Integer, 11},    {"ic", Kind::Text, 500},
    {"iv", Kind::Text, 500},      {"sn", Kind::Text, 50},
    {"sa", Kind::Text, 50},       {"st", Kind::Text, 2048},
    {"exd", Kind::Text, 150},     {"exf", Kind::Flag, 1},
    {"utc", Kind::Text, 150},     {"utv", Kind::Text, 500},
    {"utt", Kind::Integer, 11},   {"utl", Kind::Text, 500},
};

// Matched exactly, case included, by isKnownHitType().
const char *const hitTypes[] = {"pageview", "screenview", "appview",   "event", "transaction",
                                "item",     "social",     "exception", "timing"};

// A decimal integer that fits 32 bits; the program sends negative event values too.
bool isInteger(const std::string &value)
{
    // At most ten digits with no leading zero and an optional minus, "-0" included; stoll then
    // cannot overflow, and the range check drops what the pattern lets through, e.g. "2147483648"
    // matches but is refused while "-2147483648" passes.
    static const std::regex pattern(R"(-?(0|[1-9]\d{0,9}))");
    if (!std::regex_match(value, pattern))
        return false;
    const long long n = std::stoll(value);
    return n >= -2147483648LL && n <= 2147483647LL;
}

bool valueFits(const FieldRule &rule, const std::string &value)
{
    // Static, so each pattern is compiled once, on the first call; resolution is width x height,
    // e.g. "1920x1080", and language is letter tags joined by hyphens, e.g. "en-US".
    static const std::regex resolution(R"(\d{1,5}x\d{1,5})");
    static const std::regex language(R"([A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*)");
    static const std::regex trackingId(R"([A-Z]{2}-\d{4,10}-\d{1,4})");
    switch (rule.kind) {
    case Kind::Text:
        // Text is limited by its length alone, checked in validate().
        return true;
    case Kind::Integer:
        return isInteger(value);
    case Kind::Flag:
        return value == "0" || value == "1";
    case Kind::Resolution:
        return std::regex_match(value, resolution);
    case Kind::Language:
        return std::regex_match(value, language);
    case Kind::TrackingId:
        return std::regex_match(value, trackingId);
    case Kind::HitType:
        return HitValidator::isKnownHitType(value);
    case Kind::SessionControl:
        return value == "start" || value == "end";
    }
    // Reached only for a Kind value outside the enumeration, which is refused.
    return false;
}

} // namespace

std::string HitValidator::validate(const Form &hit)
{
    if (!hit.ok())
        return "malformed hit: " + hit.error();
    // Every field is checked before the required ones, so an unknown or over-long field is
    // reported even when v is missing; only the first problem found is returned.
    for (const auto &[name, value] : hit.fields()) {
        const FieldRule *rule = findByName(rules, name);
        if (!rule)
            return "unknown parameter '" + name + "'";
        // Counted in bytes, not characters: a 20-byte limit holds ten two-byte UTF-8 characters.
        if (value.size() > rule->maxBytes)
            return "parameter '" + name + "' is longer than " + std::to_string(rule->maxBytes) + " bytes";
        if (!valueFits(*rule, value))
            return "parameter '" + name + "' has an invalid value";
    }
    const std::string *v = hit.value("v");
    if (!v)
        return "parameter 'v' is required";
    if (*v != "1")
        return "only protocol version 1 is accepted (v=1)";
    // Present but empty counts as missing for these three, e.g. "tid=" is refused.
    for (const char *required : {"tid", "cid", "t"}) {
        const std::string *value = hit.value(required);
        if (!value || value->empty())
            return std::string("parameter '") + required + "' is required";
    }
    return {};
}

bool HitValidator::isKnownHitType(const std::string &t)
{
    return std::find_if(std::begin(hitTypes), std::end(hitTypes),
                        [&](const char *known) { return t == known; })
           != std::end(hitTypes);
}
