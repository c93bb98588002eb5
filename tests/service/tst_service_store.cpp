// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// The guards of the hit collection, driven directly: the hit stores (SQLite, and PostgreSQL on
// a real server of the test's own) with their retention, their layouts and their answers to a
// held lock or a lost server, and the per-client rate limit with its bounded table.
#include "form.h"
#include "hitstore.h"
#include "pghitstore.h"
#include "ratelimiter.h"
#include "tempcluster.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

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

std::vector<StoredHit> hits(std::size_t count, const std::string &form = hit,
                            const std::string &agent = "agent")
{
    return std::vector<StoredHit>(count,
                                  StoredHit{"2026-12-17T00:00:00.000Z", agent, Form::parse(form).fields()});
}

// A fresh store of either kind, and SQL run beside it on a connection of its own.
class Subject
{
public:
    Subject(const QString &kind, TempCluster *cluster, int serial)
        : m_kind(kind)
        , m_cluster(cluster)
        , m_database(QStringLiteral("hits%1").arg(serial))
    {
        if (isPostgres())
            m_cluster->createDatabase(m_database);
    }

    bool isPostgres() const { return m_kind == QLatin1String("postgresql"); }
    QString sqlitePath() const { return m_dir.filePath(QStringLiteral("hits.db")); }

    std::unique_ptr<HitStorage> open() const
    {
        if (isPostgres())
            return std::make_unique<PgHitStore>(m_cluster->connection(m_database));
        return std::make_unique<HitStore>(sqlitePath().toStdString());
    }

    QString query(const QString &sql) const
    {
        return isPostgres() ? m_cluster->query(m_database, sql)
                            : ::query(sqlitePath(), sql.toUtf8().constData());
    }

    static std::int64_t usedBytes(HitStorage &store)
    {
        if (auto *pg = dynamic_cast<PgHitStore *>(&store))
            return pg->usedBytes();
        return dynamic_cast<HitStore &>(store).usedBytes();
    }

    // Another writer takes the hits' table and keeps it until the returned function is called.
    std::function<void()> holdWriteLock() const
    {
        if (isPostgres()) {
            PGconn *conn = PQconnectdb(m_cluster->connection(m_database).c_str());
            PQclear(PQexec(conn, "BEGIN; LOCK TABLE hits IN EXCLUSIVE MODE"));
            return [conn] {
                PQclear(PQexec(conn, "ROLLBACK"));
                PQfinish(conn);
            };
        }
        sqlite3 *other = nullptr;
        sqlite3_open(sqlitePath().toUtf8().constData(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        return [other] {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        };
    }

private:
    QString m_kind;
    TempCluster *m_cluster;
    QString m_database;
    QTemporaryDir m_dir;
};

} // namespace

class TestServiceStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hitStoredOnce_data();
    void hitStoredOnce();
    void newerLayoutRefused_data();
    void newerLayoutRefused();
    void firstLayoutKept();
    void pruneByAgeAndSize_data();
    void pruneByAgeAndSize();
    void busyStoreAnswersAtOnce_data();
    void busyStoreAnswersAtOnce();
    void lostServerReported();
    void passwordNotLogged_data();
    void passwordNotLogged();
    void rateLimit();
    void rateLimitTableBounded();

private:
    static void stores();
    Subject subject();

    std::unique_ptr<TempCluster> m_cluster;
    int m_serial = 0;
};

void TestServiceStore::initTestCase()
{
    m_cluster = std::make_unique<TempCluster>();
    QVERIFY2(m_cluster->ok(), qPrintable(m_cluster->error()));
}

void TestServiceStore::stores()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

Subject TestServiceStore::subject()
{
    QFETCH(QString, kind);
    return Subject(kind, m_cluster.get(), ++m_serial);
}

void TestServiceStore::hitStoredOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("versionSql");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("evTypeSql");
    QTest::addColumn<QString>("evType");
    QTest::newRow("sqlite") << QStringLiteral("sqlite") << "PRAGMA user_version"
                            << "2"
                            << "SELECT typeof(ev) FROM hits"
                            << "integer";
    // One version row however many services opened the store.
    QTest::newRow("postgresql") << QStringLiteral("postgresql")
                                << "SELECT string_agg(version::text, ',') FROM quarvel_schema"
                                << "1"
                                << "SELECT pg_typeof(ev)::text FROM hits"
                                << "bigint";
}

void TestServiceStore::hitStoredOnce()
{
    QFETCH(QString, versionSql);
    QFETCH(QString, version);
    QFETCH(QString, evTypeSql);
    QFETCH(QString, evType);
    Subject s = subject();
    {
        auto first = s.open();
        auto second = s.open(); // another service on the same store
        std::string error;
        QCOMPARE(first->storeAll(hits(1), error), HitStorage::Outcome::Stored);
        QVERIFY(second->answers());
    }
    // The single-field columns are read from params.
    QCOMPARE(s.query("SELECT ea || '/' || ev FROM hits"), QString("Search/-5"));
    QCOMPARE(s.query(evTypeSql), evType);
    QCOMPARE(s.query("SELECT count(*) FROM hits WHERE t = 'event' AND el IS NULL AND user_agent = 'agent'"),
             QString("1"));
    QCOMPARE(s.query(versionSql), version);
    if (!s.isPostgres()) {
        QCOMPARE(s.query("SELECT count(*) FROM pragma_table_xinfo('hits') WHERE hidden = 0"),
                 QString("4")); // id, received_at, user_agent, params: only params holds the fields
    }
}

void TestServiceStore::newerLayoutRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("newerSql");
    QTest::newRow("sqlite") << QStringLiteral("sqlite") << "PRAGMA user_version = 3";
    QTest::newRow("postgresql") << QStringLiteral("postgresql") << "UPDATE quarvel_schema SET version = 2";
}

void TestServiceStore::newerLayoutRefused()
{
    QFETCH(QString, newerSql);
    Subject s = subject();
    {
        auto store = s.open();
        std::string error;
        QCOMPARE(store->storeAll(hits(2), error), HitStorage::Outcome::Stored);
    }
    QCOMPARE(s.query(newerSql), QString());
    // An older service leaves a newer layout alone rather than write into it.
    try {
        s.open();
        QFAIL("a store laid out by a newer service was opened");
    } catch (const std::runtime_error &e) {
        QVERIFY2(std::string(e.what()).find("newer service") != std::string::npos, e.what());
    }
    QCOMPARE(s.query("SELECT count(*) FROM hits"), QString("2"));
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

void TestServiceStore::pruneByAgeAndSize_data()
{
    stores();
}

void TestServiceStore::pruneByAgeAndSize()
{
    Subject s = subject();
    auto store = s.open();
    std::string error;
    // 3,000 hits of about 1 KiB: some 3 MiB.
    const std::string big = std::string(hit) + "&el=" + std::string(900, 'x');
    QCOMPARE(store->storeAll(hits(3000, big, ""), error), HitStorage::Outcome::Stored);
    // Two of them dated long ago.
    QCOMPARE(s.query("UPDATE hits SET received_at = '2001-01-01T00:00:00.000Z' WHERE id IN (5, 6)"),
             QString());

    QCOMPARE(store->prune(400, 1LL << 30), std::int64_t(2));
    QCOMPARE(s.query("SELECT count(*) FROM hits"), QString("2998"));
    QCOMPARE(store->prune(400, 1LL << 30), std::int64_t(0));

    // Over the size bound the oldest go, until the hits in use fit.
    const std::int64_t bound = 1 << 20;
    QVERIFY(Subject::usedBytes(*store) > 2 * bound);
    QVERIFY(store->prune(400, bound) > 0);
    QVERIFY2(Subject::usedBytes(*store) <= bound, qPrintable(QString::number(Subject::usedBytes(*store))));
    QVERIFY(s.query("SELECT min(id) FROM hits").toInt() > 1000);
    QCOMPARE(s.query("SELECT max(id) FROM hits"), QString("3000"));
    if (!s.isPostgres()) {
        // The space of the deleted hits goes back to the file system.
        auto &sqlite = dynamic_cast<HitStore &>(*store);
        QCOMPARE(sqlite.autoVacuum(), 2);
        const qint64 fileSize = QFileInfo(s.sqlitePath()).size();
        QVERIFY2(fileSize <= bound + bound / 8, qPrintable(QString::number(fileSize)));
    }

    // After a batch, trim() alone keeps the size bound.
    QCOMPARE(store->storeAll(hits(1500, big, ""), error), HitStorage::Outcome::Stored);
    QVERIFY(Subject::usedBytes(*store) > bound);
    QVERIFY(store->trim(bound) > 0);
    QVERIFY(Subject::usedBytes(*store) <= bound);
    QCOMPARE(store->trim(bound), std::int64_t(0));
    QCOMPARE(s.query("SELECT max(id) FROM hits"), QString("4500"));
}

void TestServiceStore::busyStoreAnswersAtOnce_data()
{
    stores();
}

void TestServiceStore::busyStoreAnswersAtOnce()
{
    Subject s = subject();
    auto store = s.open();
    std::string error;

    // Another process's transaction holds the hits: the batch is reported busy after the
    // store's short wait, and nothing of it is kept.
    const std::function<void()> release = s.holdWriteLock();
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(store->storeAll(hits(3), error), HitStorage::Outcome::Busy);
    const qint64 waited = timer.elapsed();
    QVERIFY2(waited >= 200 && waited < 2000, qPrintable(QString::number(waited)));
    release();
    QCOMPARE(s.query("SELECT count(*) FROM hits"), QString("0"));

    // Free again: the whole batch in one transaction.
    QCOMPARE(store->storeAll(hits(3), error), HitStorage::Outcome::Stored);
    QCOMPARE(s.query("SELECT count(*) FROM hits WHERE user_agent = 'agent'"), QString("3"));
}

void TestServiceStore::lostServerReported()
{
    const QString kind = QStringLiteral("postgresql");
    Subject s(kind, m_cluster.get(), ++m_serial);
    auto store = s.open();
    std::string error;
    QCOMPARE(store->storeAll(hits(1), error), HitStorage::Outcome::Stored);

    // The server goes away: the store says so (the writer then opens a new one), rather than
    // a refusal that a retry on the same connection could mend.
    QVERIFY2(m_cluster->stop(), qPrintable(m_cluster->error()));
    QCOMPARE(store->storeAll(hits(2), error), HitStorage::Outcome::Lost);
    QVERIFY(!error.empty());
    QVERIFY(!store->answers());
    QVERIFY_EXCEPTION_THROWN(s.open(), std::runtime_error);

    QVERIFY2(m_cluster->start(), qPrintable(m_cluster->error()));
    auto reopened = s.open();
    QCOMPARE(reopened->storeAll(hits(2), error), HitStorage::Outcome::Stored);
    QCOMPARE(s.query("SELECT count(*) FROM hits"), QString("3"));
}

void TestServiceStore::passwordNotLogged_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("logged");
    QTest::newRow("file") << "/var/lib/quarvel-service/hits.db"
                          << "/var/lib/quarvel-service/hits.db";
    QTest::newRow("no password") << "postgresql://quarvel@db:5432/hits"
                                 << "postgresql://quarvel@db:5432/hits";
    QTest::newRow("in the authority") << "postgresql://quarvel:s3cr:et@db/hits"
                                      << "postgresql://quarvel:***@db/hits";
    QTest::newRow("in the query") << "postgres:///hits?user=q&password=s3cret&sslmode=require"
                                  << "postgres:///hits?user=q&password=***&sslmode=require";
    QTest::newRow("both") << "postgresql://q:a@h/d?password=b"
                          << "postgresql://q:***@h/d?password=***";
}

void TestServiceStore::passwordNotLogged()
{
    QFETCH(QString, location);
    QFETCH(QString, logged);
    QCOMPARE(QString::fromStdString(PgHitStore::redacted(location.toStdString())), logged);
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
