/*
 * Runs the service program named by QUARVEL_SERVICE_BIN as a child process for tests, against a
 * copy of the folder named by QUARVEL_SERVICE_DATA that the constructor makes. start() launches it
 * on loopback with port 0 and waits for the port the service writes to a file; client() then
 * builds an HTTP client for that port. Errors from the constructor or start() are kept in m_error,
 * and a kept error makes later start() calls return false. stop() signals the process and waits
 * for it, and the destructor kills one still running.
 */
#include "serviceprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <httplib.h>
#include <signal.h>

namespace {

// Copies recursively, skipping entries whose relative path begins with "hits.db", so no hit
// database from the source reaches the copy; returns false at the first failed copy, leaving a
// partial tree.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(from).relativeFilePath(path);
        if (relative.startsWith("hits.db"))
            continue;
        const QString target = to + "/" + relative;
        if (QFileInfo(path).isDir()) {
            QDir().mkpath(target);
        } else {
            QDir().mkpath(QFileInfo(target).path());
            if (!QFile::copy(path, target))
                return false;
        }
    }
    return true;
}

} // namespace

ServiceProcess::ServiceProcess()
{
    const QString source = qEnvironmentVariable("QUARVEL_SERVICE_DATA");
    // The error is only recorded here; start() checks it and refuses to launch.
    if (source.isEmpty() || !copyTree(source, dataDir()))
        m_error = "QUARVEL_SERVICE_DATA does not name a readable data folder";
}

ServiceProcess::~ServiceProcess()
{
    if (isRunning()) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool ServiceProcess::writeDataFile(const QString &name, const QByteArray &bytes)
{
    QFile file(dataDir() + "/" + name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool ServiceProcess::start(const QStringList &extraArgs)
{
    if (!m_error.isEmpty())
        return false;
    const QString program = qEnvironmentVariable("QUARVEL_SERVICE_BIN");
    if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
        m_error = "QUARVEL_SERVICE_BIN does not name the service";
        return false;
    }
    // Without this a port file left by an earlier run could be read as the new port.
    QFile::remove(portFile());
    // Appending keeps the output of earlier starts in the same folder; log() reads this file for
    // error messages.
    m_process.setStandardErrorFile(m_dir.path() + "/service.log", QIODevice::Append);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    QStringList args{ "--bind", "127.0.0.1", "--port", "0", "--port-file", portFile(),
                      "--data", dataDir(), "--hits", hitsFile() };
    m_process.start(program, args + extraArgs);
    if (!m_process.waitForStarted(30000)) {
        m_error = "the service did not start: " + m_process.errorString();
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // An empty or missing port file gives port 0, so the loop retries until a positive number
    // appears or 60 s pass.
    while (timer.elapsed() < 60000) {
        QFile file(portFile());
        if (file.open(QIODevice::ReadOnly)) {
            m_port = file.readAll().trimmed().toInt();
            if (m_port > 0)
                return true;
        }
        if (m_process.state() == QProcess::NotRunning) {
            m_error = "the service ended at start: " + QString::fromUtf8(log());
            return false;
        }
        // Acts as a 20 ms pause that ends early if the process exits.
        m_process.waitForFinished(20);
    }
    m_error = "the service wrote no port file within a minute";
    return false;
}

int ServiceProcess::stop(int signal)
{
    // A process that already ended returns its last exit code without sending the signal.
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitCode();
    ::kill(static_cast<pid_t>(m_process.processId()), signal);
    return waitForExit();
}

int ServiceProcess::waitForExit()
{
    // -1 covers both a process still running after 60 s and one that crashed.
    if (!m_process.waitForFinished(60000) && m_process.state() != QProcess::NotRunning)
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool ServiceProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

QByteArray ServiceProcess::log() const
{
    QFile file(m_dir.path() + "/service.log");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<httplib::Client> ServiceProcess::client() const
{
    auto client = std::make_unique<httplib::Client>("127.0.0.1", m_port);
    client->set_connection_timeout(30, 0);
    client->set_read_timeout(60, 0);
    client->set_write_timeout(30, 0);
    return client;
}
