// Shared by the state files and the scenarios: a [variables] table read into assignments, each
// checked when read, so that applying them later cannot fail half-way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "host/catalogue.h"
#include "host/status.h"
#include "sim/state_file.h"

namespace sim {

// "file:line" of a node.
std::string where(std::string_view source, const toml::source_region& r);

host::Status convert_assignment(const host::VariableInfo& info, const toml::node& value, const std::string& at, Assignment& out);
// The entries in the order they are written; an unknown name or a bad value is an error naming the line.
host::Status read_variable_table(const toml::table& vars, std::string_view source, std::vector<Assignment>& out);

}  // namespace sim
