// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Bounds a form must keep; anything beyond is refused rather than truncated.
struct FormLimits
{
    std::size_t maxFields = 64;
    std::size_t maxNameBytes = 64;
    std::size_t maxValueBytes = 2048;
};

// A decoded application/x-www-form-urlencoded body.
//
// The program's encoder writes a space as %20 and leaves '+' as it is (an amount such as
// "$1.5e+06" arrives with a literal plus), so '+' decodes to itself, not to a space.
// Names and values must be UTF-8 without control characters; a name may appear once.
class Form
{
public:
    static Form parse(std::string_view body);
    static Form parse(std::string_view body, const FormLimits &limits);

    bool ok() const { return m_error.empty(); }
    const std::string &error() const { return m_error; }
    const std::vector<std::pair<std::string, std::string>> &fields() const { return m_fields; }

    // The value of a field, or null when the form lacks it.
    const std::string *value(std::string_view name) const;

    // Checks that s is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool isValidUtf8(std::string_view s);

private:
    static bool decode(std::string_view in, std::string &out);

    std::vector<std::pair<std::string, std::string>> m_fields;
    std::string m_error;
};
