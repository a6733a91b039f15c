// The sound plays a probe snapshot lists: every Play of a sound buffer since the last snapshot.
#include "probe_hooks.h"
#include "tarvik/audio.h"

namespace apps {

Json ProbeHooks::take_sounds() {
    Json out = Json::array();
    for (const auto& p : tarvik::audio::take_plays()) {
        out.push_back({{"buffer", p.buffer},
                       {"bytes", p.bytes},
                       {"format",
                        {{"tag", p.format.wFormatTag},
                         {"channels", p.format.nChannels},
                         {"rate", p.format.nSamplesPerSec},
                         {"bits", p.format.wBitsPerSample}}},
                       {"position", p.position},
                       {"looping", p.looping}});
    }
    return out;
}

}  // namespace apps
