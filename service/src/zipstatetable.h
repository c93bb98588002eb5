// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

// Which state a five-digit ZIP code lies in, from the ranges of its first three digits.
class ZipStateTable
{
public:
    // Reads lines "FROM-TO,ST" (three-digit prefixes, '#' starts a comment);
    // throws std::runtime_error on a malformed line or an overlap.
    static ZipStateTable load(const std::string &path);
    static ZipStateTable parse(std::string_view text, const std::string &origin);

    // The two-letter state of a ZIP code, or empty when its prefix is not assigned.
    std::string stateOf(std::string_view zip5) const;

private:
    std::array<std::string, 1000> m_byPrefix;
};
