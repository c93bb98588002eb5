// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class BaseCalc;
class QIODevice;

/// Takes the calculation of a details page away: the schedule as a CSV file or on
/// the clipboard as tab-separated text, or a PDF report. Files are written through
/// a temporary file and renamed, so a failed save leaves nothing behind. The QML
/// type `Exporter` of Ondrix 1.0.
class Exporter : public QObject
{
    Q_OBJECT
    /// The calculation to export; null.
    Q_PROPERTY(BaseCalc *calc READ calc WRITE setCalc NOTIFY calcChanged)
    /// A favorite's title, for the file name and the report; "" for the calculator.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    /// Locale name of the money texts and the paper size; "en-US".
    Q_PROPERTY(
        QString currencyLocale READ currencyLocale WRITE setCurrencyLocale NOTIFY currencyLocaleChanged)
    /// Why the last save failed; "" after a success.
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)

public:
    explicit Exporter(QObject *parent = nullptr);

    BaseCalc *calc() const { return m_calc; }
    void setCalc(BaseCalc *calc);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString currencyLocale() const { return m_currencyLocale; }
    void setCurrencyLocale(const QString &currencyLocale);
    QString errorString() const { return m_errorString; }

    /// A file name for today's export: the favorite's title, or the calculation's kind,
    /// then the year and month, then `suffix` ("csv", "pdf").
    Q_INVOKABLE QString suggestedFileName(const QString &suffix) const;
    /// The folder of the last successful save while it exists, else the documents folder.
    Q_INVOKABLE QUrl startFolder() const;
    /// `file` with `suffix` added when it has none; a folder gets the suggested name;
    /// a relative name is taken within `folder` where one is given.
    Q_INVOKABLE QUrl completeFileUrl(const QUrl &file, const QString &suffix,
                                     const QUrl &folder = QUrl()) const;

    /// Whether `file` names something that is there already.
    Q_INVOKABLE bool fileExists(const QUrl &file) const;

    Q_INVOKABLE bool saveCsv(const QUrl &file);
    Q_INVOKABLE bool savePdf(const QUrl &file);
    /// Puts the schedule on the clipboard as tab-separated text; false without rows.
    Q_INVOKABLE bool copyTable();

    /// The settings key of the last folder used.
    static QString lastFolderKey();

signals:
    void calcChanged();
    void titleChanged();
    void currencyLocaleChanged();
    void errorStringChanged();

private:
    /// Runs `write` on a temporary file that replaces `file` only when all went well;
    /// `write` may give a reason of its own for a failure.
    bool save(const QUrl &file, const std::function<bool(QIODevice *, QString *)> &write);
    void setErrorString(const QString &error);

    QPointer<BaseCalc> m_calc;
    QString m_title;
    QString m_currencyLocale = QStringLiteral("en-US");
    QString m_errorString;
};
