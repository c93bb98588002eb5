#include "hitstore.h"

#include "accesslog.h"
#include "form.h"

#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

const char *const schema = R"(
CREATE TABLE IF NOT EXISTS hits (
  id          INTEGER PRIMARY KEY AUTOINCREMENT,
  received_at TEXT NOT NULL,
  tid         TEXT NOT NULL,
  cid         TEXT NOT NULL,
  t           TEXT NOT NULL,
  ec          TEXT,
  ea          TEXT,
  el          TEXT,
  ev          INTEGER,
  cd          TEXT,
  sc          TEXT,
  an          TEXT,
  av          TEXT,
  user_agent  TEXT,
  params      TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS hits_by_type ON hits(t);
PRAGMA user_version = 1;
)";

const char *const insertSql =
    "INSERT INTO hits (received_at, tid, cid, t, ec, ea, el, ev, cd, sc, an, av, user_agent, params)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)";

// Fields with a column of their own, in the order of the statement's parameters 2 to 12.
const char *const columns[] = { "tid", "cid", "t", "ec", "ea", "el", "ev", "cd", "sc", "an", "av" };

} // namespace

HitStore::HitStore(const std::string &path)
    : m_path(path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error(path + ": " + message);
    }
    try {
        sqlite3_busy_timeout(m_db, 5000);
        exec("PRAGMA journal_mode = WAL");
        exec("PRAGMA synchronous = NORMAL");
        exec(schema);
        if (sqlite3_prepare_v2(m_db, insertSql, -1, &m_insert, nullptr) != SQLITE_OK)
            throw std::runtime_error(path + ": " + sqlite3_errmsg(m_db));
    } catch (...) {
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

HitStore::~HitStore()
{
    sqlite3_finalize(m_insert);
    sqlite3_close(m_db);
}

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
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto &[name, value] : hit.fields())
        params[name] = value;
    const std::string paramsText = params.dump();
    const std::string received = AccessLog::timestamp();

    std::lock_guard<std::mutex> lock(m_mutex);
    sqlite3_reset(m_insert);
    sqlite3_clear_bindings(m_insert);
    sqlite3_bind_text(m_insert, 1, received.c_str(), -1, SQLITE_TRANSIENT);
    int index = 2;
    for (const char *column : columns) {
        const std::string *value = hit.value(column);
        if (!value)
            sqlite3_bind_null(m_insert, index);
        else if (std::string(column) == "ev")
            sqlite3_bind_int64(m_insert, index, std::strtoll(value->c_str(), nullptr, 10));
        else
            sqlite3_bind_text(m_insert, index, value->c_str(), -1, SQLITE_TRANSIENT);
        ++index;
    }
    if (userAgent.empty())
        sqlite3_bind_null(m_insert, 13);
    else
        sqlite3_bind_text(m_insert, 13, userAgent.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(m_insert, 14, paramsText.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(m_insert);
    sqlite3_reset(m_insert);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(m_db);
        return false;
    }
    return true;
}
