// Drives the built-in simulation over simulated time, one fixed step at a time.
#pragma once

#include <cmath>

#include "sim/simulation.h"

namespace testing_support {

// Runs step by step, calling `each` after every step.
template <typename F>
void run(sim::Simulation& s, double seconds, F each) {
    const int n = static_cast<int>(std::lround(seconds / sim::STEP_S));
    for (int k = 0; k < n; ++k) {
        s.step();
        each();
    }
}

}  // namespace testing_support
