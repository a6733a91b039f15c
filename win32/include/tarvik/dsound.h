// Our stand-in for DirectSound: a sound device and its secondary buffers, as objects with the
// methods the modules call. Buffers are mixed by the host's mixer into its audio sink
// (tarvik/audio.h); every Play is logged there too.
//
// [SECTION] Constants
// [SECTION] Buffer description
// [SECTION] Objects
// [SECTION] Creation
//
// Reference counted: an object lives until its last Release. A buffer holds its device, so releasing
// the device while buffers live keeps it until they go; nothing is left dangling. All calls come from
// the host's panel thread.
#pragma once

#include <cstdint>

#include "tarvik/mmio.h"
#include "tarvik/win32.h"

// [SECTION] Constants

using HRESULT = int32_t;

constexpr HRESULT DS_OK = 0;
constexpr HRESULT DSERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DSERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT DSERR_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT DSERR_INVALIDCALL = static_cast<HRESULT>(0x88780032u);
constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0x88780064u);
constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078u);
constexpr HRESULT DSERR_BUFFERLOST = static_cast<HRESULT>(0x88780096u);

// SetCooperativeLevel
constexpr DWORD DSSCL_NORMAL = 1;
constexpr DWORD DSSCL_PRIORITY = 2;
constexpr DWORD DSSCL_EXCLUSIVE = 3;
constexpr DWORD DSSCL_WRITEPRIMARY = 4;

// Buffer description flags: the controls a buffer offers. Accepted and recorded; the mixer plays
// every buffer at its own frequency, centred, at full volume.
constexpr DWORD DSBCAPS_CTRLFREQUENCY = 0x20;
constexpr DWORD DSBCAPS_CTRLPAN = 0x40;
constexpr DWORD DSBCAPS_CTRLVOLUME = 0x80;

constexpr DWORD DSBSTATUS_PLAYING = 0x1;
constexpr DWORD DSBSTATUS_LOOPING = 0x4;
constexpr DWORD DSBPLAY_LOOPING = 0x1;
constexpr DWORD DSBLOCK_FROMWRITECURSOR = 0x1;
constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x2;

constexpr DWORD DSBSIZE_MIN = 4;
constexpr DWORD DSBSIZE_MAX = 0x0FFFFFFF;
constexpr DWORD DSBFREQUENCY_MIN = 100;
constexpr DWORD DSBFREQUENCY_MAX = 100000;

// [SECTION] Buffer description

// What CreateSoundBuffer is asked for: the record's size as the module fills it in (20, its size in a
// 32-bit module; sizeof here is also accepted), flags, the buffer's length in bytes, 0, and the
// buffer's wave format, which CreateSoundBuffer copies.
struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    WAVEFORMATEX* lpwfxFormat;
};
constexpr DWORD DSBUFFERDESC_SIZE = 20;

// [SECTION] Objects

// A secondary buffer: PCM sound at the buffer's own format (8 or 16 bits, 1 or 2 channels),
// filled through Lock and Unlock and played once or looping from its current position.
struct IDirectSoundBuffer {
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT GetStatus(DWORD* status) = 0;
    virtual HRESULT GetCurrentPosition(DWORD* play, DWORD* write) = 0;
    // One region at a time: from `offset` for `bytes`, wrapping to the start as a second region when it
    // runs past the end. The memory stays valid until the buffer's last Release.
    virtual HRESULT Lock(DWORD offset, DWORD bytes, void** region1, DWORD* bytes1, void** region2, DWORD* bytes2,
                         DWORD flags) = 0;
    // Takes exactly the regions Lock gave (lengths may be shorter).
    virtual HRESULT Unlock(void* region1, DWORD bytes1, void* region2, DWORD bytes2) = 0;
    // A byte offset inside the buffer; rounded down to a whole sample frame.
    virtual HRESULT SetCurrentPosition(DWORD position) = 0;
    virtual HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
    virtual HRESULT Stop() = 0;

protected:
    ~IDirectSoundBuffer() = default;
};

struct IDirectSound {
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    // `window` must be a window the host registered; DSSCL_NORMAL to DSSCL_WRITEPRIMARY. Buffers play
    // whatever level is set, or none.
    virtual HRESULT SetCooperativeLevel(HWND window, DWORD level) = 0;
    // A secondary buffer for a PCM format: DSBSIZE_MIN to DSBSIZE_MAX bytes; 1 or 2 channels of 8 or 16
    // bits at DSBFREQUENCY_MIN to DSBFREQUENCY_MAX samples per second, block align and average bytes
    // per second consistent with them (else DSERR_BADFORMAT). The new buffer holds silence.
    virtual HRESULT CreateSoundBuffer(const DSBUFFERDESC* description, IDirectSoundBuffer** buffer, void* outer) = 0;

protected:
    ~IDirectSound() = default;
};

using LPDIRECTSOUND = IDirectSound*;
using LPDIRECTSOUNDBUFFER = IDirectSoundBuffer*;

// [SECTION] Creation

// The default device (guid null; any other guid names no device here). Fails with DSERR_NODRIVER
// when the host runs without sound (tarvik::audio::set_device_available).
TARVIK_WIN32_API HRESULT DirectSoundCreate(const void* guid, IDirectSound** device, void* outer);
