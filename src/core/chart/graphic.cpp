// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graphic.h"

#include "graphicbars.h"
#include "graphiccurve.h"
#include "graphiccurveset.h"
#include "graphicpainter.h"

#include <QColor>
#include <QRectF>
#include <QtGlobal>
#include <cstdlib>

namespace {

// The variant's list when it holds one or converts to one; an empty list otherwise.
template<typename List>
List toValueList(const QVariant &data, int typeId)
{
    // A variant already of the exact type passes straight through.
    if (data.userType() == typeId)
        return data.value<List>();
    QVariant converted(data);
    // Otherwise Qt's conversion is tried on a copy, since convert changes the variant in place; an
    // invalid variant or a failed conversion gives an empty list, which clears the layer.
    if (converted.isValid() && converted.convert(typeId))
        return converted.value<List>();
    return List();
}

// A layer's list as a variant of the list's registered type.
template<typename List>
QVariant listData(const GraphicListItem<List> &layer, int typeId)
{
    // Builds a variant of the registered type by copying the list from its address.
    return QVariant(typeId, &layer.values());
}

} // namespace

Graphic::Graphic(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_painter(new GraphicPainter)
{
    // With a direct connection, a request from any layer reaches update() at once, in the thread
    // that emitted it.
    connect(m_painter.data(), &GraphicPainter::updateNeeded, this, &Graphic::requestRepaint,
            Qt::DirectConnection);
    // Layers are added bars first, then the single curve, then the curve set, so each is drawn
    // over those before it.
    m_bars.reset(new GraphicBars);
    m_painter->addItem(m_bars);
    m_curve.reset(new GraphicCurve);
    m_painter->addItem(m_curve);
    m_curveSet.reset(new GraphicCurveSet);
    m_painter->addItem(m_curveSet);
}

Graphic::~Graphic() = default;

QVariant Graphic::barData() const
{
    return listData(*m_bars, barValueListTypeId());
}

void Graphic::setBarData(const QVariant &data)
{
    // barDataChanged is emitted on every call, even for an unchanged list; setValues asks for the
    // repaint.
    m_bars->setValues(toValueList<BarValueList>(data, barValueListTypeId()));
    emit barDataChanged();
}

QVariant Graphic::curveData() const
{
    return listData(*m_curve, curveValueListTypeId());
}

void Graphic::setCurveData(const QVariant &data)
{
    m_curve->setValues(toValueList<CurveValueList>(data, curveValueListTypeId()));
    emit curveDataChanged();
}

QVariantList Graphic::curves() const
{
    // Called only so that the CurveValueList type is registered before the curves are wrapped in
    // variants.
    curveValueListTypeId();
    QVariantList out;
    for (const CurveValueList &curve : m_curveSet->curves())
        out.append(QVariant::fromValue(curve));
    return out;
}

void Graphic::setCurves(const QVariantList &curves)
{
    QList<CurveValueList> lists;
    for (const QVariant &curve : curves) {
        // Each entry is tried as a CurveValueList first; the script-array fallback below runs only
        // when that gives nothing.
        CurveValueList list = toValueList<CurveValueList>(curve, curveValueListTypeId());
        // A script array of numbers reads as a list of variants.
        if (list.isEmpty() && curve.userType() == QMetaType::QVariantList) {
            for (const QVariant &value : curve.toList())
                list.append(value.toDouble());
        }
        // Entries that yield nothing still add an empty list, so curve i stays matched with colour
        // i.
        lists.append(list);
    }
    m_curveSet->setCurves(lists);
    emit curvesChanged();
}

QVariantList Graphic::curveColors() const
{
    QVariantList out;
    for (const QColor &color : m_curveSet->colors())
        out.append(color);
    return out;
}

void Graphic::setCurveColors(const QVariantList &colors)
{
    QList<QColor> list;
    // A variant without a colour gives an invalid QColor, which the curve set draws in grey.
    for (const QVariant &color : colors)
        list.append(color.value<QColor>());
    m_curveSet->setColors(list);
    emit curveColorsChanged();
}

void Graphic::setBorder(qreal border)
{
    // A change of border resizes the drawing rectangle, hence the update() below.
    if (qFuzzyCompare(border, m_border))
        return;
    m_border = border;
    emit borderChanged();
    update();
}

qreal Graphic::maximum() const
{
    return m_bars->maximum();
}

void Graphic::setMaximum(qreal maximum)
{
    // Only the bars' maximum is compared, because this setter keeps all three layers equal; each
    // layer's setMaximum sends its own repaint request, so no update() is needed here.
    if (qFuzzyCompare(maximum, m_bars->maximum()))
        return;
    m_bars->setMaximum(maximum);
    m_curve->setMaximum(maximum);
    m_curveSet->setMaximum(maximum);
    emit maximumChanged();
}

QVariant Graphic::generateDemoValues(int cnt, int maximum) const
{
    barValueListTypeId();
    BarValueList list;
    // maximum 10 gives part 3, so each part is 0, 1 or 2; below 3 part is 0 and the guard avoids a
    // modulo by zero.
    const int part = maximum / 3;
    if (part > 0) {
        for (int i = 0; i < cnt; ++i) {
            BarValue value;
            value.interest = std::rand() % part;
            value.principal = std::rand() % part;
            value.taxes = std::rand() % part;
            list.append(value);
        }
    }
    return QVariant::fromValue(list);
}

QVariant Graphic::generateDemoCurveValues(int cnt, int maximum) const
{
    curveValueListTypeId();
    CurveValueList list;
    // The guard avoids a modulo by zero; cnt of 0 or less also yields an empty list.
    if (maximum > 0) {
        for (int i = 0; i < cnt; ++i)
            list.append(std::rand() % maximum);
    }
    return QVariant::fromValue(list);
}

void Graphic::paint(QPainter *painter)
{
    // The border is taken off the top and bottom only: height 200 with border 10 gives y 10 and
    // height 180 at full width.
    const QRectF rect(0, m_border, width(), height() - 2 * m_border);
    // No room left between the borders: nothing to draw into.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    m_painter->paint(painter, rect);
}

void Graphic::requestRepaint()
{
    // Slot for the painter's updateNeeded, which relays every layer's request.
    update();
}
