// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A real PostgreSQL server of the test's own, in a temporary folder: made with initdb, run
// with pg_ctl and reached only through a socket in that folder (no port is taken). The server
// refuses to run as root, so under root it runs as nobody, in a folder nobody owns.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

class TempCluster
{
public:
    TempCluster()
        : m_dir(QDir::tempPath() + QStringLiteral("/pg-XXXXXX"))
    {
        m_bin = findBinaries();
        if (m_bin.isEmpty()) {
            m_error =
                QStringLiteral("initdb and pg_ctl not found (scripts/install-deps installs postgresql)");
            return;
        }
        if (geteuid() == 0) {
            const passwd *nobody = getpwnam("nobody");
            if (!nobody
                || chown(m_dir.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                m_error = QStringLiteral("running as root and the folder cannot be given to nobody");
                return;
            }
            m_asUser = QStringLiteral("nobody");
        }
        if (!run(QStringLiteral("initdb"),
                 {"-D", dataDir(), "-A", "trust", "-U", "postgres", "-E", "UTF8", "--locale=C", "--no-sync"}))
            return;
        start();
    }

    ~TempCluster()
    {
        if (!m_bin.isEmpty() && QFile::exists(dataDir() + "/postmaster.pid"))
            run(QStringLiteral("pg_ctl"), {"-D", dataDir(), "-m", "immediate", "-w", "stop"});
    }

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    bool start()
    {
        // Durability is not what these tests look at; fsync off keeps them quick.
        return run(QStringLiteral("pg_ctl"),
                   {"-D", dataDir(), "-l", m_dir.filePath("server.log"), "-w", "-o",
                    "-c listen_addresses='' -c unix_socket_directories=" + m_dir.path() + " -c fsync=off",
                    "start"});
    }
    bool stop() { return run(QStringLiteral("pg_ctl"), {"-D", dataDir(), "-m", "fast", "-w", "stop"}); }

    // A connection string to a database of this server (made by createDatabase).
    std::string connection(const QString &database = QStringLiteral("postgres")) const
    {
        return ("postgresql:///" + database + "?host=" + m_dir.path() + "&user=postgres").toStdString();
    }

    // The first column of the first row as text; empty when there is none, "error: ..." when
    // the statement fails.
    QString query(const QString &database, const QString &sql) const
    {
        PGconn *conn = PQconnectdb(connection(database).c_str());
        QString out;
        if (PQstatus(conn) != CONNECTION_OK) {
            out = QStringLiteral("error: ") + QString::fromUtf8(PQerrorMessage(conn));
        } else {
            PGresult *result = PQexec(conn, sql.toUtf8().constData());
            const ExecStatusType status = PQresultStatus(result);
            if (status == PGRES_TUPLES_OK && PQntuples(result) > 0)
                out = QString::fromUtf8(PQgetvalue(result, 0, 0));
            else if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
                out = QStringLiteral("error: ") + QString::fromUtf8(PQerrorMessage(conn));
            PQclear(result);
        }
        PQfinish(conn);
        return out;
    }

    bool createDatabase(const QString &name) const
    {
        return query(QStringLiteral("postgres"), "CREATE DATABASE " + name).isEmpty();
    }

private:
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    // Debian keeps the server's programs out of PATH, under the version's own folder.
    static QString findBinaries()
    {
        QDir lib(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(),
                  [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
        for (const QString &version : versions) {
            const QString bin = lib.filePath(version + "/bin");
            if (QFile::exists(bin + "/initdb") && QFile::exists(bin + "/pg_ctl"))
                return bin;
        }
        const QString initdb = QStandardPaths::findExecutable(QStringLiteral("initdb"));
        return initdb.isEmpty() ? QString() : QFileInfo(initdb).absolutePath();
    }

    bool run(const QString &program, const QStringList &args)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QString path = m_bin + "/" + program;
        if (m_asUser.isEmpty())
            process.start(path, args);
        else
            process.start(QStringLiteral("runuser"), QStringList{"-u", m_asUser, "--", path} + args);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            m_error = program + ": " + QString::fromLocal8Bit(process.readAll());
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_asUser;
    QString m_error;
};
