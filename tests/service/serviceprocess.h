#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace httplib {
class Client;
}

// A real quarvel-service on a free loopback port, with a private copy of the data folder and
// its own hit database, its log written to a file.
class ServiceProcess
{
public:
    ServiceProcess();
    ~ServiceProcess();

    // Replaces a file of the private data folder before start().
    bool writeDataFile(const QString &name, const QByteArray &bytes);

    // Starts with --port 0 --port-file and the extra arguments; waits until the port is known.
    bool start(const QStringList &extraArgs = {});
    // Sends the signal and waits; returns the exit code, or -1 when the process did not exit.
    int stop(int signal);
    // Waits for the process to end by itself (a start that must fail).
    int waitForExit();

    bool isRunning() const;
    int port() const { return m_port; }
    QString dataDir() const { return m_dir.path() + "/data"; }
    QString hitsFile() const { return m_dir.path() + "/hits.db"; }
    QString portFile() const { return m_dir.path() + "/port"; }
    QByteArray log() const;
    QString error() const { return m_error; }

    // A client for this service with generous time-outs.
    std::unique_ptr<httplib::Client> client() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};
