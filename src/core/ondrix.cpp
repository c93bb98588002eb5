#include "ondrix.h"

#include "calc/valuelists.h"
#include "services/endpoints.h"

#include <QQmlEngine>
#include <QVariantAnimation>

namespace {

const char *const kModule = "Ondrix";
constexpr int kMajor = 1;
constexpr int kMinor = 0;

QVariant interpolate(const QVariant &from, const QVariant &to, qreal progress)
{
    return interpolateValueLists(from, to, progress);
}

} // namespace

void registerValueListInterpolator()
{
    qRegisterAnimationInterpolator<QVariant>(interpolate);
}

void registerOndrixTypes()
{
    // The module's table, in this order.

    // Not part of the module's table: the build's hosts and identifiers.
    qmlRegisterSingletonType<Endpoints>(kModule, kMajor, kMinor, "Endpoints",
                                        [](QQmlEngine *, QJSEngine *) -> QObject * {
                                            QQmlEngine::setObjectOwnership(Endpoints::instance(),
                                                                           QQmlEngine::CppOwnership);
                                            return Endpoints::instance();
                                        });
}
