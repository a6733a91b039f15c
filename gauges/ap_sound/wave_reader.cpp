/*
 * Reads a PCM WAVE file through the Windows multimedia file calls and loads it into a new
 * DirectSound buffer. wave_open enters the RIFF chunk and copies the "fmt " chunk into a
 * GlobalAlloc block, leaving the file after that chunk. wave_find_data must follow it: it seeks
 * back to the first subchunk and locates "data". wave_read then copies from the mmio buffer,
 * counting the data chunk's size down. load_sound runs these steps in that order and closes the
 * file on every path.
 */
#include "wave_reader.h"

#include <cstdio>
#include <cstring>

namespace ap_sound {

namespace {

constexpr FOURCC FOURCC_WAVE = mmioFOURCC('W', 'A', 'V', 'E');
constexpr FOURCC FOURCC_FMT = mmioFOURCC('f', 'm', 't', ' ');
constexpr FOURCC FOURCC_DATA = mmioFOURCC('d', 'a', 't', 'a');
constexpr size_t FORMAT_RECORD_BYTES = sizeof(WAVEFORMATEX);  // 18: the 16 bytes of PCM format and the extra count

// The format chunk is read through a count of what it still holds, so that an extra byte count
// larger than the chunk is refused instead of being read out of the chunks that follow.
uint32_t read_format(WaveFile& w) {
    MMRESULT r = mmioDescend(w.file, &w.riff, nullptr, 0);
    if (r != MMSYSERR_NOERROR) return r;
    if (w.riff.ckid != FOURCC_RIFF || w.riff.fccType != FOURCC_WAVE) return WAVE_BAD_FILE;

    MMCKINFO fmt{};
    fmt.ckid = FOURCC_FMT;
    r = mmioDescend(w.file, &fmt, &w.riff, MMIO_FINDCHUNK);
    if (r != MMSYSERR_NOERROR) return r;
    if (fmt.cksize < sizeof(PCMWAVEFORMAT)) return WAVE_BAD_FILE;
    // The bytes the chunk holds past the 16 bytes of PCM format; an 18-byte chunk leaves 2, just
    // room for the extra count.
    uint32_t left = fmt.cksize - static_cast<uint32_t>(sizeof(PCMWAVEFORMAT));

    PCMWAVEFORMAT pcm;
    if (mmioRead(w.file, reinterpret_cast<HPSTR>(&pcm), sizeof pcm) != static_cast<LONG>(sizeof pcm))
        return WAVE_SHORT_FORMAT;
    WORD extra = 0;
    // Only a non-PCM format carries an extra byte count; plain PCM keeps extra at 0, so its block
    // gets cbSize 0 and no trailing bytes.
    if (pcm.wFormatTag != WAVE_FORMAT_PCM) {
        unsigned char count[2];
        if (left < sizeof count || mmioRead(w.file, reinterpret_cast<HPSTR>(count), sizeof count) != 2)
            return WAVE_SHORT_FORMAT;
        left -= 2;
        // The count is stored little-endian: bytes 0x16, 0x00 give 22.
        extra = static_cast<WORD>(count[0] | count[1] << 8);
    }

    // The block is 18 bytes plus the extra bytes, which are read straight after cbSize.
    w.format = static_cast<WAVEFORMATEX*>(GlobalAlloc(GMEM_FIXED, FORMAT_RECORD_BYTES + extra));
    if (!w.format) return WAVE_NO_MEMORY;
    memcpy(w.format, &pcm, sizeof pcm);
    w.format->cbSize = extra;
    HPSTR extra_bytes = reinterpret_cast<HPSTR>(w.format) + FORMAT_RECORD_BYTES;
    // A failure here leaves the block in w.format; wave_open's close frees it.
    if (extra > left || mmioRead(w.file, extra_bytes, extra) != static_cast<LONG>(extra)) return WAVE_BAD_FILE;

    return mmioAscend(w.file, &fmt, 0);
}

}  // namespace

uint32_t wave_open(const char* path, WaveFile& w) {
    w.format = nullptr;
    w.file = mmioOpenA(path, nullptr, MMIO_READ | MMIO_ALLOCBUF);
    if (!w.file) return WAVE_NOT_OPENED;
    const uint32_t r = read_format(w);
    // Frees whatever read_format allocated and closes the file, so a failed open leaves both null.
    if (r != WAVE_OK) wave_close(w);
    return r;
}

uint32_t wave_find_data(WaveFile& w) {
    // The chunks of a RIFF chunk begin after its form type.
    if (mmioSeek(w.file, static_cast<LONG>(w.riff.dwDataOffset + 4), SEEK_SET) == -1) return MMIOERR_CANNOTSEEK;
    // Cleared so that the search matches on the chunk id alone.
    w.data = MMCKINFO{};
    w.data.ckid = FOURCC_DATA;
    return mmioDescend(w.file, &w.data, &w.riff, MMIO_FINDCHUNK);
}

uint32_t wave_read(WaveFile& w, uint32_t n, uint8_t* out, uint32_t& count) {
    count = 0;
    MMIOINFO info;
    if (mmioGetInfo(w.file, &info, 0) != MMSYSERR_NOERROR) return WAVE_NO_BUFFER_STATE;
    if (n > w.data.cksize) n = w.data.cksize;
    // The chunk's remaining size drops before copying, so a read that fails part way still uses up
    // those bytes.
    w.data.cksize -= n;
    for (uint32_t done = 0; done < n;) {
        if (info.pchNext == info.pchEndRead) {
            const MMRESULT r = mmioAdvance(w.file, &info, MMIO_READ);
            if (r != MMSYSERR_NOERROR) return r;
            // A refill that brings nothing means the file ended inside the data.
            if (info.pchNext == info.pchEndRead) return WAVE_DATA_ENDED;
        }
        const auto available = static_cast<uint32_t>(info.pchEndRead - info.pchNext);
        const uint32_t take = available < n - done ? available : n - done;
        memcpy(out + done, info.pchNext, take);
        info.pchNext += take;
        done += take;
    }
    // Hands the advanced position back, so later mmio calls continue from where this copy stopped.
    const MMRESULT r = mmioSetInfo(w.file, &info, 0);
    if (r != MMSYSERR_NOERROR) return r;
    count = n;
    return WAVE_OK;
}

void wave_close(WaveFile& w) {
    if (w.format) GlobalFree(w.format);
    w.format = nullptr;
    if (w.file) mmioClose(w.file, 0);
    w.file = nullptr;
}

namespace {

// 1.4 seconds of the format's sound, in whole bytes; 0 (which no buffer accepts) past 32 bits.
DWORD alert_buffer_bytes(const WAVEFORMATEX& f) {
    // 22050 bytes per second gives 22050 × 14 / 10 = 30870 bytes.
    const uint64_t bytes = static_cast<uint64_t>(f.nAvgBytesPerSec) * 14 / 10;
    return bytes > UINT32_MAX ? 0 : static_cast<DWORD>(bytes);
}

void fill_buffer(IDirectSoundBuffer* buffer, SoundLoad& s) {
    // Only the first region is written; a zero-length first region leaves the buffer unlocked and
    // unfilled.
    if (buffer->Lock(0, s.description.dwBufferBytes, &s.region1, &s.bytes1, &s.region2, &s.bytes2, 0) != DS_OK ||
        s.bytes1 == 0)
        return;
    auto* region = static_cast<uint8_t*>(s.region1);
    uint32_t count = 0;
    wave_read(s.wave, s.bytes1, region, count);  // whatever it gives, what was not read is silence
    // 8-bit PCM samples are unsigned and centred on 0x80; wider samples are signed, so zero is
    // silence.
    const uint8_t silence = s.wave.format->wBitsPerSample == 8 ? 0x80 : 0x00;
    memset(region + count, silence, s.bytes1 - count);
    buffer->Unlock(s.region1, s.bytes1, s.region2, s.bytes2);
}

}  // namespace

IDirectSoundBuffer* load_sound(IDirectSound* device, const char* path, SoundLoad& s) {
    if (!device) return nullptr;
    if (wave_open(path, s.wave) != WAVE_OK) return nullptr;
    IDirectSoundBuffer* buffer = nullptr;
    // Only PCM with a data chunk gets a buffer; other files return null after closing.
    if (s.wave.format->wFormatTag == WAVE_FORMAT_PCM && wave_find_data(s.wave) == WAVE_OK) {
        s.description = DSBUFFERDESC{DSBUFFERDESC_SIZE, DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME,
                                     alert_buffer_bytes(*s.wave.format), 0, s.wave.format};
        if (device->CreateSoundBuffer(&s.description, &buffer, nullptr) != DS_OK) buffer = nullptr;
        if (buffer) fill_buffer(buffer, s);
    }
    wave_close(s.wave);
    s.description.lpwfxFormat = nullptr;  // the block it named is freed
    return buffer;
}

}  // namespace ap_sound
