// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <string_view>

// The lenders' logos, read once from a folder into memory. A request names a logo; the name is
// only ever looked up in this map, never joined to a path, so no request can reach another file.
class LogoStore
{
public:
    // Reads every *.png with a valid name from folder; throws std::runtime_error on a broken file.
    static LogoStore load(const std::string &folder);

    // Lower-case letters, digits, '-' and '_', then ".png"; at most 64 characters.
    static bool isValidName(std::string_view name);

    // The image bytes, or null when there is no such logo.
    const std::string *find(std::string_view name) const;
    std::size_t size() const { return m_logos.size(); }

private:
    std::map<std::string, std::string, std::less<>> m_logos;
};
