// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <mutex>
#include <string>

class Form;
struct sqlite3;
struct sqlite3_stmt;

// The usage hits, in an SQLite database in write-ahead-log mode (readers never block the
// service). One connection for the request threads, under a mutex, and one for prune().
//
// A hit is stored once, as the JSON object of its fields; the columns of single fields are
// computed from it when read. Databases made before that layout keep theirs.
class HitStore
{
public:
    // Opens or creates the database and its table; throws std::runtime_error on failure.
    explicit HitStore(const std::string &path);
    ~HitStore();
    HitStore(const HitStore &) = delete;
    HitStore &operator=(const HitStore &) = delete;

    // Stores a validated hit; false (with the reason in error) when the database refuses it.
    bool store(const Form &hit, const std::string &userAgent, std::string &error);

    // Deletes hits older than maxDays, then the oldest hits while the data takes more than
    // maxBytes, in small batches so that store() never waits long. Returns the rows deleted.
    std::int64_t prune(int maxDays, std::int64_t maxBytes);
    // Bytes the hits take (the pages in use, without the free ones).
    std::int64_t usedBytes();

    const std::string &path() const { return m_path; }
    int layout() const { return m_layout; }

private:
    static sqlite3 *open(const std::string &path);
    void exec(sqlite3 *db, const char *sql);
    std::int64_t deleteBatches(const char *sql, const std::string &bound, std::int64_t maxBytes);
    std::int64_t pragma(const char *sql);

    std::string m_path;
    sqlite3 *m_db = nullptr;
    sqlite3 *m_pruneDb = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    int m_layout = 2;
    std::mutex m_mutex;
    std::mutex m_pruneMutex;
};
