// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every error text the service sends, in one place; replies carry them as {"error": "..."}.
namespace ErrorText {

inline constexpr std::string_view badRequest = "the request is not valid HTTP/1.1";
inline constexpr std::string_view twoLengths = "the request has more than one Content-Length";
inline constexpr std::string_view lengthAndChunked =
    "the request has both a Content-Length and a chunked body";
inline constexpr std::string_view transferEncoding = "only chunked transfer encoding is accepted";
inline constexpr std::string_view notFound = "not found";
inline constexpr std::string_view lengthRequired = "a POST needs a Content-Length";
inline constexpr std::string_view notAForm = "the body must be application/x-www-form-urlencoded";
inline constexpr std::string_view encoded = "the body must not be compressed or encoded";
inline constexpr std::string_view noSuchLogo = "no such logo";
inline constexpr std::string_view unplaced = "the requester's address cannot be placed";
inline constexpr std::string_view tooManyHits = "too many hits; try again later";
inline constexpr std::string_view hitStoreDown = "usage hits cannot be stored at the moment";
inline constexpr std::string_view internal = "internal error";
inline constexpr std::string_view noHost = "an HTTP/1.1 request needs exactly one Host header";
inline constexpr std::string_view folded = "folded header lines are not accepted";

// "use GET, HEAD" for a path that takes other methods.
std::string useMethods(std::string_view allowed);
// "the request body is larger than 64 KiB" for a limit of 64 KiB.
std::string bodyTooLarge(std::size_t limit);
// "the request header is larger than 16 KiB".
std::string headerTooLarge(std::size_t limit);
// "a chunk header is longer than 8 KiB" and "the trailer is longer than 8 KiB".
std::string chunkLineTooLong(std::size_t limit);
std::string trailerTooLarge(std::size_t limit);
// "a hit may not be larger than 8192 bytes", the collection protocol's own wording of its limit.
std::string hitTooLarge(std::size_t limit);

// The JSON error object of a reply.
std::string reply(std::string_view message);

} // namespace ErrorText
