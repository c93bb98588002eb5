// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paymentrow.h"

#include <QDate>

/// Dates schedule rows with start.addMonths(0), start.addMonths(1), ... A schedule
/// needs up to 1,200 of them per recalculation, so in the common range (years from 1
/// on) they come from plain arithmetic: the first of each month moves on by the
/// month's length and the start day is clamped to the month, exactly as addMonths
/// clamps it. Elsewhere (null dates, years before 1, very far years) addMonths itself
/// answers.
class MonthCursor
{
public:
    explicit MonthCursor(const QDate &start)
        : m_start(start)
    {
        if (!start.isValid())
            return;
        start.getDate(&m_year, &m_month, &m_day);
        m_fast = m_year >= 1 && m_year <= kFastYearLimit;
        m_firstJd = start.toJulianDay() - (m_day - 1);
    }

    /// Writes the next `count` dates into the rows' date fields.
    void fill(PaymentRow *rows, int count)
    {
        if (!m_fast) {
            for (int i = 0; i < count; ++i)
                rows[i].date = m_start.addMonths(m_index++);
            return;
        }
        // Locals, so that the loop keeps its state in registers.
        int year = m_year;
        int month = m_month;
        const int day = m_day;
        qint64 firstJd = m_firstJd;
        for (int i = 0; i < count; ++i) {
            const int length = daysInMonth(year, month);
            rows[i].date = QDate::fromJulianDay(firstJd + (day < length ? day : length) - 1);
            firstJd += length;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        m_year = year;
        m_month = month;
        m_firstJd = firstJd;
        m_index += count;
    }

    static bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

    /// Gregorian month length, for years from 1 on.
    static int daysInMonth(int year, int month)
    {
        static const unsigned char lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
    }

private:
    // Far below what the year counter can hold after any int number of months.
    static constexpr int kFastYearLimit = 1000000;

    QDate m_start;
    int m_index = 0;
    bool m_fast = false;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    qint64 m_firstJd = 0;
};
