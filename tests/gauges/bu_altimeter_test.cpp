/*
 * Tests the standby altimeter gauge. It has a dial image, three string readouts and a needle hand,
 * all loaded through GaugeHarness. The record test checks the tree, the bitmaps and each readout's
 * source, box, width and colour. It also checks that each element has one failure entry, and
 * checks the hand's three-row table that closes the circle. Behaviour tests set ALTITUDE and the
 * two barometric settings, then check the formatted texts, the hand's value, and its angle against
 * hand_angle. Further tests render the gauge to check the hand's pixels, and run the probe command
 * to check its JSON dump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "art/palette.h"
#include "gauge_harness.h"
#include "gauge_records.h"
#include "host/compositor.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

// Indices into the element list, in the order of the tree rows below.
constexpr size_t DIAL = 0, ALTITUDE_READOUT = 1, HPA_READOUT = 2, INCH_READOUT = 3, HAND = 4;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The hand's dial table from the pivot (32,31): 0 straight up (270 degrees clockwise from +x), 500
// straight down a half turn on, 1000 up again a full turn on.
double hand_angle(double feet_in_thousand) { return 270.0 + feet_in_thousand * 360.0 / 1000.0; }

TEST(StandbyAltimeter, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_BU_ALTIMETER");
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_BU_ALTIMETER");
    EXPECT_EQ(g.gauge().header->nominal_width, 65);
    // The hand's row puts its pivot at (32,31). The table, the angle helper and the pixel test
    // below all measure from that point.
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 4096, 0, 0, -1, 0x5},
                       {tarvik::KIND_STRING, -1, 20, 37, 0, 0x4},
                       {tarvik::KIND_STRING, -1, 13, 25, 0, 0x4},
                       {tarvik::KIND_STRING, -1, 35, 25, 0, 0x4},
                       {tarvik::KIND_NEEDLE, 8192, 32, 31, 3, 0x7},
                   });
    expect_bitmaps(g, {{4096, 65, 64}, {8192, 32, 5}});
    expect_mouse_areas(g, {});
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        // Each element must carry exactly one failure entry, checked with the same arguments for
        // all five.
        expect_one_failure(g.element(i).element->failures, 1, 3);
    }

    struct StringRow {
        size_t element;
        int32_t token;
        int32_t w, h, chars;
        uint32_t colour;
    };
    const StringRow strings[] = {
        {ALTITUDE_READOUT, 74, 25, 9, 5, 0xC3C3C3},
        {HPA_READOUT, 75, 16, 7, 4, 0x40FF40},
        {INCH_READOUT, 76, 20, 7, 5, 0x40FF40},
    };
    for (const auto& r : strings) {
        SCOPED_TRACE(r.element);
        const auto& s = string_of(g, r.element);
        EXPECT_EQ(s.source[0].token, r.token);
        // The OR is zero only when both extra source tokens are zero, so each readout reads a
        // single source.
        EXPECT_EQ(s.source[1].token | s.source[2].token, 0);
        EXPECT_EQ(s.box_width, r.w);
        EXPECT_EQ(s.box_height, r.h);
        EXPECT_EQ(s.char_count, r.chars);
        EXPECT_EQ(s.text_colour, r.colour);
        expect_readout_style(s);
    }

    const auto& hand = *reinterpret_cast<const tarvik::Needle*>(g.element(HAND).element);
    EXPECT_EQ(hand.offset.x, 2);
    EXPECT_EQ(hand.offset.y, 2);
    // The hand reads token 74, the same source as the altitude readout.
    EXPECT_EQ(hand.source.token, 74);
    EXPECT_EQ(hand.max_degrees_per_update, 0);
    ASSERT_EQ(hand.table_count, 3);
    // Points (32,3) and (32,60) lie straight above and below the pivot. Values 0 and 1000 share a
    // point, which is what lets 999 wrap to 0.
    const double rows[3][3] = {{32, 3, 0}, {32, 60, 500}, {32, 3, 1000}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hand.table[i].x, rows[i][0]);
        EXPECT_EQ(hand.table[i].y, rows[i][1]);
        EXPECT_EQ(hand.table[i].value, rows[i][2]);
    }
}

TEST(StandbyAltimeter, ReadoutsAndHandFromTheHostValues) {
    struct Case {
        double feet;
        const char* readout;
        double hand;  // whole feet within the thousand
    };
    // Readouts are five wide, right-aligned and truncated: 12345.6 shows "12345", and negative,
    // NaN and -infinity values show 0. The hand takes whole feet within the thousand, so 12345.6
    // gives 345. For 1e12 and infinity only the hand is checked.
    const Case cases[] = {
        {12345.6, "12345", 345.0}, {-20.0, "    0", 0.0},    {0.0, "    0", 0.0},    {999.9, "  999", 999.0},
        {1000.0, " 1000", 0.0},    {41000.0, "41000", 0.0},  {99999.0, "99999", 999.0}, {7.5, "    7", 7.0},
        {NaN, "    0", 0.0},       {-INFINITY, "    0", 0.0}, {1e12, nullptr, 0.0},     {INFINITY, nullptr, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.feet << " ft");
        // A fresh harness for each case, so no case starts from an earlier case's hand position.
        GaugeHarness g("TARVIK_BU_ALTIMETER");
        g.set("ALTITUDE", c.feet).update();
        if (c.readout) {
            EXPECT_EQ(g.text(ALTITUDE_READOUT), c.readout);
        }
        // Exact equality is possible because the expected value is always a whole number.
        EXPECT_EQ(g.element(HAND).value, c.hand);
        EXPECT_TRUE(std::isfinite(g.element(HAND).needle_angle));
    }
}

TEST(StandbyAltimeter, SettingsInHectopascalsAndInches) {
    struct Case {
        double hpa, inches;
        const char *hpa_text, *inch_text;
    };
    // The hectopascal text is four wide and truncated, so 950 shows " 950" and 1013.99 shows
    // "1013".
    const Case cases[] = {
        {1013.25, 29.92, "1013", "29.92"},
        {1013.99, 29.999, "1013", "30.00"},  // hectopascals truncate, inches round in "%.2f"
        {950.0, 28.05, " 950", "28.05"},
        {0.0, 0.0, "   0", "0.00"},
    };
    GaugeHarness g("TARVIK_BU_ALTIMETER");
    for (const Case& c : cases) {
        g.set("BAROMETRIC_SETTING_HPA", c.hpa).set("BAROMETRIC_SETTING", c.inches).update();
        EXPECT_EQ(g.text(HPA_READOUT), c.hpa_text) << c.hpa;
        EXPECT_EQ(g.text(INCH_READOUT), c.inch_text) << c.inches;
    }
}

// No turn limit and a table that closes the circle: the hand stands on its value's place at once,
// runs clockwise with the altitude, and steps from 999 back to 0 in a single update.
TEST(StandbyAltimeter, HandTurnsAtOnceThroughTheFullCircle) {
    GaugeHarness g("TARVIK_BU_ALTIMETER");
    struct Step {
        double feet, angle;
    };
    // A value of 1000 lands on hand_angle(0) = 270, the same place as 0, and 1999 lands on
    // hand_angle(999).
    const Step steps[] = {
        {12345.6, hand_angle(345)}, {500.0, hand_angle(500)}, {999.0, hand_angle(999)},
        {1000.0, hand_angle(0)},    {1999.0, hand_angle(999)}, {250.0, hand_angle(250)},
    };
    for (const Step& s : steps) {
        g.set("ALTITUDE", s.feet).update();
        EXPECT_NEAR(g.element(HAND).needle_angle, s.angle, 1e-9) << s.feet;
    }
}

TEST(StandbyAltimeter, DrawnHandPointsAtItsMark) {
    const host::Pixel white = host::pixel_of_bgr(art::palette()[art::WHITE]);
    for (double feet : {0.0, 250.0, 345.0, 500.0, 750.0, 999.0}) {
        GaugeHarness g("TARVIK_BU_ALTIMETER");
        g.set("ALTITUDE", feet).update();
        host::Framebuffer fb;
        host::render_gauge(g.gauge(), 0, fb);
        // The hand's expected direction in radians, used by the sample points below.
        const double a = hand_angle(feet) * M_PI / 180.0;
        auto at = [&](double r) {
            // Adding 0.5 centres the samples on pivot pixel (32,31). Worked example for 500 ft:
            // the angle is 450 degrees, so at r=24 the sample is pixel (32,55), straight below the
            // hub.
            return fb.at_frame(static_cast<int>(std::floor(32.5 + r * std::cos(a))),
                               static_cast<int>(std::floor(31.5 + r * std::sin(a))));
        };
        for (double r : {6.0, 12.0, 18.0, 24.0}) EXPECT_EQ(at(r), white) << feet << " ft, radius " << r;
        // A negative radius samples the opposite side of the hub, where no white hand pixel may
        // appear.
        EXPECT_NE(at(-14.0), white) << feet << " ft, behind the hub";
    }
}

TEST(StandbyAltimeter, ProbeShowsReadoutsAndHand) {
    std::string out;
    ASSERT_EQ(testing_support::run_tarvik("probe TARVIK_BU_ALTIMETER --set ALTITUDE=12345.6 "
                                          "--set BAROMETRIC_SETTING=29.92 --set BAROMETRIC_SETTING_HPA=1013.25 "
                                          "--update --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TARVIK_BU_ALTIMETER");
    auto& e = j["dumps"][0]["elements"];
    // All five elements appear in the dump, in tree order.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[ALTITUDE_READOUT]["text"], "12345");
    EXPECT_EQ(e[HPA_READOUT]["text"], "1013");
    EXPECT_EQ(e[INCH_READOUT]["text"], "29.92");
    EXPECT_EQ(e[HAND]["values"]["value"], 345.0);
    // The expected angle is hand_angle(345) = 394.2, checked to 1e-9.
    EXPECT_NEAR(e[HAND]["angle"].get<double>(), hand_angle(345), 1e-9);
}

}  // namespace
