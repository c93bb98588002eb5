// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hitstorage.h"

#include <chrono>
#include <cstdint>
#include <string>

struct pg_conn;

// The usage hits in a PostgreSQL database that any number of service processes share. The
// table has the shape of the SQLite store's (the single-field columns computed from params);
// a one-row table holds the schema's version so that a later service can migrate it. A batch
// is stored in one transaction with synchronous commit, so a hit acknowledged is on the
// database's disk. A connection that breaks makes a store report Lost; the writer then opens
// a new store.
//
// The size limit counts the bytes of the rows alive: PostgreSQL keeps the space of deleted
// rows in the table for new ones rather than giving it back to the file system.
class PgHitStore : public HitStorage
{
public:
    static constexpr int schemaVersion = 1;
    static constexpr std::chrono::milliseconds defaultBusyWait{250};

    // Connects and creates or checks the schema; throws std::runtime_error on failure.
    explicit PgHitStore(const std::string &connection, std::chrono::milliseconds busyWait = defaultBusyWait);
    ~PgHitStore() override;
    PgHitStore(const PgHitStore &) = delete;
    PgHitStore &operator=(const PgHitStore &) = delete;

    // A connection string of this store rather than a file name.
    static bool isConnection(const std::string &location);
    // The connection string with any password replaced, for the log.
    static std::string redacted(const std::string &location);

    Outcome storeAll(const std::vector<StoredHit> &hits, std::string &error) override;
    std::int64_t prune(int maxDays, std::int64_t maxBytes) override;
    std::int64_t trim(std::int64_t maxBytes) override;
    bool answers() override;
    // Bytes of the hits alive, counted now; with a bound, the size of the table's files
    // instead while that is within it (cheap, and enough to know the bound holds).
    std::int64_t usedBytes(std::int64_t bound = -1);

private:
    // Runs a statement without parameters; false (with the reason in error) when it fails.
    bool exec(const char *sql, std::string *error = nullptr);
    std::int64_t deleteBatches(const char *sql, const std::string &days, std::int64_t targetBytes);

    pg_conn *m_conn = nullptr;
    std::int64_t m_liveBytes = 0; // an upper bound, exact after each count
};
