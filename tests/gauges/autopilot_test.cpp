// The autopilot mode control panel driven through the real loader: its records, windows, lights,
// the unit of the speed window, and what every click sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gauge_harness.h"
#include "gauge_records.h"
#include "host/host.h"
#include "recording_host.h"
#include "tarvik/vars.h"
#include "tarvik/win32.h"

namespace {

using testing_support::GaugeHarness;
using namespace tarvik;
using gauge_records::expect_readout_style;

// Elements in drawing order: the background, its nine icons, then the five windows under the
// IAS/MACH indicator.
enum : size_t { BACKGROUND, AT_ARM, AP, HDG, NAV, ALT, APR, LOC, SPD, IAS_MACH, LABEL, SPEED, HEADING, VS, ALTITUDE };

// A spot on the panel in the gauge's own pixel coordinates, as handed to the harness's click and
// area lookup.
struct Point {
    int32_t x, y;
};
// Each named point lies inside exactly one child area from the list checked in
// EveryAreaAnswersWithItsBoxCursorAndAction: CHANGEOVER in the IAS/MACH box at 56,1 (11 by 9),
// SPD_BUTTON in the SPD box at 25,37 (14 by 14).
constexpr Point CHANGEOVER{61, 5}, SPD_BUTTON{31, 43};
// The speed window halves span x 46 to 62 and 63 to 79, the knob halves x 48 to 61 and 62 to 75,
// so each point sits well inside its half rather than on a shared edge.
constexpr Point SPEED_LEFT{50, 15}, SPEED_RIGHT{70, 15}, KNOB_LEFT{54, 35}, KNOB_RIGHT{68, 35};
// Heading halves span x 138 to 154 and 155 to 171, V/S halves x 181 to 198 and 199 to 216; the
// edges themselves are tested separately.
constexpr Point HEADING_LEFT{145, 15}, HEADING_RIGHT{162, 15}, VS_LEFT{188, 15}, VS_RIGHT{205, 15};

// Only the id and the parameter are kept, so comparisons ignore anything else the harness records
// about an event; the defaulted equality lets whole vectors go through EXPECT_EQ.
struct Event {
    uint32_t id, parameter;
    bool operator==(const Event&) const = default;
};

// The id prints in hex and the parameter as signed, so word(-500) shows as -500 in a failure
// rather than 4294966796; std::dec is restored before the parameter.
std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << std::hex << "{0x" << e.id << ", " << std::dec << static_cast<int32_t>(e.parameter) << "}";
}

using Events = std::vector<Event>;

// Drains the harness's pending events, so a second call returns only what arrived after the first.
Events events_of(GaugeHarness& g) {
    Events out;
    for (auto& e : g.take_events()) out.push_back({e.id, e.parameter});
    return out;
}

// Earlier events are dropped first so the result holds only what this click sent; a point with no
// area still fails the expectation but returns an empty list rather than stopping the test.
Events click(GaugeHarness& g, Point p) {
    g.take_events();
    EXPECT_TRUE(g.click(p.x, p.y)) << "no area at " << p.x << "," << p.y;
    return events_of(g);
}

// The event parameter is an unsigned word, so negative values are compared as their two's
// complement: word(-500) is 0xFFFFFE0C.
constexpr uint32_t word(int32_t v) { return static_cast<uint32_t>(v); }

// Brings the speed window to a unit with no speed hold on. The unit is module state that outlives a
// gauge instance if the module stays loaded, so tests set it rather than assume it.
void use_unit(GaugeHarness& g, bool mach) {
    // Both holds are cleared first: with a hold on, the holds decide the window's unit each frame
    // and the changeover sends swap events instead of simply flipping it.
    g.set("AUTOPILOT_AIRSPEED_HOLD", 0).set("AUTOPILOT_MACH_HOLD", 0).update();
    // The label reads "MACH" or "IAS " (four characters, trailing space); the changeover is
    // clicked only when the current unit is the wrong one, since a click flips it.
    if ((g.text(LABEL) == "MACH") != mach) g.click(CHANGEOVER.x, CHANGEOVER.y);
    // The label follows a unit change one frame later, so this extra update is needed before it
    // can be checked.
    g.update();
    ASSERT_EQ(g.text(LABEL), mach ? "MACH" : "IAS ");
    // Discards any events the changeover or the hold settings produced, so callers start clean.
    g.take_events();
}

TEST(AutopilotRecords, ElementTreeAsThePanelLaysItOut) {
    GaugeHarness g("TARVIK_AUTOPILOT");
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_AUTOPILOT");
    EXPECT_EQ(g.gauge().header->nominal_width, 307);
    EXPECT_EQ(g.gauge().header->nominal_height, 0);
    // One record per name in the element enum, from BACKGROUND to ALTITUDE.
    ASSERT_EQ(g.gauge().elements.size(), 15u);

    // Expected fields of one element record; parent is an index into the element list, -1 for the
    // root, and source is the variable token, 0 where the element reads none.
    struct Row {
        int32_t kind, resource, x, y;
        uint32_t flags;
        int parent;
        int32_t source;
        bool callback;
        uint32_t special;
    };
    const Row rows[] = {
        {KIND_STATIC_IMAGE, 4096, 0, 0, 0x5, -1, 0, false, 0},
        {KIND_ICON, 4128, 28, 8, 0x3, 0, AUTOTHROTTLE_ARMED, false, 0},
        {KIND_ICON, 4112, 7, 16, 0x4, 0, AUTOPILOT_MASTER, false, 0},
        {KIND_ICON, 4112, 148, 45, 0x4, 0, AUTOPILOT_HEADING_HOLD, false, 0},
        {KIND_ICON, 4112, 88, 16, 0x4, 0, AUTOPILOT_NAV_HOLD, false, 0},
        {KIND_ICON, 4112, 239, 45, 0x4, 0, AUTOPILOT_ALTITUDE_HOLD, false, 0},
        {KIND_ICON, 4112, 272, 45, 0x4, 0, AUTOPILOT_APPROACH_HOLD, true, 0},
        {KIND_ICON, 4112, 272, 30, 0x4, 0, AUTOPILOT_APPROACH_HOLD, true, 0},
        {KIND_ICON, 4112, 27, 45, 0x4, 0, AUTOPILOT_AIRSPEED_HOLD, true, 0},
        {KIND_ICON, 4144, 59, 5, 0x4, 0, 0, true, 0},
        {KIND_STRING, -1, 47, 11, 0x4, 9, 0, true, 0},
        {KIND_STRING, -1, 64, 11, 0x4, 9, AUTOPILOT_SELECTED_MACH, true, 0},
        {KIND_STRING, -1, 155, 11, 0x4, 9, 0, true, 2},
        {KIND_STRING, -1, 192, 11, 0x4, 9, 0, true, 0},
        {KIND_STRING, -1, 233, 11, 0x4, 9, 0, true, 1},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        const auto& s = g.element(i);
        const Element& e = *s.element;
        const Row& r = rows[i];
        EXPECT_EQ(e.kind, r.kind);
        EXPECT_EQ(e.resource, r.resource);
        EXPECT_EQ(e.position.x, r.x);
        EXPECT_EQ(e.position.y, r.y);
        EXPECT_EQ(e.image_flags, r.flags);
        EXPECT_EQ(s.parent, r.parent);
        EXPECT_EQ(e.special_code, r.special);
        EXPECT_EQ(e.gauge, g.gauge().header);
        // Every element carries the same failure list: one entry with key 1 and action 3, closed
        // by a key of 0.
        ASSERT_NE(e.failures, nullptr);
        EXPECT_EQ(e.failures[0].key, 1);
        EXPECT_EQ(e.failures[0].action, 3);
        EXPECT_EQ(e.failures[1].key, 0);
        // Each icon has two images, and the second must be loaded; the lights tests read
        // icon_image as 0 or 1 for unlit and lit.
        if (e.kind == KIND_ICON) {
            auto& icon = static_cast<const Icon&>(e);
            EXPECT_EQ(icon.image_count, 2);
            EXPECT_EQ(icon.source.token, r.source);
            EXPECT_EQ(icon.callback != nullptr, r.callback);
            ASSERT_EQ(s.icon_images.size(), 2u);
            EXPECT_NE(s.icon_images[1], nullptr);
        }
        if (e.kind == KIND_STRING) {
            auto& str = static_cast<const StringElement&>(e);
            EXPECT_EQ(str.source[0].token, r.source);
            EXPECT_EQ(str.text_colour, 0xC3C3C3u);
            expect_readout_style(str);
        }
    }
    // The speed window carries two sources: selected Mach in the first slot (checked in the table)
    // and selected airspeed in the second, matching the two units it can show.
    auto& speed = static_cast<const StringElement&>(*g.element(SPEED).element);
    EXPECT_EQ(speed.source[1].token, AUTOPILOT_SELECTED_AIRSPEED);
    // Each window's box width, box height and character count, in that order.
    const std::pair<size_t, std::array<int32_t, 3>> boxes[] = {
        {LABEL, {16, 7, 4}}, {SPEED, {15, 8, 3}}, {HEADING, {15, 8, 3}}, {VS, {25, 8, 5}}, {ALTITUDE, {25, 8, 5}}};
    for (auto& [i, box] : boxes) {
        auto& str = static_cast<const StringElement&>(*g.element(i).element);
        const std::array<int32_t, 3> got{str.box_width, str.box_height, str.char_count};
        EXPECT_EQ(got, box) << "element " << i;
    }
    // The background bitmap's 307-pixel width matches the header's nominal width checked above.
    EXPECT_EQ(g.element(BACKGROUND).image->width, 307);
    EXPECT_EQ(g.element(BACKGROUND).image->height, 53);
    EXPECT_EQ(g.element(AT_ARM).image->width, 9);
    EXPECT_EQ(g.element(AP).image->width, 10);
    EXPECT_EQ(g.element(IAS_MACH).image->width, 5);
}

// The module's entry point asks for no thread notifications when the loader maps it.
TEST(AutopilotRecords, EntryPointAsksForNoThreadNotifications) {
    // A counter of how often thread library notifications were turned off; this module's entry
    // point adds exactly one.
    const uint32_t before = tarvik_thread_library_calls_disabled();
    GaugeHarness g("TARVIK_AUTOPILOT");
    EXPECT_EQ(tarvik_thread_library_calls_disabled(), before + 1);
}

TEST(AutopilotRecords, EightStandaloneVariablesBoundAndRefreshedInOrder) {
    // The recording host logs each service call the module makes, by slot number and with its
    // arguments, so the order of calls can be compared.
    testing_support::RecordingHost rec;
    host::Host& h = rec.host();
    host::Status st;
    host::GaugeInstance* g = h.add_gauge(testing_support::module_path("TARVIK_AUTOPILOT"), st);
    ASSERT_TRUE(g) << st.message;
    // The eight variable tokens in the order the module binds them; the per-frame refresh must use
    // the same order.
    const std::vector<int32_t> order{117, 115, 118, 116, 107, 109, 120, 111};
    // Install makes one slot-38 call per variable, between a single call before and four after;
    // the fifth call after them, calls[10], carries the background's size.
    EXPECT_EQ(rec.slots(), (std::vector<int>{24, 38, 38, 38, 38, 38, 38, 38, 38, 25, 32, 33, 26}));
    EXPECT_EQ(rec.tokens(38), order);
    EXPECT_EQ(rec.calls[10].a, 307);  // the loaded background's size reaches the mouse list
    EXPECT_EQ(rec.calls[10].b, 53);
    rec.calls.clear();
    h.frame(*g);
    // Each frame refreshes the eight variables through slot 40 in binding order, then makes three
    // further calls.
    EXPECT_EQ(rec.slots(), (std::vector<int>{40, 40, 40, 40, 40, 40, 40, 40, 27, 28, 29}));
    EXPECT_EQ(rec.tokens(40), order);
    rec.calls.clear();
    h.remove_gauge(g);
    // Removing the gauge makes exactly two calls.
    EXPECT_EQ(rec.slots(), (std::vector<int>{34, 31}));
}

// Every child area, in list order: its box, cursor and click kinds, and the event it names or the
// handler it calls, clicked at the box's centre. Handler areas have their effects tested below.
TEST(AutopilotMouse, EveryAreaAnswersWithItsBoxCursorAndAction) {
    struct Row {
        const char* what;
        int32_t x, y, w, h, cursor;
        // A zero event marks an area that calls a handler instead of naming an event; the two are
        // exclusive, as the check on handler below shows.
        uint32_t event;  // 0: a handler area
    };
    const Row rows[] = {
        {"A/T ARM", 26, 3, 14, 17, 5, KEY_AUTOTHROTTLE_ARM_TOGGLE},
        {"A/P", 5, 8, 14, 14, 5, KEY_AUTOPILOT_TOGGLE},
        {"HDG", 146, 37, 14, 14, 5, KEY_AP_HEADING_HOLD_TOGGLE},
        {"NAV", 86, 8, 14, 14, 5, KEY_AP_NAV_HOLD_TOGGLE},
        {"ALT", 237, 37, 14, 14, 5, KEY_AP_ALTITUDE_HOLD_TOGGLE},
        {"APR", 270, 37, 14, 14, 5, KEY_AP_APR_HOLD_TOGGLE},
        {"LOC", 270, 22, 14, 14, 5, KEY_AP_LOC_HOLD_TOGGLE},
        {"IAS/MACH", 56, 1, 11, 9, 5, 0},
        {"SPD", 25, 37, 14, 14, 5, 0},
        {"speed window left", 46, 11, 17, 9, 2, 0},
        {"speed window right", 63, 11, 17, 9, 1, 0},
        {"speed knob left", 48, 25, 14, 21, 2, 0},
        {"speed knob right", 62, 25, 14, 21, 1, 0},
        {"heading window left", 138, 11, 17, 9, 2, 0},
        {"heading window right", 155, 11, 17, 9, 1, 0},
        {"heading knob left", 142, 23, 12, 15, 2, KEY_AP_SELECTED_HEADING_DEC},
        {"heading knob right", 154, 23, 12, 15, 1, KEY_AP_SELECTED_HEADING_INC},
        {"V/S window left", 181, 11, 18, 9, 2, 0},
        {"V/S window right", 199, 11, 18, 9, 1, 0},
        {"V/S wheel upper", 191, 23, 12, 13, 2, KEY_AP_SELECTED_VERTICAL_SPEED_DEC},
        {"V/S wheel lower", 191, 36, 12, 13, 1, KEY_AP_SELECTED_VERTICAL_SPEED_INC},
        {"altitude knob left", 232, 23, 12, 14, 2, KEY_AP_SELECTED_ALTITUDE_DEC},
        {"altitude knob right", 244, 23, 12, 14, 1, KEY_AP_SELECTED_ALTITUDE_INC},
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    g.update();
    const MouseArea* list = g.gauge().mouse_list;
    EXPECT_EQ(list[0].type, AREA_PARENT);
    EXPECT_EQ(list[0].width, 0);
    EXPECT_EQ(list[0].cursor, CURSOR_NONE);
    // Children start at list[1], right after the parent entry, so row i is area i + 1.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const MouseArea& a = list[i + 1];
        SCOPED_TRACE(r.what);
        EXPECT_EQ(a.type, AREA_CHILD);
        EXPECT_EQ((std::array<int32_t, 4>{a.x, a.y, a.width, a.height}), (std::array<int32_t, 4>{r.x, r.y, r.w, r.h}));
        EXPECT_EQ(a.cursor, r.cursor);
        // Areas with cursor 5 (CURSOR_ACTION) accept only a plain click; the arrow-cursor areas (1
        // and 2) also accept CLICK_STEP.
        EXPECT_EQ(a.click_kinds, r.cursor == CURSOR_ACTION ? CLICK : CLICK | CLICK_STEP);
        EXPECT_EQ(a.help_id, 0u);
        EXPECT_EQ(a.handler_data, 0u);
        EXPECT_EQ(a.event_id, r.event);
        EXPECT_EQ(a.handler != nullptr, r.event == 0);
        // The lookup at the box centre must return this very area, so no earlier area overlaps its
        // centre.
        EXPECT_EQ(g.host().area_at(g.gauge(), r.x + r.w / 2, r.y + r.h / 2), &a);
        if (r.event) {
            // Event areas pass the host's own parameter, which the harness gives as 0.
            EXPECT_EQ(click(g, {r.x + r.w / 2, r.y + r.h / 2}), (Events{{r.event, 0}}));  // the host's parameter
        }
    }
    // The 23 child rows occupy list[1] to list[23], so the closing parent sits at 24 and the list
    // end at 25.
    EXPECT_EQ(list[24].type, AREA_END_PARENT);
    EXPECT_EQ(list[24].cursor, CURSOR_NONE);
    EXPECT_EQ(list[25].type, AREA_LIST_END);
}

TEST(AutopilotMouse, HalvesMeetAtTheirSharedEdgeAndArtworkButtonsDoNothing) {
    GaugeHarness g("TARVIK_AUTOPILOT");
    g.set("AUTOPILOT_SELECTED_HEADING", 100).set("AUTOPILOT_SELECTED_VERTICAL_SPEED", 0).update();
    // x 154 is the last column of the left heading half: 100 - 9 = 91; one pixel right, x 155, is
    // the right half: 100 + 11 = 111, and y 19 is the bottom row of both.
    EXPECT_EQ(click(g, {154, 11}), (Events{{KEY_AP_SELECTED_HEADING_SET, 91}}));
    EXPECT_EQ(click(g, {155, 19}), (Events{{KEY_AP_SELECTED_HEADING_SET, 111}}));
    EXPECT_EQ(click(g, {198, 11}), (Events{{KEY_AP_SELECTED_VERTICAL_SPEED_SET, word(-500)}}));
    EXPECT_EQ(click(g, {199, 11}), (Events{{KEY_AP_SELECTED_VERTICAL_SPEED_SET, 500}}));
    // The V/S wheel's upper half covers y 23 to 35 and the lower half starts at 36.
    EXPECT_EQ(click(g, {196, 35}), (Events{{KEY_AP_SELECTED_VERTICAL_SPEED_DEC, 0}}));
    EXPECT_EQ(click(g, {196, 36}), (Events{{KEY_AP_SELECTED_VERTICAL_SPEED_INC, 0}}));
    // LNAV, VNAV, FLCH, the bank limit selector, the FD switch and the second A/P are artwork only.
    const Point artwork[] = {{110, 14}, {129, 14}, {88, 43}, {121, 40}, {296, 24}, {276, 10}, {-3, 20}, {306, 52}};
    for (Point p : artwork) {
        EXPECT_FALSE(g.click(p.x, p.y)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(g.take_events().empty());
}

TEST(AutopilotMouse, HeadingWindowStepsNineDownElevenUpAndWraps) {
    const struct {
        double heading;
        Point half;
        uint32_t sets;
    } cases[] = {
        {355, HEADING_RIGHT, 6},   {5, HEADING_LEFT, 356},     {0, HEADING_LEFT, 351},  {100, HEADING_RIGHT, 111},
        {100, HEADING_LEFT, 91},   {349, HEADING_RIGHT, 0},    {9, HEADING_LEFT, 0},    {360, HEADING_RIGHT, 11},
        {359.5, HEADING_RIGHT, 10}, {8.5, HEADING_LEFT, 359},  {348.9, HEADING_RIGHT, 359},
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    for (auto& c : cases) {
        g.set("AUTOPILOT_SELECTED_HEADING", c.heading).update();
        EXPECT_EQ(click(g, c.half), (Events{{KEY_AP_SELECTED_HEADING_SET, c.sets}})) << "heading " << c.heading;
    }
}

// Steps are 500 after dropping the fraction toward zero, and each direction clamps only at its own
// end: 9200 right gives 9500, but -12000 right gives -11500 because the upper limit is the only
// one checked going up; -1234.5 left gives -1234 - 500 = -1734.
TEST(AutopilotMouse, VerticalSpeedWindowSteps500WithinPlusMinus9500) {
    const struct {
        double fpm;
        Point half;
        int32_t sets;
    } cases[] = {
        {9200, VS_RIGHT, 9500},   {-9400, VS_LEFT, -9500}, {0, VS_RIGHT, 500},     {0, VS_LEFT, -500},
        {-200, VS_LEFT, -700},    {9500, VS_RIGHT, 9500},  {-9500, VS_LEFT, -9500}, {9500, VS_LEFT, 9000},
        {-12000, VS_RIGHT, -11500}, {1234.5, VS_RIGHT, 1734}, {-1234.5, VS_LEFT, -1734},
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    for (auto& c : cases) {
        g.set("AUTOPILOT_SELECTED_VERTICAL_SPEED", c.fpm).update();
        EXPECT_EQ(click(g, c.half), (Events{{KEY_AP_SELECTED_VERTICAL_SPEED_SET, word(c.sets)}})) << "fpm " << c.fpm;
    }
}

// The window halves send the unit's DEC or INC event with parameter 1; in knots the knob instead
// sends a SET of the truncated value ± 1 clamped to 0..999 (250.7 left gives 249, 998.5 right
// gives 999, 1500 right gives 999), while in Mach the knob sends the same DEC or INC as the
// window.
TEST(AutopilotMouse, SpeedWindowAndKnobActInTheWindowsUnit) {
    const struct {
        bool mach;
        double knots;
        Point at;
        Event sent;
    } cases[] = {
        {false, 250, SPEED_LEFT, {KEY_AP_SELECTED_AIRSPEED_DEC, 1}},
        {false, 250, SPEED_RIGHT, {KEY_AP_SELECTED_AIRSPEED_INC, 1}},
        {true, 250, SPEED_LEFT, {KEY_AP_SELECTED_MACH_DEC, 1}},
        {true, 250, SPEED_RIGHT, {KEY_AP_SELECTED_MACH_INC, 1}},
        {false, 250, KNOB_LEFT, {KEY_AP_SELECTED_AIRSPEED_SET, 249}},
        {false, 250, KNOB_RIGHT, {KEY_AP_SELECTED_AIRSPEED_SET, 251}},
        {false, 250.7, KNOB_LEFT, {KEY_AP_SELECTED_AIRSPEED_SET, 249}},
        {false, 0, KNOB_LEFT, {KEY_AP_SELECTED_AIRSPEED_SET, 0}},
        {false, 0.5, KNOB_LEFT, {KEY_AP_SELECTED_AIRSPEED_SET, 0}},
        {false, 999, KNOB_RIGHT, {KEY_AP_SELECTED_AIRSPEED_SET, 999}},
        {false, 998.5, KNOB_RIGHT, {KEY_AP_SELECTED_AIRSPEED_SET, 999}},
        {false, 1500, KNOB_RIGHT, {KEY_AP_SELECTED_AIRSPEED_SET, 999}},
        {true, 250, KNOB_LEFT, {KEY_AP_SELECTED_MACH_DEC, 1}},
        {true, 250, KNOB_RIGHT, {KEY_AP_SELECTED_MACH_INC, 1}},
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    for (auto& c : cases) {
        // The unit is module state carried over from the previous case, so each case sets it
        // explicitly.
        use_unit(g, c.mach);
        g.set("AUTOPILOT_SELECTED_AIRSPEED", c.knots).update();
        EXPECT_EQ(click(g, c.at), (Events{c.sent})) << (c.mach ? "MACH " : "IAS ") << c.knots << " kt at " << c.at.x;
    }
}

// The changeover moves an active hold to the other unit, airspeed-off or Mach-off first.
TEST(AutopilotSpeedMode, ChangeoverSwapsAnActiveHoldInOrder) {
    // Holds count only at exactly 1, so 0.5 sends nothing; the event order (old hold off, then new
    // hold on) is part of what is compared.
    const struct {
        bool mach;
        double airspeed_hold, mach_hold;
        Events sent;
    } cases[] = {
        {false, 1, 0, {{KEY_AP_AIRSPEED_HOLD_SET, 0}, {KEY_AP_MACH_HOLD_SET, 1}}},
        {false, 0, 0, {}},
        {false, 0.5, 0, {}},
        {true, 0, 1, {{KEY_AP_MACH_HOLD_SET, 0}, {KEY_AP_AIRSPEED_HOLD_SET, 1}}},
        {true, 0, 0, {}},
        {true, 1, 1, {{KEY_AP_MACH_HOLD_SET, 0}, {KEY_AP_AIRSPEED_HOLD_SET, 1}}},  // Mach wins the window
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mach ? "MACH" : "IAS") << " hold " << c.airspeed_hold << "/" << c.mach_hold);
        use_unit(g, c.mach);
        g.set("AUTOPILOT_AIRSPEED_HOLD", c.airspeed_hold).set("AUTOPILOT_MACH_HOLD", c.mach_hold).update();
        EXPECT_EQ(click(g, CHANGEOVER), c.sent);
    }
}

TEST(AutopilotSpeedMode, SpdButtonHoldsInTheWindowsUnitOrReleasesTheActiveHold) {
    // An active hold is released whatever unit the window shows, and with both on only the
    // airspeed hold is switched off; with none on, the window's unit picks which hold to engage.
    const struct {
        bool mach;
        double airspeed_hold, mach_hold;
        Events sent;
    } cases[] = {
        {false, 0, 0, {{KEY_AP_AIRSPEED_HOLD_SET, 1}}},
        {true, 0, 0, {{KEY_AP_MACH_HOLD_SET, 1}}},
        {false, 1, 0, {{KEY_AP_AIRSPEED_HOLD_SET, 0}}},
        {true, 0, 1, {{KEY_AP_MACH_HOLD_SET, 0}}},
        {true, 1, 1, {{KEY_AP_AIRSPEED_HOLD_SET, 0}}},
        {false, 0.5, 0, {}},  // a hold that is neither on nor off: nothing to switch
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mach ? "MACH" : "IAS") << " hold " << c.airspeed_hold << "/" << c.mach_hold);
        use_unit(g, c.mach);
        g.set("AUTOPILOT_AIRSPEED_HOLD", c.airspeed_hold).set("AUTOPILOT_MACH_HOLD", c.mach_hold).update();
        EXPECT_EQ(click(g, SPD_BUTTON), c.sent);
    }
}

// The full road of a unit change with the host answering: the window turns at once, the label and
// the indicator, drawn before it, one frame later.
TEST(AutopilotSpeedMode, WindowFollowsTheHostsHolds) {
    GaugeHarness g("TARVIK_AUTOPILOT");
    use_unit(g, false);
    g.set("AUTOPILOT_SELECTED_AIRSPEED", 250).set("AUTOPILOT_SELECTED_MACH", 0.78).update();
    EXPECT_EQ(g.text(SPEED), "250");
    // icon_image 0 on the IAS/MACH indicator goes with the IAS label, 1 with MACH.
    EXPECT_EQ(g.element(IAS_MACH).icon_image, 0);

    // The host engages Mach hold by itself.
    g.set("AUTOPILOT_MACH_HOLD", 1).update();
    EXPECT_EQ(g.text(SPEED), ".78");
    EXPECT_EQ(g.text(LABEL), "IAS ");
    EXPECT_EQ(g.element(IAS_MACH).icon_image, 0);
    // The label (element 10) and the indicator (element 9) come before the speed window (element
    // 11) in the enum, so they catch up on this second frame.
    g.update();
    EXPECT_EQ(g.text(LABEL), "MACH");
    EXPECT_EQ(g.element(IAS_MACH).icon_image, 1);

    // Hold released: the window stays where the holds left it.
    g.set("AUTOPILOT_MACH_HOLD", 0).update(3);
    EXPECT_EQ(g.text(SPEED), ".78");

    // Airspeed hold on, changeover: the panel asks for the swap; once the host swaps, Mach shows.
    g.set("AUTOPILOT_AIRSPEED_HOLD", 1).update(2);
    EXPECT_EQ(g.text(SPEED), "250");
    EXPECT_EQ(g.text(LABEL), "IAS ");
    EXPECT_EQ(click(g, CHANGEOVER), (Events{{KEY_AP_AIRSPEED_HOLD_SET, 0}, {KEY_AP_MACH_HOLD_SET, 1}}));
    // One frame is enough for the label here, unlike the host-only change above, so the click had
    // already moved the unit before the host answered.
    g.set("AUTOPILOT_AIRSPEED_HOLD", 0).set("AUTOPILOT_MACH_HOLD", 1).update();
    EXPECT_EQ(g.text(LABEL), "MACH");
    EXPECT_EQ(g.text(SPEED), ".78");

    // A changeover the host does not follow is undone by the hold on the next frame.
    g.set("AUTOPILOT_AIRSPEED_HOLD", 1).set("AUTOPILOT_MACH_HOLD", 0).update(2);
    // The click's events are not checked; the point is what the unchanged holds do to the window
    // afterwards.
    click(g, CHANGEOVER);
    g.update();
    EXPECT_EQ(g.text(SPEED), "250");
    g.update();
    EXPECT_EQ(g.text(LABEL), "IAS ");

    // Both holds reported on: Mach wins.
    g.set("AUTOPILOT_MACH_HOLD", 1).update();
    EXPECT_EQ(g.text(SPEED), ".78");

    // With no hold, the changeover alone changes the unit, and the label follows at the next frame.
    g.set("AUTOPILOT_AIRSPEED_HOLD", 0).set("AUTOPILOT_MACH_HOLD", 0).update();
    // With no hold on, the changeover sends no events at all: only the module's unit changes.
    EXPECT_TRUE(click(g, CHANGEOVER).empty());
    g.update();
    EXPECT_EQ(g.text(LABEL), "IAS ");
    EXPECT_EQ(g.text(SPEED), "250");
}

// Heading shows three digits with the fraction dropped; V/S always shows a sign and four digits,
// truncated toward zero so -0.5 gives +0000; altitude keeps the integer part, then goes up to the
// next hundred only for a remainder of 91 to 99, away from zero for negatives: 12391 shows 12400
// but 12390.9 (integer 12390) shows 12300, 95 shows 00100, -50 shows 00000.
TEST(AutopilotWindows, ReadoutFormats) {
    const struct {
        const char* variable;
        double value;
        size_t window;
        const char* shows;
    } cases[] = {
        {"AUTOPILOT_SELECTED_HEADING", 5, HEADING, "005"},
        {"AUTOPILOT_SELECTED_HEADING", 359.9, HEADING, "359"},
        {"AUTOPILOT_SELECTED_HEADING", 0, HEADING, "000"},
        {"AUTOPILOT_SELECTED_VERTICAL_SPEED", -500, VS, "-0500"},
        {"AUTOPILOT_SELECTED_VERTICAL_SPEED", 0, VS, "+0000"},
        {"AUTOPILOT_SELECTED_VERTICAL_SPEED", 1500, VS, "+1500"},
        {"AUTOPILOT_SELECTED_VERTICAL_SPEED", -9500, VS, "-9500"},
        {"AUTOPILOT_SELECTED_VERTICAL_SPEED", -0.5, VS, "+0000"},
        {"AUTOPILOT_SELECTED_VERTICAL_SPEED", 250.9, VS, "+0250"},
        {"AUTOPILOT_SELECTED_ALTITUDE", 12345, ALTITUDE, "12300"},
        {"AUTOPILOT_SELECTED_ALTITUDE", 4999.7, ALTITUDE, "05000"},
        {"AUTOPILOT_SELECTED_ALTITUDE", 12391, ALTITUDE, "12400"},
        {"AUTOPILOT_SELECTED_ALTITUDE", 12390.9, ALTITUDE, "12300"},
        {"AUTOPILOT_SELECTED_ALTITUDE", 35000, ALTITUDE, "35000"},
        {"AUTOPILOT_SELECTED_ALTITUDE", 95, ALTITUDE, "00100"},
        {"AUTOPILOT_SELECTED_ALTITUDE", 0, ALTITUDE, "00000"},
        {"AUTOPILOT_SELECTED_ALTITUDE", -1000, ALTITUDE, "-1000"},
        {"AUTOPILOT_SELECTED_ALTITUDE", -4999.7, ALTITUDE, "-5000"},
        {"AUTOPILOT_SELECTED_ALTITUDE", -50, ALTITUDE, "00000"},
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    for (auto& c : cases) {
        g.set(c.variable, c.value).update();
        EXPECT_EQ(g.text(c.window), c.shows) << c.variable << " " << c.value;
    }
    g.set("AUTOPILOT_SELECTED_ALTITUDE", 4999.7).update();
    // The altitude window's special code is the 1 set in its record and stays so after an update.
    EXPECT_EQ(g.element(ALTITUDE).element->special_code, 1u);
}

// Knots show three zero-padded digits with the fraction dropped; Mach shows a point and two
// digits, also truncated, so 0.789 shows .78.
TEST(AutopilotWindows, SpeedWindowInKnotsAndMach) {
    const struct {
        bool mach;
        double value;
        const char* shows;
    } cases[] = {
        {false, 250, "250"}, {false, 80, "080"}, {false, 99.9, "099"}, {false, 0, "000"},
        {true, 0.78, ".78"}, {true, 0.8, ".80"}, {true, 0.05, ".05"}, {true, 0.789, ".78"},
        // Hundredths whose double lands a hair under the whole number when multiplied by 100.
        {true, 0.29, ".29"}, {true, 0.57, ".57"}, {true, 0.58, ".58"},
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    for (auto& c : cases) {
        use_unit(g, c.mach);
        g.set(c.mach ? "AUTOPILOT_SELECTED_MACH" : "AUTOPILOT_SELECTED_AIRSPEED", c.value).update();
        EXPECT_EQ(g.text(SPEED), c.shows) << c.value;
    }
}

// Each light compares its variable with exactly 1; APPROACH lights only with both approach and
// glideslope at 1, LOC with approach at 1 and glideslope not, and SPD with either speed hold at 1.
TEST(AutopilotLights, LightsShowTheHostsModes) {
    struct Case {
        double master, at_armed, hdg, nav, alt, approach, glideslope, airspeed, mach;
        int at_arm, ap, hdg_light, nav_light, alt_light, apr, loc, spd;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 1, 1, 1, 0, 0, 0, 0, /**/ 1, 1, 1, 1, 1, 0, 0, 0},
        {0, 0, 0, 0, 0, 1, 0, 0, 0, /**/ 0, 0, 0, 0, 0, 0, 1, 0},  // approach, no glideslope: LOC
        {0, 0, 0, 0, 0, 1, 1, 0, 0, /**/ 0, 0, 0, 0, 0, 1, 0, 0},  // glideslope captured: APR
        {0, 0, 0, 0, 0, 0, 1, 0, 0, /**/ 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 1, 0.5, 0, 0, /**/ 0, 0, 0, 0, 0, 0, 0, 0},  // flags compare exactly
        {0, 0, 0, 0, 0, 0.5, 1, 0, 0, /**/ 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 1, 0, /**/ 0, 0, 0, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 0, 0, 0, 0, 1, /**/ 0, 0, 0, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 0, 0, 0, 1, 1, /**/ 0, 0, 0, 0, 0, 0, 0, 1},  // both holds: still lit
        {0, 0, 0, 0, 0, 0, 0, 0.5, 0, /**/ 0, 0, 0, 0, 0, 0, 0, 0},
    };
    GaugeHarness g("TARVIK_AUTOPILOT");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        g.set("AUTOPILOT_MASTER", c.master).set("AUTOTHROTTLE_ARMED", c.at_armed);
        g.set("AUTOPILOT_HEADING_HOLD", c.hdg).set("AUTOPILOT_NAV_HOLD", c.nav).set("AUTOPILOT_ALTITUDE_HOLD", c.alt);
        g.set("AUTOPILOT_APPROACH_HOLD", c.approach).set("AUTOPILOT_GLIDESLOPE_HOLD", c.glideslope);
        g.set("AUTOPILOT_AIRSPEED_HOLD", c.airspeed).set("AUTOPILOT_MACH_HOLD", c.mach).update();
        const std::array<int, 8> want{c.at_arm, c.ap, c.hdg_light, c.nav_light, c.alt_light, c.apr, c.loc, c.spd};
        const std::array<int, 8> got{g.element(AT_ARM).icon_image, g.element(AP).icon_image, g.element(HDG).icon_image,
                                     g.element(NAV).icon_image,    g.element(ALT).icon_image, g.element(APR).icon_image,
                                     g.element(LOC).icon_image,    g.element(SPD).icon_image};
        EXPECT_EQ(got, want) << "case " << i;
    }
}

// Whatever the host reports, every window prints within its buffer and every click sends a defined
// word: NaN and out-of-range values give the integer indefinite, never undefined behaviour.
TEST(AutopilotHostileValues, NoValueBreaksAWindowOrAClick) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const char* vars[] = {"AUTOPILOT_SELECTED_AIRSPEED", "AUTOPILOT_SELECTED_MACH", "AUTOPILOT_SELECTED_HEADING",
                          "AUTOPILOT_SELECTED_VERTICAL_SPEED", "AUTOPILOT_SELECTED_ALTITUDE"};
    const Point clicks[] = {SPEED_LEFT, SPEED_RIGHT, KNOB_LEFT, KNOB_RIGHT, HEADING_LEFT, HEADING_RIGHT, VS_LEFT, VS_RIGHT};
    GaugeHarness g("TARVIK_AUTOPILOT");
    // The list includes both int32 limits and a value whose hundredfold is 2147483699, just past
    // INT32_MAX.
    for (double v : {nan, inf, -inf, 1e12, -1e12, 2147483647.0, -2147483648.0, 21474836.99}) {
        for (const char* name : vars) g.set(name, v);
        // The holds get the same value, so the speed window's unit choice, the lights and the SPD
        // and changeover handlers all see it.
        for (const char* hold : {"AUTOPILOT_AIRSPEED_HOLD", "AUTOPILOT_MACH_HOLD", "AUTOPILOT_APPROACH_HOLD"}) g.set(hold, v);
        // Two frames so the label also follows whatever unit the holds chose.
        g.update(2);
        for (size_t w : {LABEL, SPEED, HEADING, VS, ALTITUDE})
            EXPECT_LT(std::strlen(g.element(w).text.data()), host::TEXT_CAPACITY) << v;
        for (Point p : clicks) click(g, p);
        click(g, SPD_BUTTON);
        click(g, CHANGEOVER);
    }
    g.set("AUTOPILOT_SELECTED_HEADING", nan).set("AUTOPILOT_SELECTED_ALTITUDE", nan).update();
    // NaN converts to the integer indefinite, 0x80000000, which the heading window prints as is
    // rather than wrapping it into 0 to 359.
    EXPECT_EQ(g.text(HEADING), "-2147483648");
    EXPECT_EQ(g.text(ALTITUDE), "-2147483648");
    // The indefinite also passes through the heading step unwrapped and becomes the SET parameter.
    EXPECT_EQ(click(g, HEADING_RIGHT), (Events{{KEY_AP_SELECTED_HEADING_SET, 0x80000000u}}));
    // 1e12 is outside int32, so its conversion gives the same indefinite as NaN.
    g.set("AUTOPILOT_SELECTED_ALTITUDE", 1e12).update();
    EXPECT_EQ(g.text(ALTITUDE), "-2147483648");
}

TEST(AutopilotProbe, HeadingClickThroughTheCommand) {
    std::string out;
    // Runs the command-line probe on the same module: the click at 162,15 is HEADING_RIGHT, so 355
    // + 11 wraps to 6, and the dump shows the windows formatted as in ReadoutFormats.
    ASSERT_EQ(testing_support::run_tarvik("probe TARVIK_AUTOPILOT --set AUTOPILOT_SELECTED_HEADING=355 "
                                          "--set AUTOPILOT_SELECTED_VERTICAL_SPEED=-500 "
                                          "--set AUTOPILOT_SELECTED_ALTITUDE=4999.7 --update --click 162,15 --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TARVIK_AUTOPILOT");
    auto& d = j["dumps"][0];
    ASSERT_EQ(d["events"].size(), 1u);
    EXPECT_EQ(d["events"][0]["name"], "KEY_AP_SELECTED_HEADING_SET");
    EXPECT_EQ(d["events"][0]["param"], 6);
    // The dump lists elements in drawing order, so the enum indexes it directly.
    EXPECT_EQ(d["elements"][HEADING]["text"], "355");
    EXPECT_EQ(d["elements"][VS]["text"], "-0500");
    EXPECT_EQ(d["elements"][ALTITUDE]["text"], "05000");
}

}  // namespace
