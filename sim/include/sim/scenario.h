// Scenarios: a flight as data. A TOML file gives the initial state, timed actions and captures:
//
//     description = "ILS approach, runway 27"
//     state = "cruise"                 # optional: a state of the simulation's own, or a file beside this one
//     duration = 420                   # simulated seconds
//     log_every = 1.0                  # seconds between rows of the variable log (default 1)
//     log = ["ON_GROUND", "AIRSPEED"]  # the variables logged (default: the flight's key variables)
//
//     [position]                       # where the aircraft starts: metres east and north of the
//     east_m = 20000                   # runway 27 threshold, or distance_nm before it on the extended
//     north_m = 1500                   # centreline with right_m to its right
//
//     [variables]                      # as in a state file, applied after the base state
//     ALTITUDE = 3000
//
//     [[action]]
//     at = 12.5                        # seconds from the start (default 0)
//     when = "ON_GROUND == 1"          # optional: and not before this holds (a list: all of them)
//     every = 0.25                     # optional: again every so often while `when` holds ...
//     until = 400                      # ... up to this time (default: the end)
//     click = { gauge = "TARVIK_AUTOPILOT", x = 277, y = 44 }   # one of: a click at a gauge-frame point,
//     key = "KEY_BRAKES_SET"                                     # a key event by name
//     param = 8000                                               #   with its parameter (default 0),
//     set = { FLAPS_LEVER_POSITION = 16383 }                     # or variables set directly
//
//     [[capture]]
//     at = 60                          # a picture of the panel; `when` as for actions
//     name = "localizer"
//
// Conditions compare one variable with a number: NAME OP NUMBER with OP one of < <= > >= == !=.
// Times run on the simulation's fixed step: a time falls due at the first step that reaches it.
// A file that does not parse, an unknown name or a value of the wrong kind is an error naming the
// file and line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/status.h"
#include "host/variables.h"
#include "sim/simulation.h"
#include "sim/state_file.h"

namespace sim {

struct Condition {
    enum class Op { LT, LE, GT, GE, EQ, NE };
    int32_t token = 0;
    bool integer = false;  // compare the 32-bit integer form
    Op op = Op::EQ;
    double value = 0;
    bool holds(const Simulation& s) const;
};

struct ScenarioAction {
    enum class Kind { CLICK, KEY, SET };
    Kind kind = Kind::KEY;
    int line = 0;
    uint64_t at_step = 0;
    uint64_t every_steps = 0;  // 0: once
    uint64_t until_step = UINT64_MAX;
    std::vector<Condition> when;
    std::string gauge;  // click
    int32_t x = 0, y = 0;
    uint32_t key = 0, param = 0;  // key
    std::vector<Assignment> sets;  // set
    std::string describe() const;  // for the event log
};

struct ScenarioCapture {
    std::string name;
    int line = 0;
    uint64_t at_step = 0;
    std::vector<Condition> when;
};

struct Scenario {
    std::string source;  // the file as named in messages
    std::string description;
    std::filesystem::path base_state;  // empty: none
    std::vector<Assignment> variables;
    bool has_position = false;
    double east_m = 0, north_m = 0;
    uint64_t duration_steps = 0;
    uint64_t log_every_steps = 0;
    std::vector<int32_t> log_tokens;
    std::vector<ScenarioAction> actions;
    std::vector<ScenarioCapture> captures;

    double duration_s() const { return static_cast<double>(duration_steps) * STEP_S; }
};

// The variables logged when a scenario names none.
const std::vector<int32_t>& default_log_tokens();

// `text` read from `source`; a base state named by a relative path is looked for beside `source`.
host::Status parse_scenario(std::string_view text, const std::string& source, Scenario& out);
host::Status load_scenario(const std::filesystem::path& file, Scenario& out);

// The scenario's initial state: base state, variables, position; the radios follow.
host::Status prepare(const Scenario& sc, Simulation& s);

// Runs a prepared scenario step by step. Key events go through `keys` (which should reach the
// simulation); the hooks do what the simulation cannot: clicks on gauges, the host's update at each
// host tick, pictures and log rows. A hook left empty is skipped (a click then counts as skipped).
class ScenarioRun {
public:
    struct Hooks {
        std::function<host::Status(const ScenarioAction&)> click;
        std::function<void()> host_tick;  // after every step that ends a host tick
        std::function<host::Status(const ScenarioCapture&)> capture;
        std::function<void()> log_row;
        std::function<void(const ScenarioAction&)> acted;  // after each action taken
    };

    ScenarioRun(const Scenario& sc, Simulation& s, host::KeySink& keys, Hooks hooks);

    // One step and what falls due around it; `done` is set once the duration is flown.
    host::Status step(bool& done);
    // Every remaining step.
    host::Status run();

    uint64_t steps() const { return step_; }
    double time_s() const { return static_cast<double>(step_) * STEP_S; }
    size_t skipped_clicks() const { return skipped_clicks_; }

private:
    host::Status act(uint64_t step);

    const Scenario& sc_;
    Simulation& sim_;
    host::KeySink& keys_;
    Hooks hooks_;
    uint64_t step_ = 0;
    std::vector<uint64_t> next_due_;  // per action: the step it next falls due, UINT64_MAX when done
    std::vector<bool> captured_;
    size_t skipped_clicks_ = 0;
    bool started_ = false;
};

}  // namespace sim
