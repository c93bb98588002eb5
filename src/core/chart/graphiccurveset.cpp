// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphiccurveset.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QtGlobal>

GraphicCurveSet::GraphicCurveSet(QObject *parent)
    : GraphicItem(parent)
{ }

void GraphicCurveSet::setCurves(const QList<CurveValueList> &curves)
{
    // Stored and repainted on every call, with no check for an equal list.
    m_curves = curves;
    emit updateNeeded();
}

void GraphicCurveSet::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
    emit updateNeeded();
}

void GraphicCurveSet::paint(QPainter *painter, const QRectF &rect)
{
    // The longest curve sets the horizontal spacing shared by all curves.
    int longest = 0;
    for (const CurveValueList &curve : qAsConst(m_curves))
        longest = qMax(longest, curve.size());
    // Nothing to draw without points, and without a scale the division by m below is not
    // meaningful.
    if (longest == 0 || !hasScale())
        return;

    // Longest 5 over width 400 gives step 100 and points at x 0, 100, …, 400 from the left; a
    // single point has no span, so step is 0 and it sits at the centre.
    const double step = longest > 1 ? rect.width() / (longest - 1) : 0;
    const double left = longest > 1 ? rect.x() : rect.center().x();
    const double h = rect.height();
    const double bottom = rect.y() + h;
    const double m = maximum();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    for (int c = 0; c < m_curves.size(); ++c) {
        const CurveValueList &curve = m_curves.at(c);
        QPainterPath path;
        // Tracks whether the path has a current point to draw a line from.
        bool started = false;
        for (int i = 0; i < curve.size(); ++i) {
            const QPointF point(left + i * step, bottom - h * curve.at(i) / m);
            // A value that is not a number breaks the line.
            if (!qIsFinite(point.y())) {
                // The next finite point then opens a new subpath with moveTo instead of joining
                // across the gap.
                started = false;
                continue;
            }
            if (started)
                path.lineTo(point);
            else
                path.moveTo(point);
            started = true;
        }
        // A colour that is missing or invalid falls back to grey.
        const QColor color =
            c < m_colors.size() && m_colors.at(c).isValid() ? m_colors.at(c) : QColor(Qt::gray);
        painter->setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Each curve is one path in its own pen, so later curves lie over earlier ones.
        painter->drawPath(path);
    }
    painter->restore();
}
