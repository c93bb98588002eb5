// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ondrix.h"

#include "accessibility/quickaccessibility.h"
#include "calc/affordabilitycalc.h"
#include "calc/basecalc.h"
#include "calc/loancalc.h"
#include "calc/mortgagecalc.h"
#include "calc/paymentmodel.h"
#include "calc/refinancecalc.h"
#include "calc/valuelists.h"
#include "chart/graphic.h"
#include "chart/palette.h"
#include "icons/tintediconprovider.h"
#include "icons/tintedicons.h"
#include "endpoints.h"
#include "export/exporter.h"
#include "favorites/favoritescomparison.h"
#include "favorites/favoritesmodel.h"
#include "analytics/ganalytics.h"
#include "rates/ratesmodel.h"
#include "tools.h"
#include "translations.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantAnimation>

namespace {

// Module URI used by every registration below; together with kMajor and kMinor, documents reach
// these types through "import Ondrix 1.0".
const char *const kModule = "Ondrix";
constexpr int kMajor = 1;
constexpr int kMinor = 0;

// Adapter with the signature qRegisterAnimationInterpolator expects; all blending is done by
// interpolateValueLists, and `progress` is the eased fraction the animation passes in.
QVariant interpolate(const QVariant &from, const QVariant &to, qreal progress)
{
    return interpolateValueLists(from, to, progress);
}

} // namespace

void registerValueListInterpolator()
{
    qRegisterAnimationInterpolator<QVariant>(interpolate);
}

// Must run before an engine compiles a document that imports Ondrix, or the document fails to
// resolve these type names.
void registerOndrixTypes()
{
    installQuickAccessibility();
    // The module's table, in this order.
    qmlRegisterType<Graphic>(kModule, kMajor, kMinor, "Graphic");
    // The chart takes the keyboard focus: activeFocusOnTab is of the item's revision 1.
    qmlRegisterRevision<QQuickItem, 1>(kModule, kMajor, kMinor);
    // Creatable types: each QML declaration such as LoanCalc {} makes a new C++ instance that
    // belongs to the QML object tree.
    qmlRegisterType<LoanCalc>(kModule, kMajor, kMinor, "LoanCalc");
    qmlRegisterType<MortgageCalc>(kModule, kMajor, kMinor, "MortgageCalc");
    qmlRegisterType<RefinanceCalc>(kModule, kMajor, kMinor, "RefinanceCalc");
    qmlRegisterType<AffordabilityCalc>(kModule, kMajor, kMinor, "AffordabilityCalc");
    qmlRegisterType<RatesModel>(kModule, kMajor, kMinor, "RatesModel");
    // BaseCalc and PaymentModel are known to QML as types, so properties and enums of those types
    // resolve, but instantiating them in a document fails with the given message.
    qmlRegisterUncreatableType<BaseCalc>(kModule, kMajor, kMinor, "BaseCalc", QStringLiteral("Cant create"));
    qmlRegisterUncreatableType<PaymentModel>(kModule, kMajor, kMinor, "PaymentModel",
                                             QStringLiteral("Access allowed only from LoanCalc"));
    // Each singleton factory runs once per engine, on that engine's first use; the engine takes
    // ownership of the object returned, so every engine gets its own Tools, FavoritesModel and
    // Palette.
    qmlRegisterSingletonType<Tools>(kModule, kMajor, kMinor, "Tools",
                                    [](QQmlEngine *, QJSEngine *) -> QObject * { return new Tools; });
    qmlRegisterSingletonType<FavoritesModel>(
        kModule, kMajor, kMinor, "FavoritesModel",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new FavoritesModel; });
    qmlRegisterSingletonType<Palette>(kModule, kMajor, kMinor, "Palette",
                                      [](QQmlEngine *, QJSEngine *) -> QObject * { return new Palette; });
    // Built with the application as parent and the tracking id from Endpoints; if nothing asked
    // for Endpoints earlier, this call creates it.
    qmlRegisterSingletonType<GAnalytics>(
        kModule, kMajor, kMinor, "GAnalytics", [](QQmlEngine *, QJSEngine *) -> QObject * {
            return new GAnalytics(QCoreApplication::instance(), Endpoints::instance()->trackingId());
        });

    // Beside the table: the export of a details page and the comparison of favorites.
    qmlRegisterType<Exporter>(kModule, kMajor, kMinor, "Exporter");
    // Registered after the singletons above, still under the same URI and version.
    qmlRegisterType<FavoritesComparison>(kModule, kMajor, kMinor, "FavoritesComparison");

    // Not part of the module's table: the build's hosts and identifiers.
    qmlRegisterSingletonType<Endpoints>(
        kModule, kMajor, kMinor, "Endpoints", [](QQmlEngine *, QJSEngine *) -> QObject * {
            // Endpoints is one object for the whole process, handed to every engine; CppOwnership
            // keeps an engine from deleting it when that engine is destroyed.
            QQmlEngine::setObjectOwnership(Endpoints::instance(), QQmlEngine::CppOwnership);
            return Endpoints::instance();
        });
    // Nor is the interface's language; the engine that asks for it follows its changes.
    qmlRegisterSingletonType<Translations>(
        kModule, kMajor, kMinor, "Translations", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
            // Same ownership rule for the single Translations object; each engine that asks is
            // passed to setEngine at that moment.
            Translations *translations = Translations::instance();
            QQmlEngine::setObjectOwnership(translations, QQmlEngine::CppOwnership);
            translations->setEngine(engine);
            return translations;
        });
    // Nor are the tinted icons; the engine that first asks for them gets their provider.
    qmlRegisterSingletonType<TintedIcons>(
        kModule, kMajor, kMinor, "TintedIcons", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
            // Looked up by name first so an engine that already has this provider is not given a
            // second; addImageProvider takes ownership of the new one.
            if (!engine->imageProvider(TintedIconProvider::name()))
                engine->addImageProvider(TintedIconProvider::name(), new TintedIconProvider);
            // A new TintedIcons per engine, owned by that engine; it only forwards to the static
            // TintedIconProvider::url and holds no state.
            return new TintedIcons;
        });
}
