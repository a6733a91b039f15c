// The sound objects as the mixer sees them.
#pragma once

#include <cstddef>
#include <memory>

#include "tarvik/audio.h"
#include "tarvik/dsound.h"

namespace win32_internal {

class SoundDevice;

class SoundBuffer final : public IDirectSoundBuffer {
public:
    SoundBuffer(SoundDevice* device, const PCMWAVEFORMAT& format, DWORD flags, std::unique_ptr<uint8_t[]> data,
                DWORD bytes);

    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetStatus(DWORD* status) override;
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override;
    HRESULT Lock(DWORD offset, DWORD bytes, void** region1, DWORD* bytes1, void** region2, DWORD* bytes2,
                 DWORD flags) override;
    HRESULT Unlock(void* region1, DWORD bytes1, void* region2, DWORD bytes2) override;
    HRESULT SetCurrentPosition(DWORD position) override;
    HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) override;
    HRESULT Stop() override;

    // Adds `frames` output frames of this buffer, from its position on, into interleaved stereo
    // accumulators; a buffer that is not looping stops at its end, back at position 0.
    void mix_into(float* out, size_t frames);
    bool playing() const { return playing_; }

private:
    ~SoundBuffer();
    void frame_at(size_t k, float& left, float& right) const;

    SoundDevice* device_;
    PCMWAVEFORMAT format_;
    DWORD flags_;
    std::unique_ptr<uint8_t[]> data_;
    DWORD bytes_;
    size_t frame_count_;  // whole sample frames in the buffer
    uint32_t number_;
    ULONG refs_ = 1;
    bool playing_ = false;
    bool looping_ = false;
    double position_ = 0;  // in frames of the buffer, with the fraction the resampling leaves
    bool locked_ = false;
    void* lock1_ = nullptr;
    DWORD lock_bytes1_ = 0;
    void* lock2_ = nullptr;
    DWORD lock_bytes2_ = 0;
};

// The mixer's list of buffers and the log of plays.
void mixer_add(SoundBuffer* b);
void mixer_remove(SoundBuffer* b);
void log_play(const tarvik::audio::PlayRecord& r);
bool device_available();
uint32_t next_buffer_number();
void count_device(int delta);
void count_buffer(int delta);

}  // namespace win32_internal
