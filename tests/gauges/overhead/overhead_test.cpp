/*
 * Drives the overhead panel gauge through GaugeHarness. It checks the element, bitmap and
 * mouse-area records, how icon images follow the starter, fuel selector, crossfeed, anti-ice and
 * yaw damper variables, and which event each click sends. Element indexes follow the order of
 * expect_tree's rows, with the background at 0. The local click helper fails the test on a click
 * that hits no area and returns the drained events as id and parameter pairs. Generator and
 * crossfeed clicks act on the state read at the last update, so cases set a value, update, then
 * click.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "../gauge_records.h"
#include "gauge_harness.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

// Indexes into the element list in the order of the tree rows, the background being 0.
constexpr size_t START_1 = 1, START_2 = 2, GEN_1 = 3, GEN_2 = 4, PUMP_L_FWD = 5, PUMP_L_AFT = 6, PUMP_C_LEFT = 7,
                 PUMP_C_RIGHT = 8, PUMP_R_FWD = 9, PUMP_R_AFT = 10, ALL = 11, XFEED_FWD = 12, XFEED_AFT = 13,
                 ANTI_ICE_2 = 14, ANTI_ICE_1 = 15, YAW_DAMPER = 16;
constexpr uint32_t E1_START = 0x10188, E2_START = 0x1018E, E1_GEN = 0x10189, E1_OFF = 0x10187, E2_GEN = 0x1018F,
                   E2_OFF = 0x1018D, SEL_OFF = 0x101A3, SEL_ALL = 0x101A4, SEL_L_AFT = 0x101A5, SEL_R_AFT = 0x101A6,
                   SEL_L_FWD = 0x101A7, SEL_R_FWD = 0x101A8, SEL_CENTER = 0x101A9, XF_OFF = 0x1015F,
                   XF_FWD = 0x10160, XF_AFT = 0x10161, ANTI_ICE_ON = 0x101ED, ANTI_ICE_OFF = 0x101EE,
                   YAW_DAMPER_TOGGLE = 0x10101;
constexpr int32_t INT_MIN32 = std::numeric_limits<int32_t>::min();

// Clicks at the middle of each handler area.
constexpr std::pair<int, int> GEN_1_AT{37, 177}, GEN_2_AT{117, 177}, ALL_AT{372, 191}, XFEED_FWD_AT{329, 135},
    XFEED_AFT_AT{329, 163};

// Every index 1 to 16 is a KIND_ICON row, so the cast holds for each constant above.
const tarvik::Icon& icon(GaugeHarness& g, size_t i) { return *reinterpret_cast<const tarvik::Icon*>(g.element(i).element); }

// One click, and the events it sent with their parameters.
std::vector<std::pair<uint32_t, uint32_t>> click(GaugeHarness& g, std::pair<int, int> at) {
    // The click must land in an area even when no event follows; generator clicks at starter 1, 3
    // or -1 are handled and send nothing.
    EXPECT_TRUE(g.click(at.first, at.second));
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const auto& e : g.take_events()) out.push_back({e.id, e.parameter});
    return out;
}

using Sent = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(OverheadPanel, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_OVER");
    EXPECT_STREQ(g.gauge().header->name, "TRAVIK_OVER");
    EXPECT_EQ(g.gauge().header->nominal_width, 400);
    using tarvik::KIND_ICON;
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 256, 0, 0, -1, 0x5},
                       {KIND_ICON, 4096, 289, 47, 0, 0x3},
                       {KIND_ICON, 4096, 353, 47, 0, 0x3},
                       {KIND_ICON, 4112, 30, 171, 0, 0x7},
                       {KIND_ICON, 4112, 110, 171, 0, 0x7},
                       {KIND_ICON, 4128, 279, 131, 0, 0x7},
                       {KIND_ICON, 4128, 279, 151, 0, 0x7},
                       {KIND_ICON, 4128, 310, 190, 0, 0x7},
                       {KIND_ICON, 4128, 334, 190, 0, 0x7},
                       {KIND_ICON, 4128, 365, 131, 0, 0x7},
                       {KIND_ICON, 4128, 365, 151, 0, 0x7},
                       {KIND_ICON, 4112, 365, 185, 0, 0x7},
                       {KIND_ICON, 4608, 322, 129, 0, 0x5},
                       {KIND_ICON, 4608, 322, 157, 0, 0x5},
                       {KIND_ICON, 4352, 356, 230, 0, 0x3},
                       {KIND_ICON, 4352, 319, 230, 0, 0x3},
                       {KIND_ICON, 4112, 45, 10, 0, 0x7},
                   });
    expect_bitmaps(g, {{256, 400, 250}, {4096, 19, 19}, {4099, 19, 19}, {4112, 15, 13}, {4115, 15, 13},
                       {4128, 15, 13}, {4131, 15, 13}, {4352, 19, 19}, {4355, 19, 19}, {4608, 15, 13}, {4611, 15, 13}});
    const int32_t A = tarvik::CURSOR_ACTION;
    const uint32_t C = tarvik::CLICK;
    // Areas with event 0 are the generator switches, the ALL button and the two crossfeed valves,
    // whose events depend on state. The 39-wide SEL_CENTER area spans both centre pump lights.
    expect_mouse_areas(g, {
                              {279, 42, 15, 15, A, C, E1_START},     {343, 42, 15, 15, A, C, E2_START},
                              {30, 171, 15, 13, A, C, 0},            {110, 171, 15, 13, A, C, 0},
                              {279, 131, 15, 13, A, C, SEL_L_FWD},   {279, 151, 15, 13, A, C, SEL_L_AFT},
                              {310, 190, 39, 13, A, C, SEL_CENTER},  {365, 131, 15, 13, A, C, SEL_R_FWD},
                              {365, 151, 15, 13, A, C, SEL_R_AFT},   {365, 185, 15, 13, A, C, 0},
                              {310, 223, 12, 7, A, C, ANTI_ICE_OFF}, {347, 223, 12, 7, A, C, ANTI_ICE_OFF},
                              {335, 223, 12, 7, A, C, ANTI_ICE_ON},  {372, 223, 12, 7, A, C, ANTI_ICE_ON},
                              {322, 129, 15, 13, A, C, 0},           {322, 157, 15, 13, A, C, 0},
                              {45, 10, 15, 13, A, C, YAW_DAMPER_TOGGLE},
                          });
    // Sources: token, and whether a callback computes the image.
    const std::tuple<size_t, int32_t, bool> sources[] = {
        {START_1, 132, true},   {START_2, 167, true},     {GEN_1, 132, true},        {GEN_2, 167, true},
        {PUMP_L_FWD, 307, true}, {PUMP_L_AFT, 0, true},   {PUMP_C_LEFT, 0, true},    {PUMP_C_RIGHT, 0, true},
        {PUMP_R_FWD, 0, true},  {PUMP_R_AFT, 0, true},    {ALL, 0, true},            {XFEED_FWD, 308, true},
        {XFEED_AFT, 0, true},   {ANTI_ICE_2, 176, false}, {ANTI_ICE_1, 141, false},  {YAW_DAMPER, 114, false},
    };
    // Each knob and its generator light read the same starter token. Most pump lights have token
    // 0, so their image comes from the callback alone; the anti-ice knobs and yaw damper take
    // their image from the token without a callback.
    for (auto [index, token, callback] : sources) {
        SCOPED_TRACE("element " + std::to_string(index));
        EXPECT_EQ(icon(g, index).source.token, token);
        EXPECT_EQ(icon(g, index).callback != nullptr, callback);
        EXPECT_EQ(icon(g, index).image_count, 2);
    }
    // Unlike the navigation display, no element here carries a failure list.
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) EXPECT_EQ(g.element(i).element->failures, nullptr);
}

// The starter switch is read as a whole number: the knob shows START only at exactly 1, the
// generator light ON only at exactly 2; the other four bytes of the value field play no part.
TEST(OverheadPanel, StartKnobsAndGeneratorLights) {
    struct Case {
        int32_t value;
        int knob, light;
    };
    const Case cases[] = {{0, 1, 0}, {1, 0, 0}, {2, 1, 1}, {3, 1, 0}, {-1, 1, 0}, {INT_MIN32, 1, 0}, {0x10001, 1, 0}};
    const std::tuple<const char*, size_t, size_t, const char*, size_t, size_t> engines[] = {
        {"ENGINE1_STARTER_SWITCH", START_1, GEN_1, "ENGINE2_STARTER_SWITCH", START_2, GEN_2},
        {"ENGINE2_STARTER_SWITCH", START_2, GEN_2, "ENGINE1_STARTER_SWITCH", START_1, GEN_1}};
    for (auto [name, knob, light, other, other_knob, other_light] : engines)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name << " = " << c.value);
            GaugeHarness g("TARVIK_OVER");
            // Writing 1e300 first fills the bytes beyond the integer, and the images must still
            // follow c.value. 0x10001 shares its low 16 bits with 1 but is not START, so the whole
            // 32-bit value is compared. The other engine, at 0, shows the knob image 1 and the
            // light off throughout.
            g.set(name, 1e300).set_int(name, c.value).set_int(other, 0).update();
            EXPECT_EQ(g.element(knob).icon_image, c.knob);
            EXPECT_EQ(g.element(light).icon_image, c.light);
            EXPECT_EQ(g.element(other_knob).icon_image, 1);
            EXPECT_EQ(g.element(other_light).icon_image, 0);
        }
}

// The generator switch toggles from the state its engine's knob saw at the last update: off turns
// the generator on, on turns it off, start does nothing.
TEST(OverheadPanel, GeneratorSwitchesToggleFromTheStateLastSeen) {
    // Starter 0 sends the GEN event and 2 sends the OFF event, each with parameter 1; 1, 3 and -1
    // send nothing.
    const std::tuple<int32_t, Sent, Sent> cases[] = {
        {0, {{E1_GEN, 1}}, {{E2_GEN, 1}}}, {1, {}, {}}, {2, {{E1_OFF, 1}}, {{E2_OFF, 1}}}, {3, {}, {}}, {-1, {}, {}},
    };
    for (const auto& [value, sent_1, sent_2] : cases) {
        SCOPED_TRACE(testing::Message() << "starter " << value);
        GaugeHarness g("TARVIK_OVER");
        g.set_int("ENGINE1_STARTER_SWITCH", value).set_int("ENGINE2_STARTER_SWITCH", value).update();
        EXPECT_EQ(click(g, GEN_1_AT), sent_1);
        EXPECT_EQ(click(g, GEN_2_AT), sent_2);
        // The host's change shows only after the next update: until then a click acts on what was seen.
        g.set_int("ENGINE1_STARTER_SWITCH", 2);
        EXPECT_EQ(click(g, GEN_1_AT), sent_1);
        g.update();
        // After the update every case has seen 2, so each sends E1_OFF.
        EXPECT_EQ(click(g, GEN_1_AT), (Sent{{E1_OFF, 1}}));
    }
}

TEST(OverheadPanel, PumpLightsFollowTheSelector) {
    // Lit images of L FWD, L AFT, CENTER L, CENTER R, R FWD, R AFT, ALL for each selector value.
    const std::pair<int32_t, std::array<int, 7>> cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0}}, {1, {1, 1, 1, 1, 1, 1, 1}}, {2, {0, 1, 0, 0, 0, 0, 0}},
        {3, {0, 0, 0, 0, 0, 1, 0}}, {4, {1, 0, 0, 0, 0, 0, 0}}, {5, {0, 0, 0, 0, 1, 0, 0}},
        {6, {0, 0, 1, 1, 0, 0, 0}}, {7, {1, 1, 1, 1, 1, 1, 1}}, {8, {0, 0, 0, 0, 0, 0, 0}},
        {-1, {0, 0, 0, 0, 0, 0, 0}}, {INT_MIN32, {0, 0, 0, 0, 0, 0, 0}},
    };
    const size_t lights[] = {PUMP_L_FWD, PUMP_L_AFT, PUMP_C_LEFT, PUMP_C_RIGHT, PUMP_R_FWD, PUMP_R_AFT, ALL};
    GaugeHarness g("TARVIK_OVER");
    // One gauge is reused, and each set and update replaces the previous selector. Selectors 1 and
    // 7 light all seven, while 0, 8 and negative values light none.
    for (const auto& [value, lit] : cases) {
        SCOPED_TRACE(testing::Message() << "selector " << value);
        g.set_int("FUEL_TANK_SELECTOR", value).update();
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(g.element(lights[i]).icon_image, lit[i]) << "light " << lights[i];
    }
}

// ALL turns every pump off when the selector is at 1 and on otherwise, 7 included; the single pump
// buttons send their own selections.
TEST(OverheadPanel, PumpButtonsAndTheAllToggle) {
    // Only selector 1 gives SEL_OFF, so 7, which lights every pump like 1, still gives SEL_ALL.
    const std::pair<int32_t, uint32_t> all_cases[] = {{0, SEL_ALL}, {1, SEL_OFF}, {4, SEL_ALL}, {6, SEL_ALL}, {7, SEL_ALL}};
    for (auto [value, event] : all_cases) {
        GaugeHarness g("TARVIK_OVER");
        g.set_int("FUEL_TANK_SELECTOR", value).update();
        EXPECT_EQ(click(g, ALL_AT), (Sent{{event, 1}})) << "selector " << value;
    }
    // Points sit on area corners, edges included. L AFT spans 279..293 by 151..163, so (293,163)
    // is its last pixel. The centre area spans 310..348 by 190..202.
    const std::pair<std::pair<int, int>, uint32_t> buttons[] = {
        {{279, 131}, SEL_L_FWD}, {{293, 163}, SEL_L_AFT}, {{310, 190}, SEL_CENTER}, {{348, 202}, SEL_CENTER},
        {{329, 196}, SEL_CENTER}, {{372, 137}, SEL_R_FWD}, {{379, 163}, SEL_R_AFT},
    };
    GaugeHarness g("TARVIK_OVER");
    g.update();
    for (auto [at, event] : buttons) {
        ASSERT_TRUE(g.click(at.first, at.second)) << at.first << "," << at.second;
        auto ev = g.take_events();
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].id, event) << at.first << "," << at.second;
    }
}

TEST(OverheadPanel, CrossfeedValvesOpenOneAtATime) {
    struct Case {
        int32_t crossfeed;
        int fwd_light, aft_light;
        uint32_t fwd_click, aft_click;
    };
    const Case cases[] = {
        {0, 0, 0, XF_FWD, XF_AFT}, {1, 1, 0, XF_OFF, XF_AFT}, {2, 0, 1, XF_FWD, XF_OFF}, {3, 0, 0, XF_FWD, XF_AFT},
        {-1, 0, 0, XF_FWD, XF_AFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "crossfeed " << c.crossfeed);
        GaugeHarness g("TARVIK_OVER");
        g.set_int("FUEL_CROSSFEED", c.crossfeed).update();
        EXPECT_EQ(g.element(XFEED_FWD).icon_image, c.fwd_light);
        EXPECT_EQ(g.element(XFEED_AFT).icon_image, c.aft_light);
        // Both clicks follow one update, so the aft click still acts on c.crossfeed rather than on
        // what the forward click asked for. Case 2 shows this: forward sends XF_FWD and aft still
        // sends XF_OFF.
        EXPECT_EQ(click(g, XFEED_FWD_AT), (Sent{{c.fwd_click, 1}}));
        EXPECT_EQ(click(g, XFEED_AFT_AT), (Sent{{c.aft_click, 1}}));
    }
}

// The knobs and the yaw damper light show their variable's value as the image: 0 and 1 only.
TEST(OverheadPanel, AntiIceKnobsAndYawDamperShowTheirValues) {
    // Any value other than 0 or 1, NaN included, gives image -1.
    const std::pair<double, int> cases[] = {{0, 0}, {1, 1}, {2, -1}, {-1, -1}, {std::nan(""), -1}};
    const std::pair<const char*, size_t> shown[] = {
        {"ENGINE1_ANTI_ICE", ANTI_ICE_1}, {"ENGINE2_ANTI_ICE", ANTI_ICE_2}, {"YAW_DAMPER", YAW_DAMPER}};
    for (auto [name, index] : shown)
        for (auto [value, image] : cases) {
            GaugeHarness g("TARVIK_OVER");
            g.set(name, value).update();
            EXPECT_EQ(g.element(index).icon_image, image) << name << " = " << value;
        }
}

// Both knobs' left areas turn anti-ice off and their right areas on; the rest of the event areas
// send their own events; clicks beside the areas do nothing.
TEST(OverheadPanel, EventAreas) {
    // Hits are each area's first and last pixel, such as E1_START at 279..293 by 42..56. Misses:
    // (294,49) lies one right of it, (322,226) falls between the OFF area 310..321 and the ON area
    // 335..346, (60,16) lies one right of the yaw damper's 45..59, (278,131) one left of L FWD,
    // and (365,198) one below the ALL area's 185..197.
    const std::pair<std::pair<int, int>, uint32_t> cases[] = {
        {{279, 42}, E1_START},      {{293, 56}, E1_START},      {{343, 42}, E2_START},     {{357, 56}, E2_START},
        {{310, 223}, ANTI_ICE_OFF}, {{321, 229}, ANTI_ICE_OFF}, {{347, 223}, ANTI_ICE_OFF}, {{358, 229}, ANTI_ICE_OFF},
        {{335, 223}, ANTI_ICE_ON},  {{346, 229}, ANTI_ICE_ON},  {{372, 223}, ANTI_ICE_ON}, {{383, 229}, ANTI_ICE_ON},
        {{45, 10}, YAW_DAMPER_TOGGLE}, {{59, 22}, YAW_DAMPER_TOGGLE},
        {{294, 49}, 0},  {{298, 60}, 0}, {{322, 226}, 0}, {{328, 240}, 0}, {{384, 226}, 0}, {{60, 16}, 0},
        {{200, 100}, 0}, {{-1, -1}, 0},  {{278, 131}, 0}, {{365, 198}, 0},
    };
    GaugeHarness g("TARVIK_OVER");
    g.update();
    for (auto [at, event] : cases) {
        SCOPED_TRACE(testing::Message() << at.first << "," << at.second);
        // click returns true only for these event points; no point here falls in a state-dependent
        // area.
        EXPECT_EQ(g.click(at.first, at.second), event != 0);
        auto ev = g.take_events();
        if (event == 0) {
            EXPECT_TRUE(ev.empty());
        } else {
            ASSERT_EQ(ev.size(), 1u);
            EXPECT_EQ(ev[0].id, event);
        }
    }
}

// Every handler returns 1, the generator and valve areas included, the reverse of the 0 the
// navigation display keys return.
TEST(OverheadPanel, HandlersReturnOne) {
    GaugeHarness g("TARVIK_OVER");
    g.update();
    // The list ends at the entry whose type is AREA_LIST_END; areas without a handler are skipped.
    for (const tarvik::MouseArea* a = g.gauge().mouse_list; a->type != tarvik::AREA_LIST_END; ++a) {
        if (!a->handler) continue;
        tarvik::PixelPoint p{a->x, a->y};
        EXPECT_EQ(a->handler(&p, tarvik::CLICK), 1) << a->x << "," << a->y;
    }
}

// Through the command, the selector set as the catalogue's whole number: the forward valve lit, and
// a click on the aft valve asks for it with parameter 1.
TEST(OverheadPanel, ProbeCrossfeedRoundTrip) {
    std::string out;
    // The probe applies set, update and click in that order, so the click at (329,163), inside
    // XFEED_AFT's 322..336 by 157..169, sees crossfeed 1 and asks for XF_AFT, as the crossfeed
    // test expects.
    ASSERT_EQ(testing_support::run_tarvik("probe TRAVIK_OVER --set FUEL_CROSSFEED=1 --update --click 329,163 --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TRAVIK_OVER");
    // The one dump is taken after the click, so it holds both the images and the sent event.
    auto& d = j["dumps"][0];
    EXPECT_EQ(d["elements"][XFEED_FWD]["image"], 1);
    EXPECT_EQ(d["elements"][XFEED_AFT]["image"], 0);
    ASSERT_EQ(d["events"].size(), 1u);
    EXPECT_EQ(d["events"][0]["id"], XF_AFT);
    EXPECT_EQ(d["events"][0]["param"], 1);
}

}  // namespace
