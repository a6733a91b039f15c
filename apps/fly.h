// `tarvik fly`: a scenario flown headless with a whole panel, faster than real time.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "host/status.h"
#include "sim/scenario.h"

namespace apps {

struct FlyOptions {
    std::filesystem::path out;        // the output folder (made if missing)
    std::filesystem::path panel;      // the panel file; empty: the default panel
    std::filesystem::path root;       // the panel root: modules, and the host's working folder
    bool frames = true;               // draw the captures and the contact sheet
    double scale = 2.0;               // the captures' size: panel pixels enlarged this many times
    bool progress = false;            // a progress bar on stderr
};

struct FlyResult {
    size_t captures = 0;
    size_t rows = 0;
    size_t key_events = 0;
    size_t alerts = 0;                // sounds started by the gauges
    double simulated_s = 0;
    std::string panel;                // the panel file flown, as named in messages
};

// Writes into options.out: frames/NN_NAME.png per capture, contact_sheet.png, flight.csv (a header of
// catalogue names after time_s, one row per logged instant), events.log (every action and key event
// with its simulated time) and alerts.wav (the panel's sound, recorded in simulated time).
host::Status fly(const sim::Scenario& scenario, const FlyOptions& options, FlyResult& result);

// The ILS approach the command flies when given no scenario.
std::string_view embedded_scenario_text();

int fly_main(int argc, char** argv);

}  // namespace apps
