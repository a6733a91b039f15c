// The navigation display's compass: rose, course pointer and deviation scale, to/from arrow, deviation
// bar and failure cross, selected-heading marker, bearing pointers and glideslope.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "art/palette.h"
#include "host/compositor.h"
#include "nd_fixture.h"
#include "tarvik/vars.h"

namespace {

using namespace nd_test;

TEST(NdCompass, RoseTurnsOneDegreeShortOfTheHeading) {
    const struct {
        double heading, angle;
    } cases[] = {{0, 359}, {90, 269}, {359.5, -0.5}, {180.25, 178.75}};
    for (auto c : cases) {
        Nd g;
        g.set("HEADING", c.heading).update();
        EXPECT_EQ(g.angle(ROSE), c.angle) << c.heading;
    }
}

TEST(NdCompass, CoursePointerAndDeviationScale) {
    const struct {
        double course, heading, angle;
    } cases[] = {
        {30, 0, 300},    // 30 - 0 - 90 + 360
        {0, 359, -89},   // -449 + 360 once: left negative, 1 degree right of the top
        {0, 0, 270},     // the course straight ahead
        {90, 0, 0},
        {200, 10, 100},
        {350, 10, 250},
    };
    for (auto c : cases) {
        Nd g;
        g.set("NAV1_COURSE", c.course).set("HEADING", c.heading).update();
        EXPECT_EQ(g.angle(COURSE_POINTER), c.angle) << c.course << " at " << c.heading;
        // The scale comes before the pointer in the walk: one update behind.
        EXPECT_EQ(g.angle(DEVIATION_SCALE), 0.0);
        g.update();
        EXPECT_EQ(g.angle(DEVIATION_SCALE), c.angle) << c.course << " at " << c.heading;
    }
}

TEST(NdCompass, ToFromArrowAndFailureCross) {
    const struct {
        int32_t to_from;
        double course;
        bool arrow_hidden;
        double arrow_angle;
        bool bar_hidden, cross_hidden;
    } cases[] = {
        {1, 30, false, 300, false, true},   // TO: along the course
        {2, 30, false, 120, false, true},   // FROM: 480 - 360
        {2, 200, false, 290, false, true},  // 110 + 180, below 360: kept
        {0, 30, true, 300, true, false},    // no signal: the red cross
        {3, 30, true, 300, true, false},
        {-1, 30, true, 300, true, false},
    };
    for (auto c : cases) {
        Nd g;
        g.set_int("NAV1_TO_FROM", c.to_from);
        g.set("NAV1_COURSE", c.course).set("NAV1_LOCALIZER_DEVIATION", -64).update();
        EXPECT_EQ(g.hidden(TO_FROM), c.arrow_hidden) << c.to_from;
        EXPECT_EQ(g.angle(TO_FROM), c.arrow_angle) << c.to_from;
        EXPECT_EQ(g.hidden(DEVIATION_BAR), c.bar_hidden) << c.to_from;
        EXPECT_EQ(g.hidden(FAILURE_CROSS), c.cross_hidden) << c.to_from;
        EXPECT_EQ(g.element(DEVIATION_BAR).y, -64);
        EXPECT_EQ(g.element(DEVIATION_BAR).angle_value, g.angle(COURSE_POINTER));
    }
}

TEST(NdCompass, ToFromIsReadFromTheFirstFourBytes) {
    Nd g;
    tarvik::TokenValue v{};
    std::memset(v.bytes, 0xFF, sizeof v.bytes);
    v.i = 2;
    g.vars().set_raw(tarvik::NAV1_TO_FROM, v);
    g.set("NAV1_COURSE", 30).update();
    EXPECT_FALSE(g.hidden(TO_FROM));
    EXPECT_EQ(g.angle(TO_FROM), 120);
}

TEST(NdCompass, OutsideCompassModeNoSignalIsShown) {
    Nd g;
    g.set_int("NAV1_TO_FROM", 1);
    g.mode(2).update();
    EXPECT_TRUE(g.hidden(TO_FROM));
    EXPECT_TRUE(g.hidden(DEVIATION_BAR));
    EXPECT_TRUE(g.hidden(FAILURE_CROSS));
    g.mode(0).update();
    EXPECT_FALSE(g.hidden(DEVIATION_BAR));
    EXPECT_TRUE(g.hidden(FAILURE_CROSS));
}

// Pixels of the drawn screen along a line from the rose centre: the bar must lie in the course
// pointer's gap, on the pointer's line, and a deviation must move it square across that line, to the
// right of the course for a positive deviation.
TEST(NdCompass, DeviationBarDrawnOnTheCourseLine) {
    const host::Pixel magenta = host::pixel_of_bgr(art::palette()[art::MAGENTA]);
    const struct {
        double course, heading, deviation, offset_px;
    } cases[] = {
        {0, 0, 0, 0},      {30, 0, 0, 0},       {100, 40, 0, 0},   {250, 0, 0, 0},
        {0, 0, 127, 25},   {30, 0, 127, 25},    {30, 0, -127, -25}, {300, 45, 63.5, 12.5},
    };
    for (auto c : cases) {
        Nd g;
        g.set_int("NAV1_TO_FROM", 1);
        g.set("NAV1_COURSE", c.course).set("HEADING", c.heading).set("NAV1_LOCALIZER_DEVIATION", c.deviation).update();
        host::Framebuffer fb;
        host::render_gauge(g.gauge(), 0, fb);
        const double bearing = (c.course - c.heading) * M_PI / 180.0;
        const double along_x = std::sin(bearing), along_y = -std::cos(bearing);  // up the course
        const double right_x = -along_y, right_y = along_x;                       // square to its right
        for (double r : {-14.0, -7.0, 0.0, 7.0, 14.0}) {
            const double x = 74.5 + r * along_x + c.offset_px * right_x, y = 90.5 + r * along_y + c.offset_px * right_y;
            EXPECT_EQ(fb.at_frame(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))), magenta)
                << "course " << c.course << " heading " << c.heading << " deviation " << c.deviation << " at " << r;
        }
    }
}

TEST(NdCompass, SelectedHeadingMarker) {
    const struct {
        double selected, heading, angle;
    } cases[] = {{10, 350, 20}, {350, 10, 340}, {90, 90, 0}, {0, 0.5, 359.5}};
    for (auto c : cases) {
        Nd g;
        g.set("AUTOPILOT_SELECTED_HEADING", c.selected).set("HEADING", c.heading).update();
        EXPECT_EQ(g.angle(HEADING_MARKER), c.angle) << c.selected << " at " << c.heading;
        EXPECT_FALSE(g.hidden(HEADING_MARKER));
    }
}

TEST(NdCompass, BearingPointersFollowTheirSelectors) {
    Nd g;
    g.set("NAV2_BEARING", 412.5).set("ADF_BEARING", -20).update();
    EXPECT_EQ(g.angle(RIGHT_BEARING), 412.5);  // unchanged, wrapped only by the drawing
    EXPECT_EQ(g.angle(LEFT_BEARING), -20);
    EXPECT_TRUE(g.hidden(RIGHT_BEARING));
    EXPECT_TRUE(g.hidden(LEFT_BEARING));
    g.press(RIGHT_SELECTOR).update();
    EXPECT_FALSE(g.hidden(RIGHT_BEARING));
    EXPECT_TRUE(g.hidden(LEFT_BEARING));
    g.press(LEFT_SELECTOR).update();
    EXPECT_FALSE(g.hidden(LEFT_BEARING));
    g.mode(4).update();
    EXPECT_TRUE(g.hidden(RIGHT_BEARING));
    EXPECT_TRUE(g.hidden(LEFT_BEARING));
}

TEST(NdCompass, GlideslopeScalePointerAndBlank) {
    const struct {
        double available;
        bool hidden;
        int blank;
    } cases[] = {
        {0, true, 0},     // not received: the navy strip
        {1, false, -1},   // received: scale and pointer
        {2, false, 0},    // shown, but the strip covers them
        {0.5, false, 0},
        {-1, false, 0},
    };
    for (auto c : cases) {
        Nd g;
        g.set("NAV1_GLIDESLOPE_AVAILABLE", c.available).set("NAV1_GLIDESLOPE_DEVIATION", 127).update();
        EXPECT_EQ(g.hidden(GS_SCALE), c.hidden) << c.available;
        EXPECT_EQ(g.hidden(GS_POINTER), c.hidden) << c.available;
        EXPECT_EQ(g.image(GS_BLANK), c.blank) << c.available;
        EXPECT_FALSE(g.hidden(GS_BLANK));
        // Full deflection moves the pointer 43.4 px down from its rest on the centre mark.
        const auto& slider = *reinterpret_cast<const tarvik::Slider*>(g.element(GS_POINTER).element);
        EXPECT_NEAR(g.element(GS_POINTER).y * slider.y.scale, 43.39, 0.01);
    }
    Nd g;
    g.set("NAV1_GLIDESLOPE_AVAILABLE", 1).mode(1).update();
    EXPECT_TRUE(g.hidden(GS_SCALE));
    EXPECT_TRUE(g.hidden(GS_POINTER));
    EXPECT_TRUE(g.hidden(GS_BLANK));
}

}  // namespace
