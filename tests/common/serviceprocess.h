#pragma once

// Starts the real quarvel-service for a test: on a free loopback port, with a private
// copy of its data folder and its own hit database, stopped when the object goes.
// The binary and the data come from QUARVEL_SERVICE_BIN and QUARVEL_SERVICE_DATA,
// which the test build sets whenever it builds the service.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

/// Skips the running test function when the service was not built into this test run.
#define QUARVEL_REQUIRE_SERVICE(service)                                                         \
    do {                                                                                         \
        if (!ServiceProcess::configured())                                                       \
            QSKIP("QUARVEL_SERVICE_BIN is not set: run through ctest of a build with the service"); \
        QString serviceError_;                                                                   \
        QVERIFY2((service).start(&serviceError_), qPrintable(serviceError_));                    \
    } while (false)

class ServiceProcess
{
public:
    ~ServiceProcess() { stop(); }

    static bool configured() { return !qEnvironmentVariableIsEmpty("QUARVEL_SERVICE_BIN"); }

    /// Starts the service and waits until it listens; on failure says why in `error`.
    bool start(QString *error, int timeoutMs = 30000)
    {
        if (isRunning())
            return true;
        const QString binary = qEnvironmentVariable("QUARVEL_SERVICE_BIN");
        if (!QFileInfo(binary).isExecutable())
            return fail(error, QStringLiteral("no executable at QUARVEL_SERVICE_BIN=%1").arg(binary));
        if (!m_dir.isValid())
            return fail(error, QStringLiteral("cannot make a temporary folder"));

        const QString source = qEnvironmentVariable("QUARVEL_SERVICE_DATA");
        if (!source.isEmpty() && !copyTree(source, dataDir()))
            return fail(error, QStringLiteral("cannot copy the service data from %1").arg(source));
        QDir().mkpath(dataDir());

        const QString portFile = m_dir.filePath(QStringLiteral("port"));
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(logFile());
        m_process.start(binary, {QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                                 QStringLiteral("--port"), QStringLiteral("0"),
                                 QStringLiteral("--port-file"), portFile,
                                 QStringLiteral("--data"), dataDir(),
                                 QStringLiteral("--hits"), hitsFile()});
        if (!m_process.waitForStarted(timeoutMs))
            return fail(error, QStringLiteral("cannot start %1: %2").arg(binary, m_process.errorString()));

        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QFile file(portFile);
            if (file.open(QIODevice::ReadOnly)) {
                bool ok = false;
                const int port = file.readAll().trimmed().toInt(&ok);
                if (ok && port > 0) {
                    m_port = quint16(port);
                    return true;
                }
            }
            if (m_process.state() == QProcess::NotRunning)
                return fail(error, QStringLiteral("quarvel-service exited with %1: %2")
                                       .arg(m_process.exitCode())
                                       .arg(QString::fromUtf8(log())));
            QTest::qWait(20);
        }
        stop();
        return fail(error, QStringLiteral("quarvel-service did not report its port within %1 ms").arg(timeoutMs));
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
        m_port = 0;
    }

    bool isRunning() const { return m_port != 0 && m_process.state() == QProcess::Running; }
    quint16 port() const { return m_port; }
    /// Base URL without a trailing slash.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    QString hitsFile() const { return m_dir.filePath(QStringLiteral("hits.sqlite")); }
    QString logFile() const { return m_dir.filePath(QStringLiteral("service.log")); }

    /// What the service wrote to its standard output and error so far.
    QByteArray log() const
    {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    static bool fail(QString *error, const QString &message)
    {
        if (error)
            *error = message;
        return false;
    }

    static bool copyTree(const QString &from, const QString &to)
    {
        const QDir source(from);
        if (!source.exists())
            return false;
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = QDir(to).filePath(source.relativeFilePath(file));
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
