// Type K conversions a second under both standards: each reference function and its inverse
// over 100,000 values spread across the range, and beside them the baselines of baselines.h.
#include "bench/program_figures/even_spread.h"
#include "bench/voltex/baselines.h"
#include "voltex/exact_inverse.h"
#include "voltex/inverse.h"
#include "voltex/reference_data.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Both the number of inputs and the factor for the items processed, so the reported rate is right
// only while each pass converts exactly this many values.
constexpr int valueCount = 100000;

// Picks the type by its position in the table, not by name: if the table's order changes, the
// index here must change too, and so must the one in its90TypeK.
const voltex::ThermocoupleType& typeK() {
    static const voltex::ThermocoupleType& k = voltex::ipts68Types()[3];
    return k;
}

// The limits are those of the IPTS-68 type, and the ITS-90 benchmarks use this spread as well, so
// both standards are timed on the same temperatures.
std::vector<float> temperatures() {
    return bench::program_figures::evenSpread(typeK().lowLimit, typeK().highLimit, valueCount);
}

void emfFromTemperature(benchmark::State& state) {
    const std::vector<float> t = temperatures();
    for (auto _ : state) {
        double sum = 0;
        // Adding up the results and handing the sum to DoNotOptimize keeps the compiler from
        // dropping the conversions as unused.
        for (float x : t) sum += voltex::emfFromTemperature(typeK(), x);
        benchmark::DoNotOptimize(sum);
    }
    // 50 passes, for example, count as 5,000,000 conversions.
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(emfFromTemperature)->Unit(benchmark::kMillisecond);

// Same inputs and same loop as emfFromTemperature, so the two times differ by the evaluation
// alone.
void hornerBaseline(benchmark::State& state) {
    const std::vector<float> t = temperatures();
    for (auto _ : state) {
        double sum = 0;
        for (float x : t) sum += bench::voltex_baselines::hornerEmf(typeK(), x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(hornerBaseline)->Unit(benchmark::kMillisecond);

// The EMFs come from the forward function, and they and the limits are worked out before the loop,
// so only the inverse is timed.
void temperatureFromEmf(benchmark::State& state) {
    const voltex::EmfLimits limits = voltex::emfLimits(typeK());
    std::vector<double> emf;
    for (float x : temperatures()) emf.push_back(voltex::emfFromTemperature(typeK(), x));
    int converged = 0;
    for (auto _ : state) {
        // Starts again at each pass, so the counter reports the conversions of one pass, at most
        // 100,000, however many passes the library runs.
        converged = 0;
        for (double e : emf) converged += voltex::temperatureFromEmf(typeK(), limits, e).converged;
        benchmark::DoNotOptimize(converged);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
    state.counters["converged"] = converged;
}
BENCHMARK(temperatureFromEmf)->Unit(benchmark::kMillisecond);

// The same values as one run, their iterations side by side, as a stream converts them.
void temperaturesFromEmfs(benchmark::State& state) {
    const voltex::EmfLimits limits = voltex::emfLimits(typeK());
    std::vector<double> emf;
    for (float x : temperatures()) emf.push_back(voltex::emfFromTemperature(typeK(), x));
    // Has a slot for each EMF before timing starts, and each pass uses the same slots again.
    std::vector<voltex::InverseResult> results(emf.size());
    for (auto _ : state) {
        voltex::temperaturesFromEmfs(typeK(), limits, emf, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(temperaturesFromEmfs)->Unit(benchmark::kMillisecond);

const voltex::ThermocoupleType& its90TypeK() {
    static const voltex::ThermocoupleType& k = voltex::its90Types()[3];
    return k;
}

void its90EmfFromTemperature(benchmark::State& state) {
    const std::vector<float> t = temperatures();
    for (auto _ : state) {
        double sum = 0;
        for (float x : t) sum += voltex::exactEmf(its90TypeK(), x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(its90EmfFromTemperature)->Unit(benchmark::kMillisecond);

// The inverse is built once outside the loop, so its construction is not part of the time per
// conversion.
void its90TemperatureFromEmf(benchmark::State& state) {
    const voltex::ExactInverse inverse(its90TypeK());
    std::vector<double> emf;
    for (float x : temperatures()) emf.push_back(voltex::exactEmf(its90TypeK(), x));
    int found = 0;
    for (auto _ : state) {
        found = 0;
        double sum = 0;
        for (double e : emf) {
            const std::optional<double> t = inverse.temperature(e);
            // An EMF without a temperature adds nothing here and 0 to the sum, so a counter below
            // 100,000 shows that some were not found.
            found += t.has_value();
            sum += t.value_or(0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
    state.counters["found"] = found;
}
BENCHMARK(its90TemperatureFromEmf)->Unit(benchmark::kMillisecond);

// Times Newton's method on the same EMFs as its90TemperatureFromEmf. The inverse object only
// supplies the type and the ends of the span for the first guess; its own search is not called.
void newtonBaseline(benchmark::State& state) {
    const voltex::ExactInverse inverse(its90TypeK());
    std::vector<double> emf;
    for (float x : temperatures()) emf.push_back(voltex::exactEmf(its90TypeK(), x));
    for (auto _ : state) {
        double sum = 0;
        for (double e : emf) sum += bench::voltex_baselines::newtonTemperature(inverse, e);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * valueCount);
}
BENCHMARK(newtonBaseline)->Unit(benchmark::kMillisecond);

} // namespace
