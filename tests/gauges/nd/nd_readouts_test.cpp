// The navigation display's readouts: heading and course, true airspeed and ground speed, wind, the
// receivers' frequency, identifiers and distances, and the bearing pointer legends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "nd_fixture.h"
#include "tarvik/vars.h"

namespace {

using namespace nd_test;

TEST(NdReadouts, HeadingAndCourseTruncate) {
    const struct {
        double heading, course;
        const char *heading_text, *course_text;
    } cases[] = {{7.6, 45.9, "007", "045"}, {359.9, 0.2, "359", "000"}, {120, 268, "120", "268"}};
    // Three digits, truncated rather than rounded: heading 7.6 gives 007, 359.9 gives 359 rather
    // than 360, and course 0.2 gives 000.
    for (auto c : cases) {
        Nd g;
        g.set("HEADING", c.heading).set("NAV1_COURSE", c.course).update();
        EXPECT_EQ(g.text(HEADING_READOUT), c.heading_text);
        EXPECT_EQ(g.text(COURSE), c.course_text);
        EXPECT_FALSE(g.hidden(HEADING_READOUT));
        EXPECT_FALSE(g.hidden(COURSE));
    }
}

TEST(NdReadouts, TrueAirspeedAndGroundSpeed) {
    const struct {
        const char* what;
        double altitude_m, airspeed, heading_true, wind_east, wind_north;
        const char* tas;  // nullptr: hidden
        const char* gs;
    } cases[] = {
        {"sea level", 0, 250, 0, 0, 0, "TAS250", "GS250"},
        {"exactly 100 is hidden", 0, 100, 0, 0, 0, nullptr, "GS100"},
        {"just above 100", 0, 100.5, 0, 0, 0, "TAS100", "GS100"},
        {"25997 ft, linear", 7925, 250, 0, 0, 0, "TAS351", "GS351"},
        {"26000.45 ft, power law", 7926, 250, 0, 0, 0, "TAS368", "GS368"},
        {"32804 ft", 10000, 250, 0, 0, 0, "TAS407", "GS407"},
        {"no wind, any heading", 7925, 250, 237, 0, 0, "TAS351", "GS351"},
        {"tailwind from the west, heading east", 0, 400, 90, 10, 0, "TAS400", "GS419"},
        {"headwind from the north, heading north", 0, 400, 0, 0, -10, "TAS400", "GS380"},
        {"crosswind", 0, 300, 0, 20, 0, "TAS300", "GS302"},
        {"too fast", 0, 1200, 0, 0, 0, "TAS1200", "GS999"},
        {"standing in wind", 0, 0, 0, 0, 10, nullptr, "GS 19"},
    };
    // TAS shows only above 100, truncated (100.5 gives TAS100). From 7925 m to 7926 m it jumps
    // from 351 to 368, where the labels place the change of rule. A wind component of 10 moves
    // ground speed by about 19.4: 400 becomes 419 with it and 380 against it. Crosswind 20 on 300
    // gives 302, from the root of the sum of squares. Ground speed stops at 999 and is padded to
    // three places ("GS 19").
    for (auto c : cases) {
        Nd g;
        g.set("ALTITUDE_METRES", c.altitude_m).set("AIRSPEED", c.airspeed).set("HEADING_TRUE", c.heading_true);
        g.set("WIND_VELOCITY_EAST", c.wind_east).set("WIND_VELOCITY_NORTH", c.wind_north).update();
        EXPECT_EQ(g.hidden(TAS), c.tas == nullptr) << c.what;
        if (c.tas) EXPECT_EQ(g.text(TAS), c.tas) << c.what;
        EXPECT_FALSE(g.hidden(GROUND_SPEED));
        EXPECT_EQ(g.text(GROUND_SPEED), c.gs) << c.what;
    }
}

TEST(NdReadouts, SpeedsAreComputedInEveryModeAndShownOnlyInCompassMode) {
    Nd g;
    // Mode 5 hides both speeds. Nothing is set again before mode 0, which shows values computed
    // from the same inputs.
    g.set("AIRSPEED", 250).mode(5).update();
    EXPECT_TRUE(g.hidden(GROUND_SPEED));
    EXPECT_TRUE(g.hidden(TAS));
    g.mode(0).update();
    EXPECT_EQ(g.text(GROUND_SPEED), "GS250");
    EXPECT_EQ(g.text(TAS), "TAS250");
}

TEST(NdReadouts, WindReadoutAndArrowInTheAir) {
    const struct {
        double on_ground, direction, speed, heading_true;
        bool hidden;
        const char* text;
        double arrow;
    } cases[] = {
        {0, 270, 15, 90, false, "270'/ 15", 360},  // only angles above 360 are reduced
        {0, 350, 8.9, 0, false, "350'/  8", 170},  // 530 - 360
        {0, 10, 120, 300, false, "010'/120", -110},
        {1, 270, 15, 90, true, nullptr, 360},      // on the ground
        {0.5, 270, 15, 90, true, nullptr, 360},    // neither on the ground nor airborne
    };
    // The arrow angle is direction + 180 - true heading, reduced by 360 only when above 360. For
    // example, 350 + 180 - 0 = 530 gives 170, while 270 + 180 - 90 = 360 stays 360. The text is a
    // three-digit direction, then a three-wide truncated speed (8.9 gives "  8"). Any ON_GROUND
    // other than exactly 0 hides both, but the angle is still computed.
    for (auto c : cases) {
        Nd g;
        g.set("ON_GROUND", c.on_ground).set("WIND_DIRECTION", c.direction).set("WIND_SPEED", c.speed);
        g.set("HEADING_TRUE", c.heading_true).set("AIRSPEED", 250).update();
        EXPECT_EQ(g.hidden(WIND), c.hidden) << c.direction;
        EXPECT_EQ(g.hidden(WIND_ARROW), c.hidden) << c.direction;
        if (c.text) EXPECT_EQ(g.text(WIND), c.text);
        // The true heading is this update's: the ground speed readout stores it earlier in the walk.
        EXPECT_EQ(g.angle(WIND_ARROW), c.arrow) << c.direction;
        EXPECT_FALSE(g.hidden(GROUND_SPEED));
        EXPECT_FALSE(g.hidden(TAS));
    }
}

TEST(NdReadouts, ReceiverOneFrequency) {
    const struct {
        int32_t bcd;
        const char* text;
    } cases[] = {{0x1090, "110.90"}, {0x0800, "108.00"}, {0x1795, "117.95"}, {0x51090, "110.90"}, {0, "100.00"}};
    for (auto c : cases) {
        Nd g;
        g.set_int("NAV1_FREQUENCY", c.bcd);
        g.update();
        EXPECT_EQ(g.text(NAV1_FREQ), c.text) << std::hex << c.bcd;
    }
}

TEST(NdReadouts, ReceiverOneStationCodeDecidesIdentifierAndDistance) {
    const struct {
        int32_t code;
        bool ident_hidden, distance_hidden;
    } cases[] = {
        {8, true, true},     // no station
        {1, false, false},   // with distance
        {9, false, false},
        {0, false, true},    // a station without distance
        {4, false, true},
        {-1, false, false},  // 0xFFFFFFFF read unsigned: odd
    };
    for (auto c : cases) {
        Nd g;
        g.set_int("NAV1_STATION_CODE", c.code);
        g.set_text("NAV1_IDENTIFIER", "ITV");
        // A distance of 12.34 prints as 12.3, to tenths. The legend and the distance always hide
        // together.
        g.set("NAV1_DME_DISTANCE", 12.34).update();
        EXPECT_EQ(g.hidden(NAV1_IDENT), c.ident_hidden) << c.code;
        EXPECT_EQ(g.hidden(NAV1_DME_LEGEND), c.distance_hidden) << c.code;
        EXPECT_EQ(g.hidden(NAV1_DME), c.distance_hidden) << c.code;
        if (!c.ident_hidden) EXPECT_EQ(g.text(NAV1_IDENT), "ITV");
        if (!c.distance_hidden) {
            EXPECT_EQ(g.text(NAV1_DME_LEGEND), "DME");
            EXPECT_EQ(g.text(NAV1_DME), "12.3");
        }
    }
}

TEST(NdReadouts, StationCodesAreReadFromTheLowFourBytes) {
    Nd g;
    // Every byte is set to 0xFF, then the integer member is written with 9. Reading more than
    // those bytes would give a code other than 9 and hide receiver 1's distance and receiver 2's
    // DME legend.
    tarvik::TokenValue v{};
    std::memset(v.bytes, 0xFF, sizeof v.bytes);
    v.i = 9;
    g.vars().set_raw(tarvik::NAV1_STATION_CODE, v);
    g.vars().set_raw(tarvik::NAV2_STATION_CODE, v);
    // The right selector must be on, or the DME legend stays at image 0 whatever the code.
    g.press(RIGHT_SELECTOR).update();
    EXPECT_FALSE(g.hidden(NAV1_DME));
    EXPECT_EQ(g.image(DME_LEGEND), 1);
}

TEST(NdReadouts, DistancesInTenthsThenWholeMiles) {
    const struct {
        double distance;
        const char *nav1, *nav2;
    } cases[] = {{99.9, "99.9", "99.9"}, {100.0, "100", "100 "}, {0.04, "0.0", "0.0"}, {250.7, "250", "250 "}};
    for (auto c : cases) {
        Nd g;
        g.set_int("NAV1_STATION_CODE", 9);
        g.set_int("NAV2_STATION_CODE", 9);
        g.set("NAV1_DME_DISTANCE", c.distance).set("NAV2_DME_DISTANCE", c.distance).press(RIGHT_SELECTOR).update();
        EXPECT_EQ(g.text(NAV1_DME), c.nav1) << c.distance;
        EXPECT_EQ(g.text(NAV2_DME), c.nav2) << c.distance;
    }
}

TEST(NdReadouts, BearingPointerLegendsAndStations) {
    const struct {
        bool left, right;
        int32_t nav2_code;
        int left_legend, right_legend, dme_legend;
        bool adf_hidden, nav2_ident_hidden, nav2_distance_hidden;
    } cases[] = {
        {false, false, 9, 0, 0, 0, true, true, true},   // selectors off: blank legends
        {true, false, 9, 1, 0, 0, false, true, true},
        {false, true, 9, 0, 1, 1, true, false, false},
        {true, true, 8, 1, 1, 0, false, false, true},   // no distance from receiver 2
        {false, true, 4, 0, 1, 0, true, false, true},
    };
    for (auto c : cases) {
        Nd g;
        g.set_int("NAV2_STATION_CODE", c.nav2_code);
        g.set_text("ADF_IDENTIFIER", "TV");
        g.set_text("NAV2_IDENTIFIER", "ELM");
        g.set("NAV2_DME_DISTANCE", 25.4);
        if (c.left) g.press(LEFT_SELECTOR);
        if (c.right) g.press(RIGHT_SELECTOR);
        g.update();
        SCOPED_TRACE(std::to_string(c.left) + std::to_string(c.right) + " code " + std::to_string(c.nav2_code));
        EXPECT_EQ(g.image(LEFT_LEGEND), c.left_legend);
        EXPECT_EQ(g.image(RIGHT_LEGEND), c.right_legend);
        EXPECT_EQ(g.image(DME_LEGEND), c.dme_legend);
        EXPECT_EQ(g.hidden(ADF_IDENT), c.adf_hidden);
        EXPECT_EQ(g.hidden(NAV2_IDENT), c.nav2_ident_hidden);
        EXPECT_EQ(g.hidden(NAV2_DME), c.nav2_distance_hidden);
        if (!c.adf_hidden) EXPECT_EQ(g.text(ADF_IDENT), "TV");
        if (!c.nav2_ident_hidden) EXPECT_EQ(g.text(NAV2_IDENT), "ELM");
        if (!c.nav2_distance_hidden) EXPECT_EQ(g.text(NAV2_DME), "25.4");

        // Outside compass mode the legends draw nothing and the texts hide.
        g.mode(3).update();
        // Image -1 is what an icon has when it draws nothing.
        EXPECT_EQ(g.image(LEFT_LEGEND), -1);
        EXPECT_EQ(g.image(RIGHT_LEGEND), -1);
        EXPECT_EQ(g.image(DME_LEGEND), -1);
        EXPECT_TRUE(g.hidden(ADF_IDENT));
        EXPECT_TRUE(g.hidden(NAV2_IDENT));
        EXPECT_TRUE(g.hidden(NAV2_DME));
    }
}

// The host may hand over no text at all, or more than any box holds: nothing is read through a null
// pointer and nothing written past the text buffer.
TEST(NdReadouts, IdentifierTextsNullOrLong) {
    Nd g;
    g.set_int("NAV1_STATION_CODE", 1);
    g.press(LEFT_SELECTOR).press(RIGHT_SELECTOR).update();  // every text variable still null
    // A null text shows as empty but is not hidden: only the station code decides visibility.
    EXPECT_EQ(g.text(NAV1_IDENT), "");
    EXPECT_EQ(g.text(ADF_IDENT), "");
    EXPECT_EQ(g.text(NAV2_IDENT), "");
    EXPECT_FALSE(g.hidden(NAV1_IDENT));

    const std::string long_text(300, 'Q');
    g.set_text("NAV1_IDENTIFIER", long_text);
    g.set_text("ADF_IDENTIFIER", long_text);
    g.set_text("NAV2_IDENTIFIER", long_text);
    g.update();
    for (El e : {NAV1_IDENT, ADF_IDENT, NAV2_IDENT}) {
        const std::string t = g.text(e);
        EXPECT_FALSE(t.empty()) << e;
        // A 300-character identifier is cut to fit under TEXT_CAPACITY, keeping its start.
        EXPECT_LT(t.size(), host::TEXT_CAPACITY) << e;
        EXPECT_EQ(t, long_text.substr(0, t.size())) << e;
    }
}

// Values no aircraft gives still print within the buffer and turn no needle into undefined values.
TEST(NdReadouts, ValuesWithoutMeaning) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    // Each value gets a fresh gauge with both receivers showing distance and the right selector
    // on, so every listed readout is formatted. Only the text length is checked, not its content.
    for (double v : {nan, inf, -inf, 1e300, -3e9}) {
        Nd g;
        g.set_int("NAV1_STATION_CODE", 9);
        g.set_int("NAV2_STATION_CODE", 9);
        for (const char* name : {"HEADING", "NAV1_COURSE", "AIRSPEED", "ALTITUDE_METRES", "HEADING_TRUE", "WIND_VELOCITY_EAST",
                                 "WIND_DIRECTION", "WIND_SPEED", "NAV1_DME_DISTANCE", "NAV2_DME_DISTANCE"})
            g.set(name, v);
        g.press(RIGHT_SELECTOR).update(2);
        for (El e : {HEADING_READOUT, GROUND_SPEED, TAS, WIND, NAV1_DME, COURSE, NAV2_DME})
            EXPECT_LT(g.text(e).size(), host::TEXT_CAPACITY) << e << " with " << v;
    }
}

}  // namespace
