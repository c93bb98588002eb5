// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdfreport.h"

#include "calc/basecalc.h"
#include "calc/valuelists.h"
#include "chart/graphicbars.h"
#include "chart/graphiccurve.h"
#include "chart/graphicpainter.h"
#include "chart/palette.h"
#include "tools.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSharedPointer>

#include <cmath>

namespace {

// Points (1/72 inch).
constexpr double kMargin = 48;
// Row, header, caption and footer heights are in points, the unit the writer draws in at 72 dpi.
constexpr double kRowHeight = 14;
constexpr double kHeaderHeight = 24;
constexpr double kCaptionHeight = 20;
constexpr double kFooterHeight = 24;
// One line of the inputs or results columns, and also the height of the chart's heading row.
constexpr double kLineHeight = 17;
// Page 1: title, favorite's title and date of export, then the two columns of lines.
constexpr double kTitleBlockHeight = 78;
// Between the columns and the chart's heading, and from that heading to the chart.
constexpr double kChartGap = 28;
constexpr double kChartHeadingGap = 6;
// The chart's height in points; layOut places it below the two columns, so a taller chart pushes
// nothing else down.
constexpr double kChartHeight = 200;
// The chart is drawn in the screen's pixels (1/96 inch), so its gaps, lines and
// markers keep their proportions.
constexpr double kPixel = 0.75;
// Measured in chart pixels: 20 px is 15 pt left empty above and below the layers, and drawAxes has
// to match it.
constexpr double kChartBorder = 20;
// Left of the chart, the amounts of its scale.
constexpr double kAxisWidth = 56;
// The bars' gap, as the bar layer draws them (in the chart's pixels).
constexpr double kBarGap = 4;

// A round step that cuts `span` into about `parts` parts: 1, 2 or 5 times a power of ten.
double roundStep(double span, int parts)
{
    // Example: span 137000 in 4 parts gives raw 34250 and power 10000; 10000 and 20000 are too
    // small, so the step is 50000.
    const double raw = span / parts;
    // A zero, negative, NaN or infinite span yields 0, which drawAxes reads as no scale to draw.
    if (!(raw > 0) || !std::isfinite(raw))
        return 0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    return 10 * power;
}

const QColor kText(QStringLiteral("#222"));
const QColor kGrayText(QStringLiteral("#888"));
const QColor kAccent(QStringLiteral("#3a7fee"));
const QColor kLine(QStringLiteral("#ccc"));
const QColor kRowShade(QStringLiteral("#f1f1f1"));

// The interface's font, also where the window has not loaded it (tests, benchmarks).
QString reportFontFamily()
{
    // The static lambda runs once per process; an empty family name results when the resource font
    // cannot be registered.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/SegoeWP.ttf"));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

// The colours of the screen table's column bars; the charges share its taxes colour.
QColor columnColor(ScheduleTable::Column column)
{
    // Tax, Insurance, HOA and PMI fall to the default branch and share the taxes colour.
    switch (column) {
    case ScheduleTable::Date:
        return Palette::tableDate();
    case ScheduleTable::Principal:
        return Palette::tablePrincipal();
    case ScheduleTable::Interest:
        return Palette::tableInterest();
    case ScheduleTable::Balance:
        return Palette::tableBalance();
    default:
        return Palette::tableTaxes();
    }
}

// Reads a Qt property by name, so a kind without that property yields 0 and its line is left out;
// present, when given, reports whether the property exists.
double readDouble(const QObject &object, const char *name, bool *present = nullptr)
{
    const QVariant value = object.property(name);
    if (present)
        *present = value.isValid();
    return value.isValid() ? value.toDouble() : 0.0;
}

} // namespace

PdfReport::PdfReport(const BaseCalc &calc, const QString &title, const QString &currencyLocale,
                     const QDate &exportDate)
    : m_calc(calc)
    , m_table(calc)
    , m_title(title)
    , m_currencyLocale(currencyLocale)
    , m_exportDate(exportDate)
    , m_fontFamily(reportFontFamily())
{
    // The layout needs the input and result lines, which call back into money, percent and month,
    // so it runs after every member is set.
    layOut();
}

QPageSize::PageSizeId PdfReport::pageSizeFor(const QString &currencyLocale)
{
    // The comparison is exact: any other string, even another spelling of the same locale, gets
    // A4.
    return currencyLocale == QLatin1String("en-US") ? QPageSize::Letter : QPageSize::A4;
}

void PdfReport::layOut()
{
    // Letter is 612 by 792 pt, so the content area is 516 wide and 792 - 96 - 24 = 672 tall,
    // leaving the footer band below it.
    m_paper = QPageSize(pageSizeFor(m_currencyLocale)).size(QPageSize::Point);
    m_content = QRectF(kMargin, kMargin, m_paper.width() - 2 * kMargin,
                       m_paper.height() - 2 * kMargin - kFooterHeight);
    const double tableHeight = m_content.height() - kCaptionHeight - kHeaderHeight;
    // On Letter (672 - 20 - 24) / 14 gives 44 rows a page, on A4 48; the floor of 1 keeps
    // pageCount and the page loop from dividing or stepping by zero.
    m_rowsPerPage = qMax(1, int(tableHeight / kRowHeight));

    // Title block, then inputs and results side by side, then the chart.
    const int lines = qMax(inputLines().size(), resultLines().size()) + 1;
    // The +1 is each column's heading. Example: 8 lines in the longer column gives 9 lines, so the
    // chart's top is 48 + 78 + 153 + 28 + 17 + 6 = 330 pt.
    const double top = m_content.top() + kTitleBlockHeight + lines * kLineHeight + kChartGap + kLineHeight
                       + kChartHeadingGap;
    // The chart starts kAxisWidth to the right of the content so drawAxes can put its amounts in
    // that strip.
    m_chart = QRectF(m_content.left() + kAxisWidth, top, m_content.width() - kAxisWidth, kChartHeight);
}

// An empty schedule has no totals line either, so the report is then page 1 alone.
int PdfReport::tableLineCount() const
{
    // The schedule's rows and the totals under them.
    return m_table.rowCount() > 0 ? m_table.rowCount() + 1 : 0;
}

int PdfReport::pageCount() const
{
    // Ceiling division: 360 monthly rows plus totals are 361 lines, which is 9 table pages of 44
    // on Letter, 10 pages with page 1.
    return 1 + (tableLineCount() + m_rowsPerPage - 1) / m_rowsPerPage;
}

QRectF PdfReport::chartRect() const
{
    return m_chart;
}

QString PdfReport::money(double value, bool fractional) const
{
    // The rest of a paid-off balance (a few billionths either way) is no money.
    if (std::abs(value) < 0.005)
        value = 0;
    // fractional is passed on unchanged; the axis labels ask for amounts without cents.
    return Tools::currencyText(m_currencyLocale, value, fractional);
}

QString PdfReport::month(const QDate &date) const
{
    //: The date format of a month and year: MMM the short month name, yyyy the year.
    return date.isValid() ? QLocale().toString(date, tr("MMM, yyyy")) : QString();
}

QString PdfReport::percent(double fraction) const
{
    //: A percentage; %1 is the number.
    return tr("%1%").arg(QLocale().toString(fraction * 100, 'f', 3));
}

QVector<PdfReport::Line> PdfReport::inputLines() const
{
    // The report passes itself as the SummaryFormat, so the calculation's own lines use this
    // report's money, percent and month.
    QVector<Line> lines = m_calc.inputSummary(*this);

    // Extra payments, where the calculation has them at all.
    const double monthly = readDouble(m_calc, "extraMonthly");
    if (monthly > 0)
        lines << Line{tr("Extra every month"), money(monthly)};
    const double yearly = readDouble(m_calc, "extraYearly");
    if (yearly > 0)
        lines << Line{tr("Extra every year"), money(yearly)};
    const double once = readDouble(m_calc, "extraOnce");
    if (once > 0) {
        // Without a valid date the one-time extra shows its amount alone.
        const QDate date = m_calc.property("extraOnceDate").toDate();
        lines << Line{tr("One-time extra"),
                      date.isValid() ? tr("%1 in %2").arg(money(once), month(date)) : money(once)};
    }
    // The lower-payment note appears only alongside at least one extra payment.
    if ((monthly > 0 || yearly > 0 || once > 0) && m_calc.extraLowersPayment())
        lines << Line{tr("Extra payments"), tr("Lower the payment")};
    return lines;
}

QVector<PdfReport::Line> PdfReport::resultLines() const
{
    QVector<Line> lines = m_calc.resultSummary(*this);
    // The difference of the two totals as shown, to the cent.
    const double interest = readDouble(m_calc, "totalInterest");
    // Both sums are rounded to cents before subtracting. Example: interest 1000.004 and saved
    // 0.003 give 100001 - 100000, so 0.01 is shown, matching the two totals as printed.
    const double saved =
        (std::llround((readDouble(m_calc, "interestSaved") + interest) * 100) - std::llround(interest * 100))
        / 100.0;
    if (saved > 0)
        lines << Line{tr("Interest saved by extras"), money(saved)};
    // The date of change is the first payment plus the fixed years: 5 fixed years adds 60 months.
    if (m_calc.armFirstAdjustedPayment() > 0) {
        const QDate change = m_calc.firstPaymentDate().addMonths(12 * m_calc.armFixedYears());
        lines << Line{tr("Payment from %1").arg(month(change)), money(m_calc.armFirstAdjustedPayment())}
              << Line{tr("Highest payment"), money(m_calc.armHighestPayment())}
              << Line{tr("Highest rate"), percent(m_calc.armHighestRate())};
    }
    if (m_calc.finalPayment() > 0 && m_calc.extraLowersPayment())
        lines << Line{tr("Payment at the end"), money(m_calc.finalPayment())};
    return lines;
}

bool PdfReport::write(QIODevice *device)
{
    QPdfWriter writer(device);
    // At 72 dpi one painter unit is one point, so the layout's constants are drawn to scale.
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("Pellimore"));
    writer.setTitle(m_title.isEmpty() ? m_calc.kindTitle() : m_title);
    // Zero margins make painter coordinates start at the paper's corner; the size matches the one
    // layOut measured.
    writer.setPageLayout(QPageLayout(QPageSize(pageSizeFor(m_currencyLocale)), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));

    QPainter painter;
    if (!painter.begin(&writer)) {
        m_error = tr("The document could not be drawn.");
        return false;
    }
    // Page 1 is drawn even for a schedule with no rows.
    drawFirstPage(painter);
    drawFooter(painter, 1);
    int page = 1;
    for (int first = 0; first < tableLineCount(); first += m_rowsPerPage) {
        // newPage comes before each table page because page 1 is already open.
        writer.newPage();
        ++page;
        drawTablePage(painter, first, qMin(m_rowsPerPage, tableLineCount() - first));
        drawFooter(painter, page);
    }
    painter.end();
    return true;
}

void PdfReport::drawFirstPage(QPainter &p) const
{
    QFont font(m_fontFamily);
    double y = m_content.top();

    font.setPointSizeF(24);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kText);
    p.drawText(QRectF(m_content.left(), y, m_content.width(), 32), Qt::AlignLeft | Qt::AlignVCenter,
               m_calc.kindTitle());
    y += 34;

    font.setBold(false);
    font.setPointSizeF(13);
    p.setFont(font);
    if (!m_title.isEmpty()) {
        // A long favorite title is cut with an ellipsis at the content width rather than run off
        // the page.
        const QString title = p.fontMetrics().elidedText(m_title, Qt::ElideRight, int(m_content.width()));
        p.drawText(QRectF(m_content.left(), y, m_content.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                   title);
    }
    y += 22;

    font.setPointSizeF(9);
    p.setFont(font);
    p.setPen(kGrayText);
    //: The date format of a whole date: MMMM the month's name, d the day, yyyy the year.
    const QString exported = QLocale().toString(m_exportDate, tr("MMMM d, yyyy"));
    p.drawText(QRectF(m_content.left(), y, m_content.width(), 14), Qt::AlignLeft | Qt::AlignVCenter,
               tr("Exported on %1").arg(exported));
    // The three steps, 34 + 22 + 22, make up kTitleBlockHeight, which layOut assumed when placing
    // the chart; the two must change together.
    y += 22;

    // Two equal columns with a 24 pt gap: on Letter each is (516 - 24) / 2 = 246 pt wide.
    const double columnWidth = (m_content.width() - 24) / 2;
    drawLines(p, QRectF(m_content.left(), y, columnWidth, m_chart.top() - y), tr("Inputs"), inputLines());
    drawLines(p, QRectF(m_content.left() + columnWidth + 24, y, columnWidth, m_chart.top() - y),
              tr("Results"), resultLines());

    // A kind without a schedule has no payoff to draw.
    if (m_calc.hasSchedule())
        drawChart(p);
}

void PdfReport::drawLines(QPainter &p, const QRectF &rect, const QString &heading,
                          const QVector<Line> &lines) const
{
    QFont font(m_fontFamily);
    font.setPointSizeF(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kAccent);
    double y = rect.top();
    p.drawText(QRectF(rect.left(), y, rect.width(), kLineHeight), Qt::AlignLeft | Qt::AlignVCenter, heading);
    y += kLineHeight + 2;

    font.setPointSizeF(10);
    font.setBold(false);
    p.setFont(font);
    // Metrics are taken for the PDF device so widths match what is drawn there.
    const QFontMetricsF metrics(font, p.device());
    for (const Line &line : lines) {
        const QRectF row(rect.left(), y, rect.width(), kLineHeight);
        // The value is measured first and always drawn whole; the label gets what is left less 8
        // pt and is elided.
        const double valueWidth = metrics.horizontalAdvance(line.value);
        p.setPen(kText);
        p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, line.value);
        const QString label =
            metrics.elidedText(line.label, Qt::ElideRight, qMax(0.0, rect.width() - valueWidth - 8));
        p.setPen(kGrayText);
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, label);
        y += kLineHeight;
        p.setPen(QPen(kLine, 0.5));
        // The half-point rule sits half a point up so it stays within the row just drawn.
        p.drawLine(QPointF(rect.left(), y - 0.5), QPointF(rect.right(), y - 0.5));
    }
}

void PdfReport::drawChart(QPainter &p) const
{
    QFont font(m_fontFamily);
    font.setPointSizeF(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kAccent);
    // The heading row sits in the space layOut reserved between the columns and the chart.
    const QRectF heading(m_content.left(), m_chart.top() - kLineHeight - kChartHeadingGap, m_content.width(),
                         kLineHeight);
    p.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, tr("Payoff date"));
    font.setBold(false);
    p.setFont(font);
    p.setPen(kText);
    p.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, month(m_calc.lastPaymentDate()));

    // The chart's own layers, as on the details page (always by year).
    auto bars = QSharedPointer<GraphicBars>::create();
    auto curve = QSharedPointer<GraphicCurve>::create();
    const QVariant barData = m_calc.annualGraphicBars();
    const QVariant curveData = m_calc.annualGraphicCurve();
    // A variant of another type leaves that layer without values, so a kind without annual data
    // draws an empty chart.
    if (barData.userType() == barValueListTypeId())
        bars->setValues(barData.value<BarValueList>());
    if (curveData.userType() == curveValueListTypeId())
        curve->setValues(curveData.value<CurveValueList>());
    // Both layers and drawAxes share one maximum, so bars, curve and the amounts on the side line
    // up.
    bars->setMaximum(m_calc.graphicMaximum());
    curve->setMaximum(m_calc.graphicMaximum());
    GraphicPainter chart;
    chart.addItem(bars);
    chart.addItem(curve);

    // Axes go first so their faint lines lie under the bars.
    drawAxes(p, bars->values().size());

    p.save();
    p.translate(m_chart.topLeft());
    // After scaling the layers work in pixels: a 460 pt wide chart is 613.3 px wide and 266.7 px
    // tall.
    p.scale(kPixel, kPixel);
    const double width = m_chart.width() / kPixel;
    const double height = m_chart.height() / kPixel;
    // The layers get the height less 20 px above and below, which drawAxes mirrors when it places
    // its scale.
    chart.paint(&p, QRectF(0, kChartBorder, width, height - 2 * kChartBorder));
    p.restore();

    // A legend, since the page has no table header beside the chart.
    font.setPointSizeF(9);
    p.setFont(font);
    const QFontMetricsF metrics(font, p.device());
    const struct
    {
        QString text;
        QColor color;
        bool shown;
    } keys[] = {{tr("Principal"), Palette::chartPrincipal(), true},
                {tr("Interest"), Palette::chartInterest(), true},
                {tr("Taxes"), Palette::chartTaxes(), m_table.hasTaxes()},
                {tr("Balance"), Palette::chartBalance(), true}};
    double x = m_chart.left();
    const double y = m_chart.bottom() + 4;
    for (const auto &key : keys) {
        if (!key.shown)
            continue;
        p.fillRect(QRectF(x, y + 3, 10, 8), key.color);
        p.setPen(kGrayText);
        p.drawText(QRectF(x + 14, y, 200, 14), Qt::AlignLeft | Qt::AlignVCenter, key.text);
        // Each key takes a 10 pt swatch, a 4 pt space, its text and a 16 pt gap before the next.
        x += 14 + metrics.horizontalAdvance(key.text) + 16;
    }
}

void PdfReport::drawAxes(QPainter &p, int years) const
{
    // Where the layers draw: the chart's rectangle less its border above and below.
    const double top = m_chart.top() + kChartBorder * kPixel;
    const double bottom = m_chart.bottom() - kChartBorder * kPixel;
    const double maximum = m_calc.graphicMaximum();
    QFont font(m_fontFamily);
    font.setPointSizeF(7);
    p.setFont(font);

    // Amounts up the side, at round steps, with faint lines across.
    const double step = roundStep(maximum, 4);
    if (step > 0) {
        // The tolerance keeps a line at exactly the maximum despite rounding in repeated sums.
        // Example: maximum 137000 with step 50000 gives lines at 0, 50000 and 100000.
        for (double amount = 0; amount <= maximum * (1 + 1e-9); amount += step) {
            // Amount 0 is at the bottom and the maximum at the top.
            const double y = bottom - (bottom - top) * amount / maximum;
            p.setPen(QPen(kLine, 0.4));
            p.drawLine(QPointF(m_chart.left(), y), QPointF(m_chart.right(), y));
            p.setPen(kGrayText);
            p.drawText(QRectF(m_content.left(), y - 6, kAxisWidth - 4, 12), Qt::AlignRight | Qt::AlignVCenter,
                       money(amount, false));
        }
    }

    // Years along the bottom, under their bars, as many as fit side by side.
    const PaymentRows &rows = m_calc.annualRows();
    // The count is capped at the annual rows, so rows.at(i) stays in range.
    years = qMin(years, rows.size());
    if (years <= 0)
        return;
    const double gap = kBarGap * kPixel;
    // Bars are assumed spaced as the bar layer draws them: 30 years on 460 pt with a 3 pt gap
    // gives (460 - 87) / 30 = 12.43 pt bars.
    const double barWidth = (m_chart.width() - gap * (years - 1)) / years;
    const QFontMetricsF metrics(font, p.device());
    const double labelWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 6;
    // If a label needs 26 pt and a bar with its gap takes 15.43 pt, every second year is labelled.
    const int every = qMax(1, int(std::ceil(labelWidth / (barWidth + gap))));
    p.setPen(kGrayText);
    for (int i = 0; i < years; i += every) {
        const QDate date = rows.at(i).date;
        // A year without a valid date is skipped, but the others keep their places under their
        // bars.
        if (!date.isValid())
            continue;
        const double centre = m_chart.left() + i * (barWidth + gap) + barWidth / 2;
        p.drawText(QRectF(centre - labelWidth / 2, bottom + 2, labelWidth, 10),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(date.year()));
    }
}

void PdfReport::drawTablePage(QPainter &p, int firstRow, int rowCount) const
{
    const QVector<ScheduleTable::Column> &columnIds = m_table.columns();
    const int columns = columnIds.size();
    // Every column gets the same width, whatever its contents.
    const double columnWidth = m_content.width() / columns;
    const double padding = 6;
    QFont font(m_fontFamily);

    font.setPointSizeF(9);
    p.setFont(font);
    p.setPen(kGrayText);
    double y = m_content.top();
    // The caption names the table's grouping: by payment for frequencies other than monthly,
    // otherwise by month or by year.
    const QString caption = m_table.isByDay() ? tr("%1: payment schedule by payment").arg(m_calc.kindTitle())
                            : m_table.isMonthly()
                                ? tr("%1: payment schedule by month").arg(m_calc.kindTitle())
                                : tr("%1: payment schedule by year").arg(m_calc.kindTitle());
    p.drawText(QRectF(m_content.left(), y, m_content.width(), kCaptionHeight - 6),
               Qt::AlignLeft | Qt::AlignVCenter, caption);
    y += kCaptionHeight;

    // The header as on screen: captions over coloured bars.
    p.fillRect(QRectF(m_content.left(), y, m_content.width(), kHeaderHeight), kRowShade);
    font.setBold(true);
    p.setFont(font);
    for (int c = 0; c < columns; ++c) {
        // The cell is 3 pt short of the header so the coloured bar fits beneath its caption.
        const QRectF cell(m_content.left() + c * columnWidth, y, columnWidth, kHeaderHeight - 3);
        p.setPen(kText);
        p.drawText(cell.adjusted(padding, 0, -padding, 0),
                   (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                   ScheduleTable::columnName(columnIds.at(c)));
        p.fillRect(QRectF(cell.left(), cell.bottom(), columnWidth, 3), columnColor(columnIds.at(c)));
    }
    y += kHeaderHeight;

    font.setBold(false);
    p.setFont(font);
    for (int i = 0; i < rowCount; ++i) {
        const int index = firstRow + i;
        // The line after the last row: each column's total, the balance left at the end.
        const bool totals = index == m_table.rowCount();
        if (totals) {
            p.setPen(QPen(kLine, 0.5));
            p.drawLine(QPointF(m_content.left(), y), QPointF(m_content.right(), y));
            font.setBold(true);
            p.setFont(font);
        } else if (i % 2 == 1) {
            p.fillRect(QRectF(m_content.left(), y, m_content.width(), kRowHeight), kRowShade);
        }
        QStringList cells;
        for (const ScheduleTable::Column column : columnIds) {
            if (column == ScheduleTable::Date) {
                // Dates show as a full day for payments by day, a month for monthly tables, or
                // only the year.
                const QDate date = totals ? QDate() : m_table.row(index).date;
                cells << (totals ? tr("Total")
                          : date.isValid()
                              ? (m_table.isByDay() ? QLocale().toString(date, QStringLiteral("MMM d, yyyy"))
                                 : m_table.isMonthly() ? month(date)
                                                       : QString::number(date.year()))
                              : QString());
            } else {
                // Amounts come from the table's running totals in cents; on the totals line the
                // balance is the one left after the last row.
                const qint64 cents = totals ? m_table.totalCents(column) : m_table.cents(index, column);
                cells << money(cents / 100.0);
            }
        }
        p.setPen(kText);
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(m_content.left() + c * columnWidth + padding, y, columnWidth - 2 * padding,
                              kRowHeight);
            p.drawText(cell, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, cells.at(c));
        }
        y += kRowHeight;
    }
    // A closing rule goes under the last row of every page.
    p.setPen(QPen(kLine, 0.5));
    p.drawLine(QPointF(m_content.left(), y), QPointF(m_content.right(), y));
}

void PdfReport::drawFooter(QPainter &p, int page) const
{
    QFont font(m_fontFamily);
    font.setPointSizeF(8);
    p.setFont(font);
    p.setPen(kGrayText);
    // The footer line ends 48 pt above the paper's edge, inside the band below the content: on
    // Letter 732 to 744, 12 pt under the content's bottom at 720.
    const QRectF rect(m_content.left(), m_paper.height() - kMargin - 12, m_content.width(), 12);
    // pageCount is counted again for each page, so the total agrees with the pages write produces.
    p.drawText(rect, Qt::AlignCenter, tr("Page %1 of %2").arg(page).arg(pageCount()));
}
