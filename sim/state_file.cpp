/*
 * Reads a TOML state text into a Simulation. The root may hold only a description string and a
 * [variables] table. Every variable is looked up in the catalogue and turned into an Assignment,
 * and each value is tried on a scratch Simulation first. Nothing touches the real simulation until
 * every entry has passed, and the entries are then applied in the order they are written.
 * load_state reads a file whole and passes its path as the source name used in messages.
 */
#include "sim/state_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <toml++/toml.h>

#include "host/catalogue.h"
#include "sim/radio.h"
#include "state_detail.h"
#include "tarvik/numeric.h"

namespace sim {

std::string where(std::string_view source, const toml::source_region& r) {
    return std::string(source) + ":" + std::to_string(r.begin.line);
}

namespace {

// A frequency written as MHz text ("110.90") as its BCD word, or -1.
int64_t frequency_text(const std::string& text) {
    char* end = nullptr;
    // Worked cases: "110.90" gives 11090 hundredths and goes to frequency_bcd. "99.00" is 9900,
    // below range. "110.905" is about half a hundredth off its rounding. "110.90x" leaves *end
    // non-zero. The last three return -1.
    const double mhz = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end || !std::isfinite(mhz)) return -1;
    const long hundredths = std::lround(mhz * 100);
    if (hundredths < 10000 || hundredths > 19999 || std::fabs(mhz * 100 - hundredths) > 1e-6) return -1;
    return frequency_bcd(static_cast<int>(hundredths));
}

}  // namespace

host::Status convert_assignment(const host::VariableInfo& info, const toml::node& value, const std::string& at, Assignment& out) {
    const std::string name(info.name);
    // Reset first, so an earlier use of out leaves no text or number behind. out.info points at
    // info, so info must outlive the assignment.
    out = Assignment{};
    out.info = &info;
    if (info.form == tarvik::VarForm::TEXT) {
        if (!value.is_string()) return host::Status::error(at + ": " + name + " wants text in quotes");
        out.text = value.as_string()->get();
        return {};
    }
    // Quoted text for a numeric variable is accepted only for the NAV1, NAV2 and COM frequencies;
    // any other variable is refused as wanting a number.
    if (value.is_string()) {
        const bool tunable = info.token == tarvik::NAV1_FREQUENCY || info.token == tarvik::NAV2_FREQUENCY ||
                             info.token == tarvik::COM_FREQUENCY;
        const int64_t bcd = tunable ? frequency_text(value.as_string()->get()) : -1;
        if (bcd < 0)
            return host::Status::error(at + ": " + name + (tunable ? " wants a frequency such as \"110.90\"" : " wants a number"));
        out.number = static_cast<double>(bcd);
        return {};
    }
    double number;
    if (auto n = value.as_integer())
        number = static_cast<double>(n->get());
    else if (auto f = value.as_floating_point())
        number = f->get();
    else if (auto b = value.as_boolean())
        number = b->get() ? 1.0 : 0.0;
    else
        return host::Status::error(at + ": " + name + " wants a number");
    // A hex literal such as 0x1200 arrives as the integer 4608, whose hex digits 1,2,0,0 pass as
    // BCD, while 1200 written in decimal does not.
    if (info.form == tarvik::VarForm::BCD && !bcd_valid(static_cast<uint32_t>(tarvik::to_int32(number)), 8))
        return host::Status::error(at + ": " + name + " wants BCD digits (write it in hex, such as 0x1200)");
    // Checked on a scratch table, so that a bad value is refused here and never half-applied later.
    Simulation scratch_check;
    // A fresh default Simulation on every call; its refusal message gets the file:line prefix.
    if (auto st = scratch_check.set_by_name(info.name, number); !st) return host::Status::error(at + ": " + st.message);
    out.number = number;
    return {};
}

void apply_assignment(Simulation& s, const Assignment& a) {
    // The status of set_by_name is dropped because convert_assignment already proved the same call
    // succeeds.
    if (a.info->form == tarvik::VarForm::TEXT)
        s.set_text(a.info->token, a.text);
    else
        (void)s.set_by_name(a.info->name, a.number);
}

host::Status read_variable_table(const toml::table& vars, std::string_view source, std::vector<Assignment>& out) {
    struct Entry {
        uint32_t line;
        const host::VariableInfo* info;
        const toml::node* value;
    };
    std::vector<Entry> entries;
    for (auto&& [key, node] : vars) {
        const host::VariableInfo* info = host::find_variable(key.str());
        // The first unknown name stops reading before any value is converted.
        if (!info) return host::Status::error(where(source, key.source()) + ": unknown variable '" + std::string(key.str()) + "'");
        entries.push_back({key.source().begin.line, info, &node});
    }
    // Sorted by each key's line, so assignments follow the written order rather than the table's
    // own iteration order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.line < b.line; });
    for (auto& e : entries) {
        Assignment a;
        // If a later entry fails, out keeps the entries already converted; apply_state discards
        // its vector in that case.
        if (auto st = convert_assignment(*e.info, *e.value, std::string(source) + ":" + std::to_string(e.line), a); !st) return st;
        out.push_back(std::move(a));
    }
    return {};
}

host::Status apply_state(Simulation& s, std::string_view text, std::string_view source) {
    toml::table root;
    try {
        root = toml::parse(text, std::string_view(source));
    } catch (const toml::parse_error& err) {
        return host::Status::error(where(source, err.source()) + ": " + std::string(err.description()));
    }
    const toml::table* vars = nullptr;
    for (auto&& [key, node] : root) {
        const std::string at = where(source, node.source());
        if (key.str() == "description") {
            if (!node.is_string()) return host::Status::error(at + ": description wants text");
        } else if (key.str() == "variables") {
            vars = node.as_table();
            if (!vars) return host::Status::error(at + ": variables wants a table");
        } else {
            return host::Status::error(at + ": unknown entry '" + std::string(key.str()) + "' (expected description or [variables])");
        }
    }
    // A state with no [variables] table changes nothing and succeeds.
    if (!vars) return {};

    std::vector<Assignment> assignments;
    if (auto st = read_variable_table(*vars, source, assignments); !st) return st;
    // Reached only once every entry has converted, so a bad entry leaves the simulation untouched.
    for (auto& a : assignments) apply_assignment(s, a);
    return {};
}

host::Status load_state(Simulation& s, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return host::Status::error(file.string() + ": cannot open the state file");
    std::ostringstream text;
    text << in.rdbuf();
    return apply_state(s, text.str(), file.string());
}

std::filesystem::path states_folder() { return TARVIK_SIM_STATES; }

}  // namespace sim
