// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QTcpSocket;

/// One kept-alive HTTP/1.1 connection to the analytics collector that posts one hit at
/// a time. The whole request leaves in one write on a socket without Nagle's delay,
/// so a small hit never waits for the acknowledgement of its own headers.
class HitConnection : public QObject
{
    Q_OBJECT

public:
    /// A connection to the host and port of `url` (http, or https over TLS).
    explicit HitConnection(const QUrl &url, QObject *parent = nullptr);
    ~HitConnection() override;

    /// True while no request is in flight.
    bool isIdle() const { return m_request.isEmpty(); }

    /// Sends `request`, a whole HTTP request, connecting first when needed.
    void post(const QByteArray &request);

    /// A request for `url` (its path and query), the given headers and the body.
    static QByteArray buildRequest(const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                                   const QByteArray &body);

signals:
    /// The request in flight has ended: `status` is the HTTP status of the answer, or 0
    /// when none came; then `errorCode` (a QNetworkReply::NetworkError) and
    /// `errorText` say why.
    void finished(int status, int errorCode, const QString &errorText);

private:
    void connectAndSend();
    void writeRequest();
    void onReadyRead();
    void onDisconnected();
    void onError();
    bool parseResponse();
    void finish(int status, int errorCode, const QString &errorText);
    void dropSocket();

    QUrl m_url;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_request;
    QByteArray m_response;
    bool m_reused = false;
    bool m_retried = false;
    // Parsed from the response head.
    int m_headEnd = -1;
    int m_status = 0;
    qint64 m_contentLength = -1;
    bool m_chunked = false;
    bool m_closeAfter = false;
};
