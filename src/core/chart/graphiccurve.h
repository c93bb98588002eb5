#pragma once

#include "calc/valuelists.h"
#include "graphicitem.h"

/// The layer of the balance curve: a red line through one point per bar, with a
/// small white marker on every point.
class GraphicCurve : public GraphicItem
{
    Q_OBJECT

public:
    explicit GraphicCurve(QObject *parent = nullptr);

    const CurveValueList &values() const { return m_values; }
    /// Takes the list unless it already shares its data; always asks for a repaint.
    void setValues(const CurveValueList &values);

    void paint(QPainter *painter, const QRectF &rect) override;

private:
    CurveValueList m_values;
};
