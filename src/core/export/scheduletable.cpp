// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheduletable.h"

#include "calc/basecalc.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

ScheduleTable::ScheduleTable(const BaseCalc &calc)
    : m_rows(calc.currentModel()->rows())
    , m_taxes(calc.hasTaxes())
    , m_byDay(calc.paymentsPerYear() != 12)
{
    // The mode counts as of the last recalculation, like the rows; a mode changed
    // since then has not reached the table yet.
    if (m_rows.isSharedWith(calc.monthlyRows()))
        m_monthly = true;
    else if (m_rows.isSharedWith(calc.annualRows()))
        m_monthly = false;
    else
        m_monthly = calc.mode() == BaseCalc::Monthly;
    roundByRunningTotals(calc);

    m_columns = {Date, Principal, Interest};
    for (const Column charge : {Tax, Insurance, Hoa, Pmi}) {
        const QVector<qint64> &running = m_running.at(charge);
        if (std::any_of(running.cbegin(), running.cend(), [](qint64 total) { return total != 0; }))
            m_columns << charge;
    }
    m_columns << Balance;
}

void ScheduleTable::roundByRunningTotals(const BaseCalc &calc)
{
    const int count = m_rows.size();
    for (QVector<qint64> &running : m_running)
        running.resize(count);
    if (count == 0)
        return;

    // A mortgage's taxes column holds tax, insurance, HOA and PMI; the first three are
    // the same every month, PMI is the rest.
    const bool charges = calc.hasTaxes();
    // Each payment's share of them, for another frequency than monthly.
    const double share = m_byDay ? 12.0 / calc.paymentsPerYear() : 1.0;
    const double taxMonthly = calc.taxPerMonth() * share;
    const double insuranceMonthly = calc.insurancePerMonth() * share;
    const double hoaMonthly = calc.hoaPerMonth() * share;

    // Years are summed from the months, so that the charges can be told apart.
    const PaymentRows &source = m_monthly ? m_rows : calc.monthlyRows();
    const bool byMonth = m_monthly || source.isEmpty();
    const PaymentRows &months = byMonth ? m_rows : source;
    m_openingCents = std::llround((months.first().balance + months.first().principal) * 100);

    std::array<double, Balance + 1> sums{};
    int row = 0;
    const auto close = [&](int i) {
        for (const Column c : {Principal, Interest, Tax, Insurance, Hoa, Pmi})
            m_running[c][i] = std::llround(sums[c] * 100);
    };
    for (int m = 0; m < months.size() && row < count; ++m) {
        const PaymentRow &r = months.at(m);
        if (!byMonth && m > 0 && r.date.year() != months.at(m - 1).date.year())
            close(row++);
        if (row >= count)
            break;
        sums[Principal] += r.principal;
        sums[Interest] += r.interest;
        if (charges) {
            // A year row stands for as many months as it holds.
            sums[Tax] += taxMonthly;
            sums[Insurance] += insuranceMonthly;
            sums[Hoa] += hoaMonthly;
            sums[Pmi] += r.taxes - taxMonthly - insuranceMonthly - hoaMonthly;
        }
        if (byMonth)
            close(row++);
    }
    if (!byMonth && row < count)
        close(row++);
    // Rows the months did not reach keep the last totals.
    for (; row < count; ++row) {
        for (const Column c : {Principal, Interest, Tax, Insurance, Hoa, Pmi})
            m_running[c][row] = row > 0 ? m_running[c][row - 1] : 0;
    }
    for (int i = 0; i < count; ++i)
        m_running[Balance][i] = m_openingCents - m_running[Principal][i];
}

qint64 ScheduleTable::cents(int i, Column column) const
{
    const QVector<qint64> &running = m_running.at(column);
    if (column == Balance)
        return running.at(i);
    return running.at(i) - (i > 0 ? running.at(i - 1) : 0);
}

qint64 ScheduleTable::totalCents(Column column) const
{
    const QVector<qint64> &running = m_running.at(column);
    return running.isEmpty() ? 0 : running.last();
}

namespace {

// The English names, also the CSV header that other programs read.
const char *englishName(ScheduleTable::Column column)
{
    switch (column) {
    case ScheduleTable::Date:
        return QT_TRANSLATE_NOOP("ScheduleTable", "Date");
    case ScheduleTable::Principal:
        return QT_TRANSLATE_NOOP("ScheduleTable", "Principal");
    case ScheduleTable::Interest:
        return QT_TRANSLATE_NOOP("ScheduleTable", "Interest");
    case ScheduleTable::Tax:
        return QT_TRANSLATE_NOOP("ScheduleTable", "Tax");
    case ScheduleTable::Insurance:
        return QT_TRANSLATE_NOOP("ScheduleTable", "Insurance");
    case ScheduleTable::Pmi:
        return QT_TRANSLATE_NOOP("ScheduleTable", "PMI");
    case ScheduleTable::Hoa:
        return QT_TRANSLATE_NOOP("ScheduleTable", "HOA");
    case ScheduleTable::Balance:
        return QT_TRANSLATE_NOOP("ScheduleTable", "Balance");
    }
    return "";
}

} // namespace

QString ScheduleTable::columnName(Column column)
{
    return QCoreApplication::translate("ScheduleTable", englishName(column));
}

QStringList ScheduleTable::header() const
{
    QStringList names;
    for (const Column c : m_columns)
        names << QLatin1String(englishName(c));
    return names;
}

QStringList ScheduleTable::fields(int i) const
{
    QStringList result;
    for (const Column c : m_columns)
        result << (c == Date ? dateText(m_rows.at(i).date) : centsText(cents(i, c)));
    return result;
}

QString ScheduleTable::dateText(const QDate &date) const
{
    if (!date.isValid())
        return QString();
    if (!m_monthly)
        return date.toString(QStringLiteral("yyyy"));
    // Payments of another frequency fall on days, several in a month.
    return date.toString(m_byDay ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM"));
}

QString ScheduleTable::toCsv() const
{
    QString text;
    text.reserve((m_rows.size() + 1) * 64);
    const auto appendLine = [&text](const QStringList &fields) {
        for (int i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text += csvField(fields.at(i));
        }
        text += QLatin1String("\r\n");
    };
    appendLine(header());
    for (int i = 0; i < m_rows.size(); ++i)
        appendLine(fields(i));
    return text;
}

QString ScheduleTable::toTsv() const
{
    QString text;
    text.reserve((m_rows.size() + 1) * 64);
    const auto appendLine = [&text](QStringList fields) {
        // A tab or a line break inside a field would split it in the spreadsheet.
        for (QString &field : fields) {
            for (QChar &c : field) {
                if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    c = QLatin1Char(' ');
            }
        }
        text += fields.join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    };
    appendLine(header());
    for (int i = 0; i < m_rows.size(); ++i)
        appendLine(fields(i));
    return text;
}

QString ScheduleTable::number(double value)
{
    if (!std::isfinite(value))
        return QString();
    QString text = QString::number(value, 'f', 2);
    // A tiny negative rest (a balance of -1e-9) rounds to "-0.00".
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QString ScheduleTable::centsText(qint64 cents)
{
    const qint64 whole = cents / 100;
    const qint64 rest = std::abs(cents % 100);
    const QString sign = cents < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return QStringLiteral("%1%2.%3").arg(sign).arg(whole).arg(rest, 2, 10, QLatin1Char('0'));
}

QString ScheduleTable::csvField(const QString &text)
{
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                             || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
