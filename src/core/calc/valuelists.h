// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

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

/// Registers the value-list meta-types on first call and returns the cached ids.
int barValueListTypeId();
int curveValueListTypeId();

// BarValueList is a plain meta-type, without the converter to a sequential iterable
// that Qt gives every registered QList: with it, QML would unpack the list into a
// script array on every read, and the array written back would no longer be a list.
template<>
struct QMetaTypeId<BarValueList>
{
    enum { Defined = 1 };
    static int qt_metatype_id() { return barValueListTypeId(); }
};
// CurveValueList needs no declaration: it is Qt's own QList<double>, which QML hands
// through as the same list. A declaration of our own would give it a second type id
// that QML does not know.

/// Blends two value lists for QML animations of `var` properties; an invalid
/// variant when `from` is not a value list.
QVariant interpolateValueLists(const QVariant &from, const QVariant &to, qreal progress);
