// The autopilot-disconnect alert's sound file reader: open the file and read its wave format, find
// its data, read from the data; and the load of the sound into a new DirectSound buffer.
#pragma once

#include <cstdint>

#include "tarvik/dsound.h"
#include "tarvik/mmio.h"

namespace ap_sound {

// Results of the reader's steps; a failing multimedia call's own error code is passed on as well.
constexpr uint32_t WAVE_OK = 0;
constexpr uint32_t WAVE_NO_BUFFER_STATE = 1;     // mmioGetInfo failed
constexpr uint32_t WAVE_NO_MEMORY = 0xE000;      // no format block
constexpr uint32_t WAVE_NOT_OPENED = 0xE100;     // the file cannot be opened
constexpr uint32_t WAVE_BAD_FILE = 0xE101;       // not RIFF WAVE, a short "fmt " chunk, short extra bytes
constexpr uint32_t WAVE_SHORT_FORMAT = 0xE102;   // fewer than 16 bytes of format, or no extra byte count
constexpr uint32_t WAVE_DATA_ENDED = 0xE103;     // the file ended inside the data

// The file while it is read: its handle, the format block (18 + extra bytes from GlobalAlloc), and
// the positions of its RIFF chunk and "data" chunk. The data chunk's size counts down as it is read.
struct WaveFile {
    HMMIO file = nullptr;
    WAVEFORMATEX* format = nullptr;
    MMCKINFO riff{};
    MMCKINFO data{};
};

// Opens the file and reads its format. On success the file is open, positioned after the "fmt "
// chunk, and `format` holds the format block; on failure both are released and null.
uint32_t wave_open(const char* path, WaveFile& w);
// Finds the "data" chunk within the RIFF chunk.
uint32_t wave_find_data(WaveFile& w);
// Reads up to n bytes of the data (no more than remain in the chunk) into `out`; `count` is the
// number read, 0 on any failure.
uint32_t wave_read(WaveFile& w, uint32_t n, uint8_t* out, uint32_t& count);
// Frees the format block and closes the file; either may already be gone.
void wave_close(WaveFile& w);

// A load's working records: the file, the buffer description and the region Lock returned.
struct SoundLoad {
    WaveFile wave;
    DSBUFFERDESC description{};
    void* region1 = nullptr;
    DWORD bytes1 = 0;
    void* region2 = nullptr;
    DWORD bytes2 = 0;
};

// Reads a PCM WAVE file into a new buffer of 1.4 seconds on the device: the data from its start, cut
// at the buffer's end or padded with silence (0x80 for 8-bit sound, 0x00 otherwise). Null when the
// file cannot be read as PCM WAVE or the buffer cannot be made; a buffer whose fill failed still
// comes back, silent where nothing was read. The file and the format block are released on every path.
IDirectSoundBuffer* load_sound(IDirectSound* device, const char* path, SoundLoad& load);

}  // namespace ap_sound
