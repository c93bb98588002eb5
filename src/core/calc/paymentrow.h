// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QVector>

/// One schedule row: a monthly payment, or a calendar year of them.
struct PaymentRow
{
    QDate date;
    double interest = 0;
    double principal = 0;
    double balance = 0;
    double taxes = 0;
};

Q_DECLARE_TYPEINFO(PaymentRow, Q_MOVABLE_TYPE);

/// A whole schedule in one implicitly shared block. The calculator's list and the
/// models showing it hold the same block; nobody writes to a block once it is
/// handed out (a write through a shared copy would detach, never alter the others).
using PaymentRows = QVector<PaymentRow>;
