/*
 * Tests the TARVIK_MISC gauge through GaugeHarness: its element tree, bitmaps and mouse areas as
 * loaded; a thrust protection that sends one throttle event every update while a stall or
 * overspeed warning is set; and four one-character digit strings stepped by click areas above and
 * below them. It also checks the drawing through the host compositor and a scripted run of the
 * probe command whose JSON output is parsed. Each test builds its own harness. update() runs the
 * gauge, take_events() drains the events sent since the last call, and click() goes through the
 * mouse areas.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "gauge_harness.h"
#include "gauge_records.h"
#include "host/compositor.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

constexpr size_t DIGIT_1 = 3;  // digits 1 to 4 are elements 3 to 6
// These are the x positions of the four digit strings; each digit's two click areas sit in the
// same column.
constexpr int DIGIT_X[4] = {49, 56, 63, 70};
// This is the event id expected from the protection; the probe run at the end reports that same
// event by the name KEY_THROTTLE_SET.
constexpr uint32_t THROTTLE_SET = 0x100A1;
// NaN shows that a warning which is not a number never counts, since every comparison with NaN is
// false.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Joins the four strings from left to right, so the starting state reads "6986".
std::string digits(GaugeHarness& g) {
    std::string s;
    for (size_t i = 0; i < 4; ++i) s += g.text(DIGIT_1 + i);
    return s;
}

TEST(MiscGauge, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_MISC");
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_MISC");
    EXPECT_EQ(g.gauge().header->nominal_width, 67);
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 4096, 0, 0, -1, 0x5},
                       {tarvik::KIND_STATIC_IMAGE, 4112, 0, 108, 0, 0x5},
                       {tarvik::KIND_STATIC_IMAGE, 4128, 731, 29, 0, 0x5},
                       {tarvik::KIND_STRING, -1, 49, 241, 2, 0x4},
                       {tarvik::KIND_STRING, -1, 56, 241, 2, 0x4},
                       {tarvik::KIND_STRING, -1, 63, 241, 2, 0x4},
                       {tarvik::KIND_STRING, -1, 70, 241, 2, 0x4},
                   });
    expect_bitmaps(g, {{4096, 67, 32}, {4112, 53, 80}, {4128, 69, 27}});
    // Each digit has a 6 x 11 decrement area at y 230..240 and an increment area at y 250..260.
    // The digit itself at y 241 lies between them and answers nothing.
    std::vector<AreaRow> areas;
    for (int x : DIGIT_X) {
        areas.push_back({x, 230, 6, 11, tarvik::CURSOR_DECREMENT, tarvik::CLICK, 0});
        areas.push_back({x, 250, 6, 11, tarvik::CURSOR_INCREMENT, tarvik::CLICK, 0});
    }
    expect_mouse_areas(g, areas);
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) EXPECT_EQ(g.element(i).element->failures, nullptr);
    for (size_t i = DIGIT_1; i < DIGIT_1 + 4; ++i) {
        const auto& s = string_of(g, i);
        EXPECT_EQ(s.source[0].token | s.source[1].token | s.source[2].token, 0);
        EXPECT_EQ(s.box_width, 5);
        EXPECT_EQ(s.box_height, 9);
        EXPECT_EQ(s.char_count, 1);
        EXPECT_EQ(s.text_colour, 0xC3C3C3u);
        EXPECT_EQ(s.background_colour, 0x515151u);
        EXPECT_EQ(s.highlight_colour, 0x5C5C5Cu);
        EXPECT_STREQ(s.font_face, "Small Fonts");
        EXPECT_EQ(s.draw_flags, 0x25u);
        EXPECT_EQ(s.highlights, nullptr);
    }
}

TEST(MiscGauge, WarningsAreLookedUpInOrderBeforeTheWalk) {
    GaugeHarness g("TARVIK_MISC");
    std::vector<std::pair<int, int32_t>> calls;
    // Each service call is recorded as its slot and first argument. The three asserted calls must
    // come before any other call in the update.
    g.host().on_service_call = [&](const host::ServiceCall& c) { calls.push_back({c.slot, c.a}); };
    g.update();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], std::make_pair(40, 67));
    EXPECT_EQ(calls[1], std::make_pair(40, 68));
    EXPECT_EQ(calls[2].first, 27);
}

// Every update while a warning holds, one KEY_THROTTLE_SET: full thrust for a stall, idle for an
// overspeed, the stall winning when both hold; warnings count only at exactly 1.0.
TEST(MiscGauge, ThrustProtectionSendsThrottleSetEveryUpdate) {
    struct Case {
        double stall, overspeed;
        int parameter;  // -1: nothing sent
    };
    // A stall gives 16383 and an overspeed gives 0, and when both are set the stall wins. Only
    // exactly 1.0 counts: 0.5, 2.0, -1 and the next double above 1.0 send nothing. A NaN in one
    // warning does not stop the other.
    const Case cases[] = {
        {1.0, 0.0, 16383}, {0.0, 1.0, 0},   {1.0, 1.0, 16383}, {0.0, 0.0, -1},  {0.5, 0.0, -1},
        {0.0, 0.5, -1},    {2.0, 0.0, -1},  {0.5, 1.0, 0},     {NaN, 1.0, 0},   {1.0, NaN, 16383},
        {NaN, NaN, -1},    {-1.0, -1.0, -1}, {1.0000000000000002, 0.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stall " << c.stall << ", overspeed " << c.overspeed);
        GaugeHarness g("TARVIK_MISC");
        g.set("STALL_WARNING", c.stall).set("OVERSPEED_WARNING", c.overspeed);
        // Three updates show that the event repeats on every update while the warning holds, not
        // only when it changes.
        for (int update = 0; update < 3; ++update) {
            g.update();
            const auto ev = g.take_events();
            if (c.parameter < 0) {
                EXPECT_TRUE(ev.empty());
            } else {
                // ASSERT ends the case on a wrong count, so ev[0] is never read from an empty
                // vector.
                ASSERT_EQ(ev.size(), 1u) << "update " << update;
                EXPECT_EQ(ev[0].id, THROTTLE_SET);
                EXPECT_EQ(ev[0].parameter, static_cast<uint32_t>(c.parameter));
            }
        }
        EXPECT_EQ(digits(g), "6986");  // the protection never touches the digits
    }
}

// The warning of this very update counts: the standalone lookups run before the walk.
TEST(MiscGauge, ThrustProtectionFollowsTheWarningAsItChanges) {
    GaugeHarness g("TARVIK_MISC");
    g.update();
    EXPECT_TRUE(g.take_events().empty());
    g.set("OVERSPEED_WARNING", 1.0).update();
    auto ev = g.take_events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].parameter, 0u);
    g.set("STALL_WARNING", 1.0).update();
    ev = g.take_events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].parameter, 16383u);
    g.set("STALL_WARNING", 0.0).set("OVERSPEED_WARNING", 0.0).update();
    EXPECT_TRUE(g.take_events().empty());
}

TEST(MiscGauge, DigitsStartAt6986AndStepWithWrapAround) {
    GaugeHarness g("TARVIK_MISC");
    g.update();
    EXPECT_EQ(digits(g), "6986");
    struct Click {
        int x, y;
        const char* after;  // the digits after the click, or the same for a miss
    };
    const Click clicks[] = {
        {56, 250, "6086"},  // digit 2: 9 up wraps to 0
        {56, 240, "6986"},  // and down wraps back to 9 (the box's last row)
        {49, 230, "5986"},  // digit 1 down
        {54, 260, "6986"},  // digit 1 up, the box's last pixel
        {70, 235, "6985"},  {75, 255, "6986"},
        {63, 245, "6986"},  // on the digit itself: no area
        {55, 235, "6986"},  // between two columns
        {48, 235, "6986"},  {49, 229, "6986"}, {49, 261, "6986"}, {76, 255, "6986"},
        {20, 10, "6986"},   // the background answers nothing
    };
    for (const Click& c : clicks) {
        g.click(c.x, c.y);
        g.update();
        EXPECT_EQ(digits(g), c.after) << c.x << "," << c.y;
    }
    // Six clicks before a single update still give six steps, from 8 down to 2. The next three go
    // 1, 0, 9.
    for (int i = 0; i < 6; ++i) g.click(63, 235);  // digit 3: 8 down six times
    g.update();
    EXPECT_EQ(digits(g), "6926");
    for (int i = 0; i < 3; ++i) g.click(63, 235);  // on down through 0 to 9
    g.update();
    EXPECT_EQ(digits(g), "6996");
    // Stepping the digits never sends an event.
    EXPECT_TRUE(g.take_events().empty());
}

TEST(MiscGauge, DigitHandlersReturn1) {
    GaugeHarness g("TARVIK_MISC");
    // Each handler is called directly with its own area's corner, outside the click path.
    for (int i = 1; i <= 8; ++i) {
        const tarvik::MouseArea& a = g.gauge().mouse_list[i];
        tarvik::PixelPoint p{a.x, a.y};
        EXPECT_EQ(a.handler(&p, tarvik::CLICK), 1) << "area " << i;
    }
}

// The artwork and digits lie far outside the 67 x 32 background and are drawn there.
TEST(MiscGauge, DrawnWithItsDistantParts) {
    GaugeHarness g("TARVIK_MISC");
    g.update();
    const host::Rect bounds = host::gauge_bounds(g.gauge());
    // 800 is 731 + 69, the far edge of the third image. 250 is 241 + 9, the bottom of the digit
    // boxes.
    EXPECT_EQ(bounds, (host::Rect{0, 0, 800, 250}));
    host::Framebuffer fb;
    host::render_gauge(g.gauge(), 0, fb);
    const host::Pixel digit_back = host::pixel_of_bgr(0x515151);
    for (int x : DIGIT_X) EXPECT_EQ(fb.at_frame(x, 241), digit_back) << x;
    // The top byte of a pixel is its alpha. (20,150) falls inside the 53 x 80 image at (0,108),
    // while (400,150) lies in no part and stays transparent.
    EXPECT_NE(fb.at_frame(760, 40) >> 24, 0u);  // the framed box's inside is drawn, not see-through
    EXPECT_NE(fb.at_frame(20, 150) >> 24, 0u);
    EXPECT_EQ(fb.at_frame(400, 150) >> 24, 0u);
}

TEST(MiscGauge, ProbeShowsProtectionAndSteppedDigits) {
    std::string out;
    // The two updates with both warnings set give two 16383 events. With the stall cleared, the
    // click at 70,255 steps digit 4 from 6 to 7, and the last update sends a single event with
    // value 0 for the overspeed.
    ASSERT_EQ(testing_support::run_tarvik("probe TARVIK_MISC --set STALL_WARNING=1 --set OVERSPEED_WARNING=1 "
                                          "--update 2 --dump --set STALL_WARNING=0 --click 70,255 --update --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TARVIK_MISC");
    auto& first = j["dumps"][0]["events"];
    ASSERT_EQ(first.size(), 2u);
    for (auto& e : first) {
        EXPECT_EQ(e["name"], "KEY_THROTTLE_SET");
        EXPECT_EQ(e["param"], 16383);
    }
    auto& second = j["dumps"][1];
    ASSERT_EQ(second["events"].size(), 1u);
    EXPECT_EQ(second["events"][0]["param"], 0);
    // Element 6 is digit 4 (DIGIT_1 + 3).
    EXPECT_EQ(second["elements"][6]["text"], "7");
}

}  // namespace
