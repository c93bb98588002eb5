// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// Exports of a 100-year mortgage shown by month (1,200 rows): the whole PDF report
// (page 1 with the chart, then about 30 table pages) written to a file, and the
// CSV for comparison. Runs without a display (Qt's offscreen platform).

#include "app/startup.h"
#include "benchsetup.h"
#include "services/exporter.h"
#include "services/pdfreport.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

MortgageCalc *mortgage = nullptr;
QTemporaryDir *folder = nullptr;

void setUp(MortgageCalc &calc)
{
    setExampleMortgage(calc, QDate(2026, 12, 1), 100);
    calc.setMode(BaseCalc::Monthly);
    calc.recalculate();
}

// Writes the file `name` with `save` again and again.
void saveRepeatedly(benchmark::State &state, const char *name, bool (Exporter::*save)(const QUrl &))
{
    Exporter exporter;
    exporter.setCalc(mortgage);
    const QUrl file = QUrl::fromLocalFile(folder->filePath(QLatin1String(name)));
    for (auto _ : state) {
        if (!(exporter.*save)(file))
            state.SkipWithError("the file was not written");
    }
    state.counters["bytes"] = double(QFileInfo(file.toLocalFile()).size());
}

void BM_Pdf(benchmark::State &state)
{
    saveRepeatedly(state, "mortgage.pdf", &Exporter::savePdf);
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The drawing alone, into memory: the file's part is the rest of BM_Pdf (writing and
// syncing a file of about 270 kB through a temporary file).
void BM_PdfInMemory(benchmark::State &state)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        PdfReport report(*mortgage, QString(), QStringLiteral("en-US"), QDate::currentDate());
        if (!report.write(&buffer))
            state.SkipWithError("the PDF was not drawn");
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_PdfInMemory)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Csv(benchmark::State &state)
{
    saveRepeatedly(state, "mortgage.csv", &Exporter::saveCsv);
}
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    BenchEnvironment environment;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    setApplicationIdentity();

    MortgageCalc calc;
    setUp(calc);
    QTemporaryDir files;
    mortgage = &calc;
    folder = &files;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    mortgage = nullptr;
    folder = nullptr;
    return 0;
}
