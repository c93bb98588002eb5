// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hitstore.h"

#include "accesslog.h"
#include "form.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

// The columns of single fields are read from params, so nothing is stored twice.
const char *const schema = R"(
CREATE TABLE IF NOT EXISTS hits (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  received_at TEXT NOT NULL,
  tid         TEXT GENERATED ALWAYS AS (json_extract(params, '$.tid')) VIRTUAL,
  cid         TEXT GENERATED ALWAYS AS (json_extract(params, '$.cid')) VIRTUAL,
  t           TEXT GENERATED ALWAYS AS (json_extract(params, '$.t')) VIRTUAL,
  ec          TEXT GENERATED ALWAYS AS (json_extract(params, '$.ec')) VIRTUAL,
  ea          TEXT GENERATED ALWAYS AS (json_extract(params, '$.ea')) VIRTUAL,
  el          TEXT GENERATED ALWAYS AS (json_extract(params, '$.el')) VIRTUAL,
  ev          INTEGER GENERATED ALWAYS AS (CAST(json_extract(params, '$.ev') AS INTEGER)) VIRTUAL,
  cd          TEXT GENERATED ALWAYS AS (json_extract(params, '$.cd')) VIRTUAL,
  sc          TEXT GENERATED ALWAYS AS (json_extract(params, '$.sc')) VIRTUAL,
  an          TEXT GENERATED ALWAYS AS (json_extract(params, '$.an')) VIRTUAL,
  av          TEXT GENERATED ALWAYS AS (json_extract(params, '$.av')) VIRTUAL,
  user_agent  TEXT,
  params      TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS hits_by_type ON hits(t);
PRAGMA user_version = 2;
)";

const char *const insertSql = "INSERT INTO hits (received_at, user_agent, params) VALUES (?1, ?2, ?3)";

// The first layout, with every column stored; databases made with it keep it.
const char *const firstLayoutInsertSql =
    "INSERT INTO hits (received_at, tid, cid, t, ec, ea, el, ev, cd, sc, an, av, user_agent, params)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";
const char *const firstLayoutColumns[] = {"tid", "cid", "t", "ec", "ea", "el", "ev", "cd", "sc", "an", "av"};

constexpr int batchRows = 500;

std::string timestampDaysAgo(int days)
{
    const std::time_t bound = std::time(nullptr) - static_cast<std::time_t>(days) * 86400;
    std::tm tm{};
    gmtime_r(&bound, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    return buffer;
}

} // namespace

sqlite3 *HitStore::open(const std::string &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error(path + ": " + message);
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

HitStore::HitStore(const std::string &path)
    : m_path(path)
{
    m_db = open(path);
    try {
        exec(m_db, "PRAGMA journal_mode = WAL");
        exec(m_db, "PRAGMA synchronous = NORMAL");
        sqlite3_stmt *version = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &version, nullptr) != SQLITE_OK)
            throw std::runtime_error(path + ": " + sqlite3_errmsg(m_db));
        const int existing = sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int(version, 0) : 0;
        sqlite3_finalize(version);
        if (existing == 1) {
            m_layout = 1;
        } else if (existing == 0 || existing == 2) {
            exec(m_db, schema);
        } else {
            throw std::runtime_error(path + ": made by a newer service (layout " + std::to_string(existing)
                                     + ")");
        }
        if (sqlite3_prepare_v2(m_db, m_layout == 1 ? firstLayoutInsertSql : insertSql, -1, &m_insert, nullptr)
            != SQLITE_OK)
            throw std::runtime_error(path + ": " + sqlite3_errmsg(m_db));
        m_pruneDb = open(path);
    } catch (...) {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
        m_insert = nullptr;
        m_db = nullptr;
        throw;
    }
}

HitStore::~HitStore()
{
    sqlite3_finalize(m_insert);
    sqlite3_close(m_db);
    sqlite3_close(m_pruneDb);
}

void HitStore::exec(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(m_path + ": " + text);
    }
}

bool HitStore::store(const Form &hit, const std::string &userAgent, std::string &error)
{
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto &[name, value] : hit.fields())
        params[name] = value;
    const std::string paramsText = params.dump();
    const std::string received = AccessLog::timestamp();

    std::lock_guard<std::mutex> lock(m_mutex);
    sqlite3_reset(m_insert);
    sqlite3_clear_bindings(m_insert);
    sqlite3_bind_text(m_insert, 1, received.c_str(), -1, SQLITE_TRANSIENT);
    int userAgentIndex = 2;
    if (m_layout == 1) {
        int index = 2;
        for (const char *column : firstLayoutColumns) {
            const std::string *value = hit.value(column);
            if (!value)
                sqlite3_bind_null(m_insert, index);
            else if (std::string(column) == "ev")
                sqlite3_bind_int64(m_insert, index, std::strtoll(value->c_str(), nullptr, 10));
            else
                sqlite3_bind_text(m_insert, index, value->c_str(), -1, SQLITE_TRANSIENT);
            ++index;
        }
        userAgentIndex = index;
    }
    if (userAgent.empty())
        sqlite3_bind_null(m_insert, userAgentIndex);
    else
        sqlite3_bind_text(m_insert, userAgentIndex, userAgent.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(m_insert, userAgentIndex + 1, paramsText.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(m_insert);
    sqlite3_reset(m_insert);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(m_db);
        return false;
    }
    return true;
}

std::int64_t HitStore::pragma(const char *sql)
{
    sqlite3_stmt *st = nullptr;
    std::int64_t value = 0;
    if (sqlite3_prepare_v2(m_pruneDb, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return value;
}

std::int64_t HitStore::usedBytes()
{
    std::lock_guard<std::mutex> lock(m_pruneMutex);
    return (pragma("PRAGMA page_count") - pragma("PRAGMA freelist_count")) * pragma("PRAGMA page_size");
}

std::int64_t HitStore::deleteBatches(const char *sql, const std::string &bound, std::int64_t maxBytes)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(m_pruneDb, sql, -1, &st, nullptr) != SQLITE_OK) {
        AccessLog::error("hits-prune-failed", {{"reason", sqlite3_errmsg(m_pruneDb)}});
        return 0;
    }
    std::int64_t deleted = 0;
    // Each batch is a transaction of its own: a hit being stored waits for one batch at most.
    for (int round = 0; round < 10000; ++round) {
        if (maxBytes >= 0
            && (pragma("PRAGMA page_count") - pragma("PRAGMA freelist_count")) * pragma("PRAGMA page_size")
                   <= maxBytes)
            break;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, bound.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, batchRows);
        if (sqlite3_step(st) != SQLITE_DONE) {
            AccessLog::error("hits-prune-failed", {{"reason", sqlite3_errmsg(m_pruneDb)}});
            break;
        }
        const int changed = sqlite3_changes(m_pruneDb);
        deleted += changed;
        if (changed == 0)
            break;
    }
    sqlite3_finalize(st);
    return deleted;
}

std::int64_t HitStore::prune(int maxDays, std::int64_t maxBytes)
{
    std::lock_guard<std::mutex> lock(m_pruneMutex);
    std::int64_t deleted = deleteBatches(
        "DELETE FROM hits WHERE id IN (SELECT id FROM hits WHERE received_at < ?1 ORDER BY id LIMIT ?2)",
        timestampDaysAgo(maxDays), -1);
    deleted +=
        deleteBatches("DELETE FROM hits WHERE id IN (SELECT id FROM hits WHERE ?1 = ?1 ORDER BY id LIMIT ?2)",
                      "", maxBytes);
    return deleted;
}
