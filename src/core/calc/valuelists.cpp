// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "valuelists.h"

#include <QtMath>

#include <new>

namespace {

// Destructor hook for the hand-made meta-type: ends the list's life in place and leaves the
// storage, which belongs to the caller, untouched.
void destructBarValueList(void *where)
{
    static_cast<BarValueList *>(where)->~BarValueList();
}

// Construction hook: copy-constructs into `where` when `copy` is given and builds an empty list
// otherwise, both by placement new into caller-owned memory.
void *constructBarValueList(void *where, const void *copy)
{
    if (copy)
        return new (where) BarValueList(*static_cast<const BarValueList *>(copy));
    return new (where) BarValueList;
}

} // namespace

int barValueListTypeId()
{
    // Registered by hand with only construct and destruct hooks, so no converter to a sequential
    // iterable comes with it. The function-local static runs the registration once, on the first
    // call, and every later call returns the same id. MovableType lets Qt relocate the list by raw
    // memory copy.
    static const int id = QMetaType::registerNormalizedType(
        QByteArrayLiteral("BarValueList"), destructBarValueList, constructBarValueList,
        int(sizeof(BarValueList)),
        QMetaType::NeedsConstruction | QMetaType::NeedsDestruction | QMetaType::MovableType, nullptr);
    return id;
}

int curveValueListTypeId()
{
    // The name becomes an alias of QList<double>, which comes with Qt's converter to
    // a sequential iterable.
    static const int id = qRegisterMetaType<CurveValueList>("CurveValueList");
    return id;
}

namespace {

int blendedCount(int fromCount, int toCount, qreal progress)
{
    // Rounds the interpolated length, e.g. 4 items blending to 7 at progress 0.5 gives qRound(4 +
    // 3 × 0.5) = qRound(5.5) = 6.
    return qRound(fromCount + (toCount - fromCount) * progress);
}

double blend(double a, double b, qreal progress)
{
    // Progress 0 gives a and 1 gives b; values outside 0..1 extrapolate past either end.
    return a + (b - a) * progress;
}

// Blends two lists item by item; the shorter list counts as followed by zero items.
template<typename List, typename BlendItem>
QVariant blendLists(const QVariant &from, const QVariant &to, int typeId, qreal progress, BlendItem blendItem)
{
    using Item = typename List::value_type;
    const List a = from.value<List>();
    // A `to` of another type counts as an empty list, so the result shrinks toward zero items
    // while every item fades toward a default Item.
    const List b = to.userType() == typeId ? to.value<List>() : List();
    const int n = blendedCount(a.size(), b.size(), progress);
    List result;
    result.reserve(n);
    for (int i = 0; i < n; ++i)
        result.append(blendItem(i < a.size() ? a.at(i) : Item(), i < b.size() ? b.at(i) : Item()));
    return QVariant::fromValue(result);
}

} // namespace

QVariant interpolateValueLists(const QVariant &from, const QVariant &to, qreal progress)
{
    const int barId = barValueListTypeId();
    const int curveId = curveValueListTypeId();

    // Only `from` picks the list type; `to` is checked against it inside blendLists.
    if (from.userType() == barId) {
        return blendLists<BarValueList>(from, to, barId, progress,
                                        [progress](const BarValue &a, const BarValue &b) {
            return BarValue{blend(a.principal, b.principal, progress),
                            blend(a.interest, b.interest, progress), blend(a.taxes, b.taxes, progress)};
        });
    }
    if (from.userType() == curveId) {
        return blendLists<CurveValueList>(from, to, curveId, progress,
                                          [progress](double a, double b) { return blend(a, b, progress); });
    }
    return QVariant();
}
