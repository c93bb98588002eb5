// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/paymentrow.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class BaseCalc;

/// The schedule a details page shows (by month or by year) as rows of plain text
/// fields: ISO dates and amounts with a dot and two decimals, so that spreadsheets
/// read them as numbers in any locale. A mortgage's charges get a column each (tax,
/// insurance, HOA, PMI), those that are zero throughout left out.
///
/// Money is rounded by running totals: a cell is the rounded total up to its row
/// minus the rounded total before it, so each column sums to its rounded total and
/// each balance is the previous one minus the principal, to the cent.
class ScheduleTable
{
public:
    enum Column { Date, Principal, Interest, Tax, Insurance, Pmi, Hoa, Balance };

    /// The rows of `calc`'s current model, as of its last recalculation.
    explicit ScheduleTable(const BaseCalc &calc);

    bool isMonthly() const { return m_monthly; }
    /// Whether the rows are payments on days rather than of months (another frequency).
    bool isByDay() const { return m_monthly && m_byDay; }
    /// Whether the calculation has charges besides principal and interest (a mortgage).
    bool hasTaxes() const { return m_taxes; }
    int rowCount() const { return m_rows.size(); }
    const PaymentRow &row(int i) const { return m_rows.at(i); }

    /// The columns shown: Date, Principal, Interest, the charges that are not all zero, Balance.
    const QVector<Column> &columns() const { return m_columns; }
    /// "Date", "Principal", "Interest", ["Tax", "Insurance", "HOA", "PMI",] "Balance", in
    /// English whatever the language, for the programs that read the CSV.
    QStringList header() const;
    /// A column's name in the interface's language.
    static QString columnName(Column column);
    /// The fields of row `i` in the header's order.
    QStringList fields(int i) const;
    /// "YYYY-MM" by month, "YYYY" by year; empty for a row without a date.
    QString dateText(const QDate &date) const;

    /// Row `i`'s amount of a money column, in cents, rounded by running totals.
    qint64 cents(int i, Column column) const;
    /// The rounded total of a money column (for Balance: the last balance).
    qint64 totalCents(Column column) const;

    /// RFC 4180: comma separated, "\r\n" after every line, fields quoted only when needed.
    QString toCsv() const;
    /// Tab separated, one line per row, for pasting into a spreadsheet.
    QString toTsv() const;

    /// `value` with a dot and two decimals; never "-0.00", "nan" or "inf".
    static QString number(double value);
    /// `cents` with a dot and two decimals.
    static QString centsText(qint64 cents);
    /// A CSV field, quoted (inner quotes doubled) when it holds a comma, a quote or a line break.
    static QString csvField(const QString &text);

private:
    void roundByRunningTotals(const BaseCalc &calc);

    PaymentRows m_rows;
    bool m_monthly = true;
    bool m_taxes = false;
    /// The payments fall on days (a frequency other than monthly).
    bool m_byDay = false;
    QVector<Column> m_columns;
    // Per money column (indexed by Column), the rounded running total after each row.
    std::array<QVector<qint64>, Balance + 1> m_running;
    qint64 m_openingCents = 0;
};
