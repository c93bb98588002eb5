// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A small blocking HTTP/1.1 client for tests of the service: sends exactly the path it is
// given (no encoding, no normalising) and reads one whole reply.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <map>
#include <optional>
#include <string>

using HttpHeaders = std::multimap<std::string, std::string>;

// One parsed reply: the status code, the whole body and every header field as received.
struct HttpResult
{
    int status = 0;
    std::string body;
    HttpHeaders headers;

    /// The first value of a header, or an empty text.
    std::string header(const std::string &name) const
    {
        // The multimap is ordered by exact key, so with duplicate names in different cases the
        // match found first follows that order; values of one key keep the order they were
        // received in.
        for (const auto &[key, value] : headers) {
            if (boost::beast::iequals(key, name))
                return value;
        }
        return {};
    }
};

class HttpClient
{
public:
    explicit HttpClient(int port)
        : m_port(port)
    { }

    /// Keeps the connection open between requests (otherwise each says Connection: close).
    void setKeepAlive(bool keepAlive) { m_keepAlive = keepAlive; }

    std::optional<HttpResult> get(const std::string &path, const HttpHeaders &headers = {})
    {
        return send("GET", path, headers, std::string(), nullptr);
    }

    std::optional<HttpResult> post(const std::string &path, const std::string &body, const char *type)
    {
        return send("POST", path, {}, body, type);
    }

    std::optional<HttpResult> post(const std::string &path, const HttpHeaders &headers,
                                   const std::string &body, const char *type)
    {
        return send("POST", path, headers, body, type);
    }

private:
    std::optional<HttpResult> send(const char *method, const std::string &path, const HttpHeaders &headers,
                                   const std::string &body, const char *type)
    {
        namespace beast = boost::beast;
        namespace http = boost::beast::http;
        try {
            // A new connection is made only when there is none or the last one was closed;
            // otherwise the request reuses the open socket.
            if (!m_stream || !m_stream->socket().is_open()) {
                m_stream.emplace(m_ioc);
                // Bytes left in the buffer belonged to the old connection and must not be read as
                // part of the new reply.
                m_buffer.clear();
                // The 30-second limit covers only the connect; a refused or hung connect throws
                // and yields nullopt.
                m_stream->expires_after(std::chrono::seconds(30));
                m_stream->connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"),
                                                                 static_cast<unsigned short>(m_port)));
            }
            // The 11 means HTTP/1.1, and the path goes into the request line exactly as given.
            http::request<http::string_body> request(http::string_to_verb(method), path, 11);
            request.set(http::field::host, "127.0.0.1:" + std::to_string(m_port));
            // insert adds fields rather than replacing them, so a caller's header of a name
            // already set appears twice.
            for (const auto &[name, value] : headers)
                request.insert(name, value);
            if (type)
                request.set(http::field::content_type, type);
            request.keep_alive(m_keepAlive);
            request.body() = body;
            // Only POST gets a Content-Length (set by prepare_payload); a GET goes without a body
            // length.
            if (std::string(method) == "POST")
                request.prepare_payload();
            // One 60-second deadline covers both the write and the read of the reply.
            m_stream->expires_after(std::chrono::seconds(60));
            http::write(*m_stream, request);

            http::response_parser<http::string_body> parser;
            // A reply body over 64 MiB makes the read throw, which yields nullopt.
            parser.body_limit(64 * 1024 * 1024);
            // Bytes read past this reply stay in m_buffer for the next request on the same
            // connection.
            http::read(*m_stream, m_buffer, parser);
            const auto &response = parser.get();
            HttpResult result;
            result.status = static_cast<int>(response.result_int());
            result.body = response.body();
            for (const auto &field : response)
                result.headers.emplace(std::string(field.name_string()), std::string(field.value()));
            // The connection is dropped when either side declines keep-alive, so the next call
            // reconnects.
            if (!m_keepAlive || !response.keep_alive())
                m_stream.reset();
            return result;
        } catch (const std::exception &) {
            // After any failure, whether connecting, writing, reading or parsing, the stream is
            // discarded so that no half-read state reaches the next request.
            m_stream.reset();
            return std::nullopt;
        }
    }

    int m_port;
    bool m_keepAlive = false;
    // Declared before the stream, so it is built before the stream and destroyed after it, as the
    // stream needs.
    boost::asio::io_context m_ioc;
    std::optional<boost::beast::tcp_stream> m_stream;
    boost::beast::flat_buffer m_buffer;
};
