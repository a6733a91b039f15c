// Live sound through SDL2, and the table of every audio sink by name. Only the viewer and the
// commands link this (tarvik_audio_sdl); modules never do.
#pragma once

#include <string_view>

#include "tarvik/audio.h"

namespace tarvik::audio {

// "sdl": plays on an SDL audio device (target: a device name, or null for the default). The mixer
// queues what it renders; the host advances it by wall-clock time. At most a quarter of a second is
// kept queued, so a host that runs ahead of real time drops sound rather than falling behind.
extern const SinkBootstrap SDL_SINK;

// Every sink, in order of preference for live output: sdl, wav, silent.
extern const SinkBootstrap* const SINKS[];
// The sink of that name, or null.
const SinkBootstrap* find_sink(std::string_view name);

}  // namespace tarvik::audio
