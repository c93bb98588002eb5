// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/valuelists.h"
#include "graphicitem.h"

#include <QColor>
#include <QList>

/// The layer of several balance curves on one scale, each in its own colour. The
/// points of every curve are spread over the width as the longest curve's are: the
/// first at the left edge, the last of the longest at the right edge.
class GraphicCurveSet : public GraphicItem
{
    Q_OBJECT

public:
    explicit GraphicCurveSet(QObject *parent = nullptr);

    const QList<CurveValueList> &curves() const { return m_curves; }
    void setCurves(const QList<CurveValueList> &curves);
    const QList<QColor> &colors() const { return m_colors; }
    /// Curve i takes colour i; curves without one are drawn in grey.
    void setColors(const QList<QColor> &colors);

    void paint(QPainter *painter, const QRectF &rect) override;

private:
    QList<CurveValueList> m_curves;
    QList<QColor> m_colors;
};
