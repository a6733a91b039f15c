// What the benchmark programs share: the built modules, a panel of all of them driven by the built-in
// simulation in cruise, and the memory-bandwidth floor of writing a framebuffer.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/compositor.h"
#include "host/host.h"
#include "host/panel.h"
#include "host/panel_config.h"
#include "module_lookup.h"
#include "sim/simulation.h"
#include "sim/state_file.h"

namespace bench_support {

inline std::filesystem::path panel_root() { return TARVIK_BENCH_PANEL_ROOT; }

// Every module file the build made, by name.
inline std::vector<std::string> built_modules() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(panel_root(), ec))
        if (e.path().extension() == ".gau") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The simulation in cruise, and a host whose variables and key events it is.
struct Flight {
    sim::Simulation sim;
    std::unique_ptr<host::Host> host;

    Flight() {
        if (auto st = sim::load_state(sim, sim::states_folder() / "cruise.toml"); !st)
            fprintf(stderr, "bench: cruise state: %s (flying from the initial state)\n", st.message.c_str());
        host = std::make_unique<host::Host>(sim, sim);
        std::error_code ec;
        std::filesystem::current_path(panel_root(), ec);  // the modules' relative resource paths
    }
};

// The default panel file when there is one, else every built module in rows on one window.
inline host::Status panel_config(const std::vector<std::string>& modules, host::Host& h, host::PanelConfig& out, std::string& source) {
    const std::filesystem::path file = std::filesystem::path(TARVIK_SOURCE_DIR) / "panels" / "default.cfg";
    if (std::filesystem::exists(file)) {
        source = file.string();
        return host::load_panel_config(file, out);
    }
    source = "every built module in rows";
    std::string text = "[Window00]\nsize=1024,768\nbackground_color=30,30,30\n";
    int x = 0, y = 0, row_h = 0, n = 0;
    for (const auto& m : modules) {
        std::filesystem::path path;
        if (!apps::find_module(m, panel_root(), path)) continue;
        host::Status st;
        host::GaugeInstance* g = h.add_gauge(path, st);
        if (!g) continue;
        const host::Rect b = host::gauge_bounds(*g);
        if (x + b.w > 1024) x = 0, y += row_h, row_h = 0;
        text += "gauge" + std::to_string(n++) + "=" + m + "!" + g->header->name + ", " + std::to_string(x - b.x) + ", " +
                std::to_string(y - b.y) + "\n";
        x += b.w;
        row_h = std::max(row_h, b.h);
    }
    return host::parse_panel_config(text, "generated.cfg", out);
}

// The panel of every module, flying, loaded once per program.
struct PanelRig {
    Flight flight;
    host::Panel panel;
    std::string source;
    bool ok = false;

    PanelRig() {
        host::PanelConfig config;
        if (auto st = panel_config(built_modules(), *flight.host, config, source); !st) {
            fprintf(stderr, "bench: %s\n", st.message.c_str());
            return;
        }
        auto finder = [](const std::string& m, std::filesystem::path& f) { return apps::find_module(m, panel_root(), f); };
        if (auto st = panel.load(config, *flight.host, finder); !st) {
            fprintf(stderr, "bench: %s\n", st.message.c_str());
            return;
        }
        for (int i = 0; i < 20; ++i) step();
        ok = true;
    }
    // One gauge frame of flight: the simulation advanced by a host tick, then every gauge updated.
    void step() {
        flight.sim.advance(1.0 / sim::TICK_HZ);
        flight.host->set_selection(flight.sim.selection());
        flight.host->frame_all();
    }
};

// The figures are this thread's processor time, so that other work on the machine does not count.
struct CpuClock {
    using time_point = double;
    static double now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
};

inline double seconds_since(double t0) { return CpuClock::now() - t0; }

// The floor: the median time of one memset over `bytes`, the same size as the framebuffer drawn,
// measured now so that it shares the machine's state with the figure it is compared with.
inline double memset_floor_s(size_t bytes) {
    std::vector<uint8_t> buf(bytes, 1);
    std::vector<double> t;
    for (int i = 0; i < 301; ++i) {
        const double t0 = CpuClock::now();
        std::memset(buf.data(), i & 0xFF, buf.size());
        asm volatile("" : : "r"(buf.data()) : "memory");
        t.push_back(seconds_since(t0));
    }
    std::nth_element(t.begin(), t.begin() + 150, t.end());
    return t[150];
}

}  // namespace bench_support
