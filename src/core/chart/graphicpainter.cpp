// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphicpainter.h"

#include "graphicitem.h"

GraphicPainter::GraphicPainter(QObject *parent)
    : QObject(parent)
{ }

void GraphicPainter::addItem(const QSharedPointer<GraphicItem> &item)
{
    if (!item)
        return;
    m_items.append(item);
    connect(item.data(), &GraphicItem::updateNeeded, this, &GraphicPainter::updateNeeded,
            Qt::DirectConnection);
    emit updateNeeded();
}

void GraphicPainter::paint(QPainter *painter, const QRectF &rect)
{
    const QList<QSharedPointer<GraphicItem>> items = m_items;
    for (const QSharedPointer<GraphicItem> &item : items) {
        // A reference of our own keeps the layer alive while it draws.
        const QSharedPointer<GraphicItem> layer = item;
        layer->paint(painter, rect);
    }
}
