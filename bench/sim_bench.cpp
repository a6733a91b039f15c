// Simulation cost per simulated second, with every radio tuned to a station in range and the
// autopilot flying an ILS approach (the busiest the model gets), and a whole approach scenario
// flown without a panel. Target: under 1 ms of CPU per simulated second.
#include <benchmark/benchmark.h>

#include <string>

#include "sim/scenario.h"
#include "sim/simulation.h"

namespace {

using namespace tarvik;

const std::string ILS = std::string(TARVIK_SOURCE_DIR) + "/scenarios/ils_approach.toml";

// The approach's start, a few minutes in: localizer and glideslope captured, all receivers busy.
sim::Simulation approach_in_progress(const sim::Scenario& sc) {
    sim::Simulation s;
    (void)sim::prepare(sc, s);
    s.key_event(KEY_AP_APR_HOLD_TOGGLE, 0);
    s.run_for(160);
    return s;
}

void BM_SimulatedSecondAllRadiosTuned(benchmark::State& state) {
    sim::Scenario sc;
    if (!sim::load_scenario(ILS, sc)) {
        state.SkipWithError("no scenario");
        return;
    }
    const sim::Simulation start = approach_in_progress(sc);
    sim::Simulation s = start;
    uint64_t n = 0;
    for (auto _ : state) {
        s.run_for(1.0);
        benchmark::DoNotOptimize(s.get(NAV1_LOCALIZER_DEVIATION));
        // Keep flying the approach, not the ground roll.
        if (++n % 120 == 0) s = start;
    }
    state.counters["steps_per_s"] = 1.0 / sim::STEP_S;
}
BENCHMARK(BM_SimulatedSecondAllRadiosTuned)->Unit(benchmark::kMicrosecond);

void BM_IlsScenarioWithoutPanel(benchmark::State& state) {
    sim::Scenario sc;
    if (!sim::load_scenario(ILS, sc)) {
        state.SkipWithError("no scenario");
        return;
    }
    for (auto _ : state) {
        sim::Simulation s;
        (void)sim::prepare(sc, s);
        sim::ScenarioRun run(sc, s, s, {});
        (void)run.run();
        benchmark::DoNotOptimize(s.get(ALTITUDE));
    }
    state.counters["simulated_s"] = sc.duration_s();
}
BENCHMARK(BM_IlsScenarioWithoutPanel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
