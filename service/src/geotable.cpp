// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geotable.h"

#include "datafile.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

GeoTable GeoTable::load(const std::string &path, const std::string &defaultPostal)
{
    return parse(readDataFile(path), path, defaultPostal);
}

GeoTable GeoTable::parse(std::string_view text, const std::string &origin, const std::string &defaultPostal)
{
    // The default is checked before any line, so a bad default fails even when the table is empty.
    if (!isValidPostal(defaultPostal))
        throw std::runtime_error("the default postal code must be five digits");
    GeoTable table;
    table.m_defaultPostal = defaultPostal;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Every error names origin:line, counted from 1 over all lines, blank and comment lines
        // included.
        const std::string where = origin + ":" + std::to_string(number);
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        line.erase(std::remove_if(line.begin(), line.end(),
                                  [](char c) { return c == ' ' || c == '\t' || c == '\r'; }),
                   line.end());
        if (line.empty())
            continue;
        const std::size_t comma = line.find(',');
        const std::size_t slash = line.find('/');
        // Everything after the first comma is the postal code, so an extra comma fails the postal
        // check.
        if (comma == std::string::npos || slash == std::string::npos || slash > comma)
            throw std::runtime_error(where + ": expected ADDRESS/PREFIX,POSTAL");
        Range range;
        bool isV4 = false;
        if (!parseAddress(line.substr(0, slash), range.bytes, isV4))
            throw std::runtime_error(where + ": not an IP address");
        const std::string bits = line.substr(slash + 1, comma - slash - 1);
        const int maxBits = isV4 ? 32 : 128;
        // At most three digits keeps stoi from overflowing; the bound then depends on the family,
        // 32 for IPv4 and 128 for IPv6.
        if (bits.empty() || bits.size() > 3
            || !std::all_of(bits.begin(), bits.end(), [](char c) { return c >= '0' && c <= '9'; })
            || std::stoi(bits) > maxBits)
            throw std::runtime_error(where + ": bad prefix length");
        range.prefix = std::stoi(bits) + (isV4 ? 96 : 0);
        range.postal = line.substr(comma + 1);
        if (!isValidPostal(range.postal))
            throw std::runtime_error(where + ": the postal code must be five digits");
        if (hasHostBits(range.bytes, range.prefix))
            throw std::runtime_error(where + ": host bits set beyond the prefix");
        table.m_ranges.push_back(range);
    }
    // Sorting longest first makes place's first match the longest one; the sort is stable, so
    // among equal prefixes the earlier row wins.
    std::stable_sort(table.m_ranges.begin(), table.m_ranges.end(),
                     [](const Range &a, const Range &b) { return a.prefix > b.prefix; });
    return table;
}

GeoTable::Placement GeoTable::place(const std::string &address, std::string &postal) const
{
    std::array<std::uint8_t, 16> bytes{};
    bool isV4 = false;
    if (!parseAddress(address, bytes, isV4))
        return Placement::Invalid;
    // Private addresses are settled before the table, so a row covering them never applies.
    if (isPrivate(bytes)) {
        postal = m_defaultPostal;
        return Placement::Private;
    }
    for (const Range &range : m_ranges) {
        if (matches(bytes, range.bytes, range.prefix)) {
            postal = range.postal;
            return Placement::Found;
        }
    }
    // Unknown and Invalid leave postal untouched; only Found and Private write it.
    return Placement::Unknown;
}

bool GeoTable::isValidPostal(std::string_view postal)
{
    return postal.size() == 5
           && std::all_of(postal.begin(), postal.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool GeoTable::parseAddress(const std::string &text, std::array<std::uint8_t, 16> &bytes, bool &isV4)
{
    bytes.fill(0);
    in_addr v4;
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        // Ten zero bytes, then ff ff, then the four IPv4 bytes: the mapped form ::ffff:a.b.c.d.
        bytes[10] = 0xff;
        bytes[11] = 0xff;
        std::memcpy(bytes.data() + 12, &v4, 4);
        isV4 = true;
        return true;
    }
    in6_addr v6;
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        std::memcpy(bytes.data(), &v6, 16);
        // An IPv4-mapped address is the IPv4 address it carries.
        static const std::uint8_t mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        isV4 = std::memcmp(bytes.data(), mapped, 12) == 0;
        return true;
    }
    return false;
}

bool GeoTable::matches(const std::array<std::uint8_t, 16> &address,
                       const std::array<std::uint8_t, 16> &network, int prefix)
{
    for (int k = 0; k < 16; ++k) {
        // Prefix bits falling in byte k, from 0 to 8: for /104, bytes 0 to 12 use all 8 and bytes
        // 13 to 15 use none.
        const int bits = std::clamp(prefix - k * 8, 0, 8);
        // The shift keeps the top bits, so 3 bits gives 0xff << 5, truncated to 0xe0.
        const std::uint8_t mask = static_cast<std::uint8_t>(bits == 0 ? 0 : 0xff << (8 - bits));
        if ((address[k] & mask) != (network[k] & mask))
            return false;
    }
    return true;
}

bool GeoTable::hasHostBits(const std::array<std::uint8_t, 16> &network, int prefix)
{
    for (int k = 0; k < 16; ++k) {
        const int bits = std::clamp(prefix - k * 8, 0, 8);
        // The low bits past the prefix: three prefix bits give 0xff >> 3 = 0x1f, and eight give 0.
        const std::uint8_t hostMask = static_cast<std::uint8_t>(0xff >> bits);
        if (network[k] & hostMask)
            return true;
    }
    return false;
}

bool GeoTable::isPrivate(const std::array<std::uint8_t, 16> &address)
{
    // Loopback, private (RFC 1918, unique local), link-local, shared (carrier-grade NAT),
    // unspecified.
    static const std::vector<Range> nets = [] {
        const std::pair<const char *, int> list[] = {
            {"127.0.0.0", 8},    {"10.0.0.0", 8},    {"172.16.0.0", 12}, {"192.168.0.0", 16},
            {"169.254.0.0", 16}, {"100.64.0.0", 10}, {"0.0.0.0", 8},     {"::1", 128},
            {"::", 128},         {"fc00::", 7},      {"fe80::", 10},
        };
        std::vector<Range> out;
        for (const auto &[text, prefix] : list) {
            Range range;
            bool isV4 = false;
            parseAddress(text, range.bytes, isV4);
            range.prefix = prefix + (isV4 ? 96 : 0);
            out.push_back(range);
        }
        return out;
    }();
    // nets is built only on the first call, under C++'s thread-safe static initialisation; each
    // call then scans its 11 ranges.
    for (const Range &net : nets) {
        if (matches(address, net.bytes, net.prefix))
            return true;
    }
    return false;
}
