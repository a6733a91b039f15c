// The flight display's altitude side: tape, drum and digits, selected altitude, vertical speed,
// barometric setting, radio altitude and minimums.
#include <gtest/gtest.h>

#include <limits>

#include "pfd_fixture.h"

namespace {

using namespace pfd_test;

// Each case uses a new display so nothing carries over between altitudes. The traced values follow
// from whole feet: 35012.9 counts as 35012, so the tape reads 999 - 12 = 987 and the drum reads 99
// - 12 = 87. At 12340 the tape is 999 - 340 = 659 and the drum is 99 - 40 = 59. Negative altitudes
// are held at 0. The hatch shows at 9990 but not at 9991, one foot before the digits roll over at
// 9992.
TEST(PfdAltitude, TapeDrumDigitsAndHatch) {
    const struct {
        double altitude, tape, drum;
        const char *hundreds, *thousands, *ten_thousands;
        int hatch;
    } cases[] = {
        {12340, 659, 59, "3", "2", "1", -1},
        {12392, 607, 7, "4", "2", "1", -1},  // the digits run 8 ft ahead of the drum
        {9990, 9, 9, "9", "9", "0", 0},      // hatch over the ten-thousands place
        {9991, 8, 8, "9", "9", "0", -1},     // hatch gone, digit still 0
        {9992, 7, 7, "0", "0", "1", -1},
        {35012.9, 987, 87, "0", "5", "3", -1},
        {0, 999, 99, "0", "0", "0", 0},
        {-120, 999, 99, "0", "0", "0", 0},   // below sea level shows 0
    };
    // The digit strings are compared exactly, so the hundreds, thousands and ten-thousands places
    // are one character each with no padding.
    for (auto c : cases) {
        Pfd g;
        g.set("ALTITUDE", c.altitude).update();
        EXPECT_EQ(g.y(ALTITUDE_TAPE), c.tape) << c.altitude;
        EXPECT_EQ(g.y(ALTITUDE_DRUM), c.drum) << c.altitude;
        EXPECT_EQ(g.text(HUNDREDS), c.hundreds) << c.altitude;
        EXPECT_EQ(g.text(THOUSANDS), c.thousands) << c.altitude;
        EXPECT_EQ(g.text(TEN_THOUSANDS), c.ten_thousands) << c.altitude;
        EXPECT_EQ(g.image(HATCH), c.hatch) << c.altitude;
    }
}

// The hundreds round up only when the whole-foot remainder is above 90: 12391 leaves 91 and
// becomes 12400, while 12390 stays at 12300. 9999.6 counts as 9999, leaves 99 and becomes 10000.
// The thousands are two characters, space-padded, and blank below 1000. The hundreds are always
// three digits.
TEST(PfdAltitude, SelectedAltitudeRoundsToHundreds) {
    const struct {
        double selected;
        const char *thousands, *hundreds;
    } cases[] = {
        {9999.6, "10", "000"},  // reported a little below a round hundred
        {4999.7, " 5", "000"},
        {500, "  ", "500"},
        {35000, "35", "000"},
        {12390, "12", "300"},   // 90 is not above 90
        {12391, "12", "400"},
        {999, " 1", "000"},
        {-50, "  ", "000"},     // the remainder of the unsigned pattern: 46
    };
    for (auto c : cases) {
        Pfd g;
        g.set("AUTOPILOT_SELECTED_ALTITUDE", c.selected).update();
        EXPECT_EQ(g.text(SELECTED_THOUSANDS), c.thousands) << c.selected;
        EXPECT_EQ(g.text(SELECTED_HUNDREDS), c.hundreds) << c.selected;
    }
}

// Readouts are four characters, right-aligned. Nothing shows until the rate reaches 400 fpm either
// way. Values are floored to a multiple of 50, so 1234 shows 1200, and they stop at 9950. A
// descent shows its magnitude in the descent field. NaN blanks both fields.
TEST(PfdAltitude, ClimbAndDescentReadoutsInWholeFifties) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double fpm;
        const char *climb, *descent;
    } cases[] = {
        {0, "    ", "    "},    {399, "    ", "    "},   {400, " 400", "    "},  {1234, "1200", "    "},
        {15000, "9950", "    "}, {-399, "    ", "    "}, {-400, "    ", " 400"}, {-1234, "    ", "1200"},
        {-15000, "    ", "9950"}, {nan, "    ", "    "},
    };
    for (auto c : cases) {
        Pfd g;
        // The helper divides by FPM_PER_UNIT, so these cases are written in feet per minute while
        // the gauge reads its own unit.
        g.vertical_speed_fpm(c.fpm).update();
        EXPECT_EQ(g.text(CLIMB), c.climb) << c.fpm;
        EXPECT_EQ(g.text(DESCENT), c.descent) << c.fpm;
    }
}

// Frame 14 covers -199 to 199 fpm. Climbs count up from it and descents count down, and matching
// magnitudes mirror each other: 1000 gives 20 and -1124 gives 8. The frames stop at 28 and 0, so
// 90000 still shows 28.
TEST(PfdAltitude, VerticalSpeedPointerBands) {
    const struct {
        double fpm;
        int image;
    } cases[] = {
        {0, 14},    {199, 14},   {-199, 14},  {-200, 13},  {250, 15},   {449, 16},  {450, 17},
        {1000, 20}, {-1124, 8},  {2000, 24},  {-2499, 4},  {2500, 25},  {5499, 27}, {6000, 28},
        {-6000, 0}, {90000, 28},
    };
    for (auto c : cases) {
        Pfd g;
        g.vertical_speed_fpm(c.fpm).update();
        EXPECT_EQ(g.image(VS_POINTER), c.image) << c.fpm;
    }
}

// The marker moves 14 px per 1000 fpm up to 2000 fpm, which puts it at 28 px. Past that it moves
// 3.5 px per 1000, so 4000 fpm gives 35 px. It stops at 42 px, reached at 6000 fpm, so 8000 and
// -9000 sit on the end marks.
TEST(PfdAltitude, SelectedVerticalSpeedMarkerStandsOnTheScaleMarks) {
    const struct {
        double selected, px;  // pixels below the scale's centre: climbs stand above it
    } cases[] = {{0, 0}, {1000, -14}, {2000, -28}, {6000, -42}, {8000, -42}, {-1000, 14}, {-4000, 35}, {-9000, 42}};
    for (auto c : cases) {
        Pfd g;
        g.set("AUTOPILOT_SELECTED_VERTICAL_SPEED", c.selected).update();
        EXPECT_NEAR(g.y(SELECTED_VS) * -0.007, c.px, 1e-9) << c.selected;
    }
}

// Both 29.92 and 29.921 show STD, but 29.919 does not. Other settings are cut, not rounded, to
// hundredths (29.919 shows 29.91). The text is always seven characters.
TEST(PfdAltitude, BarometricSetting) {
    const struct {
        double inches;
        const char* text;
    } cases[] = {{29.92, " STD   "}, {29.921, " STD   "}, {29.919, "29.91IN"}, {30.12, "30.12IN"}, {28.5, "28.50IN"}};
    for (auto c : cases) {
        Pfd g;
        g.set("BAROMETRIC_SETTING", c.inches).update();
        EXPECT_EQ(g.text(BARO), c.text) << c.inches;
    }
}

// The decrease and increase areas each queue one event, in click order. The test pins the exact
// ids the host receives.
TEST(PfdAltitude, BarometricAreasSendTheHostsEvents) {
    Pfd g;
    g.update();
    g.click(BARO_DEC).click(BARO_INC);
    auto ev = g.take_events();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].id, 0x1015Cu);
    EXPECT_EQ(ev[1].id, 0x1015Bu);
}

// Above 100 ft the cases fall to multiples of 20, so 150 shows 140 and 2499 shows 2480. At 100 ft
// and below the steps are finer. Negative values keep their sign in the four-character field. From
// 2500 ft the element is hidden and its text is not checked.
TEST(PfdAltitude, RadioAltitudeStepsAndHiding) {
    const struct {
        double ra;
        bool hidden;
        const char* text;
    } cases[] = {
        {2499, false, "2480"}, {2500.5, true, ""}, {150, false, " 140"}, {101, false, " 100"},
        {100, false, " 100"},  {57, false, "  56"}, {0, false, "   0"},   {-20, false, " -20"},
    };
    for (auto c : cases) {
        Pfd g;
        g.radio_altitude_ft(c.ra).update();
        EXPECT_EQ(g.hidden(RADIO_ALTITUDE), c.hidden) << c.ra;
        if (!c.hidden) EXPECT_EQ(g.text(RADIO_ALTITUDE), c.text) << c.ra;
    }
    // Over high ground: 1000 m above sea level, ground at 900 m (x 256): 313 ft, shown as 300.
    Pfd g;
    g.set("ALTITUDE_METRES", 1000).set("GROUND_ALTITUDE", 900 * 256.0).update();
    EXPECT_EQ(g.text(RADIO_ALTITUDE), " 300");
}

// The alert needs a descent faster than 100 fpm (-101 alerts, -100 does not) and a radio altitude
// below the default minimums of 200. The label frame, the two text elements' visibility and the
// element holding "200" all switch together.
TEST(PfdAltitude, MinimumsTurnYellowOnlyWhileDescendingBelowThem) {
    const struct {
        const char* what;
        double fpm, ra;
        bool alert;
    } cases[] = {
        {"descending below", -500, 150, true},
        {"descending above", -500, 250, false},
        {"levelled off below", -100, 150, false},
        {"climbing below", 800, 150, false},
        {"just descending below", -101, 150, true},
    };
    for (auto c : cases) {
        Pfd g;
        g.vertical_speed_fpm(c.fpm).radio_altitude_ft(c.ra).update();
        EXPECT_EQ(g.image(MINIMUMS_LABEL), c.alert ? 1 : 0) << c.what;
        EXPECT_EQ(g.hidden(MINIMUMS_NORMAL), c.alert) << c.what;
        EXPECT_EQ(g.hidden(MINIMUMS_ALERT), !c.alert) << c.what;
        EXPECT_EQ(g.text(c.alert ? MINIMUMS_ALERT : MINIMUMS_NORMAL), "200") << c.what;
    }
}

// The alert is not latched. It clears on the first update where the descent condition fails.
TEST(PfdAltitude, MinimumsAlertEndsAtTheLevelOff) {
    Pfd g;
    g.vertical_speed_fpm(-500).radio_altitude_ft(150).update();
    EXPECT_FALSE(g.hidden(MINIMUMS_ALERT));
    g.vertical_speed_fpm(0).update();
    EXPECT_TRUE(g.hidden(MINIMUMS_ALERT));
    EXPECT_FALSE(g.hidden(MINIMUMS_NORMAL));
    EXPECT_EQ(g.image(MINIMUMS_LABEL), 0);
}

// The minimums start at 200 and change by 10 per click. The first 100 clicks up would reach 1210
// but stop at 990, and 120 clicks down stop at 10. The clicks are handled inside the gauge, so no
// host events are queued.
TEST(PfdAltitude, MinimumsStepByTenWithin10And990) {
    Pfd g;
    g.click(MINIMUMS_UP).update();
    EXPECT_EQ(g.text(MINIMUMS_NORMAL), "210");
    for (int i = 0; i < 100; ++i) g.click(MINIMUMS_UP);
    g.update();
    EXPECT_EQ(g.text(MINIMUMS_NORMAL), "990");
    for (int i = 0; i < 120; ++i) g.click(MINIMUMS_DOWN);
    g.update();
    EXPECT_EQ(g.text(MINIMUMS_NORMAL), " 10");
    // The alert compares with the new setting: 150 ft is above 10.
    g.vertical_speed_fpm(-500).radio_altitude_ft(150).update();
    EXPECT_TRUE(g.hidden(MINIMUMS_ALERT));
    EXPECT_TRUE(g.take_events().empty());
}

}  // namespace
