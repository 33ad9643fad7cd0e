// Conversions a second: the equation over 100,000 temperatures from -200 to 850 degC, and the
// inverse over the 100,000 resistances that belong to them; beside them the baselines the
// report sets them against: a plain Horner evaluation of the same equation and constants, and
// the inverse on the equation as first written (both powers by std::pow on every call).
#include "bench/program_figures/even_spread.h"
#include "ohmtrak/prt_model.h"
#include "shell/fixed_slope_inverse.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

// R0 * (1 + t*(A + t*(B + t*C*(t - 100)))), the C term only at or below 0 degC.
double hornerResistance(const ohmtrak::PrtModel& model, float t) {
    const ohmtrak::CvdCoefficients& k = model.coefficients.values;
    const double x = t;
    const double inner = x > 0 ? k.b : k.b + x * (k.c * (x - 100));
    return model.nominalResistance * (1 + x * (k.a + x * inner));
}

void hornerBaseline(benchmark::State& state) {
    const ohmtrak::PrtModel model;
    const std::vector<float> values = temperatures();
    for (auto _ : state) {
        for (float t : values) benchmark::DoNotOptimize(hornerResistance(model, t));
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(hornerBaseline)->Unit(benchmark::kMillisecond);

// The equation as first written: the C term's cube by std::pow on every call.
double powEverywhere(const ohmtrak::PrtModel& model, float t) {
    const double td = t;
    const ohmtrak::CvdCoefficients& set = model.coefficients.values;
    const double c = td > 0 ? 0.0 : static_cast<double>(set.c);
    double sum = set.a * td + 1.0;
    sum = sum + set.b * std::pow(td, 2);
    sum = sum + c * (td - 100) * std::pow(td, 3);
    return model.nominalResistance * sum;
}

void earlierInverseBaseline(benchmark::State& state) {
    const ohmtrak::PrtModel model;
    const std::vector<double> values = resistances();
    const double slope = model.coefficients.values.a * model.nominalResistance;
    for (auto _ : state) {
        for (double r : values) {
            benchmark::DoNotOptimize(shell::solveFixedSlope(
                r, model.nominalResistance, [&model](float t) { return powEverywhere(model, t); },
                [slope](double error) { return error / slope; }));
        }
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(earlierInverseBaseline)->Unit(benchmark::kMillisecond);

} // namespace
