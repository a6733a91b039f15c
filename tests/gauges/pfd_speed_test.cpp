// The flight display's speed side: data page, tape and readouts, limit bands and speed markers.
#include <gtest/gtest.h>

#include <algorithm>

#include "pfd_fixture.h"

namespace {

using namespace pfd_test;

// Converts thousands of pounds to gallons at 0.0066 klb per gallon, so 30 klb is about 4545
// gallons.
constexpr double GALLONS_PER_KLB = 1 / 0.0066;

// The expected values follow tape = 1000 - speed, with the speed held at 30 below 30 kt and the
// tape stopping at 0. The drum is 9 minus the units digit of the truncated speed, and the tens
// readout is the truncated speed over ten, capped at 99. For 45 kt: tape 955, drum 9 - 5 = 4, tens
// " 4".
TEST(PfdSpeed, TapeDrumAndTensReadout) {
    const struct {
        double airspeed, tape, drum;
        const char* tens;
    } cases[] = {
        {0, 970, 9, " 3"},         // parked: held at 30 kt
        {29.9, 970, 9, " 3"},
        {45, 955, 4, " 4"},
        {250.7, 749.3, 9, "25"},   // truncation, no rounding
        {259.99, 740.01, 0, "25"},
        {999.5, 0.5, 0, "99"},
        {1200, 0, 9, "99"},
    };
    for (auto c : cases) {
        Pfd g;
        g.set("AIRSPEED", c.airspeed).update();
        // The tape is compared with a tolerance because values such as 1000 - 250.7 are not exact
        // in binary; the drum and the text are compared exactly.
        EXPECT_NEAR(g.y(SPEED_TAPE), c.tape, 1e-9) << c.airspeed;
        EXPECT_EQ(g.y(SPEED_DRUM), c.drum) << c.airspeed;
        EXPECT_EQ(g.text(SPEED_TENS), c.tens) << c.airspeed;
    }
}

// The cases fit MACH in units of 1/20480. At 8192 / 20480 = .400 the readout first shows; 8000
// (about .391) leaves four blanks, and 20480 or more caps at .999.
TEST(PfdSpeed, MachReadoutShowsFromPointFourHundred) {
    const struct {
        double mach_units;
        const char* text;
    } cases[] = {{0, "    "}, {8000, "    "}, {8192, ".400"}, {15974.5, ".780"}, {20480, ".999"}, {40000, ".999"}};
    for (auto c : cases) {
        Pfd g;
        g.set("MACH", c.mach_units).update();
        EXPECT_EQ(g.text(MACH), c.text) << c.mach_units;
    }
}

// Only a hold value of exactly 1 shows Mach. In that case .001 is added and the sum truncated to
// three decimals. Otherwise the readout is the knots truncated to three digits with leading zeros,
// after one space.
TEST(PfdSpeed, SelectedSpeedInKnotsOrMach) {
    const struct {
        double mach_hold, selected_mach, selected_kt;
        const char* text;
    } cases[] = {
        {1, 0.75, 250, ".751"},  // one thousandth added before truncation
        {1, 0.78, 250, ".781"},
        {0, 0.75, 250, " 250"},
        {0, 0.75, 99.9, " 099"},
        {0.5, 0.75, 180, " 180"},  // a hold value other than 1 is not Mach hold
    };
    for (auto c : cases) {
        Pfd g;
        g.set("AUTOPILOT_MACH_HOLD", c.mach_hold).set("AUTOPILOT_SELECTED_MACH", c.selected_mach);
        g.set("AUTOPILOT_SELECTED_AIRSPEED", c.selected_kt).update();
        EXPECT_EQ(g.text(SELECTED_SPEED), c.text) << c.mach_hold << " " << c.selected_mach;
    }
}

// Gross is the zero fuel weight of 250 plus the fuel, e.g. 250 + 30 = 280. The fuel inputs sit
// just above whole klb so that the round trip through gallons still truncates to the whole number.
// Vr stays at 116 up to at least gross 320.
TEST(PfdSpeed, DataPageWeightsAndReferenceSpeeds) {
    const struct {
        double fuel_klb;
        const char *fuel, *gross, *vr, *vref;
    } cases[] = {
        {0, "  0", "250", "116", "104"},     // light: Vr held, VREF below 115
        {30.0036, " 30", "280", "116", "109"},
        {70.001, " 70", "320", "116", "115"},
        {132.001, "132", "382", "128", "124"},
    };
    for (auto c : cases) {
        Pfd g;
        // The three tanks add up.
        const double gallons = c.fuel_klb * GALLONS_PER_KLB;
        g.set("FUEL_QUANTITY_LEFT_MAIN", gallons * 0.4).set("FUEL_QUANTITY_RIGHT_MAIN", gallons * 0.4);
        g.set("FUEL_QUANTITY_CENTER", gallons * 0.2).update();
        EXPECT_EQ(g.text(ZFW), "250");
        EXPECT_EQ(g.text(FUEL), c.fuel) << c.fuel_klb;
        EXPECT_EQ(g.text(GROSS), c.gross) << c.fuel_klb;
        EXPECT_EQ(g.text(VR), c.vr) << c.fuel_klb;
        EXPECT_EQ(g.text(VREF), c.vref) << c.fuel_klb;
    }
}

TEST(PfdSpeed, ZeroFuelWeightStepsByFiveWithin250And450) {
    Pfd g;
    // At the lower bound a step down leaves 250, and the gross readout follows the zero fuel
    // weight.
    g.click(ZFW_DOWN).update();
    EXPECT_EQ(g.text(ZFW), "250");
    g.click(ZFW_UP).click(ZFW_UP).update();
    EXPECT_EQ(g.text(ZFW), "260");
    EXPECT_EQ(g.text(GROSS), "260");
    // Fifty steps of 5 from 260 would pass 450, so the value stops at the cap.
    for (int i = 0; i < 50; ++i) g.click(ZFW_UP);
    g.update();
    EXPECT_EQ(g.text(ZFW), "450");
    g.click(ZFW_DOWN).update();
    EXPECT_EQ(g.text(ZFW), "445");
    // The clicks change gauge state only; no event goes to the host.
    EXPECT_TRUE(g.take_events().empty());
}

// Each expected value is the speed limit minus airspeed, clamped to ±64. Clean, the limit is the
// host's: 300 - 280 = 20. With the gear down the limit is 270, and the flap limits fall linearly
// between detents, each case writing its interpolation out.
TEST(PfdSpeed, OverspeedLimitWithGearAndFlaps) {
    const struct {
        const char* what;
        double gear, flaps, max_speed_kt, airspeed, value;
    } cases[] = {
        {"clean: the host's limit", 0, 0, 300, 280, 20},
        {"gear down, flaps up", 16383, 0, 330, 250, 20},
        {"gear down, flaps just out", 16383, 1000, 330, 200, 40},
        {"first detent stays 240", 0, 2046, 330, 200, 40},
        {"between 1 and 5", 0, 4000, 330, 200, 240 - 1954 * 20.0 / 4101 - 200},
        {"at 5", 0, 6147, 330, 200, 20},
        {"between 5 and 15", 0, 8000, 330, 200, 220 - 1860 * 20.0 / 4101 - 200},
        {"between 15 and 20", 0, 11000, 330, 200, 200 - 766 * 10.0 / 2054 - 200},
        {"between 20 and 25", 0, 13000, 330, 200, 190 - 719 * 10.0 / 2054 - 200},
        {"full flap: about 170", 0, 16383, 330, 150, 180 - 2048 * 10.0 / 2047 - 150},
        {"far below the limit", 0, 0, 330, 0, 64},
        {"far above the limit", 0, 1000, 330, 400, -64},
    };
    for (auto c : cases) {
        Pfd g;
        // MAX_SPEED is given as knots times 128, so 300 kt goes in as 38400.
        g.set("GEAR_POSITION_RIGHT", c.gear).set("FLAPS_POSITION", c.flaps).set("MAX_SPEED", c.max_speed_kt * 128);
        g.set("AIRSPEED", c.airspeed).update();
        EXPECT_NEAR(g.y(OVERSPEED), c.value, 1e-9) << c.what;
    }
}

TEST(PfdSpeed, MinimumSpeedWithWeightAndFlaps) {
    // Zero fuel weight 250, no fuel: A = 520 - 250 = 270.
    const struct {
        const char* what;
        double flaps, min_speed;
    } cases[] = {
        {"flaps up", 0, 170 - 0.2 * 270},
        {"flaps 1", 1000, 142 - 0.15 * 270},
        {"between 1 and 5", 4000, 142 - 0.15 * 270 - 1954 * 10.0 / 4101},
        {"between 5 and 15", 8000, 132 - 0.15 * 270 - 1860 * 3.0 / 4101},
        {"between 15 and 20", 11000, 129 - 0.15 * 270 - 766 * 4.0 / 2054},
        {"between 20 and 25", 13000, 125 - 0.15 * 270 - 719 * 5.0 / 2054},
        {"full flap", 16383, 120 - 0.125 * 270 - 2048 * 2.0 / 2047},
    };
    for (auto c : cases) {
        Pfd g;
        // The aircraft is set airborne because the band is hidden on the ground.
        g.set("ON_GROUND", 0).set("FLAPS_POSITION", c.flaps).set("AIRSPEED", 150).update();
        EXPECT_FALSE(g.hidden(MIN_SPEED)) << c.what;
        EXPECT_NEAR(g.y(MIN_SPEED), std::clamp(150 - c.min_speed, -64.0, 64.0), 1e-9) << c.what;
    }
}

TEST(PfdSpeed, MinimumSpeedBandHiddenOnTheGroundAndHeldForNegativeFlaps) {
    Pfd g;
    g.set("ON_GROUND", 1).set("AIRSPEED", 150).update();
    EXPECT_TRUE(g.hidden(MIN_SPEED));
    // While hidden, the band is held at the +64 end.
    EXPECT_EQ(g.y(MIN_SPEED), 64);
    g.set("ON_GROUND", 0).update();
    EXPECT_FALSE(g.hidden(MIN_SPEED));
    EXPECT_NEAR(g.y(MIN_SPEED), 150 - 116, 1e-9);
    // A flap position below 0 leaves the last limit standing.
    g.set("FLAPS_POSITION", -5).set("AIRSPEED", 120).update();
    // With flaps at -5 the limit is still the 116 computed at flaps up, so the value is 120 - 116
    // = 4.
    EXPECT_NEAR(g.y(MIN_SPEED), 120 - 116, 1e-9);
    g.set("AIRSPEED", 0).update();
    // 0 - 116 is below the range and clamps to -64.
    EXPECT_EQ(g.y(MIN_SPEED), -64);
}

TEST(PfdSpeed, MinimumSpeedUsesThisFramesGrossWeight) {
    Pfd g;
    // 66 klb of fuel: gross 316 on the very first frame, A = 204.
    g.set("ON_GROUND", 0).set("FUEL_QUANTITY_CENTER", 10000).set("AIRSPEED", 150).update();
    // 170 - 0.2 × 204 = 129.2, so the band is at 150 - 129.2 = 20.8 on this first update.
    EXPECT_NEAR(g.y(MIN_SPEED), 150 - (170 - 0.2 * 204), 1e-9);
}

TEST(PfdSpeed, TakeoffMarkersArmOnlyOnTheGroundAndDisarmPastTheTakeoffSpeeds) {
    Pfd g;
    g.set("ON_GROUND", 0).update();
    g.click(ARM_TAKEOFF).update();
    // Arming in the air has no effect, even once airspeed and flaps would allow the markers.
    EXPECT_TRUE(g.hidden(TAKEOFF_MARKERS)) << "armed in the air";

    g.set("ON_GROUND", 1).update();
    g.click(ARM_TAKEOFF).set("AIRSPEED", 100).update();
    EXPECT_FALSE(g.hidden(TAKEOFF_MARKERS));
    // With no weight increment the strip value is airspeed + 27, so 100 gives 127.
    EXPECT_EQ(g.y(TAKEOFF_MARKERS), 127);  // 100 + 27 with no weight increment

    // Climbing out with flaps still out keeps them; the strip sticks at its end.
    g.set("ON_GROUND", 0).set("FLAPS_POSITION", 2046).set("AIRSPEED", 320).update();
    EXPECT_FALSE(g.hidden(TAKEOFF_MARKERS));
    // 320 + 27 would reach 347, so the expected 320 is the strip's upper stop.
    EXPECT_EQ(g.y(TAKEOFF_MARKERS), 320);
    // Flaps up below 198 kt: still shown; at 198 kt they go, and stay gone.
    g.set("FLAPS_POSITION", 0).set("AIRSPEED", 197).update();
    EXPECT_FALSE(g.hidden(TAKEOFF_MARKERS));
    g.set("AIRSPEED", 198).update();
    EXPECT_TRUE(g.hidden(TAKEOFF_MARKERS));
    g.set("AIRSPEED", 150).update();
    // Slowing again does not bring the markers back once they have gone.
    EXPECT_TRUE(g.hidden(TAKEOFF_MARKERS));
}

TEST(PfdSpeed, TakeoffMarkersMoveWithTheVrIncrement) {
    Pfd g;
    // Gross 382: Vr increment 12.4, the strip's low end reached 12.4 kt later.
    g.set("ON_GROUND", 1).set("FUEL_QUANTITY_CENTER", 132 * GALLONS_PER_KLB).set("AIRSPEED", 100).update();
    g.click(ARM_TAKEOFF).update();
    // 100 + 27 - 12.4 = 114.6.
    EXPECT_NEAR(g.y(TAKEOFF_MARKERS), 100 + 27 - 12.4, 1e-9);
    g.set("AIRSPEED", 0).update();
    // 0 + 27 - 12.4 is 14.6, so the strip is held at its lower stop of 59.
    EXPECT_EQ(g.y(TAKEOFF_MARKERS), 59);
}

TEST(PfdSpeed, ApproachMarkersArmOnlyInTheAirAndGoAtTouchdown) {
    Pfd g;
    g.set("ON_GROUND", 1).update();
    g.click(ARM_APPROACH).set("ON_GROUND", 0).update();
    // A click made while on the ground does not arm, even when the aircraft is airborne by the
    // following update.
    EXPECT_TRUE(g.hidden(APPROACH_MARKERS)) << "armed on the ground";

    g.click(ARM_APPROACH).set("AIRSPEED", 150).update();
    EXPECT_FALSE(g.hidden(APPROACH_MARKERS));
    // VREF increment at gross 250: -10.5; v = 150 - (-10.5 - 28), mirrored.
    EXPECT_NEAR(g.y(APPROACH_MARKERS), 379 - 188.5, 1e-9);
    g.set("AIRSPEED", 400).update();
    // 379 - (400 + 38.5) is -59.5, which is below the range, so the value is held at 59.
    EXPECT_EQ(g.y(APPROACH_MARKERS), 59);

    g.set("ON_GROUND", 1).update();
    EXPECT_TRUE(g.hidden(APPROACH_MARKERS));
    g.set("ON_GROUND", 0).update();
    // Touchdown hides the markers and disarms them, so they stay hidden once the aircraft is
    // airborne again.
    EXPECT_TRUE(g.hidden(APPROACH_MARKERS)) << "touchdown disarms";
    // ON_GROUND 0.5 is neither: arming does nothing.
    g.set("ON_GROUND", 0.5).update();
    g.click(ARM_APPROACH).update();
    EXPECT_TRUE(g.hidden(APPROACH_MARKERS));
}

}  // namespace
