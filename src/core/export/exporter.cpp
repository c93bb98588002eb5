// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exporter.h"

#include "calc/basecalc.h"
#include "pdfreport.h"
#include "propertyupdate.h"
#include "scheduletable.h"

#include <QClipboard>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <functional>

namespace {

// Characters the platform does not allow in a file name.
QString fileNameSafe(const QString &text)
{
#ifdef Q_OS_WIN
    // On Windows every character the file system refuses in a name is replaced; elsewhere only the
    // path separator is.
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
#else
    static const QString forbidden = QStringLiteral("/");
#endif
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Control characters and forbidden ones become underscores, so on Windows "Home: 2 bed"
        // becomes "Home_ 2 bed" and the name keeps its length.
        if (c.category() == QChar::Other_Control || forbidden.contains(c))
            result += QLatin1Char('_');
        else
            result += c;
    }
    // Trimming runs before the dot loop, so "  .plan" loses its spaces and then its dot, giving
    // "plan".
    result = result.trimmed();
    // A leading dot would hide the file; a name of 255 bytes is the usual limit.
    while (result.startsWith(QLatin1Char('.')))
        result.remove(0, 1);
    // The cut is at 120 UTF-16 units, and the second trim drops a space the cut may leave at the
    // end.
    if (result.size() > 120)
        result = result.left(120).trimmed();
    return result;
}

} // namespace

Exporter::Exporter(QObject *parent)
    : QObject(parent)
{ }

void Exporter::setCalc(BaseCalc *calc)
{
    updateProperty(this, m_calc, calc, &Exporter::calcChanged);
}

void Exporter::setTitle(const QString &title)
{
    updateProperty(this, m_title, title, &Exporter::titleChanged);
}

void Exporter::setCurrencyLocale(const QString &currencyLocale)
{
    updateProperty(this, m_currencyLocale, currencyLocale, &Exporter::currencyLocaleChanged);
}

void Exporter::setErrorString(const QString &error)
{
    updateProperty(this, m_errorString, error, &Exporter::errorStringChanged);
}

QString Exporter::lastFolderKey()
{
    return QStringLiteral("export/lastFolder");
}

QString Exporter::suggestedFileName(const QString &suffix) const
{
    QString base = fileNameSafe(m_title);
    // An empty result, from an empty title or one of only dots and spaces, falls back to the
    // calculation's kind; without a calculation the base stays empty and the name begins with the
    // hyphen.
    if (base.isEmpty() && m_calc)
        base = m_calc->kind();
    // Title "Home/Loan" on Linux with suffix "csv" gives "Home_Loan-yyyy-MM.csv", with the current
    // year and month.
    return QStringLiteral("%1-%2.%3")
        .arg(base, QDate::currentDate().toString(QStringLiteral("yyyy-MM")), suffix);
}

QUrl Exporter::startFolder() const
{
    const QString last = QSettings().value(lastFolderKey()).toString();
    // The stored folder may have been removed since; it is used only while it is still a
    // directory.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return QUrl::fromLocalFile(last);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return QUrl::fromLocalFile(documents);
    // The home folder is the last resort when the platform reports no usable documents folder.
    return QUrl::fromLocalFile(QDir::homePath());
}

QUrl Exporter::completeFileUrl(const QUrl &file, const QString &suffix, const QUrl &folder) const
{
    // Remote URLs pass through unchanged; save refuses them later with its own message.
    if (!file.isLocalFile())
        return file;
    QString path = file.toLocalFile();
    // Example: file "report", folder "/data/Docs", suffix "pdf" becomes "/data/Docs/report" here
    // and then gains ".pdf" below.
    if (QFileInfo(path).isRelative() && folder.isLocalFile())
        path = QDir(folder.toLocalFile()).filePath(path);
    const QFileInfo info(path);
    if (info.isDir())
        return QUrl::fromLocalFile(QDir(info.filePath()).filePath(suggestedFileName(suffix)));
    // Only a missing suffix is added: "plan.txt" with suffix "csv" stays "plan.txt".
    if (info.suffix().isEmpty())
        return QUrl::fromLocalFile(info.filePath() + QLatin1Char('.') + suffix);
    // When nothing changed, the caller's URL is returned as it came, keeping its exact form.
    return path == file.toLocalFile() ? file : QUrl::fromLocalFile(path);
}

bool Exporter::fileExists(const QUrl &file) const
{
    return file.isLocalFile() && QFileInfo::exists(file.toLocalFile());
}

bool Exporter::saveCsv(const QUrl &file)
{
    // m_calc is a QPointer, so a calculation destroyed after it was set also reads as null here.
    if (!m_calc) {
        setErrorString(tr("There is no calculation to save."));
        return false;
    }
    // The whole table is built and encoded as UTF-8 before the file is opened, then written in one
    // call that counts as success only if every byte went out.
    const QByteArray data = ScheduleTable(*m_calc).toCsv().toUtf8();
    return save(file, [&data](QIODevice *out, QString *) { return out->write(data) == data.size(); });
}

bool Exporter::savePdf(const QUrl &file)
{
    if (!m_calc) {
        setErrorString(tr("There is no calculation to save."));
        return false;
    }
    PdfReport report(*m_calc, m_title, m_currencyLocale, QDate::currentDate());
    // The lambda holds the report by reference, which holds because save calls it before
    // returning.
    return save(file, [&report](QIODevice *out, QString *error) {
        if (report.write(out))
            return true;
        *error = report.errorString();
        return false;
    });
}

bool Exporter::save(const QUrl &file, const std::function<bool(QIODevice *, QString *)> &write)
{
    // QSaveFile works on local paths, so other URLs are refused before anything is opened.
    if (!file.isLocalFile()) {
        setErrorString(tr("Only files on this computer can be written."));
        return false;
    }
    const QString path = file.toLocalFile();
    // The new file takes the old one's place only once it is complete: a failure at
    // any point leaves the folder as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning() << "<3b9e61d4> Export not opened:" << path << out.errorString();
        setErrorString(out.errorString());
        return false;
    }
    // A failed write shows in the commit too (QSaveFile keeps the first error).
    QString error;
    // A writer that names its own reason cancels here, so that reason, not the device's, becomes
    // errorString; a failure without a reason goes on to commit.
    if (!write(&out, &error) && !error.isEmpty()) {
        out.cancelWriting();
        setErrorString(error);
        return false;
    }
    if (!out.commit()) {
        qWarning() << "<3b9e61d5> Export not written:" << path << out.errorString();
        setErrorString(out.errorString());
        return false;
    }
    // The folder is stored only after a successful commit, and startFolder offers it next time.
    QSettings().setValue(lastFolderKey(), QFileInfo(path).absolutePath());
    setErrorString(QString());
    return true;
}

bool Exporter::copyTable()
{
    // Both early returns leave errorString and the clipboard as they were.
    if (!m_calc)
        return false;
    const ScheduleTable table(*m_calc);
    if (table.rowCount() == 0)
        return false;
    QGuiApplication::clipboard()->setText(table.toTsv());
    return true;
}
