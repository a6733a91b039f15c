// The DirectSound-shaped device and buffers, the mixer that plays them, the audio sinks, and the
// window and memory services the alert relies on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "capture_sink.h"
#include "tarvik/audio.h"
#include "tarvik/audio_sdl.h"
#include "tarvik/dsound.h"

namespace {

namespace audio = tarvik::audio;

using testing_support::captured;
using testing_support::CAPTURE;

// Block align is channels times bytes per sample, and the average rate is the sample rate times
// that align. For example, pcm(2, 11025, 8) gives align 2 and 22050 bytes per second, which are
// the two fields CreateSoundBuffer checks for consistency.
WAVEFORMATEX pcm(WORD channels, DWORD rate, WORD bits) {
    const WORD align = static_cast<WORD>(channels * bits / 8);
    return {WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
}

// Each test starts with a fresh device and the capture sink open. The play log is emptied, so
// take_plays only returns what the test itself started. TearDown then requires every device and
// buffer to be released, so a leaked reference fails the test that made it.
struct Sound : testing::Test {
    void SetUp() override {
        // The device is created before the sink opens. take_plays is called only to throw away
        // records left by an earlier test.
        ASSERT_EQ(DirectSoundCreate(nullptr, &device, nullptr), DS_OK);
        std::string err;
        ASSERT_TRUE(audio::open_sink(CAPTURE, nullptr, err));
        audio::take_plays();
    }
    void TearDown() override {
        // A test that hands its device off sets device to null, so only a reference still held is
        // released here. The live counts are checked after that release.
        audio::close_sink();
        if (device) device->Release();
        EXPECT_EQ(audio::live_buffers(), 0u);
        EXPECT_EQ(audio::live_devices(), 0u);
    }
    IDirectSoundBuffer* make(WAVEFORMATEX f, DWORD bytes) {
        // The format record lives on this call's stack, and make uses EXPECT rather than ASSERT,
        // so a refused request returns a null buffer that the caller must not use.
        DSBUFFERDESC d{DSBUFFERDESC_SIZE, 0xE0, bytes, 0, &f};
        IDirectSoundBuffer* b = nullptr;
        EXPECT_EQ(device->CreateSoundBuffer(&d, &b, nullptr), DS_OK);
        return b;
    }
    // Fills a buffer through Lock with bytes from a generator.
    template <class F>
    static void fill(IDirectSoundBuffer* b, DWORD bytes, F byte_at) {
        void *p1, *p2;
        DWORD n1, n2;
        // Locking from offset 0 for at most the buffer's size never wraps, so only the first
        // region is filled and p2 is ignored. A larger count is refused, as the Lock test shows
        // with 0 plus 101.
        ASSERT_EQ(b->Lock(0, bytes, &p1, &n1, &p2, &n2, 0), DS_OK);
        for (DWORD i = 0; i < n1; ++i) static_cast<uint8_t*>(p1)[i] = byte_at(i);
        ASSERT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
    }
    IDirectSound* device = nullptr;
};

TEST_F(Sound, CreateSoundBufferRefusesWhatItCannotPlay) {
    WAVEFORMATEX good = pcm(1, 22050, 16);
    // Each case copies the valid format and changes one field, so a refusal can only come from
    // that field.
    auto with = [&](auto change) {
        WAVEFORMATEX f = good;
        change(f);
        return f;
    };
    const struct {
        const char* what;
        DWORD size, bytes;
        WAVEFORMATEX format;
        bool null_format;
        HRESULT result;
    } cases[] = {
        {"the alert's own request", 20, 61740, good, false, DS_OK},
        {"the record's native size", sizeof(DSBUFFERDESC), 100, good, false, DS_OK},
        {"8-bit stereo", 20, 100, pcm(2, 11025, 8), false, DS_OK},
        {"wrong record size", 16, 100, good, false, DSERR_INVALIDPARAM},
        {"no format", 20, 100, good, true, DSERR_INVALIDPARAM},
        {"too small", 20, 3, good, false, DSERR_INVALIDPARAM},
        {"too large", 20, DSBSIZE_MAX + 1, good, false, DSERR_INVALIDPARAM},
        {"not PCM", 20, 100, with([](auto& f) { f.wFormatTag = 3; }), false, DSERR_BADFORMAT},
        {"24-bit", 20, 100, pcm(1, 22050, 24), false, DSERR_BADFORMAT},
        {"6 channels", 20, 100, pcm(6, 22050, 16), false, DSERR_BADFORMAT},
        {"0 channels", 20, 100, with([](auto& f) { f.nChannels = 0; }), false, DSERR_BADFORMAT},
        {"rate too low", 20, 100, pcm(1, 50, 16), false, DSERR_BADFORMAT},
        {"rate too high", 20, 100, pcm(1, 400000, 16), false, DSERR_BADFORMAT},
        {"block align inconsistent", 20, 100, with([](auto& f) { f.nBlockAlign = 0; }), false, DSERR_BADFORMAT},
        {"average rate inconsistent", 20, 100, with([](auto& f) { f.nAvgBytesPerSec = 0xFFFFFFFF; }), false, DSERR_BADFORMAT},
    };
    for (const auto& c : cases) {
        WAVEFORMATEX f = c.format;
        DSBUFFERDESC d{c.size, 0xE0, c.bytes, 0, c.null_format ? nullptr : &f};
        // The out pointer starts non-null and points at something that is not a buffer, so the
        // next check shows that a refusal writes null instead of leaving the old value.
        IDirectSoundBuffer* b = reinterpret_cast<IDirectSoundBuffer*>(&f);  // must be overwritten
        EXPECT_EQ(device->CreateSoundBuffer(&d, &b, nullptr), c.result) << c.what;
        // Success must hand out a buffer and failure must hand out null. Only a real buffer is
        // released.
        EXPECT_EQ(b == nullptr, c.result != DS_OK) << c.what;
        if (b) b->Release();
    }
    IDirectSoundBuffer* b = nullptr;
    DSBUFFERDESC d{20, 0, 100, 0, &good};
    int outer;
    // A non-null outer pointer is refused with DSERR_NOAGGREGATION even though the description is
    // valid. A missing description or a missing out pointer is DSERR_INVALIDPARAM.
    EXPECT_EQ(device->CreateSoundBuffer(&d, &b, &outer), DSERR_NOAGGREGATION);
    EXPECT_EQ(device->CreateSoundBuffer(nullptr, &b, nullptr), DSERR_INVALIDPARAM);
    EXPECT_EQ(device->CreateSoundBuffer(&d, nullptr, nullptr), DSERR_INVALIDPARAM);
}

TEST_F(Sound, LockHandsOutRegionsOnlyInsideTheBufferAndWantsThemBack) {
    IDirectSoundBuffer* b = make(pcm(1, 22050, 8), 100);
    void *p1, *p2;
    DWORD n1, n2;
    // A new 8-bit buffer holds silence, 0x80.
    ASSERT_EQ(b->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    // With DSBLOCK_ENTIREBUFFER the byte count of 0 is ignored, and the whole 100 bytes come back
    // as one region with no second region.
    EXPECT_EQ(n1, 100u);
    EXPECT_EQ(p2, nullptr);
    EXPECT_EQ(static_cast<uint8_t*>(p1)[99], 0x80);
    void *q1, *q2;
    DWORD m1, m2;
    // While the first lock is held, a second lock is refused.
    EXPECT_EQ(b->Lock(0, 10, &q1, &m1, &q2, &m2, 0), DSERR_INVALIDCALL);  // one lock at a time
    // Unlock must get back the same pointer and at most the length that Lock handed out. Unlocking
    // a second time finds nothing locked and is refused.
    EXPECT_EQ(b->Unlock(p2, n1, nullptr, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->Unlock(p1, n1 + 1, nullptr, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->Unlock(p1, n1, nullptr, 0), DS_OK);
    EXPECT_EQ(b->Unlock(p1, n1, nullptr, 0), DSERR_INVALIDCALL);

    // A region running past the end wraps to the start as a second region.
    ASSERT_EQ(b->Lock(90, 30, &p1, &n1, &p2, &n2, 0), DS_OK);
    // Offset 90 plus 30 bytes in a 100-byte buffer gives 10 bytes at the end and 20 bytes from the
    // start. The gap of 90 between the two pointers shows that both regions lie in the same
    // storage.
    EXPECT_EQ(n1, 10u);
    EXPECT_EQ(n2, 20u);
    EXPECT_EQ(static_cast<uint8_t*>(p1) - static_cast<uint8_t*>(p2), 90);
    EXPECT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
    // A region that would wrap is refused when the caller gives no place for the second pointer.
    EXPECT_EQ(b->Lock(90, 30, &p1, &n1, nullptr, nullptr, 0), DSERR_INVALIDPARAM);  // nowhere to put the wrap
    // An offset equal to the size, a count past the size, and a zero count without the
    // whole-buffer flag are each refused.
    for (auto [offset, bytes] : {std::pair<DWORD, DWORD>{100, 1}, {0, 101}, {5, 0}})
        EXPECT_EQ(b->Lock(offset, bytes, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM) << offset << "+" << bytes;
    b->Release();
}

TEST_F(Sound, PlayRunsOnceThroughTheMixerAndStopsAtTheEnd) {
    // 16-bit mono at the output rate: every output frame is one buffer frame, on both channels.
    IDirectSoundBuffer* b = make(pcm(1, audio::OUTPUT_RATE, 16), 200);
    // Byte 2k+1 holds (2k+1)/2 = k and byte 2k holds 0, so frame k reads as the 16-bit value
    // k*256.
    fill(b, 200, [](DWORD i) { return static_cast<uint8_t>(i % 2 ? (i / 2) : 0); });  // frame k = k * 256
    ASSERT_EQ(b->SetCurrentPosition(41), DS_OK);  // rounded down to frame 20
    ASSERT_EQ(b->Play(0, 0, 0), DS_OK);
    DWORD status = 0;
    b->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING);
    // 150 output frames become 300 captured samples, because the sink keeps two channels per
    // frame.
    audio::advance(150.0 / audio::OUTPUT_RATE);
    ASSERT_EQ(captured.size(), 300u);
    // The buffer holds 100 frames and play starts at frame 20, so only 80 frames carry sound. The
    // buffer does not loop, so the remaining 70 output frames are silence.
    for (size_t k = 0; k < 80; ++k) {
        EXPECT_EQ(captured[2 * k], static_cast<int16_t>((k + 20) * 256)) << k;
        EXPECT_EQ(captured[2 * k + 1], captured[2 * k]);
    }
    for (size_t k = 80; k < 150; ++k) EXPECT_EQ(captured[2 * k], 0) << k;
    b->GetStatus(&status);
    // Once the buffer has played to its end, it reports no status bits and its play position goes
    // back to 0.
    EXPECT_EQ(status, 0u);
    DWORD play = 1, write = 1;
    b->GetCurrentPosition(&play, &write);
    EXPECT_EQ(play, 0u);

    // take_plays returns one record per Play and empties the log, so a second call finds nothing.
    // The recorded position is 40, the byte offset that 41 was rounded down to.
    auto plays = audio::take_plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].bytes, 200u);
    EXPECT_EQ(plays[0].position, 40u);
    EXPECT_EQ(plays[0].format.wBitsPerSample, 16);
    EXPECT_FALSE(plays[0].looping);
    EXPECT_TRUE(audio::take_plays().empty());

    // Play takes only 0 as its first argument. The valid positions run from 0 to 199, so 200 is
    // out of range.
    EXPECT_EQ(b->Play(1, 0, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->SetCurrentPosition(200), DSERR_INVALIDPARAM);
    b->Release();
}

TEST_F(Sound, LoopingWrapsAndSlowerRatesAreStretched) {
    // 8-bit stereo at half the output rate, looping: 4 frames become 8 output frames per turn.
    IDirectSoundBuffer* b = make(pcm(2, audio::OUTPUT_RATE / 2, 8), 8);
    // Each frame is left then right, with 0x80 as zero. 64 above or below that is ±0.5, or ±16384
    // in 16 bits. Frames alternate between (+0.5, −0.5) and silence.
    const uint8_t frames[8] = {0x80 + 64, 0x80 - 64, 0x80, 0x80, 0x80 + 64, 0x80 - 64, 0x80, 0x80};
    fill(b, 8, [&](DWORD i) { return frames[i]; });
    ASSERT_EQ(b->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    // 24 output frames are three turns of the 8 output frames that the 4 source frames become.
    audio::advance(24.0 / audio::OUTPUT_RATE);
    ASSERT_EQ(captured.size(), 48u);
    // Left: 0.5, halfway to 0, 0, halfway to 0.5, 0.5 ... Right mirrors it.
    const int16_t left[8] = {16384, 8192, 0, 8192, 16384, 8192, 0, 8192};
    for (size_t k = 0; k < 24; ++k) {
        EXPECT_EQ(captured[2 * k], left[k % 8]) << k;
        EXPECT_EQ(captured[2 * k + 1], -left[k % 8]) << k;
    }
    DWORD status = 0;
    b->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    b->Release();
}

TEST_F(Sound, SmallStepsRenderExactlyWhatOneLongStepWould) {
    // 1000 calls of 1 ms must add up to exactly one second of frames, so the rounding of each
    // short step neither loses nor adds frames over the run.
    for (int i = 0; i < 1000; ++i) audio::advance(0.001);
    EXPECT_EQ(captured.size(), 2u * audio::OUTPUT_RATE);
    const size_t before = captured.size();
    // A negative, zero or NaN duration renders nothing.
    for (double bad : {-1.0, 0.0, std::nan("")}) audio::advance(bad);
    // A huge duration is capped at 60 seconds of output, which is 2 × 60 × OUTPUT_RATE samples.
    audio::advance(1e9);  // at most one minute per call
    EXPECT_EQ(captured.size() - before, 2u * 60 * audio::OUTPUT_RATE);
}

TEST_F(Sound, MixedVoicesAddAndClipInsteadOfWrapping) {
    IDirectSoundBuffer* a = make(pcm(1, audio::OUTPUT_RATE, 16), 4);
    IDirectSoundBuffer* b = make(pcm(1, audio::OUTPUT_RATE, 16), 4);
    for (auto* x : {a, b}) {
        // Each buffer holds two frames of 24576. Their sum, 49152, is above 32767. Clipping gives
        // 32767 where 16-bit wrapping would give a negative sample.
        fill(x, 4, [](DWORD i) { return static_cast<uint8_t>(i % 2 ? 0x60 : 0); });  // 0x6000 = 24576
        x->Play(0, 0, 0);
    }
    audio::advance(2.0 / audio::OUTPUT_RATE);
    ASSERT_EQ(captured.size(), 4u);
    EXPECT_EQ(captured[0], 32767);
    a->Release();
    b->Release();
}

TEST_F(Sound, ObjectsLiveUntilTheirLastRelease) {
    IDirectSoundBuffer* b = make(pcm(1, 22050, 8), 64);
    b->Play(0, 0, DSBPLAY_LOOPING);
    // The device goes first; the buffer keeps it, and still plays.
    EXPECT_EQ(device->Release(), 1u);
    device = nullptr;
    EXPECT_EQ(audio::live_devices(), 1u);
    EXPECT_EQ(audio::playing_buffers(), 1u);
    audio::advance(0.01);
    EXPECT_EQ(b->AddRef(), 2u);
    EXPECT_EQ(b->Release(), 1u);
    EXPECT_EQ(b->Release(), 0u);
    EXPECT_EQ(audio::live_devices(), 0u);
}

TEST_F(Sound, DeviceCreationAndCooperativeLevel) {
    IDirectSound* d = nullptr;
    int outer;
    // A null out pointer is refused before anything else. A non-null outer pointer is refused as
    // aggregation.
    EXPECT_EQ(DirectSoundCreate(nullptr, nullptr, nullptr), DSERR_INVALIDPARAM);
    EXPECT_EQ(DirectSoundCreate(nullptr, &d, &outer), DSERR_NOAGGREGATION);
    EXPECT_EQ(DirectSoundCreate(&outer, &d, nullptr), DSERR_NODRIVER);  // no other device than the default
    // While no device is available, creation fails and writes null. Availability is restored so
    // that later tests can create devices.
    audio::set_device_available(false);
    EXPECT_EQ(DirectSoundCreate(nullptr, &d, nullptr), DSERR_NODRIVER);
    EXPECT_EQ(d, nullptr);
    audio::set_device_available(true);

    int window;
    // SetCooperativeLevel accepts only registered windows. After registration, the handle found by
    // class name is accepted. Levels 0 and 5 are refused even for a registered window.
    EXPECT_EQ(device->SetCooperativeLevel(&window, DSSCL_NORMAL), DSERR_INVALIDPARAM);  // not a window
    tarvik_register_window(&window, "FS98MAIN", nullptr);
    EXPECT_EQ(device->SetCooperativeLevel(FindWindowA("FS98MAIN", nullptr), DSSCL_NORMAL), DS_OK);
    EXPECT_EQ(device->SetCooperativeLevel(&window, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(device->SetCooperativeLevel(&window, 5), DSERR_INVALIDPARAM);
    // Unregistering keeps this window out of the FindWindowA test.
    tarvik_unregister_window(&window);
}

TEST(AudioSinks, WavRecorderWritesAPlayableFile) {
    namespace fs = std::filesystem;
    // The process id in the name keeps runs going at the same time from writing to the same file.
    const fs::path file = fs::temp_directory_path() / ("tarvik_rec_" + std::to_string(getpid()) + ".wav");
    std::string err;
    ASSERT_TRUE(audio::open_sink(audio::WAV_SINK, file.c_str(), err)) << err;
    IDirectSound* d = nullptr;
    ASSERT_EQ(DirectSoundCreate(nullptr, &d, nullptr), DS_OK);
    WAVEFORMATEX f = pcm(1, audio::OUTPUT_RATE, 16);
    DSBUFFERDESC desc{20, 0, 4, 0, &f};  // two frames: the sample, then silence
    IDirectSoundBuffer* b = nullptr;
    ASSERT_EQ(d->CreateSoundBuffer(&desc, &b, nullptr), DS_OK);
    void *p1, *p2;
    DWORD n1, n2;
    ASSERT_EQ(b->Lock(0, 2, &p1, &n1, &p2, &n2, 0), DS_OK);
    // These two bytes form the little-endian sample 0x1234 in the first frame.
    static_cast<uint8_t*>(p1)[0] = 0x34;
    static_cast<uint8_t*>(p1)[1] = 0x12;
    b->Unlock(p1, n1, p2, n2);
    b->Play(0, 0, 0);
    // Two half-second steps render one second of output. The sink is closed before the file is
    // read back.
    audio::advance(0.5);
    audio::advance(0.5);
    audio::close_sink();
    b->Release();
    d->Release();

    // Read back through our own RIFF reader: a complete header and one second of stereo frames.
    HMMIO h = mmioOpenA(file.c_str(), nullptr, MMIO_READ | MMIO_ALLOCBUF);
    // This reads the file through the same library's mmio services, which the mmio tests cover
    // separately.
    ASSERT_TRUE(h);
    MMCKINFO riff{}, fmt{}, data{};
    ASSERT_EQ(mmioDescend(h, &riff, nullptr, 0), 0u);
    EXPECT_EQ(riff.fccType, mmioFOURCC('W', 'A', 'V', 'E'));
    fmt.ckid = mmioFOURCC('f', 'm', 't', ' ');
    ASSERT_EQ(mmioDescend(h, &fmt, &riff, MMIO_FINDCHUNK), 0u);
    PCMWAVEFORMAT pf;
    ASSERT_EQ(mmioRead(h, reinterpret_cast<char*>(&pf), 16), 16);
    EXPECT_EQ(pf.nChannels, 2);
    EXPECT_EQ(pf.nSamplesPerSec, audio::OUTPUT_RATE);
    EXPECT_EQ(pf.wBitsPerSample, 16);
    mmioAscend(h, &fmt, 0);
    data.ckid = mmioFOURCC('d', 'a', 't', 'a');
    ASSERT_EQ(mmioDescend(h, &data, &riff, MMIO_FINDCHUNK), 0u);
    // One second of output is OUTPUT_RATE frames of 4 bytes each: two channels of 16 bits.
    EXPECT_EQ(data.cksize, audio::OUTPUT_RATE * 4);
    int16_t first[4];
    ASSERT_EQ(mmioRead(h, reinterpret_cast<char*>(first), 8), 8);
    // The mono sample shows up on both channels of the first frame, and the next frame is silence.
    EXPECT_EQ(first[0], 0x1234);
    EXPECT_EQ(first[1], 0x1234);
    EXPECT_EQ(first[2], 0);
    mmioClose(h, 0);
    fs::remove(file);

    // A path that cannot be opened fails, names the path in err, and leaves the silent sink
    // current.
    EXPECT_FALSE(audio::open_sink(audio::WAV_SINK, "/nonexistent/folder/x.wav", err));
    EXPECT_NE(err.find("/nonexistent/folder/x.wav"), std::string::npos);
    EXPECT_STREQ(audio::current_sink().driver->name, "silent");
}

TEST(AudioSinks, SdlSinkOpensOnTheDummyDriverAndTakesFrames) {
    // The dummy driver is chosen before the SDL sink opens, so the test needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // find_sink returns the built-in sink with that name, or null for an unknown name.
    ASSERT_EQ(audio::find_sink("sdl"), &audio::SDL_SINK);
    ASSERT_EQ(audio::find_sink("silent"), &audio::SILENT_SINK);
    EXPECT_EQ(audio::find_sink("nope"), nullptr);
    std::string err;
    ASSERT_TRUE(audio::open_sink(audio::SDL_SINK, nullptr, err)) << err;
    audio::advance(0.05);
    // 0.05 s of output is OUTPUT_RATE/20 frames.
    EXPECT_EQ(audio::current_sink().frames_played, audio::OUTPUT_RATE / 20);
    audio::close_sink();
    // Closing any sink leaves the silent one current.
    EXPECT_STREQ(audio::current_sink().driver->name, "silent");
}

TEST(Windows, FindWindowMatchesClassWithoutCaseAndTheLatestFirst) {
    int a, b;
    tarvik_register_window(&a, "FS98MAIN", "first");
    tarvik_register_window(&b, "fs98main", "second");
    // The class match ignores case, and the window registered last is found first. A title narrows
    // the search, and a null class searches by title alone.
    EXPECT_EQ(FindWindowA("FS98MAIN", nullptr), &b);
    EXPECT_EQ(FindWindowA("FS98MAIN", "first"), &a);
    EXPECT_EQ(FindWindowA(nullptr, "first"), &a);
    EXPECT_EQ(FindWindowA("OTHER", nullptr), nullptr);
    EXPECT_EQ(FindWindowA(reinterpret_cast<LPCSTR>(0xC001), nullptr), nullptr);  // an atom
    EXPECT_TRUE(tarvik_is_window(&a));
    // Unregistering the newer window makes the older one found again. After both are gone, nothing
    // is found and neither counts as a window.
    tarvik_unregister_window(&b);
    EXPECT_EQ(FindWindowA("FS98MAIN", nullptr), &a);
    tarvik_unregister_window(&a);
    EXPECT_EQ(FindWindowA("FS98MAIN", nullptr), nullptr);
    EXPECT_FALSE(tarvik_is_window(&a));
    EXPECT_FALSE(tarvik_is_window(nullptr));
}

TEST(GlobalMemory, FixedBlocksOnlyAndInjectedFailures) {
    // GMEM_ZEROINIT gives all-zero bytes, and GlobalFree returns null when it succeeds.
    auto* z = static_cast<uint8_t*>(GlobalAlloc(GMEM_ZEROINIT, 64));
    ASSERT_TRUE(z);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(z[i], 0);
    EXPECT_EQ(GlobalFree(z), nullptr);
    EXPECT_EQ(GlobalAlloc(0x0002, 16), nullptr);  // movable: not offered
    // A zero-byte fixed block is still non-null and must be freed. Freeing null also returns null.
    void* empty = GlobalAlloc(GMEM_FIXED, 0);
    EXPECT_TRUE(empty);
    GlobalFree(empty);
    EXPECT_EQ(GlobalFree(nullptr), nullptr);

    // With the failure set on call 2, only the second allocation fails. The first and third
    // succeed.
    tarvik_fail_call(TARVIK_FAULT_GLOBAL_ALLOC, 2);
    void* first = GlobalAlloc(GMEM_FIXED, 8);
    EXPECT_TRUE(first);
    EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 8), nullptr);
    void* third = GlobalAlloc(GMEM_FIXED, 8);
    EXPECT_TRUE(third);
    GlobalFree(first);
    GlobalFree(third);
}

}  // namespace
