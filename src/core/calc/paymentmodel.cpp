// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paymentmodel.h"

PaymentModel::PaymentModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

// Views only ever pass the invalid root as parent here, so the whole schedule is reported as the
// root's children.
int PaymentModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children of their own.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant PaymentModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // Rows outside the list, any column but 0, and roles other than the five below all give an
    // empty QVariant.
    if (!index.isValid() || index.column() != 0 || row < 0 || row >= m_rows.size())
        return QVariant();
    const PaymentRow &r = m_rows.at(row);
    switch (role) {
    case DateRole:
        return r.date;
    case PrincipalRole:
        return r.principal;
    case InterestRole:
        return r.interest;
    case TaxesRole:
        return r.taxes;
    case BalanceRole:
        return r.balance;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> PaymentModel::roleNames() const
{
    // Built on the first call and reused after it; these names are what QML delegates use to read
    // each row's fields.
    static const QHash<int, QByteArray> names{
        {DateRole, QByteArrayLiteral("date")},         {PrincipalRole, QByteArrayLiteral("principal")},
        {InterestRole, QByteArrayLiteral("interest")}, {TaxesRole, QByteArrayLiteral("taxes")},
        {BalanceRole, QByteArrayLiteral("balance")},
    };
    return names;
}

void PaymentModel::setRows(const PaymentRows &rows)
{
    beginResetModel();
    // Skips the assignment when the model already holds this very block; the reset and the signal
    // still run, so views are refreshed.
    if (!m_rows.isSharedWith(rows))
        m_rows = rows;
    endResetModel();
    emit rowCountChanged();
}
