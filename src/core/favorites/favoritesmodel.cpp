// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "favoritesmodel.h"

#include "calc/basecalc.h"
#include "calc/calcmapkeys.h"

#include <QDebug>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {

const QString kArray = QStringLiteral("Favorites");
const QString kTitle = QStringLiteral("title");
const QString kIcon = QStringLiteral("icon");
const QString kPayment = QStringLiteral("payment");
const QString kType = QStringLiteral("type");

const char *const kRoleKeys[] = {"type", "title", "icon", "price", "payment", "rate", "term"};

enum class Kind { Text, Real, Integer };

// What every key of a favorite was written as; the store may give any of them back as
// text. The calculation's keys are typed by its own table.
Kind kindOf(const QString &key)
{
    if (key == kPayment)
        return Kind::Real;
    CalcMapKey::Type type;
    if (!CalcMapKeys::typeOf(key, &type))
        return Kind::Text;
    switch (type) {
    case CalcMapKey::Integer:
        return Kind::Integer;
    case CalcMapKey::Real:
        return Kind::Real;
    case CalcMapKey::Date:
    case CalcMapKey::Text:
        break;
    }
    return Kind::Text;
}

// The stored value in the type it was written with; invalid when it cannot be one.
QVariant restore(const QString &key, const QVariant &stored)
{
    switch (kindOf(key)) {
    case Kind::Real: {
        bool ok = false;
        const double value = stored.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(value) ? QVariant(value) : QVariant();
    }
    case Kind::Integer: {
        bool ok = false;
        const QString text = stored.toString().trimmed();
        const int value = text.toInt(&ok);
        if (ok)
            return value;
        // Tolerate "30.0": an integer written through a real by hand or by an older build.
        const double real = text.toDouble(&ok);
        if (ok && std::isfinite(real) && real == std::trunc(real) && std::abs(real) <= 1e9)
            return static_cast<int>(real);
        return {};
    }
    case Kind::Text:
        break;
    }
    return stored.canConvert<QString>() ? QVariant(stored.toString()) : stored;
}

} // namespace

FavoritesModel::FavoritesModel(QObject *parent)
    : QAbstractListModel(parent)
{
    load();
}

int FavoritesModel::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children.
    return parent.isValid() ? 0 : m_items.size();
}

QVariant FavoritesModel::data(const QModelIndex &index, int role) const
{
    if (role < TypeRole || role > TermRole || index.row() < 0 || index.row() >= m_items.size())
        return {};
    return m_items.at(index.row()).value(QLatin1String(kRoleKeys[role - TypeRole]));
}

QHash<int, QByteArray> FavoritesModel::roleNames() const
{
    // The type is read through getItem, not by a delegate.
    QHash<int, QByteArray> names;
    for (int role = TitleRole; role <= TermRole; ++role)
        names.insert(role, kRoleKeys[role - TypeRole]);
    return names;
}

QVariantMap FavoritesModel::getItem(int i) const
{
    if (i < 0 || i >= m_items.size())
        return {};
    return m_items.at(i);
}

int FavoritesModel::addCalc(const QString &title, const QString &iconUrl, BaseCalc *calc)
{
    if (!calc) {
        qWarning("<3b7d52e1> No calculation to add to the favorites");
        return -1;
    }

    const int n = m_items.size();
    beginInsertRows(QModelIndex(), n, n);
    QVariantMap item;
    item.insert(kTitle, title);
    item.insert(kIcon, iconUrl);
    item.insert(kPayment, calc->headlinePayment());
    calc->saveToMap(item);
    item.insert(kType, calc->kind());
    m_items.append(item);
    endInsertRows();
    emit rowCountChanged();

    save();
    return m_items.size() - 1;
}

void FavoritesModel::deleteItem(int i)
{
    if (i < 0 || i >= m_items.size()) {
        qWarning().noquote() << "<164355f5> Invalid index" << i;
        return;
    }
    beginRemoveRows(QModelIndex(), i, i);
    m_items.removeAt(i);
    endRemoveRows();
    emit rowCountChanged();
    save();
}

void FavoritesModel::changeItem(int i, const QString &title, const QString &iconUrl)
{
    if (i < 0 || i >= m_items.size()) {
        qWarning().noquote() << "<164355f5> Invalid index" << i;
        return;
    }
    QVariantMap &item = m_items[i];
    item.insert(kTitle, title);
    item.insert(kIcon, iconUrl);
    const QModelIndex changed = index(i);
    emit dataChanged(changed, changed, {});
    save();
}

void FavoritesModel::load()
{
    beginResetModel();
    QList<QVariantMap> items;
    QSettings settings;
    const int size = settings.beginReadArray(kArray);

    // Read only the entries present: a damaged size must not make us walk millions
    // of empty indexes.
    QList<int> present;
    const QStringList groups = settings.childGroups();
    for (const QString &group : groups) {
        bool ok = false;
        const int number = group.toInt(&ok);
        if (ok && number >= 1 && number <= size)
            present.append(number);
    }
    std::sort(present.begin(), present.end());
    if (present.size() < size)
        qWarning("<7a06c3d8> Favorites: %d of %d entries missing in the store", int(size - present.size()),
                 size);

    for (int number : qAsConst(present)) {
        settings.setArrayIndex(number - 1);
        QVariantMap item;
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            const QVariant value = restore(key, settings.value(key));
            if (value.isValid())
                item.insert(key, value);
            else
                qWarning().noquote() << "<7a06c3d8> Favorites: damaged value of" << key << "in entry"
                                     << number;
        }
        items.append(item);
    }
    settings.endArray();

    m_items = items;
    endResetModel();
    emit rowCountChanged();
}

void FavoritesModel::save() const
{
    QSettings settings;
    // Start from an empty group: an entry that moved up must not inherit keys of the
    // longer entry that was stored at its number before.
    settings.remove(kArray);
    settings.beginWriteArray(kArray, m_items.size());
    for (int i = 0; i < m_items.size(); ++i) {
        settings.setArrayIndex(i);
        const QVariantMap &item = m_items.at(i);
        for (auto it = item.constBegin(); it != item.constEnd(); ++it)
            settings.setValue(it.key(), it.value());
    }
    settings.endArray();
}
