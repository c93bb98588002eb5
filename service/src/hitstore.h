#pragma once

#include <mutex>
#include <string>

class Form;
struct sqlite3;
struct sqlite3_stmt;

// The usage hits, in an SQLite database in write-ahead-log mode (readers never block the
// service). One connection, shared by the request threads under a mutex.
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

    const std::string &path() const { return m_path; }

private:
    void exec(const char *sql);

    std::string m_path;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_insert = nullptr;
    std::mutex m_mutex;
};
