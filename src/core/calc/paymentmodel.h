// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paymentrow.h"

#include <QAbstractListModel>

/// One payment schedule (monthly or yearly rows) as a flat list model for the
/// payment table. Filled only by the calculator that owns it.
class PaymentModel : public QAbstractListModel
{
    Q_OBJECT
    /// Number of rows; signalled after every refill, also when it stays the same.
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)

public:
    enum Role {
        DateRole = Qt::UserRole + 1,
        PrincipalRole,
        InterestRole,
        TaxesRole,
        BalanceRole,
    };
    Q_ENUM(Role)

    explicit PaymentModel(QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The rows shown, shared with the owning calculator.
    const PaymentRows &rows() const { return m_rows; }

    /// Resets the model to `rows` (shared, not copied) and signals the row count,
    /// on every call.
    void setRows(const PaymentRows &rows);

signals:
    void rowCountChanged();

private:
    PaymentRows m_rows;
};
