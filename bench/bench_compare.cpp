// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/favoritescomparison.h"
#include "services/offercost.h"

#include <QCoreApplication>
#include <QDate>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// On a shared machine the fastest repetition shows the code's own cost best.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

QVariantMap mortgage(int term)
{
    return {{"type", "mortgage"}, {"title", "House"},
            {"price", 420000.0},  {"downPayment", 42000.0},
            {"rate", 0.0675},     {"term", term},
            {"tax", 0.011},       {"insurance", 1500.0},
            {"pmi", 0.0052},      {"startDate", "2027-01-01"},
            {"mode", 0}};
}

// Four favorites side by side: four whole calculations, the marks and the curves.
void BM_CompareFourFavorites(benchmark::State &state)
{
    const int term = int(state.range(0));
    const QVariantList favorites{mortgage(term), mortgage(term), mortgage(term), mortgage(term)};
    FavoritesComparison comparison;
    for (auto _ : state) {
        comparison.setFavorites(favorites);
        benchmark::DoNotOptimize(comparison.columns().size());
    }
}
BENCHMARK(BM_CompareFourFavorites)
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

// The yearly costs of one 30-year ARM offer (what the rates list works out per row).
void BM_OfferYearlyCosts(benchmark::State &state)
{
    OfferCost::Terms terms;
    terms.loan = 240000;
    terms.ratePercent = 5.5;
    terms.points = 0.5;
    terms.fees = 1295;
    terms.termMonths = 360;
    terms.arm = true;
    terms.fixedMonths = 60;
    terms.firstCap = 2;
    terms.addCap = 2;
    terms.lifeCap = 5;
    terms.indexedPercent = 7;
    for (auto _ : state)
        benchmark::DoNotOptimize(OfferCost::yearlyCosts(terms).constData());
}
BENCHMARK(BM_OfferYearlyCosts)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
