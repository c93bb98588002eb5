// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "endpoints.h"

#include "buildsettings.h"

#include <QtGlobal>

namespace {

// An unset or empty variable falls back to the build default, so a setting can never be made
// empty.
QString setting(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromUtf8(fallback) : value;
}

// Base URLs are joined with absolute paths, so a trailing slash would double up.
QString baseUrl(const char *name, const char *fallback)
{
    QString url = setting(name, fallback);
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

int milliseconds(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    // Unset, non-integer, zero and negative values all fall back; "0" gives the build default.
    return ok && value > 0 ? value : fallback;
}

} // namespace

Endpoints *Endpoints::instance()
{
    // Created on first call and never deleted; the environment is read only once, so later changes
    // to it are not seen.
    static Endpoints *endpoints = new Endpoints;
    return endpoints;
}

// Every value is read here, once, from the environment or else from the build defaults.
Endpoints::Endpoints()
    : m_serviceUrl(baseUrl("QUARVEL_SERVICE_URL", QUARVEL_DEFAULT_SERVICE_URL))
    , m_analyticsUrl(baseUrl("QUARVEL_ANALYTICS_URL", QUARVEL_DEFAULT_ANALYTICS_URL))
    , m_trackingId(setting("QUARVEL_TRACKING_ID", QUARVEL_DEFAULT_TRACKING_ID))
    , m_providerUrl(baseUrl("QUARVEL_PROVIDER_URL", QUARVEL_DEFAULT_PROVIDER_URL))
    , m_providerSite(setting("QUARVEL_PROVIDER_SITE", QUARVEL_DEFAULT_PROVIDER_SITE))
    , m_imageUrl(baseUrl("QUARVEL_IMAGE_URL", QUARVEL_DEFAULT_IMAGE_URL))
    , m_criteriaUrl(baseUrl("QUARVEL_CRITERIA_URL", QUARVEL_DEFAULT_CRITERIA_URL))
    , m_qualityControlEmail(setting("QUARVEL_QC_EMAIL", QUARVEL_DEFAULT_QC_EMAIL))
    , m_partnerId(setting("QUARVEL_PARTNER_ID", QUARVEL_DEFAULT_PARTNER_ID))
    , m_supportEmail(setting("QUARVEL_SUPPORT_EMAIL", QUARVEL_DEFAULT_SUPPORT_EMAIL))
    , m_organizationDomain(setting("QUARVEL_ORG_DOMAIN", QUARVEL_DEFAULT_ORG_DOMAIN))
    , m_ratesTimeoutMs(milliseconds("QUARVEL_RATES_TIMEOUT_MS", QUARVEL_DEFAULT_RATES_TIMEOUT_MS))
    , m_analyticsWaitMs(milliseconds("QUARVEL_ANALYTICS_WAIT_MS", QUARVEL_DEFAULT_ANALYTICS_WAIT_MS))
{ }
