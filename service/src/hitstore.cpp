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

// Only the three stored columns are written here; the generated columns read the rest from params,
// so ?3 must be the text of a JSON object.
const char *const insertSql = "INSERT INTO hits (received_at, user_agent, params) VALUES (?1, ?2, ?3)";

// The first layout, with every column stored; databases made with it keep it.
const char *const firstLayoutInsertSql =
    "INSERT INTO hits (received_at, tid, cid, t, ec, ea, el, ev, cd, sc, an, av, user_agent, params)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";
// Bound in this order to ?2 through ?12 by insert() on a layout-1 database, so it must follow
// firstLayoutInsertSql; the user agent then takes ?13 and params ?14.
const char *const firstLayoutColumns[] = {"tid", "cid", "t", "ec", "ea", "el", "ev", "cd", "sc", "an", "av"};

// Rows per DELETE in deleteBatches(); with its 10000-round cap one call removes at most 5,000,000
// rows.
constexpr int batchRows = 500;

// The UTC time days * 86400 seconds before now, in a form compared as text with received_at;
// maxDays 400 gives a bound 34,560,000 seconds back.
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

HitStore::HitStore(const std::string &path, std::chrono::milliseconds busyWait)
    : m_path(path)
{
    // A failed open can still return a handle, which must be closed; a null one means it could not
    // be allocated.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error(path + ": " + message);
    }
    // busyWait (250 ms by default) is how long a locked database is waited on before SQLITE_BUSY,
    // which storeAll() turns into Busy.
    sqlite3_busy_timeout(m_db, static_cast<int>(busyWait.count()));
    try {
        // Before the first table is made, so that a new file has it from the start; an older
        // file is converted by prune().
        exec("PRAGMA auto_vacuum = INCREMENTAL");
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = NORMAL");
        exec("PRAGMA journal_size_limit = 4194304"); // the log file shrinks back after a burst
        sqlite3_stmt *version = nullptr;
        if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &version, nullptr) != SQLITE_OK)
            throw std::runtime_error(path + ": " + sqlite3_errmsg(m_db));
        // A new file reads 0, as does a failed step, and both lead to the schema being applied.
        const int existing = sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int(version, 0) : 0;
        sqlite3_finalize(version);
        // Version 1 keeps its stored columns and changes only the insert prepared; 0 and 2 run the
        // schema, whose IF NOT EXISTS leaves an existing table alone; any higher version is
        // refused.
        if (existing == 1) {
            m_layout = 1;
        } else if (existing == 0 || existing == 2) {
            exec(schema);
        } else {
            throw std::runtime_error(path + ": made by a newer service (layout " + std::to_string(existing)
                                     + ")");
        }
        if (sqlite3_prepare_v2(m_db, m_layout == 1 ? firstLayoutInsertSql : insertSql, -1, &m_insert, nullptr)
            != SQLITE_OK)
            throw std::runtime_error(path + ": " + sqlite3_errmsg(m_db));
    } catch (...) {
        // A constructor that throws gets no destructor call, so both handles are released here
        // before the exception goes on.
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
}

// Runs each statement of sql in turn, as the schema holds three, and throws at the first that
// fails.
void HitStore::exec(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(m_path + ": " + text);
    }
}

bool HitStore::store(const Form &hit, const std::string &userAgent, std::string &error)
{
    return storeAll({StoredHit{AccessLog::timestamp(), userAgent, hit.fields()}}, error) == Outcome::Stored;
}

HitStorage::Outcome HitStore::storeAll(const std::vector<StoredHit> &hits, std::string &error)
{
    // The message and code are read before the rollback can change them; the low byte of the
    // extended code is the primary code, so each busy variant maps to Busy.
    auto failed = [&] {
        error = sqlite3_errmsg(m_db);
        const Outcome outcome =
            (sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_BUSY ? Outcome::Busy : Outcome::Failed;
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return outcome;
    };
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere fails here after busyWait
    // rather than part-way through the inserts.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed();
    for (const StoredHit &hit : hits) {
        // One failed insert rolls the whole batch back: every hit is stored or none is.
        if (!insert(hit))
            return failed();
    }
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed();
    return Outcome::Stored;
}

bool HitStore::insert(const StoredHit &hit)
{
    auto field = [&](std::string_view name) -> const std::string * {
        for (const auto &[key, value] : hit.fields) {
            if (key == name)
                return &value;
        }
        return nullptr;
    };
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto &[name, value] : hit.fields)
        params[name] = value;
    const std::string paramsText = params.dump();

    sqlite3_reset(m_insert);
    sqlite3_clear_bindings(m_insert);
    sqlite3_bind_text(m_insert, 1, hit.receivedAt.c_str(), -1, SQLITE_TRANSIENT);
    int userAgentIndex = 2;
    // On layout 1 the eleven columns take ?2 to ?12, so the user agent goes to ?13 and params to
    // ?14; on layout 2 they stay at ?2 and ?3.
    if (m_layout == 1) {
        int index = 2;
        for (const char *column : firstLayoutColumns) {
            const std::string *value = field(column);
            // A missing field is stored as NULL; ev is bound as an integer, where strtoll turns
            // text with no leading digits into 0.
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
    if (hit.userAgent.empty())
        sqlite3_bind_null(m_insert, userAgentIndex);
    else
        sqlite3_bind_text(m_insert, userAgentIndex, hit.userAgent.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(m_insert, userAgentIndex + 1, paramsText.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(m_insert);
    // Reset at once after the step, so the statement is not left active between hits.
    sqlite3_reset(m_insert);
    return rc == SQLITE_DONE;
}

std::int64_t HitStore::pragma(const char *sql)
{
    sqlite3_stmt *st = nullptr;
    std::int64_t value = 0;
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return value;
}

std::int64_t HitStore::usedBytes()
{
    // With 1000 pages, 200 of them free, and 4096-byte pages this is 800 * 4096 = 3,276,800; pages
    // emptied by deletes join the free list and lower it before any vacuum.
    return (pragma("PRAGMA page_count") - pragma("PRAGMA freelist_count")) * pragma("PRAGMA page_size");
}

bool HitStore::answers()
{
    return sqlite3_exec(m_db, "SELECT 1", nullptr, nullptr, nullptr) == SQLITE_OK;
}

int HitStore::autoVacuum()
{
    return static_cast<int>(pragma("PRAGMA auto_vacuum"));
}

void HitStore::giveSpaceBack()
{
    // Only incremental mode (2) with free pages has space to hand back.
    if (autoVacuum() != 2 || pragma("PRAGMA freelist_count") == 0)
        return;
    sqlite3_exec(m_db, "PRAGMA incremental_vacuum", nullptr, nullptr, nullptr);
    // The file is cut when the log is copied back; passive, so it never waits on a reader.
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::int64_t HitStore::deleteBatches(const char *sql, const std::string &bound, std::int64_t maxBytes)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK) {
        AccessLog::error("hits-prune-failed", {{"reason", sqlite3_errmsg(m_db)}});
        return 0;
    }
    std::int64_t deleted = 0;
    // Each batch is a transaction of its own: a reader or another writer waits for one at most.
    for (int round = 0; round < 10000; ++round) {
        // A negative maxBytes turns the size check off, so batches run until one deletes nothing;
        // otherwise the check precedes each batch.
        if (maxBytes >= 0 && usedBytes() <= maxBytes)
            break;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, bound.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, batchRows);
        if (sqlite3_step(st) != SQLITE_DONE) {
            AccessLog::error("hits-prune-failed", {{"reason", sqlite3_errmsg(m_db)}});
            break;
        }
        const int changed = sqlite3_changes(m_db);
        deleted += changed;
        if (changed == 0)
            break;
    }
    sqlite3_finalize(st);
    return deleted;
}

std::int64_t HitStore::prune(int maxDays, std::int64_t maxBytes)
{
    if (!m_conversionTried && autoVacuum() != 2) {
        // Once for a file made before incremental vacuum: the setting takes effect with a
        // VACUUM. Tried once a run: one that failed (a full disk, say) is not repeated each minute.
        m_conversionTried = true;
        char *message = nullptr;
        if (sqlite3_exec(m_db, "PRAGMA auto_vacuum = INCREMENTAL; VACUUM", nullptr, nullptr, &message)
            == SQLITE_OK) {
            AccessLog::info("hits-converted", {{"autoVacuum", "incremental"}});
        } else {
            AccessLog::error("hits-convert-failed", {{"reason", message ? message : "unknown error"}});
        }
        sqlite3_free(message);
    }
    // Rows older than maxDays go first whatever the size, then trim() applies the size limit to
    // what is left.
    std::int64_t deleted = deleteBatches(
        "DELETE FROM hits WHERE id IN (SELECT id FROM hits WHERE received_at < ?1 ORDER BY id LIMIT ?2)",
        timestampDaysAgo(maxDays), -1);
    deleted += trim(maxBytes);
    giveSpaceBack();
    return deleted;
}

std::int64_t HitStore::trim(std::int64_t maxBytes)
{
    if (usedBytes() <= maxBytes)
        return 0;
    // The oldest rows by id go first, a batch at a time, until usedBytes() fits maxBytes or no row
    // is left.
    const std::int64_t deleted =
        deleteBatches("DELETE FROM hits WHERE id IN (SELECT id FROM hits WHERE ?1 = ?1 ORDER BY id LIMIT ?2)",
                      "", maxBytes);
    giveSpaceBack();
    return deleted;
}
