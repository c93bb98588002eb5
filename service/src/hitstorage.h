// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One validated hit as it is kept.
struct StoredHit
{
    std::string receivedAt; // UTC, as the log writes it
    std::string userAgent;  // empty: none
    std::vector<std::pair<std::string, std::string>> fields;
};

// Where the usage hits are kept. Only the hit writer's thread uses a store, so an
// implementation needs no locking of its own; a call may wait on the store, never long.
class HitStorage
{
public:
    enum class Outcome { Stored, Busy, Failed, Lost };

    virtual ~HitStorage() = default;

    // Stores the hits in one transaction, all or none. Busy when someone else held the store
    // past the store's short wait; Lost when the store went away (a broken connection: the
    // store is of no further use); Failed (with the reason in error) for any other refusal.
    virtual Outcome storeAll(const std::vector<StoredHit> &hits, std::string &error) = 0;
    // Deletes hits older than maxDays, then the oldest hits while the data takes more than
    // maxBytes, and gives the space back. Returns the rows deleted.
    virtual std::int64_t prune(int maxDays, std::int64_t maxBytes) = 0;
    // The size limit alone, cheap while it holds: applied after every batch stored.
    virtual std::int64_t trim(std::int64_t maxBytes) = 0;
    // Whether the store answers a trivial query right now.
    virtual bool answers() = 0;
};
