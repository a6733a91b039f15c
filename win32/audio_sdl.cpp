// The SDL2 audio sink: the one file that includes SDL.
#include "tarvik/audio_sdl.h"

#include <SDL.h>

namespace tarvik::audio {
namespace {

// A quarter second of output: 44100 / 4 = 11025 frames, times 2 channels and 2 bytes each, gives
// 44100 bytes.
constexpr Uint32 MAX_QUEUED_BYTES = OUTPUT_RATE / 4 * OUTPUT_CHANNELS * sizeof(int16_t);

struct SdlOutput {
    SDL_AudioDeviceID device = 0;
};

// Starts SDL's audio subsystem for this sink. If opening the device then fails, the subsystem is
// released again and `error` carries SDL's message, so a failed open leaves d.hidden untouched.
bool sdl_open(SinkDevice& d, const char* target, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(OUTPUT_RATE);
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(OUTPUT_CHANNELS);
    want.samples = 1024;
    want.callback = nullptr;  // queued: the mixer pushes from the host's thread
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(target, 0, &want, &have, 0);
    if (dev == 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused. Unpausing here lets queued sound start as soon as sdl_play pushes
    // it.
    SDL_PauseAudioDevice(dev, 0);
    d.hidden = new SdlOutput{dev};
    return true;
}

void sdl_play(SinkDevice& d, const int16_t* frames, size_t count) {
    auto* o = static_cast<SdlOutput*>(d.hidden);
    if (!o) return;
    const Uint32 bytes = static_cast<Uint32>(count * OUTPUT_CHANNELS * sizeof(int16_t));
    // A push that would take the queue past MAX_QUEUED_BYTES is dropped whole, not trimmed. With
    // 42000 bytes queued, a 1024-frame push (4096 bytes) is discarded entirely.
    if (SDL_GetQueuedAudioSize(o->device) + bytes > MAX_QUEUED_BYTES) return;
    SDL_QueueAudio(o->device, frames, bytes);
}

// Pairs with the SDL_InitSubSystem in sdl_open. Clearing hidden makes a second close, or a later
// play, do nothing.
void sdl_close(SinkDevice& d) {
    auto* o = static_cast<SdlOutput*>(d.hidden);
    if (!o) return;
    SDL_CloseAudioDevice(o->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    delete o;
    d.hidden = nullptr;
}

bool sdl_init(SinkImpl& impl) {
    // Only fills in the entry points, so it cannot fail; SDL is first touched in sdl_open.
    impl = {sdl_open, sdl_play, sdl_close};
    return true;
}

}  // namespace

const SinkBootstrap SDL_SINK = {"sdl", "plays through an SDL2 audio device", sdl_init};

// The null entry ends the table that find_sink walks.
const SinkBootstrap* const SINKS[] = {&SDL_SINK, &WAV_SINK, &SILENT_SINK, nullptr};

// Exact, case-sensitive comparison; the first match in table order wins.
const SinkBootstrap* find_sink(std::string_view name) {
    for (const SinkBootstrap* const* s = SINKS; *s; ++s)
        if (name == (*s)->name) return *s;
    return nullptr;
}

}  // namespace tarvik::audio
