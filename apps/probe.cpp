/*
 * Loads one gauge module into a host and runs the command-line steps against it in order, then
 * prints the collected snapshots as one JSON document. Arguments become a list of steps, and every
 * step is checked against scratch variables before anything loads. Only then is the module found,
 * the working folder moved to the panel root and the gauge added. The host reads either in-memory
 * variables or, with --sim, the simulation itself. Key events always pass through SimKeys, which
 * records them and forwards them to the simulation only under --sim, and each --dump takes what
 * happened since the previous one.
 */
#include "probe.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/catalogue.h"
#include "host/host.h"
#include "module_lookup.h"
#include "probe_hooks.h"
#include "sim/simulation.h"
#include "sim/state_file.h"
#include "snapshot.h"

namespace apps {

namespace {

// Exit statuses: 2 for a malformed command line, step or variable, 3 when the module cannot be
// found or is refused; a --png that cannot be written exits 1.
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_REFUSED = 3;

const char* HELP =
    "usage: tarvik probe MODULE [--root DIR] [--state FILE] [--sim] [STEP...]\n"
    "\n"
    "Loads one gauge module through the host's loader, runs the steps in command-line order and\n"
    "prints one JSON document: {\"module\", \"gauge\", \"dumps\": [SNAPSHOT...]}.\n"
    "\n"
    "MODULE is a module name (TARVIK_GEAR), a gauge name found among the build's modules\n"
    "(TRAVIK_LIGHT_SWITCH), or a path to a module file.\n"
    "\n"
    "options:\n"
    "  --root DIR            the panel root: where modules are found and the host's working folder,\n"
    "                        against which relative resource paths (sound files) resolve\n"
    "  --state FILE          start the host variables from a simulation state file (TOML)\n"
    "  --sim                 run the built-in simulation behind the gauge: its variables move, key\n"
    "                        events act on it (and are still recorded), each frame advances it one\n"
    "                        host tick, and --set overrides its variables\n"
    "steps:\n"
    "  --set NAME=VALUE      set a host variable by catalogue name or token number: a number for\n"
    "                        double forms, a whole number (decimal or 0x hex) for 32-bit integer and\n"
    "                        BCD forms, a string for text forms\n"
    "  --update [N]          run N frames of update, generate and draw (default 1)\n"
    "  --click X,Y           click at that gauge-frame pixel\n"
    "  --selection CODE      set the host's current radio selection (highlight lists)\n"
    "  --dump                take a snapshot of the gauge's state\n"
    "  --png FILE            write the gauge as drawn to a PNG file (relative to the folder the\n"
    "                        probe was started in)\n"
    "\n"
    "A snapshot: {\"frame\", \"elements\", \"events\", \"windows\", \"sounds\"}; events, window toggles and\n"
    "sound plays are those since the previous snapshot. Host variables start at 0 (texts empty), or\n"
    "at the --state file's values, and change only through --set; key events are recorded, not\n"
    "performed. With --sim the simulation moves them and performs the key events.\n"
    "\n"
    "exit status: 0 done; 2 unknown variable, malformed value or step; 3 module refused.\n";

struct Step {
    std::string kind;
    std::string arg;
};

// Prints the message and returns the usage status, so a caller can return its result directly.
int fail_usage(const std::string& message) {
    fprintf(stderr, "tarvik probe: %s\n", message.c_str());
    return EXIT_USAGE;
}

// Accepts an optional sign, then decimal or 0x/0X hex digits and nothing else, and checks the
// range on the signed result; e.g. "-2147483648" against INT32_MIN..INT32_MAX gives v =
// 2147483648, allowed because a negative may exceed hi by one, and then out = -2147483648.
bool parse_int(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    const char* p = s.c_str();
    bool neg = false;
    if (*p == '-' || *p == '+') neg = *p++ == '-';
    int base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) base = 16, p += 2;
    if (!*p) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = strtoull(p, &end, base);
    // strtoull would itself take a sign or leading spaces, so these are refused after the first
    // sign: "--5" and "+-5" fail, as does a "0x" with nothing after it.
    if (errno || *end || *p == '-' || *p == '+' || *p == ' ') return false;
    // v is capped before negation so the result cannot overflow long long; "-5" against
    // 0..100000000 passes this test and fails the lo check below.
    if (v > static_cast<unsigned long long>(hi) + (neg ? 1ull : 0ull)) return false;
    out = neg ? -static_cast<long long>(v) : static_cast<long long>(v);
    return out >= lo && out <= hi;
}

bool parse_double(const std::string& s, double& out) {
    // A leading space, which strtod would skip, is refused; ERANGE refuses values outside what a
    // double holds.
    if (s.empty() || isspace(static_cast<unsigned char>(s[0]))) return false;
    errno = 0;
    char* end = nullptr;
    out = strtod(s.c_str(), &end);
    // The whole string must be used: "1.5x" fails.
    return *end == '\0' && errno != ERANGE;
}

}  // namespace

// Copies every catalogue variable of the simulation into the in-memory variables.
void copy_variables(const sim::Simulation& from, host::MemoryVariables& to) {
    // Text variables go through set_text; every other form is copied as its raw value.
    for (const auto& info : host::variables()) {
        if (info.form == tarvik::VarForm::TEXT)
            to.set_text(info.token, from.get_text(info.token));
        else
            to.set_raw(info.token, from.read(info.token));
    }
}

// Forwards key events to the simulation and records them for the snapshots.
struct SimKeys : host::KeySink {
    // Null unless --sim; then events are only logged.
    sim::Simulation* simulation = nullptr;
    host::EventLog log;
    void key_event(uint32_t id, uint32_t parameter) override {
        // Logged first, so the event appears in the snapshots whether or not the simulation acts
        // on it.
        log.key_event(id, parameter);
        if (simulation) simulation->key_event(id, parameter);
    }
};

// Applies --set to the variables; returns an error message, or empty on success.
std::string apply_set(host::MemoryVariables& vars, const std::string& arg) {
    const auto eq = arg.find('=');
    // No '=' or an empty name such as "=5" is refused; everything after the first '=' is the
    // value, so a text value may itself contain '='.
    if (eq == std::string::npos || eq == 0) return "--set wants NAME=VALUE, got '" + arg + "'";
    const std::string name = arg.substr(0, eq), value = arg.substr(eq + 1);
    const host::VariableInfo* info = host::find_variable(name);
    long long token;
    // A name the catalogue does not know is tried as a token number from 1 to INT32_MAX, so "42=1"
    // names token 42.
    if (!info && parse_int(name, 1, INT32_MAX, token)) info = host::find_variable(static_cast<int32_t>(token));
    if (!info) return "unknown variable '" + name + "'";
    switch (info->form) {
        case tarvik::VarForm::DOUBLE: {
            double d;
            if (!parse_double(value, d)) return "variable " + std::string(info->name) + " wants a number, got '" + value + "'";
            vars.set_double(info->token, d);
            break;
        }
        case tarvik::VarForm::INT32:
        case tarvik::VarForm::BCD: {
            long long v;
            if (!parse_int(value, INT32_MIN, UINT32_MAX, v))
                return "variable " + std::string(info->name) + " wants a 32-bit whole number, got '" + value + "'";
            // Values from INT32_MIN to UINT32_MAX are accepted and stored as their 32-bit pattern:
            // 0xFFFFFFFF and -1 both store -1.
            vars.set_int(info->token, static_cast<int32_t>(static_cast<uint32_t>(v)));
            break;
        }
        case tarvik::VarForm::TEXT:
            vars.set_text(info->token, value);
            break;
    }
    return {};
}

int probe_main(int argc, char** argv) {
    std::string module_arg;
    std::filesystem::path root = default_panel_root();
    std::vector<Step> steps;
    std::string state_file;
    bool run_sim = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Returns the next argument and moves i past it, or nullptr when none is left.
        auto need = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            fputs(HELP, stdout);
            return 0;
        } else if (a == "--root") {
            const char* v = need("DIR");
            if (!v) return fail_usage("--root wants a folder");
            root = v;
        } else if (a == "--state") {
            const char* v = need("FILE");
            if (!v) return fail_usage("--state wants a file");
            state_file = v;
        } else if (a == "--sim") {
            run_sim = true;
        } else if (a == "--set" || a == "--click" || a == "--selection" || a == "--png") {
            const char* v = need("value");
            if (!v) return fail_usage(a + " wants a value");
            steps.push_back({a, v});
        } else if (a == "--update") {
            std::string n = "1";
            // The count is optional: the next argument is taken only if it does not start with
            // '-', so "--update --dump" runs one frame.
            if (i + 1 < argc && argv[i + 1][0] != '-') n = argv[++i];
            steps.push_back({a, n});
        } else if (a == "--dump") {
            steps.push_back({a, ""});
        } else if (a.rfind("--", 0) == 0) {
            return fail_usage("unknown step '" + a + "' (see --help)");
        } else if (module_arg.empty()) {
            module_arg = a;
        } else {
            return fail_usage("unexpected argument '" + a + "'");
        }
    }
    if (module_arg.empty()) return fail_usage("which module? (see --help)");

    // Check every step before loading anything, so that a typo costs nothing and changes nothing.
    host::MemoryVariables check_vars;
    // Checked against check_vars, a scratch set, so the real variables stay untouched until the
    // steps run.
    for (auto& s : steps) {
        long long v;
        if (s.kind == "--set") {
            if (auto err = apply_set(check_vars, s.arg); !err.empty()) return fail_usage(err);
        } else if (s.kind == "--update") {
            // Frame counts run from 0 to 100000000; 0 is accepted and runs no frame.
            if (!parse_int(s.arg, 0, 100000000, v)) return fail_usage("--update wants a frame count, got '" + s.arg + "'");
        } else if (s.kind == "--click") {
            const auto comma = s.arg.find(',');
            long long x, y;
            if (comma == std::string::npos || !parse_int(s.arg.substr(0, comma), INT32_MIN, INT32_MAX, x) ||
                !parse_int(s.arg.substr(comma + 1), INT32_MIN, INT32_MAX, y))
                return fail_usage("--click wants X,Y, got '" + s.arg + "'");
        } else if (s.kind == "--selection") {
            if (!parse_int(s.arg, INT32_MIN, INT32_MAX, v)) return fail_usage("--selection wants a code, got '" + s.arg + "'");
        }
    }

    sim::Simulation simulation;
    if (!state_file.empty()) {
        // The state file is read before the module is looked up, so a bad state file is a usage
        // error and no module is loaded.
        if (auto st = sim::load_state(simulation, state_file); !st) return fail_usage(st.message);
    }

    std::filesystem::path file;
    if (auto st = find_module(module_arg, root, file); !st) {
        fprintf(stderr, "tarvik probe: %s\n", st.message.c_str());
        return EXIT_REFUSED;
    }
    // The module path is made absolute before the working folder moves to the panel root, so a
    // relative --root names the same file afterwards.
    std::error_code ec;
    file = std::filesystem::absolute(file, ec);
    for (auto& s : steps)
        if (s.kind == "--png") s.arg = std::filesystem::absolute(s.arg, ec).string();
    if (std::filesystem::is_directory(root, ec)) std::filesystem::current_path(root, ec);

    host::MemoryVariables vars;
    // Without --sim the host reads vars, so with a state file they start from its values.
    if (!state_file.empty()) copy_variables(simulation, vars);
    SimKeys keys;
    if (run_sim) keys.simulation = &simulation;
    host::EventLog& log = keys.log;
    // Under --sim the host reads the simulation directly, and vars only carry --set values on
    // their way into it.
    host::Host h(run_sim ? static_cast<host::VariableSource&>(simulation) : vars, keys);
    ProbeHooks hooks(h);
    host::Status status;
    host::GaugeInstance* g = h.add_gauge(file, status);
    if (!g) {
        fprintf(stderr, "tarvik probe: %s\n", status.message.c_str());
        return EXIT_REFUSED;
    }

    Json dumps = Json::array();
    size_t events_seen = 0;
    for (auto& s : steps) {
        long long v;
        if (s.kind == "--set") {
            // The steps were checked above, so the result is not needed here.
            apply_set(vars, s.arg);
            if (run_sim) {
                // With --sim the value is parsed into vars, read back by token and written into
                // the simulation in its own form, so both see the same parsed value.
                const std::string name = s.arg.substr(0, s.arg.find('='));
                const host::VariableInfo* info = host::find_variable(name);
                long long token;
                if (!info && parse_int(name, 1, INT32_MAX, token)) info = host::find_variable(static_cast<int32_t>(token));
                const tarvik::TokenValue value = vars.read(info->token);
                if (info->form == tarvik::VarForm::TEXT)
                    simulation.set_text(info->token, value.s);
                else if (info->form == tarvik::VarForm::DOUBLE)
                    simulation.set(info->token, value.d);
                else
                    simulation.set_int(info->token, value.i);
            }
        } else if (s.kind == "--update") {
            parse_int(s.arg, 0, 100000000, v);
            for (long long k = 0; k < v; ++k) {
                // Under --sim each frame first moves the simulation one host tick, 1/TICK_HZ
                // seconds, then runs the gauge's frame.
                if (run_sim) simulation.advance(1.0 / sim::TICK_HZ);
                h.frame(*g);
            }
        } else if (s.kind == "--click") {
            const auto comma = s.arg.find(',');
            long long x, y;
            parse_int(s.arg.substr(0, comma), INT32_MIN, INT32_MAX, x);
            parse_int(s.arg.substr(comma + 1), INT32_MIN, INT32_MAX, y);
            h.click(*g, static_cast<int32_t>(x), static_cast<int32_t>(y));
        } else if (s.kind == "--selection") {
            parse_int(s.arg, INT32_MIN, INT32_MAX, v);
            h.set_selection(static_cast<int32_t>(v));
            // The selection goes to the simulation as well, even without --sim.
            simulation.set_selection(static_cast<int32_t>(v));
        } else if (s.kind == "--dump") {
            // Only events logged since the previous dump are passed: events_seen marks how far the
            // last snapshot read.
            std::vector<host::KeyEventRecord> events(log.events.begin() + static_cast<ptrdiff_t>(events_seen), log.events.end());
            events_seen = log.events.size();
            dumps.push_back(snapshot(h, *g, events, h.take_window_toggles(), hooks.take_sounds()));
        } else if (s.kind == "--png") {
            if (auto st = hooks.write_png(*g, s.arg); !st) {
                fprintf(stderr, "tarvik probe: %s\n", st.message.c_str());
                // A PNG that cannot be written stops the probe with status 1, and no JSON is
                // printed.
                return 1;
            }
        }
    }
    Json out;
    out["module"] = g->module->name();
    out["gauge"] = g->header->name;
    out["dumps"] = dumps;
    // Printed only after every step has run, indented by two spaces.
    std::cout << out.dump(2) << "\n";
    return 0;
}

}  // namespace apps
