// The host's side of the sound: the mixer that plays the DirectSound buffers of every module, the
// audio sinks it feeds, and the log of plays.
//
// [SECTION] Sinks
// [SECTION] Driving the mixer
// [SECTION] The log of plays
//
// The mixer is pushed, never pulled: the host says how much time has passed (simulated time when it
// records, wall-clock time when it plays live) and the mixer renders that much sound into the open
// sink. So everything runs on the host's panel thread, with no lock and no audio thread of ours, and
// a recording is the same every run. Output is signed 16-bit stereo at OUTPUT_RATE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tarvik/mmio.h"

#define TARVIK_AUDIO_API __attribute__((visibility("default")))

namespace tarvik::audio {

constexpr uint32_t OUTPUT_RATE = 44100;
constexpr uint32_t OUTPUT_CHANNELS = 2;

// [SECTION] Sinks
//
// One backend per sink kind, as a struct of entry points: a bootstrap names the backend and fills in
// its entry points; open gets the target (a file for the recorder, a device name or null for live
// output); play takes interleaved frames; close flushes and frees. The silent sink always works and
// is the one open when nothing else is.

struct SinkDevice;

struct SinkImpl {
    bool (*open)(SinkDevice& device, const char* target, std::string& error);
    void (*play)(SinkDevice& device, const int16_t* frames, size_t frame_count);
    void (*close)(SinkDevice& device);
};

struct SinkBootstrap {
    const char* name;
    const char* description;
    bool (*init)(SinkImpl& impl);
};

struct SinkDevice {
    SinkImpl impl{};
    const SinkBootstrap* driver = nullptr;
    void* hidden = nullptr;       // the backend's own state
    uint64_t frames_played = 0;   // counted by the mixer
};

TARVIK_AUDIO_API extern const SinkBootstrap SILENT_SINK;  // "silent": discards the sound
TARVIK_AUDIO_API extern const SinkBootstrap WAV_SINK;     // "wav": records into a PCM WAVE file, target = path

// Closes the open sink and opens this one. On failure the silent sink is open and `error` says why.
TARVIK_AUDIO_API bool open_sink(const SinkBootstrap& driver, const char* target, std::string& error);
// Closes the open sink (a recording is finished and its file complete) and opens the silent one.
TARVIK_AUDIO_API void close_sink();
TARVIK_AUDIO_API const SinkDevice& current_sink();

// [SECTION] Driving the mixer

// Renders `seconds` more of every playing buffer into the open sink. Negative and NaN times are
// ignored; one call renders at most MAX_ADVANCE_SECONDS. Fractions of a frame carry over, so many
// small steps render exactly what one long step would.
constexpr double MAX_ADVANCE_SECONDS = 60.0;
TARVIK_AUDIO_API void advance(double seconds);

// Whether DirectSoundCreate finds a device (the host's --no-sound; tests of a missing device).
TARVIK_AUDIO_API void set_device_available(bool available);

// Live objects, for tests that look for leaks.
TARVIK_AUDIO_API size_t live_devices();
TARVIK_AUDIO_API size_t live_buffers();
TARVIK_AUDIO_API size_t playing_buffers();

// [SECTION] The log of plays

struct PlayRecord {
    uint32_t buffer;       // the buffer's number, counted from 1 since the library was loaded
    uint32_t bytes;        // the buffer's length
    PCMWAVEFORMAT format;
    uint32_t position;     // the byte offset the play starts from
    bool looping;
};

// Plays since the last call, oldest first. The log keeps the latest PLAY_LOG_LIMIT.
constexpr size_t PLAY_LOG_LIMIT = 4096;
TARVIK_AUDIO_API std::vector<PlayRecord> take_plays();

}  // namespace tarvik::audio
