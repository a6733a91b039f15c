// The DirectSound-shaped device and its buffers.
//
// [SECTION] Device
// [SECTION] Buffer: lifetime and status
// [SECTION] Buffer: Lock and Unlock
// [SECTION] Buffer: playing and mixing
#include <cmath>
#include <cstring>
#include <new>

#include "internal.h"
#include "sound_internal.h"

namespace win32_internal {

// [SECTION] Device

class SoundDevice final : public IDirectSound {
public:
    SoundDevice() { count_device(+1); }

    // refs_ starts at 1 for the creator. Each buffer takes a reference of its own, so the device
    // outlives its buffers.
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }

    // The level must lie in 1..4 and the window must be registered; on failure nothing is stored.
    HRESULT SetCooperativeLevel(HWND window, DWORD level) override {
        if (level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY || !tarvik_is_window(window)) return DSERR_INVALIDPARAM;
        window_ = window;
        level_ = level;
        return DS_OK;
    }

    // *out is cleared before any check, so every failure leaves it null. dwSize may be the 32-bit
    // 20 or the native sizeof.
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* d, IDirectSoundBuffer** out, void* outer) override {
        if (out) *out = nullptr;
        if (!d || !out) return DSERR_INVALIDPARAM;
        if (outer) return DSERR_NOAGGREGATION;
        if ((d->dwSize != DSBUFFERDESC_SIZE && d->dwSize != sizeof(DSBUFFERDESC)) || !d->lpwfxFormat)
            return DSERR_INVALIDPARAM;
        if (d->dwBufferBytes < DSBSIZE_MIN || d->dwBufferBytes > DSBSIZE_MAX) return DSERR_INVALIDPARAM;
        PCMWAVEFORMAT f;
        // Copies only the 16 PCM bytes; any cbSize and extra bytes that follow are not read.
        memcpy(&f, d->lpwfxFormat, sizeof f);
        // Example: stereo 16-bit gives 4-byte frames, so at 22050 Hz nBlockAlign must be 4 and
        // nAvgBytesPerSec 88200.
        const uint32_t frame_bytes = static_cast<uint32_t>(f.nChannels) * f.wBitsPerSample / 8;
        if (f.wFormatTag != WAVE_FORMAT_PCM || (f.nChannels != 1 && f.nChannels != 2) ||
            (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) || f.nSamplesPerSec < DSBFREQUENCY_MIN ||
            f.nSamplesPerSec > DSBFREQUENCY_MAX || f.nBlockAlign != frame_bytes ||
            f.nAvgBytesPerSec != f.nSamplesPerSec * frame_bytes)
            return DSERR_BADFORMAT;
        // The injected fault comes after validation, so it only fails requests that would
        // otherwise succeed.
        if (fault_hit(TARVIK_FAULT_SOUND_BUFFER)) return DSERR_OUTOFMEMORY;
        std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[d->dwBufferBytes]);
        if (!data) return DSERR_OUTOFMEMORY;
        // Silence: 8-bit samples are unsigned with their midpoint at 0x80, and 16-bit samples are
        // signed zero.
        memset(data.get(), f.wBitsPerSample == 8 ? 0x80 : 0x00, d->dwBufferBytes);
        *out = new SoundBuffer(this, f, d->dwFlags, std::move(data), d->dwBufferBytes);
        return DS_OK;
    }

private:
    ~SoundDevice() { count_device(-1); }
    ULONG refs_ = 1;
    HWND window_ = nullptr;
    DWORD level_ = 0;
};

// [SECTION] Buffer: lifetime and status

SoundBuffer::SoundBuffer(SoundDevice* device, const PCMWAVEFORMAT& format, DWORD flags, std::unique_ptr<uint8_t[]> data,
                         DWORD bytes)
    : device_(device), format_(format), flags_(flags), data_(std::move(data)), bytes_(bytes),
      frame_count_(bytes / format.nBlockAlign), number_(next_buffer_number()) {
    // The buffer holds a device reference and joins the mixer. frame_count_ rounds down: 10 bytes
    // of 4-byte frames gives 2 frames, and the trailing 2 bytes never play.
    device_->AddRef();
    mixer_add(this);
    count_buffer(+1);
}

// Leaves the mixer before dropping its device reference; that Release may delete the device if it
// was the last holder.
SoundBuffer::~SoundBuffer() {
    mixer_remove(this);
    count_buffer(-1);
    device_->Release();
}

ULONG SoundBuffer::AddRef() { return ++refs_; }

ULONG SoundBuffer::Release() {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

// LOOPING is reported only while the buffer is playing.
HRESULT SoundBuffer::GetStatus(DWORD* status) {
    if (!status) return DSERR_INVALIDPARAM;
    *status = (playing_ ? DSBSTATUS_PLAYING : 0) | (playing_ && looping_ ? DSBSTATUS_LOOPING : 0);
    return DS_OK;
}

HRESULT SoundBuffer::GetCurrentPosition(DWORD* play, DWORD* write) {
    if (!play && !write) return DSERR_INVALIDPARAM;
    // Both cursors are the whole frame under position_, in bytes: position_ 10.7 with 4-byte
    // frames gives 40.
    const DWORD at = static_cast<DWORD>(static_cast<size_t>(position_) * format_.nBlockAlign);
    if (play) *play = at;
    if (write) *write = at;
    return DS_OK;
}

// [SECTION] Buffer: Lock and Unlock

HRESULT SoundBuffer::Lock(DWORD offset, DWORD bytes, void** region1, DWORD* bytes1, void** region2, DWORD* bytes2,
                          DWORD flags) {
    // Outputs are reset first, so every failure hands back nulls and zeros. Only one lock may be
    // outstanding.
    if (!region1 || !bytes1) return DSERR_INVALIDPARAM;
    *region1 = nullptr;
    *bytes1 = 0;
    if (region2) *region2 = nullptr;
    if (bytes2) *bytes2 = 0;
    if (flags & ~(DSBLOCK_FROMWRITECURSOR | DSBLOCK_ENTIREBUFFER)) return DSERR_INVALIDPARAM;
    if (locked_) return DSERR_INVALIDCALL;
    // FROMWRITECURSOR replaces `offset` with the current position; ENTIREBUFFER replaces `bytes`
    // with the whole length.
    if (flags & DSBLOCK_FROMWRITECURSOR) GetCurrentPosition(nullptr, &offset);
    if (flags & DSBLOCK_ENTIREBUFFER) bytes = bytes_;
    if (offset >= bytes_ || bytes == 0 || bytes > bytes_) return DSERR_INVALIDPARAM;
    if (fault_hit(TARVIK_FAULT_SOUND_LOCK)) return DSERR_BUFFERLOST;
    // Wrap example: with bytes_ 100, offset 80 and bytes 50, the first region is 20 bytes at
    // data+80 and the second is 30 bytes from the start. Because bytes ≤ bytes_, the second region
    // never reaches the first.
    const DWORD first = bytes <= bytes_ - offset ? bytes : bytes_ - offset;
    const DWORD second = bytes - first;
    // This is checked before any state changes, so the refusal leaves the buffer unlocked.
    if (second > 0 && (!region2 || !bytes2)) return DSERR_INVALIDPARAM;
    lock1_ = data_.get() + offset;
    lock_bytes1_ = first;
    lock2_ = second > 0 ? data_.get() : nullptr;
    lock_bytes2_ = second;
    locked_ = true;
    *region1 = lock1_;
    *bytes1 = first;
    if (second > 0) {
        *region2 = lock2_;
        *bytes2 = second;
    }
    return DS_OK;
}

HRESULT SoundBuffer::Unlock(void* region1, DWORD bytes1, void* region2, DWORD bytes2) {
    if (!locked_) return DSERR_INVALIDCALL;
    // The pointers must match exactly, while the lengths may be shorter. Writes went straight into
    // data_, so nothing is copied here.
    if (region1 != lock1_ || bytes1 > lock_bytes1_ || region2 != lock2_ || bytes2 > lock_bytes2_)
        return DSERR_INVALIDPARAM;
    locked_ = false;
    lock1_ = lock2_ = nullptr;
    lock_bytes1_ = lock_bytes2_ = 0;
    return DS_OK;
}

// [SECTION] Buffer: playing and mixing

HRESULT SoundBuffer::SetCurrentPosition(DWORD position) {
    if (position >= bytes_) return DSERR_INVALIDPARAM;
    // Integer division rounds down before conversion: with 4-byte frames, offset 10 becomes frame
    // 2.
    position_ = static_cast<double>(position / format_.nBlockAlign);
    return DS_OK;
}

HRESULT SoundBuffer::Play(DWORD reserved, DWORD priority, DWORD flags) {
    // Play starts from the current position. Calling it on a playing buffer only updates looping
    // and logs a new record.
    if (reserved != 0 || priority != 0 || (flags & ~DSBPLAY_LOOPING)) return DSERR_INVALIDPARAM;
    playing_ = true;
    looping_ = (flags & DSBPLAY_LOOPING) != 0;
    DWORD at = 0;
    GetCurrentPosition(&at, nullptr);
    log_play({number_, bytes_, format_, at, looping_});
    return DS_OK;
}

HRESULT SoundBuffer::Stop() {
    // The position is kept, so a later Play resumes from there.
    playing_ = false;
    return DS_OK;
}

// 8-bit samples are unsigned around 128 and 16-bit samples are little-endian signed; both scale to
// about -1..1. Mono is copied to both channels.
void SoundBuffer::frame_at(size_t k, float& left, float& right) const {
    const uint8_t* p = data_.get() + k * format_.nBlockAlign;
    if (format_.wBitsPerSample == 8) {
        left = (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        right = format_.nChannels == 2 ? (static_cast<float>(p[1]) - 128.0f) / 128.0f : left;
    } else {
        auto s16 = [](const uint8_t* q) { return static_cast<int16_t>(static_cast<uint16_t>(q[0] | q[1] << 8)); };
        left = static_cast<float>(s16(p)) / 32768.0f;
        right = format_.nChannels == 2 ? static_cast<float>(s16(p + 2)) / 32768.0f : left;
    }
}

// Adds onto what `out` already holds (interleaved stereo), so every playing buffer sums into one
// mix.
void SoundBuffer::mix_into(float* out, size_t frames) {
    if (!playing_) return;
    if (frame_count_ == 0) {
        playing_ = false;
        return;
    }
    // Source frames consumed per output frame: a 22050 Hz buffer gives 0.5, so each of its frames
    // spans two output frames.
    const double step = static_cast<double>(format_.nSamplesPerSec) / tarvik::audio::OUTPUT_RATE;
    const double end = static_cast<double>(frame_count_);
    for (size_t i = 0; i < frames; ++i) {
        // Linear interpolation between this frame and the next; past the last frame the next is the
        // first again when looping, else silence.
        const size_t k = static_cast<size_t>(position_);
        const float t = static_cast<float>(position_ - static_cast<double>(k));
        float l0, r0, l1 = 0, r1 = 0;
        frame_at(k, l0, r0);
        // At the last frame of a one-shot buffer the next frame stays 0, so the sound fades toward
        // silence.
        if (k + 1 < frame_count_) frame_at(k + 1, l1, r1);
        else if (looping_) frame_at(0, l1, r1);
        out[2 * i] += l0 + (l1 - l0) * t;
        out[2 * i + 1] += r0 + (r1 - r0) * t;
        position_ += step;
        if (position_ >= end) {
            if (looping_) {
                // fmod keeps the overshoot: with end 100, position 100.5 continues at 0.5.
                position_ = std::fmod(position_, end);
            } else {
                // A one-shot buffer stops and rewinds to 0; the remaining output frames are left
                // untouched.
                playing_ = false;
                position_ = 0;
                return;
            }
        }
    }
}

}  // namespace win32_internal

using namespace win32_internal;

TARVIK_WIN32_API HRESULT DirectSoundCreate(const void* guid, IDirectSound** device, void* outer) {
    if (!device) return DSERR_INVALIDPARAM;
    *device = nullptr;
    if (outer) return DSERR_NOAGGREGATION;
    // Any non-null guid fails, as does a host without sound. The new device carries one reference
    // for the caller.
    if (guid || !device_available() || fault_hit(TARVIK_FAULT_SOUND_DEVICE)) return DSERR_NODRIVER;
    *device = new SoundDevice();
    return DS_OK;
}
