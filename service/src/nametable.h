// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

/// The entry of a table of structs, each with a `const char *name`, whose name is
/// `name`; nullptr when there is none.
template<typename Entry, std::size_t N>
const Entry *findByName(const Entry (&table)[N], const std::string &name)
{
    for (const Entry &entry : table) {
        if (name == entry.name)
            return &entry;
    }
    return nullptr;
}
