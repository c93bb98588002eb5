// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scheduletable.h"

#include "calc/basecalc.h"
#include "calc/mortgagecalc.h"

#include <QCoreApplication>

#include <cmath>

// Whether the table has a "Taxes" column depends only on whether `calc` is a MortgageCalc, not on
// the rows; the rows are held by implicit sharing, so the isSharedWith tests below can tell which
// of the calculator's lists they came from.
ScheduleTable::ScheduleTable(const BaseCalc &calc)
    : m_rows(calc.currentModel()->rows())
    , m_taxes(qobject_cast<const MortgageCalc *>(&calc) != nullptr)
{
    // The mode counts as of the last recalculation, like the rows; a mode changed
    // since then has not reached the table yet.
    if (m_rows.isSharedWith(calc.monthlyRows()))
        m_monthly = true;
    else if (m_rows.isSharedWith(calc.annualRows()))
        m_monthly = false;
    else
        m_monthly = calc.mode() == BaseCalc::Monthly;
}

QStringList ScheduleTable::header() const
{
    // The column order here is the one fields() must follow, so a column added here must be added
    // there at the same place.
    QStringList names{QCoreApplication::translate("ScheduleTable", "Date"),
                      QCoreApplication::translate("ScheduleTable", "Principal"),
                      QCoreApplication::translate("ScheduleTable", "Interest")};
    if (m_taxes)
        names << QCoreApplication::translate("ScheduleTable", "Taxes");
    names << QCoreApplication::translate("ScheduleTable", "Balance");
    return names;
}

// `i` must lie in 0..rowCount() - 1; QVector::at does not check it in release builds.
QStringList ScheduleTable::fields(int i) const
{
    const PaymentRow &r = m_rows.at(i);
    QStringList result{dateText(r.date), number(r.principal), number(r.interest)};
    if (m_taxes)
        result << number(r.taxes);
    result << number(r.balance);
    return result;
}

QString ScheduleTable::dateText(const QDate &date) const
{
    // An invalid date gives an empty field, so the line still has its full number of columns.
    if (!date.isValid())
        return QString();
    // Monthly rows such as March 2030 read "2030-03"; annual rows read only "2030".
    return date.toString(m_monthly ? QStringLiteral("yyyy-MM") : QStringLiteral("yyyy"));
}

QString ScheduleTable::toCsv() const
{
    QString text;
    // A rough guess of 64 characters per line, for the header and every row, so that the text
    // seldom has to grow while it is built.
    text.reserve((m_rows.size() + 1) * 64);
    const auto appendLine = [&text](const QStringList &fields) {
        for (int i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            // Each field is quoted on its own, so only fields holding a separator, a quote or a
            // line break get quotes.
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
    // The fields arrive by value so that the loop below may change them without touching the
    // caller's list.
    const auto appendLine = [&text](QStringList fields) {
        // A tab or a line break inside a field would split it in the spreadsheet.
        for (QString &field : fields) {
            for (QChar &c : field) {
                if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    c = QLatin1Char(' ');
            }
        }
        // TSV has no quoting, so the fields are cleaned above instead and joined as they are.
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
    // NaN and infinity give an empty field rather than "nan" or "inf", which a spreadsheet would
    // read as text.
    if (!std::isfinite(value))
        return QString();
    // QString::number always writes in the C locale, with a dot and no group separators, whatever
    // the default locale is.
    QString text = QString::number(value, 'f', 2);
    // A tiny negative rest (a balance of -1e-9) rounds to "-0.00".
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QString ScheduleTable::csvField(const QString &text)
{
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                             || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Inner quotes are doubled: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
