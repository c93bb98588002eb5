// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hitconnection.h"

#include <QNetworkReply>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

// The error a network reply would have reported for an HTTP status of 400 or more.
int errorForStatus(int status)
{
    // Called only for statuses of 400 or more. Unlisted codes are split at 500, so 429 gives
    // UnknownContentError and 502 gives UnknownServerError.
    switch (status) {
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        return status < 500 ? QNetworkReply::UnknownContentError : QNetworkReply::UnknownServerError;
    }
}

// Socket errors not listed here all become UnknownNetworkError.
int errorForSocket(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
        return QNetworkReply::SslHandshakeFailedError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

// Nothing connects yet; the socket is created by the first post.
HitConnection::HitConnection(const QUrl &url, QObject *parent)
    : QObject(parent)
    , m_url(url)
{ }

HitConnection::~HitConnection()
{
    // Aborts any open socket and detaches its signals, so nothing reaches this object during
    // destruction.
    dropSocket();
}

QByteArray HitConnection::buildRequest(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                                       const QByteArray &body)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 literal must appear in brackets in the Host header.
    if (host.contains(':'))
        host = '[' + host + ']';
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());

    QByteArray request = "POST " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto &header : headers)
        request += header.first + ": " + header.second + "\r\n";
    // The length lets the server find where the body ends on a connection that stays open.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "Connection: keep-alive\r\n\r\n";
    request += body;
    return request;
}

void HitConnection::post(const QByteArray &request)
{
    // Callers must post only to an idle connection; GAnalytics::dispatch checks isIdle first.
    Q_ASSERT(isIdle() && !request.isEmpty());
    m_request = request;
    // Each new request gets one retry.
    m_retried = false;
    // An open socket is reused. m_reused lets onError retry on a fresh connection when it turns
    // out to have been closed meanwhile.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_reused = true;
        writeRequest();
    } else {
        connectAndSend();
    }
}

void HitConnection::connectAndSend()
{
    // The old socket goes first, so none of its late signals can reach this connection.
    dropSocket();
    m_reused = false;
    const bool secure = m_url.scheme() == QLatin1String("https");
    QTcpSocket *socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, &HitConnection::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &HitConnection::onDisconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, &HitConnection::onError);
    if (secure) {
        auto *ssl = static_cast<QSslSocket *>(socket);
        // writeRequest runs only after the TLS handshake (https) or the TCP connect (http) has
        // finished.
        connect(ssl, &QSslSocket::encrypted, this, &HitConnection::writeRequest);
        ssl->connectToHostEncrypted(m_url.host(), quint16(m_url.port(443)));
    } else {
        connect(socket, &QTcpSocket::connected, this, &HitConnection::writeRequest);
        socket->connectToHost(m_url.host(), quint16(m_url.port(80)));
    }
}

void HitConnection::writeRequest()
{
    // Ignores a connect or encrypt signal that arrives after the request has already ended.
    if (!m_socket || m_request.isEmpty())
        return;
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // All parse state is reset per request, because a reused connection still holds the state of
    // the previous answer.
    m_response.clear();
    m_headEnd = -1;
    m_status = 0;
    m_contentLength = -1;
    m_chunked = false;
    m_closeAfter = false;
    // One buffer, one write: headers and body leave together.
    m_socket->write(m_request);
    m_socket->flush();
}

void HitConnection::onReadyRead()
{
    if (!m_socket)
        return;
    const QByteArray data = m_socket->readAll();
    if (m_request.isEmpty())
        return; // nothing asked: stray bytes of an idle connection
    m_response += data;
    const bool complete = parseResponse();
    // parseResponse sets -1 for a head that does not begin with a valid "HTTP/1.x NNN" status
    // line.
    if (m_status < 0) {
        dropSocket();
        finish(0, QNetworkReply::ProtocolFailure, QStringLiteral("Not an HTTP answer"));
        return;
    }
    if (complete) {
        const int status = m_status;
        // When the answer asked for close, or came over HTTP/1.0, the socket is dropped before
        // finish, so the next post opens a new connection.
        if (m_closeAfter)
            dropSocket();
        if (status >= 400) {
            // The text keeps the reason phrase after the status code: "HTTP/1.1 404 Not Found"
            // gives "Not Found".
            finish(status, errorForStatus(status),
                   QStringLiteral("Error transferring %1 - server replied: %2")
                       .arg(m_url.toString(), QString::fromLatin1(m_response.left(m_response.indexOf('\r')))
                                                  .section(QLatin1Char(' '), 2)));
        } else {
            finish(status, QNetworkReply::NoError, QString());
        }
    }
}

// True once the whole answer is in.
bool HitConnection::parseResponse()
{
    // The head is parsed only once per answer. Later calls only check whether the body is
    // complete.
    if (m_headEnd < 0) {
        const int end = m_response.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        // m_headEnd points past the blank line, at the first body byte.
        m_headEnd = end + 4;
        const QList<QByteArray> lines = m_response.left(end).split('\n');
        const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
        bool statusRead = false;
        m_status = statusLine.value(1).toInt(&statusRead);
        if (!statusLine.value(0).startsWith("HTTP/1.") || !statusRead || m_status < 100 || m_status > 999) {
            m_status = -1;
            return false;
        }
        // HTTP/1.0 closes after the answer unless the server sends keep-alive.
        const bool http10 = statusLine.value(0) == "HTTP/1.0";
        m_closeAfter = http10;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const int colon = line.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed().toLower();
            if (name == "content-length")
                m_contentLength = value.toLongLong();
            else if (name == "transfer-encoding")
                m_chunked = value.contains("chunked");
            else if (name == "connection")
                m_closeAfter = value.contains("close") || (http10 && !value.contains("keep-alive"));
        }
        // 1xx, 204 and 304 answers have no body, whatever headers they carry.
        if (m_status < 200 || m_status == 204 || m_status == 304)
            m_contentLength = 0;
    }
    // An interim answer such as "100 Continue" is cut off, and parsing starts again on the bytes
    // after it.
    if (m_status >= 100 && m_status < 200) {
        // An interim answer: the real one follows.
        m_response.remove(0, m_headEnd);
        m_headEnd = -1;
        return parseResponse();
    }
    const QByteArray body = m_response.mid(m_headEnd);
    // Each chunk is a hex size line followed by that many bytes and CRLF. For
    // "5\r\nhello\r\n0\r\n\r\n", the first size is 5, pos becomes 1+2+5+2 = 10, and the zero chunk
    // there ends the body once CRLFCRLF is found.
    if (m_chunked) {
        int pos = 0;
        for (;;) {
            const int lineEnd = body.indexOf("\r\n", pos);
            if (lineEnd < 0)
                return false;
            bool ok = false;
            const qint64 size =
                body.mid(pos, lineEnd - pos).split(';').value(0).trimmed().toLongLong(&ok, 16);
            // A size line that cannot be read yet just means waiting for more bytes.
            if (!ok)
                return false;
            if (size == 0)
                return body.indexOf("\r\n\r\n", lineEnd) >= 0 || body.mid(lineEnd).startsWith("\r\n\r\n");
            pos = int(lineEnd + 2 + size + 2);
            if (pos > body.size())
                return false;
        }
    }
    // The answer is complete once the body holds at least Content-Length bytes.
    if (m_contentLength >= 0)
        return body.size() >= m_contentLength;
    // Neither length nor chunks: the answer ends with the connection.
    m_closeAfter = true;
    // Completion of such an answer is reported later, by onDisconnected.
    return false;
}

void HitConnection::onDisconnected()
{
    // A close on an idle connection only drops the socket; the next post reconnects.
    if (m_request.isEmpty()) {
        dropSocket();
        return;
    }
    // Head read with no length and no chunks: the close marks the end of the answer, which
    // finishes with the parsed status.
    if (m_headEnd >= 0 && m_status > 0 && m_contentLength < 0 && !m_chunked) {
        // An answer that runs to the end of the connection.
        dropSocket();
        finish(m_status, m_status >= 400 ? errorForStatus(m_status) : int(QNetworkReply::NoError), QString());
        return;
    }
    // A close before the head was read, or in the middle of a body with a known length, is handled
    // as an error, which may still retry.
    onError();
}

void HitConnection::onError()
{
    if (m_request.isEmpty() || !m_socket)
        return;
    // A server close can arrive as errorOccurred before disconnected. For an answer that ends with
    // the connection, it is handled as the end of that answer.
    if (m_headEnd >= 0 && m_contentLength < 0 && !m_chunked
        && m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        onDisconnected();
        return;
    }
    const QAbstractSocket::SocketError error = m_socket->error();
    const QString text = m_socket->errorString();
    // A kept-alive connection the collector closed meanwhile: once more on a new one.
    if (m_reused && !m_retried && m_response.isEmpty()
        && (error == QAbstractSocket::RemoteHostClosedError
            || m_socket->state() != QAbstractSocket::ConnectedState)) {
        // The retry happens only once, only on a reused connection, and only before any answer
        // byte arrived.
        m_retried = true;
        connectAndSend();
        return;
    }
    dropSocket();
    // With no answer, the status is 0 and the socket error is mapped to its QNetworkReply
    // counterpart.
    finish(0, errorForSocket(error), text);
}

void HitConnection::finish(int status, int errorCode, const QString &errorText)
{
    // Clearing the request makes the connection idle before the signal, so a slot can post the
    // next hit right away, as GAnalytics::replyFinished does through dispatch.
    m_request.clear();
    m_response.clear();
    m_headEnd = -1;
    emit finished(status, errorCode, errorText);
}

// The member is cleared and signals are detached before abort, so abort cannot re-enter
// onDisconnected or onError. Deletion is deferred because this may run inside one of the socket's
// own signals.
void HitConnection::dropSocket()
{
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
