// Scenarios: the files that come with the project flown without a panel, the runner's timing rules,
// determinism, and the messages for bad files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sim/scenario.h"
#include "sim/world.h"

namespace {

using namespace tarvik;

// Built from the compile-time TARVIK_SOURCE_DIR. The trailing slash lets file names be appended
// directly.
const std::string SCENARIOS = std::string(TARVIK_SOURCE_DIR) + "/scenarios/";

// What one scenario run produced. Each row holds the time followed by the variables in the
// scenario's log_tokens order. The capture and touchdown flags latch once set.
struct Flown {
    std::vector<std::vector<double>> rows;
    size_t skipped_clicks = 0;
    bool loc_captured = false, gs_captured = false, touched_down = false;
    double touchdown_right_m = 0, touchdown_past_threshold_m = 0;
};

// Lateral and along-runway position relative to the runway 27 threshold.
void runway_frame(const sim::Simulation& s, double& right_m, double& past_m) {
    const double c = sim::world().runway.course_true_deg * M_PI / 180;
    const double e = s.flight().east_m, n = s.flight().north_m;
    // Projects east/north onto the unit vector (sin c, cos c) of the true course, and onto that
    // vector turned 90° clockwise for right_m. This treats the flight's east/north origin as the
    // threshold. With course 270, a point at e = -500, n = 10 gives past 500 and right 10, because
    // north is to the right of a westbound aircraft.
    past_m = e * std::sin(c) + n * std::cos(c);
    right_m = e * std::cos(c) - n * std::sin(c);
}

// Uses EXPECT rather than ASSERT, so a load, prepare or run failure is recorded but whatever was
// collected is still returned.
Flown fly(const std::string& file) {
    Flown out;
    sim::Scenario sc;
    auto st = sim::load_scenario(file, sc);
    EXPECT_TRUE(st) << st.message;
    sim::Simulation s;
    EXPECT_TRUE(sim::prepare(sc, s));
    sim::ScenarioRun::Hooks hooks;
    hooks.log_row = [&] {
        std::vector<double> row{s.time_s()};
        for (int32_t t : sc.log_tokens) row.push_back(s.get(t));
        out.rows.push_back(row);
        // The localizer capture is inferred from the autopilot variables: approach hold on while
        // heading hold has been dropped. The glideslope capture is inferred the same way from
        // glideslope hold and altitude hold.
        out.loc_captured |= s.get(AUTOPILOT_APPROACH_HOLD) == 1 && s.get(AUTOPILOT_HEADING_HOLD) == 0;
        out.gs_captured |= s.get(AUTOPILOT_GLIDESLOPE_HOLD) == 1 && s.get(AUTOPILOT_ALTITUDE_HOLD) == 0;
    };
    hooks.host_tick = [&] {
        // The 30 s guard keeps a run that is on the ground in its first 30 s from recording that
        // as the touchdown.
        if (!out.touched_down && s.get(ON_GROUND) == 1 && s.time_s() > 30) {
            out.touched_down = true;
            runway_frame(s, out.touchdown_right_m, out.touchdown_past_threshold_m);
        }
    };
    sim::ScenarioRun run(sc, s, s, hooks);
    st = run.run();
    EXPECT_TRUE(st) << st.message;
    // Read after run() returns, since the count covers the whole run.
    out.skipped_clicks = run.skipped_clicks();
    return out;
}

TEST(ScenarioIls, CapturesBothBeamsLandsOnTheCentrelineAndStops) {
    sim::Scenario sc;
    ASSERT_TRUE(sim::load_scenario(SCENARIOS + "ils_approach.toml", sc));
    sim::Simulation s;
    ASSERT_TRUE(sim::prepare(sc, s));
    bool loc = false, gs = false;
    double touchdown_right = 1e9, touchdown_past = -1e9, worst_gs_after_capture = 0;
    bool landed = false;
    sim::ScenarioRun::Hooks hooks;
    hooks.host_tick = [&] {
        // This test reads the autopilot's own capture flags instead of inferring them from the
        // hold variables as fly() does.
        loc |= s.autopilot().loc_captured;
        if (s.autopilot().gs_captured && !gs) gs = true;
        // The deviation is sampled only after the glideslope capture, while airborne, and while
        // ALTITUDE - 120 is above 300. That is the range the message below calls down to 300 ft.
        if (gs && s.get(ON_GROUND) == 0 && (s.get(ALTITUDE) - 120) > 300)
            worst_gs_after_capture = std::max(worst_gs_after_capture, std::fabs(s.get(NAV1_GLIDESLOPE_DEVIATION)));
        // Only the first tick on the ground is taken as the touchdown point. Later ticks during
        // the rollout are ignored.
        if (!landed && s.get(ON_GROUND) == 1) {
            landed = true;
            runway_frame(s, touchdown_right, touchdown_past);
        }
    };
    sim::ScenarioRun run(sc, s, s, hooks);
    ASSERT_TRUE(run.run());
    EXPECT_TRUE(loc);
    EXPECT_TRUE(gs);
    EXPECT_EQ(s.get(AUTOPILOT_HEADING_HOLD), 0.0) << "the localizer capture dropped HDG";
    EXPECT_EQ(s.get(AUTOPILOT_ALTITUDE_HOLD), 0.0) << "the glideslope capture dropped ALT";
    // 40 is about a third of the 127 full-scale deflection.
    EXPECT_LT(worst_gs_after_capture, 40) << "tracked within a third of full scale down to 300 ft";
    ASSERT_TRUE(landed);
    EXPECT_LT(std::fabs(touchdown_right), 3.0) << "touchdown on the centreline";
    EXPECT_GT(touchdown_past, 150);
    EXPECT_LT(touchdown_past, 900) << "in the touchdown zone";
    double right, past;
    runway_frame(s, right, past);
    EXPECT_LT(std::fabs(right), 3.0) << "stopped on the centreline";
    EXPECT_LT(past, sim::world().runway.length_m);
    EXPECT_LT(s.flight().ground_mps, 0.5) << "the autobrake stopped it";
    // Exactly two click actions cannot run without a panel. A different count means a click was
    // added, removed or newly handled.
    EXPECT_EQ(run.skipped_clicks(), 2u) << "the autobrake selector and the A/P button need the panel";
}

TEST(ScenarioRuns, SameScenarioSameHistory) {
    for (const char* name : {"ils_approach.toml", "takeoff_climb.toml"}) {
        // Each file is flown twice from scratch. The logged rows must match exactly, with no
        // tolerance, because == compares every double.
        const Flown a = fly(SCENARIOS + name), b = fly(SCENARIOS + name);
        // Without this check, two empty histories would compare equal and the test would pass
        // trivially.
        ASSERT_FALSE(a.rows.empty());
        EXPECT_EQ(a.rows, b.rows) << name;
    }
}

TEST(ScenarioRuns, EngineStartBringsBothEnginesToIdle) {
    sim::Scenario sc;
    ASSERT_TRUE(sim::load_scenario(SCENARIOS + "engine_start.toml", sc));
    sim::Simulation s;
    ASSERT_TRUE(sim::prepare(sc, s));
    EXPECT_EQ(s.get(ENGINE1_RUNNING), 0.0);
    // No hooks are given, so the run neither logs nor captures.
    sim::ScenarioRun run(sc, s, s, {});
    ASSERT_TRUE(run.run());
    for (int32_t t : {ENGINE1_RUNNING, ENGINE2_RUNNING}) EXPECT_EQ(s.get(t), 1.0);
    // Dividing by 163.84 (16384 / 100) turns the raw value into percent, so 59 % is about 9667
    // raw.
    for (int32_t t : {ENGINE1_N2, ENGINE2_N2}) EXPECT_NEAR(s.get(t) / 163.84, 59, 2);
    EXPECT_EQ(s.get_int(ENGINE1_STARTER_SWITCH), 2);
    EXPECT_EQ(s.get(ON_GROUND), 1.0);
    EXPECT_LT(s.flight().ground_mps, 0.01) << "the parking brake held it";
}

// The runner's rules: `at` in whole steps, `when` holding back an action, `every` and `until`,
// captures firing once, and log rows every `log_every`.
TEST(ScenarioRuns, TimingOfActionsCapturesAndRows) {
    // The key action fires at 1, 2, 3 and 4 s and not at 5, which is past the 4.5 s until. The set
    // action is due at 0 but is held back until the heading reaches 3, at about 3 s. The capture
    // then sees 7000 and must fire once only. Logging every 2 s over 10 s gives rows at 0, 2, 4,
    // 6, 8 and 10 s.
    const char* text = R"(
duration = 10
log_every = 2
[[action]]
at = 1
key = "KEY_AP_SELECTED_HEADING_INC"
every = 1
until = 4.5
[[action]]
at = 0
when = "AUTOPILOT_SELECTED_HEADING >= 3"
set = { AUTOPILOT_SELECTED_ALTITUDE = 7000 }
[[capture]]
when = "AUTOPILOT_SELECTED_ALTITUDE == 7000"
name = "seven"
)";
    sim::Scenario sc;
    ASSERT_TRUE(sim::parse_scenario(text, "timing.toml", sc));
    sim::Simulation s;
    // The heading starts at 0 so that it counts the key events; the final 4.0 is checked on that
    // basis.
    s.set(AUTOPILOT_SELECTED_HEADING, 0);
    ASSERT_TRUE(sim::prepare(sc, s));
    std::vector<double> captures, rows, heading_at_row;
    sim::ScenarioRun::Hooks hooks;
    hooks.capture = [&](const sim::ScenarioCapture& c) {
        EXPECT_EQ(c.name, "seven");
        captures.push_back(s.time_s());
        // The capture hook reports success to the runner.
        return host::Status::success();
    };
    hooks.log_row = [&] {
        rows.push_back(s.time_s());
        heading_at_row.push_back(s.get(AUTOPILOT_SELECTED_HEADING));
    };
    sim::ScenarioRun run(sc, s, s, hooks);
    ASSERT_TRUE(run.run());
    EXPECT_EQ(s.get(AUTOPILOT_SELECTED_HEADING), 4.0) << "fired at 1, 2, 3 and 4 s, not after 4.5";
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_NEAR(captures[0], 3.0, 2 * sim::STEP_S);
    ASSERT_EQ(rows.size(), 6u) << "0, 2, 4, 6, 8, 10 s";
    EXPECT_EQ(rows[0], 0.0);
    EXPECT_NEAR(rows[5], 10.0, sim::STEP_S);
    // The row at 2 s shows 1, so the increment due at 2 s has not yet been applied when the row is
    // taken.
    EXPECT_EQ(heading_at_row[1], 1.0) << "a row shows the instant as it begins, before that instant's actions";
}

TEST(ScenarioFiles, BadFilesNameTheFileLineAndProblem) {
    struct Case {
        const char* text;
        const char* where;
        const char* problem;
    } cases[] = {
        {"duration = 10\n[variables]\nNO_SUCH = 1\n", "bad.toml:3:", "unknown variable 'NO_SUCH'"},
        {"duration = 10\n\n[[action]]\nat = 1\nkey = \"KEY_NOPE\"\n", "bad.toml:3:", "unknown key event 'KEY_NOPE'"},
        {"duration = 10\n[[action]]\nat = 1\n", "bad.toml:2:", "exactly one of click, key or set"},
        {"duration = 10\n[[action]]\nkey = \"KEY_GEAR_TOGGLE\"\nclick = { gauge = \"G\", x = 1, y = 2 }\n", "bad.toml:2:", "exactly one"},
        {"duration = 10\n[[action]]\nclick = { gauge = \"G\", x = 1 }\n", "bad.toml:2:", "click y"},
        {"duration = 10\n[[action]]\nat = -3\nkey = \"KEY_GEAR_TOGGLE\"\n", "bad.toml:2:", "at wants seconds"},
        {"duration = 10\n[[action]]\nwhen = \"AIRSPEED ~ 3\"\nkey = \"KEY_GEAR_TOGGLE\"\n", "bad.toml:2:", "NAME OP NUMBER"},
        {"duration = 10\n[[action]]\nwhen = \"NAV1_IDENTIFIER == 3\"\nkey = \"KEY_GEAR_TOGGLE\"\n", "bad.toml:2:", "text variable"},
        {"duration = 10\n[[capture]]\nname = \"../x\"\n", "bad.toml:2:", "names a file"},
        {"description = \"x\"\n", "bad.toml:1:", "wants a duration"},
        {"duration = 10\nspeed = 3\n", "bad.toml:2:", "unknown entry 'speed'"},
        {"duration = 10\nstate = \"no_such_state\"\n", "bad.toml:2:", "no state 'no_such_state'"},
        {"duration = 10\n[position]\neast_m = 1\ndistance_nm = 3\n", "bad.toml:2:", "position wants"},
        {"duration = 10\n[variables]\nNAV1_TO_FROM = 1.5\n", "bad.toml:3:", "whole number"},
        {"duration = 10\nlog = [\"AIRSPEED\", \"SPEEED\"]\n", "bad.toml:2:", "unknown variable 'SPEEED'"},
        {"duration = [1\n", "bad.toml:1:", ""},
    };
    for (auto& c : cases) {
        sim::Scenario sc;
        const host::Status st = sim::parse_scenario(c.text, "bad.toml", sc);
        ASSERT_FALSE(st) << c.text;
        // rfind(where, 0) == 0 holds only when the message begins with "file:line:".
        EXPECT_EQ(st.message.rfind(c.where, 0), 0u) << st.message;
        // The last case has an empty problem, which find always matches, so only its location is
        // checked.
        EXPECT_NE(st.message.find(c.problem), std::string::npos) << st.message;
    }
    sim::Scenario sc;
    const host::Status missing = sim::load_scenario("/no/such/file.toml", sc);
    EXPECT_FALSE(missing);
    // When the file cannot be opened, the message must still contain the path that was asked for.
    EXPECT_NE(missing.message.find("/no/such/file.toml"), std::string::npos);
}

}  // namespace
