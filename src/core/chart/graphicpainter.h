// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

class GraphicItem;
class QPainter;
class QRectF;

/// The chart's layers in drawing order; relays their repaint requests.
class GraphicPainter : public QObject
{
    Q_OBJECT

public:
    explicit GraphicPainter(QObject *parent = nullptr);

    /// Appends a layer, drawn over the ones added before it.
    void addItem(const QSharedPointer<GraphicItem> &item);

    /// Draws every layer into the same rectangle, in order.
    void paint(QPainter *painter, const QRectF &rect);

signals:
    void updateNeeded();

private:
    QList<QSharedPointer<GraphicItem>> m_items;
};
