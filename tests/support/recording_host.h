// A host that keeps every service call a module makes, in order: what the lifecycle tests read.
#pragma once

#include <cstdint>
#include <vector>

#include "host/host.h"
#include "tarvik/gauge.h"

namespace testing_support {

class RecordingHost {
public:
    RecordingHost() : host_(vars_, keys_) {
        host_.on_service_call = [this](const host::ServiceCall& c) { calls.push_back(c); };
    }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    host::Host& host() { return host_; }

    // The slot of every call so far.
    std::vector<int> slots() const {
        std::vector<int> s;
        for (const auto& c : calls) s.push_back(c.slot);
        return s;
    }
    // The variable tokens of the calls to one slot that names a variable (bind or refresh).
    std::vector<int32_t> tokens(int slot) const {
        std::vector<int32_t> t;
        for (const auto& c : calls)
            if (c.slot == slot) t.push_back(static_cast<const tarvik::TokenVar*>(c.subject)->token);
        return t;
    }

    std::vector<host::ServiceCall> calls;

private:
    host::MemoryVariables vars_;
    host::EventLog keys_;
    host::Host host_;
};

}  // namespace testing_support
