// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The few JSON texts on the hot path (offers, request log lines) are written by hand; a general
// JSON value costs several times more there than the work the reply describes.
class JsonWriter
{
public:
    // Appends text as a JSON string literal: quotes, backslashes and control characters escaped,
    // invalid UTF-8 replaced by U+FFFD, everything else copied.
    static void appendString(std::string &out, std::string_view text);

    // Length of the well-formed UTF-8 sequence that starts at text[at], or 0.
    static std::size_t utf8SequenceLength(std::string_view text, std::size_t at);
};
