// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphicbars.h"
#include "palette.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QtGlobal>

namespace {

constexpr double kGap = 4;

// One part of a bar: its colour at its own top, white at its own bottom.
void fillPart(QPainter *painter, double left, double top, double width, double height, const QColor &color)
{
    QLinearGradient gradient(0, top, 0, top + height);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, Qt::white);
    painter->fillRect(QRectF(left, top, width, height), QBrush(gradient));
}

} // namespace

void GraphicBars::paintValues(QPainter *painter, const QRectF &rect)
{
    const int n = values().size();

    const double barWidth = (rect.width() - kGap * (n - 1)) / n;
    // More bars than the width can hold with their gaps: nothing sensible to draw.
    if (barWidth <= 0)
        return;

    static const QColor taxesColor = Palette::chartTaxes();
    static const QColor interestColor = Palette::chartInterest();
    static const QColor principalColor = Palette::chartPrincipal();

    const double h = rect.height();
    const double bottom = rect.y() + h;
    const double m = maximum();
    double left = rect.x();
    for (const BarValue &value : values()) {
        const double hp = h * value.principal / m;
        const double hi = h * value.interest / m;
        const double ht = h * value.taxes / m;
        const double top = bottom - (hp + hi + ht);
        if (qIsFinite(top)) {
            fillPart(painter, left, top, barWidth, ht, taxesColor);
            fillPart(painter, left, top + ht, barWidth, hi, interestColor);
            fillPart(painter, left, top + ht + hi, barWidth, hp, principalColor);
        }
        left += barWidth + kGap;
    }
}
