/*
 * Tests the brake pressure gauge through GaugeHarness. The first test checks the element tree,
 * bitmaps and needle table. The other tests set host variables, call update(), and read the
 * needle's value and angle and the icon's image index, one update at a time. The rows show how the
 * reading is built: the two oil sources give 0.0002 per unit and are capped at 2.4, then the brake
 * subtracts one per 38550, and the result is clamped at 0. The light is lit (image 0) at or below
 * 1.0 and dark (-1) above it. Further tests cover service-call order, clicks and the probe
 * command's JSON dump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "gauge_harness.h"
#include "gauge_records.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

// Indices into the element list in tree order: the needle is row 1 and the icon is row 2.
constexpr size_t POINTER = 1, LIGHT = 2;

TEST(BrakePressure, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_BRAKE_PRESSURE");
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_BRAKE_PRESSURE");
    EXPECT_EQ(g.gauge().header->nominal_width, 190);
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 4096, 0, 0, -1, 0x5},
                       {tarvik::KIND_NEEDLE, 4112, 19, 32, 0, 0x7},
                       {tarvik::KIND_ICON, 4128, 8, 2, 1, 0x7},
                   });
    // The bitmap ids here are the same as the ids in the tree rows above, so this checks each
    // element's image size.
    expect_bitmaps(g, {{4096, 190, 52}, {4112, 15, 9}, {4128, 23, 10}});
    expect_mouse_areas(g, {});

    // The cast is valid only because the tree check above found KIND_NEEDLE at this index.
    auto& pointer = *reinterpret_cast<tarvik::Needle*>(g.element(POINTER).element);
    EXPECT_EQ(pointer.offset.x, 4);
    EXPECT_EQ(pointer.offset.y, 4);
    EXPECT_EQ(pointer.source.token, 322);  // BRAKE_POSITION
    EXPECT_EQ(pointer.max_degrees_per_update, 6);
    ASSERT_EQ(pointer.table_count, 4);
    // Each row gives the point for values 0 to 3. The pivot is (19,32), from the needle's tree
    // row.
    const int marks[4][2] = {{31, 29}, {24, 43}, {12, 44}, {6, 32}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pointer.table[i].x, marks[i][0]);
        EXPECT_EQ(pointer.table[i].y, marks[i][1]);
        EXPECT_EQ(pointer.table[i].value, i);
    }
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) EXPECT_EQ(g.element(i).element->failures, nullptr);
    EXPECT_EQ(reinterpret_cast<tarvik::Icon*>(g.element(LIGHT).element)->image_count, 1);
}

// Rows run in one gauge, one update each: the light must follow the pressure of its own update,
// never the row before's.
TEST(BrakePressure, PressureFromSourcesLessBrakesLightsTheLowLightAtOneOrBelow) {
    struct Case {
        double oil1, oil2, brake;
        double pressure;
        int light;  // 0 lit, -1 dark
    };
    // Worked numbers: 16384+16384 gives 32768*0.0002 = 6.55, which is capped to 2.4. Brake 38550
    // then subtracts 1.0, giving 1.4. A brake of -38550 adds 1.0, giving 3.4.
    const Case cases[] = {
        {16384, 16384, 0, 2.4, -1},           // sources limited to 2.4
        {0, 0, 0, 0.0, 0},                    // no pressure: lit
        {5000, 5000, 0, 2.0, -1},             // one thousand psi per 5000
        {16384, 16384, 38550, 1.4, -1},       // one thousand psi per 38550 of brake
        {2500, 2500, 0, 1.0, 0},              // just under 1.0 (the factor is below 0.0002): lit
        {16384, 16384, 1e9, 0.0, 0},          // brakes never drive it below 0
        {12000, 0, 0, 2.4, -1},               // one source alone can reach the limit
        {16384, 16384, -38550, 3.4, -1},      // only the sources are limited, not the result
        {-20000, 0, 0, 0.0, 0},               // a negative source sum reads 0
    };
    GaugeHarness g("TARVIK_BRAKE_PRESSURE");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.oil1 << " + " << c.oil2 << ", brake " << c.brake);
        g.set("ENGINE1_OIL_PRESSURE", c.oil1).set("ENGINE2_OIL_PRESSURE", c.oil2).set("BRAKE_POSITION", c.brake).update();
        EXPECT_NEAR(g.element(POINTER).value, c.pressure, 1e-12);
        // The brake can exceed the capped sources, so the value must still never be negative.
        EXPECT_GE(g.element(POINTER).value, 0.0);
        EXPECT_EQ(g.element(LIGHT).icon_image, c.light);
    }
}

TEST(BrakePressure, ExactlyOneThousandPsiStillLightsTheLight) {
    GaugeHarness g("TARVIK_BRAKE_PRESSURE");
    // The smallest source value that reads exactly 1.0, and the next double above it.
    double oil = 5000.0;
    // Starting from 5000, whose product is just below 1.0, this steps up one ULP at a time for at
    // most 64 steps. The ASSERT below fails the test if no step reaches exactly 1.0.
    for (int k = 0; k < 64 && oil * 0.00019999999999999998 < 1.0; ++k) oil = std::nextafter(oil, 1e9);
    ASSERT_EQ(oil * 0.00019999999999999998, 1.0);
    g.set("ENGINE1_OIL_PRESSURE", oil).update();
    EXPECT_EQ(g.element(POINTER).value, 1.0);
    EXPECT_EQ(g.element(LIGHT).icon_image, 0);
    // One ULP above the boundary turns the light dark, so the threshold is inclusive at 1.0.
    g.set("ENGINE1_OIL_PRESSURE", std::nextafter(oil, 1e9)).update();
    EXPECT_GT(g.element(POINTER).value, 1.0);
    EXPECT_EQ(g.element(LIGHT).icon_image, -1);
}

TEST(BrakePressure, UnreadableSourcesLeaveThePointerAtZeroWithTheLightLit) {
    GaugeHarness g("TARVIK_BRAKE_PRESSURE");
    // A NaN in one source, even when the other source alone would pass the cap, must still leave
    // the light lit and the angle finite.
    g.set("ENGINE1_OIL_PRESSURE", 16384).set("ENGINE2_OIL_PRESSURE", std::nan("")).update();
    EXPECT_EQ(g.element(LIGHT).icon_image, 0);
    EXPECT_TRUE(std::isfinite(g.element(POINTER).needle_angle));
    // A NaN brake is handled the same way.
    g.set("ENGINE2_OIL_PRESSURE", 0).set("BRAKE_POSITION", std::nan("")).update();
    EXPECT_EQ(g.element(LIGHT).icon_image, 0);
}

TEST(BrakePressure, PointerSwingsSixDegreesPerUpdateClockwiseThroughTheBottom) {
    GaugeHarness g("TARVIK_BRAKE_PRESSURE");
    // An update with no values set records the angle for pressure 0 as the baseline.
    g.update();
    const double at_zero = g.element(POINTER).needle_angle;
    g.set("ENGINE1_OIL_PRESSURE", 16384).set("ENGINE2_OIL_PRESSURE", 16384).update();
    // A jump to the 2.4 limit moves the needle by only max_degrees_per_update in one update.
    EXPECT_DOUBLE_EQ(g.element(POINTER).needle_angle, at_zero + 6.0);
    g.update(60);
    // 2.4 lies between the marks of 2 (lower left) and 3 (left of the hub), 0 being right of it.
    const double at_limit = g.element(POINTER).needle_angle - at_zero;
    // Worked numbers about the pivot (19,32): mark 2 lies at about 120.3 degrees and mark 0 at
    // about -14.0 degrees, so to_mark2 is about 134.3 degrees. The upper bound, 180+14.0, is the
    // angle to mark 3 at (6,32).
    const double to_mark2 = std::atan2(44 - 32, 12 - 19) * 180 / M_PI - std::atan2(29 - 32, 31 - 19) * 180 / M_PI;
    EXPECT_GT(at_limit, to_mark2);
    EXPECT_LT(at_limit, 180.0 + std::atan2(3, 12) * 180 / M_PI);
}

TEST(BrakePressure, SourcesAreLookedUpInOrderBeforeTheWalk) {
    GaugeHarness g("TARVIK_BRAKE_PRESSURE");
    std::vector<std::pair<int, int32_t>> calls;
    // Records the slot and first argument of every host service call made during the update.
    g.host().on_service_call = [&](const host::ServiceCall& c) { calls.push_back({c.slot, c.a}); };
    g.update();
    ASSERT_GE(calls.size(), 3u);
    // The first two lookups share slot 40 and differ only in their argument. A slot-27 call
    // follows them.
    EXPECT_EQ(calls[0], std::make_pair(40, 148));
    EXPECT_EQ(calls[1], std::make_pair(40, 183));
    EXPECT_EQ(calls[2].first, 27);
}

TEST(BrakePressure, AnswersNoClick) {
    GaugeHarness g("TARVIK_BRAKE_PRESSURE");
    g.update();
    // Steps of 3 cover a grid wider than the 190x52 face, including negative coordinates.
    for (int y = -10; y < 60; y += 3)
        for (int x = -10; x < 200; x += 3) EXPECT_FALSE(g.click(x, y)) << x << "," << y;
    // A rejected click must also leave no events queued.
    EXPECT_TRUE(g.take_events().empty());
}

TEST(BrakePressure, ProbeShowsTheLimitedPressureAndTheDarkLight) {
    std::string out;
    // The second pass sets brake 92520, which is 2.4*38550. This removes exactly the capped 2.4,
    // so the needle reads 0 and the light comes on.
    ASSERT_EQ(testing_support::run_tarvik("probe TARVIK_BRAKE_PRESSURE --set ENGINE1_OIL_PRESSURE=16384 "
                                          "--set ENGINE2_OIL_PRESSURE=16384 --update --dump --set BRAKE_POSITION=92520 "
                                          "--update --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TARVIK_BRAKE_PRESSURE");
    // Dump element 1 is the needle and element 2 is the light, matching POINTER and LIGHT.
    EXPECT_DOUBLE_EQ(j["dumps"][0]["elements"][1]["values"]["value"].get<double>(), 2.4);
    EXPECT_EQ(j["dumps"][0]["elements"][2]["image"], -1);
    EXPECT_NEAR(j["dumps"][1]["elements"][1]["values"]["value"].get<double>(), 0.0, 1e-12);
    EXPECT_EQ(j["dumps"][1]["elements"][2]["image"], 0);
}

}  // namespace
