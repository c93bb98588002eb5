// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/basecalc.h"
#include "scheduletable.h"

#include <QCoreApplication>
#include <QDate>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVector>

class QIODevice;
class QPainter;

/// A printable report of one calculation: page 1 with the title, the date of export,
/// the inputs, the results and the payoff chart drawn by the chart's own layers,
/// then the whole schedule with its header on every page and its totals at the end,
/// all pages numbered. Amounts are rounded by running totals (see ScheduleTable).
/// Coordinates are points from the paper's top left corner.
class PdfReport : private SummaryFormat
{
    Q_DECLARE_TR_FUNCTIONS(PdfReport)

public:
    /// Money follows `currencyLocale` (as on screen); `title` is a favorite's, or empty.
    PdfReport(const BaseCalc &calc, const QString &title, const QString &currencyLocale,
              const QDate &exportDate);

    /// Letter for "en-US", A4 for every other currency setting.
    static QPageSize::PageSizeId pageSizeFor(const QString &currencyLocale);

    /// Writes the whole document; false (and errorString) when nothing could be drawn.
    bool write(QIODevice *device);
    QString errorString() const { return m_error; }

    int pageCount() const;
    /// Where page 1 holds the chart.
    QRectF chartRect() const;

private:
    using Line = SummaryLine;

    void layOut();
    int tableLineCount() const;
    /// The calculation's own lines, then the extra payments where it makes them.
    QVector<Line> inputLines() const;
    QVector<Line> resultLines() const;
    QString money(double value, bool fractional = true) const override;
    QString percent(double fraction) const override;
    QString month(const QDate &date) const override;

    void drawFirstPage(QPainter &p) const;
    void drawLines(QPainter &p, const QRectF &rect, const QString &heading, const QVector<Line> &lines) const;
    void drawChart(QPainter &p) const;
    /// The chart's scale: amounts up the side, the years of `years` bars along the bottom.
    void drawAxes(QPainter &p, int years) const;
    void drawTablePage(QPainter &p, int firstRow, int rowCount) const;
    void drawFooter(QPainter &p, int page) const;

    const BaseCalc &m_calc;
    ScheduleTable m_table;
    QString m_title;
    QString m_currencyLocale;
    QDate m_exportDate;
    QString m_fontFamily;
    QString m_error;
    QSizeF m_paper;
    QRectF m_content;
    QRectF m_chart;
    int m_rowsPerPage = 1;
};
