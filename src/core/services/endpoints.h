// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

/// The hosts and identifiers the program talks to, read once: the build's defaults,
/// each overridden by the environment variable of the same name when it is set.
/// Offered to the documents as the singleton `Endpoints`.
class Endpoints : public QObject
{
    Q_OBJECT
    /// Maker's web service: version check, postal-code lookup, rates search.
    Q_PROPERTY(QString serviceUrl READ serviceUrl CONSTANT)
    /// Analytics collection host (the path "/collect" is added by the client).
    Q_PROPERTY(QString analyticsUrl READ analyticsUrl CONSTANT)
    Q_PROPERTY(QString trackingId READ trackingId CONSTANT)
    /// Rates provider: home page, its site name, image server, product-criteria host.
    Q_PROPERTY(QString providerUrl READ providerUrl CONSTANT)
    Q_PROPERTY(QString providerSite READ providerSite CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString criteriaUrl READ criteriaUrl CONSTANT)
    Q_PROPERTY(QString qualityControlEmail READ qualityControlEmail CONSTANT)
    Q_PROPERTY(QString partnerId READ partnerId CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString organizationDomain READ organizationDomain CONSTANT)
    /// Transfer time-out of one rates search, in milliseconds.
    Q_PROPERTY(int ratesTimeoutMs READ ratesTimeoutMs CONSTANT)
    /// Longest wait for undelivered analytics hits at exit, in milliseconds.
    Q_PROPERTY(int analyticsWaitMs READ analyticsWaitMs CONSTANT)

public:
    /// The one instance, created on first use from the environment of that moment.
    static Endpoints *instance();

    QString serviceUrl() const { return m_serviceUrl; }
    QString analyticsUrl() const { return m_analyticsUrl; }
    QString trackingId() const { return m_trackingId; }
    QString providerUrl() const { return m_providerUrl; }
    QString providerSite() const { return m_providerSite; }
    QString imageUrl() const { return m_imageUrl; }
    QString criteriaUrl() const { return m_criteriaUrl; }
    QString qualityControlEmail() const { return m_qualityControlEmail; }
    QString partnerId() const { return m_partnerId; }
    QString supportEmail() const { return m_supportEmail; }
    QString organizationDomain() const { return m_organizationDomain; }
    int ratesTimeoutMs() const { return m_ratesTimeoutMs; }
    int analyticsWaitMs() const { return m_analyticsWaitMs; }

private:
    Endpoints();

    QString m_serviceUrl;
    QString m_analyticsUrl;
    QString m_trackingId;
    QString m_providerUrl;
    QString m_providerSite;
    QString m_imageUrl;
    QString m_criteriaUrl;
    QString m_qualityControlEmail;
    QString m_partnerId;
    QString m_supportEmail;
    QString m_organizationDomain;
    int m_ratesTimeoutMs;
    int m_analyticsWaitMs;
};
