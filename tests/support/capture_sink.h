// A sound sink that keeps what the mixer renders, as interleaved stereo samples, in place of a sound
// device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tarvik/audio.h"

namespace testing_support {

// What the sink has been given since it was last opened.
inline std::vector<int16_t> captured;

inline bool capture_open(tarvik::audio::SinkDevice&, const char*, std::string&) {
    captured.clear();
    return true;
}
inline void capture_play(tarvik::audio::SinkDevice&, const int16_t* f, size_t n) {
    captured.insert(captured.end(), f, f + 2 * n);
}
inline void capture_close(tarvik::audio::SinkDevice&) {}
inline const tarvik::audio::SinkBootstrap CAPTURE = {"capture", "keeps the frames",
                                                     [](tarvik::audio::SinkImpl& i) {
                                                         i = {capture_open, capture_play, capture_close};
                                                         return true;
                                                     }};

}  // namespace testing_support
