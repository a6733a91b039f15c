// Aircraft systems over simulated time: gear and flap travel, engine start and shutdown, fuel burn,
// brakes and spoilers, time and determinism. No test waits in real time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "sim/simulation.h"
#include "sim/state_file.h"
#include "sim_steps.h"

namespace {

using namespace tarvik;
using sim::Simulation;
using testing_support::run;

// Raw units per percent, where 16384 is 100 %. For example, 59 % is 9666.56 raw.
constexpr double PCT = 16384.0 / 100.0;

Simulation from_state(const char* name) {
    Simulation s;
    auto st = sim::load_state(s, sim::states_folder() / name);
    // A failed load is recorded as a non-fatal failure, and the caller still receives the
    // Simulation.
    EXPECT_TRUE(st) << st.message;
    return s;
}

TEST(SimGear, LegsTravelOverSecondsAndStopExactlyAtTheEnds) {
    Simulation s;
    s.set(ON_GROUND, 0);
    s.key_event(KEY_GEAR_TOGGLE, 0);
    // After the toggle the handle reads 0. Below, the legs move from 16383 to 0 over several
    // seconds.
    ASSERT_EQ(s.get(GEAR_HANDLE_POSITION), 0);
    s.run_for(2.0);
    for (int32_t leg : {GEAR_POSITION_NOSE, GEAR_POSITION_LEFT, GEAR_POSITION_RIGHT}) {
        // At 2 s each leg is strictly between the ends, so the travel is neither instant nor
        // finished.
        EXPECT_GT(s.get(leg), 0) << "not instant";
        EXPECT_LT(s.get(leg), 16383);
    }
    s.run_for(10.0);
    for (int32_t leg : {GEAR_POSITION_NOSE, GEAR_POSITION_LEFT, GEAR_POSITION_RIGHT}) EXPECT_EQ(s.get(leg), 0.0);

    s.key_event(KEY_GEAR_TOGGLE, 0);
    // The handle down reads 16384, but the legs must stop at 16383.
    EXPECT_EQ(s.get(GEAR_HANDLE_POSITION), 16384);
    double highest = 0;
    // The maximum is taken at every step, so even one step past 16383 during travel fails the
    // test.
    run(s, 12.0, [&] {
        for (int32_t leg : {GEAR_POSITION_NOSE, GEAR_POSITION_LEFT, GEAR_POSITION_RIGHT}) highest = std::max(highest, s.get(leg));
    });
    for (int32_t leg : {GEAR_POSITION_NOSE, GEAR_POSITION_LEFT, GEAR_POSITION_RIGHT}) EXPECT_EQ(s.get(leg), 16383.0);
    EXPECT_EQ(highest, 16383.0) << "down and locked is 16383, never beyond";
}

TEST(SimFlaps, SurfaceFollowsTheLeverToExactlyFullAndUp) {
    Simulation s;
    // Eight increments bring the lever to its top, 16383.
    for (int k = 0; k < 8; ++k) s.key_event(KEY_FLAPS_INC, 0);
    ASSERT_EQ(s.get(FLAPS_LEVER_POSITION), 16383);
    s.run_for(5.0);
    EXPECT_GT(s.get(FLAPS_POSITION), 0);
    // After 5 s the surface has started moving but is still below 4000. It reaches exactly 16383
    // by 45 s and returns to exactly 0 within the next 45 s.
    EXPECT_LT(s.get(FLAPS_POSITION), 4000);
    s.run_for(40.0);
    EXPECT_EQ(s.get(FLAPS_POSITION), 16383.0);
    for (int k = 0; k < 8; ++k) s.key_event(KEY_FLAPS_DEC, 0);
    s.run_for(45.0);
    EXPECT_EQ(s.get(FLAPS_POSITION), 0.0);
}

TEST(SimSpoilers, GroundSpoilersDeployOnlyOnALandingRollWhenArmed) {
    struct Case {
        const char* what;
        // The surface value is where the spoilers must end up. Among the armed cases, only the one
        // on the ground at 120 kt with idle thrust deploys them fully. The flight detent follows
        // the lever.
        double lever, on_ground, airspeed, thrust, surface;
    } cases[] = {
        {"armed, landing roll at idle", sim::SPOILERS_ARMED, 1, 120, 0, 16384},
        {"armed, airborne", sim::SPOILERS_ARMED, 0, 140, 0, 0},
        {"armed, taking off", sim::SPOILERS_ARMED, 1, 120, 16000, 0},
        {"armed, at the gate", sim::SPOILERS_ARMED, 1, 0, 0, 0},
        {"flight detent", sim::SPOILERS_FLIGHT_DETENT, 0, 250, 0, sim::SPOILERS_FLIGHT_DETENT},
        {"down", 0, 1, 120, 0, 0},
    };
    for (auto& c : cases) {
        Simulation s;
        s.set(SPOILERS_HANDLE_POSITION, c.lever);
        s.set(ON_GROUND, c.on_ground);
        if (c.on_ground == 0) s.set(ALTITUDE, 5000);  // airborne at ground level would touch down at once
        s.set(AIRSPEED, c.airspeed);
        s.set(ENGINE1_THROTTLE_LEVER, c.thrust);
        s.set(ENGINE2_THROTTLE_LEVER, c.thrust);
        s.run_for(0.5);
        // For cases that move the surface, 0.5 s must leave it short of the target. Every case
        // must reach its target exactly by 2.5 s.
        if (c.surface > 0) {
            EXPECT_LT(s.get(SPOILERS_POSITION), c.surface) << c.what << ": not instant";
        }
        s.run_for(2.0);
        EXPECT_EQ(s.get(SPOILERS_POSITION), c.surface) << c.what;
    }
}

TEST(SimBrakes, BrakesHoldWhileTheEventRepeatsAndReleaseAfter) {
    Simulation s;
    // The brake event is sent at every step for 2 s, which holds the brakes at the sent value.
    run(s, 2.0, [&] { s.key_event(KEY_BRAKES_SET, 8000); });
    EXPECT_EQ(s.get(BRAKE_POSITION), 8000);
    s.run_for(0.2);
    // 0.2 s after the last event the brakes still hold, but 0.5 s after it they have released. The
    // release time lies between those two.
    EXPECT_EQ(s.get(BRAKE_POSITION), 8000);
    s.run_for(0.3);
    EXPECT_EQ(s.get(BRAKE_POSITION), 0);
}

TEST(SimEngines, StartFromColdToIdleThenShutDown) {
    Simulation s = from_state("cold_and_dark.toml");
    ASSERT_EQ(s.get(ENGINE1_RUNNING), 0);
    s.key_event(KEY_FUEL_SELECTOR_ALL, 1);
    s.key_event(KEY_ENGINE1_STARTER_START, 0);
    // Only the starter runs for these 15 s. N2 must end between 18 % and 30 %, with no fuel flow.
    s.run_for(15.0);
    // Dry motoring: the starter turns the core, nothing burns.
    EXPECT_GT(s.get(ENGINE1_N2), 18 * PCT);
    EXPECT_LT(s.get(ENGINE1_N2), 30 * PCT);
    EXPECT_EQ(s.get(ENGINE1_RUNNING), 0);
    EXPECT_EQ(s.get(ENGINE1_FUEL_FLOW), 0);
    EXPECT_EQ(s.get(ENGINE2_N2), 0) << "the other engine stays still";

    s.key_event(KEY_ENGINE1_FUEL_CONTROL_RUN, 0);
    // lit_at is counted from when the fuel control is set to run, not from when the starter
    // engaged.
    double lit_at = -1, egt_peak = 0;
    const double t0 = s.time_s();
    run(s, 60.0, [&] {
        if (lit_at < 0 && s.get(ENGINE1_RUNNING) == 1.0) lit_at = s.time_s() - t0;
        // egt_peak uses the same 860 / 16384 scaling as the thresholds below.
        egt_peak = std::max(egt_peak, s.get(ENGINE1_EGT) * 860 / 16384);
    });
    EXPECT_GT(lit_at, 1.0) << "light-off takes a moment";
    EXPECT_LT(lit_at, 5.0);
    EXPECT_GT(egt_peak, 450) << "the start peak";
    EXPECT_NEAR(s.get(ENGINE1_N2) / PCT, 59, 1);
    EXPECT_NEAR(s.get(ENGINE1_N1) / PCT, 21, 1);
    const double egt = s.get(ENGINE1_EGT) * 860 / 16384;
    EXPECT_GT(egt, 350);
    EXPECT_LT(egt, egt_peak);
    EXPECT_NEAR(s.get(ENGINE1_FUEL_FLOW) / 2.352, 1000, 50);
    EXPECT_GT(s.get(ENGINE1_OIL_PRESSURE), 3000) << "above the low-pressure message";
    EXPECT_NEAR(s.get(ENGINE1_HYDRAULIC_PRESSURE) * 0.2573588547530964, 3000, 1);
    EXPECT_GT(s.get(ENGINE1_PRESSURE_RATIO), 10240);
    EXPECT_EQ(s.get_int(ENGINE1_STARTER_SWITCH), 0) << "the starter lets go at cut-out";
    // Engine 2 was never started, so engine 1's oil must be warmer.
    EXPECT_GT(s.get(ENGINE1_OIL_TEMPERATURE), s.get(ENGINE2_OIL_TEMPERATURE));

    s.key_event(KEY_ENGINE1_FUEL_CONTROL_CUTOFF, 0);
    // A single step must be enough for RUNNING and fuel flow to drop to 0 after cutoff. The
    // spool-down is then checked 60 s later.
    s.step();
    EXPECT_EQ(s.get(ENGINE1_RUNNING), 0);
    EXPECT_EQ(s.get(ENGINE1_FUEL_FLOW), 0);
    s.run_for(60.0);
    EXPECT_LT(s.get(ENGINE1_N2), 1 * PCT);
    EXPECT_LT(s.get(ENGINE1_OIL_PRESSURE), 3000);
    EXPECT_LT(s.get(ENGINE1_HYDRAULIC_PRESSURE) * 0.2573588547530964, 200);
}

TEST(SimEngines, NoFuelNoLightOff) {
    Simulation s = from_state("cold_and_dark.toml");  // fuel selector off: no pump runs
    s.key_event(KEY_ENGINE2_STARTER_START, 0);
    s.key_event(KEY_ENGINE2_FUEL_CONTROL_RUN, 0);
    s.run_for(60.0);
    EXPECT_EQ(s.get(ENGINE2_RUNNING), 0);
    EXPECT_EQ(s.get(ENGINE2_FUEL_FLOW), 0);
}

TEST(SimEngines, ThrustFollowsTheLeversAndReverseNeedsTheGround) {
    struct Case {
        const char* what;
        // The lever word is unsigned, so the -4096 reverse setting is passed as its
        // two's-complement value, 2^32 - 4096.
        uint32_t lever_word;
        double on_ground, n1_low, n1_high;
    } cases[] = {
        {"full forward", 16384, 1, 98, 102},
        {"half forward", 8192, 1, 55, 65},
        {"full reverse on the ground", static_cast<uint32_t>(-4096), 1, 65, 72},
        {"reverse in the air stays at idle", static_cast<uint32_t>(-4096), 0, 20, 22},
    };
    for (auto& c : cases) {
        Simulation s = from_state("ready_for_takeoff.toml");
        s.set(ON_GROUND, c.on_ground);
        if (c.on_ground == 0) s.set(ALTITUDE, 5000);
        s.key_event(KEY_THROTTLE_SET, c.lever_word);
        s.run_for(1.0);
        // The spool-up check applies only to targets above 30 %, since the idle case is already
        // near its band.
        if (c.n1_low > 30) {
            EXPECT_LT(s.get(ENGINE1_N1) / PCT, c.n1_low) << c.what << ": spools, not instant";
        }
        s.run_for(30.0);
        EXPECT_GE(s.get(ENGINE1_N1) / PCT, c.n1_low) << c.what;
        EXPECT_LE(s.get(ENGINE1_N1) / PCT, c.n1_high) << c.what;
        EXPECT_LT(s.get(ENGINE1_EGT), 16384) << c.what << ": below the EGT limit";
        // KEY_THROTTLE_SET must leave both engines at exactly the same N1.
        EXPECT_EQ(s.get(ENGINE1_N1), s.get(ENGINE2_N1)) << c.what;
    }
}

// Fuel burns by the flow the engines report, from the tanks the selector and crossfeed connect; the
// fuel that leaves the tanks is exactly the fuel burned.
TEST(SimFuel, BurnConservesMassAcrossSelectorAndCrossfeed) {
    struct Case {
        const char* what;
        int32_t selector, crossfeed;
        double center;
        // The selector and crossfeed codes are given only by the case names. The flags say which
        // tanks must lose fuel and whether engine 2 keeps running.
        bool left_burns, right_burns, center_burns, engine2_runs;
    } cases[] = {
        {"all, center first", 1, 0, 2000, false, false, true, true},
        {"all, center empty", 1, 0, 0, true, true, false, true},
        {"center pumps", 6, 0, 2000, false, false, true, true},
        {"left aft alone starves engine 2", 2, 0, 0, true, false, false, false},
        {"left aft with crossfeed feeds both", 2, 1, 0, true, false, false, true},
        {"right forward with aft crossfeed", 5, 2, 0, false, true, false, true},
        {"left pump with center fuel unpumped", 4, 0, 2000, true, false, false, false},
    };
    for (auto& c : cases) {
        Simulation s = from_state("ready_for_takeoff.toml");
        s.set_int(FUEL_TANK_SELECTOR, c.selector);
        s.set_int(FUEL_CROSSFEED, c.crossfeed);
        s.set(FUEL_QUANTITY_CENTER, c.center);
        s.key_event(KEY_THROTTLE_SET, 12000);
        const double left0 = s.get(FUEL_QUANTITY_LEFT_MAIN), right0 = s.get(FUEL_QUANTITY_RIGHT_MAIN);
        const double total0 = left0 + right0 + c.center;
        double burned = 0;
        run(s, 120.0, [&] {
            // The reported flows are integrated step by step. Dividing by 3600 and multiplying by
            // STEP_S turns an hourly rate into fuel per step.
            burned += (s.get(ENGINE1_FUEL_FLOW) + s.get(ENGINE2_FUEL_FLOW)) / 2.352 / 6.6 / 3600 * sim::STEP_S;
        });
        const double total = s.get(FUEL_QUANTITY_LEFT_MAIN) + s.get(FUEL_QUANTITY_RIGHT_MAIN) + s.get(FUEL_QUANTITY_CENTER);
        // Requiring more than 10 burned keeps the conservation check from passing with nothing
        // burned.
        EXPECT_GT(burned, 10) << c.what;
        // The tolerance is relative, 1e-9 of the starting total, so the tank loss must equal the
        // summed burn almost to rounding.
        EXPECT_NEAR(total0 - total, burned, 1e-9 * total0) << c.what;
        EXPECT_EQ(s.get(FUEL_QUANTITY_LEFT_MAIN) < left0, c.left_burns) << c.what;
        EXPECT_EQ(s.get(FUEL_QUANTITY_RIGHT_MAIN) < right0, c.right_burns) << c.what;
        EXPECT_EQ(s.get(FUEL_QUANTITY_CENTER) < c.center, c.center_burns) << c.what;
        EXPECT_EQ(s.get(ENGINE2_RUNNING) == 1.0, c.engine2_runs) << c.what;
        EXPECT_EQ(s.get(ENGINE1_RUNNING), 1.0) << c.what;
    }
}

TEST(SimFuel, ATankRunsDryToExactlyZeroAndTheEnginesStop) {
    Simulation s = from_state("ready_for_takeoff.toml");
    s.set_int(FUEL_TANK_SELECTOR, 2);
    s.set_int(FUEL_CROSSFEED, 1);
    s.set(FUEL_QUANTITY_CENTER, 0);
    // With only 1 unit in the left main, the tank runs dry. It must reach exactly 0, not a small
    // negative, and both engines then stop.
    s.set(FUEL_QUANTITY_LEFT_MAIN, 1.0);
    const double right0 = s.get(FUEL_QUANTITY_RIGHT_MAIN);
    s.run_for(60.0);
    EXPECT_EQ(s.get(FUEL_QUANTITY_LEFT_MAIN), 0.0);
    EXPECT_EQ(s.get(FUEL_QUANTITY_RIGHT_MAIN), right0) << "its pumps are off";
    EXPECT_EQ(s.get(ENGINE1_RUNNING), 0);
    EXPECT_EQ(s.get(ENGINE2_RUNNING), 0);
}

TEST(SimTime, TickCounterAndSimRate) {
    Simulation s;
    s.run_for(10.0);
    // Ticks counted over 10 s are floor(10 × TICK_HZ).
    EXPECT_EQ(s.get(TICK_COUNTER), std::floor(10.0 * sim::TICK_HZ));

    Simulation a, b;
    a.set(SIM_RATE, 4.0);
    b.set(SIM_RATE, 4.0);
    a.advance(1.0);
    // With SIM_RATE 4, 1 s of wall time is 4 s simulated. One call of 1.0 and fifty calls of 0.02
    // must give the same step count, so how wall time is sliced does not matter.
    for (int k = 0; k < 50; ++k) b.advance(0.02);
    EXPECT_NEAR(a.time_s(), 4.0, sim::STEP_S);
    EXPECT_EQ(a.steps(), b.steps());
    s.set(SIM_RATE, 0.25);
    const uint64_t before = s.steps();
    s.advance(1.0);
    // At rate 0.25, 1 s of wall time advances 0.25 s simulated, within one step.
    EXPECT_NEAR((s.steps() - before) * sim::STEP_S, 0.25, sim::STEP_S);
}

// Two runs with the same inputs give the same variable table at every step, bit for bit.
TEST(SimDeterminism, SameInputsSameHistory) {
    auto history = [] {
        Simulation s = from_state("cold_and_dark.toml");
        std::vector<unsigned char> bytes;
        const std::pair<int, uint32_t> inputs[] = {
            {10, KEY_FUEL_SELECTOR_ALL},   {20, KEY_ENGINE1_STARTER_START},   {400, KEY_ENGINE1_FUEL_CONTROL_RUN},
            {500, KEY_ENGINE2_STARTER_START}, {900, KEY_ENGINE2_FUEL_CONTROL_RUN}, {2000, KEY_FLAPS_INC},
            {2100, KEY_CROSSFEED_FWD},     {2500, KEY_THROTTLE_SET},
        };
        // 3000 steps with key events at fixed step indices. KEY_THROTTLE_SET is sent with 9000 and
        // every other event with 1.
        for (int k = 0; k < 3000; ++k) {
            for (auto [at, key] : inputs)
                if (at == k) s.key_event(key, key == KEY_THROTTLE_SET ? 9000 : 1);
            s.step();
            // Tokens 1 to MAX_TOKEN - 1 are read after every step, and 8 bytes of each value are
            // appended. The three identifier variables are left out.
            for (int32_t t = 1; t < sim::MAX_TOKEN; ++t) {
                const tarvik::TokenValue v = s.read(t);
                if (t == ADF_IDENTIFIER || t == NAV1_IDENTIFIER || t == NAV2_IDENTIFIER) continue;
                bytes.insert(bytes.end(), v.bytes, v.bytes + 8);
            }
        }
        return bytes;
    };
    const auto a = history(), b = history();
    ASSERT_EQ(a.size(), b.size());
    // EXPECT_TRUE(a == b) reports only a boolean on failure, instead of printing the large byte
    // vectors.
    EXPECT_TRUE(a == b);
}

}  // namespace
