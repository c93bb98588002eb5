// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monthcursor.h"
#include "paymentrow.h"

#include <QDate>

/// The dates of a schedule's payments: monthly ones start.addMonths(i); semi-monthly
/// ones the 1st and the 15th of each month from the start month; the others every
/// `stepDays` days from the 1st of the start month. Without a start date the payments
/// are undated, yet their months still count (extras, adjustments) from a fixed month.
class PaymentCalendar
{
public:
    PaymentCalendar(const QDate &start, int perYear, int stepDays)
        : m_start(start)
        , m_perYear(perYear)
        , m_stepDays(stepDays)
        , m_first(start.isValid() ? QDate(start.year(), start.month(), 1) : QDate(2001, 1, 1))
    { }

    bool monthly() const { return m_perYear == 12; }
    /// The 1st of the start month (the fixed month without a start).
    QDate firstOfMonth() const { return m_first; }

    /// Payment `i`'s date; null without a start.
    QDate dateOf(qint64 i) const
    {
        if (!m_start.isValid())
            return QDate();
        return monthly() ? m_start.addMonths(int(i)) : reckonedDate(i);
    }

    /// Payment `i`'s date, reckoned from the fixed month without a start.
    QDate reckonedDate(qint64 i) const
    {
        if (monthly())
            return (m_start.isValid() ? m_start : m_first).addMonths(int(i));
        if (m_stepDays == 0) {
            const qint64 month = i >= 0 ? i / 2 : (i - 1) / 2;
            return m_first.addMonths(int(month)).addDays(i - 2 * month == 1 ? 14 : 0);
        }
        return QDate::fromJulianDay(m_first.toJulianDay() + i * m_stepDays);
    }

    /// The first payment on or after the 1st of month `month` from the start month.
    qint64 paymentOfMonth(qint64 month) const
    {
        if (monthly())
            return month;
        if (m_stepDays == 0)
            return 2 * month;
        const qint64 days = m_first.addMonths(int(month)).toJulianDay() - m_first.toJulianDay();
        return (days + m_stepDays - 1) / m_stepDays;
    }

    /// Dates the first `count` rows.
    void fill(PaymentRow *rows, int count) const
    {
        if (monthly()) {
            MonthCursor(m_start).fill(rows, count);
            return;
        }
        for (int i = 0; i < count; ++i)
            rows[i].date = dateOf(i);
    }

private:
    QDate m_start;
    int m_perYear;
    int m_stepDays;
    QDate m_first;
};
