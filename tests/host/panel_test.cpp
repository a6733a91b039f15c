// Panel files: what good files give and where malformed ones fail; panels drawn from them, with the
// way back from a panel pixel to a gauge-frame point.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "art/palette.h"
#include "gauge_harness.h"
#include "host/panel.h"
#include "host/panel_config.h"
#include "tarvik/numeric.h"
#include "tarvik/vars.h"

namespace {

using host::PanelConfig;

PanelConfig parse_ok(const std::string& text) {
    PanelConfig c;
    const host::Status st = host::parse_panel_config(text, "test.cfg", c);
    EXPECT_TRUE(st.ok) << st.message;
    return c;
}

TEST(PanelConfig, ReadsWindowsGaugesAndTitles) {
    const PanelConfig c = parse_ok(
        "// a panel\r\n"
        "[Window Titles]\r\n"
        "Window00=Main panel\r\n"
        "window01=Overhead ; sub-panel\r\n"
        "\r\n"
        "[Window00]\r\n"
        "Position=0,0\r\n"
        "size=320, 200\r\n"
        "background_color=16,32,48\r\n"
        "gauge01=TARVIK_GEAR!TARVIK_GEAR, 100, 50, 84\r\n"
        "gauge00=TARVIK_PFD!TARVIK_PFD,  -4, 10   // under the gear\r\n"
        "zorder=3\r\n"
        "\r\n"
        "[Views]\r\n"
        "whatever=1,2\r\n"
        "[WINDOW01]\r\n"
        "ident=10\r\n"
        "position=400,0\r\n"
        "size=100,80\r\n");
    ASSERT_EQ(c.windows.size(), 2u);
    const auto& main = c.windows[0];
    EXPECT_EQ(main.title, "Main panel");
    EXPECT_EQ(main.ident, 0u);
    EXPECT_TRUE(main.visible);  // the main panel shows unless told otherwise
    EXPECT_EQ(main.width, 320);
    EXPECT_EQ(main.height, 200);
    EXPECT_TRUE(main.has_background);
    EXPECT_EQ(main.background_bgr, 0x302010u);
    ASSERT_EQ(main.gauges.size(), 2u);
    // Gauges come in number order, whatever the order of their lines.
    EXPECT_EQ(main.gauges[0].module, "TARVIK_PFD");
    EXPECT_EQ(main.gauges[0].x, -4);
    EXPECT_EQ(main.gauges[0].width, 0);
    EXPECT_EQ(main.gauges[1].gauge, "TARVIK_GEAR");
    EXPECT_EQ(main.gauges[1].width, 84);
    EXPECT_EQ(main.gauges[1].line, 10);
    const auto& sub = c.windows[1];
    EXPECT_EQ(sub.title, "Overhead");
    EXPECT_EQ(sub.ident, 10u);
    EXPECT_FALSE(sub.visible);  // sub-panels start hidden unless told otherwise
    EXPECT_FALSE(sub.has_background);
    EXPECT_EQ(sub.x, 400);
}

TEST(PanelConfig, MalformedFilesNameTheLineAndTheProblem) {
    const std::string head = "[Window00]\nsize=10,10\n";  // lines 1 and 2
    struct Case {
        std::string text;
        std::string expected;  // the message begins "test.cfg:<line>: " and holds this
    };
    const Case cases[] = {
        {"size=1,1\n[Window00]\n", "test.cfg:1: 'size' comes before any [section]"},
        {"[Window00\nsize=1,1\n", "test.cfg:1: a section header must end with ']'"},
        {"[]\n", "test.cfg:1: a section needs a name"},
        {head + "just words\n", "test.cfg:3: expected key=value"},
        {head + "=3\n", "test.cfg:3: a key is missing"},
        {head + "visible=2\n", "test.cfg:3: visible wants 0 or 1"},
        {head + "position=1\n", "test.cfg:3: position wants 2 whole numbers"},
        {head + "position=1,x\n", "test.cfg:3: position: 'x' is not a whole number"},
        {head + "position=1,99999999999999999999\n", "test.cfg:3: position: '99999999999999999999' is not a whole number"},
        {head + "position=1,70000\n", "test.cfg:3: position: 70000 is out of range"},
        {"[Window00]\nsize=0,10\n", "test.cfg:2: size: 0 is out of range"},
        {head + "background_color=1,2,256\n", "test.cfg:3: background_color: 256 is out of range"},
        {head + "ident=-1\n", "test.cfg:3: ident: -1 is out of range"},
        {head + "gauge00=TARVIK_GEAR, 1, 2\n", "test.cfg:3: gauge00: 'TARVIK_GEAR' is not MODULE!GAUGE"},
        {head + "gauge00=TARVIK_GEAR!TARVIK_GEAR, 1\n", "test.cfg:3: gauge00 wants MODULE!GAUGE, x, y[, width]"},
        {head + "gauge00=TARVIK_GEAR!TARVIK_GEAR, 1, 2, 3, 4\n", "test.cfg:3: gauge00 wants MODULE!GAUGE"},
        {head + "gauge00=!TARVIK_GEAR, 1, 2\n", "test.cfg:3: gauge00: the module and the gauge name must both be given"},
        {head + "gauge00=../x!G, 1, 2\n", "test.cfg:3: gauge00: a module is named, not a path"},
        {head + "gauge00=M!G, 1, 2, 0\n", "test.cfg:3: gauge00 width: 0 is out of range"},
        {head + "gauge00=M!G, 1, 2\ngauge0=M!G, 3, 4\n", "test.cfg:4: gauge number 0 is given twice"},
        {head + "size=3,3\n", "test.cfg:3: key 'size' is given twice"},
        {head + "[window00]\n", "test.cfg:3: section [window00] appears twice"},
        {head + "[Window0]\n", "test.cfg:3: window 0 has two sections"},
        {"[Window00]\nposition=1,1\n", "test.cfg:1: [Window00] has no size=w,h"},
        {head + "[Window01]\nsize=5,5\n", "test.cfg:3: [Window01] has ident 0, which another window has"},
        {head + std::string("ke\0y=1\n", 7), "test.cfg:3: the line holds a zero byte"},
    };
    for (const Case& c : cases) {
        PanelConfig out;
        const host::Status st = host::parse_panel_config(c.text, "test.cfg", out);
        EXPECT_FALSE(st.ok) << c.text;
        EXPECT_NE(st.message.find(c.expected), std::string::npos) << "got: " << st.message << "\nwanted: " << c.expected;
    }
    PanelConfig out;
    EXPECT_EQ(host::parse_panel_config("; nothing\n[Window Titles]\nWindow00=Main\n", "empty.cfg", out).message,
              "empty.cfg: no [WindowNN] section: the panel has no window");
    EXPECT_NE(host::load_panel_config("/nonexistent/panel.cfg", out).message.find("/nonexistent/panel.cfg: cannot open"), std::string::npos);
}

TEST(PanelConfig, NoInputCrashesTheParser) {
    const std::string good =
        "[Window Titles]\nWindow00=Main\n[Window00]\nsize=100,100\nposition=0,0\nvisible=1\n"
        "gauge00=TARVIK_GEAR!TARVIK_GEAR, 10, 10, 84\n[Window01]\nident=10\nsize=10,10\n";
    const std::string alphabet = "[]=,!;/ \n\r\t0123456789-+abcWindowgauge\xff";
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        std::mt19937 rng(seed);
        std::string text = good;
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int i = 0; i < edits; ++i) {
            const size_t at = rng() % (text.size() + 1);
            switch (rng() % 3) {
                case 0: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
                case 1: if (at < text.size()) text.erase(at, 1); break;
                default: if (at < text.size()) text[at] = static_cast<char>(rng() & 0xFF); break;
            }
        }
        PanelConfig out;
        const host::Status st = host::parse_panel_config(text, "fuzz.cfg", out);
        if (!st.ok) {
            EXPECT_EQ(st.message.rfind("fuzz.cfg:", 0), 0u) << "seed " << seed;
        }
    }
}

// [SECTION] Panels drawn and clicked

host::Status find_test_module(const std::string& module, std::filesystem::path& file) {
    for (const auto& dir : {testing_support::test_modules(), testing_support::panel_root()}) {
        if (std::filesystem::exists(dir / (module + ".gau"))) {
            file = dir / (module + ".gau");
            return host::Status::success();
        }
    }
    return host::Status::error("no module " + module);
}

host::Pixel colour(art::Colour c) { return host::pixel_of_bgr(art::palette()[c]); }

struct PanelFixture : ::testing::Test {
    host::MemoryVariables vars;
    host::EventLog keys;
    host::Host h{vars, keys};
    host::Panel panel;

    void load(const std::string& text) {
        PanelConfig c;
        ASSERT_TRUE(host::parse_panel_config(text, "panel.cfg", c).ok);
        const host::Status st = panel.load(c, h, find_test_module);
        ASSERT_TRUE(st.ok) << st.message;
        h.frame_all();
    }
};

// The every-kind gauge at (10, 10), native; the gear lever over its right part at twice its size; and
// a hidden sub-panel holding the gear again.
const char* OVERLAPPING =
    "[Window00]\nsize=200,200\nbackground_color=10,20,30\n"
    "gauge00=TEST_KINDS!TEST_KINDS, 10, 10\n"
    "gauge01=TARVIK_GEAR!TARVIK_GEAR, 60, 20, 84\n"
    "[Window01]\nident=10\nposition=300,0\nsize=50,90\n"
    "gauge00=TARVIK_GEAR!TARVIK_GEAR, 0, 0\n";

TEST_F(PanelFixture, GaugesAreDrawnAtTheirPlacesAndScaled) {
    load(OVERLAPPING);
    host::Framebuffer out;
    panel.draw(h, host::Filter::NEAREST, out);
    EXPECT_EQ(out.frame_rect(), (host::Rect{0, 0, 200, 200}));  // the hidden sub-panel is not drawn
    EXPECT_EQ(out.at(0, 0), host::pixel_of_bgr(0x1E140A));    // the window's background colour
    EXPECT_EQ(out.at(10, 10), colour(art::NAVY));              // the gauge's background at its origin
    EXPECT_EQ(out.at(5, 7), colour(art::WHITE));               // its element left of and above its background
    // The gear at twice its size: each of its pixels covers 2 x 2 panel pixels.
    ASSERT_EQ(panel.placements()[1].scale, 2.0);
    const host::Pixel gear_face = colour(art::PANEL);
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(out.at(60 + 82 + dx, 20 + dy), gear_face);
    EXPECT_EQ(out.at(60 + 84, 20), host::pixel_of_bgr(0x1E140A));  // just right of the gear

    h.declare_window(10, true);
    panel.draw(h, host::Filter::NEAREST, out);
    EXPECT_EQ(out.frame_rect(), (host::Rect{0, 0, 350, 200}));
    EXPECT_EQ(out.at(300, 0), gear_face);
    EXPECT_EQ(out.at(299, 0), 0u);  // between the windows: nothing
}

TEST_F(PanelFixture, BilinearScalingBlendsButKeepsFlatAreas) {
    load(OVERLAPPING);
    host::Framebuffer nearest, smooth;
    panel.draw(h, host::Filter::NEAREST, nearest);
    panel.draw(h, host::Filter::BILINEAR, smooth);
    EXPECT_EQ(smooth.at(60 + 82, 22), nearest.at(60 + 82, 22));  // inside a flat area of the gear face
    EXPECT_NE(smooth.pixels, nearest.pixels);
}

TEST_F(PanelFixture, PanelPixelsMapBackToTheTopmostGauge) {
    load(OVERLAPPING);
    struct Case {
        int px, py;
        const char* gauge;  // null: nothing there
        int gx, gy;
    };
    const Case cases[] = {
        {10, 10, "TEST_KINDS", 0, 0},  {59, 20, "TEST_KINDS", 49, 10},
        {60, 20, "TARVIK_GEAR", 0, 0},  // the gear lies over the other gauge
        {61, 21, "TARVIK_GEAR", 0, 0},  {62, 21, "TARVIK_GEAR", 1, 0},  {143, 173, "TARVIK_GEAR", 41, 76},
        {144, 20, nullptr, 0, 0},        {5, 7, "TEST_KINDS", -5, -3},  // outside the background, inside the gauge
        {4, 7, nullptr, 0, 0},           {300, 0, nullptr, 0, 0},       // the sub-panel is hidden
    };
    for (const Case& c : cases) {
        auto hit = panel.hit(h, c.px, c.py);
        if (!c.gauge) {
            EXPECT_FALSE(hit) << c.px << "," << c.py;
            continue;
        }
        ASSERT_TRUE(hit) << c.px << "," << c.py;
        EXPECT_STREQ(hit->gauge->header->name, c.gauge) << c.px << "," << c.py;
        EXPECT_EQ(hit->x, c.gx) << c.px << "," << c.py;
        EXPECT_EQ(hit->y, c.gy) << c.px << "," << c.py;
    }
    h.declare_window(10, true);
    auto hit = panel.hit(h, 341, 76);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->placement, 2u);
    EXPECT_EQ(hit->x, 41);
    // A click mapped back reaches the gauge's own mouse areas: the gear's lever is its left half.
    EXPECT_TRUE(h.click(*hit->gauge, panel.hit(h, 61, 21)->x, panel.hit(h, 61, 21)->y));
}

TEST(Panel, MissingModulesAreLeftOutOnceAndWrongOnesFail) {
    // Not installed: left out, one warning per module however often it is named; the rest is placed.
    {
        host::MemoryVariables vars;
        host::EventLog keys;
        host::Host h(vars, keys);
        PanelConfig c;
        ASSERT_TRUE(host::parse_panel_config("[Window00]\nsize=100,100\n"
                                             "gauge00=NO_SUCH_MODULE!X, 0, 0\n"
                                             "gauge01=TARVIK_GEAR!TARVIK_GEAR, 10, 0\n"
                                             "gauge02=NO_SUCH_MODULE!X, 50, 0\n",
                                             "panel.cfg", c)
                        .ok);
        host::Panel panel;
        const host::Status st = panel.load(c, h, find_test_module);
        ASSERT_TRUE(st.ok) << st.message;
        ASSERT_EQ(panel.warnings().size(), 1u);
        EXPECT_EQ(panel.warnings()[0], "panel.cfg:3: no module NO_SUCH_MODULE; its gauge is left out");
        ASSERT_EQ(panel.placements().size(), 1u);
        EXPECT_EQ(panel.placements()[0].origin_x, 10);
    }
    // Found but wrong: the file is mistaken, and says where.
    const std::pair<std::string, std::string> cases[] = {
        {"[Window00]\nsize=10,10\n\ngauge00=TARVIK_GEAR!TARVIK_LEVER, 0, 0\n",
         "panel.cfg:4: module TARVIK_GEAR holds gauge TARVIK_GEAR, not TARVIK_LEVER"},
        {"[Window00]\nsize=10,10\ngauge00=TEST_BAD_NO_LINKAGE!X, 0, 0\n", "panel.cfg:3: "},
    };
    for (auto& [text, expected] : cases) {
        host::MemoryVariables vars;
        host::EventLog keys;
        host::Host h(vars, keys);
        PanelConfig c;
        ASSERT_TRUE(host::parse_panel_config(text, "panel.cfg", c).ok);
        host::Panel panel;
        const host::Status st = panel.load(c, h, find_test_module);
        EXPECT_FALSE(st.ok) << text;
        EXPECT_EQ(st.message.rfind(expected, 0), 0u) << st.message;
    }
}

// The light switch panel's window key lies 130 px left of it, 12 x 12 at (-130, 10). Here the gear
// lever's right half (its left half is its mouse area) is drawn over that key, and a half-size copy
// of the light switches sits in a second window that pops up over the lower part of the first.
const char* KEY_UNDER_GAUGE =
    "[Window00]\nsize=400,100\n"
    "gauge00=TARVIK_LIGHT_SWITCH!TRAVIK_LIGHT_SWITCH, 140, 0\n"
    "gauge01=TARVIK_GEAR!TARVIK_GEAR, -12, 0\n"
    "[Window01]\nident=10\nposition=0,40\nsize=200,60\n"
    "gauge00=TARVIK_LIGHT_SWITCH!TRAVIK_LIGHT_SWITCH, 20, 10, 145\n";

TEST_F(PanelFixture, ClicksGoToTheAreaUnderThemThroughGaugesDrawnOver) {
    load(KEY_UNDER_GAUGE);
    struct Case {
        int px, py;
        const char* gauge;  // null: nothing answers
        int gx, gy;
        bool area;  // the point lies in one of that gauge's areas
    };
    const Case cases[] = {
        {10, 10, "TRAVIK_LIGHT_SWITCH", -130, 10, true},  // the key, under the gear's drawing...
        {21, 21, "TRAVIK_LIGHT_SWITCH", -119, 21, true},  // ...to its last pixel
        {22, 22, "TARVIK_GEAR", 34, 22, false},           // beside it the gear's drawing answers
        {5, 5, "TARVIK_GEAR", 17, 5, true},                // and its own lever area
        {221, 24, "TRAVIK_LIGHT_SWITCH", 81, 24, true},   // the landing lights
        {300, 90, nullptr, 0, 0, false},                   // below the panel's drawing: nobody
    };
    for (const Case& c : cases) {
        auto hit = panel.hit(h, c.px, c.py);
        if (!c.gauge) {
            EXPECT_FALSE(hit) << c.px << "," << c.py;
            continue;
        }
        ASSERT_TRUE(hit) << c.px << "," << c.py;
        EXPECT_STREQ(hit->gauge->header->name, c.gauge) << c.px << "," << c.py;
        EXPECT_EQ(hit->x, c.gx) << c.px << "," << c.py;
        EXPECT_EQ(hit->y, c.gy) << c.px << "," << c.py;
        EXPECT_EQ(h.area_at(*hit->gauge, hit->x, hit->y) != nullptr, c.area) << c.px << "," << c.py;
    }
}

TEST_F(PanelFixture, WindowsToggleByIdentAndTheTopmostWindowTakesItsClicks) {
    load(KEY_UNDER_GAUGE);
    h.set_declared_windows_only(true);
    auto click = [&](int px, int py) {
        auto hit = panel.hit(h, px, py);
        return hit && h.click(*hit->gauge, hit->x, hit->y);
    };
    EXPECT_FALSE(h.window_visible(10));
    // The key answers toggle(30), which this panel does not declare: nothing shows.
    EXPECT_TRUE(click(10, 10));
    EXPECT_FALSE(h.window_visible(30));

    // Window 10 shown: its half-size light switches answer at their scaled places, and the gear
    // beneath the window no longer does, not even where the window has no gauge.
    h.declare_window(10, true);
    EXPECT_EQ(panel.screen_rect(h), (host::Rect{0, 0, 400, 100}));
    auto hit = panel.hit(h, 80, 64);  // landing lights (81,24,80,17) at half size from (20,50)
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->placement, 2u);
    EXPECT_EQ(hit->x, 121);
    EXPECT_EQ(hit->y, 29);
    keys.events.clear();
    EXPECT_TRUE(click(80, 64));
    ASSERT_EQ(keys.events.size(), 1u);
    EXPECT_EQ(keys.events[0].id, static_cast<uint32_t>(tarvik::KEY_LANDING_LIGHTS_TOGGLE));
    EXPECT_FALSE(panel.hit(h, 5, 45));   // the gear's lever, under the window
    EXPECT_TRUE(panel.hit(h, 5, 5));     // above the window it still answers
    EXPECT_TRUE(panel.hit(h, 221, 24));  // and so do the main light switches

    // Toggled by ident, as panel_window_toggle does: hidden again, the gear answers once more.
    h.declare_window(10, false);
    ASSERT_TRUE(panel.hit(h, 5, 45));
    EXPECT_STREQ(panel.hit(h, 5, 45)->gauge->header->name, "TARVIK_GEAR");
}

}  // namespace

namespace {

// [SECTION] The default panel

// Every mouse area of every installed gauge on the default panel answers a click at its centre
// itself (no other gauge's area or drawing takes it, no window clips it), and lies on artwork: the
// pixel there is not the bare window background. Two kinds of area have no artwork of any gauge
// under them, and are listed.
TEST(DefaultPanel, EveryAreaAnswersItsOwnClicksOnItsArtwork) {
    host::MemoryVariables vars;
    host::EventLog keys;
    host::Host h(vars, keys);
    h.set_declared_windows_only(true);
    PanelConfig config;
    const auto file = testing_support::panel_root() / "panels" / "default.cfg";
    ASSERT_TRUE(host::load_panel_config(file, config).ok);
    host::Panel panel;
    const host::Status st = panel.load(config, h, [](const std::string& module, std::filesystem::path& out) {
        out = testing_support::panel_root() / (module + ".gau");
        return std::filesystem::exists(out) ? host::Status::success() : host::Status::error("no module " + module);
    });
    ASSERT_TRUE(st.ok) << st.message;
    h.frame_all();
    // Each left-out module is one that is not built.
    for (const auto& w : panel.warnings()) EXPECT_NE(w.find("no module "), std::string::npos) << w;

    // Areas no gauge draws anything under: the window key left of the light switches, the flight
    // display's two arming keys beside its data page, the code digits' step areas above and below
    // them, and the standby airspeed's reference knob halves in its dial's clear corner.
    const std::set<std::pair<std::string, int>> bare = {
        {"TRAVIK_LIGHT_SWITCH", 4}, {"TARVIK_PFD", 5}, {"TARVIK_PFD", 6}, {"TARVIK_MISC", 1}, {"TARVIK_MISC", 2},
        {"TARVIK_MISC", 3},         {"TARVIK_MISC", 4}, {"TARVIK_MISC", 5}, {"TARVIK_MISC", 6}, {"TARVIK_MISC", 7},
        {"TARVIK_MISC", 8},         {"TARVIK_BU_SPEED", 1}, {"TARVIK_BU_SPEED", 2},
    };
    int areas = 0;
    for (uint32_t ident : {0u, 10u, 20u, 30u}) {
        for (uint32_t other : {10u, 20u, 30u}) h.declare_window(other, other == ident);
        host::Framebuffer fb;
        panel.draw(h, host::Filter::NEAREST, fb);
        for (size_t i = 0; i < panel.placements().size(); ++i) {
            const host::PlacedGauge& p = panel.placements()[i];
            const auto& window = panel.config().windows[p.window];
            if (window.ident != ident) continue;
            int n = 0;
            for (const tarvik::MouseArea* a = p.gauge->mouse_list; a && a->type != tarvik::AREA_LIST_END; ++a) {
                if (a->type != tarvik::AREA_CHILD) continue;
                ++n, ++areas;
                const std::string name = p.gauge->header->name;
                const int px = tarvik::to_int32(std::floor(p.origin_x + (a->x + a->width / 2.0) * p.scale));
                const int py = tarvik::to_int32(std::floor(p.origin_y + (a->y + a->height / 2.0) * p.scale));
                const std::string where = name + " area " + std::to_string(n) + " at " + std::to_string(px) + "," + std::to_string(py);
                auto hit = panel.hit(h, px, py);
                ASSERT_TRUE(hit) << where;
                EXPECT_EQ(hit->placement, i) << where;
                EXPECT_EQ(h.area_at(*hit->gauge, hit->x, hit->y), a) << where;
                if (bare.count({name, n})) continue;
                const host::Pixel under = fb.at(px, py);
                EXPECT_NE(under, window.has_background ? host::pixel_of_bgr(window.background_bgr) : host::Pixel{0}) << where;
            }
        }
    }
    EXPECT_GT(areas, 40);  // the installed gauges' areas were all seen, not skipped
}

}  // namespace
