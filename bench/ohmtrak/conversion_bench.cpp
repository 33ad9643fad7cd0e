// Conversions a second: the equation over 100,000 temperatures from -200 to 850 degC, and the
// inverse over the 100,000 resistances that belong to them.
#include "bench/program_figures/even_spread.h"
#include "ohmtrak/prt_model.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int valueCount = 100000;

std::vector<float> temperatures() {
    return bench::program_figures::evenSpread(-200.0f, 850.0f, valueCount);
}

std::vector<double> resistances() {
    const ohmtrak::PrtModel model;
    std::vector<double> values;
    for (float t : temperatures()) values.push_back(ohmtrak::resistanceFromTemperature(model, t));
    return values;
}

void resistanceFromTemperature(benchmark::State& state) {
    const ohmtrak::PrtModel model;
    const std::vector<float> values = temperatures();
    for (auto _ : state) {
        for (float t : values) {
            benchmark::DoNotOptimize(ohmtrak::resistanceFromTemperature(model, t));
        }
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(resistanceFromTemperature)->Unit(benchmark::kMillisecond);

void temperatureFromResistance(benchmark::State& state) {
    const ohmtrak::PrtModel model;
    const std::vector<double> values = resistances();
    for (auto _ : state) {
        for (double r : values) {
            benchmark::DoNotOptimize(ohmtrak::temperatureFromResistance(model, r));
        }
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(temperatureFromResistance)->Unit(benchmark::kMillisecond);

} // namespace
