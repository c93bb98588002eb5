// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pghitstore.h"

#include "accesslog.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <regex>
#include <stdexcept>

#include <libpq-fe.h>
#include <nlohmann/json.hpp>

namespace {

// Taken by every service that creates or migrates the schema, so that replicas starting
// together do not race on it.
constexpr long long schemaLock = 0x5175617276656c31LL;

const char *const schema = R"(
CREATE TABLE IF NOT EXISTS quarvel_schema (version integer NOT NULL);
CREATE TABLE IF NOT EXISTS hits (
  id          bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  received_at timestamptz NOT NULL,
  tid         text GENERATED ALWAYS AS (params->>'tid') STORED,
  cid         text GENERATED ALWAYS AS (params->>'cid') STORED,
  t           text GENERATED ALWAYS AS (params->>'t') STORED,
  ec          text GENERATED ALWAYS AS (params->>'ec') STORED,
  ea          text GENERATED ALWAYS AS (params->>'ea') STORED,
  el          text GENERATED ALWAYS AS (params->>'el') STORED,
  ev          bigint GENERATED ALWAYS AS (
                CASE WHEN params->>'ev' ~ '^-?[0-9]{1,18}$' THEN (params->>'ev')::bigint END) STORED,
  cd          text GENERATED ALWAYS AS (params->>'cd') STORED,
  sc          text GENERATED ALWAYS AS (params->>'sc') STORED,
  an          text GENERATED ALWAYS AS (params->>'an') STORED,
  av          text GENERATED ALWAYS AS (params->>'av') STORED,
  user_agent  text,
  params      jsonb NOT NULL
);
CREATE INDEX IF NOT EXISTS hits_by_type ON hits(t);
)";

// The whole batch is one JSON array bound as one parameter: one round trip, and the hits'
// text never becomes part of the statement. The sizes of the new rows come back summed.
const char *const insertSql = R"(
WITH stored AS (
  INSERT INTO hits (received_at, user_agent, params)
  SELECT (h->>0)::timestamptz, h->>1, h->2 FROM jsonb_array_elements($1::jsonb) AS h
  RETURNING pg_column_size(hits.*) AS bytes)
SELECT count(*), coalesce(sum(bytes), 0) FROM stored
)";

constexpr int batchRows = 500;

// PostgreSQL's own codes for a lock not had in time and for a transaction to try again.
bool isBusyState(const char *state)
{
    if (!state)
        return false;
    const std::string s = state;
    return s == "55P03" || s == "40001" || s == "40P01";
}

std::string trimmedMessage(const char *message)
{
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text.empty() ? "unknown error" : text;
}

std::int64_t number(PGresult *result, int column = 0)
{
    if (PQresultStatus(result) != PGRES_TUPLES_OK || PQntuples(result) < 1 || PQgetisnull(result, 0, column))
        return 0;
    return std::strtoll(PQgetvalue(result, 0, column), nullptr, 10);
}

} // namespace

bool PgHitStore::isConnection(const std::string &location)
{
    return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

std::string PgHitStore::redacted(const std::string &location)
{
    if (!isConnection(location))
        return location;
    // user:password@ in the authority, and password= among the query's parameters.
    static const std::regex inAuthority(R"(^(postgres(?:ql)?://[^:/@?]*):[^@/?]*@)");
    static const std::regex inQuery(R"(([?&]password=)[^&]*)");
    std::string out = std::regex_replace(location, inAuthority, "$1:***@");
    return std::regex_replace(out, inQuery, "$1***");
}

PgHitStore::PgHitStore(const std::string &connection, std::chrono::milliseconds busyWait)
{
    m_conn = PQconnectdb(connection.c_str());
    if (!m_conn)
        throw std::runtime_error("postgresql: out of memory");
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const std::string message = trimmedMessage(PQerrorMessage(m_conn));
        PQfinish(m_conn);
        throw std::runtime_error("postgresql: " + message);
    }
    try {
        std::string error;
        // An acknowledgement promises the hit is on the database's disk, whatever the
        // server's default; a lock held by someone else is waited for briefly, as with SQLite.
        const std::string settings =
            "SET synchronous_commit = on; SET lock_timeout = " + std::to_string(busyWait.count())
            + "; SET client_min_messages = warning; SET TIME ZONE 'UTC'";
        if (!exec(settings.c_str(), &error) || !exec("BEGIN", &error)
            || !exec(("SELECT pg_advisory_xact_lock(" + std::to_string(schemaLock) + ")").c_str(), &error)
            || !exec(schema, &error))
            throw std::runtime_error("postgresql: " + error);
        PGresult *version = PQexec(m_conn, "SELECT max(version), count(*) FROM quarvel_schema");
        const bool read = PQresultStatus(version) == PGRES_TUPLES_OK;
        const std::int64_t existing = number(version, 0);
        const std::int64_t rows = number(version, 1);
        if (!read)
            error = trimmedMessage(PQerrorMessage(m_conn));
        PQclear(version);
        if (!read)
            throw std::runtime_error("postgresql: " + error);
        if (existing > schemaVersion)
            throw std::runtime_error("postgresql: the hits were laid out by a newer service (schema "
                                     + std::to_string(existing) + ")");
        if (rows == 0
            && !exec(("INSERT INTO quarvel_schema (version) VALUES (" + std::to_string(schemaVersion) + ")")
                         .c_str(),
                     &error))
            throw std::runtime_error("postgresql: " + error);
        if (!exec("COMMIT", &error))
            throw std::runtime_error("postgresql: " + error);
        m_liveBytes = usedBytes(std::numeric_limits<std::int64_t>::max()); // the files' size, a bound
    } catch (...) {
        PQfinish(m_conn);
        m_conn = nullptr;
        throw;
    }
}

PgHitStore::~PgHitStore()
{
    PQfinish(m_conn);
}

bool PgHitStore::exec(const char *sql, std::string *error)
{
    PGresult *result = PQexec(m_conn, sql);
    const ExecStatusType status = PQresultStatus(result);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok && error)
        *error = trimmedMessage(PQerrorMessage(m_conn));
    PQclear(result);
    return ok;
}

HitStorage::Outcome PgHitStore::storeAll(const std::vector<StoredHit> &hits, std::string &error)
{
    nlohmann::ordered_json batch = nlohmann::ordered_json::array();
    for (const StoredHit &hit : hits) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const auto &[name, value] : hit.fields)
            params[name] = value;
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        row.push_back(hit.receivedAt);
        row.push_back(hit.userAgent.empty() ? nlohmann::ordered_json()
                                            : nlohmann::ordered_json(hit.userAgent));
        row.push_back(std::move(params));
        batch.push_back(std::move(row));
    }
    const std::string text = batch.dump();
    const char *values[] = {text.c_str()};

    // Autocommit: the statement is its own transaction, all rows or none, and the result
    // arrives only after the commit is on disk.
    PGresult *result = PQexecParams(m_conn, insertSql, 1, nullptr, values, nullptr, nullptr, 0);
    Outcome outcome = Outcome::Stored;
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        error = trimmedMessage(PQerrorMessage(m_conn));
        if (PQstatus(m_conn) == CONNECTION_BAD)
            outcome = Outcome::Lost;
        else if (isBusyState(PQresultErrorField(result, PG_DIAG_SQLSTATE)))
            outcome = Outcome::Busy;
        else
            outcome = Outcome::Failed;
    } else {
        m_liveBytes += number(result, 1);
    }
    PQclear(result);
    return outcome;
}

bool PgHitStore::answers()
{
    return exec("SELECT 1") && PQstatus(m_conn) == CONNECTION_OK;
}

std::int64_t PgHitStore::usedBytes(std::int64_t bound)
{
    // The table's files hold at least the rows alive; while they fit under the bound, so do
    // the rows, which are counted only when they do not.
    PGresult *size = PQexec(m_conn, "SELECT pg_table_size('hits')");
    const std::int64_t fileBytes = number(size);
    PQclear(size);
    if (bound >= 0 && fileBytes <= bound)
        return fileBytes;
    PGresult *alive = PQexec(m_conn, "SELECT coalesce(sum(pg_column_size(h.*)), 0) FROM hits h");
    const std::int64_t bytes = number(alive);
    PQclear(alive);
    return std::min(bytes, fileBytes);
}

std::int64_t PgHitStore::deleteBatches(const char *sql, const std::string &days, std::int64_t targetBytes)
{
    std::int64_t deleted = 0;
    const std::string limit = std::to_string(batchRows);
    // Each batch is a transaction of its own: another writer waits for one at most.
    for (int round = 0; round < 10000; ++round) {
        if (targetBytes >= 0 && m_liveBytes <= targetBytes)
            break;
        // The limit is $1, the age bound (when there is one) $2.
        const char *values[] = {limit.c_str(), days.c_str()};
        PGresult *result =
            PQexecParams(m_conn, sql, days.empty() ? 1 : 2, nullptr, values, nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
            AccessLog::error("hits-prune-failed", {{"reason", trimmedMessage(PQerrorMessage(m_conn))}});
            PQclear(result);
            break;
        }
        const std::int64_t changed = number(result, 0);
        m_liveBytes -= number(result, 1);
        PQclear(result);
        deleted += changed;
        if (changed == 0)
            break;
    }
    return deleted;
}

std::int64_t PgHitStore::prune(int maxDays, std::int64_t maxBytes)
{
    // Only the oldest rows are looked at (the ids follow the arrival), so a round that finds
    // none old enough ends at once instead of reading the whole table.
    std::int64_t deleted = deleteBatches(R"(
WITH gone AS (
  DELETE FROM hits WHERE id IN (
    SELECT id FROM (SELECT id, received_at FROM hits ORDER BY id LIMIT $1::int) AS oldest
    WHERE received_at < now() - make_interval(days => $2::int))
  RETURNING pg_column_size(hits.*) AS bytes)
SELECT count(*), coalesce(sum(bytes), 0) FROM gone)",
                                         std::to_string(maxDays), -1);
    m_liveBytes = usedBytes(maxBytes); // other services' hits and deletions since the last count
    // The space of deleted rows is made free for new ones by the server's own autovacuum.
    return deleted + trim(maxBytes);
}

std::int64_t PgHitStore::trim(std::int64_t maxBytes)
{
    if (m_liveBytes <= maxBytes)
        return 0;
    m_liveBytes = usedBytes(maxBytes);
    if (m_liveBytes <= maxBytes)
        return 0;
    // A little under the bound, so that the rows are not counted again after every batch.
    return deleteBatches(R"(
WITH gone AS (
  DELETE FROM hits WHERE id IN (SELECT id FROM hits ORDER BY id LIMIT $1::int)
  RETURNING pg_column_size(hits.*) AS bytes)
SELECT count(*), coalesce(sum(bytes), 0) FROM gone)",
                         "", maxBytes - maxBytes / 32);
}
