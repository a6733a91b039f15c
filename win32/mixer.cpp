// The mixer: every live buffer, the open sink, simulated time, the log of plays.
#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "sound_internal.h"

namespace tarvik::audio {
namespace {

// Global mixer state. The voices are buffers the mixer only points to and does not free.
// pending_frames carries the part of a frame that one advance leaves over into the next. devices
// and buffers are counts that count_device and count_buffer move up or down.
struct Mixer {
    std::vector<win32_internal::SoundBuffer*> voices;
    SinkDevice sink;
    bool sink_open = false;
    double pending_frames = 0;
    std::deque<PlayRecord> plays;
    bool device_available = true;
    uint32_t buffers_made = 0;
    size_t devices = 0;
    size_t buffers = 0;
};

// A function-local static, built on first use, so every caller in the program shares one mixer.
Mixer& mixer() {
    static Mixer m;
    return m;
}

// The driver's init has to fill all three hooks. Otherwise the sink is reported as unavailable.
// The mixer's sink is replaced only after open succeeds, so a failed attempt leaves the mixer's
// sink fields as they were.
bool open_with(const SinkBootstrap& driver, const char* target, std::string& error) {
    SinkDevice d;
    d.driver = &driver;
    if (!driver.init || !driver.init(d.impl) || !d.impl.open || !d.impl.play || !d.impl.close) {
        error = std::string("audio sink '") + (driver.name ? driver.name : "?") + "' is not available";
        return false;
    }
    if (!d.impl.open(d, target, error)) return false;
    mixer().sink = d;
    mixer().sink_open = true;
    return true;
}

// Runs the close hook only for an open sink, then resets the device to its default so no stale
// driver or hidden state is left behind.
void close_open_sink() {
    Mixer& m = mixer();
    if (m.sink_open) m.sink.impl.close(m.sink);
    m.sink = SinkDevice{};
    m.sink_open = false;
}

// Falls back to the silent sink and ignores its error, so callers get a sink even when nothing was
// opened or the last open failed.
SinkDevice& ensure_sink() {
    if (!mixer().sink_open) {
        std::string ignored;
        open_with(SILENT_SINK, nullptr, ignored);
    }
    return mixer().sink;
}

}  // namespace

// The old sink is closed before the new one is tried. A failure therefore leaves the silent sink
// in place and returns false with the driver's error.
bool open_sink(const SinkBootstrap& driver, const char* target, std::string& error) {
    close_open_sink();
    if (open_with(driver, target, error)) return true;
    ensure_sink();
    return false;
}

void close_sink() {
    close_open_sink();
    ensure_sink();
}

const SinkDevice& current_sink() { return ensure_sink(); }

void advance(double seconds) {
    // Written as !(seconds > 0) so that zero, negative values and NaN all return without
    // rendering.
    if (!(seconds > 0)) return;
    Mixer& m = mixer();
    SinkDevice& sink = ensure_sink();
    // A fractional frame count is carried over to the next call. For example, 2.7 pending frames
    // render 2 frames now and keep 0.7.
    m.pending_frames += std::min(seconds, MAX_ADVANCE_SECONDS) * OUTPUT_RATE;
    auto frames = static_cast<uint64_t>(std::floor(m.pending_frames));
    m.pending_frames -= static_cast<double>(frames);

    constexpr size_t BLOCK = 512;
    float mix[BLOCK * OUTPUT_CHANNELS];
    int16_t out[BLOCK * OUTPUT_CHANNELS];
    while (frames > 0) {
        const size_t n = frames < BLOCK ? static_cast<size_t>(frames) : BLOCK;
        std::fill(mix, mix + n * OUTPUT_CHANNELS, 0.0f);
        // Each voice adds its samples into the shared float block. The block was zeroed first, so
        // the voices sum together.
        for (auto* v : m.voices) v->mix_into(mix, n);
        for (size_t i = 0; i < n * OUTPUT_CHANNELS; ++i) {
            // Scales [-1, 1] to 16-bit. For example, 1.0 gives 32768, which is clamped to 32767,
            // and -1.0 gives exactly -32768.
            const float s = std::clamp(mix[i] * 32768.0f, -32768.0f, 32767.0f);
            out[i] = static_cast<int16_t>(std::lrint(s));
        }
        sink.impl.play(sink, out, n);
        sink.frames_played += n;
        frames -= n;
    }
}

void set_device_available(bool available) { mixer().device_available = available; }
size_t live_devices() { return mixer().devices; }
size_t live_buffers() { return mixer().buffers; }
size_t playing_buffers() {
    return static_cast<size_t>(std::count_if(mixer().voices.begin(), mixer().voices.end(),
                                             [](auto* v) { return v->playing(); }));
}

// Drains the log: the records are copied out and then cleared, so each play is returned only once.
std::vector<PlayRecord> take_plays() {
    std::vector<PlayRecord> out(mixer().plays.begin(), mixer().plays.end());
    mixer().plays.clear();
    return out;
}

}  // namespace tarvik::audio

namespace win32_internal {

using tarvik::audio::mixer;

// Only the pointer is stored. The buffer must call mixer_remove before it is destroyed, or advance
// would touch freed memory.
void mixer_add(SoundBuffer* b) { mixer().voices.push_back(b); }
void mixer_remove(SoundBuffer* b) { std::erase(mixer().voices, b); }
void log_play(const tarvik::audio::PlayRecord& r) {
    auto& plays = mixer().plays;
    // The log is bounded: at PLAY_LOG_LIMIT the oldest record is dropped to make room.
    if (plays.size() >= tarvik::audio::PLAY_LOG_LIMIT) plays.pop_front();
    plays.push_back(r);
}
bool device_available() { return mixer().device_available; }
// Pre-increment, so the first buffer number handed out is 1.
uint32_t next_buffer_number() { return ++mixer().buffers_made; }
// A negative delta becomes a huge size_t through ptrdiff_t. The unsigned addition wraps, so the
// net effect is a subtraction.
void count_device(int delta) { mixer().devices += static_cast<size_t>(static_cast<ptrdiff_t>(delta)); }
void count_buffer(int delta) { mixer().buffers += static_cast<size_t>(static_cast<ptrdiff_t>(delta)); }

}  // namespace win32_internal
