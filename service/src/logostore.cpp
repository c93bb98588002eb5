// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logostore.h"

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// A file over this size makes the whole load throw, and the check uses the size from stat before
// anything is read.
constexpr std::size_t maxLogoBytes = 512 * 1024;
const char pngSignature[] = "\x89PNG\r\n\x1a\n";

} // namespace

LogoStore LogoStore::load(const std::string &folder)
{
    LogoStore store;
    // The directory is closed through the deleter on every way out, including the throws below.
    std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(folder.c_str()), closedir);
    if (!dir)
        throw std::runtime_error(folder + ": cannot open the logo folder");
    while (const dirent *entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        // Entries such as "." and "..", and any upper-case or over-long name, are skipped silently
        // rather than refused.
        if (!isValidName(name))
            continue;
        const std::string path = folder + "/" + name;
        struct stat info;
        // stat follows symbolic links, so a link to a regular file is loaded while directories and
        // broken entries are skipped.
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (static_cast<std::size_t>(info.st_size) > maxLogoBytes)
            throw std::runtime_error(path + ": larger than 512 KiB");
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Reaching end of file is the normal way the read stops; any other failure throws.
        if (!in.good() && !in.eof())
            throw std::runtime_error(path + ": cannot be read");
        // Only the first eight bytes are compared; a file shorter than that also compares unequal
        // and is refused.
        if (bytes.compare(0, 8, pngSignature, 8) != 0)
            throw std::runtime_error(path + ": not a PNG image");
        store.m_logos.emplace(name, std::move(bytes));
    }
    return store;
}

bool LogoStore::isValidName(std::string_view name)
{
    constexpr std::string_view suffix = ".png";
    // The whole name, suffix included, must be 5 to 64 characters, so the stem has at least one
    // character; an upper-case ".PNG" does not match.
    if (name.size() <= suffix.size() || name.size() > 64
        || name.substr(name.size() - suffix.size()) != suffix)
        return false;
    const std::string_view stem = name.substr(0, name.size() - suffix.size());
    for (char c : stem) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

const std::string *LogoStore::find(std::string_view name) const
{
    // Invalid names are refused before the map is searched, which the std::less<> comparator lets
    // take a string_view directly.
    if (!isValidName(name))
        return nullptr;
    const auto it = m_logos.find(name);
    return it == m_logos.end() ? nullptr : &it->second;
}
