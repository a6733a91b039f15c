// The built-in audio sinks: silent, and the WAV recorder.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tarvik/audio.h"

namespace tarvik::audio {
namespace {

// [SECTION] Silent

bool silent_open(SinkDevice&, const char*, std::string&) { return true; }
void silent_play(SinkDevice&, const int16_t*, size_t) {}
void silent_close(SinkDevice&) {}

bool silent_init(SinkImpl& impl) {
    impl = {silent_open, silent_play, silent_close};
    return true;
}

// [SECTION] WAV recorder
//
// One PCM WAVE file of everything the mixer renders: a 44-byte header written with zero sizes at
// open and completed at close, then the frames as they come. A RIFF size is 32 bits, so the recording
// stops growing (silently) just under 4 GiB, about 6.7 hours at the output rate.

constexpr uint32_t FRAME_BYTES = OUTPUT_CHANNELS * 2;
constexpr uint32_t MAX_DATA_BYTES = (0xFFFFFFFFu - 36u) / FRAME_BYTES * FRAME_BYTES;

struct WavRecording {
    FILE* file = nullptr;
    uint32_t data_bytes = 0;
    bool failed = false;
};

void put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void wav_header(unsigned char (&h)[44], uint32_t data_bytes) {
    memcpy(h, "RIFF", 4);
    put32(h + 4, 36 + data_bytes);
    memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1);
    put16(h + 22, OUTPUT_CHANNELS);
    put32(h + 24, OUTPUT_RATE);
    put32(h + 28, OUTPUT_RATE * FRAME_BYTES);
    put16(h + 32, FRAME_BYTES);
    put16(h + 34, 16);
    memcpy(h + 36, "data", 4);
    put32(h + 40, data_bytes);
}

bool wav_open(SinkDevice& d, const char* target, std::string& error) {
    if (!target || !*target) {
        error = "the WAV recorder needs a file name";
        return false;
    }
    FILE* f = fopen(target, "wb");
    if (!f) {
        error = std::string("cannot write ") + target + ": " + strerror(errno);
        return false;
    }
    unsigned char h[44];
    wav_header(h, 0);
    if (fwrite(h, 1, sizeof h, f) != sizeof h) {
        error = std::string("cannot write ") + target + ": " + strerror(errno);
        fclose(f);
        return false;
    }
    d.hidden = new WavRecording{f, 0, false};
    return true;
}

void wav_play(SinkDevice& d, const int16_t* frames, size_t count) {
    auto* w = static_cast<WavRecording*>(d.hidden);
    if (!w || w->failed) return;
    unsigned char bytes[4096];
    size_t i = 0;
    const size_t samples = count * OUTPUT_CHANNELS;
    while (i < samples && w->data_bytes < MAX_DATA_BYTES) {
        size_t n = 0;
        while (i < samples && n + 2 <= sizeof bytes && w->data_bytes + n + 2 <= MAX_DATA_BYTES) {
            put16(bytes + n, static_cast<uint16_t>(frames[i++]));
            n += 2;
        }
        if (fwrite(bytes, 1, n, w->file) != n) {
            w->failed = true;
            return;
        }
        w->data_bytes += static_cast<uint32_t>(n);
    }
}

void wav_close(SinkDevice& d) {
    auto* w = static_cast<WavRecording*>(d.hidden);
    if (!w) return;
    unsigned char h[44];
    wav_header(h, w->data_bytes);
    if (fseek(w->file, 0, SEEK_SET) == 0) fwrite(h, 1, sizeof h, w->file);
    fclose(w->file);
    delete w;
    d.hidden = nullptr;
}

bool wav_init(SinkImpl& impl) {
    impl = {wav_open, wav_play, wav_close};
    return true;
}

}  // namespace

const SinkBootstrap SILENT_SINK = {"silent", "discards the sound", silent_init};
const SinkBootstrap WAV_SINK = {"wav", "records the sound into a PCM WAVE file", wav_init};

}  // namespace tarvik::audio
