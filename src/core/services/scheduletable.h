// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/paymentrow.h"

#include <QString>
#include <QStringList>

class BaseCalc;

/// The schedule a details page shows (by month or by year, with the "Taxes" column
/// for a mortgage) as rows of plain text fields: ISO dates and amounts with a dot
/// and two decimals, so that spreadsheets read them as numbers in any locale.
class ScheduleTable
{
public:
    /// The rows of `calc`'s current model, as of its last recalculation.
    explicit ScheduleTable(const BaseCalc &calc);

    bool isMonthly() const { return m_monthly; }
    bool hasTaxes() const { return m_taxes; }
    int rowCount() const { return m_rows.size(); }
    const PaymentRow &row(int i) const { return m_rows.at(i); }

    /// "Date", "Principal", "Interest", ["Taxes",] "Balance".
    QStringList header() const;
    /// The fields of row `i` in the header's order.
    QStringList fields(int i) const;
    /// "YYYY-MM" by month, "YYYY" by year; empty for a row without a date.
    QString dateText(const QDate &date) const;

    /// RFC 4180: comma separated, "\r\n" after every line, fields quoted only when needed.
    QString toCsv() const;
    /// Tab separated, one line per row, for pasting into a spreadsheet.
    QString toTsv() const;

    /// `value` with a dot and two decimals; never "-0.00", "nan" or "inf".
    static QString number(double value);
    /// A CSV field, quoted (inner quotes doubled) when it holds a comma, a quote or a line break.
    static QString csvField(const QString &text);

private:
    PaymentRows m_rows;
    bool m_monthly = true;
    bool m_taxes = false;
};
