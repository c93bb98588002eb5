#pragma once

#include "calc/valuelists.h"
#include "graphicitem.h"

/// The layer of stacked yearly bars: principal at the bottom, interest above it,
/// taxes on top, each part fading from its colour to white.
class GraphicBars : public GraphicItem
{
    Q_OBJECT

public:
    explicit GraphicBars(QObject *parent = nullptr);

    const BarValueList &values() const { return m_values; }
    /// Takes the list unless it already shares its data; always asks for a repaint.
    void setValues(const BarValueList &values);

    void paint(QPainter *painter, const QRectF &rect) override;

private:
    BarValueList m_values;
};
