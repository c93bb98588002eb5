#pragma once

#include <QList>
#include <QMetaType>
#include <QVariant>

/// The three stacked parts of one chart bar, bottom to top.
struct BarValue
{
    double principal = 0;
    double interest = 0;
    double taxes = 0;
};

/// One bar per year of a schedule.
using BarValueList = QList<BarValue>;
/// One curve point per bar.
using CurveValueList = QList<double>;

Q_DECLARE_METATYPE(BarValue)
Q_DECLARE_METATYPE(BarValueList)
Q_DECLARE_METATYPE(CurveValueList)

/// Registers the value-list meta-types on first call and returns the cached ids.
int barValueListTypeId();
int curveValueListTypeId();

/// Blends two value lists for QML animations of `var` properties; an invalid
/// variant when `from` is not a value list.
QVariant interpolateValueLists(const QVariant &from, const QVariant &to, qreal progress);
