// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphicitem.h"

#include <QtGlobal>

GraphicItem::GraphicItem(QObject *parent)
    : QObject(parent)
{ }

void GraphicItem::setMaximum(double value)
{
    if (qFuzzyCompare(value, m_maximum))
        return;
    m_maximum = value;
    emit updateNeeded();
}

bool GraphicItem::hasScale() const
{
    // A NaN or infinite maximum fails the first test and 0 or a negative one the second; either
    // way the layers draw nothing.
    return qIsFinite(m_maximum) && m_maximum > 0;
}
