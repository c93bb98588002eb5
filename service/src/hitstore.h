// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hitstorage.h"

#include <chrono>
#include <cstdint>
#include <string>

class Form;
struct sqlite3;
struct sqlite3_stmt;

// The usage hits, in an SQLite database in write-ahead-log mode (readers never block the
// service) with incremental vacuum, so that pruned space goes back to the file system. Used by
// one thread at a time; a writer that holds the database longer than busyWait makes a store
// report Busy rather than wait.
//
// A hit is stored once, as the JSON object of its fields; the columns of single fields are
// computed from it when read. Databases made before that layout keep theirs.
class HitStore : public HitStorage
{
public:
    static constexpr std::chrono::milliseconds defaultBusyWait{250};

    // Opens or creates the database and its table; throws std::runtime_error on failure.
    explicit HitStore(const std::string &path, std::chrono::milliseconds busyWait = defaultBusyWait);
    ~HitStore() override;
    HitStore(const HitStore &) = delete;
    HitStore &operator=(const HitStore &) = delete;

    // Stores a validated hit; false (with the reason in error) when the database refuses it.
    bool store(const Form &hit, const std::string &userAgent, std::string &error);

    Outcome storeAll(const std::vector<StoredHit> &hits, std::string &error) override;
    // In batches of a few hundred rows, each a transaction of its own, so that a reader or
    // another writer never waits long. A database made without incremental vacuum is
    // converted once, here, off the start-up path.
    std::int64_t prune(int maxDays, std::int64_t maxBytes) override;
    std::int64_t trim(std::int64_t maxBytes) override;
    bool answers() override;
    // Bytes the hits take (the pages in use, without the free ones).
    std::int64_t usedBytes();

    const std::string &path() const { return m_path; }
    int layout() const { return m_layout; }

    // 0 none, 1 full, 2 incremental.
    int autoVacuum();

private:
    void exec(const char *sql);
    bool insert(const StoredHit &hit);
    std::int64_t deleteBatches(const char *sql, const std::string &bound, std::int64_t maxBytes);
    std::int64_t pragma(const char *sql);
    void giveSpaceBack();

    std::string m_path;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    int m_layout = 2;
    bool m_conversionTried = false;
};
