// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QQuickPaintedItem>
#include <QSharedPointer>
#include <QVariant>

class GraphicBars;
class GraphicCurve;
class GraphicCurveSet;
class GraphicPainter;

/// The payoff chart: stacked yearly bars with the balance curve over them. It only
/// draws the value lists and the maximum it is given.
class Graphic : public QQuickPaintedItem
{
    Q_OBJECT
    /// The bars, a BarValueList; anything else clears them.
    Q_PROPERTY(QVariant barData READ barData WRITE setBarData NOTIFY barDataChanged)
    /// The curve points, a CurveValueList; anything else clears them.
    Q_PROPERTY(QVariant curveData READ curveData WRITE setCurveData NOTIFY curveDataChanged)
    /// Empty space above and below the drawing, in pixels; 0 at first.
    Q_PROPERTY(qreal border READ border WRITE setBorder NOTIFY borderChanged)
    /// More curves on the same scale, over the bars and the curve: a list of
    /// CurveValueLists (or of arrays of numbers); empty at first.
    Q_PROPERTY(QVariantList curves READ curves WRITE setCurves NOTIFY curvesChanged)
    /// The colour of each of those curves, in order; empty at first.
    Q_PROPERTY(QVariantList curveColors READ curveColors WRITE setCurveColors NOTIFY curveColorsChanged)
    /// The value drawn at the full height of the drawing; 100 at first.
    Q_PROPERTY(qreal maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)

public:
    explicit Graphic(QQuickItem *parent = nullptr);
    ~Graphic() override;

    QVariant barData() const;
    void setBarData(const QVariant &data);

    QVariant curveData() const;
    void setCurveData(const QVariant &data);

    QVariantList curves() const;
    void setCurves(const QVariantList &curves);

    QVariantList curveColors() const;
    void setCurveColors(const QVariantList &colors);

    qreal border() const { return m_border; }
    void setBorder(qreal border);

    qreal maximum() const;
    void setMaximum(qreal maximum);

    /// Random bars whose parts each lie below maximum / 3; empty when maximum < 3.
    Q_INVOKABLE QVariant generateDemoValues(int cnt, int maximum) const;
    /// Random curve points below maximum; empty when maximum < 1.
    Q_INVOKABLE QVariant generateDemoCurveValues(int cnt, int maximum) const;

    void paint(QPainter *painter) override;

signals:
    void barDataChanged();
    void curveDataChanged();
    void curvesChanged();
    void curveColorsChanged();
    void borderChanged();
    void maximumChanged();

private:
    void requestRepaint();

    QSharedPointer<GraphicPainter> m_painter;
    QSharedPointer<GraphicBars> m_bars;
    QSharedPointer<GraphicCurve> m_curve;
    QSharedPointer<GraphicCurveSet> m_curveSet;
    qreal m_border = 0;
};
