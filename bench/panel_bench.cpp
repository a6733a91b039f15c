// Whole-panel figures per frame, every installed gauge together, against the floor of writing the
// framebuffer once (memset of the same size, measured in the same run; reported as x_memset):
//   update        the update pass of every gauge (variables and callbacks)           target < 50 us
//   full/1x       every window and gauge drawn whole, native scale, nearest          target < 0.7 ms
//   full/2x       the same at twice the size; bilinear figures beside them
//   unchanged     the draw pass of a frame in which nothing changed                  target < 10 us
//   few_moved     the draw pass after a few needles and readouts moved               target < 100 us
//   flying        the draw pass of a frame of real flight (cruise, one host tick)
// The draw passes are timed alone (the update that precedes them is not in the figure). Times are
// the thread's processor time, floors included, so other work on the machine does not inflate them.
#include <benchmark/benchmark.h>

#include "bench_support.h"

namespace {

using bench_support::PanelRig;
using bench_support::seconds_since;
using Clock = bench_support::CpuClock;

PanelRig& rig() {
    static PanelRig r;
    return r;
}

size_t screen_bytes(double zoom) {
    host::Framebuffer probe;
    rig().panel.draw(*rig().flight.host, host::Filter::NEAREST, probe, zoom);
    return probe.pixels.size() * sizeof(host::Pixel);
}

// Sets the counters every whole-panel figure carries: the memset floor for its framebuffer and the ratio.
void report(benchmark::State& state, double total_s, size_t bytes) {
    const double floor_s = bench_support::memset_floor_s(bytes);
    const double per = total_s / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["memset_us"] = floor_s * 1e6;
    state.counters["x_memset"] = per / floor_s;
    state.counters["fb_kpx"] = static_cast<double>(bytes / sizeof(host::Pixel)) / 1000.0;
}

void BM_Memset(benchmark::State& state) {
    const size_t bytes = screen_bytes(static_cast<double>(state.range(0)));
    std::vector<uint8_t> buf(bytes, 1);
    int i = 0;
    for (auto _ : state) {
        std::memset(buf.data(), ++i & 0xFF, buf.size());
        benchmark::ClobberMemory();
    }
    state.counters["fb_kpx"] = static_cast<double>(bytes / 4) / 1000.0;
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_Memset)->Arg(1)->Arg(2);

void BM_UpdatePass(benchmark::State& state) {
    if (!rig().ok) return state.SkipWithError("no panel");
    host::Host& h = *rig().flight.host;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        h.frame_all();
        const double s = seconds_since(t0);
        state.SetIterationTime(s);
        total += s;
    }
    state.counters["gauges"] = static_cast<double>(h.gauges().size());
    report(state, total, screen_bytes(1));
}
BENCHMARK(BM_UpdatePass)->UseManualTime();

void BM_FullRedraw(benchmark::State& state) {
    if (!rig().ok) return state.SkipWithError("no panel");
    const double zoom = static_cast<double>(state.range(0));
    const auto filter = state.range(1) ? host::Filter::BILINEAR : host::Filter::NEAREST;
    host::Framebuffer out;
    rig().panel.draw(*rig().flight.host, filter, out, zoom);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        rig().panel.draw(*rig().flight.host, filter, out, zoom);
        const double s = seconds_since(t0);
        state.SetIterationTime(s);
        total += s;
    }
    state.SetLabel(filter == host::Filter::BILINEAR ? "bilinear" : "nearest");
    report(state, total, out.pixels.size() * sizeof(host::Pixel));
}
BENCHMARK(BM_FullRedraw)->ArgNames({"zoom", "bilinear"})->Args({1, 0})->Args({2, 0})->Args({1, 1})->Args({2, 1})->UseManualTime()->Unit(benchmark::kMicrosecond);

// The draw pass after `change` (untimed) altered what the gauges show; `damage` reports how much of
// the panel each frame redrew.
template <typename Change>
void redraw_after(benchmark::State& state, Change change) {
    if (!rig().ok) return state.SkipWithError("no panel");
    const double zoom = static_cast<double>(state.range(0));
    host::Host& h = *rig().flight.host;
    host::Framebuffer out;
    rig().panel.redraw(h, host::Filter::NEAREST, out, zoom);
    double total = 0;
    int64_t area = 0;
    for (auto _ : state) {
        change();
        const auto t0 = Clock::now();
        const host::DamageList& d = rig().panel.redraw(h, host::Filter::NEAREST, out, zoom);
        const double s = seconds_since(t0);
        state.SetIterationTime(s);
        total += s;
        area += d.area();
    }
    state.counters["damage_px"] = static_cast<double>(area) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    report(state, total, out.pixels.size() * sizeof(host::Pixel));
}

void BM_RedrawUnchanged(benchmark::State& state) {
    rig().flight.host->frame_all();  // an update with nothing new
    redraw_after(state, [] {});
}
BENCHMARK(BM_RedrawUnchanged)->ArgName("zoom")->Arg(1)->Arg(2)->UseManualTime();

// Two oil pressure needles, the standby altimeter's hands and the flight display's altitude readouts
// and tape, the selected heading and vertical speed readouts of the autopilot panel, and one radio
// frequency: each frame they swing between two values.
void BM_RedrawFewMoved(benchmark::State& state) {
    sim::Simulation& s = rig().flight.sim;
    host::Host& h = *rig().flight.host;
    using namespace tarvik;
    const double oil1 = s.get(ENGINE1_OIL_PRESSURE), oil2 = s.get(ENGINE2_OIL_PRESSURE), alt = s.get(ALTITUDE);
    const double hdg = s.get(AUTOPILOT_SELECTED_HEADING), vs = s.get(AUTOPILOT_SELECTED_VERTICAL_SPEED);
    const int32_t com = s.get_int(COM_FREQUENCY);
    int frame = 0;
    redraw_after(state, [&] {
        const double k = (++frame & 1) ? 1 : 0;
        s.set(ENGINE1_OIL_PRESSURE, oil1 + 7 * k);
        s.set(ENGINE2_OIL_PRESSURE, oil2 - 5 * k);
        s.set(ALTITUDE, alt + 30 * k);
        s.set(AUTOPILOT_SELECTED_HEADING, hdg + 11 * k);
        s.set(AUTOPILOT_SELECTED_VERTICAL_SPEED, vs + 100 * k);
        s.set_int(COM_FREQUENCY, com ^ static_cast<int32_t>(k));
        h.frame_all();
    });
    s.set(ENGINE1_OIL_PRESSURE, oil1), s.set(ENGINE2_OIL_PRESSURE, oil2), s.set(ALTITUDE, alt);
    s.set(AUTOPILOT_SELECTED_HEADING, hdg), s.set(AUTOPILOT_SELECTED_VERTICAL_SPEED, vs), s.set_int(COM_FREQUENCY, com);
}
BENCHMARK(BM_RedrawFewMoved)->ArgName("zoom")->Arg(1)->Arg(2)->UseManualTime();

void BM_RedrawFlying(benchmark::State& state) {
    redraw_after(state, [] { rig().step(); });
}
BENCHMARK(BM_RedrawFlying)->ArgName("zoom")->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    fprintf(stderr, "panel: %s; %zu gauges\n", rig().source.c_str(), rig().flight.host->gauges().size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
