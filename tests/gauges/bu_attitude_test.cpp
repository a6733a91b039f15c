/*
 * Checks the TARVIK_BU_ATTITUDE gauge through GaugeHarness. It covers the element records and
 * bitmaps, how pitch and bank readings reach the sphere sprite and the bank pointer, the picture
 * the compositor draws, and the probe command's JSON dump. Tests build a harness, set host
 * variables with set, then call update before reading element values. The sphere's pitch shift is
 * the clamped pitch times its y scale of 1.15 px per degree. The pointer's angle comes from its
 * three-row table of dial points around the pivot (31,33).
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

// Indexes into the gauge's element list, in the order expect_tree checks them: background image,
// sphere sprite, bank pointer needle.
constexpr size_t BACKGROUND = 0, SPHERE = 1, BANK_POINTER = 2;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Gives the angle of (px,py) seen from (cx,cy) in degrees, in [0,360). Screen y grows downward, so
// the angle runs clockwise from +x. For example, (6,18) from (31,33) gives atan2(-15,-25), about
// -149.04, which is returned as 210.96.
double direction(int px, int py, int cx, int cy) {
    double a = std::atan2(double(py - cy), double(px - cx)) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

TEST(StandbyAttitude, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_BU_ATTITUDE");
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_BU_ATTITUDE");
    EXPECT_EQ(g.gauge().header->nominal_width, 63);
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 4096, 0, 0, -1, 0x1},
                       {tarvik::KIND_SPRITE, 8192, 0, 0, 0, 0x5},
                       {tarvik::KIND_NEEDLE, 8208, 31, 33, 1, 0x7},
                   });
    expect_bitmaps(g, {{4096, 63, 64}, {8192, 256, 256}, {8195, 63, 64}, {8208, 3, 5}});
    expect_mouse_areas(g, {});
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        expect_one_failure(g.element(i).element->failures, 8, 0);
    }

    // The element record is read as a Sprite; this holds only because the tree check above found a
    // sprite at this index.
    const auto& sphere = *reinterpret_cast<const tarvik::Sprite*>(g.element(SPHERE).element);
    EXPECT_EQ(sphere.offset.x, 31);
    EXPECT_EQ(sphere.offset.y, 33);
    // The sphere has no horizontal input, so pitch moves it only along y; the probe test shows the
    // same thing through the missing x value.
    EXPECT_FALSE(tarvik::block_used(sphere.x.source, sphere.x.callback));
    EXPECT_EQ(sphere.y.source.token, 78);  // PITCH_ANGLE
    EXPECT_NE(sphere.y.callback, nullptr);
    // The scale is 1.15 px per degree of pitch, which matches the texture's 11.5 px ladder spacing
    // per 10 degrees checked below.
    EXPECT_EQ(sphere.y.scale, 1.15);
    EXPECT_EQ(sphere.angle.source.token, 80);  // BANK_ANGLE
    EXPECT_EQ(sphere.angle.callback, nullptr);
    // A scale of -1 turns the sphere opposite to the bank reading: a bank of 90 gives -90.
    EXPECT_EQ(sphere.angle.scale, -1.0);
    EXPECT_EQ(sphere.texture_scale_x, 1.0f);
    EXPECT_EQ(sphere.texture_scale_y, 1.0f);
    // The OR is zero only when both reference coordinates are zero.
    EXPECT_EQ(sphere.texture_ref_x | sphere.texture_ref_y, 0);

    const auto& pointer = *reinterpret_cast<const tarvik::Needle*>(g.element(BANK_POINTER).element);
    EXPECT_EQ(pointer.offset.x, -24);
    EXPECT_EQ(pointer.offset.y, 2);
    EXPECT_EQ(pointer.source.token, 80);
    EXPECT_EQ(pointer.max_degrees_per_update, 10);
    // ASSERT stops the test before the loop could read past a shorter table.
    ASSERT_EQ(pointer.table_count, 3);
    // Each row is a dial point x, y and the bank value it marks: the left mark at -60, the top at
    // 0, the right at 60.
    const int rows[3][3] = {{6, 18, -60}, {31, 4, 0}, {56, 18, 60}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pointer.table[i].x, rows[i][0]);
        EXPECT_EQ(pointer.table[i].y, rows[i][1]);
        EXPECT_EQ(pointer.table[i].value, rows[i][2]);
    }
}

// The sphere texture: sky above row 128, ground from it, and a ladder line every 10 degrees to 40
// each way at 11.5 px per 10 degrees from the horizon (to the nearest row).
TEST(StandbyAttitude, SphereLadderAt11AndAHalfPixelsPer10Degrees) {
    GaugeHarness g("TARVIK_BU_ATTITUDE");
    const host::Bitmap* sphere = g.gauge().module->bitmap(8192);
    ASSERT_NE(sphere, nullptr);
    const host::Pixel sky = host::pixel_of_bgr(art::palette()[art::SKY]);
    const host::Pixel ground = host::pixel_of_bgr(art::palette()[art::GROUND]);
    // Row-major lookup: pixel (x,y) sits at y times the width plus x.
    auto at = [&](int x, int y) { return sphere->pixels[static_cast<size_t>(y) * sphere->width + x]; };
    EXPECT_EQ(at(10, 127), sky);
    EXPECT_EQ(at(10, 129), ground);
    EXPECT_EQ(at(250, 5), sky);
    EXPECT_EQ(at(250, 250), ground);
    for (int tens = -4; tens <= 4; ++tens) {
        if (tens == 0) continue;
        const double exact = 128.0 - tens * 11.5;
        // The ladder line crosses the centre column: the row nearest the exact place is not sky or ground.
        int line_row = -1;
        // Scans five rows around the truncated exact row. If several rows hold line ink, the last
        // one is kept; if none does, -1 remains and the check fails.
        for (int y = static_cast<int>(exact) - 2; y <= static_cast<int>(exact) + 2; ++y)
            if (at(128, y) != sky && at(128, y) != ground) line_row = y;
        EXPECT_NEAR(line_row, exact, 0.5) << tens * 10 << " degrees";
    }
}

TEST(StandbyAttitude, PitchAndBankLimits) {
    // The sphere's pitch stops at 45 each way; its turn follows the bank unclamped; the pointer stops
    // at 60 each way. A reading that is no number holds the sphere's pitch and the pointer level.
    struct Case {
        double pitch, bank;
        double sphere_pitch, pointer_bank;
    };
    // Pitch is clamped to ±45 and the pointer to ±60, while the sphere angle takes the bank as it
    // is: bank 200 gives angle 200 but pointer 60. Infinite readings clamp to the limit of their
    // sign, and NaN gives 0 for both clamped values.
    const Case cases[] = {
        {0.0, 0.0, 0.0, 0.0},       {10.0, 30.0, 10.0, 30.0},    {45.0, 60.0, 45.0, 60.0},
        {60.0, 90.0, 45.0, 60.0},   {-60.0, -90.0, -45.0, -60.0}, {-12.5, 200.0, -12.5, 60.0},
        {NaN, NaN, 0.0, 0.0},       {INFINITY, -INFINITY, 45.0, -60.0},
    };
    for (const Case& c : cases) {
        // A fresh harness per case keeps values and needle state from carrying over between cases.
        GaugeHarness g("TARVIK_BU_ATTITUDE");
        g.set("PITCH_ANGLE", c.pitch).set("BANK_ANGLE", c.bank).update();
        EXPECT_EQ(g.element(SPHERE).y, c.sphere_pitch) << c.pitch << " " << c.bank;
        // NaN never compares equal, so a NaN bank is checked with isnan instead of EXPECT_EQ.
        if (std::isnan(c.bank)) {
            EXPECT_TRUE(std::isnan(g.element(SPHERE).angle_value));
        } else {
            EXPECT_EQ(g.element(SPHERE).angle_value, c.bank);
        }
        EXPECT_EQ(g.element(BANK_POINTER).value, c.pointer_bank) << c.pitch << " " << c.bank;
    }
}

TEST(StandbyAttitude, SphereShiftsDownWithPitchAndTurnsAgainstTheBank) {
    GaugeHarness g("TARVIK_BU_ATTITUDE");
    g.set("PITCH_ANGLE", 60.0).set("BANK_ANGLE", 90.0).update();
    const auto& sphere = *reinterpret_cast<const tarvik::Sprite*>(g.element(SPHERE).element);
    // Pitch 60 is clamped to 45, and 45 times the 1.15 scale is 51.75 px.
    EXPECT_DOUBLE_EQ(g.element(SPHERE).y * sphere.y.scale, 51.75);  // px, down
    EXPECT_EQ(g.element(SPHERE).angle_value * sphere.angle.scale, -90.0);
    EXPECT_EQ(sphere.offset.x, 31);
    EXPECT_EQ(sphere.offset.y, 33);
    // Only the pitch changes and the bank of 90 stays; -20 times 1.15 is -23 px.
    g.set("PITCH_ANGLE", -20.0).update();
    EXPECT_DOUBLE_EQ(g.element(SPHERE).y * sphere.y.scale, -23.0);  // nose down: up
}

TEST(StandbyAttitude, PointerStandsOnTheBankMarksAndTurnsTenDegreesAnUpdate) {
    // Banks beyond ±60 land on the end marks, because the pointer value is clamped first.
    const std::pair<double, std::pair<int, int>> marks[] = {
        {-60.0, {6, 18}}, {-90.0, {6, 18}}, {0.0, {31, 4}}, {60.0, {56, 18}}, {75.0, {56, 18}}};
    for (auto [bank, point] : marks) {
        GaugeHarness g("TARVIK_BU_ATTITUDE");
        g.set("BANK_ANGLE", bank).update();
        // Adding 720 before fmod folds needle angles from -720 upward into [0,360), the range that
        // direction returns.
        EXPECT_NEAR(std::fmod(g.element(BANK_POINTER).needle_angle + 720.0, 360.0),
                    direction(point.first, point.second, 31, 33), 1e-9)
            << bank;
    }
    GaugeHarness g("TARVIK_BU_ATTITUDE");
    g.update();
    // At bank 0 the needle points at the top mark (31,4), straight above the pivot.
    const double level = g.element(BANK_POINTER).needle_angle;
    g.set("BANK_ANGLE", 60.0).update();
    // Reaching the 60 mark needs more than 10 degrees, so one update moves the needle by exactly
    // the 10-degree limit.
    EXPECT_NEAR(g.element(BANK_POINTER).needle_angle - level, 10.0, 1e-9);
}

TEST(StandbyAttitude, NoClickableArea) {
    GaugeHarness g("TARVIK_BU_ATTITUDE");
    g.update();
    // The grid reaches 8 px beyond each side of the 63 by 64 background, in 4-px steps.
    for (int y = -8; y < 72; y += 4)
        for (int x = -8; x < 72; x += 4) EXPECT_FALSE(g.click(x, y)) << x << "," << y;
    EXPECT_TRUE(g.take_events().empty());
}

// Drawn through the compositor: the pitch shift runs along the sphere's turned axes, so with the
// sphere turned a quarter turn the horizon stands upright beside the centre, not through it.
TEST(StandbyAttitude, DrawnHorizonFollowsPitchAlongTheTurnedSphere) {
    const host::Pixel sky = host::pixel_of_bgr(art::palette()[art::SKY]);
    const host::Pixel ground = host::pixel_of_bgr(art::palette()[art::GROUND]);
    struct Case {
        double pitch, bank;
        int x, y;
        bool sky;
    };
    // The centre row is 33 and the shift is 1.15 px per degree, so pitch 20 moves the horizon 23
    // px down to row 56 and pitch -20 moves it up to row 10. With a quarter turn the shift runs
    // along x: pitch 10 puts the horizon at x 42.5 for bank 90 and at 19.5 for bank -90, where sky
    // and ground swap sides.
    const Case cases[] = {
        {0.0, 0.0, 10, 28, true},     {0.0, 0.0, 10, 40, false},    // level: sky above the centre row 33
        {20.0, 0.0, 10, 50, true},    {20.0, 0.0, 31, 60, false},   // nose up 20: the horizon 23 px lower
        {-20.0, 0.0, 36, 8, true},    {-20.0, 0.0, 10, 20, false},  // nose down 20: 23 px higher
        {0.0, 90.0, 25, 54, true},    {0.0, 90.0, 38, 54, false},   // right bank: turned a quarter left
        {10.0, 90.0, 36, 54, true},   {10.0, 90.0, 50, 54, false},  // and nose up: 11.5 px right
        {10.0, -90.0, 26, 54, true},  {10.0, -90.0, 13, 54, false}, // left bank, nose up: 11.5 px left
    };
    for (const Case& c : cases) {
        GaugeHarness g("TARVIK_BU_ATTITUDE");
        g.set("PITCH_ANGLE", c.pitch).set("BANK_ANGLE", c.bank).update();
        host::Framebuffer fb;
        host::render_gauge(g.gauge(), 0, fb);
        EXPECT_EQ(fb.at_frame(c.x, c.y), c.sky ? sky : ground)
            << "pitch " << c.pitch << " bank " << c.bank << " at " << c.x << "," << c.y;
    }
}

TEST(StandbyAttitude, ProbeShowsTheClampedPitch) {
    std::string out;
    // run_tarvik returns the command's exit status and puts its output in out, which must parse as
    // JSON.
    ASSERT_EQ(testing_support::run_tarvik("probe TARVIK_BU_ATTITUDE --set PITCH_ANGLE=60 --set BANK_ANGLE=90 "
                                          "--update --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TARVIK_BU_ATTITUDE");
    auto& e = j["dumps"][0]["elements"];
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[SPHERE]["kind"], "Sprite");
    // The dump shows the sphere's y as the clamped pitch 45, not 60, and its angle as the raw bank
    // 90, before the -1 scale.
    EXPECT_EQ(e[SPHERE]["values"]["y"], 45.0);
    EXPECT_EQ(e[SPHERE]["values"]["angle"], 90.0);
    // No x value is dumped because the sphere's x block is unused.
    EXPECT_FALSE(e[SPHERE]["values"].contains("x"));
    EXPECT_EQ(e[BANK_POINTER]["values"]["value"], 60.0);
    EXPECT_FALSE(e[BACKGROUND]["hidden"]);
}

}  // namespace
