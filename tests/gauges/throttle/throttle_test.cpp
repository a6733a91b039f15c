/*
 * Pins down the throttle quadrant gauge. It checks its records, its sliders' vertical scales, the
 * flap handle's detent callback, the fuel and parking icons, and which mouse area sends which
 * event. Sliders are read by reinterpreting element pointers as tarvik::Slider. The value the
 * gauge stores for a slider is multiplied by its y scale to get the drawn pixel offset. Tests set
 * variables, call update(), and then read element values or click and drain take_events(). The
 * final test repeats a set-update-click sequence through the probe command's JSON dump.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "gauge_harness.h"
#include "../gauge_records.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

// Element indices in tree order; 0 is the background image.
constexpr size_t PITCH_TRIM_LEVER = 1, SPEED_BRAKE = 2, THRUST_1 = 3, THRUST_2 = 4, FLAP = 5, FUEL_1 = 6, FUEL_2 = 7,
                 TRIM_LEFT = 8, TRIM_RIGHT = 9, PARKING = 10;
// Event ids the mouse areas are expected to send. They are compared as given and not interpreted
// here.
constexpr uint32_t SPOILERS_SET = 0x100FA, SPOILERS_UP = 0x10210, SPOILERS_DOWN = 0x10211, SPOILERS_ARM = 0x10212,
                   FLAPS_INC = 0x100DE, FLAPS_DEC = 0x100DF, E1_RUN = 0x101BF, E1_CUTOFF = 0x101C3, E2_RUN = 0x101C4,
                   E2_CUTOFF = 0x101C8, THRUST_SWITCH = 0x10145;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Valid only for indices whose record kind is KIND_SLIDER; any other element would be misread.
const tarvik::Slider& slider(GaugeHarness& g, size_t i) {
    return *reinterpret_cast<const tarvik::Slider*>(g.element(i).element);
}

// The slider's drawn offset from its position, in pixels, for the value its callback produced.
double drawn_dy(GaugeHarness& g, size_t i) { return g.element(i).y * slider(g, i).y.scale; }

TEST(ThrottleQuadrant, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_THR");
    EXPECT_STREQ(g.gauge().header->name, "TRAVIK_THR");
    EXPECT_EQ(g.gauge().header->nominal_width, 366);
    using tarvik::KIND_ICON, tarvik::KIND_SLIDER;
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 256, 0, 16, -1, 0x5},
                       {KIND_SLIDER, 4144, 125, 47, 0, 0x3},
                       {KIND_SLIDER, 5120, 152, 9, 1, 0x3},
                       {KIND_SLIDER, 4864, 194, 46, 2, 0x3},
                       {KIND_SLIDER, 4880, 222, 46, 2, 0x3},
                       {KIND_SLIDER, 4352, 270, 16, 4, 0x3},
                       {KIND_ICON, 4608, 192, 101, 5, 0x3},
                       {KIND_ICON, 4608, 234, 101, 5, 0x3},
                       {KIND_SLIDER, 4112, 102, 92, 7, 0x7},
                       {KIND_SLIDER, 4128, 315, 92, 7, 0x7},
                       {KIND_ICON, 5136, 52, 84, 9, 0x3},
                   });
    // Each entry is a bitmap id with its width and height. The extra 4611 has no element of its
    // own and is the same size as the 4608 fuel switch images.
    expect_bitmaps(g, {{256, 366, 112}, {4112, 4, 7}, {4128, 4, 7}, {4144, 26, 24}, {4352, 15, 16}, {4608, 17, 24},
                       {4611, 17, 24}, {4864, 28, 36}, {4880, 28, 36}, {5120, 21, 21}, {5136, 25, 42}});
    const uint32_t C = tarvik::CLICK;
    // Each area is x, y, width, height, cursor, click mask and event. The fourth area has event 0
    // because its handler sends the event, as ClicksSendTheirEvents shows.
    expect_mouse_areas(g, {
                              {155, 19, 33, 8, tarvik::CURSOR_ACTION, C, SPOILERS_DOWN},
                              {155, 36, 33, 8, tarvik::CURSOR_ACTION, C, SPOILERS_ARM},
                              {155, 52, 33, 8, tarvik::CURSOR_ACTION, C, 0},
                              {155, 77, 33, 8, tarvik::CURSOR_ACTION, C, SPOILERS_UP},
                              {260, 16, 36, 46, tarvik::CURSOR_DECREMENT, C, FLAPS_DEC},
                              {260, 63, 36, 46, tarvik::CURSOR_INCREMENT, C, FLAPS_INC},
                              {189, 95, 21, 18, tarvik::CURSOR_INCREMENT, C, E1_RUN},
                              {189, 113, 21, 16, tarvik::CURSOR_DECREMENT, C, E1_CUTOFF},
                              {231, 95, 21, 18, tarvik::CURSOR_INCREMENT, C, E2_RUN},
                              {231, 113, 21, 16, tarvik::CURSOR_DECREMENT, C, E2_CUTOFF},
                              {193, 65, 4, 14, tarvik::CURSOR_ACTION, C, THRUST_SWITCH},
                              {247, 65, 4, 14, tarvik::CURSOR_ACTION, C, THRUST_SWITCH},
                          });
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) EXPECT_EQ(g.element(i).element->failures, nullptr);

    // Sliders move on their vertical axis only; which of them has a callback is part of the record.
    struct SliderRow {
        size_t index;
        int32_t token;
        double scale;
        bool callback;
    };
    // Each scale equals the travel in pixels divided by 16384. Thrust uses -46/16384, speed brake
    // 58/16384, trim lever 31/16384 and trim pointers 22/16384. The flap scale is 1.0 because its
    // callback already yields pixels.
    const SliderRow sliders[] = {
        {PITCH_TRIM_LEVER, 319, 0.00189208984375, false}, {SPEED_BRAKE, 325, 0.0035400390625, false},
        {THRUST_1, 128, -0.0028076171875, true},         {THRUST_2, 163, -0.0028076171875, false},
        {FLAP, 328, 1.0, true},                           {TRIM_LEFT, 319, 0.0013427734375, false},
        {TRIM_RIGHT, 319, 0.0013427734375, false},
    };
    for (const auto& r : sliders) {
        SCOPED_TRACE("slider " + std::to_string(r.index));
        const auto& s = slider(g, r.index);
        EXPECT_EQ(s.x.source.token, 0);
        EXPECT_EQ(s.x.callback, nullptr);
        EXPECT_EQ(s.x.scale, 0.0);
        EXPECT_EQ(s.y.source.token, r.token);
        EXPECT_EQ(s.y.scale, r.scale);
        EXPECT_EQ(s.y.callback != nullptr, r.callback);
    }
    // Each fuel switch has two images and the parking brake has one. All three have callbacks that
    // choose which image to show.
    const std::tuple<size_t, int32_t, int32_t> icons[] = {{FUEL_1, 130, 2}, {FUEL_2, 165, 2}, {PARKING, 323, 1}};
    for (auto [index, token, count] : icons) {
        const auto& icon = *reinterpret_cast<const tarvik::Icon*>(g.element(index).element);
        EXPECT_EQ(icon.source.token, token);
        EXPECT_EQ(icon.image_count, count);
        EXPECT_NE(icon.callback, nullptr);
    }
}

// The handle snaps to the detent the truncated value / 2046 names; values outside the lever's range
// stay at the nearer end of the table.
TEST(ThrottleQuadrant, FlapHandleSnapsToItsDetents) {
    // Detent k sits at lever value 2046·k, and this table gives its pixel offset.
    const double offsets[] = {0, 11, 17, 23, 29, 36, 50, 63, 76};
    GaugeHarness g("TARVIK_THR");
    for (int k = 0; k <= 8; ++k) {
        g.set("FLAPS_LEVER_POSITION", 2046.0 * k).update();
        EXPECT_EQ(g.element(FLAP).y, offsets[k]) << "detent " << k;
        EXPECT_EQ(drawn_dy(g, FLAP), offsets[k]);
    }
    // 4091/2046 truncates to 1 (offset 11), while 4092/2046 is exactly 2 (offset 17). 16383 gives
    // 8.007, which truncates to 8. Everything above detent 8 stays at 76. Negative values,
    // infinities and NaN all land on detent 0.
    const std::pair<double, double> cases[] = {
        {2045.9, 0}, {4091, 11}, {4092, 17}, {6137.9, 17}, {16383, 76}, {16384, 76}, {18414, 76},
        {40000, 76}, {1e12, 76}, {-1, 0},    {-2046, 0},   {-5000, 0},  {-1e12, 0},  {INF, 0},
        {-INF, 0},   {NaN, 0},
    };
    for (auto [value, offset] : cases) {
        g.set("FLAPS_LEVER_POSITION", value).update();
        EXPECT_EQ(g.element(FLAP).y, offset) << "lever " << value;
    }
}

// Thrust levers rise 46 px to full forward and sink into reverse; the speed brake lever sinks 58 px
// to UP; the trim lever (31 px) and both pointers (22 px) sink for nose up. None is clamped.
TEST(ThrottleQuadrant, LeversAndTrimFollowTheirVariables) {
    struct Case {
        const char* var;
        double value;
        std::vector<std::pair<size_t, double>> dy;
    };
    // Thrust: 8192 × -46/16384 = -23, and -4096 gives +11.5 into reverse. 32768 drives the speed
    // brake to 116 px, twice its travel, showing that nothing is clamped.
    const Case cases[] = {
        {"ENGINE1_THROTTLE_LEVER", 0, {{THRUST_1, 0}}},
        {"ENGINE1_THROTTLE_LEVER", 16384, {{THRUST_1, -46}}},
        {"ENGINE1_THROTTLE_LEVER", 8192, {{THRUST_1, -23}}},
        {"ENGINE1_THROTTLE_LEVER", -4096, {{THRUST_1, 11.5}}},
        {"ENGINE2_THROTTLE_LEVER", 8192, {{THRUST_2, -23}}},
        {"ENGINE2_THROTTLE_LEVER", -4096, {{THRUST_2, 11.5}}},
        {"SPOILERS_HANDLE_POSITION", 16384, {{SPEED_BRAKE, 58}}},
        {"SPOILERS_HANDLE_POSITION", 9462, {{SPEED_BRAKE, 9462 * 58.0 / 16384}}},
        {"SPOILERS_HANDLE_POSITION", 32768, {{SPEED_BRAKE, 116}}},
        {"PITCH_TRIM", 16384, {{PITCH_TRIM_LEVER, 31}, {TRIM_LEFT, 22}, {TRIM_RIGHT, 22}}},
        {"PITCH_TRIM", -16384, {{PITCH_TRIM_LEVER, -31}, {TRIM_LEFT, -22}, {TRIM_RIGHT, -22}}},
        {"PITCH_TRIM", 8192, {{PITCH_TRIM_LEVER, 15.5}, {TRIM_LEFT, 11}, {TRIM_RIGHT, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.var << " = " << c.value);
        GaugeHarness g("TARVIK_THR");
        g.set(c.var, c.value).update();
        for (auto [index, dy] : c.dy) {
            // These sliders have no mapping of their own, so the stored value equals the variable
            // and only the scale turns it into pixels.
            EXPECT_EQ(g.element(index).y, c.value) << index;  // passed through unchanged
            EXPECT_DOUBLE_EQ(drawn_dy(g, index), dy) << index;
        }
    }
}

TEST(ThrottleQuadrant, FuelSwitchesAndParkingBrake) {
    struct Case {
        double value;
        int switch_image;  // 1 run, 0 cut off
        int brake_image;   // 0 pulled, -1 none
    };
    // Any value other than zero counts as on, including 0.5, -1 and NaN; -0.0 compares equal to
    // zero. For the parking brake, on means image 0 and zero means no image (-1).
    const Case cases[] = {{0.0, 0, -1}, {-0.0, 0, -1}, {1.0, 1, 0}, {0.5, 1, 0}, {-1.0, 1, 0}, {16384, 1, 0}, {NaN, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        GaugeHarness g("TARVIK_THR");
        g.set("ENGINE1_FUEL_CONTROL", c.value).update();
        EXPECT_EQ(g.element(FUEL_1).icon_image, c.switch_image);
        // Only ENGINE1 has been set, so the second switch must still show cut off.
        EXPECT_EQ(g.element(FUEL_2).icon_image, 0);
        g.set("ENGINE2_FUEL_CONTROL", c.value).set("PARKING_BRAKE", c.value).update();
        EXPECT_EQ(g.element(FUEL_2).icon_image, c.switch_image);
        EXPECT_EQ(g.element(PARKING).icon_image, c.brake_image);
    }
}

// Each area sends its event wherever the levers stand; the F/D area always asks for 9462.
TEST(ThrottleQuadrant, ClicksSendTheirEvents) {
    struct Case {
        int x, y;
        uint32_t event;  // 0: nothing
        uint32_t parameter;
    };
    // Area edges are inclusive up to x + width - 1 and y + height - 1. For example, 187,26 still
    // hits SPOILERS_DOWN, while 277,62 and 277,109 fall between or below the flap areas. 197,70
    // and 246,70 sit just outside the 4 px thrust switches.
    const Case cases[] = {
        {155, 19, SPOILERS_DOWN, 0}, {187, 26, SPOILERS_DOWN, 0}, {170, 40, SPOILERS_ARM, 0},
        {155, 52, SPOILERS_SET, 9462}, {187, 59, SPOILERS_SET, 9462}, {170, 80, SPOILERS_UP, 0},
        {260, 16, FLAPS_DEC, 0},     {295, 61, FLAPS_DEC, 0},     {277, 62, 0, 0},
        {260, 63, FLAPS_INC, 0},     {295, 108, FLAPS_INC, 0},    {277, 109, 0, 0},
        {189, 95, E1_RUN, 0},        {209, 112, E1_RUN, 0},       {199, 113, E1_CUTOFF, 0},
        {209, 128, E1_CUTOFF, 0},    {199, 129, 0, 0},            {231, 95, E2_RUN, 0},
        {240, 120, E2_CUTOFF, 0},    {193, 65, THRUST_SWITCH, 0}, {196, 78, THRUST_SWITCH, 0},
        {250, 70, THRUST_SWITCH, 0}, {197, 70, 0, 0},             {246, 70, 0, 0},
        {170, 30, 0, 0},             {170, 48, 0, 0},             {154, 55, 0, 0},
        {188, 55, 0, 0},             {5, 5, 0, 0},                {208, 10, 0, 0},
    };
    // Three lever settings: rest, full travel and partly deflected. Every click case must give the
    // same result under each of them.
    const std::pair<const char*, double> states[][3] = {
        {{"SPOILERS_HANDLE_POSITION", 0}, {"FLAPS_LEVER_POSITION", 0}, {"ENGINE1_THROTTLE_LEVER", 0}},
        {{"SPOILERS_HANDLE_POSITION", 16384}, {"FLAPS_LEVER_POSITION", 16383}, {"ENGINE1_THROTTLE_LEVER", 16384}},
        {{"SPOILERS_HANDLE_POSITION", 9462}, {"FLAPS_LEVER_POSITION", 8184}, {"ENGINE1_THROTTLE_LEVER", -4096}},
    };
    for (const auto& state : states) {
        GaugeHarness g("TARVIK_THR");
        for (auto [name, value] : state) g.set(name, value);
        g.update();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " with speed brake " << state[0].second);
            // click() returns true exactly when an event is expected; the events are drained after
            // each click so cases stay independent.
            EXPECT_EQ(g.click(c.x, c.y), c.event != 0);
            auto ev = g.take_events();
            if (c.event == 0) {
                EXPECT_TRUE(ev.empty());
                continue;
            }
            ASSERT_EQ(ev.size(), 1u);
            EXPECT_EQ(ev[0].id, c.event);
            // Only SPOILERS_SET carries a parameter; for the other events it is not checked.
            if (c.event == SPOILERS_SET) {
                EXPECT_EQ(ev[0].parameter, c.parameter);
            }
        }
    }
}

TEST(ThrottleQuadrant, FlightDetentHandlerReturnsOne) {
    GaugeHarness g("TARVIK_THR");
    // Index 3 is the area at 155,52 whose record event is 0; 160,55 lies inside it.
    const tarvik::MouseArea& area = g.gauge().mouse_list[3];
    ASSERT_NE(area.handler, nullptr);
    tarvik::PixelPoint p{160, 55};
    EXPECT_EQ(area.handler(&p, tarvik::CLICK), 1);
}

// Through the command: the detent shown and the event a click on the lower track sends.
TEST(ThrottleQuadrant, ProbeSetsAndClicks) {
    std::string out;
    // 6138/2046 = 3, so the flap shows detent 3 at 23 px. The click at 277,100 falls inside the
    // FLAPS_INC area (y 63–108).
    ASSERT_EQ(testing_support::run_tarvik("probe TRAVIK_THR --set FLAPS_LEVER_POSITION=6138 --set PARKING_BRAKE=1 "
                                          "--update --click 277,100 --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TRAVIK_THR");
    auto& d = j["dumps"][0];
    EXPECT_EQ(d["elements"][FLAP]["values"]["y"], 23.0);
    EXPECT_EQ(d["elements"][PARKING]["image"], 0);
    ASSERT_EQ(d["events"].size(), 1u);
    EXPECT_EQ(d["events"][0]["id"], FLAPS_INC);
}

}  // namespace
