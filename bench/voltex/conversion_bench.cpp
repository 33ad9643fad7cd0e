// Type K conversions a second: the reference function and its inverse over 100,000 values
// spread across the range.
#include "bench/program_figures/even_spread.h"
#include "voltex/inverse.h"
#include "voltex/reference_data.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int valueCount = 100000;

const voltex::ThermocoupleType& typeK() {
    static const voltex::ThermocoupleType& k = voltex::ipts68Types()[3];
    return k;
}

std::vector<float> temperatures() {
    return bench::program_figures::evenSpread(typeK().lowLimit, typeK().highLimit, valueCount);
}

void emfFromTemperature(benchmark::State& state) {
    const std::vector<float> t = temperatures();
    for (auto _ : state) {
        double sum = 0;
        for (float x : t) sum += voltex::emfFromTemperature(typeK(), x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(emfFromTemperature)->Unit(benchmark::kMillisecond);

void temperatureFromEmf(benchmark::State& state) {
    const voltex::EmfLimits limits = voltex::emfLimits(typeK());
    std::vector<double> emf;
    for (float x : temperatures()) emf.push_back(voltex::emfFromTemperature(typeK(), x));
    int converged = 0;
    for (auto _ : state) {
        converged = 0;
        for (double e : emf) converged += voltex::temperatureFromEmf(typeK(), limits, e).converged;
        benchmark::DoNotOptimize(converged);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
    state.counters["converged"] = converged;
}
BENCHMARK(temperatureFromEmf)->Unit(benchmark::kMillisecond);

} // namespace
