// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

// A token bucket for each client: `rate` requests a second on average, `burst` at once.
// The table of buckets is bounded: when it is full, buckets that have refilled (clients gone
// quiet) make room, and a new client finds none only while the table is full of active ones.
class RateLimiter
{
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double rate, double burst, std::size_t maxClients = 100000);

    // Takes a token from the client's bucket; false when it is empty.
    bool allow(const std::string &client, Clock::time_point now = Clock::now());

    std::size_t clients() const;

private:
    struct Bucket
    {
        double tokens;
        Clock::time_point updated;
    };
    void makeRoom(Clock::time_point now);

    double m_rate;
    double m_burst;
    std::size_t m_maxClients;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
    Clock::time_point m_lastSweep;
};
