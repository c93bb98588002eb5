// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Places a requester: the postal code of the longest address range (CIDR) that holds its address.
class GeoTable
{
public:
    enum class Placement { Found, Private, Unknown, Invalid };

    // Reads lines "CIDR,POSTAL" ('#' starts a comment); throws std::runtime_error on a bad line.
    static GeoTable load(const std::string &path, const std::string &defaultPostal);
    static GeoTable parse(std::string_view text, const std::string &origin, const std::string &defaultPostal);

    // Looks an IPv4 or IPv6 address up. Loopback, private, link-local and shared ranges
    // give the default postal code.
    Placement place(const std::string &address, std::string &postal) const;

    static bool isValidPostal(std::string_view postal);
    std::size_t size() const { return m_ranges.size(); }

private:
    struct Range
    {
        std::array<std::uint8_t, 16> bytes{}; // IPv4 as an IPv4-mapped IPv6 address
        int prefix = 0;                       // over the 128 bits
        std::string postal;
    };

    static bool parseAddress(const std::string &text, std::array<std::uint8_t, 16> &bytes, bool &isV4);
    static bool matches(const std::array<std::uint8_t, 16> &address,
                        const std::array<std::uint8_t, 16> &network, int prefix);
    // Bits set beyond the prefix: a row such as 192.0.2.1/24 names no network.
    static bool hasHostBits(const std::array<std::uint8_t, 16> &network, int prefix);
    static bool isPrivate(const std::array<std::uint8_t, 16> &address);

    std::vector<Range> m_ranges; // longest prefix first
    std::string m_defaultPostal;
};
