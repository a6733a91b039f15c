// Fuzz target for the alert's sound file reader: any bytes as the sound file, read step by step and
// then loaded whole into a sound buffer that is played for a moment.
//
// Beyond the sanitizers' own checks, it stops on any broken promise of the reader: a failed open
// that leaves the file or the format block behind, a data chunk reaching past the file, bytes read
// that differ from the file's, a count beyond what was asked, or a load that leaves anything open.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tarvik/audio.h"
#include "tarvik/dsound.h"
#include "tarvik/mmio.h"
#include "wave_reader.h"

namespace {

[[noreturn]] void broken(const char* what) {
    fprintf(stderr, "wave_reader_fuzz: %s\n", what);
    abort();
}

// The input as a file: one in-memory file rewritten for every input, opened by its /proc path.
const std::string& input_file(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("wave", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 ||
        (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
        broken("cannot write the input file");
    return path;
}

void read_step_by_step(const char* path, const uint8_t* data, size_t size) {
    ap_sound::WaveFile w;
    if (ap_sound::wave_open(path, w) != ap_sound::WAVE_OK) {
        if (w.file || w.format || tarvik_mmio_open_files() != 0 || tarvik_global_blocks() != 0)
            broken("a failed open left the file or the format block behind");
        return;
    }
    if (!w.file || !w.format) broken("an open without its file or format block");
    if (ap_sound::wave_find_data(w) == ap_sound::WAVE_OK) {
        const uint64_t begin = w.data.dwDataOffset, end = begin + w.data.cksize;
        if (end > size) broken("a data chunk reaching past the file");
        // Reads in uneven pieces, across the file's buffer refills, until the chunk is used up.
        static std::vector<uint8_t> out(70000);
        uint64_t at = begin;
        for (uint32_t piece : {1u, 7u, 4096u, 9000u, 70000u}) {
            uint32_t count = 0;
            const uint32_t r = ap_sound::wave_read(w, piece, out.data(), count);
            if (count > piece) broken("more bytes read than asked for");
            if (r != ap_sound::WAVE_OK) {
                if (count != 0) broken("a failed read that counts bytes");
                break;
            }
            if (count > end - at || memcmp(out.data(), data + at, count) != 0) broken("bytes read differ from the file's");
            at += count;
        }
    }
    ap_sound::wave_close(w);
}

void load_and_play(const char* path) {
    static IDirectSound* device = [] {
        IDirectSound* d = nullptr;
        if (DirectSoundCreate(nullptr, &d, nullptr) != DS_OK) broken("no sound device");
        return d;
    }();
    ap_sound::SoundLoad load;
    IDirectSoundBuffer* buffer = ap_sound::load_sound(device, path, load);
    if (tarvik_mmio_open_files() != 0 || tarvik_global_blocks() != 0) broken("a load left the file or the format block behind");
    if (!buffer) return;
    buffer->SetCurrentPosition(0);
    buffer->Play(0, 0, 0);
    tarvik::audio::advance(0.005);
    buffer->Release();
    if (tarvik::audio::live_buffers() != 0) broken("a released buffer lives on");
    tarvik::audio::take_plays();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = input_file(data, size);
    read_step_by_step(path.c_str(), data, size);
    load_and_play(path.c_str());
    return 0;
}
