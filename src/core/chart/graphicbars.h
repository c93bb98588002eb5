// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calc/valuelists.h"
#include "graphicitem.h"

/// The layer of stacked yearly bars: principal at the bottom, interest above it,
/// taxes on top, each part fading from its colour to white.
class GraphicBars : public GraphicListItem<BarValueList>
{
    Q_OBJECT

public:
    using GraphicListItem::GraphicListItem;

protected:
    void paintValues(QPainter *painter, const QRectF &rect) override;
};
