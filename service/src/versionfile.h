// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The version file the program checks for updates: a JSON object with the strings "version"
// (dotted decimal numbers), "whatsnew" (rich text) and "url" (an http or https address).
class VersionFile
{
public:
    // Reads and checks the file; throws std::runtime_error naming the fault.
    static VersionFile load(const std::string &path);
    static VersionFile parse(const std::string &text, const std::string &origin);

    // The reply body: the object, re-serialised compactly.
    const std::string &body() const { return m_body; }
    const std::string &version() const { return m_version; }

private:
    std::string m_body;
    std::string m_version;
};
