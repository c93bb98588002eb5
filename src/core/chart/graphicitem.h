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
