// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// Reads the whole file in one pass; an empty file yields an empty string rather than an error.
std::string readDataFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
