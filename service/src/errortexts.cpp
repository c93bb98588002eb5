// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errortexts.h"

#include "jsonwriter.h"

namespace {

std::string sizeText(std::size_t bytes)
{
    // Whole kibibytes read as KiB and anything else as exact bytes: 65536 gives "64 KiB", 65537
    // gives "65537 bytes", and 0 gives "0 KiB".
    return bytes % 1024 == 0 ? std::to_string(bytes / 1024) + " KiB" : std::to_string(bytes) + " bytes";
}

} // namespace

namespace ErrorText {

std::string useMethods(std::string_view allowed)
{
    return "use " + std::string(allowed);
}

std::string bodyTooLarge(std::size_t limit)
{
    return "the request body is larger than " + sizeText(limit);
}

std::string headerTooLarge(std::size_t limit)
{
    return "the request header is larger than " + sizeText(limit);
}

std::string chunkLineTooLong(std::size_t limit)
{
    return "a chunk header is longer than " + sizeText(limit);
}

std::string trailerTooLarge(std::size_t limit)
{
    return "the trailer is longer than " + sizeText(limit);
}

std::string hitTooLarge(std::size_t limit)
{
    // Always in bytes, unlike the other limits, so 8192 stays "8192 bytes" rather than "8 KiB".
    return "a hit may not be larger than " + std::to_string(limit) + " bytes";
}

std::string reply(std::string_view message)
{
    // No quotes are written here, so JsonWriter::appendString adds the quoted string itself,
    // giving {"error":"not found"} for notFound.
    std::string out = "{\"error\":";
    JsonWriter::appendString(out, message);
    out.push_back('}');
    return out;
}

} // namespace ErrorText
