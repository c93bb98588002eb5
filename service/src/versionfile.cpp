// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "versionfile.h"

#include "datafile.h"

#include <regex>
#include <stdexcept>

#include <nlohmann/json.hpp>

VersionFile VersionFile::load(const std::string &path)
{
    return parse(readDataFile(path), path);
}

VersionFile VersionFile::parse(const std::string &text, const std::string &origin)
{
    // ordered_json keeps the keys in their file order, so the re-serialised body keeps that order
    // too; a parse error gives a discarded value instead of an exception.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw std::runtime_error(origin + ": not a JSON object");
    // "whatsnew" is only checked to be a string; "version" and "url" are also matched against a
    // pattern below.
    for (const char *key : {"version", "whatsnew", "url"}) {
        if (!json.contains(key) || !json[key].is_string())
            throw std::runtime_error(origin + ": '" + key + "' must be a string");
    }
    static const std::regex dotted(R"(\d{1,9}(\.\d{1,9}){0,5})");
    static const std::regex url(R"(https?://[^\s"<>]+)");
    VersionFile file;
    file.m_version = json["version"].get<std::string>();
    if (!std::regex_match(file.m_version, dotted))
        throw std::runtime_error(origin + ": 'version' must be dotted decimal numbers");
    if (!std::regex_match(json["url"].get<std::string>(), url))
        throw std::runtime_error(origin + ": 'url' must be an http or https address");
    // dump() with no indent writes the compact form, and keys other than these three are kept.
    file.m_body = json.dump();
    return file;
}
