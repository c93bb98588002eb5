#include "valuelists.h"

#include <QtMath>

#include <new>

namespace {

void destructBarValueList(void *where)
{
    static_cast<BarValueList *>(where)->~BarValueList();
}

void *constructBarValueList(void *where, const void *copy)
{
    if (copy)
        return new (where) BarValueList(*static_cast<const BarValueList *>(copy));
    return new (where) BarValueList;
}

} // namespace

int barValueListTypeId()
{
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
    return qRound(fromCount + (toCount - fromCount) * progress);
}

double blend(double a, double b, qreal progress)
{
    return a + (b - a) * progress;
}

} // namespace

QVariant interpolateValueLists(const QVariant &from, const QVariant &to, qreal progress)
{
    const int barId = barValueListTypeId();
    const int curveId = curveValueListTypeId();

    if (from.userType() == barId) {
        const BarValueList a = from.value<BarValueList>();
        const BarValueList b = to.userType() == barId ? to.value<BarValueList>() : BarValueList();
        const int n = blendedCount(a.size(), b.size(), progress);
        BarValueList result;
        result.reserve(n);
        for (int i = 0; i < n; ++i) {
            const BarValue va = i < a.size() ? a.at(i) : BarValue();
            const BarValue vb = i < b.size() ? b.at(i) : BarValue();
            result.append(BarValue{blend(va.principal, vb.principal, progress),
                                   blend(va.interest, vb.interest, progress),
                                   blend(va.taxes, vb.taxes, progress)});
        }
        return QVariant::fromValue(result);
    }
    if (from.userType() == curveId) {
        const CurveValueList a = from.value<CurveValueList>();
        const CurveValueList b = to.userType() == curveId ? to.value<CurveValueList>() : CurveValueList();
        const int n = blendedCount(a.size(), b.size(), progress);
        CurveValueList result;
        result.reserve(n);
        for (int i = 0; i < n; ++i)
            result.append(blend(i < a.size() ? a.at(i) : 0.0, i < b.size() ? b.at(i) : 0.0, progress));
        return QVariant::fromValue(result);
    }
    return QVariant();
}
