// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

class BaseCalc;

/// The user's saved calculations with their titles and icons, mirrored in the
/// settings store as the array "Favorites": read once at creation, rewritten whole
/// after every change. The QML singleton `FavoritesModel` of Ondrix 1.0.
class FavoritesModel : public QAbstractListModel
{
    Q_OBJECT
    /// Number of favorites.
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)

public:
    enum Roles {
        TypeRole = Qt::UserRole + 1,
        TitleRole,
        IconRole,
        PriceRole,
        PaymentRole,
        RateRole,
        TermRole,
    };
    Q_ENUM(Roles)

    explicit FavoritesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// A copy of favorite `i`; an empty map when there is none.
    Q_INVOKABLE QVariantMap getItem(int i) const;
    /// Appends a snapshot of `calc` and returns its index; -1 without a calculation.
    Q_INVOKABLE int addCalc(const QString &title, const QString &iconUrl, BaseCalc *calc);
    Q_INVOKABLE void deleteItem(int i);
    /// New title and icon for favorite `i`; the snapshot stays.
    Q_INVOKABLE void changeItem(int i, const QString &title, const QString &iconUrl);

signals:
    void rowCountChanged();

private:
    void load();
    void save() const;

    QList<QVariantMap> m_items;
};
