// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/valuelists.h"
#include "graphicitem.h"

/// The layer of the balance curve: a red line through one point per bar, with a
/// small white marker on every point.
class GraphicCurve : public GraphicListItem<CurveValueList>
{
    Q_OBJECT

public:
    using GraphicListItem::GraphicListItem;

protected:
    void paintValues(QPainter *painter, const QRectF &rect) override;
};
