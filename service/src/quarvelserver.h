// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geotable.h"
#include "hitwriter.h"
#include "httpserver.h"
#include "logostore.h"
#include "rateengine.h"
#include "ratelimiter.h"
#include "serviceoptions.h"
#include "versionfile.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The service itself: its routes, what each answers, and the keeping of the hit store.
class QuarvelServer
{
public:
    static constexpr std::size_t maxBodyBytes = 64 * 1024;
    static constexpr std::size_t maxHitBytes = 8192;

    // Loads every data file; throws std::runtime_error naming the first fault. A hit store
    // that cannot be opened does not stop the start: hits are refused until it can be.
    explicit QuarvelServer(const ServiceOptions &options);
    ~QuarvelServer();
    QuarvelServer(const QuarvelServer &) = delete;
    QuarvelServer &operator=(const QuarvelServer &) = delete;

    // Binds the listening socket; returns the port, or -1 with the reason in error.
    int bind(std::string &error);
    // Serves until stop() has drained the connections.
    void run();
    // Safe from any thread; requests in flight finish first.
    void stop();

private:
    struct Route;
    static const Route *route(std::string_view path);
    static std::size_t bodyLimit(std::string_view path);

    void handle(const HttpRequest &request, HttpReply &reply);
    // The checks a request passes before its body is read: its route, method and length.
    // False with the reply filled when it fails one.
    bool admit(const HttpRequest &request, HttpReply &reply) const;
    void versionFile(const HttpRequest &request, HttpReply &reply);
    void geoip(const HttpRequest &request, HttpReply &reply);
    void mortgageRates(const HttpRequest &request, HttpReply &reply);
    void logo(const HttpRequest &request, HttpReply &reply);
    void collect(const HttpRequest &request, HttpReply &reply);
    // 200 while the hit store answers, 503 while it does not.
    void health(const HttpRequest &request, HttpReply &reply);

    // The requester: the peer, or the last X-Forwarded-For entry a proxy on this machine added.
    std::string clientAddress(const HttpRequest &request) const;
    // The rate limit's key for a requester: an IPv6 address's /64 (one subscriber's network),
    // an IPv4 address whole. A forwarded entry that is no address counts as the peer.
    std::string hitClient(const HttpRequest &request);
    void keepHits();
    // Hits of other tracking ids and hits over the rate limit, counted since the last line.
    void logRefusedHits();

    ServiceOptions m_options;
    VersionFile m_version;
    GeoTable m_geo;
    LogoStore m_logos;
    RateEngine m_rates;
    RateLimiter m_hitLimiter;

    std::atomic<std::uint64_t> m_foreignHits{0};
    std::atomic<std::int64_t> m_notAddressLogged{0}; // steady clock, seconds
    std::atomic<std::uint64_t> m_limitedHits{0};

    std::mutex m_keeperMutex;
    std::condition_variable m_keeperWake;
    bool m_keeperStop = false;
    std::thread m_keeper;

    std::unique_ptr<HttpServer> m_http; // ends before what its handlers use
    // Ended first of all, explicitly: it answers what is queued through m_http's loops.
    std::unique_ptr<HitWriter> m_hitWriter;
};
