// Draw cost per operation and per gauge, at native scale, nearest neighbour unless named bilinear.
// Targets:
//   op/needle_95       a 95 x 95 needle turned to any angle                         < 20 us
//   op/sprite_256      a 256 x 256 texture shifted, turned, seen through a 71 x 78 mask < 8 us
//   op/background_156  a 156 x 163 background                                      < 8 us
//   gauge/...          a whole gauge drawn (a 160 x 160 one with a dozen elements    < 60 us)
// The real modules' own sprites and gauges are measured beside the synthetic cases, as the simulation
// in cruise leaves them.
#include <benchmark/benchmark.h>

#include <random>

#include "bench_support.h"

namespace {

using host::Bitmap;
using host::ElementState;
using host::Framebuffer;

// A bitmap of opaque colours with `black_percent` of black (keyed) pixels, and a window where asked.
Bitmap make_bitmap(int w, int h, int black_percent, host::Rect window = {}, uint32_t seed = 1) {
    std::mt19937 rng(seed);
    Bitmap b;
    b.width = w;
    b.height = h;
    b.pixels.resize(static_cast<size_t>(w) * h);
    b.window.resize(b.pixels.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            b.pixels[i] = static_cast<int>(rng() % 100) < black_percent ? 0xFF000000u : 0xFF000000u | (rng() & 0xFFFFFF) | 1u;
            b.window[i] = window.contains(x, y);
        }
    host::index_window_runs(b);
    return b;
}

Framebuffer gauge_framebuffer(int w, int h) {
    Framebuffer fb;
    fb.resize(w, h);
    fb.clear(0xFF202020u);
    return fb;
}

// A needle bitmap: a 95 x 95 square, a shaft along +x through the pivot, mostly black around it.
void BM_Needle95(benchmark::State& state) {
    const Bitmap img = make_bitmap(95, 95, 85);
    tarvik::Needle n{};
    n.kind = tarvik::KIND_NEEDLE;
    n.position = {80, 80};
    n.offset = {47, 47};
    n.image_flags = 0x7;
    ElementState st;
    st.element = &n;
    st.image = &img;
    Framebuffer fb = gauge_framebuffer(160, 160);
    const double fixed = static_cast<double>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        // A fixed angle, or (-1) every angle in turn: 0.7 degrees apart, never a whole quarter turn.
        st.needle_angle = fixed >= 0 ? fixed : 0.7 * (i++ % 514) + 0.35;
        host::draw_element(st, 0, fb);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Needle95)->Name("op/needle_95")->ArgName("deg")->Arg(-1)->Arg(0)->Arg(1)->Arg(10)->Arg(30)->Arg(45)->Arg(90)->Arg(100)->Arg(135)->Arg(170)->Arg(200)->Arg(260)->Arg(300)->Arg(330);

void BM_Sprite256(benchmark::State& state) {
    // The attitude sphere's shape: a 256 x 256 texture behind a 71 x 78 mask with a 61 x 68 window.
    const Bitmap tex = make_bitmap(256, 256, 0);
    const Bitmap mask = make_bitmap(71, 78, 50, {5, 5, 61, 68}, 2);
    tarvik::Sprite sp{};
    sp.kind = tarvik::KIND_SPRITE;
    sp.position = {40, 40};
    sp.offset = {75, 79};
    sp.image_flags = 0x5;
    sp.x.scale = sp.y.scale = 1.0;
    sp.angle.scale = -1.0;
    sp.texture_scale_x = sp.texture_scale_y = 1.0f;
    ElementState st;
    st.element = &sp;
    st.image = &tex;
    st.mask = &mask;
    Framebuffer fb = gauge_framebuffer(160, 160);
    int i = 0;
    for (auto _ : state) {
        st.x = 0;
        st.y = -12.5 + (i % 25);
        st.angle_value = 0.9 * (i++ % 400) - 180;
        host::draw_element(st, 0, fb);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Sprite256)->Name("op/sprite_256");

void BM_Background156(benchmark::State& state) {
    const Bitmap img = make_bitmap(156, 163, 0);
    tarvik::StaticImage s{};
    s.kind = tarvik::KIND_STATIC_IMAGE;
    s.image_flags = static_cast<uint32_t>(state.range(0));
    ElementState st;
    st.element = &s;
    st.image = &img;
    Framebuffer fb = gauge_framebuffer(160, 170);
    for (auto _ : state) {
        host::draw_element(st, 0, fb);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Background156)->Name("op/background_156")->ArgName("flags")->Arg(0)->Arg(1);

// [SECTION] The real modules

struct Modules {
    bench_support::Flight flight;
    std::vector<host::GaugeInstance*> gauges;
    Modules() {
        for (const auto& m : bench_support::built_modules()) {
            std::filesystem::path path;
            if (!apps::find_module(m, bench_support::panel_root(), path)) continue;
            host::Status st;
            if (host::GaugeInstance* g = flight.host->add_gauge(path, st)) gauges.push_back(g);
        }
        for (int i = 0; i < 20; ++i) {
            flight.sim.advance(1.0 / sim::TICK_HZ);
            flight.host->frame_all();
        }
    }
};

Modules& modules() {
    static Modules m;
    return m;
}

void gauge_draw(benchmark::State& state, host::GaugeInstance* g) {
    Framebuffer fb;
    host::render_gauge(*g, 0, fb);
    for (auto _ : state) {
        host::render_gauge(*g, 0, fb);
        benchmark::ClobberMemory();
    }
    size_t visible = 0;
    for (auto& e : g->elements) visible += !tarvik::is_hidden(*e->element);
    state.counters["elements"] = static_cast<double>(g->elements.size());
    state.counters["visible"] = static_cast<double>(visible);
    state.counters["kpx"] = static_cast<double>(fb.pixels.size()) / 1000.0;
    state.SetLabel(std::to_string(fb.width) + "x" + std::to_string(fb.height));
}

// One element drawn over its gauge as drawn.
void element_draw(benchmark::State& state, host::GaugeInstance* g, const ElementState* st) {
    Framebuffer fb;
    host::render_gauge(*g, 0, fb);
    for (auto _ : state) {
        host::draw_element(*st, 0, fb);
        benchmark::ClobberMemory();
    }
    const host::Rect r = host::element_rect(*st);
    state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h));
}

// The gauge drawn whole and then scaled by 1.5 onto a panel-sized framebuffer, bilinear or nearest.
void gauge_scaled(benchmark::State& state, host::GaugeInstance* g, host::Filter filter) {
    Framebuffer native, out;
    host::render_gauge(*g, 0, native);
    out.resize(native.width * 3 / 2 + 2, native.height * 3 / 2 + 2);
    out.clear(0xFF000000u);
    for (auto _ : state) {
        host::blit_scaled(native, -native.origin_x * 1.5, -native.origin_y * 1.5, 1.5, filter, out.frame_rect(), out);
        benchmark::ClobberMemory();
    }
    state.counters["kpx_out"] = static_cast<double>(out.pixels.size()) / 1000.0;
}

void register_module_benchmarks() {
    for (host::GaugeInstance* g : modules().gauges) {
        const std::string name = g->header && g->header->name ? g->header->name : "?";
        benchmark::RegisterBenchmark(("gauge/" + name).c_str(), gauge_draw, g);
        for (auto& e : g->elements)
            if (e->element->kind == tarvik::KIND_SPRITE && !tarvik::is_hidden(*e->element))
                benchmark::RegisterBenchmark(("op/sprite/" + name + "#" + std::to_string(e->index)).c_str(), element_draw, g, e.get());
    }
    for (host::GaugeInstance* g : modules().gauges) {
        const std::string name = g->header && g->header->name ? g->header->name : "?";
        if (name == "TARVIK_PFD" || name == "TARVIK_BU_ATTITUDE") {
            benchmark::RegisterBenchmark(("scale1.5/nearest/" + name).c_str(), gauge_scaled, g, host::Filter::NEAREST);
            benchmark::RegisterBenchmark(("scale1.5/bilinear/" + name).c_str(), gauge_scaled, g, host::Filter::BILINEAR);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    register_module_benchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
