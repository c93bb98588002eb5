// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "endpoints.h"
#include "hitconnection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QScreen>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QVector>

/// Reports anonymous usage as Measurement Protocol v1 hits posted to the analytics
/// service, and lets the application wait at exit for the hits still in flight.
class GAnalytics : public QObject
{
    Q_OBJECT
    /// True while a posted hit has not finished.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)

public:
    // Every hit sends the tracking id as "tid". The collect URL is the configured analytics host
    // with "/collect" appended, read from the Endpoints singleton once, here.
    GAnalytics(QObject *parent, const QString &trackingId, const QString &clientId = QString())
        : QObject(parent)
        , m_trackingId(trackingId)
        , m_clientId(clientId)
        , m_collectUrl(Endpoints::instance()->analyticsUrl() + QStringLiteral("/collect"))
    {
        // Name and version can only be read when an application object exists. Without one they
        // stay empty, and addIfSet then leaves "an" and "av" out of event and appview hits.
        if (QCoreApplication::instance()) {
            m_appName = QCoreApplication::applicationName();
            m_appVersion = QCoreApplication::applicationVersion();
        }

        // An empty client id passed in means the stored id is used, and is created first if it
        // does not exist yet.
        if (m_clientId.isEmpty()) {
            // One id per user, made on the first start and reused ever after; kept in
            // the application's one settings store, beside every other stored setting.
            QSettings settings;
            const QString key = QStringLiteral("GAnalytics-cid");
            // A new id is written only when the stored value is missing or empty, then read back,
            // so every later start sends the same "cid".
            if (settings.value(key).toString().isEmpty())
                settings.setValue(key, QUuid::createUuid().toString());
            m_clientId = settings.value(key).toString();
        }

        // A locale name such as "en_US" becomes "en-us". It is sent as "ul" in every hit and is
        // also placed inside the User-Agent header.
        m_userLanguage = QLocale().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
        m_userAgent = QStringLiteral("Mozilla/5.0 (Windows; ") + m_userLanguage
                      + QStringLiteral(") GAnalytics/1.0 (Qt/5.3.0 )");

        // Reading the screen size needs a GUI application and a primary screen. Otherwise the
        // resolution stays empty and "sr" is left out of every hit.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            if (const QScreen *screen = QGuiApplication::primaryScreen()) {
                const QRect geometry = screen->geometry();
                m_screenResolution = QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height());
            }
        }
    }

    ~GAnalytics() override
    {
        // Connections die with the client; none of them may reach a half-destroyed client.
        for (HitConnection *connection : qAsConst(m_connections))
            connection->disconnect(this);
    }

    // m_outstanding counts hits that are queued or in flight. It is raised in send and lowered in
    // replyFinished.
    bool isBusy() const { return m_outstanding > 0; }

signals:
    void busyChanged();

public slots:
    // Unlike the optional fields of other hits, all three fields here are sent even when empty,
    // and an empty one goes out as "name=".
    void sendPageview(const QString &docHostname, const QString &page, const QString &title)
    {
        Fields fields = common(QStringLiteral("pageview"));
        fields << Field(QStringLiteral("dh"), docHostname) << Field(QStringLiteral("dp"), page)
               << Field(QStringLiteral("dt"), title);
        send(fields);
    }

    // Empty texts and a zero value are left out of the hit, so a value of exactly 0 cannot be
    // reported. The application name and version are added to events when they are known.
    void sendEvent(const QString &eventCategory = QString(), const QString &eventAction = QString(),
                   const QString &eventLabel = QString(), int eventValue = 0)
    {
        Fields fields = common(QStringLiteral("event"));
        addIfSet(fields, QStringLiteral("an"), m_appName);
        addIfSet(fields, QStringLiteral("av"), m_appVersion);
        addIfSet(fields, QStringLiteral("ec"), eventCategory);
        addIfSet(fields, QStringLiteral("ea"), eventAction);
        addIfSet(fields, QStringLiteral("el"), eventLabel);
        if (eventValue != 0)
            fields << Field(QStringLiteral("ev"), QString::number(eventValue));
        send(fields);
    }

    // The transaction id is always sent. The affiliation is sent only when it is non-empty.
    void sendTransaction(const QString &transactionID, const QString &transactionAffiliation = QString())
    {
        Fields fields = common(QStringLiteral("transaction"));
        fields << Field(QStringLiteral("ti"), transactionID);
        addIfSet(fields, QStringLiteral("ta"), transactionAffiliation);
        send(fields);
    }

    void sendItem(const QString &itemName)
    {
        Fields fields = common(QStringLiteral("item"));
        fields << Field(QStringLiteral("in"), itemName);
        send(fields);
    }

    void sendSocial(const QString &socialNetwork, const QString &socialAction,
                    const QString &socialActionTarget)
    {
        Fields fields = common(QStringLiteral("social"));
        fields << Field(QStringLiteral("sn"), socialNetwork) << Field(QStringLiteral("sa"), socialAction)
               << Field(QStringLiteral("st"), socialActionTarget);
        send(fields);
    }

    // Passing false adds "exf=0". Passing true adds nothing, which the collector reads as fatal.
    void sendException(const QString &exceptionDescription, bool exceptionFatal)
    {
        Fields fields = common(QStringLiteral("exception"));
        addIfSet(fields, QStringLiteral("exd"), exceptionDescription);
        // The protocol counts an exception without exf as fatal.
        if (!exceptionFatal)
            fields << Field(QStringLiteral("exf"), QStringLiteral("0"));
        send(fields);
    }

    // No "exf" field is added, so an exception reported through this overload counts as fatal.
    void sendException(const QString &exceptionDescription)
    {
        Fields fields = common(QStringLiteral("exception"));
        addIfSet(fields, QStringLiteral("exd"), exceptionDescription);
        send(fields);
    }

    // Carries only the common fields, with hit type "timing".
    void sendTiming() { send(common(QStringLiteral("timing"))); }

    // Same hit as sendAppview, with the screen name as the first argument. Empty name and version
    // fall back as they do there.
    void sendAppview2(const QString &screenName, const QString &appName = QString(),
                      const QString &appVersion = QString())
    {
        sendAppview(appName, appVersion, screenName);
    }

    void sendAppview(const QString &appName, const QString &appVersion = QString(),
                     const QString &screenName = QString())
    {
        Fields fields = common(QStringLiteral("appview"));
        // Empty arguments fall back to the application name and version captured in the
        // constructor.
        addIfSet(fields, QStringLiteral("an"), appName.isEmpty() ? m_appName : appName);
        addIfSet(fields, QStringLiteral("av"), appVersion.isEmpty() ? m_appVersion : appVersion);
        addIfSet(fields, QStringLiteral("cd"), screenName);
        send(fields);
    }

    // An ordinary event hit carrying "sc=end". It goes through the same queue, so waitForIdle also
    // waits for it.
    void endSession()
    {
        Fields fields = common(QStringLiteral("event"));
        fields << Field(QStringLiteral("sc"), QStringLiteral("end"));
        send(fields);
    }

    /// Runs the event loop (without user input) until every posted hit has finished,
    /// but no longer than the configured wait, so a silent collector cannot hold up exit.
    void waitForIdle()
    {
        // A nested call would overwrite m_waitLoop, and the outer loop could then never be ended
        // by replyFinished.
        if (m_waitLoop) {
            qCritical("Recursive call GAnalytics::waitForIdle");
            return;
        }
        // With nothing outstanding the loop would only end through the timer, so the method
        // returns at once.
        if (m_outstanding == 0)
            return;

        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        // The timer ends the loop with code 1, while replyFinished ends it with 0. This lets the
        // result tell a timeout apart from completion.
        connect(&bound, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
        const int waitMs = Endpoints::instance()->analyticsWaitMs();
        bound.start(waitMs);
        // Set only for the duration of exec, so replyFinished can end this loop when the last hit
        // finishes.
        m_waitLoop = &loop;
        const int result = loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_waitLoop = nullptr;
        // A non-zero result can only come from the timer: hits were still outstanding when the
        // wait ran out.
        if (result != 0) {
            qWarning().nospace() << "<2c9e7a15> " << m_outstanding << " analytics hit(s) still pending after "
                                 << waitMs << " ms, not waiting longer";
        }
    }

private slots:
    // Connected to the finished signal of every HitConnection. HitConnection reports statuses of
    // 400 and above with an error code, so the status branch is reached mainly by 1xx–3xx answers.
    // After that no new hits are sent, but hits already queued are still dispatched.
    void replyFinished(int status, int errorCode, const QString &errorText)
    {
        if (errorCode != QNetworkReply::NoError) {
            replyError(QNetworkReply::NetworkError(errorCode));
            qCritical().nospace() << "replyFinished error: " << errorText << "\n";
        } else if (status < 200 || status > 299) {
            // A redirect or any other odd answer: the collector is not what we think it is.
            m_sendingDisabled = true;
        }

        // Runs once per finished hit. At zero, busy ends and a running waitForIdle loop is
        // released with code 0.
        if (--m_outstanding == 0) {
            emit busyChanged();
            if (m_waitLoop)
                m_waitLoop->exit(0);
        }
        // The connection that just finished is idle again, so the next waiting hit can go out on
        // it.
        dispatch();
    }

    void replyError(QNetworkReply::NetworkError code)
    {
        qDebug().nospace() << "network error signal: " << int(code) << "\n";
    }

private:
    using Field = QPair<QString, QString>;
    using Fields = QVector<Field>;

    // Null and empty values are both skipped.
    static void addIfSet(Fields &fields, const QString &name, const QString &value)
    {
        if (!value.isEmpty())
            fields << Field(name, value);
    }

    // Every hit starts with protocol version, tracking id, client id and hit type, in that order,
    // followed by resolution and language when they are known.
    Fields common(const QString &hitType) const
    {
        Fields fields;
        fields << Field(QStringLiteral("v"), QStringLiteral("1"))
               << Field(QStringLiteral("tid"), m_trackingId) << Field(QStringLiteral("cid"), m_clientId)
               << Field(QStringLiteral("t"), hitType);
        addIfSet(fields, QStringLiteral("sr"), m_screenResolution);
        addIfSet(fields, QStringLiteral("ul"), m_userLanguage);
        return fields;
    }

    // Hits dropped here are not counted, so they never make the client busy.
    void send(const Fields &fields)
    {
        if (m_sendingDisabled)
            return;

        // buildRequest adds Host, Content-Length and Connection itself, so only these two headers
        // are passed in.
        QList<QPair<QByteArray, QByteArray>> headers;
        if (!m_userAgent.isEmpty())
            headers << qMakePair(QByteArrayLiteral("User-Agent"), m_userAgent.toUtf8());
        headers << qMakePair(QByteArrayLiteral("Content-Type"),
                             QByteArrayLiteral("application/x-www-form-urlencoded"));

        QUrlQuery query;
        // A null text would go out as a bare name; the collector expects "name=".
        for (const Field &field : fields)
            query.addQueryItem(field.first, field.second.isNull() ? QLatin1String("") : field.second);

        // The complete request bytes are built now. Whichever connection dequeues them posts them
        // unchanged.
        m_waiting.enqueue(HitConnection::buildRequest(QUrl(m_collectUrl), headers,
                                                      query.query(QUrl::FullyEncoded).toUtf8()));
        // busyChanged is emitted only on the change from 0 to 1 outstanding hits.
        if (++m_outstanding == 1)
            emit busyChanged();
        dispatch();
    }

    // Hands the waiting hits to idle connections, opening up to six at once as a
    // browser would; the rest wait for one to finish.
    void dispatch()
    {
        // Each pass hands out one hit: to the first idle connection, or else to a new connection
        // while fewer than six exist. For example, eight hits sent at once fill six connections
        // and leave two queued for replyFinished.
        while (!m_waiting.isEmpty()) {
            HitConnection *idle = nullptr;
            for (HitConnection *connection : qAsConst(m_connections)) {
                if (connection->isIdle()) {
                    idle = connection;
                    break;
                }
            }
            if (!idle) {
                if (m_connections.size() >= kMaxConnections)
                    return;
                // Owned by this client. Connections are never removed from the list, so at most
                // six ever exist.
                idle = new HitConnection(QUrl(m_collectUrl), this);
                connect(idle, &HitConnection::finished, this, &GAnalytics::replyFinished);
                m_connections << idle;
            }
            idle->post(m_waiting.dequeue());
        }
    }

    static constexpr int kMaxConnections = 6;
    QVector<HitConnection *> m_connections;
    // Complete HTTP requests not yet given to a connection.
    QQueue<QByteArray> m_waiting;
    int m_outstanding = 0;
    QString m_trackingId;
    QString m_clientId;
    QString m_collectUrl;
    QString m_userAgent;
    QString m_appName;
    QString m_appVersion;
    QString m_screenResolution;
    QString m_userLanguage;
    // Set only in replyFinished and never cleared for the lifetime of this object.
    bool m_sendingDisabled = false;
    // Non-null only while waitForIdle is running its loop.
    QEventLoop *m_waitLoop = nullptr;
};
