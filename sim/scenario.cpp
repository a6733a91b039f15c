// Scenario files and their runner.
//
// [SECTION] Conditions
// [SECTION] Parsing
// [SECTION] Running
#include "sim/scenario.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <toml++/toml.h>

#include "host/catalogue.h"
#include "sim/world.h"
#include "state_detail.h"
#include "tarvik/numeric.h"

namespace sim {

namespace {

// Upper bound for every time that read_seconds accepts (duration, at, every, until, log_every):
// six hours, 21600 s.
constexpr double MAX_DURATION_S = 6 * 3600.0;

// Builds the error text as "AT: WHAT"; AT is usually the "file:line" that where() gives for a TOML
// node.
host::Status fail(const std::string& at, const std::string& what) { return host::Status::error(at + ": " + what); }

// Seconds as whole steps: a time falls due at the first step that reaches it.
uint64_t to_steps(double seconds) { return static_cast<uint64_t>(std::ceil(seconds / STEP_S - 1e-9)); }

}  // namespace

// [SECTION] Conditions

bool Condition::holds(const Simulation& s) const {
    // Variables of integer form are read through get_int and widened, so one double comparison
    // serves every form. EQ and NE compare exactly, so an equality on a double variable holds only
    // when the value is exactly that number.
    const double v = integer ? static_cast<double>(s.get_int(token)) : s.get(token);
    switch (op) {
        case Op::LT: return v < value;
        case Op::LE: return v <= value;
        case Op::GT: return v > value;
        case Op::GE: return v >= value;
        case Op::EQ: return v == value;
        case Op::NE: return v != value;
    }
    // Reached only if op holds a value outside the enum.
    return false;
}

namespace {

// Splits "NAME OP NUMBER" at the leftmost operator. At a tie in position the longer symbol wins,
// so "ALTITUDE>=1500" splits at ">=" and not at ">". Spaces and tabs around the name and the
// number are trimmed.
host::Status parse_condition(std::string_view text, const std::string& at, Condition& out) {
    static constexpr std::pair<std::string_view, Condition::Op> OPS[] = {
        {"<=", Condition::Op::LE}, {">=", Condition::Op::GE}, {"==", Condition::Op::EQ},
        {"!=", Condition::Op::NE}, {"<", Condition::Op::LT},  {">", Condition::Op::GT},
    };
    // pos stays npos until some operator is found; len is the matched symbol's length, used to cut
    // the number off after it.
    size_t pos = std::string_view::npos, len = 0;
    for (auto& [sym, op] : OPS) {
        const size_t p = text.find(sym);
        if (p != std::string_view::npos && (pos == std::string_view::npos || p < pos || (p == pos && sym.size() > len))) {
            pos = p;
            len = sym.size();
            out.op = op;
        }
    }
    if (pos == std::string_view::npos)
        return fail(at, "condition '" + std::string(text) + "' wants NAME OP NUMBER with OP one of < <= > >= == !=");
    auto trim = [](std::string_view v) {
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
        return v;
    };
    const std::string name(trim(text.substr(0, pos)));
    const std::string number(trim(text.substr(pos + len)));
    const host::VariableInfo* info = host::find_variable(name);
    if (!info) return fail(at, "unknown variable '" + name + "' in condition");
    // A text variable has no number to compare, so it is rejected here rather than at run time.
    if (info->form == tarvik::VarForm::TEXT) return fail(at, "condition on text variable " + name);
    char* end = nullptr;
    // strtod must consume the whole trimmed number: "ALTITUDE > 1500 ft" fails because end stops
    // at 'f'. An empty number or a non-finite value fails too.
    out.value = std::strtod(number.c_str(), &end);
    if (number.empty() || *end || !std::isfinite(out.value)) return fail(at, "condition '" + std::string(text) + "' wants a number after " + name);
    out.token = info->token;
    // Any non-double form, BCD words included, is compared through get_int, so a condition on a
    // BCD variable compares the raw word.
    out.integer = info->form != tarvik::VarForm::DOUBLE;
    return {};
}

// A missing node adds no conditions, so the action or capture is ready whenever it is due. A
// single string adds one condition, an array adds one per element. On an error the whole parse
// fails, even though earlier conditions were already appended.
host::Status read_when(const toml::node* node, const std::string& at, std::vector<Condition>& out) {
    if (!node) return {};
    if (auto s = node->as_string()) {
        Condition c;
        if (auto st = parse_condition(s->get(), at, c); !st) return st;
        out.push_back(c);
        return {};
    }
    if (auto arr = node->as_array()) {
        for (auto& item : *arr) {
            if (!item.is_string()) return fail(at, "when wants a condition or a list of conditions in quotes");
            Condition c;
            if (auto st = parse_condition(item.as_string()->get(), at, c); !st) return st;
            out.push_back(c);
        }
        return {};
    }
    return fail(at, "when wants a condition or a list of conditions in quotes");
}

// A time in seconds: a number from 0 to the longest scenario.
host::Status read_seconds(const toml::node* node, const std::string& at, const char* what, double& out) {
    // An absent key leaves out at the caller's default; for example until stays at -1, which
    // read_action takes to mean no until.
    if (!node) return {};
    std::optional<double> v = node->value<double>();
    if (!v || !std::isfinite(*v) || *v < 0 || *v > MAX_DURATION_S)
        return fail(at, std::string(what) + " wants seconds from 0 to " + std::to_string(static_cast<int>(MAX_DURATION_S)));
    out = *v;
    return {};
}

// Unlike read_seconds, a missing node is an error here, because v is null. Click x and y are
// therefore required, and param is read only when it is present.
host::Status read_int(const toml::node* node, const std::string& at, const char* what, int64_t lo, int64_t hi, int64_t& out) {
    auto v = node ? node->as_integer() : nullptr;
    if (!v || v->get() < lo || v->get() > hi)
        return fail(at, std::string(what) + " wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    out = v->get();
    return {};
}

// Returns at the first key not in the allowed list, locating the error at that key and listing the
// accepted names.
host::Status check_keys(const toml::table& t, std::initializer_list<std::string_view> allowed, const std::string& source, const char* what) {
    for (auto&& [key, node] : t) {
        if (std::find(allowed.begin(), allowed.end(), key.str()) != allowed.end()) continue;
        std::string list;
        for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        return fail(where(source, key.source()), "unknown entry '" + std::string(key.str()) + "' in " + what + " (expected " + list + ")");
    }
    return {};
}

host::Status read_action(const toml::table& t, const std::string& source, ScenarioAction& a) {
    const std::string at = where(source, t.source());
    // Keeps the action's line so that a failing click during the run can be reported against it.
    a.line = static_cast<int>(t.source().begin.line);
    if (auto st = check_keys(t, {"at", "when", "every", "until", "click", "key", "param", "set"}, source, "an action"); !st) return st;
    double at_s = 0, every_s = 0, until_s = -1;
    if (auto st = read_seconds(t.get("at"), at, "at", at_s); !st) return st;
    if (auto st = read_seconds(t.get("every"), at, "every", every_s); !st) return st;
    if (auto st = read_seconds(t.get("until"), at, "until", until_s); !st) return st;
    // every must last at least one step; it is later rounded to the nearest whole number of steps.
    if (t.get("every") && every_s < STEP_S) return fail(at, "every wants at least one step (" + std::to_string(STEP_S) + " s)");
    // until only ends a repetition, so it is meaningless without every.
    if (t.get("until") && !t.get("every")) return fail(at, "until goes with every");
    if (auto st = read_when(t.get("when"), at, a.when); !st) return st;
    // at is rounded up to whole steps. With STEP_S = 0.5/18.2065 ≈ 0.02746 s, at = 1 gives 36.41
    // steps, so the action is due at step 37.
    a.at_step = to_steps(at_s);
    // For example every = 0.5 gives 0.5/0.02746 = 18.2, which llround makes 18 steps; the max
    // keeps at least 1. Zero marks a single action.
    a.every_steps = t.get("every") ? std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(every_s / STEP_S))) : 0;
    // UINT64_MAX stands for no end, so a repeating action without until repeats for the whole run.
    a.until_step = until_s >= 0 ? to_steps(until_s) : UINT64_MAX;

    // Each absent entry counts 0 and each present one counts 1, so the sum must be exactly 1.
    const int kinds = (t.get("click") != nullptr) + (t.get("key") != nullptr) + (t.get("set") != nullptr);
    if (kinds != 1) return fail(at, "an action wants exactly one of click, key or set");
    if (t.get("param") && !t.get("key")) return fail(at, "param goes with key");
    if (auto click = t.get("click")) {
        const toml::table* c = click->as_table();
        if (!c) return fail(at, "click wants { gauge = \"NAME\", x = X, y = Y }");
        if (auto st = check_keys(*c, {"gauge", "x", "y"}, source, "a click"); !st) return st;
        auto gauge = c->get_as<std::string>("gauge");
        if (!gauge || gauge->get().empty()) return fail(at, "click wants the gauge's name: gauge = \"TARVIK_AUTOPILOT\"");
        int64_t x = 0, y = 0;
        if (auto st = read_int(c->get("x"), at, "click x", -100000, 100000, x); !st) return st;
        if (auto st = read_int(c->get("y"), at, "click y", -100000, 100000, y); !st) return st;
        a.kind = ScenarioAction::Kind::CLICK;
        a.gauge = gauge->get();
        a.x = static_cast<int32_t>(x);
        a.y = static_cast<int32_t>(y);
    } else if (auto key = t.get("key")) {
        auto name = key->as_string();
        const host::KeyEventInfo* info = name ? host::find_key_event(name->get()) : nullptr;
        if (!info) return fail(at, name ? "unknown key event '" + name->get() + "'" : "key wants a key event's name in quotes");
        int64_t param = 0;
        if (t.get("param"))
            if (auto st = read_int(t.get("param"), at, "param", INT32_MIN, UINT32_MAX, param); !st) return st;
        a.kind = ScenarioAction::Kind::KEY;
        a.key = info->id;
        a.param = static_cast<uint32_t>(param);
    } else {
        // read_variable_table checks every entry into Assignments, so applying them during the run
        // cannot fail.
        const toml::table* set = t.get("set")->as_table();
        if (!set || set->empty()) return fail(at, "set wants { NAME = VALUE, ... }");
        a.kind = ScenarioAction::Kind::SET;
        if (auto st = read_variable_table(*set, source, a.sets); !st) return st;
    }
    return {};
}

}  // namespace

// Built once on first use. It is the log list of any scenario without a log entry.
const std::vector<int32_t>& default_log_tokens() {
    using namespace tarvik;
    static const std::vector<int32_t> tokens = {
        ON_GROUND, AIRSPEED, MACH, ALTITUDE, VERTICAL_SPEED, HEADING, PITCH_ANGLE, BANK_ANGLE,
        ENGINE1_N1, ENGINE2_N1, ENGINE1_THROTTLE_LEVER, FLAPS_POSITION, GEAR_POSITION_NOSE, SPOILERS_POSITION,
        BRAKE_POSITION, AUTOPILOT_MASTER, AUTOPILOT_HEADING_HOLD, AUTOPILOT_ALTITUDE_HOLD, AUTOPILOT_APPROACH_HOLD,
        AUTOPILOT_GLIDESLOPE_HOLD, AUTOPILOT_AIRSPEED_HOLD, NAV1_LOCALIZER_DEVIATION, NAV1_GLIDESLOPE_DEVIATION,
        NAV1_DME_DISTANCE, MARKER_BEACON, STALL_WARNING,
    };
    return tokens;
}

// A one-line summary of the action. A key's parameter is printed as signed, and a set lists only
// the variable names, not their values.
std::string ScenarioAction::describe() const {
    switch (kind) {
        case Kind::CLICK: return "click " + gauge + " " + std::to_string(x) + "," + std::to_string(y);
        case Kind::KEY: {
            const host::KeyEventInfo* info = host::find_key_event(key);
            return "key " + std::string(info ? info->name : "?") + " " + std::to_string(static_cast<int32_t>(param));
        }
        case Kind::SET: {
            std::string out = "set";
            for (auto& s : sets) out += " " + std::string(s.info->name);
            return out;
        }
    }
    return {};
}

// [SECTION] Parsing

host::Status parse_scenario(std::string_view text, const std::string& source, Scenario& out) {
    // out is reset first, so a failed parse leaves it holding only what was read before the error.
    out = Scenario{};
    out.source = source;
    toml::table root;
    try {
        root = toml::parse(text, std::string_view(source));
    } catch (const toml::parse_error& err) {
        return host::Status::error(where(source, err.source()) + ": " + std::string(err.description()));
    }
    if (auto st = check_keys(root, {"description", "state", "duration", "log_every", "log", "position", "variables", "action", "capture"},
                             source, "the scenario");
        !st)
        return st;
    const std::string top = source + ":1";
    if (auto d = root.get("description")) {
        if (!d->is_string()) return fail(where(source, d->source()), "description wants text");
        out.description = d->as_string()->get();
    }
    if (auto st = root.get("state")) {
        if (!st->is_string() || st->as_string()->get().empty()) return fail(where(source, st->source()), "state wants a state's name or file in quotes");
        const std::string name = st->as_string()->get();
        std::filesystem::path p = name;
        std::error_code ec;
        // A name without .toml is looked up as NAME.toml in states_folder(). A relative .toml path
        // resolves against the scenario's own folder: "s/a.toml" written in "x/run.toml" becomes
        // "x/s/a.toml".
        if (p.extension() != ".toml") p = states_folder() / (name + ".toml");
        else if (p.is_relative()) p = std::filesystem::path(source).parent_path() / p;
        // Only the file's existence is checked here; its contents are loaded and checked by
        // prepare through load_state.
        if (!std::filesystem::is_regular_file(p, ec)) return fail(where(source, st->source()), "no state '" + name + "' (looked for " + p.string() + ")");
        out.base_state = p;
    }
    double duration = 0;
    const toml::node* dn = root.get("duration");
    if (!dn) return fail(top, "the scenario wants a duration in seconds");
    if (auto st = read_seconds(dn, where(source, dn->source()), "duration", duration); !st) return st;
    // read_seconds accepts 0, but a scenario must run at least one step; the duration is rounded
    // up to whole steps.
    if (duration <= 0) return fail(where(source, dn->source()), "duration wants more than 0 seconds");
    out.duration_steps = to_steps(duration);
    double log_every = 1.0;
    if (auto n = root.get("log_every")) {
        if (auto st = read_seconds(n, where(source, n->source()), "log_every", log_every); !st) return st;
        if (log_every < STEP_S) return fail(where(source, n->source()), "log_every wants at least one step");
    }
    // The default of 1 s gives 36.41 steps, which rounds to a log row every 36 steps.
    out.log_every_steps = std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(log_every / STEP_S)));
    out.log_tokens = default_log_tokens();
    if (auto n = root.get("log")) {
        auto arr = n->as_array();
        if (!arr || arr->empty()) return fail(where(source, n->source()), "log wants a list of variable names");
        // A log list replaces the default tokens entirely rather than adding to them.
        out.log_tokens.clear();
        for (auto& item : *arr) {
            auto name = item.as_string();
            const host::VariableInfo* info = name ? host::find_variable(name->get()) : nullptr;
            if (!info) return fail(where(source, item.source()), name ? "unknown variable '" + name->get() + "' in log" : "log wants names in quotes");
            out.log_tokens.push_back(info->token);
        }
    }
    if (auto n = root.get("position")) {
        const toml::table* p = n->as_table();
        const std::string at = where(source, n->source());
        if (!p) return fail(at, "position wants a table");
        if (auto st = check_keys(*p, {"east_m", "north_m", "distance_nm", "right_m"}, source, "[position]"); !st) return st;
        // A key that is absent leaves v at its initial value, so east_m alone places the aircraft
        // at north_m 0.
        auto number = [&](const char* key, double& v) {
            if (auto node = p->get(key)) {
                auto x = node->value<double>();
                if (!x || !std::isfinite(*x) || std::fabs(*x) > 1e6) return fail(where(source, node->source()), std::string(key) + " wants a number");
                v = *x;
            }
            return host::Status::success();
        };
        const bool metres = p->get("east_m") || p->get("north_m");
        const bool along = p->get("distance_nm") || p->get("right_m");
        // Exactly one form is accepted: metres, or a distance along the approach. Mixing the two
        // forms, or giving neither, fails.
        if (metres == along) return fail(at, "position wants east_m and north_m, or distance_nm (and right_m)");
        if (metres) {
            if (auto st = number("east_m", out.east_m); !st) return st;
            if (auto st = number("north_m", out.north_m); !st) return st;
        } else {
            double dist = 0, right = 0;
            if (auto st = number("distance_nm", dist); !st) return st;
            if (auto st = number("right_m", right); !st) return st;
            // For example distance_nm = 4 puts the aircraft 7408 m before the threshold, at the
            // outer marker's distance in world.h.
            approach_point(dist * METRES_PER_NM, right, out.east_m, out.north_m);
        }
        out.has_position = true;
    }
    if (auto n = root.get("variables")) {
        const toml::table* vars = n->as_table();
        if (!vars) return fail(where(source, n->source()), "variables wants a table");
        if (auto st = read_variable_table(*vars, source, out.variables); !st) return st;
    }
    if (auto n = root.get("action")) {
        const toml::array* arr = n->as_array();
        // Only an array of tables is accepted; a single [action] table is not an array and is
        // rejected.
        if (!arr) return fail(where(source, n->source()), "actions are written [[action]]");
        for (auto& item : *arr) {
            const toml::table* t = item.as_table();
            if (!t) return fail(where(source, item.source()), "actions are written [[action]]");
            ScenarioAction a;
            if (auto st = read_action(*t, source, a); !st) return st;
            out.actions.push_back(std::move(a));
        }
    }
    if (auto n = root.get("capture")) {
        const toml::array* arr = n->as_array();
        if (!arr) return fail(where(source, n->source()), "captures are written [[capture]]");
        for (auto& item : *arr) {
            const toml::table* t = item.as_table();
            const std::string at = where(source, item.source());
            if (!t) return fail(at, "captures are written [[capture]]");
            if (auto st = check_keys(*t, {"at", "when", "name"}, source, "a capture"); !st) return st;
            ScenarioCapture c;
            c.line = static_cast<int>(t->source().begin.line);
            double at_s = 0;
            if (auto st = read_seconds(t->get("at"), at, "at", at_s); !st) return st;
            if (auto st = read_when(t->get("when"), at, c.when); !st) return st;
            c.at_step = to_steps(at_s);
            char fallback[32];
            // The default name counts captures in file order from 1: the first is capture_01, the
            // twelfth capture_12.
            snprintf(fallback, sizeof fallback, "capture_%02zu", out.captures.size() + 1);
            c.name = fallback;
            if (auto name = t->get("name")) {
                auto s = name->as_string();
                // The name is used for a file, so it is limited to 64 characters drawn from
                // letters, digits, '_' and '-'.
                if (!s || s->get().empty() || s->get().size() > 64 ||
                    s->get().find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") != std::string::npos)
                    return fail(at, "name wants letters, digits, '_' or '-' (it names a file)");
                c.name = s->get();
            }
            out.captures.push_back(std::move(c));
        }
    }
    return {};
}

host::Status load_scenario(const std::filesystem::path& file, Scenario& out) {
    // Reads the whole file unchanged in binary mode and parses it with the path as its source.
    std::ifstream in(file, std::ios::binary);
    if (!in) return host::Status::error(file.string() + ": cannot open the scenario");
    std::ostringstream text;
    text << in.rdbuf();
    return parse_scenario(text.str(), file.string(), out);
}

// Order matters: base state, then scenario variables, then position, then settle. Each one
// overrides the one before it, and no simulated time passes.
host::Status prepare(const Scenario& sc, Simulation& s) {
    if (!sc.base_state.empty())
        if (auto st = load_state(s, sc.base_state); !st) return st;
    for (auto& a : sc.variables) apply_assignment(s, a);
    if (sc.has_position) s.set_position(sc.east_m, sc.north_m);
    // One step of nothing would move the aircraft: settle the variables the overrides changed instead.
    s.settle();
    return {};
}

// [SECTION] Running

ScenarioRun::ScenarioRun(const Scenario& sc, Simulation& s, host::KeySink& keys, Hooks hooks)
    : sc_(sc), sim_(s), keys_(keys), hooks_(std::move(hooks)) {
    // next_due_[k] is the next step at which action k is due, kept parallel to sc.actions.
    next_due_.reserve(sc.actions.size());
    for (auto& a : sc.actions) next_due_.push_back(a.at_step);
    captured_.assign(sc.captures.size(), false);
}

// Runs before the step numbered step. An action acts only when it is due and all of its when
// conditions hold.
host::Status ScenarioRun::act(uint64_t step) {
    for (size_t k = 0; k < sc_.actions.size(); ++k) {
        const ScenarioAction& a = sc_.actions[k];
        uint64_t& due = next_due_[k];
        if (due > step) continue;
        const bool ready = std::all_of(a.when.begin(), a.when.end(), [&](const Condition& c) { return c.holds(sim_); });
        if (!ready) {
            // A repeating action waits for its next turn; a single one for its condition.
            if (a.every_steps) due += a.every_steps;
            if (due > a.until_step) due = UINT64_MAX;
            continue;
        }
        switch (a.kind) {
            case ScenarioAction::Kind::CLICK:
                // Without a click hook the click is only counted as skipped. The switch breaks
                // normally, so the acted hook still reports the action.
                if (!hooks_.click) {
                    ++skipped_clicks_;
                    break;
                }
                if (auto st = hooks_.click(a); !st) return host::Status::error(sc_.source + ":" + std::to_string(a.line) + ": " + st.message);
                break;
            case ScenarioAction::Kind::KEY: keys_.key_event(a.key, a.param); break;
            case ScenarioAction::Kind::SET:
                for (auto& s : a.sets) apply_assignment(sim_, s);
                break;
        }
        if (hooks_.acted) hooks_.acted(a);
        // After acting, a single action is finished, and a repeating one is retired once its next
        // turn would fall past until_step.
        due = a.every_steps ? due + a.every_steps : UINT64_MAX;
        if (due > a.until_step) due = UINT64_MAX;
    }
    return {};
}

host::Status ScenarioRun::step(bool& done) {
    done = false;
    // The first call reports the state before any step: one host tick and one log row.
    if (!started_) {
        started_ = true;
        if (hooks_.host_tick) hooks_.host_tick();
        if (hooks_.log_row) hooks_.log_row();
    }
    // Once the duration is reached the call only reports done and steps nothing.
    if (step_ >= sc_.duration_steps) {
        done = true;
        return {};
    }
    // Actions act before the step, so an action due at step k changes the inputs of the step that
    // follows.
    if (auto st = act(step_); !st) return st;
    sim_.step();
    ++step_;
    // One step is half a host tick, so the host ticks after every second step.
    if (sim_.steps() % 2 == 0 && hooks_.host_tick) hooks_.host_tick();
    for (size_t k = 0; k < sc_.captures.size(); ++k) {
        const ScenarioCapture& c = sc_.captures[k];
        // Each capture fires at most once, at the first step at or after its at_step whose when
        // conditions all hold.
        if (captured_[k] || c.at_step > step_) continue;
        if (!std::all_of(c.when.begin(), c.when.end(), [&](const Condition& w) { return w.holds(sim_); })) continue;
        captured_[k] = true;
        if (hooks_.capture)
            if (auto st = hooks_.capture(c); !st) return st;
    }
    // step_ has already advanced here, so with log_every_steps = 36 rows follow steps 36, 72 and
    // so on.
    if (step_ % sc_.log_every_steps == 0 && hooks_.log_row) hooks_.log_row();
    // Set after the last step, so a run of N steps ends without an extra call.
    done = step_ >= sc_.duration_steps;
    return {};
}

// Steps until the duration is done, stopping at the first error.
host::Status ScenarioRun::run() {
    bool done = false;
    while (!done)
        if (auto st = step(done); !st) return st;
    return {};
}

}  // namespace sim
