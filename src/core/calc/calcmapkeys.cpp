// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcmapkeys.h"

#include <QDate>
#include <QObject>

namespace CalcMapKeys {

namespace {

// Scans one table by stored name and sets *type only on a match, so a miss leaves the caller's
// value untouched.
template<std::size_t N>
bool find(const CalcMapKey (&keys)[N], const QString &key, CalcMapKey::Type *type)
{
    for (const CalcMapKey &k : keys) {
        if (key == QLatin1String(k.name)) {
            *type = k.type;
            return true;
        }
    }
    return false;
}

} // namespace

bool typeOf(const QString &key, CalcMapKey::Type *type)
{
    // The tables are tried in this order and the search stops at the first hit; "price" sits in
    // four tables and "downPayment", "tax", "insurance", "pmi" and "hoa" in two, all typed Real,
    // so whichever table answers gives the same type.
    return find(common, key, type) || find(mortgage, key, type) || find(loan, key, type)
           || find(refinance, key, type) || find(affordability, key, type);
}

void read(QObject *calc, const QVariantMap &map, const CalcMapKey *keys, std::size_t count)
{
    for (const CalcMapKey *k = keys; k != keys + count; ++k) {
        // A missing key falls back to absentText first (paymentFrequency gives "monthly"), then to
        // a non-zero absent (armAdjustMonths gives 12), else to an invalid QVariant, which the
        // conversions below turn into 0, empty text or a null date.
        const QVariant absent = k->absentText    ? QVariant(QString::fromLatin1(k->absentText))
                                : k->absent != 0 ? QVariant(k->absent)
                                                 : QVariant();
        const QVariant stored = map.value(QLatin1String(k->name), absent);
        QVariant value;
        switch (k->type) {
        case CalcMapKey::Integer:
            value = stored.toInt();
            break;
        case CalcMapKey::Real:
            value = stored.toDouble();
            break;
        case CalcMapKey::Date:
            // Text that is not ISO, or is empty, yields an invalid QDate.
            value = QDate::fromString(stored.toString(), Qt::ISODate);
            break;
        case CalcMapKey::Text:
            value = stored.toString();
            break;
        }
        calc->setProperty(k->property, value);
    }
}

void write(const QObject *calc, QVariantMap &map, const CalcMapKey *keys, std::size_t count)
{
    for (const CalcMapKey *k = keys; k != keys + count; ++k) {
        // With absentText the key counts as unused while the property still equals that text
        // (paymentFrequency "monthly"); otherwise while it converts to 0, so extraOnceDate is
        // dropped while extraOnce is 0.
        const QVariant condition = k->writtenWhile ? calc->property(k->writtenWhile) : QVariant();
        const bool unused =
            k->absentText ? condition.toString() == QLatin1String(k->absentText) : condition.toDouble() == 0;
        if (k->writtenWhile && unused) {
            // Removed rather than skipped, so a value from an earlier save into the same map does
            // not linger.
            map.remove(QLatin1String(k->name));
            continue;
        }
        const QVariant value = calc->property(k->property);
        switch (k->type) {
        case CalcMapKey::Integer:
            map[QLatin1String(k->name)] = value.toInt();
            break;
        case CalcMapKey::Real:
            map[QLatin1String(k->name)] = value.toDouble();
            break;
        case CalcMapKey::Date:
            map[QLatin1String(k->name)] = value.toDate().toString(Qt::ISODate);
            break;
        case CalcMapKey::Text:
            map[QLatin1String(k->name)] = value.toString();
            break;
        }
    }
}

} // namespace CalcMapKeys
