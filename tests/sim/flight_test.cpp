// The flight model and the autopilot over simulated time: performance the type can believably give,
// heading and altitude captures, stall and overspeed, take-off, and variables set from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/simulation.h"
#include "sim/state_file.h"
#include "sim/world.h"
#include "sim_steps.h"

namespace {

using namespace tarvik;
using sim::Simulation;
using testing_support::run;

constexpr double VS_FPM = 0.76884375;

// Clean, gear up, autopilot on with heading hold, at the given altitude and speed.
Simulation airborne(double altitude_ft, double ias_kt) {
    Simulation s;
    EXPECT_TRUE(sim::load_state(s, sim::states_folder() / "cruise.toml"));
    s.set(ALTITUDE, altitude_ft);
    s.set(AIRSPEED, ias_kt);
    s.set(VERTICAL_SPEED, 0);
    s.set(AUTOPILOT_MACH_HOLD, 0);
    s.set(AUTOPILOT_ALTITUDE_HOLD, 0);
    s.set(AUTOPILOT_SELECTED_VERTICAL_SPEED, 0);
    s.set(AUTOPILOT_SELECTED_HEADING, 270);
    s.set(AUTOPILOT_SELECTED_ALTITUDE, altitude_ft);
    s.settle();
    return s;
}

// Full thrust and idle, with the vertical speed wheel turned as a pilot would to hold 250 kt: the
// climb and descent rates that come out are the aircraft's, not chosen by the test.
TEST(FlightPerformance, ClimbAndDescentRatesArePlausibleForTheType) {
    struct Case {
        const char* what;
        double lever, lo_fpm, hi_fpm;
    } cases[] = {
        {"climb thrust", 0.92 * 16384, 1500, 5000},
        {"idle", 0, -3500, -800},
    };
    for (auto& c : cases) {
        Simulation s = airborne(8000, 250);
        s.set(AUTOTHROTTLE_ARMED, 0);
        s.set(ENGINE1_THROTTLE_LEVER, c.lever);
        s.set(ENGINE2_THROTTLE_LEVER, c.lever);
        double integral = 0;
        auto pilot = [&] {
            const double err = s.get(AIRSPEED) - 250;
            integral = std::clamp(integral + 15.0 * err * sim::STEP_S, -6000.0, 6000.0);
            s.set(AUTOPILOT_SELECTED_VERTICAL_SPEED, std::clamp(integral + 120.0 * err, -6000.0, 6000.0));
        };
        run(s, 90, pilot);
        const double alt0 = s.get(ALTITUDE);
        run(s, 30, pilot);
        const double fpm = (s.get(ALTITUDE) - alt0) * 2;
        EXPECT_GE(fpm, c.lo_fpm) << c.what;
        EXPECT_LE(fpm, c.hi_fpm) << c.what;
        EXPECT_NEAR(s.get(AIRSPEED), 250, 5) << c.what << ": the pilot held the speed";
        EXPECT_NEAR(s.get(VERTICAL_SPEED) * VS_FPM, fpm, 300) << c.what << ": VERTICAL_SPEED agrees with the altitude";
    }
}

TEST(FlightAutopilot, HeadingChangeEndsWithinADegreeWithoutOvershoot) {
    struct Case {
        double from, to;
        int dir;  // the way the turn goes
    } cases[] = {{270, 30, +1}, {270, 180, -1}, {10, 350, -1}, {350, 20, +1}, {90, 95, +1}};
    for (auto& c : cases) {
        Simulation s = airborne(10000, 250);
        s.set(HEADING, c.from);
        s.set(AUTOPILOT_SELECTED_HEADING, c.to);
        s.set(AUTOPILOT_HEADING_HOLD, 1);
        s.settle();
        double worst_past = 0, max_bank = 0;
        run(s, 120, [&] {
            const double past = sim::wrap180(s.get(HEADING) - c.to) * c.dir;
            worst_past = std::max(worst_past, past);
            max_bank = std::max(max_bank, std::fabs(s.get(BANK_ANGLE)));
        });
        EXPECT_LE(std::fabs(sim::wrap180(s.get(HEADING) - c.to)), 1.0) << c.from << " to " << c.to;
        EXPECT_LE(worst_past, 3.0) << c.from << " to " << c.to << ": overshoot";
        EXPECT_LE(max_bank, 25.5) << "bank limit";
        EXPECT_NEAR(std::fmod(s.get(HEADING) - s.get(HEADING_TRUE) + 360, 360), 2.0, 1e-9) << "magnetic = true + 2";
    }
}

TEST(FlightAutopilot, AltitudeCaptureWithinTwentyFeet) {
    struct Case {
        double from, to, vs;
    } cases[] = {{3000, 5000, 2000}, {9000, 6000, -1500}, {5000, 5400, 0}};
    for (auto& c : cases) {
        Simulation s = airborne(c.from, 250);
        s.set(AUTOPILOT_AIRSPEED_HOLD, 1);
        s.set(AUTOPILOT_SELECTED_AIRSPEED, 250);
        s.set(AUTOPILOT_SELECTED_ALTITUDE, c.to);
        s.set(AUTOPILOT_SELECTED_VERTICAL_SPEED, c.vs);
        s.set(AUTOPILOT_ALTITUDE_HOLD, 1);
        const double dir = c.to > c.from ? 1 : -1;
        double worst_past = -1e9;
        run(s, 240, [&] { worst_past = std::max(worst_past, (s.get(ALTITUDE) - c.to) * dir); });
        EXPECT_NEAR(s.get(ALTITUDE), c.to, 20) << c.from << " to " << c.to;
        EXPECT_LE(worst_past, 20) << c.from << " to " << c.to << ": overshoot";
        EXPECT_NEAR(s.get(VERTICAL_SPEED) * VS_FPM, 0, 50);
        EXPECT_NEAR(s.get(AIRSPEED), 250, 5) << "the autothrottle held the speed";
    }
}

TEST(FlightEnvelope, StallAndOverspeedWarnings) {
    Simulation slow = airborne(6000, 180);
    slow.set(AUTOTHROTTLE_ARMED, 0);
    slow.set(ENGINE1_THROTTLE_LEVER, 0);
    slow.set(ENGINE2_THROTTLE_LEVER, 0);
    slow.set(AUTOPILOT_SELECTED_VERTICAL_SPEED, 1500);
    bool warned = false;
    run(slow, 90, [&] { warned |= slow.get(STALL_WARNING) == 1.0; });
    EXPECT_TRUE(warned);
    EXPECT_LT(slow.get(VERTICAL_SPEED), 0) << "a stalled wing cannot hold the climb";

    Simulation fast = airborne(12000, 300);
    fast.set(AUTOTHROTTLE_ARMED, 0);
    fast.set(ENGINE1_THROTTLE_LEVER, 16384);
    fast.set(ENGINE2_THROTTLE_LEVER, 16384);
    fast.set(AUTOPILOT_SELECTED_VERTICAL_SPEED, -5000);
    EXPECT_EQ(fast.get(MAX_SPEED), 360 * 128.0);
    EXPECT_EQ(fast.get(OVERSPEED_WARNING), 0.0);
    warned = false;
    run(fast, 60, [&] { warned |= fast.get(OVERSPEED_WARNING) == 1.0; });
    EXPECT_TRUE(warned);
    EXPECT_GT(fast.get(AIRSPEED), 360);

    // Up high the Mach limit sets the barber pole below 360 kt.
    Simulation high = airborne(37000, 250);
    EXPECT_LT(high.get(MAX_SPEED) / 128, 300);
    EXPECT_NEAR(high.get(TOTAL_AIR_TEMPERATURE) * 256, -56.5 + 216.65 * 0.2 * std::pow(high.get(MACH) / 20480, 2), 1.0);
}

TEST(FlightGround, TakeOffRollLiftOffAndClimb) {
    Simulation s;
    ASSERT_TRUE(sim::load_state(s, sim::states_folder() / "ready_for_takeoff.toml"));
    s.settle();
    // The flight display's radio altitude, (ALTITUDE_METRES - GROUND_ALTITUDE / 256) x 3.2804 - 15,
    // reads 0 with the wheels on the runway.
    EXPECT_NEAR((s.get(ALTITUDE_METRES) - s.get(GROUND_ALTITUDE) / 256) * 3.2804 - 15, 0, 0.1);
    const double e0 = s.flight().east_m, n0 = s.flight().north_m;
    s.key_event(KEY_THRUST_LEVER_SWITCH, 0);
    double liftoff_m = -1;
    run(s, 80, [&] {
        if (liftoff_m < 0 && s.get(ON_GROUND) == 0.0) liftoff_m = std::hypot(s.flight().east_m - e0, s.flight().north_m - n0);
    });
    ASSERT_GT(liftoff_m, 0) << "never left the ground";
    EXPECT_GT(liftoff_m, 900);
    EXPECT_LT(liftoff_m, sim::world().runway.length_m) << "off the end of the runway";
    EXPECT_GT(s.get(ALTITUDE), 1000);
    EXPECT_GT(s.get(PITCH_ANGLE), 8);
    EXPECT_EQ(s.get(PITCH_ATTITUDE), -s.get(PITCH_ANGLE));
    EXPECT_NEAR(s.get(HEADING), 270, 0.5) << "the wheels kept it straight";

    // Parked with the brake set, full thrust does not move it.
    Simulation parked;
    ASSERT_TRUE(sim::load_state(parked, sim::states_folder() / "ready_for_takeoff.toml"));
    parked.set(PARKING_BRAKE, 1);
    parked.set(ENGINE1_THROTTLE_LEVER, 8000);
    parked.set(ENGINE2_THROTTLE_LEVER, 8000);
    parked.run_for(20);
    EXPECT_EQ(parked.get(AIRSPEED), 0.0);
}

// A variable set from outside is taken over by the model at the next step and flown from there.
TEST(FlightOverrides, SetVariablesAreFlownFrom) {
    Simulation s = airborne(10000, 250);
    s.run_for(5);
    s.set(ALTITUDE, 4000);
    s.set(HEADING, 90);
    s.set(AIRSPEED, 200);
    s.step();
    EXPECT_NEAR(s.get(ALTITUDE), 4000, 10);
    EXPECT_NEAR(s.get(HEADING), 90, 0.5);
    EXPECT_NEAR(s.get(AIRSPEED), 200, 1);
    EXPECT_NEAR(s.get(ALTITUDE_METRES), s.get(ALTITUDE) / sim::FEET_PER_METRE, 1);

    // Nonsense values leave the model flying what it had.
    s.set(ALTITUDE, NAN);
    s.set(AIRSPEED, INFINITY);
    s.set(HEADING, -INFINITY);
    s.run_for(1);
    EXPECT_TRUE(std::isfinite(s.get(ALTITUDE)));
    EXPECT_NEAR(s.get(AIRSPEED), 200, 10);
    EXPECT_NEAR(s.get(HEADING), 90, 2);
}

// Toggling the master off hands the aircraft back: no more turning toward the selected heading.
TEST(FlightAutopilot, DisconnectStopsTheAutopilotFlying) {
    Simulation s = airborne(10000, 250);
    s.set(AUTOPILOT_SELECTED_HEADING, 30);
    s.set(AUTOPILOT_HEADING_HOLD, 1);
    s.run_for(10);
    s.key_event(KEY_AUTOPILOT_TOGGLE, 0);
    EXPECT_EQ(s.get(AUTOPILOT_MASTER), 0.0);
    s.run_for(20);
    const double h = s.get(HEADING);
    s.run_for(30);
    EXPECT_NEAR(s.get(HEADING), h, 0.5) << "wings level, heading held";
    EXPECT_NEAR(s.get(BANK_ANGLE), 0, 0.5);
}

}  // namespace
