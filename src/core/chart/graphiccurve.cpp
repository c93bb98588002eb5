// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphiccurve.h"
#include "palette.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QtGlobal>

void GraphicCurve::paintValues(QPainter *painter, const QRectF &rect)
{
    const int n = values().size();

    const double step = rect.width() / n;
    const double h = rect.height();
    const double bottom = rect.y() + h;
    const double m = maximum();

    QVector<QPointF> points;
    points.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QPointF point(rect.x() + step / 2 + i * step, bottom - h * values().at(i) / m);
        // A value that is not a number has no place on the chart.
        if (qIsFinite(point.y()))
            points.append(point);
    }
    if (points.isEmpty())
        return;

    static const QColor lineColor = Palette::chartBalance();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    QPainterPath path;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    painter->setPen(QPen(lineColor, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);

    // The markers go on last, so the line passes under them.
    painter->setPen(QPen(lineColor, 1));
    painter->setBrush(Qt::white);
    for (const QPointF &point : points)
        painter->drawEllipse(QRectF(point.x() - 2, point.y() - 2, 4, 4));

    painter->restore();
}
