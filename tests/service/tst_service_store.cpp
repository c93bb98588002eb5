// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// The guards of the hit collection, driven directly: the hit store's retention and its first
// layout, and the per-client rate limit with its bounded table.
#include "form.h"
#include "hitstore.h"
#include "ratelimiter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace {

const char *const hit = "v=1&tid=UA-10000000-1&cid=c1&t=event&ec=Rates&ea=Search&ev=-5";

// Runs SQL on its own connection; the first column of the first row, as text.
QString query(const QString &database, const char *sql)
{
    sqlite3 *db = nullptr;
    QString out;
    if (sqlite3_open(database.toUtf8().constData(), &db) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        else if (sqlite3_errcode(db) != SQLITE_OK && sqlite3_errcode(db) != SQLITE_DONE)
            out = QStringLiteral("error: ") + sqlite3_errmsg(db);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

} // namespace

class TestServiceStore : public QObject
{
    Q_OBJECT

private slots:
    void hitStoredOnce();
    void firstLayoutKept();
    void pruneByAgeAndSize();
    void busyStoreAnswersAtOnce();
    void rateLimit();
    void rateLimitTableBounded();
};

void TestServiceStore::hitStoredOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hits.db");
    {
        HitStore store(path.toStdString());
        std::string error;
        QVERIFY(store.store(Form::parse(hit), "agent", error));
    }
    // The single-field columns are read from params; only params holds the fields.
    QCOMPARE(query(path, "SELECT ea || '/' || ev || '/' || typeof(ev) FROM hits"),
             QString("Search/-5/integer"));
    QCOMPARE(query(path, "SELECT count(*) FROM hits WHERE t = 'event' AND el IS NULL"), QString("1"));
    QCOMPARE(query(path, "SELECT count(*) FROM pragma_table_xinfo('hits') WHERE hidden = 0"),
             QString("4")); // id, received_at, user_agent, params
    QCOMPARE(query(path, "PRAGMA user_version"), QString("2"));
}

void TestServiceStore::firstLayoutKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hits.db");
    QCOMPARE(query(path,
                   "CREATE TABLE hits (id INTEGER PRIMARY KEY AUTOINCREMENT, received_at TEXT NOT NULL,"
                   " tid TEXT NOT NULL, cid TEXT NOT NULL, t TEXT NOT NULL, ec TEXT, ea TEXT, el TEXT,"
                   " ev INTEGER, cd TEXT, sc TEXT, an TEXT, av TEXT, user_agent TEXT, params TEXT NOT NULL)"),
             QString());
    QCOMPARE(query(path, "PRAGMA user_version = 1"), QString());
    {
        HitStore store(path.toStdString());
        QCOMPARE(store.layout(), 1);
        std::string error;
        QVERIFY2(store.store(Form::parse(hit), "", error), error.c_str());
        // Made without incremental vacuum: converted once, by the first pruning.
        QCOMPARE(store.autoVacuum(), 0);
        QCOMPARE(store.prune(400, 1LL << 30), std::int64_t(0));
        QCOMPARE(store.autoVacuum(), 2);
    }
    QCOMPARE(
        query(path, "SELECT tid || '/' || ea || '/' || ev || '/' || json_extract(params, '$.cid') FROM hits"),
        QString("UA-10000000-1/Search/-5/c1"));
    QCOMPARE(query(path, "PRAGMA user_version"), QString("1"));
}

void TestServiceStore::pruneByAgeAndSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hits.db");
    HitStore store(path.toStdString());
    std::string error;
    // 3,000 hits of about 1 KiB: some 3 MiB.
    const std::string big = std::string(hit) + "&el=" + std::string(900, 'x');
    for (int k = 0; k < 3000; ++k)
        QVERIFY(store.store(Form::parse(big), "", error));
    // Two of them dated long ago.
    QCOMPARE(query(path, "UPDATE hits SET received_at = '2001-01-01T00:00:00.000Z' WHERE id IN (5, 6)"),
             QString());

    QCOMPARE(store.prune(400, 1LL << 30), std::int64_t(2));
    QCOMPARE(query(path, "SELECT count(*) FROM hits"), QString("2998"));
    QCOMPARE(store.prune(400, 1LL << 30), std::int64_t(0));

    // Over the size bound the oldest go, until the pages in use fit.
    const std::int64_t bound = 1 << 20;
    QVERIFY(store.usedBytes() > 2 * bound);
    QVERIFY(store.prune(400, bound) > 0);
    QVERIFY2(store.usedBytes() <= bound, qPrintable(QString::number(store.usedBytes())));
    QVERIFY(query(path, "SELECT min(id) FROM hits").toInt() > 1000);
    QCOMPARE(query(path, "SELECT max(id) FROM hits"), QString("3000"));
    // The space of the deleted hits goes back to the file system.
    QCOMPARE(store.autoVacuum(), 2);
    const qint64 fileSize = QFileInfo(path).size();
    QVERIFY2(fileSize <= bound + bound / 8, qPrintable(QString::number(fileSize)));

    // After a batch, trim() alone keeps the size bound.
    std::vector<StoredHit> batch(1500, StoredHit{"2026-12-17T00:00:00.000Z", "", Form::parse(big).fields()});
    QCOMPARE(store.storeAll(batch, error), HitStorage::Outcome::Stored);
    QVERIFY(store.usedBytes() > bound);
    QVERIFY(store.trim(bound) > 0);
    QVERIFY(store.usedBytes() <= bound);
    QCOMPARE(store.trim(bound), std::int64_t(0));
}

void TestServiceStore::busyStoreAnswersAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hits.db");
    HitStore store(path.toStdString());
    const std::vector<StoredHit> batch(
        3, StoredHit{"2026-12-17T00:00:00.000Z", "agent", Form::parse(hit).fields()});
    std::string error;

    // Another process's transaction holds the write lock: the batch is reported busy after
    // the store's short wait, and nothing of it is kept.
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(store.storeAll(batch, error), HitStorage::Outcome::Busy);
    const qint64 waited = timer.elapsed();
    QVERIFY2(waited >= 200 && waited < 2000, qPrintable(QString::number(waited)));
    QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    QCOMPARE(query(path, "SELECT count(*) FROM hits"), QString("0"));

    // Free again: the whole batch in one transaction.
    QCOMPARE(store.storeAll(batch, error), HitStorage::Outcome::Stored);
    QCOMPARE(query(path, "SELECT count(*) FROM hits WHERE user_agent = 'agent'"), QString("3"));
}

void TestServiceStore::rateLimit()
{
    RateLimiter limiter(10, 50);
    const auto t0 = RateLimiter::Clock::now();
    int allowed = 0;
    for (int k = 0; k < 60; ++k)
        allowed += limiter.allow("a", t0);
    QCOMPARE(allowed, 50);
    QVERIFY(limiter.allow("b", t0)); // another client has a bucket of its own
    QVERIFY(!limiter.allow("a", t0 + std::chrono::milliseconds(50)));
    QVERIFY(limiter.allow("a", t0 + std::chrono::milliseconds(100))); // one token a tenth of a second
    QVERIFY(!limiter.allow("a", t0 + std::chrono::milliseconds(100)));
    // Never more than the burst, however long the pause.
    allowed = 0;
    for (int k = 0; k < 60; ++k)
        allowed += limiter.allow("a", t0 + std::chrono::hours(1));
    QCOMPARE(allowed, 50);
}

void TestServiceStore::rateLimitTableBounded()
{
    RateLimiter limiter(10, 5, 100);
    const auto t0 = RateLimiter::Clock::now();
    for (int k = 0; k < 100; ++k)
        QVERIFY(limiter.allow("client" + std::to_string(k), t0));
    // Full of active clients: a new one is refused rather than the table grown.
    QVERIFY(!limiter.allow("newcomer", t0));
    QCOMPARE(limiter.clients(), std::size_t(100));
    // Once the others have refilled (gone quiet), they make room.
    QVERIFY(limiter.allow("newcomer", t0 + std::chrono::seconds(2)));
    QVERIFY(limiter.clients() <= 100);
}

QTEST_GUILESS_MAIN(TestServiceStore)
#include "tst_service_store.moc"
