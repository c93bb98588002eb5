// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ratelimiter.h"

#include <algorithm>

// Burst and the table size are at least 1, so a full bucket always grants one request.
RateLimiter::RateLimiter(double rate, double burst, std::size_t maxClients)
    : m_rate(rate)
    , m_burst(std::max(burst, 1.0))
    , m_maxClients(std::max<std::size_t>(maxClients, 1))
{ }

bool RateLimiter::allow(const std::string &client, Clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_buckets.find(client);
    if (it == m_buckets.end()) {
        // A full table is swept before a new client is added. If it is still full, the new client
        // is refused.
        if (m_buckets.size() >= m_maxClients) {
            makeRoom(now);
            if (m_buckets.size() >= m_maxClients)
                return false;
        }
        // A new client starts with a full bucket of burst tokens.
        it = m_buckets.emplace(client, Bucket{m_burst, now}).first;
    }
    Bucket &bucket = it->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.updated).count();
    if (elapsed > 0) {
        // Refill is elapsed time times rate, capped at burst: with rate 2 and burst 5, a bucket at
        // 1 token gets min(5, 1 + 1.5 * 2) = 4 after 1.5 s.
        bucket.tokens = std::min(m_burst, bucket.tokens + elapsed * m_rate);
        bucket.updated = now;
    }
    if (bucket.tokens < 1.0)
        return false;
    bucket.tokens -= 1.0;
    return true;
}

std::size_t RateLimiter::clients() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_buckets.size();
}

void RateLimiter::makeRoom(Clock::time_point now)
{
    // A sweep walks the whole table: at most one a second, however many new clients knock.
    if (now - m_lastSweep < std::chrono::seconds(1))
        return;
    m_lastSweep = now;
    for (auto it = m_buckets.begin(); it != m_buckets.end();) {
        const double elapsed = std::chrono::duration<double>(now - it->second.updated).count();
        // A bucket that would be full by now is dropped: recreated later, it would start full, so
        // the client loses nothing.
        if (it->second.tokens + elapsed * m_rate >= m_burst)
            it = m_buckets.erase(it);
        else
            ++it;
    }
}
