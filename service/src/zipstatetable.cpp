// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zipstatetable.h"

#include "datafile.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

ZipStateTable ZipStateTable::load(const std::string &path)
{
    return parse(readDataFile(path), path);
}

ZipStateTable ZipStateTable::parse(std::string_view text, const std::string &origin)
{
    static const std::regex row(R"(\s*(\d{3})(?:-(\d{3}))?\s*,\s*([A-Z]{2})\s*)");
    ZipStateTable table;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Counts every physical line, comments and blanks included, so each error names the file's own
    // line.
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The comment is cut off before the blank test, so a line holding only a comment is
        // skipped.
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // A CRLF line keeps its '\r' after getline; it is dropped here before matching, though the
        // pattern's trailing \s would accept it too.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::smatch m;
        // Accepts "350-369,AL" as a range or "005,NY" as a single prefix, with spaces allowed
        // around the parts.
        if (!std::regex_match(line, m, row))
            throw std::runtime_error(origin + ":" + std::to_string(number) + ": expected FROM-TO,ST");
        const int from = std::stoi(m[1]);
        const int to = m[2].matched ? std::stoi(m[2]) : from;
        if (to < from)
            throw std::runtime_error(origin + ":" + std::to_string(number) + ": range runs backwards");
        for (int p = from; p <= to; ++p) {
            // An already filled slot means two rows overlap; each prefix from 000 to 999 has
            // exactly one slot.
            if (!table.m_byPrefix[p].empty())
                throw std::runtime_error(origin + ":" + std::to_string(number) + ": prefix "
                                         + std::to_string(p) + " is listed twice");
            table.m_byPrefix[p] = m[3];
        }
    }
    // A file holding only comments or blank lines is refused.
    if (std::all_of(std::begin(table.m_byPrefix), std::end(table.m_byPrefix),
                    [](const std::string &state) { return state.empty(); }))
        throw std::runtime_error(origin + ":" + std::to_string(number)
                                 + ": no rows; the table names no ZIP prefix");
    return table;
}

std::string ZipStateTable::stateOf(std::string_view zip5) const
{
    if (zip5.size() != 5)
        return {};
    int prefix = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        // Only the first three characters must be digits; the last two are not examined.
        if (zip5[k] < '0' || zip5[k] > '9')
            return {};
        prefix = prefix * 10 + (zip5[k] - '0');
    }
    return m_byPrefix[prefix];
}
