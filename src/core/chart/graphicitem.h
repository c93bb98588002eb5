// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QPainter;
class QRectF;

/// One layer of the chart: a vertical scale and a drawing operation. A value v is
/// drawn h × v / maximum above the bottom of the rectangle it is painted into.
class GraphicItem : public QObject
{
    Q_OBJECT

public:
    explicit GraphicItem(QObject *parent = nullptr);

    /// The value drawn at the full height of the rectangle; 100 at first.
    double maximum() const { return m_maximum; }
    /// Stores a maximum that differs under fuzzy comparison and asks for a repaint.
    void setMaximum(double value);

    virtual void paint(QPainter *painter, const QRectF &rect) = 0;

signals:
    void updateNeeded();

protected:
    /// Whether heights can be worked out at all: a maximum of 0 (an all-zero
    /// schedule), a negative or a non-finite one leaves the layer blank.
    bool hasScale() const;

private:
    double m_maximum = 100;
};

/// A layer that draws one value list, kept as it is handed in.
template<typename List>
class GraphicListItem : public GraphicItem
{
public:
    using GraphicItem::GraphicItem;

    const List &values() const { return m_values; }
    /// Takes the list unless it already shares its data; always asks for a repaint.
    void setValues(const List &values)
    {
        if (!m_values.isSharedWith(values))
            m_values = values;
        emit updateNeeded();
    }

    /// Draws nothing without values or a scale to draw them at.
    void paint(QPainter *painter, const QRectF &rect) final
    {
        if (!m_values.isEmpty() && hasScale())
            paintValues(painter, rect);
    }

protected:
    /// Draws values(), of which there is at least one, at a valid scale.
    virtual void paintValues(QPainter *painter, const QRectF &rect) = 0;

private:
    List m_values;
};
