// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QQmlEngine;
class QTranslator;

/// The language of the interface. The user's choice, stored under "main/language"
/// ("" for the system's, else "en", "es", "fr" or "de"), decides the program's
/// translation, Qt's own (file dialog, built-in texts) and the default locale that
/// writes dates and numbers; money keeps its currency's locale. A change applies at
/// once: the QML engine re-evaluates its texts. English is the program's own text;
/// its translation holds only the plural forms and is always installed beneath the
/// chosen one, so an unknown text falls back to English. The translators and the
/// locale change at once, the documents' texts when the event loop next runs. Offered to the documents
/// as the singleton `Translations`.
class Translations : public QObject
{
    Q_OBJECT
    /// The stored choice: "" (the system's language) or a code of `languageCodes()`.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    /// The language in effect: a code of `languageCodes()`.
    Q_PROPERTY(QString uiLanguage READ uiLanguage NOTIFY languageChanged)
    /// The rows of the language box: maps with "code" and "text", "System" first.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY languageChanged)

public:
    /// The one instance, parented to the application object.
    static Translations *instance();

    /// "en", "es", "fr", "de": the languages the program speaks, English first.
    static QStringList languageCodes();
    /// The language for `choice`: itself when spoken, else the first spoken language
    /// of `uiLanguages` (most preferred first, as QLocale::uiLanguages() gives them),
    /// else English.
    static QString resolve(const QString &choice, const QStringList &uiLanguages);
    /// The locale that writes dates and numbers in `code`: the system's where it
    /// speaks that language (its country's conventions), else the language's own;
    /// "en_US" for English.
    static QLocale localeFor(const QString &code);

    QString language() const { return m_language; }
    /// Stores `choice` and applies it; an unknown code is refused with a warning.
    void setLanguage(const QString &choice);
    QString uiLanguage() const { return m_uiLanguage; }
    QVariantList choices() const;

    /// Reads the stored choice and applies it: at start, before the first document.
    void load();
    /// The English plural forms alone, as the tests run; once the application exists.
    void installEnglish();
    /// The engine whose texts follow a change of language.
    void setEngine(QQmlEngine *engine);

signals:
    void languageChanged();

private:
    explicit Translations(QObject *parent);
    void apply();
    void removeTranslators();

    QString m_language;
    QString m_uiLanguage = QStringLiteral("en");
    QTranslator *m_english = nullptr;
    QList<QTranslator *> m_installed;
    QPointer<QQmlEngine> m_engine;
};
