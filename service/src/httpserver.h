// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One request as the application sees it: the header is checked and the body read whole.
struct HttpRequest
{
    std::string method;
    std::string path; // the target without its query
    std::string body;
    std::string remoteAddress;
    std::vector<std::pair<std::string, std::string>> headers; // in the order sent
    // The body went past the route's limit and was not read; the connection closes after the reply.
    bool bodyTooLarge = false;

    // The first value of a header (names compare without case), or null.
    const std::string *header(std::string_view name) const;
    // Every line of a header, in the order sent.
    std::vector<std::string_view> headerValues(std::string_view name) const;
};

struct HttpReply
{
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool close = false; // says Connection: close and ends the connection once sent
    // Set by a handler that answers later: the server calls it once with the function that
    // sends the reply, which may be called from any thread, exactly once. Nothing else of
    // this reply is used.
    std::function<void(std::function<void(HttpReply)> send)> later;
};

struct HttpLimits
{
    std::size_t headerBytes = 16 * 1024;             // the request line and all header lines together
    std::size_t chunkLineBytes = 8 * 1024;           // one chunk-size line with its extensions
    std::size_t trailerBytes = 8 * 1024;             // the trailer lines after the last chunk
    std::chrono::milliseconds requestTimeout{10000}; // headers and body together
    std::chrono::milliseconds idleTimeout{5000};     // between requests of one connection
    std::chrono::milliseconds writeTimeout{10000};
    std::chrono::milliseconds drainTimeout{5000}; // how long stop() waits for requests in flight
    unsigned requestsPerConnection = 100;
    std::size_t maxConnections = 10000;
};

// The HTTP/1.1 side of the service, asynchronous: a fixed pool of threads runs the I/O and no
// connection holds a thread while it waits. The application routes and answers; this layer
// enforces the limits, refuses what is not plain HTTP/1.1 and logs one line per reply.
class HttpServer
{
public:
    // The largest body a request for this path may carry.
    using BodyLimit = std::function<std::size_t(std::string_view path)>;
    // Runs on an I/O thread; must not wait on the network.
    using Handler = std::function<void(const HttpRequest &, HttpReply &)>;
    // Looks at a request that expects 100 Continue before its body is read (the body is
    // empty): true to let the client send it, false with the reply filled to refuse it.
    using Check = std::function<bool(const HttpRequest &, HttpReply &)>;

    HttpServer(HttpLimits limits, BodyLimit bodyLimit, Handler handler, Check check = {});
    ~HttpServer();
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    // Binds and listens; returns the port, or -1 with the reason in error.
    int bind(const std::string &address, int port, std::string &error);
    // Runs the I/O on threads threads (this one among them) until stop() has drained.
    void run(int threads);
    // Safe from any thread: stops accepting, closes idle connections, lets requests in flight
    // finish and gives up on the rest after the drain time-out.
    void stop();

    // Connections open right now.
    std::size_t connections() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
