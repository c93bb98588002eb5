// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchsetup.h"

#include "calc/refinancecalc.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// On a shared machine the fastest repetition shows the code's own cost best.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// Google Benchmark's settings of every benchmark here.
void fastestOfRepetitions(benchmark::internal::Benchmark *bench)
{
    bench->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest)->ReportAggregatesOnly(true);
}

// The whole recalculation: results, monthly rows with dates, yearly rows, three
// model refills and the chart lists. With extras (every kind of extra payment) the
// schedule runs its extras rules, ends early and is computed a second time without
// them for the interest saved. With an ARM (a 5/1 rising to its cap, monthly extras)
// the payment is worked out again at every adjustment, in both runs. Weekly: 52 rows
// a year instead of 12, dated by days.
void BM_Recalculate(benchmark::State &state, bool extras, bool arm = false, const char *frequency = "monthly")
{
    MortgageCalc calc;
    setExampleMortgage(calc, QDate(2024, 1, 31), int(state.range(0)));
    calc.setPaymentFrequency(QString::fromLatin1(frequency));
    if (arm) {
        calc.setArmFixedYears(5);
        calc.setArmFullyIndexedRate(0.08);
        calc.setArmFirstCap(0.02);
        calc.setArmPeriodicCap(0.01);
        calc.setArmLifeCap(0.05);
        calc.setArmFloorRate(0.0275);
        calc.setExtraMonthly(100);
    } else if (extras) {
        calc.setExtraMonthly(25);
        calc.setExtraYearly(500);
        calc.setExtraOnce(5000);
        calc.setExtraOnceDate(QDate(2040, 6, 1));
    }
    for (auto _ : state) {
        calc.recalculate();
        benchmark::DoNotOptimize(calc.monthlyRows().constData());
    }
    state.counters["rows"] = calc.monthlyRows().size();
}
BENCHMARK_CAPTURE(BM_Recalculate, plain, false)->Arg(100)->Arg(30)->Apply(fastestOfRepetitions);
BENCHMARK_CAPTURE(BM_Recalculate, extras, true)->Arg(100)->Apply(fastestOfRepetitions);
BENCHMARK_CAPTURE(BM_Recalculate, armWithExtras, true, true)->Arg(100)->Apply(fastestOfRepetitions);
BENCHMARK_CAPTURE(BM_Recalculate, weekly, false, false, "weekly")->Arg(100)->Apply(fastestOfRepetitions);
BENCHMARK_CAPTURE(BM_Recalculate, weeklyWithExtras, true, false, "weekly")
    ->Arg(100)
    ->Apply(fastestOfRepetitions);

// A refinance of a 30-year loan with 300 months left into a new 30-year loan: both
// loans month by month for the break-even and the savings, and the new loan's schedule
// as a loan has it. Compared with the 30-year mortgage above.
void BM_RecalculateRefinance(benchmark::State &state)
{
    RefinanceCalc calc;
    calc.setStartDate(QDate(2024, 1, 31));
    calc.setCurrentBalance(225000);
    calc.setCurrentRate(0.065);
    calc.setCurrentMonthsLeft(300);
    calc.setRate(0.055);
    calc.setTerm(30);
    calc.setPoints(1);
    calc.setClosingCosts(4000);
    for (auto _ : state) {
        calc.recalculate();
        benchmark::DoNotOptimize(calc.monthlyRows().constData());
    }
    state.counters["rows"] = calc.monthlyRows().size();
}
BENCHMARK(BM_RecalculateRefinance)->Apply(fastestOfRepetitions);

struct Part
{
    double interest;
    double principal;
    double balance;
};

// The floor: only the annuity arithmetic of 1,200 months into a preallocated array.
void BM_AnnuityLoop(benchmark::State &state)
{
    const int n = 12 * int(state.range(0));
    std::vector<Part> parts(static_cast<size_t>(n));
    const double loan = 225000;
    const double r = 0.045 / 12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loan);
        const double payment = loan * r / (1 - std::pow(1 + r, -n));
        double balance = loan;
        for (int i = 0; i < n; ++i) {
            const double interest = balance * r;
            const double principal = payment - interest;
            balance -= principal;
            if (balance < 0)
                balance = 0;
            parts[size_t(i)] = Part{interest, principal, balance};
        }
        benchmark::DoNotOptimize(parts.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AnnuityLoop)->Arg(100)->Arg(30)->Apply(fastestOfRepetitions);

} // namespace

int main(int argc, char **argv)
{
    // The calculators' debounce timers need an application object.
    QCoreApplication app(argc, argv);
    // 15 repetitions unless the command line asks for another number: a flag given
    // later on the command line wins over this one.
    std::vector<char *> args(argv, argv + argc);
    char defaultRepetitions[] = "--benchmark_repetitions=15";
    args.insert(args.begin() + 1, defaultRepetitions);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
