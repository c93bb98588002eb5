// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A loopback HTTP/1.1 server for tests: it records every request byte for byte and
// answers each with the next scripted reply, for the failures a real server never
// produces (odd statuses, bodies that are not JSON, late or missing answers).
// Requests for which nothing is scripted get the default reply, or are passed through
// to an upstream server when one is set.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <memory>

/// One request as it arrived.
struct RecordedRequest
{
    QByteArray raw; ///< request line, headers and body exactly as received
    QByteArray method;
    QByteArray target;                              ///< path and query of the request line
    QVector<QPair<QByteArray, QByteArray>> headers; ///< in order, names as sent
    QByteArray body;
    int upstreamStatus = 0; ///< status the upstream server answered, for passed-through requests

    /// Every value of the header `name` (compared without case), in order.
    QList<QByteArray> headerValues(const QByteArray &name) const
    {
        QList<QByteArray> values;
        for (const auto &header : headers) {
            if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                values << header.second;
        }
        return values;
    }

    QByteArray header(const QByteArray &name) const
    {
        const QList<QByteArray> values = headerValues(name);
        return values.isEmpty() ? QByteArray() : values.first();
    }
};

/// What the server answers to one request.
struct ScriptedReply
{
    int status = 200;
    QByteArray reason = "OK";
    QVector<QPair<QByteArray, QByteArray>> headers; ///< Content-Length is added
    QByteArray body;
    int delayMs = 0;   ///< answer this long after the request arrived
    bool hold = false; ///< keep the answer back until releaseHeld(); never, if not released
    bool drop = false; ///< close the connection instead of answering
    QByteArray match;  ///< when set, only a request containing these bytes takes this reply

    static ScriptedReply json(const QByteArray &body, int status = 200, const QByteArray &reason = "OK")
    {
        ScriptedReply reply;
        reply.status = status;
        reply.reason = reason;
        reply.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
        reply.body = body;
        return reply;
    }

    static ScriptedReply text(const QByteArray &body, int status = 200, const QByteArray &reason = "OK")
    {
        ScriptedReply reply = json(body, status, reason);
        reply.headers[0].second = "text/plain";
        return reply;
    }

    /// Accepts the request and never answers.
    static ScriptedReply silent()
    {
        ScriptedReply reply;
        reply.hold = true;
        return reply;
    }

    /// Accepts the request and closes the connection without answering.
    static ScriptedReply dropped()
    {
        ScriptedReply reply;
        reply.drop = true;
        return reply;
    }

    ScriptedReply &matching(const QByteArray &bytes)
    {
        match = bytes;
        return *this;
    }

    ScriptedReply &delayed(int ms)
    {
        delayMs = ms;
        return *this;
    }

    ScriptedReply &held()
    {
        hold = true;
        return *this;
    }

    QByteArray toBytes() const
    {
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
        for (const auto &header : headers)
            bytes += header.first + ": " + header.second + "\r\n";
        bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        return bytes + body;
    }
};

class ScriptedServer
{
public:
    ScriptedServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }

    ~ScriptedServer()
    {
        m_server.close();
        for (const auto &connection : qAsConst(m_connections)) {
            if (connection->socket)
                connection->socket->abort();
        }
    }

    /// Listens on a free loopback port.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }

    quint16 port() const { return m_server.serverPort(); }

    /// Base URL without a trailing slash, such as http://127.0.0.1:41234.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    void enqueue(const ScriptedReply &reply) { m_script << reply; }

    /// Answer to requests nothing is scripted for (200 with an empty JSON array unless set).
    void setDefaultReply(const ScriptedReply &reply) { m_default = reply; }

    /// Passes unscripted requests through to a server on this loopback port instead.
    void forwardTo(quint16 upstreamPort) { m_upstreamPort = upstreamPort; }

    QVector<RecordedRequest> requests() const { return m_requests; }
    int requestCount() const { return m_requests.size(); }
    void clear() { m_requests.clear(); }
    /// Forgets the replies not used yet.
    void clearScript() { m_script.clear(); }

    /// Runs the event loop until `count` requests arrived in all.
    bool waitForRequests(int count, int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (m_requests.size() < count && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return m_requests.size() >= count;
    }

    int heldCount() const
    {
        int count = 0;
        for (const auto &connection : m_connections)
            count += connection->held ? 1 : 0;
        return count;
    }

    /// Sends the answers kept back by held().
    void releaseHeld()
    {
        for (const auto &connection : qAsConst(m_connections)) {
            if (connection->held && connection->socket) {
                connection->held = false;
                connection->socket->write(connection->pending);
                connection->pending.clear();
                connection->busy = false;
                process(connection);
            }
        }
    }

private:
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        QByteArray pending;
        bool busy = false; // an answer is due before the next request is read
        bool held = false;
    };
    using ConnectionPtr = std::shared_ptr<Connection>;

    void accept(QTcpSocket *socket)
    {
        auto connection = std::make_shared<Connection>();
        connection->socket = socket;
        m_connections << connection;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, connection] {
            connection->buffer += connection->socket->readAll();
            process(connection);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    // Splits complete requests off the connection's buffer and answers them in turn.
    void process(const ConnectionPtr &connection)
    {
        while (!connection->busy && connection->socket) {
            const int headerEnd = connection->buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            RecordedRequest request;
            const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            request.target = requestLine.value(1);
            int length = 0;
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines.at(i).indexOf(':');
                if (colon < 0)
                    continue;
                const QByteArray name = lines.at(i).left(colon).trimmed();
                const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
                request.headers << qMakePair(name, value);
                if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    length = value.toInt();
            }
            const int total = headerEnd + 4 + length;
            if (connection->buffer.size() < total)
                return;
            request.raw = connection->buffer.left(total);
            request.body = connection->buffer.mid(headerEnd + 4, length);
            connection->buffer.remove(0, total);
            m_requests << request;
            answer(connection, request);
        }
    }

    void answer(const ConnectionPtr &connection, const RecordedRequest &request)
    {
        ScriptedReply reply = m_default;
        bool scripted = false;
        for (int i = 0; i < m_script.size(); ++i) {
            if (m_script.at(i).match.isEmpty() || request.raw.contains(m_script.at(i).match)) {
                reply = m_script.takeAt(i);
                scripted = true;
                break;
            }
        }
        if (!scripted && m_upstreamPort) {
            forward(connection, request);
            return;
        }

        if (reply.drop) {
            connection->socket->abort();
            return;
        }
        connection->busy = true;
        connection->pending = reply.toBytes();
        if (reply.hold) {
            connection->held = true;
            return;
        }
        QTimer::singleShot(reply.delayMs, connection->socket, [this, connection] {
            connection->socket->write(connection->pending);
            connection->pending.clear();
            connection->busy = false;
            process(connection);
        });
    }

    // Relays one request to the upstream server and its answer back, then closes.
    void forward(const ConnectionPtr &connection, const RecordedRequest &request)
    {
        connection->busy = true;
        QByteArray raw = request.raw;
        const int headerEnd = raw.indexOf("\r\n\r\n");
        QByteArray head = raw.left(headerEnd);
        QByteArray rewritten;
        for (const QByteArray &line : head.split('\n')) {
            if (!line.trimmed().toLower().startsWith("connection:"))
                rewritten += line.trimmed() + "\r\n";
        }
        rewritten += "Connection: close\r\n\r\n" + raw.mid(headerEnd + 4);

        const int index = m_requests.size() - 1;
        auto *upstream = new QTcpSocket(connection->socket);
        QObject::connect(upstream, &QTcpSocket::connected, upstream,
                         [upstream, rewritten] { upstream->write(rewritten); });
        QObject::connect(upstream, &QTcpSocket::readyRead, upstream, [this, upstream, connection, index] {
            const QByteArray bytes = upstream->readAll();
            if (index < m_requests.size() && m_requests.at(index).upstreamStatus == 0
                && bytes.startsWith("HTTP/"))
                m_requests[index].upstreamStatus = bytes.split(' ').value(1).toInt();
            if (connection->socket)
                connection->socket->write(bytes);
        });
        auto finish = [upstream, connection] {
            if (connection->socket) {
                connection->socket->write(upstream->readAll());
                connection->socket->disconnectFromHost();
            }
            upstream->deleteLater();
        };
        QObject::connect(upstream, &QTcpSocket::disconnected, upstream, finish);
        QObject::connect(upstream, &QAbstractSocket::errorOccurred, upstream,
                         [upstream, finish](QAbstractSocket::SocketError error) {
            if (error != QAbstractSocket::RemoteHostClosedError)
                qWarning() << "upstream" << upstream->errorString();
            finish();
        });
        upstream->connectToHost(QHostAddress::LocalHost, m_upstreamPort);
    }

    QTcpServer m_server;
    QVector<ConnectionPtr> m_connections;
    QVector<ScriptedReply> m_script;
    ScriptedReply m_default = ScriptedReply::json("[]");
    QVector<RecordedRequest> m_requests;
    quint16 m_upstreamPort = 0;
};
