// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "calc/loancalc.h"
#include "calc/mortgagecalc.h"
#include "calc/refinancecalc.h"
#include "calc/valuelists.h"
#include "examples.h"
#include "export/exporter.h"
#include "export/pdfreport.h"
#include "export/scheduletable.h"
#include "tools.h"
#include "testenv.h"
#include "translations.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>
#include <memory>
#include <unistd.h>

namespace {

// A 30-year mortgage from January, so its years are whole calendar years.
void setMortgage(MortgageCalc &calc, int term, BaseCalc::Mode mode)
{
    // setExampleMortgage fills in the inputs. The mode is set before recalculate so that the
    // schedule and totals are built for it.
    setExampleMortgage(calc, QDate(2026, 1, 1), term);
    calc.setMode(mode);
    calc.recalculate();
}

// Returns a calculator that is already recalculated. Any kind other than "mortgage" gives a 150000
// loan at 4.5 %. A term of 100 gives 1200 monthly rows, which the PDF tests rely on.
std::unique_ptr<BaseCalc> makeCalc(const QString &kind, BaseCalc::Mode mode, int term = 30)
{
    if (kind == QLatin1String("mortgage")) {
        auto calc = std::make_unique<MortgageCalc>();
        setMortgage(*calc, term, mode);
        return calc;
    }
    // This is the loan branch. It sets its own inputs and also starts in January 2026, so its
    // years match the mortgage's.
    auto calc = std::make_unique<LoanCalc>();
    calc->setStartDate(QDate(2026, 1, 1));
    calc->setPrincipal(150000);
    calc->setRate(0.045);
    calc->setTerm(term);
    calc->setMode(mode);
    calc->recalculate();
    return calc;
}

// RFC 4180 read back independently of the writer: quoted fields, doubled quotes,
// CRLF record ends. Fails (empty result) on a bare LF or stray quote.
QVector<QStringList> parseCsv(const QString &text, bool *ok)
{
    // Parser state: the finished records, the record being read, and the field being read.
    QVector<QStringList> records;
    QStringList record;
    QString field;
    // quoted means the parser is inside quotes. wasQuoted means the current field began with a
    // quote, so a second opening quote in that field is rejected.
    bool quoted = false;
    bool wasQuoted = false;
    *ok = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote adds one literal quote and skips the second; a lone
            // quote closes the field.
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote after field text, or one that reopens a field already closed, breaks RFC
            // 4180 and rejects the whole text.
            if (!field.isEmpty() || wasQuoted)
                return {};
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            // A comma ends the field. Clearing wasQuoted lets the next field start with a quote.
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r')) {
            // CR ends a record only when LF follows, so CRLF ends a record and a CR on its own
            // fails.
            if (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n'))
                return {};
            record << field;
            records << record;
            record.clear();
            field.clear();
            wasQuoted = false;
            // Skips the LF that belongs to the CRLF just handled.
            ++i;
        } else if (c == QLatin1Char('\n')) {
            // A bare LF is rejected only outside quotes. Inside quotes it is kept, so "a\r\nb" in
            // quotes reads back whole.
            return {};
        } else {
            field += c;
        }
    }
    // The text must end right after a CRLF. For "a,b" with no final CRLF, record ["a"] and field
    // "b" are left over, so the result is empty and ok stays false.
    if (quoted || !field.isEmpty() || !record.isEmpty())
        return {};
    *ok = true;
    return records;
}

// Runs a tool and returns its standard output as UTF-8. A run longer than 60 s or a nonzero exit
// gives an empty string, so callers' text checks fail.
QString run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Compares only the RGB channels, each within the tolerance. Alpha is ignored.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Colour `fraction` of the way down a bar part that fades from `top` to white.
QColor faded(const QColor &top, double fraction)
{
    // Interpolates each channel linearly toward 255 and truncates to int. For example, a channel
    // of 100 at fraction 0.5 gives int(100 + 155 * 0.5) = 177.
    return QColor(int(top.red() + (255 - top.red()) * fraction),
                  int(top.green() + (255 - top.green()) * fraction),
                  int(top.blue() + (255 - top.blue()) * fraction));
}

} // namespace

// Each private slot runs as one test, and a _data slot feeds rows to its namesake. The custom main
// below prepares the settings store and the application first.
class TstExport : public QObject
{
    Q_OBJECT

private slots:
    void csvReadBack_data();
    void csvReadBack();
    void columnsAddUp_data();
    void columnsAddUp();
    void otherFrequencies_data();
    void otherFrequencies();
    void fieldsOfOddValues_data();
    void fieldsOfOddValues();
    void clipboard();
    void pdf_data();
    void pdf();
    void pdfChart();
    void refinanceReport();
    void pdfChartHasAScale();
    void pdfListsExtras();
    void pdfCountsInWords();
    void pdfInFrench();
    void unwritableTarget_data();
    void unwritableTarget();
    void failedSaveKeepsOldFile();
    void fileNamesAndFolders();
};

// Each row gives the calculator kind, the schedule mode, the favorite title, the expected number
// of data records, the header and the first date as written.
void TstExport::csvReadBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("firstDate");

    // A 30-year monthly schedule has 360 rows, dated yyyy-MM.
    QTest::newRow("mortgage by month") << "mortgage" << int(BaseCalc::Monthly) << "" << 360
                                       << "Date,Principal,Interest,Tax,Insurance,PMI,Balance"
                                       << "2026-01";
    // The annual schedule has 30 rows, dated yyyy.
    QTest::newRow("mortgage by year") << "mortgage" << int(BaseCalc::Annual) << "" << 30
                                      << "Date,Principal,Interest,Tax,Insurance,PMI,Balance"
                                      << "2026";
    // A title with a comma and quotes must still begin the suggested file name and must not break
    // the CSV.
    QTest::newRow("favorite with comma and quote")
        << "mortgage" << int(BaseCalc::Monthly) << "Home, \"big\" one" << 360
        << "Date,Principal,Interest,Tax,Insurance,PMI,Balance"
        << "2026-01";
    // A loan's CSV has only the principal, interest and balance columns.
    QTest::newRow("loan has no taxes")
        << "loan" << int(BaseCalc::Monthly) << "" << 360 << "Date,Principal,Interest,Balance"
        << "2026-01";
}

void TstExport::csvReadBack()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(int, rows);
    QFETCH(QString, header);
    QFETCH(QString, firstDate);

    // The mode travels through the data table as an int and is cast back to the enum here.
    const auto calc = makeCalc(kind, BaseCalc::Mode(mode));
    Exporter exporter;
    exporter.setCalc(calc.get());
    exporter.setTitle(title);
    QTemporaryDir dir;
    // The exporter suggests the file name. When a title is set, the name must start with it.
    const QString path = dir.filePath(exporter.suggestedFileName(QStringLiteral("csv")));
    if (!title.isEmpty())
        QVERIFY2(QFileInfo(path).fileName().startsWith(title), qPrintable(path));
    QVERIFY2(exporter.saveCsv(QUrl::fromLocalFile(path)), qPrintable(exporter.errorString()));
    // After the save the folder holds only the target file, with no temporary or backup file left
    // behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must not start with a UTF-8 byte order mark.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    bool ok = false;
    const QVector<QStringList> records = parseCsv(QString::fromUtf8(bytes), &ok);
    QVERIFY(ok);
    // There is one header record plus one record per schedule row.
    QCOMPARE(records.size(), rows + 1);
    QCOMPARE(records.first().join(QLatin1Char(',')), header);
    QCOMPARE(records.at(1).first(), firstDate);

    // currentModel holds the rows of the mode the calculator is set to.
    const PaymentRows &model = calc->currentModel()->rows();
    QCOMPARE(model.size(), rows);
    const bool taxes = header.contains(QLatin1String("Tax"));
    // Matches a plain amount: an optional minus, digits, a dot and exactly two decimals, with no
    // grouping or currency sign.
    const QRegularExpression plainNumber(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$"));
    for (int i = 0; i < rows; ++i) {
        const QStringList &r = records.at(i + 1);
        QCOMPARE(r.size(), taxes ? 7 : 4);
        const PaymentRow &m = model.at(i);
        QCOMPARE(r.at(0), m.date.toString(mode == BaseCalc::Monthly ? "yyyy-MM" : "yyyy"));
        for (int c = 1; c < r.size(); ++c)
            QVERIFY2(plainNumber.match(r.at(c)).hasMatch(), qPrintable(r.at(c)));
        // Rounded by running totals, a cell is at most a cent from the row's own amount.
        QVector<double> expected{m.principal, m.interest};
        // Each row keeps a single taxes figure, which is compared with the sum of the Tax,
        // Insurance and PMI cells (indexes 3 to 5). Three cells, each off by up to a cent, explain
        // the 0.03 tolerance below.
        double charges = 0;
        if (taxes) {
            for (int c = 3; c < 6; ++c)
                charges += r.at(c).toDouble();
            expected << m.taxes;
        }
        expected << m.balance;
        const QVector<double> seen =
            taxes ? QVector<double>{r.at(1).toDouble(), r.at(2).toDouble(), charges, r.at(6).toDouble()}
                  : QVector<double>{r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble()};
        for (int c = 0; c < seen.size(); ++c) {
            // The 1e-9 absorbs binary error in the cent differences, so a difference of exactly
            // 0.03 passes.
            QVERIFY2(std::abs(seen.at(c) - expected.at(c)) <= 0.03 + 1e-9,
                     qPrintable(QStringLiteral("row %1 column %2: %3").arg(i).arg(c).arg(seen.at(c))));
        }
    }
    // The last balance is a rest of billionths at most: never "-0.00".
    QCOMPARE(records.last().last(), QStringLiteral("0.00"));
}

// Each row gives the inputs and the header expected once columns that are all zero are dropped.
void TstExport::columnsAddUp_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("insurance");
    QTest::addColumn<double>("extraMonthly");
    QTest::addColumn<QString>("header");

    // The full header appears when tax, insurance and PMI are all charged.
    const QString all = QStringLiteral("Date,Principal,Interest,Tax,Insurance,PMI,Balance");
    QTest::newRow("mortgage by month")
        << "mortgage" << int(BaseCalc::Monthly) << 400000.0 << 40000.0 << 0.0125 << 1437.0 << 0.0 << all;
    QTest::newRow("mortgage by year")
        << "mortgage" << int(BaseCalc::Annual) << 400000.0 << 40000.0 << 0.0125 << 1437.0 << 0.0 << all;
    QTest::newRow("mortgage with extras")
        << "mortgage" << int(BaseCalc::Monthly) << 400000.0 << 40000.0 << 0.0125 << 1437.0 << 333.33 << all;
    // With zero insurance and 100000 down, the header has neither an Insurance nor a PMI column.
    QTest::newRow("no PMI, no insurance") << "mortgage" << int(BaseCalc::Monthly) << 412345.67 << 100000.0
                                          << 0.011 << 0.0 << 0.0 << "Date,Principal,Interest,Tax,Balance";
    // With no tax either, only principal, interest and balance remain.
    QTest::newRow("no charges") << "mortgage" << int(BaseCalc::Annual) << 412345.67 << 100000.0 << 0.0 << 0.0
                                << 0.0 << "Date,Principal,Interest,Balance";
    // For a loan, "down" is unused and the balance starts at the price.
    QTest::newRow("loan by month") << "loan" << int(BaseCalc::Monthly) << 360000.0 << 0.0 << 0.0 << 0.0 << 0.0
                                   << "Date,Principal,Interest,Balance";
    QTest::newRow("loan by year with extras") << "loan" << int(BaseCalc::Annual) << 123456.78 << 0.0 << 0.0
                                              << 0.0 << 250.0 << "Date,Principal,Interest,Balance";
}

// Every money column sums to the total shown on screen rounded to the cent, and every
// balance is the one before less the principal, to the cent.
void TstExport::columnsAddUp()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(double, price);
    QFETCH(double, down);
    QFETCH(double, tax);
    QFETCH(double, insurance);
    QFETCH(double, extraMonthly);
    QFETCH(QString, header);

    std::unique_ptr<BaseCalc> calc;
    QMap<QString, double> shown;
    // Rounds to whole cents, so every later comparison is made in integers and free of floating
    // drift.
    const auto cents = [](double amount) { return std::llround(amount * 100); };
    if (kind == QLatin1String("mortgage")) {
        auto mortgage = std::make_unique<MortgageCalc>();
        mortgage->setStartDate(QDate(2026, 4, 1));
        mortgage->setPrice(price);
        mortgage->setDownPayment(down);
        mortgage->setRate(0.0637);
        mortgage->setTerm(30);
        mortgage->setTax(tax);
        mortgage->setInsurance(insurance);
        mortgage->setPmi(0.0061);
        calc = std::move(mortgage);
    } else {
        auto loan = std::make_unique<LoanCalc>();
        loan->setStartDate(QDate(2026, 4, 1));
        loan->setPrincipal(price);
        loan->setRate(0.0637);
        loan->setTerm(30);
        calc = std::move(loan);
    }
    // The extra is set by name so one line serves both calculator kinds.
    calc->setProperty("extraMonthly", extraMonthly);
    calc->setMode(BaseCalc::Mode(mode));
    calc->recalculate();
    // Totals are read by name. QObject::property returns an invalid QVariant for a name the class
    // lacks, and such totals are skipped.
    for (const char *name : {"totalPrincipal", "totalInterest", "totalTaxes", "totalInsurance", "totalPmi"}) {
        const QVariant value = calc->property(name);
        if (value.isValid())
            shown.insert(QString::fromLatin1(name), value.toDouble());
    }

    bool ok = false;
    // ScheduleTable renders the calculator's current rows as the CSV text.
    const QVector<QStringList> records = parseCsv(ScheduleTable(*calc).toCsv(), &ok);
    QVERIFY(ok);
    QCOMPARE(records.first().join(QLatin1Char(',')), header);
    const QStringList columns = records.first();
    QMap<QString, qint64> sums;
    // The balance starts at the amount borrowed, in cents: 400000 - 40000 = 360000.00 gives
    // 36000000.
    qint64 balance = cents(kind == QLatin1String("mortgage") ? price - down : price);
    for (int i = 1; i < records.size(); ++i) {
        const QStringList &r = records.at(i);
        for (int c = 1; c < columns.size(); ++c) {
            const QString &field = r.at(c);
            const int dot = field.indexOf(QLatin1Char('.'));
            // The dot must sit three places from the end, so there are exactly two decimals.
            QCOMPARE(dot, field.size() - 3);
            // The cell is summed as whole units times 100 plus its decimals; for example,
            // "1234.56" gives 123400 + 56 = 123456.
            sums[columns.at(c)] += field.left(dot).toLongLong() * 100 + field.mid(dot + 1).toLongLong();
        }
        // Each balance must equal the previous one less this row's principal, to the cent.
        balance -= cents(r.at(columns.indexOf(QStringLiteral("Principal"))).toDouble());
        QCOMPARE(cents(r.last().toDouble()), balance);
    }
    // After the last row the balance is exactly zero cents.
    QCOMPARE(balance, qint64(0));
    const QMap<QString, QString> totalOf{{QStringLiteral("Principal"), QStringLiteral("totalPrincipal")},
                                         {QStringLiteral("Interest"), QStringLiteral("totalInterest")},
                                         {QStringLiteral("Tax"), QStringLiteral("totalTaxes")},
                                         {QStringLiteral("Insurance"), QStringLiteral("totalInsurance")},
                                         {QStringLiteral("PMI"), QStringLiteral("totalPmi")}};
    // A column present in the CSV must sum to its screen total in cents. A column that is absent
    // must have a total of 0 cents, so only empty columns are dropped.
    for (auto it = totalOf.cbegin(); it != totalOf.cend(); ++it) {
        if (columns.contains(it.key()))
            QCOMPARE(sums.value(it.key()), cents(shown.value(it.value())));
        else if (shown.contains(it.value()))
            QCOMPARE(cents(shown.value(it.value())), qint64(0));
    }
}

// Each row gives the payment frequency, the mode and the first two dates of the CSV joined by a
// comma.
void TstExport::otherFrequencies_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("firstDates");

    QTest::newRow("biweekly by payment") << "biweekly" << int(BaseCalc::Monthly) << "2026-04-01,2026-04-15";
    QTest::newRow("twice a month") << "semimonthly" << int(BaseCalc::Monthly) << "2026-04-01,2026-04-15";
    QTest::newRow("accelerated weekly")
        << "acceleratedWeekly" << int(BaseCalc::Monthly) << "2026-04-01,2026-04-08";
    // In annual mode the rows are dated by year even with weekly payments.
    QTest::newRow("weekly by year") << "weekly" << int(BaseCalc::Annual) << "2026,2027";
}

// Payments on days are dated "yyyy-MM-dd"; the charges of each payment still add up
// to the totals shown, PMI apart from tax and insurance.
void TstExport::otherFrequencies()
{
    QFETCH(QString, frequency);
    QFETCH(int, mode);
    QFETCH(QString, firstDates);

    MortgageCalc calc;
    // The start falls mid-month; the expected first dates are the ones the schedule writes.
    calc.setStartDate(QDate(2026, 4, 20));
    calc.setPrice(400000);
    calc.setDownPayment(40000);
    calc.setRate(0.0637);
    calc.setTerm(30);
    calc.setTax(0.0125);
    calc.setInsurance(1437);
    calc.setPmi(0.0061);
    calc.setPaymentFrequency(frequency);
    calc.setMode(BaseCalc::Mode(mode));
    calc.recalculate();

    bool ok = false;
    const QVector<QStringList> records = parseCsv(ScheduleTable(calc).toCsv(), &ok);
    QVERIFY(ok);
    const QStringList columns = records.first();
    QCOMPARE(columns.join(QLatin1Char(',')),
             QStringLiteral("Date,Principal,Interest,Tax,Insurance,PMI,Balance"));
    // The dates of the first two data records, joined as in the data row.
    QCOMPARE(records.at(1).first() + QLatin1Char(',') + records.at(2).first(), firstDates);
    // There is one CSV record per model row, whatever the frequency.
    QCOMPARE(records.size() - 1, calc.currentModel()->rows().size());
    QMap<QString, qint64> sums;
    for (int i = 1; i < records.size(); ++i) {
        // The Date and Balance columns are skipped; only the money columns are summed.
        for (int c = 1; c < columns.size() - 1; ++c)
            sums[columns.at(c)] += std::llround(records.at(i).at(c).toDouble() * 100);
    }
    // The final balance is written as 0.00, not as a negative zero.
    QCOMPARE(records.last().last(), QStringLiteral("0.00"));
    QCOMPARE(sums.value("Principal"), std::llround(calc.totalPrincipal() * 100));
    QCOMPARE(sums.value("Interest"), std::llround(calc.totalInterest() * 100));
    QCOMPARE(sums.value("Tax"), std::llround(calc.totalTaxes() * 100));
    QCOMPARE(sums.value("Insurance"), std::llround(calc.totalInsurance() * 100));
    // PMI sums to its own total, separate from tax and insurance.
    QCOMPARE(sums.value("PMI"), std::llround(calc.totalPmi() * 100));
}

void TstExport::fieldsOfOddValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    // Each row pairs a text with the CSV field csvField must make of it.
    QTest::newRow("plain") << "Balance"
                           << "Balance";
    QTest::newRow("comma") << "Taxes, fees"
                           << "\"Taxes, fees\"";
    QTest::newRow("quote") << "the \"big\" one"
                           << "\"the \"\"big\"\" one\"";
    // A CRLF inside a field is kept within quotes. parseCsv accepts this form.
    QTest::newRow("line break") << "a\r\nb"
                                << "\"a\r\nb\"";
    QTest::newRow("empty") << ""
                           << "";
}

void TstExport::fieldsOfOddValues()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(ScheduleTable::csvField(text), field);
    // Amounts: rounded to the cent, no negative zero, nothing for a NaN.
    QCOMPARE(ScheduleTable::number(-1e-9), QStringLiteral("0.00"));
    // The trailing 001 puts the value clearly above the half cent, so it must round up to .01.
    QCOMPARE(ScheduleTable::number(1234567.005001), QStringLiteral("1234567.01"));
    QCOMPARE(ScheduleTable::number(-2.5), QStringLiteral("-2.50"));
    // A NaN gives an empty string instead of a number.
    QCOMPARE(ScheduleTable::number(std::nan("")), QString());
}

// Copies the schedule as tab-separated lines ending in LF, the last line included.
void TstExport::clipboard()
{
    const auto calc = makeCalc(QStringLiteral("mortgage"), BaseCalc::Monthly);
    Exporter exporter;
    exporter.setCalc(calc.get());
    QVERIFY(exporter.copyTable());
    QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // Drops the final LF so the split gives no empty last line.
    text.chop(1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The header plus 360 monthly rows.
    QCOMPARE(lines.size(), 361);
    QCOMPARE(lines.first(), QStringLiteral("Date\tPrincipal\tInterest\tTax\tInsurance\tPMI\tBalance"));
    // The same fields as the file.
    const QStringList csv = ScheduleTable(*calc).toCsv().split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).split(QLatin1Char('\t')).join(QLatin1Char(',')), csv.at(i));

    // Nothing to copy: the clipboard keeps what it had.
    LoanCalc empty;
    exporter.setCalc(&empty);
    QVERIFY(!exporter.copyTable());
    // The 361 line ends from the earlier copy are still on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 361);
}

// Each row gives the currency locale and the page size pdfinfo should report for it.
void TstExport::pdf_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("pageSize");

    // The currency locale picks the paper: Letter for en-US and A4 for fr.
    QTest::newRow("en-US on Letter") << "en-US"
                                     << "612 x 792 pts (letter)";
    QTest::newRow("fr on A4") << "fr"
                              << "595 x 842 pts (A4)";
}

void TstExport::pdf()
{
    QFETCH(QString, locale);
    QFETCH(QString, pageSize);
    // The PDF checks read the file back with poppler tools and are skipped without them.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");

    // A 100-year term gives 1200 monthly rows, enough to span many pages.
    const auto calc = makeCalc(QStringLiteral("mortgage"), BaseCalc::Monthly, 100);
    auto *mortgage = static_cast<MortgageCalc *>(calc.get());
    QCOMPARE(calc->currentModel()->rowCount(), 1200);
    Exporter exporter;
    exporter.setCalc(calc.get());
    exporter.setCurrencyLocale(locale);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY2(exporter.savePdf(QUrl::fromLocalFile(path)), qPrintable(exporter.errorString()));

    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    const int pageCount = pages.captured(1).toInt();
    // 1200 rows must fill between 20 and 40 pages.
    QVERIFY2(pageCount >= 20 && pageCount <= 40, qPrintable(info));
    QVERIFY2(QRegularExpression(QStringLiteral("Page size:\\s+") + QRegularExpression::escape(pageSize))
                 .match(info)
                 .hasMatch(),
             qPrintable(info));

    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Narrow and ordinary no-break spaces, which locales use in grouping, become plain spaces so
    // the searches match.
    const auto plain = [](QString s) {
        return s.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));
    };
    const QString flat = plain(text);
    QVERIFY(flat.contains(plain(Tools::currencyText(locale, mortgage->paymentPerMonth()))));
    QVERIFY(flat.contains(plain(Tools::currencyText(locale, mortgage->totalPayment()))));
    // The payoff date appears as "MMM, yyyy" in the default locale.
    QVERIFY(flat.contains(QLocale().toString(calc->lastPaymentDate(), QStringLiteral("MMM, yyyy"))));
    // The footer counts pages against the total: page 3 and the last page show "of N", and no page
    // number past N appears.
    QVERIFY(flat.contains(QStringLiteral("Page 3 of %1").arg(pageCount)));
    QVERIFY(flat.contains(QStringLiteral("Page %1 of %1").arg(pageCount)));
    QVERIFY(!flat.contains(QStringLiteral("Page %1 of").arg(pageCount + 1)));

    // The whole schedule, one line per month, with the header on every table page.
    const QStringList pagesText = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pagesText.size(), pageCount);
    int rows = 0;
    // A schedule row starts with a short month name, a comma, the year and then a value.
    const QRegularExpression rowStart(QStringLiteral("^\\s*[A-Z][a-z]{2}, \\d{4}\\s+\\S"),
                                      QRegularExpression::MultilineOption);
    // Counting starts at the second page. Every page from there must repeat the table header.
    for (int p = 1; p < pageCount; ++p) {
        QVERIFY2(QRegularExpression(
                     QStringLiteral("Date\\s+Principal\\s+Interest\\s+Tax\\s+Insurance\\s+PMI\\s+Balance"))
                     .match(pagesText.at(p))
                     .hasMatch(),
                 qPrintable(QStringLiteral("page %1").arg(p + 1)));
        auto it = rowStart.globalMatch(pagesText.at(p));
        while (it.hasNext()) {
            it.next();
            ++rows;
        }
    }
    // Every monthly row appears exactly once across the pages.
    QCOMPARE(rows, 1200);
    // Under the last row, the totals as the results give them.
    const QRegularExpression totals(
        QStringLiteral("Total\\s+%1\\s+%2\\s")
            .arg(QRegularExpression::escape(plain(Tools::currencyText(locale, mortgage->totalPrincipal()))),
                 QRegularExpression::escape(plain(Tools::currencyText(locale, mortgage->totalInterest())))));
    // The last page ends with a Total row holding the principal and interest totals.
    QVERIFY2(totals.match(plain(pagesText.last())).hasMatch(), qPrintable(pagesText.last().right(600)));
}

// A refinance's report gives both loans' payments and the break-even line, then the new
// loan's schedule; its CSV is that schedule.
void TstExport::refinanceReport()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");
    // A refinance with both loans set up, so the report can show both payments.
    RefinanceCalc calc;
    calc.setStartDate(QDate(2027, 1, 1));
    calc.setCurrentBalance(200000);
    calc.setCurrentRate(0.07);
    calc.setCurrentMonthsLeft(300);
    calc.setRate(0.055);
    calc.setTerm(30);
    calc.setClosingCosts(4000);
    calc.setMode(BaseCalc::Monthly);
    calc.recalculate();
    // This is a precondition for the break-even line in the report.
    QVERIFY(calc.breakEvenMonth() > 0);

    Exporter exporter;
    exporter.setCalc(&calc);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("refinance.pdf"));
    QVERIFY2(exporter.savePdf(QUrl::fromLocalFile(pdf)), qPrintable(exporter.errorString()));
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).simplified();
    for (const QString &expected :
         {QStringLiteral("Current payment %1")
              .arg(Tools::currencyText(QStringLiteral("en-US"), calc.currentPayment())),
          QStringLiteral("New payment %1")
              .arg(Tools::currencyText(QStringLiteral("en-US"), calc.newPayment())),
          QStringLiteral("Pays back its costs in %1 months (%2)")
              .arg(calc.breakEvenMonth())
              .arg(QLocale().toString(calc.breakEvenDate(), QStringLiteral("MMM, yyyy"))),
          QStringLiteral("Current balance"), QStringLiteral("Months left 300")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text.left(1500)));

    const QString csv = dir.filePath(QStringLiteral("refinance.csv"));
    // The CSV of a refinance holds only the new loan's schedule.
    QVERIFY(exporter.saveCsv(QUrl::fromLocalFile(csv)));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const QVector<QStringList> rows = parseCsv(QString::fromUtf8(file.readAll()), &ok);
    QVERIFY(ok);
    QCOMPARE(rows.size(), 1 + 360); // the header, then the new loan's months
}

// Renders the first page and checks the colours of the middle year's bar against where the chart's
// own rules place it.
void TstExport::pdfChart()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils is not installed");

    const auto calc = makeCalc(QStringLiteral("mortgage"), BaseCalc::Monthly, 100);
    Exporter exporter;
    exporter.setCalc(calc.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(exporter.savePdf(QUrl::fromLocalFile(path)));
    const int dpi = 192;
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
         QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
         path, dir.filePath(QStringLiteral("page"))});
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());

    // Where the chart's layers put the middle year's bar, from the chart's own rules:
    // bars share the width with 4-pixel gaps, a 20-pixel border above and below.
    const PdfReport report(*calc, QString(), QStringLiteral("en-US"), QDate::currentDate());
    const QRectF chart = report.chartRect();
    // A chart pixel is 0.75 points, so at 192 dpi it is 0.75 * 192 / 72 = 2 image pixels.
    const double pixel = 0.75 * dpi / 72; // one chart pixel in image pixels
    const PaymentRows &years = calc->annualRows();
    const int n = years.size();
    // Points convert to image pixels by multiplying by dpi / 72.
    const double width = chart.width() * dpi / 72;
    // n bars share the width with n - 1 gaps of 4 chart pixels each.
    const double barWidth = (width - 4 * pixel * (n - 1)) / n;
    // The middle year; with the 100-year term, n is 100 and k is 50.
    const int k = n / 2;
    // The x of the middle of bar k.
    const double x = chart.left() * dpi / 72 + k * (barWidth + 4 * pixel) + barWidth / 2;
    // The 20-pixel top border, which is 40 image pixels here.
    const double top = chart.top() * dpi / 72 + 20 * pixel;
    const double h = chart.height() * dpi / 72 - 40 * pixel;
    const double bottom = top + h;
    // graphicMaximum fills the full height h.
    const double m = calc->graphicMaximum();
    const PaymentRow &year = years.at(k);
    // The bar stacks principal at the bottom, then interest, then taxes on top, each scaled by h /
    // m.
    const double hp = h * year.principal / m;
    const double hi = h * year.interest / m;
    const double ht = h * year.taxes / m;
    // Each part must be over 20 image pixels tall, so the samples at 20 to 80 % land well inside
    // it.
    QVERIFY(hp > 20 && hi > 20 && ht > 20);
    // The balance curve crosses the bar; samples keep clear of it.
    const double curveY = bottom - h * calc->annualGraphicCurve().value<CurveValueList>().at(k) / m;

    // For each part, its top, its height and the colour it fades from toward white.
    const struct
    {
        const char *name;
        double partTop;
        double height;
        QColor color;
    } parts[] = {{"taxes", bottom - hp - hi - ht, ht, QColor("#A09AFF")},
                 {"interest", bottom - hp - hi, hi, QColor("#FFCE25")},
                 {"principal", bottom - hp, hp, QColor("#9CDE55")}};
    for (const auto &part : parts) {
        for (double f : {0.2, 0.4, 0.6, 0.8}) {
            const double y = part.partTop + f * part.height;
            // Skips any sample within 4 chart pixels (8 image pixels) of the curve line.
            if (std::abs(y - curveY) < 4 * pixel)
                continue;
            const QColor seen = page.pixelColor(int(x), int(y));
            // The 24-per-channel tolerance absorbs rendering differences.
            QVERIFY2(near(seen, faded(part.color, f), 24),
                     qPrintable(QStringLiteral("%1 at %2: %3").arg(part.name).arg(f).arg(seen.name())));
        }
    }
    // White above the bar and between bars.
    QCOMPARE(page.pixelColor(int(x), int(top - 4 * pixel)), QColor(Qt::white));
    // Half a bar plus 2 chart pixels lands in the middle of the 4-pixel gap next to the bar.
    QVERIFY(near(page.pixelColor(int(x + barWidth / 2 + 2 * pixel), int(bottom - 2)), Qt::white, 8));
}

// The chart reads like a lender's: the years along the bottom, amounts up the side.
void TstExport::pdfChartHasAScale()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");
    // A 30-year mortgage starting January 2026, so the first labelled year is 2026.
    const auto calc = makeCalc(QStringLiteral("mortgage"), BaseCalc::Monthly);
    Exporter exporter;
    exporter.setCalc(calc.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(exporter.savePdf(QUrl::fromLocalFile(path)));
    // The chart rectangle from the report's layout, in points, which is the unit pdftotext's crop
    // options take.
    const QRectF chart =
        PdfReport(*calc, QString(), QStringLiteral("en-US"), QDate::currentDate()).chartRect();
    // The text in a strip of page 1, in points.
    const auto textIn = [&path](const QRectF &strip) {
        // Extracts only page 1, cropped to the strip; the crop values are truncated to whole
        // points.
        return run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                    QStringLiteral("-x"), QString::number(int(strip.x())), QStringLiteral("-y"),
                    QString::number(int(strip.y())), QStringLiteral("-W"),
                    QString::number(int(strip.width())), QStringLiteral("-H"),
                    QString::number(int(strip.height())), path, QStringLiteral("-")});
    };

    // Years under the bars: the first year of the schedule, then later ones in order,
    // none past the last.
    const QString bottom = textIn(QRectF(chart.left(), chart.bottom() - 16, chart.width(), 16));
    // The year labels, split on whitespace.
    QStringList years = bottom.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QVERIFY2(years.size() >= 5, qPrintable(bottom));
    QCOMPARE(years.first(), QStringLiteral("2026"));
    // The labels must rise strictly, with none repeated or out of order.
    for (int i = 1; i < years.size(); ++i)
        QVERIFY2(years.at(i).toInt() > years.at(i - 1).toInt(), qPrintable(bottom));
    // No label may fall past the payoff year.
    QVERIFY(years.last().toInt() <= calc->lastPaymentDate().year());

    // Amounts beside the chart: money from $0 up to no more than the chart's top.
    const QString side = textIn(QRectF(chart.left() - 60, chart.top(), 60, chart.height()));
    // Matches en-US dollar amounts and captures the digits with their thousands commas.
    const QRegularExpression amount(QStringLiteral("\\$([0-9,]+)"));
    QVector<double> amounts;
    for (auto it = amount.globalMatch(side); it.hasNext();)
        amounts << it.next().captured(1).remove(QLatin1Char(',')).toDouble();
    QVERIFY2(amounts.size() >= 3, qPrintable(side));
    // The scale starts at $0.
    QVERIFY(amounts.contains(0.0));
    for (const double a : amounts)
        QVERIFY2(a <= calc->graphicMaximum() + 0.5, qPrintable(side));
}

void TstExport::pdfListsExtras()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");
    const auto calc = makeCalc(QStringLiteral("mortgage"), BaseCalc::Monthly);
    Exporter exporter;
    exporter.setCalc(calc.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    // Recalculates before each save, so the report reflects any property changed since.
    const auto pdfText = [&]() {
        calc->recalculate();
        if (!exporter.savePdf(QUrl::fromLocalFile(path)))
            return QString();
        return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    };
    const QString plain = pdfText();
    QVERIFY(!plain.isEmpty());
    // A plan without extras shows no "Extra" lines.
    QVERIFY(!plain.contains(QStringLiteral("Extra")));

    // Read by name: calculations without extra payments have no such properties.
    const int before = calc->monthlyModel()->rowCount();
    // QObject::setProperty returns false for a property the class does not declare, and the test
    // is skipped then.
    if (!calc->setProperty("extraMonthly", 200.0))
        QSKIP("this build's calculations have no extra payments");
    QVERIFY(calc->setProperty("extraOnce", 5000.0));
    QVERIFY(calc->setProperty("extraOnceDate", QDate(2030, 3, 1)));
    const QString text = pdfText();
    // The extras must shorten the schedule.
    QVERIFY(calc->monthlyModel()->rowCount() < before);
    QVERIFY(text.contains(QStringLiteral("Extra every month")));
    QVERIFY(text.contains(Tools::currencyText(QStringLiteral("en-US"), 200)));
    QVERIFY(text.contains(
        QStringLiteral("%1 in Mar, 2030").arg(Tools::currencyText(QStringLiteral("en-US"), 5000))));
    QVERIFY(!text.contains(QStringLiteral("Extra every year")));
    QVERIFY(text.contains(QStringLiteral("Interest saved by extras")));
    // The difference of the two totals as shown, not the saving rounded on its own.
    const qint64 withExtras = std::llround(calc->property("totalInterest").toDouble() * 100);
    MortgageCalc plainCalc;
    // The same mortgage without extras, for the baseline interest.
    setMortgage(plainCalc, 30, BaseCalc::Monthly);
    const qint64 without = std::llround(plainCalc.totalInterest() * 100);
    QVERIFY(text.contains(Tools::currencyText(QStringLiteral("en-US"), (without - withExtras) / 100.0)));
    QVERIFY(text.contains(QLocale().toString(calc->lastPaymentDate(), QStringLiteral("MMM, yyyy"))));
}

// One payment and one year read in the singular.
void TstExport::pdfCountsInWords()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");
    LoanCalc calc;
    calc.setStartDate(QDate(2026, 1, 1));
    calc.setPrincipal(20000);
    calc.setRate(0.06);
    calc.setTerm(1);
    // A one-off 50000 on the start date is more than the 20000 principal, so the first payment
    // pays the loan off.
    calc.setExtraOnce(50000);
    calc.setExtraOnceDate(QDate(2026, 1, 1));
    calc.recalculate();
    QCOMPARE(calc.totalPayments(), 1);
    Exporter exporter;
    exporter.setCalc(&calc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(exporter.savePdf(QUrl::fromLocalFile(path)));
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // The trailing \s rejects "payments", so the singular form is required.
    QVERIFY2(QRegularExpression(QStringLiteral("Total of 1 payment\\s")).match(text).hasMatch(),
             qPrintable(text));
    // "1 year", likewise singular.
    QVERIFY2(QRegularExpression(QStringLiteral("Term\\s+1 year\\s")).match(text).hasMatch(),
             qPrintable(text));
}

// The report in French: its labels, month names, numbers and plural forms; the CSV
// header stays English for the programs that read it.
void TstExport::pdfInFrench()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils is not installed");
    Translations *translations = Translations::instance();
    translations->setLanguage(QStringLiteral("fr"));
    // The guard restores English even when a check fails and returns early, so later tests run in
    // English.
    const auto backToEnglish =
        qScopeGuard([translations] { translations->setLanguage(QStringLiteral("en")); });
    QCOMPARE(translations->uiLanguage(), QStringLiteral("fr"));

    const auto calc = makeCalc(QStringLiteral("mortgage"), BaseCalc::Monthly);
    Exporter exporter;
    exporter.setCalc(calc.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rapport.pdf"));
    QVERIFY2(exporter.savePdf(QUrl::fromLocalFile(path)), qPrintable(exporter.errorString()));
    QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // French groups digits with narrow no-break spaces; these become plain spaces for the
    // searches.
    text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));

    // Abbreviated month names are used for the payoff date; the full names are used for the export
    // date.
    const QStringList shortMonths = {
        QStringLiteral("janv."), QStringLiteral("févr."), QStringLiteral("mars"),  QStringLiteral("avr."),
        QStringLiteral("mai"),   QStringLiteral("juin"),  QStringLiteral("juil."), QStringLiteral("août"),
        QStringLiteral("sept."), QStringLiteral("oct."),  QStringLiteral("nov."),  QStringLiteral("déc.")};
    const QStringList months = {
        QStringLiteral("janvier"), QStringLiteral("février"),  QStringLiteral("mars"),
        QStringLiteral("avril"),   QStringLiteral("mai"),      QStringLiteral("juin"),
        QStringLiteral("juillet"), QStringLiteral("août"),     QStringLiteral("septembre"),
        QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre")};
    const QDate payoff = calc->lastPaymentDate();
    const QDate today = QDate::currentDate();
    const QStringList expected = {
        QStringLiteral("Données"),
        QStringLiteral("Résultats"),
        QStringLiteral("Mensualité"),
        QStringLiteral("Total de 360 versements"),
        QStringLiteral("Prix d’achat"),
        QStringLiteral("Date de remboursement"),
        QStringLiteral("%1 %2").arg(shortMonths.at(payoff.month() - 1)).arg(payoff.year()),
        QStringLiteral("Exporté le %1 %2 %3")
            .arg(today.day())
            .arg(months.at(today.month() - 1))
            .arg(today.year()),
        QStringLiteral("Hypothèque : tableau d’amortissement mensuel"),
        QStringLiteral("Intérêts"),
        QStringLiteral("Solde"),
        QStringLiteral("Page 1 sur "),
    };
    // The term in years, and the rate with a decimal comma and a space before the percent sign.
    for (const char *pattern : {"Durée\\s+30 ans", "Taux\\s+4,500 %"})
        QVERIFY2(QRegularExpression(QString::fromUtf8(pattern)).match(text).hasMatch(), pattern);
    for (const QString &label : expected)
        QVERIFY2(text.contains(label), qPrintable(label + QStringLiteral(" not in\n") + text.left(3000)));
    // No English label may remain in the French report.
    for (const char *english : {"Inputs", "Payoff date", "Monthly payment", "Page 1 of"})
        QVERIFY2(!text.contains(QLatin1String(english)), english);

    const QString csv = ScheduleTable(*calc).toCsv();
    // The CSV header stays English whatever the interface language.
    QVERIFY2(csv.startsWith(QStringLiteral("Date,Principal,Interest,Tax,Insurance,PMI,Balance\r\n")),
             qPrintable(csv.left(80)));
}

// Each row names a way the target folder cannot take a file.
void TstExport::unwritableTarget_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("parent is a file") << "file";
    QTest::newRow("folder vanished") << "vanished";
    QTest::newRow("no permission") << "readonly";
}

void TstExport::unwritableTarget()
{
    QFETCH(QString, kind);
    const auto calc = makeCalc(QStringLiteral("mortgage"), BaseCalc::Monthly);
    Exporter exporter;
    exporter.setCalc(calc.get());
    QTemporaryDir dir;
    QDir root(dir.path());
    QString folder = root.filePath(QStringLiteral("target"));
    QVERIFY(root.mkdir(QStringLiteral("target")));
    QString target = QDir(folder).filePath(QStringLiteral("mortgage.csv"));
    if (kind == QLatin1String("file")) {
        // A regular file named "notes" makes "notes/mortgage.csv" impossible to create.
        QFile blocker(QDir(folder).filePath(QStringLiteral("notes")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        target = blocker.fileName() + QStringLiteral("/mortgage.csv");
    } else if (kind == QLatin1String("vanished")) {
        // The folder is removed after the target path was built inside it.
        QVERIFY(root.rmdir(QStringLiteral("target")));
    } else {
        // Root ignores permission bits, so the read-only case cannot fail for root.
        if (geteuid() == 0)
            QSKIP("permission bits do not stop root");
        // Read and execute only: the folder can be listed but not written to.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // A snapshot of the folder, including hidden entries, to prove the failed saves leave nothing
    // behind.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    // Clears the remembered folder, so the check below shows that failed saves never set it.
    QSettings().remove(Exporter::lastFolderKey());
    for (bool pdf : {false, true}) {
        const QUrl url = QUrl::fromLocalFile(pdf ? target + QStringLiteral(".pdf") : target);
        // Both the CSV and the PDF save must fail and set an error message.
        QVERIFY(!(pdf ? exporter.savePdf(url) : exporter.saveCsv(url)));
        QVERIFY(!exporter.errorString().isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }
    // Failed saves do not record their folder.
    QVERIFY(!QSettings().contains(Exporter::lastFolderKey()));
    // Restores write permission so that QTemporaryDir can delete the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TstExport::failedSaveKeepsOldFile()
{
    // A save over an earlier export replaces it whole; a save that cannot happen
    // leaves the earlier one as it was.
    const auto calc = makeCalc(QStringLiteral("loan"), BaseCalc::Annual);
    Exporter exporter;
    exporter.setCalc(calc.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loan.csv"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file is 100000 bytes, larger than the new CSV, so a final size equal to the CSV
    // proves it was replaced whole.
    old.write(QByteArray(100000, 'x'));
    old.close();
    QVERIFY(exporter.saveCsv(QUrl::fromLocalFile(path)));
    QCOMPARE(QFileInfo(path).size(), ScheduleTable(*calc).toCsv().toUtf8().size());

    // Without a calculator the save fails, and the old file must keep its size with no stray file
    // next to it.
    exporter.setCalc(nullptr);
    QVERIFY(!exporter.saveCsv(QUrl::fromLocalFile(path)));
    QCOMPARE(QFileInfo(path).size(), ScheduleTable(*calc).toCsv().toUtf8().size());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("loan.csv")});
}

void TstExport::fileNamesAndFolders()
{
    // Suggested names end with the current month as yyyy-MM.
    const QString month = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    const auto mortgage = makeCalc(QStringLiteral("mortgage"), BaseCalc::Monthly);
    const auto loan = makeCalc(QStringLiteral("loan"), BaseCalc::Monthly);
    Exporter exporter;
    exporter.setCalc(mortgage.get());
    QCOMPARE(exporter.suggestedFileName(QStringLiteral("csv")), QStringLiteral("mortgage-%1.csv").arg(month));
    exporter.setCalc(loan.get());
    QCOMPARE(exporter.suggestedFileName(QStringLiteral("pdf")), QStringLiteral("loan-%1.pdf").arg(month));
    // In the suggested name, the leading " ../" becomes one underscore and the trailing newline
    // another, while the comma and quotes are kept.
    exporter.setTitle(QStringLiteral(" ../Car, \"red\"\n"));
    QCOMPARE(exporter.suggestedFileName(QStringLiteral("pdf")),
             QStringLiteral("_Car, \"red\"_-%1.pdf").arg(month));

    // A typed name gets the suffix it lacks; a folder gets the suggested name.
    QTemporaryDir dir;
    exporter.setTitle(QString());
    // A name without a suffix gets ".csv" appended.
    QCOMPARE(exporter.completeFileUrl(QUrl::fromLocalFile(dir.filePath("plan")), "csv"),
             QUrl::fromLocalFile(dir.filePath("plan.csv")));
    // A name that has any suffix is kept as typed.
    QCOMPARE(exporter.completeFileUrl(QUrl::fromLocalFile(dir.filePath("plan.txt")), "csv"),
             QUrl::fromLocalFile(dir.filePath("plan.txt")));
    // A folder URL gets the suggested file name appended.
    QCOMPARE(exporter.completeFileUrl(QUrl::fromLocalFile(dir.path()), "pdf"),
             QUrl::fromLocalFile(dir.filePath(QStringLiteral("loan-%1.pdf").arg(month))));

    // The documents folder first, then the folder of the last save, while it exists.
    QSettings().remove(Exporter::lastFolderKey());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is expected only where it exists on this machine.
    if (QFileInfo(documents).isDir())
        QCOMPARE(exporter.startFolder(), QUrl::fromLocalFile(documents));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("reports")));
    const QString reports = dir.filePath(QStringLiteral("reports"));
    // A successful save records its folder, and a new Exporter reads it back from the settings.
    QVERIFY(exporter.saveCsv(QUrl::fromLocalFile(reports + QStringLiteral("/a.csv"))));
    QCOMPARE(Exporter().startFolder(), QUrl::fromLocalFile(reports));
    QVERIFY(QDir(reports).removeRecursively());
    // Once that folder is deleted, it is no longer offered.
    QVERIFY(Exporter().startFolder() != QUrl::fromLocalFile(reports));
}

int main(int argc, char **argv)
{
    TemporaryConfig config; // before the first use of the settings store
    useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    setApplicationIdentity();
    installEnglishPlurals();
    TstExport test;
    // Lets QFINDTESTDATA resolve paths relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_export.moc"
