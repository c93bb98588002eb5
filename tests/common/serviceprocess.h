// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starts the real quarvel-service for a test: on a free loopback port, with a private
// copy of its data folder and its own hit database, its output in a log file, stopped
// when the object goes. The binary and the data come from QUARVEL_SERVICE_BIN and
// QUARVEL_SERVICE_DATA, which the test build sets whenever it builds the service.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

/// Skips the running test function when the service was not built into this test run.
#define QUARVEL_REQUIRE_SERVICE(service) \
    do { \
        if (!ServiceProcess::configured()) \
            QSKIP("QUARVEL_SERVICE_BIN is not set: run through ctest of a build with the service"); \
        QVERIFY2((service).start(), qPrintable((service).error())); \
    } while (false)

class ServiceProcess
{
public:
    ServiceProcess()
    {
        const QString source = qEnvironmentVariable("QUARVEL_SERVICE_DATA");
        if (!m_dir.isValid())
            m_setupError = QStringLiteral("cannot make a temporary folder");
        else if (!source.isEmpty() && !copyTree(source, dataDir()))
            m_setupError = QStringLiteral("cannot copy the service data from %1").arg(source);
        QDir().mkpath(dataDir());
    }

    ~ServiceProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    static bool configured() { return !qEnvironmentVariableIsEmpty("QUARVEL_SERVICE_BIN"); }

    /// Arguments added to every start, such as a tracking id.
    void setArguments(const QStringList &args) { m_arguments = args; }

    /// Replaces a file of the private data folder before start().
    bool writeDataFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dataDir() + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    /// Starts with --port 0 --port-file and the extra arguments and waits until the service
    /// listens; on failure error() says why.
    bool start(const QStringList &extraArgs = {}, int timeoutMs = 30000)
    {
        if (isRunning())
            return true;
        if (!m_setupError.isEmpty())
            return fail(m_setupError);
        const QString binary = qEnvironmentVariable("QUARVEL_SERVICE_BIN");
        if (!QFileInfo(binary).isExecutable())
            return fail(QStringLiteral("no executable at QUARVEL_SERVICE_BIN=%1").arg(binary));

        QFile::remove(portFile());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(logFile(), QIODevice::Append);
        m_process.start(binary,
                        QStringList{QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                                    QStringLiteral("--port"), QStringLiteral("0"),
                                    QStringLiteral("--port-file"), portFile(), QStringLiteral("--data"),
                                    dataDir(), QStringLiteral("--hits"), hitsFile()}
                            + m_arguments + extraArgs);
        if (!m_process.waitForStarted(timeoutMs))
            return fail(QStringLiteral("cannot start %1: %2").arg(binary, m_process.errorString()));

        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QFile file(portFile());
            if (file.open(QIODevice::ReadOnly)) {
                bool ok = false;
                const int port = file.readAll().trimmed().toInt(&ok);
                if (ok && port > 0) {
                    m_port = quint16(port);
                    return true;
                }
            }
            if (m_process.state() == QProcess::NotRunning)
                return fail(QStringLiteral("quarvel-service exited with %1: %2")
                                .arg(m_process.exitCode())
                                .arg(QString::fromUtf8(log())));
            QTest::qWait(20);
        }
        stop(SIGKILL);
        return fail(QStringLiteral("quarvel-service did not report its port within %1 ms").arg(timeoutMs));
    }

    bool start(QString *error)
    {
        const bool started = start();
        if (!started && error)
            *error = m_error;
        return started;
    }

    /// Sends the signal and waits; returns the exit code, or -1 when the process did not
    /// exit by itself within a minute (it is then killed).
    int stop(int signal = SIGTERM)
    {
        m_port = 0;
        if (m_process.state() == QProcess::NotRunning)
            return m_process.exitCode();
        ::kill(static_cast<pid_t>(m_process.processId()), signal);
        const int code = waitForExit();
        if (code == -1 && m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
        return code;
    }

    /// Waits for the process to end by itself (a start that must fail).
    int waitForExit()
    {
        if (!m_process.waitForFinished(60000) && m_process.state() != QProcess::NotRunning)
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    bool isRunning() const { return m_port != 0 && m_process.state() == QProcess::Running; }
    quint16 port() const { return m_port; }
    qint64 processId() const { return m_process.processId(); }
    /// Base URL without a trailing slash.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    QString hitsFile() const { return m_dir.filePath(QStringLiteral("hits.db")); }
    QString portFile() const { return m_dir.filePath(QStringLiteral("port")); }
    QString logFile() const { return m_dir.filePath(QStringLiteral("service.log")); }
    QString error() const { return m_error; }

    /// What the service wrote to its standard output and error so far.
    QByteArray log() const
    {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }

    // The hit database of the source folder, if any, stays behind.
    static bool copyTree(const QString &from, const QString &to)
    {
        const QDir source(from);
        if (!source.exists())
            return false;
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = source.relativeFilePath(file);
            if (relative.startsWith(QLatin1String("hits.db")))
                continue;
            const QString target = QDir(to).filePath(relative);
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QStringList m_arguments;
    quint16 m_port = 0;
    QString m_setupError;
    QString m_error;
};
