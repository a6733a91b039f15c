/*
 * Checks the light switch panel: three two-image icons follow one light variable each, three click
 * areas send the host's toggle events, and a fourth area left of the panel toggles window 30
 * without any event. Tests set variables through the harness and run update. They then read icon
 * images, the event queue and the host's window-toggle log. The element indices and event ids
 * defined first tie the record checks to the behaviour checks. The last test repeats the path
 * through the probe command's JSON dump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "gauge_harness.h"
#include "gauge_records.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

// Indices into the element list in drawing order; index 0 is the background.
constexpr size_t LANDING = 1, TAXI = 2, STROBE = 3;
// Event ids expected both in the switch areas' records and in the events a click sends.
constexpr uint32_t LANDING_TOGGLE = 0x100D7, TAXI_TOGGLE = 0x100D6, STROBE_TOGGLE = 0x10018;

TEST(LightSwitchPanel, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_LIGHT_SWITCH");
    EXPECT_STREQ(g.gauge().header->name, "TRAVIK_LIGHT_SWITCH");
    EXPECT_EQ(g.gauge().header->nominal_width, 290);
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 256, 0, 0, -1, 0x5},
                       {tarvik::KIND_ICON, 4096, 81, 24, 0, 0x3},
                       {tarvik::KIND_ICON, 4112, 245, 21, 0, 0x3},
                       {tarvik::KIND_ICON, 4112, 269, 21, 0, 0x3},
                   });
    // Each icon's two images sit 3 ids apart (4096 and 4099, 4112 and 4115); the taxi and strobe
    // icons share the 4112 pair.
    expect_bitmaps(g, {{256, 290, 40}, {4096, 80, 17}, {4099, 80, 17}, {4112, 3, 7}, {4115, 3, 7}});
    // The fourth area starts at x -130, left of the panel's origin, and carries no event id; its
    // click goes to the window service instead.
    expect_mouse_areas(g, {
                              {81, 24, 80, 17, tarvik::CURSOR_ACTION, tarvik::CLICK, LANDING_TOGGLE},
                              {243, 19, 8, 12, tarvik::CURSOR_ACTION, tarvik::CLICK, TAXI_TOGGLE},
                              {267, 19, 8, 12, tarvik::CURSOR_ACTION, tarvik::CLICK, STROBE_TOGGLE},
                              {-130, 10, 12, 12, tarvik::CURSOR_ACTION, tarvik::CLICK, 0},
                          });
    const std::pair<size_t, int32_t> sources[] = {{LANDING, 14}, {TAXI, 10}, {STROBE, 11}};
    for (auto [index, token] : sources) {
        // The element is read as an Icon because its tree row above gives KIND_ICON.
        const auto& icon = *reinterpret_cast<const tarvik::Icon*>(g.element(index).element);
        EXPECT_EQ(icon.source.token, token);
        EXPECT_EQ(icon.image_count, 2);
        EXPECT_NE(icon.callback, nullptr);
    }
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) EXPECT_EQ(g.element(i).element->failures, nullptr);
}

// Each switch shows its own variable as it is: 0 off, 1 on, anything else no image at all.
TEST(LightSwitchPanel, EachSwitchShowsItsOwnVariable) {
    struct Case {
        double value;
        int image;
    };
    // Only exactly 0 and 1 pick an image; fractions, negatives, values above 1 and NaN all give
    // -1.
    const Case cases[] = {{0.0, 0}, {1.0, 1}, {2.0, -1}, {16384.0, -1}, {-1.0, -1},
                          {-0.5, -1}, {std::numeric_limits<double>::quiet_NaN(), -1}};
    const std::pair<const char*, size_t> switches[] = {{"LANDING_LIGHTS", LANDING}, {"TAXI_LIGHTS", TAXI},
                                                       {"STROBE_LIGHTS", STROBE}};
    for (auto [name, index] : switches)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name << " = " << c.value);
            // A new harness per case keeps the other two switches at their value after load, which
            // shows image 0.
            GaugeHarness g("TARVIK_LIGHT_SWITCH");
            g.set(name, c.value).update();
            for (auto [other, other_index] : switches) {
                const auto& s = g.element(other_index);
                EXPECT_EQ(s.icon_image, other_index == index ? c.image : 0) << other;
                // NaN never compares equal to itself, so the pass-through check is limited to
                // finite values.
                if (other_index == index && std::isfinite(c.value)) {
                    EXPECT_EQ(s.value, c.value);  // the callback hands the value on unchanged
                }
            }
        }
}

TEST(LightSwitchPanel, SwitchAreasSendTheirToggleEvents) {
    struct Case {
        int x, y;
        uint32_t event;  // 0: nothing
    };
    // Each area spans x..x+width-1 by y..y+height-1: landing is 81..160 by 24..40, taxi 243..250
    // by 19..30 and strobe 267..274 by 19..30. The cases one pixel past each edge therefore miss.
    const Case cases[] = {
        {81, 24, LANDING_TOGGLE}, {160, 40, LANDING_TOGGLE}, {120, 30, LANDING_TOGGLE}, {80, 30, 0},
        {161, 30, 0},             {120, 41, 0},              {243, 19, TAXI_TOGGLE},   {250, 30, TAXI_TOGGLE},
        {251, 25, 0},             {243, 31, 0},              {267, 19, STROBE_TOGGLE}, {274, 30, STROBE_TOGGLE},
        {266, 25, 0},             {275, 25, 0},              {200, 25, 0},             {5, 5, 0},
    };
    // One harness serves every case; take_events empties the queue, so each case sees only its own
    // click.
    GaugeHarness g("TARVIK_LIGHT_SWITCH");
    g.update();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(g.click(c.x, c.y), c.event != 0);
        auto ev = g.take_events();
        if (c.event == 0) {
            EXPECT_TRUE(ev.empty());
        } else {
            ASSERT_EQ(ev.size(), 1u);
            EXPECT_EQ(ev[0].id, c.event);
        }
        EXPECT_TRUE(g.host().take_window_toggles().empty());
    }
}

// The window area lies 130 px left of the gauge's origin; it toggles window 30 and sends nothing.
TEST(LightSwitchPanel, AreaLeftOfThePanelTogglesWindow30) {
    GaugeHarness g("TARVIK_LIGHT_SWITCH");
    g.update();
    // The area is 12 x 12 from (-130, 10), so it covers -130..-119 by 10..21, and these four
    // points lie one pixel outside it.
    for (auto [x, y] : {std::pair{-131, 15}, {-118, 15}, {-125, 9}, {-125, 22}}) EXPECT_FALSE(g.click(x, y)) << x << "," << y;
    EXPECT_TRUE(g.host().take_window_toggles().empty());

    EXPECT_TRUE(g.click(-130, 10));
    EXPECT_TRUE(g.host().window_visible(30));
    // The opposite corner of the same area toggles the window back off.
    EXPECT_TRUE(g.click(-119, 21));
    EXPECT_FALSE(g.host().window_visible(30));
    const auto toggles = g.host().take_window_toggles();
    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_EQ(toggles[0].id, 30u);
    EXPECT_TRUE(toggles[0].visible);
    EXPECT_EQ(toggles[1].id, 30u);
    EXPECT_FALSE(toggles[1].visible);
    EXPECT_TRUE(g.take_events().empty());
}

// The handler answers whatever panel_window_toggle answered, not a fixed 1.
TEST(LightSwitchPanel, WindowHandlerReturnsTheServicesResult) {
    GaugeHarness g("TARVIK_LIGHT_SWITCH");
    const tarvik::MouseArea& area = g.gauge().mouse_list[4];
    ASSERT_NE(area.handler, nullptr);
    for (int32_t answer : {0, 1, -7, 30000}) {
        WindowToggleStandIn stand_in(g, answer);
        // A point inside the window area; the handler is called directly rather than through a
        // click.
        tarvik::PixelPoint p{-125, 15};
        EXPECT_EQ(area.handler(&p, tarvik::CLICK), answer);
        EXPECT_EQ(stand_in.ids(), std::vector<uint32_t>{30});
    }
}

TEST(LightSwitchPanel, ProbeClicksAndSwitchImages) {
    std::string out;
    // STROBE_LIGHTS=2 checks that the dump also reports -1 for a value out of range. The click at
    // 100,30 falls in the landing area and -125,15 in the window area.
    ASSERT_EQ(testing_support::run_tarvik("probe TRAVIK_LIGHT_SWITCH --set LANDING_LIGHTS=1 --set STROBE_LIGHTS=2 "
                                          "--update --click 100,30 --click -125,15 --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TRAVIK_LIGHT_SWITCH");
    auto& d = j["dumps"][0];
    EXPECT_EQ(d["elements"][LANDING]["image"], 1);
    EXPECT_EQ(d["elements"][TAXI]["image"], 0);
    EXPECT_EQ(d["elements"][STROBE]["image"], -1);
    ASSERT_EQ(d["events"].size(), 1u);
    EXPECT_EQ(d["events"][0]["id"], LANDING_TOGGLE);
    ASSERT_EQ(d["windows"].size(), 1u);
    EXPECT_EQ(d["windows"][0]["id"], 30);
    EXPECT_EQ(d["windows"][0]["visible"], true);
}

}  // namespace
