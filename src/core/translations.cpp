// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QTranslator>

namespace {

const char *const kKey = "main/language";

// Qt's catalogues that hold texts the program shows: the widgets' and dialogs' base,
// the QML engine's messages, and Quick Controls 1 (the file dialog).
const char *const kQtCatalogues[] = {"qtbase", "qtdeclarative", "qtquickcontrols"};

} // namespace

Translations *Translations::instance()
{
    static QPointer<Translations> the;
    if (!the)
        the = new Translations(QCoreApplication::instance());
    return the;
}

Translations::Translations(QObject *parent)
    : QObject(parent)
{ }

QStringList Translations::languageCodes()
{
    return {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de")};
}

QString Translations::resolve(const QString &choice, const QStringList &uiLanguages)
{
    const QStringList spoken = languageCodes();
    if (spoken.contains(choice))
        return choice;
    for (const QString &name : uiLanguages) {
        // "fr-CA", "de_DE", "es": the language is what comes before the country.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (spoken.contains(code))
            return code;
    }
    return spoken.first();
}

QLocale Translations::localeFor(const QString &code)
{
    if (code == QLatin1String("en"))
        return QLocale(QStringLiteral("en_US"));
    const QLocale wanted(code);
    const QLocale system = QLocale::system();
    return system.language() == wanted.language() ? system : wanted;
}

QVariantList Translations::choices() const
{
    // Each language in its own name, so a reader of it finds it in any language.
    return {QVariantMap{{QStringLiteral("code"), QString()}, {QStringLiteral("text"), tr("System")}},
            QVariantMap{{QStringLiteral("code"), QStringLiteral("en")},
                        {QStringLiteral("text"), QStringLiteral("English")}},
            QVariantMap{{QStringLiteral("code"), QStringLiteral("es")},
                        {QStringLiteral("text"), QStringLiteral("Español")}},
            QVariantMap{{QStringLiteral("code"), QStringLiteral("fr")},
                        {QStringLiteral("text"), QStringLiteral("Français")}},
            QVariantMap{{QStringLiteral("code"), QStringLiteral("de")},
                        {QStringLiteral("text"), QStringLiteral("Deutsch")}}};
}

void Translations::setLanguage(const QString &choice)
{
    if (!choice.isEmpty() && !languageCodes().contains(choice)) {
        qWarning().nospace() << "<5d0e93a1> Unknown language " << choice;
        return;
    }
    QSettings().setValue(QLatin1String(kKey), choice);
    if (choice == m_language)
        return;
    m_language = choice;
    apply();
}

void Translations::load()
{
    const QString stored = QSettings().value(QLatin1String(kKey)).toString();
    m_language = languageCodes().contains(stored) ? stored : QString();
    apply();
}

void Translations::installEnglish()
{
    if (m_english)
        return;
    m_english = new QTranslator(this);
    if (m_english->load(QStringLiteral(":/i18n/quarvel_en.qm")))
        QCoreApplication::installTranslator(m_english);
    else
        qWarning() << "<1f6b2c84> English plural forms not found";
}

void Translations::setEngine(QQmlEngine *engine)
{
    m_engine = engine;
}

void Translations::removeTranslators()
{
    for (QTranslator *translator : qAsConst(m_installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_installed.clear();
}

void Translations::apply()
{
    installEnglish();
    removeTranslators();
    const QString code = resolve(m_language, QLocale::system().uiLanguages());
    const QLocale locale = localeFor(code);
    if (code != QLatin1String("en")) {
        // Qt's first, so that the program's own texts win where both have one.
        const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        for (const char *catalogue : kQtCatalogues) {
            auto translator = new QTranslator(this);
            if (translator->load(QLocale(code), QLatin1String(catalogue), QStringLiteral("_"), qtFolder))
                m_installed << translator;
            else
                delete translator;
        }
        auto own = new QTranslator(this);
        if (own->load(QStringLiteral(":/i18n/quarvel_%1.qm").arg(code))) {
            m_installed << own;
        } else {
            qWarning().nospace() << "<9a4c0e27> No translation for " << code;
            delete own;
        }
        for (QTranslator *translator : qAsConst(m_installed))
            QCoreApplication::installTranslator(translator);
    }
    QLocale::setDefault(locale);
    m_uiLanguage = code;
    // Re-evaluating every binding from inside one (the language box's handler, a test's
    // start) would find that binding busy: the texts follow once the event loop is back.
    QMetaObject::invokeMethod(
        this,
        [this] {
        if (m_engine) {
            m_engine->setUiLanguage(m_uiLanguage);
            m_engine->retranslate();
        }
        emit languageChanged();
        },
        Qt::QueuedConnection);
}
