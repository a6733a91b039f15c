// Redrawing only what changed: after any sequence of state changes the retained drawing of a gauge,
// and the panel redrawn rectangle by rectangle, equal a whole draw byte for byte. Seeded random
// sequences on the every-kind fixture and on every built gauge module; the case number in a failure
// reproduces it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>

#include "gauge_harness.h"
#include "host/catalogue.h"
#include "host/compositor.h"
#include "host/panel.h"
#include "host/panel_config.h"

namespace {

using host::Framebuffer;
using host::Rect;
using testing_support::GaugeHarness;

std::string kinds_module() { return (testing_support::test_modules() / "TEST_KINDS.gau").string(); }

// Empty when equal; else where and how they first differ.
std::string difference(const Framebuffer& got, const Framebuffer& want) {
    if (got.frame_rect() != want.frame_rect())
        return "frame " + std::to_string(got.origin_x) + "," + std::to_string(got.origin_y) + " " + std::to_string(got.width) + "x" +
               std::to_string(got.height) + ", want " + std::to_string(want.origin_x) + "," + std::to_string(want.origin_y) + " " +
               std::to_string(want.width) + "x" + std::to_string(want.height);
    for (int32_t y = 0; y < got.height; ++y)
        for (int32_t x = 0; x < got.width; ++x)
            if (got.at(x, y) != want.at(x, y)) {
                char buf[128];
                snprintf(buf, sizeof buf, "pixel at frame %d,%d is %08X, want %08X", x + got.origin_x, y + got.origin_y, got.at(x, y),
                         want.at(x, y));
                return buf;
            }
    return "";
}

// A value as a gauge may meet it: flags, small and large numbers, and the odd value no gauge expects.
double random_value(std::mt19937& rng, double lo, double hi) {
    const uint32_t pick = rng() % 20;
    if (pick == 0) return std::numeric_limits<double>::quiet_NaN();
    if (pick == 1) return rng() % 2 ? HUGE_VAL : -HUGE_VAL;
    if (pick == 2) return rng() % 2 ? 1e300 : -1e300;
    if (pick < 6) return static_cast<double>(rng() % 3) - 1;
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// [SECTION] The every-kind fixture

struct KindsInput {
    const char* variable;
    double lo, hi;
};
// Ranges a little wider than each element's, so the ends and beyond are met; the slider's reach far
// enough to move the gauge's bounds.
const KindsInput KINDS_INPUTS[] = {
    {"ADF_BEARING", -720, 720},      {"AIRSPEED", -100, 1100},        {"NAV2_BEARING", -400, 400},
    {"NAV1_LOCALIZER_DEVIATION", -40, 40}, {"NAV1_GLIDESLOPE_DEVIATION", -30, 30}, {"TAXI_LIGHTS", -2, 4},
    {"NAV1_COURSE", -20, 120},       {"MACH", -15, 15},               {"NAV1_DME_DISTANCE", -20, 20},
    {"NAV2_DME_DISTANCE", -20, 20},  {"GROUND_ALTITUDE", -400, 400},
};

TEST(RetainedGauge, MatchesAWholeDrawAfterRandomChangesOnTheEveryKindGauge) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        GaugeHarness g(kinds_module());
        host::RetainedGauge retained;
        Framebuffer whole;
        for (int step = 0; step < 40; ++step) {
            // A few inputs change per step, sometimes none.
            const int changes = static_cast<int>(rng() % 4);
            for (int c = 0; c < changes; ++c) {
                const KindsInput& in = KINDS_INPUTS[rng() % std::size(KINDS_INPUTS)];
                g.set(in.variable, rng() % 4 == 0 ? std::round(random_value(rng, in.lo, in.hi)) : random_value(rng, in.lo, in.hi));
            }
            if (rng() % 8 == 0) g.host().set_selection(static_cast<int32_t>(rng() % 3));
            // What a callback may do: hide or show any element, the background included.
            if (rng() % 6 == 0) g.gauge().elements[rng() % g.gauge().elements.size()]->element->image_flags ^= tarvik::IMAGE_HIDDEN;
            g.update();
            retained.redraw(g.gauge(), g.host().selection());
            host::render_gauge(g.gauge(), g.host().selection(), whole);
            const std::string diff = difference(retained.framebuffer(), whole);
            ASSERT_EQ(diff, "") << "case " << seed << " step " << step;
        }
        // The fixture's data is static: leave it as found for the next case.
        for (auto& s : g.gauge().elements) s->element->image_flags &= ~tarvik::IMAGE_HIDDEN;
        g.gauge().elements[8]->element->image_flags |= tarvik::IMAGE_HIDDEN;  // the hidden parent
    }
}

TEST(RetainedGauge, RedrawsOnlyWhatChanged) {
    GaugeHarness g(kinds_module());
    g.update();
    host::RetainedGauge retained;
    const auto& first = retained.redraw(g.gauge(), 0);
    EXPECT_TRUE(retained.redrew_whole());
    ASSERT_EQ(first.rects().size(), 1u);
    EXPECT_EQ(first.rects()[0], retained.framebuffer().frame_rect());

    g.update();
    EXPECT_TRUE(retained.redraw(g.gauge(), 0).empty()) << "nothing changed";

    // One needle turned: the damage is its old and new boxes, inside its sweep.
    g.set("ADF_BEARING", 30).update();
    const auto& needle = retained.redraw(g.gauge(), 0);
    EXPECT_FALSE(retained.redrew_whole());
    ASSERT_FALSE(needle.empty());
    const Rect sweep = host::element_reach(g.element(1));
    for (const Rect& r : needle.rects()) EXPECT_EQ(host::intersect(r, sweep), r);

    // A changed text with the same look, and the selection with no highlight triple: nothing.
    g.host().set_selection(7);
    g.update();
    EXPECT_TRUE(retained.redraw(g.gauge(), 7).empty());
    // A selection that lights characters damages the string's box only.
    const auto& lit = retained.redraw(g.gauge(), 1);
    ASSERT_EQ(lit.rects().size(), 1u);
    EXPECT_EQ(lit.rects()[0], (Rect{40, 30, 30, 9}));

    // Moving the slider out past the bounds redraws whole, and the damage holds both bounds.
    const Rect before = retained.framebuffer().frame_rect();
    g.set("NAV1_LOCALIZER_DEVIATION", 200).update();
    const auto& grown = retained.redraw(g.gauge(), 1);
    EXPECT_TRUE(retained.redrew_whole());
    EXPECT_NE(retained.framebuffer().frame_rect(), before);
    Rect covered;
    for (const Rect& r : grown.rects()) covered = host::unite(covered, r);
    EXPECT_EQ(covered, host::unite(before, retained.framebuffer().frame_rect()));
}

TEST(DamageList, MergesWhatOverlapsAndNeverOutgrowsItsCapacity) {
    host::DamageList d;
    d.add({0, 0, 10, 10});
    d.add({2, 2, 3, 3});  // inside
    d.add({});            // empty
    EXPECT_EQ(d.rects().size(), 1u);
    d.add({0, 5, 10, 10});  // overlapping, the union no larger than both: merged
    ASSERT_EQ(d.rects().size(), 1u);
    EXPECT_EQ(d.rects()[0], (Rect{0, 0, 10, 15}));
    d.add({100, 100, 4, 4});  // far away: kept apart
    EXPECT_EQ(d.rects().size(), 2u);

    std::mt19937 rng(5);
    std::vector<Rect> added = {{0, 0, 10, 10}, {0, 5, 10, 10}, {100, 100, 4, 4}};
    for (int i = 0; i < 500; ++i) {
        const Rect r{static_cast<int32_t>(rng() % 2000), static_cast<int32_t>(rng() % 2000), 1 + static_cast<int32_t>(rng() % 30),
                     1 + static_cast<int32_t>(rng() % 30)};
        d.add(r);
        added.push_back(r);
        ASSERT_LE(d.rects().size(), host::DamageList::CAPACITY);
    }
    // Every pixel added is still covered.
    for (const Rect& r : added) {
        const int32_t corners[4][2] = {{r.x, r.y}, {r.x + r.w - 1, r.y}, {r.x, r.y + r.h - 1}, {r.x + r.w - 1, r.y + r.h - 1}};
        for (auto& c : corners)
            EXPECT_TRUE(std::any_of(d.rects().begin(), d.rects().end(), [&](const Rect& k) { return k.contains(c[0], c[1]); }));
    }
}

// [SECTION] Every built module on one panel

host::Status find_module(const std::string& module, std::filesystem::path& file) {
    for (const auto& dir : {testing_support::test_modules(), testing_support::panel_root()}) {
        if (std::filesystem::exists(dir / (module + ".gau"))) {
            file = dir / (module + ".gau");
            return host::Status::success();
        }
    }
    return host::Status::error("no module " + module);
}

struct WholePanel {
    host::MemoryVariables vars;
    host::EventLog keys;
    host::Host h{vars, keys};
    host::Panel panel, reference;  // the same gauges placed twice: one redrawn, one drawn whole
    std::string config_text;

    // Every module in the panel root and the every-kind fixture, in rows, some scaled, overlapping
    // their neighbours a little; and a sub-panel window over the main one holding two of them again.
    void load() {
        std::vector<std::string> modules;
        for (const auto& entry : std::filesystem::directory_iterator(testing_support::panel_root()))
            if (entry.path().extension() == ".gau") modules.push_back(entry.path().stem().string());
        std::sort(modules.begin(), modules.end());
        modules.push_back("TEST_KINDS");
        std::string main = "[Window00]\nsize=900,700\nbackground_color=20,30,40\n", sub = "[Window01]\nident=10\nposition=500,300\nsize=300,250\n";
        int x = 0, y = 0, row_h = 0, n = 0;
        for (const auto& m : modules) {
            std::filesystem::path file;
            ASSERT_TRUE(find_module(m, file).ok);
            host::Status st;
            host::GaugeInstance* g = h.add_gauge(file, st);
            ASSERT_NE(g, nullptr) << st.message;
            const Rect b = host::gauge_bounds(*g);
            const int width = n % 3 == 2 && b.w > 4 ? b.w * 3 / 4 : 0;  // every third shrunk
            if (x + b.w > 900) x = 0, y += row_h - 6, row_h = 0;
            char line[200];
            snprintf(line, sizeof line, "gauge%02d=%s!%s, %d, %d", n, m.c_str(), g->header->name, x - b.x, y - b.y);
            main += line;
            if (width > 0) main += ", " + std::to_string(width);
            main += "\n";
            if (n < 2) {
                snprintf(line, sizeof line, "gauge%02d=%s!%s, %d, %d\n", n, m.c_str(), g->header->name, 10 + 40 * n, 5 + 30 * n);
                sub += line;
            }
            x += b.w - 4;
            row_h = std::max(row_h, b.h);
            ++n;
        }
        config_text = main + sub;
        host::PanelConfig c;
        const host::Status parsed = host::parse_panel_config(config_text, "all.cfg", c);
        ASSERT_TRUE(parsed.ok) << parsed.message;
        for (host::Panel* p : {&panel, &reference}) {
            const host::Status st = p->load(c, h, find_module);
            ASSERT_TRUE(st.ok) << st.message;
        }
    }

    // Some host variables change, a mouse area or two is clicked, the selection moves, now and then
    // the sub-panel is toggled.
    void shake(std::mt19937& rng) {
        const auto vars_list = host::variables();
        const int changes = static_cast<int>(rng() % 6);
        for (int c = 0; c < changes; ++c) {
            const host::VariableInfo& v = vars_list[rng() % vars_list.size()];
            switch (v.form) {
                case tarvik::VarForm::DOUBLE: vars.set_double(v.token, random_value(rng, -500, 40000)); break;
                case tarvik::VarForm::INT32: vars.set_int(v.token, static_cast<int32_t>(rng() % 8) - 1); break;
                case tarvik::VarForm::BCD: vars.set_int(v.token, static_cast<int32_t>(rng() & 0x9999)); break;
                case tarvik::VarForm::TEXT: vars.set_text(v.token, std::string(1 + rng() % 6, static_cast<char>('A' + rng() % 26))); break;
            }
        }
        if (rng() % 3 == 0) {
            host::GaugeInstance& g = *h.gauges()[rng() % h.gauges().size()];
            std::vector<const tarvik::MouseArea*> areas;
            for (size_t i = 0; g.mouse_list && i < 4096 && g.mouse_list[i].type != tarvik::AREA_LIST_END; ++i)
                if (g.mouse_list[i].type == tarvik::AREA_CHILD) areas.push_back(&g.mouse_list[i]);
            if (!areas.empty()) {
                const tarvik::MouseArea& a = *areas[rng() % areas.size()];
                h.click(g, a.x + a.width / 2, a.y + a.height / 2);
            }
        }
        if (rng() % 5 == 0) h.set_selection(static_cast<int32_t>(rng() % 12));
        if (rng() % 15 == 0) h.declare_window(10, !h.window_visible(10));
        h.frame_all();
    }
};

TEST(PanelRedraw, MatchesAWholeDrawAfterRandomChangesOnEveryModule) {
    struct Mode {
        host::Filter filter;
        double zoom;
    };
    const Mode modes[] = {{host::Filter::NEAREST, 1.0}, {host::Filter::NEAREST, 2.0}, {host::Filter::BILINEAR, 1.0}, {host::Filter::BILINEAR, 1.5}};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        const Mode& mode = modes[(seed - 1) % std::size(modes)];
        std::mt19937 rng(seed);
        WholePanel p;
        p.load();
        if (testing::Test::HasFatalFailure()) return;
        p.h.frame_all();
        Framebuffer out, whole;
        int64_t redrawn = 0, total = 0;
        for (int step = 0; step < 20; ++step) {
            p.shake(rng);
            const host::DamageList& d = p.panel.redraw(p.h, mode.filter, out, mode.zoom);
            redrawn += d.area();
            total += static_cast<int64_t>(out.width) * out.height;
            p.reference.draw(p.h, mode.filter, whole, mode.zoom);
            const std::string diff = difference(out, whole);
            ASSERT_EQ(diff, "") << "case " << seed << " step " << step << " (zoom " << mode.zoom << ")";
        }
        // Redrawing rectangles must not amount to redrawing everything every frame.
        EXPECT_LT(redrawn, total / 2) << "case " << seed;
    }
}

TEST(PanelRedraw, DrawingSomethingElseIntoTheFramebufferNeedsInvalidate) {
    WholePanel p;
    p.load();
    if (testing::Test::HasFatalFailure()) return;
    p.h.frame_all();
    Framebuffer out, whole;
    p.panel.redraw(p.h, host::Filter::NEAREST, out);
    EXPECT_EQ(p.panel.redraw(p.h, host::Filter::NEAREST, out).area(), 0) << "nothing changed";
    std::fill(out.pixels.begin(), out.pixels.end(), 0xFF123456u);  // an overlay drawn over it
    p.panel.invalidate();
    p.panel.redraw(p.h, host::Filter::NEAREST, out);
    p.reference.draw(p.h, host::Filter::NEAREST, whole);
    EXPECT_EQ(difference(out, whole), "");
    // Another framebuffer is drawn whole without being told.
    Framebuffer other;
    const auto& d = p.panel.redraw(p.h, host::Filter::NEAREST, other);
    EXPECT_EQ(d.area(), static_cast<int64_t>(other.width) * other.height);
    EXPECT_EQ(difference(other, whole), "");
}

}  // namespace
