#include "calc/mortgagecalc.h"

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

void setMortgage(MortgageCalc &calc, int term)
{
    calc.setStartDate(QDate(2024, 1, 31));
    calc.setPrice(250000);
    calc.setDownPayment(25000);
    calc.setRate(0.045);
    calc.setTerm(term);
    calc.setTax(0.012);
    calc.setInsurance(1500);
    calc.setPmi(0.0052);
}

// The whole recalculation: results, monthly rows with dates, yearly rows, three
// model refills and the chart lists.
void BM_Recalculate(benchmark::State &state)
{
    MortgageCalc calc;
    setMortgage(calc, int(state.range(0)));
    for (auto _ : state) {
        calc.recalculate();
        benchmark::DoNotOptimize(calc.monthlyRows().constData());
    }
    state.counters["rows"] = calc.monthlyRows().size();
}
BENCHMARK(BM_Recalculate)
    ->Arg(100)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

// The same with every kind of extra payment, so the schedule runs its extras rules,
// ends early and is computed a second time without them for the interest saved.
void BM_RecalculateExtras(benchmark::State &state)
{
    MortgageCalc calc;
    setMortgage(calc, int(state.range(0)));
    calc.setExtraMonthly(25);
    calc.setExtraYearly(500);
    calc.setExtraOnce(5000);
    calc.setExtraOnceDate(QDate(2040, 6, 1));
    for (auto _ : state) {
        calc.recalculate();
        benchmark::DoNotOptimize(calc.monthlyRows().constData());
    }
    state.counters["rows"] = calc.monthlyRows().size();
}
BENCHMARK(BM_RecalculateExtras)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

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
BENCHMARK(BM_AnnuityLoop)
    ->Arg(100)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest)
    ->ReportAggregatesOnly(true);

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
