// The autopilot-disconnect alert driven through the real loader: its one black square, the alert
// state machine, the sound it reads afresh and plays at every disconnection, the silence that pads
// a short recording, every way a sound file can be refused, and what it leaves behind (nothing).
//
// Plays are observed through the mixer's log and a capture sink that keeps every rendered frame;
// the mixer renders only when a test advances it, so nothing here waits in real time. Each test runs
// in a fresh folder that is the host's working folder, with its own Sound\QEMT_Talvern_AP_off.wav.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "capture_sink.h"
#include "gauge_harness.h"
#include "tarvik/audio.h"
#include "tarvik/dsound.h"
#include "tarvik/mmio.h"
#include "tarvik/vars.h"

// The reader's steps are checked one by one as well as through the gauge, so its source is built
// into this test too.
#include "../../gauges/ap_sound/wave_reader.cpp"

namespace {

namespace fs = std::filesystem;
namespace audio = tarvik::audio;
using testing_support::GaugeHarness;

// [SECTION] Crafting sound files

using Bytes = std::string;

Bytes u16(uint16_t v) { return Bytes{char(v), char(v >> 8)}; }
Bytes u32(uint32_t v) { return Bytes{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
Bytes chunk(const Bytes& id, const Bytes& body) {
    Bytes c = id + u32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() & 1) c += '\0';
    return c;
}
Bytes riff(const Bytes& form, const Bytes& body) { return chunk("RIFF", form + body); }

// The 16 bytes of a PCM format, for a tag that may be other than PCM.
Bytes format_body(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t tag = WAVE_FORMAT_PCM) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return u16(tag) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
}

// `frames` frames of one sample value on every channel: a byte for 8-bit sound, else a 16-bit word.
Bytes samples(uint16_t channels, uint16_t bits, uint32_t frames, uint16_t value) {
    Bytes one;
    for (uint16_t c = 0; c < channels; ++c) one += bits == 8 ? Bytes{char(value)} : u16(value);
    Bytes out;
    for (uint32_t i = 0; i < frames; ++i) out += one;
    return out;
}

Bytes wave(const Bytes& format, const Bytes& data) { return riff("WAVE", chunk("fmt ", format) + chunk("data", data)); }

const Bytes GOOD = wave(format_body(1, 8000, 8), samples(1, 8, 800, 0x20));

using testing_support::captured;
using testing_support::CAPTURE;

bool all_silent(const std::vector<int16_t>& s) {
    for (int16_t v : s)
        if (v != 0) return false;
    return true;
}

// [SECTION] Fixture

class Alert : public testing::Test {
protected:
    void SetUp() override {
        saved_ = fs::current_path();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("tarvik_alert_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Sound");
        fs::current_path(dir_);
        std::string err;
        ASSERT_TRUE(audio::open_sink(CAPTURE, nullptr, err)) << err;
        audio::take_plays();
    }

    void TearDown() override {
        gauge_.reset();  // kill, then the module is unloaded
        EXPECT_EQ(audio::live_buffers(), 0u);
        EXPECT_EQ(audio::live_devices(), 0u);
        EXPECT_EQ(tarvik_mmio_open_files(), 0u);
        EXPECT_EQ(tarvik_global_blocks(), 0u);
        for (uint32_t f = 0; f < TARVIK_FAULT_COUNT; ++f) tarvik_fail_call(static_cast<TarvikFault>(f), 0);
        audio::set_device_available(true);
        audio::close_sink();
        fs::current_path(saved_);
        fs::remove_all(dir_);
    }

    static fs::path sound_file() { return "Sound/QEMT_Talvern_AP_off.wav"; }
    static void ship(const Bytes& contents) { std::ofstream(sound_file(), std::ios::binary) << contents; }
    static void ship_recording() {
        fs::copy_file(testing_support::panel_root() / sound_file(), sound_file(), fs::copy_options::overwrite_existing);
    }

    // The gauge, installed at first use; reset() gives a fresh module with its initial globals.
    GaugeHarness& gauge() {
        if (!gauge_) gauge_ = std::make_unique<GaugeHarness>("QEMT_Talvern_AP_Sound");
        return *gauge_;
    }
    void reset() { gauge_.reset(); }

    // One frame with the autopilot at v: the plays it caused.
    std::vector<audio::PlayRecord> frame(double v) {
        gauge().set("AUTOPILOT_MASTER", v).update();
        return audio::take_plays();
    }
    // The autopilot engages for a frame, then disconnects: the plays of the disconnection.
    std::vector<audio::PlayRecord> disconnect() {
        EXPECT_TRUE(frame(1).empty());
        return frame(0);
    }
    // Nothing of a load is left over: no open file, no format block.
    static void expect_nothing_left_open() {
        EXPECT_EQ(tarvik_mmio_open_files(), 0u);
        EXPECT_EQ(tarvik_global_blocks(), 0u);
    }

    fs::path saved_, dir_;
    std::unique_ptr<GaugeHarness> gauge_;
};

// [SECTION] The gauge

TEST_F(Alert, OneBlackSquareNoMouseAreaAndTheSoundLoadedButSilentAtInstall) {
    ship_recording();
    const uint32_t disabled_before = tarvik_thread_library_calls_disabled();
    GaugeHarness& g = gauge();
    EXPECT_EQ(tarvik_thread_library_calls_disabled(), disabled_before) << "this module's entry point makes no call";

    EXPECT_EQ(g.gauge().header->nominal_width, 10);
    ASSERT_EQ(g.gauge().elements.size(), 1u);
    const tarvik::Element& e = *g.element(0).element;
    EXPECT_EQ(e.kind, tarvik::KIND_STATIC_IMAGE);
    EXPECT_EQ(e.resource, 2);
    EXPECT_EQ(e.position.x, 0);
    EXPECT_EQ(e.position.y, 0);
    EXPECT_EQ(e.image_flags, 0x11u);
    EXPECT_EQ(e.failures, nullptr);
    EXPECT_EQ(e.children, nullptr);
    const host::Bitmap* bmp = g.element(0).image;
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bmp->width, 10);
    EXPECT_EQ(bmp->height, 10);
    for (host::Pixel p : bmp->pixels) EXPECT_EQ(p & 0xFFFFFF, 0u);

    const tarvik::MouseArea* list = g.gauge().mouse_list;
    EXPECT_EQ(list[0].type, tarvik::AREA_PARENT);
    EXPECT_EQ(list[1].type, tarvik::AREA_END_PARENT);
    EXPECT_EQ(list[2].type, tarvik::AREA_LIST_END);
    EXPECT_FALSE(g.click(5, 5));

    // Install opened the device and loaded the sound, without playing it.
    EXPECT_EQ(audio::live_devices(), 1u);
    EXPECT_EQ(audio::live_buffers(), 1u);
    EXPECT_TRUE(audio::take_plays().empty());
    expect_nothing_left_open();
    g.update(3);
    EXPECT_EQ(audio::playing_buffers(), 0u);
}

// [SECTION] The alert state machine

TEST_F(Alert, PlaysOnceAtEachDisconnectionFromExactlyOneToExactlyZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<double> master;  // AUTOPILOT_MASTER at each frame
        std::vector<int> plays_at;   // the frames whose update plays the alert
    } cases[] = {
        {"engaged at the first update, off later", {1, 1, 0, 0}, {2}},
        {"off at the first update: nothing until engaged and off", {0, 0, 0}, {}},
        {"off at the first update, engaged, off", {0, 1, 1, 0}, {3}},
        {"0.5 at the first update arms", {0.5, 0}, {1}},
        {"any non-zero first value arms", {nan, 0}, {1}},
        {"0.5 later neither arms", {0, 0.5, 0}, {}},
        {"nor fires", {1, 0.5, 0.5, 1, 0.5}, {}},
        {"nor disarms", {1, 0.5, 0}, {2}},
        {"-0.0 is off", {1, -0.0}, {1}},
        {"repeated disconnections", {1, 0, 1, 0, 0, 1, 0}, {1, 3, 6}},
        {"a value near 1 does not arm", {0, 0.999999, 0}, {}},
    };
    ship_recording();
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        std::vector<int> plays_at;
        for (size_t i = 0; i < c.master.size(); ++i) {
            for (const auto& p : frame(c.master[i])) {
                plays_at.push_back(static_cast<int>(i));
                // The recording as shipped: 22050 Hz, 16-bit mono, so 1.4 s is 61740 bytes.
                EXPECT_EQ(p.bytes, 61740u);
                EXPECT_EQ(p.format.wFormatTag, WAVE_FORMAT_PCM);
                EXPECT_EQ(p.format.nSamplesPerSec, 22050u);
                EXPECT_EQ(p.format.wBitsPerSample, 16);
                EXPECT_EQ(p.position, 0u);
                EXPECT_FALSE(p.looping);
            }
        }
        EXPECT_EQ(plays_at, c.plays_at);
    }
}

TEST_F(Alert, ASecondDisconnectionWhileStillPlayingReloadsAndStartsAgain) {
    ship_recording();
    auto first = disconnect();
    ASSERT_EQ(first.size(), 1u);
    audio::advance(0.3);
    const std::vector<int16_t> opening = captured;
    ASSERT_FALSE(all_silent(opening));
    EXPECT_EQ(audio::playing_buffers(), 1u);

    captured.clear();
    auto second = disconnect();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second[0].buffer, first[0].buffer) << "the sound is read into a new buffer";
    EXPECT_EQ(second[0].position, 0u);
    EXPECT_EQ(audio::live_buffers(), 1u) << "the playing buffer is released";
    audio::advance(0.3);
    EXPECT_EQ(captured, opening) << "the second play starts from the recording's start";
}

TEST_F(Alert, TheFileIsReadAfreshAtEveryDisconnectionAndRetriedAfterAFailure) {
    ship(wave(format_body(1, 11025, 8), samples(1, 8, 1000, 0x40)));
    auto p = disconnect();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].format.wBitsPerSample, 8);
    EXPECT_EQ(p[0].bytes, 15435u);  // 11025 bytes a second, 1.4 s in whole bytes

    ship(wave(format_body(2, 44100, 16), samples(2, 16, 1000, 0x100)));
    p = disconnect();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].format.nChannels, 2);
    EXPECT_EQ(p[0].format.nSamplesPerSec, 44100u);
    EXPECT_EQ(p[0].bytes, 246960u);

    fs::remove(sound_file());
    EXPECT_TRUE(disconnect().empty());
    EXPECT_EQ(audio::live_buffers(), 0u) << "the old buffer went at the disconnection";
    ship(GOOD);
    EXPECT_EQ(disconnect().size(), 1u) << "the next disconnection tries again";
}

// [SECTION] The buffer: 1.4 seconds, padded with silence

// At 44100 Hz the mixer renders the buffer frame for frame, so the capture shows each byte the load
// put into it: silence pads to 0 whether it is 0x80 in 8-bit sound or 0x00 in 16-bit sound, and the
// wrong pad byte would show as a full-scale offset.
TEST_F(Alert, AShortRecordingIsPaddedWithSilenceAndALongOneCutAt1_4Seconds) {
    const struct {
        const char* what;
        uint16_t channels, bits;
        uint32_t frames;  // of data in the file
        uint16_t value;   // every sample's
        int16_t heard;    // the sample as the mixer renders it
    } cases[] = {
        {"8-bit mono, 0.1 s", 1, 8, 4410, 0x10, (0x10 - 128) * 256},
        {"8-bit stereo, 0.5 s", 2, 8, 22050, 0xF0, (0xF0 - 128) * 256},
        {"16-bit mono, 0.1 s", 1, 16, 4410, 0x4000, 0x4000},
        {"16-bit stereo, 1 frame", 2, 16, 1, 0x4000, 0x4000},
        {"16-bit mono, 2 s: cut", 1, 16, 88200, 0xC000, -0x4000},
        {"8-bit mono, no data at all", 1, 8, 0, 0x10, 0},
    };
    constexpr size_t BUFFER_FRAMES = 61740;  // 1.4 s at 44100 Hz
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        ship(wave(format_body(c.channels, 44100, c.bits), samples(c.channels, c.bits, c.frames, c.value)));
        gauge();
        captured.clear();
        auto plays = disconnect();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].bytes, BUFFER_FRAMES * c.channels * c.bits / 8);
        audio::advance(1.5);
        ASSERT_EQ(captured.size(), 2 * 66150u);
        const size_t sound_frames = std::min<size_t>(c.frames, BUFFER_FRAMES);
        size_t wrong = 0, first_wrong = 0;
        for (size_t i = 0; i < captured.size() / 2; ++i) {
            const int16_t want = i < sound_frames ? c.heard : 0;
            if (captured[2 * i] != want || captured[2 * i + 1] != want) {
                if (wrong++ == 0) first_wrong = i;
            }
        }
        EXPECT_EQ(wrong, 0u) << "first at frame " << first_wrong << ": " << captured[2 * first_wrong];
        EXPECT_EQ(audio::playing_buffers(), 0u) << "played once, not looping";
    }
}

// [SECTION] Refused files

// Each way a file can fail the reader leaves no buffer: the disconnection passes silently, the file
// is closed and the format block freed. A file whose read fails after a successful open still plays,
// silently (below).
TEST_F(Alert, EveryRefusedFileLeavesNoBufferAndPlaysNothing) {
    const Bytes pcm16 = format_body(1, 8000, 16);
    const Bytes data = samples(1, 16, 800, 0x1234);
    const Bytes whole = wave(pcm16, data);
    const struct {
        const char* what;
        bool present;
        Bytes contents;
    } cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"not RIFF", true, "RIFX" + whole.substr(4)},
        {"not WAVE", true, riff("AVI ", chunk("fmt ", pcm16) + chunk("data", data))},
        {"a LIST chunk, not RIFF", true, chunk("LIST", "WAVE" + chunk("fmt ", pcm16) + chunk("data", data))},
        {"no fmt chunk", true, riff("WAVE", chunk("data", data))},
        {"short fmt", true, wave(pcm16.substr(0, 14), data)},
        {"non-PCM", true, wave(format_body(1, 8000, 16, 3) + u16(0), data)},
        {"non-PCM without its extra count", true, wave(format_body(1, 8000, 16, 2), data)},
        {"non-PCM with more extra bytes than the chunk", true, wave(format_body(1, 8000, 16, 2) + u16(40) + "xx", data)},
        {"no data chunk", true, riff("WAVE", chunk("fmt ", pcm16) + chunk("fact", u32(800)))},
        {"data chunk longer than the file", true, riff("WAVE", chunk("fmt ", pcm16) + "data" + u32(1600) + data.substr(0, 100))},
        {"cut in its data", true, whole.substr(0, whole.size() - 700)},
        {"cut in its fmt chunk", true, whole.substr(0, 30)},
        {"RIFF size beyond the file", true, "RIFF" + u32(0xFFFFFFF0) + whole.substr(8)},
        {"PCM the device cannot play (24-bit)", true, wave(format_body(1, 8000, 24), data)},
        {"PCM with no bytes per second", true, wave(u16(1) + u16(1) + u32(0) + u32(0) + u16(2) + u16(16), data)},
        {"a folder", false, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        fs::remove_all(sound_file());
        if (c.present) ship(c.contents);
        if (std::string(c.what) == "a folder") fs::create_directory(sound_file());
        gauge();
        EXPECT_EQ(audio::live_buffers(), 0u) << "after install";
        expect_nothing_left_open();
        EXPECT_TRUE(disconnect().empty());
        EXPECT_EQ(audio::live_buffers(), 0u);
        expect_nothing_left_open();
        audio::advance(0.1);
    }
    EXPECT_TRUE(all_silent(captured));
}

// Failures of the services along the load. A read that fails leaves the whole region silent and the
// buffer still plays; a failed Lock leaves the new buffer as it was made, silent, and it plays too;
// no format block or no buffer means no play. Every path closes the file and frees the block.
TEST_F(Alert, ServiceFailuresDuringALoadLeakNothing) {
    const struct {
        const char* what;
        TarvikFault fault;
        uint32_t nth;
        bool plays;
    } cases[] = {
        {"no format block", TARVIK_FAULT_GLOBAL_ALLOC, 1, false},
        {"file cannot be opened", TARVIK_FAULT_MMIO_OPEN, 1, false},
        {"format unreadable", TARVIK_FAULT_MMIO_READ, 1, false},
        // mmioRead runs twice in the open (the format, then its 0 extra bytes); the third read of the
        // file is the first refill inside the data.
        {"refill fails", TARVIK_FAULT_MMIO_READ, 3, true},
        {"buffer state refused", TARVIK_FAULT_MMIO_GET_INFO, 1, true},
        {"buffer state not taken back", TARVIK_FAULT_MMIO_SET_INFO, 1, true},
        {"no sound buffer", TARVIK_FAULT_SOUND_BUFFER, 1, false},
        {"buffer cannot be locked", TARVIK_FAULT_SOUND_LOCK, 1, true},
    };
    ship_recording();
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        gauge();
        frame(1);
        captured.clear();
        tarvik_fail_call(c.fault, c.nth);
        auto plays = frame(0);
        tarvik_fail_call(c.fault, 0);
        EXPECT_EQ(plays.size(), c.plays ? 1u : 0u);
        EXPECT_EQ(audio::live_buffers(), c.plays ? 1u : 0u);
        expect_nothing_left_open();
        audio::advance(0.5);
        EXPECT_TRUE(all_silent(captured));
        EXPECT_EQ(disconnect().size(), 1u) << "the next disconnection plays";
    }
}

// No device at install: the alert is silent, and asks for a device again at each disconnection.
TEST_F(Alert, WithoutASoundDeviceTheAlertIsSilentUntilOneAppears) {
    ship_recording();
    audio::set_device_available(false);
    gauge();
    EXPECT_EQ(audio::live_devices(), 0u);
    EXPECT_TRUE(disconnect().empty());
    expect_nothing_left_open();
    audio::set_device_available(true);
    EXPECT_EQ(disconnect().size(), 1u);
    EXPECT_EQ(audio::live_devices(), 1u);
}

// The host's main window is looked up at install; without it the cooperative level is refused and the
// alert still plays.
TEST_F(Alert, PlaysWithoutTheHostsMainWindow) {
    ship_recording();
    host::MemoryVariables vars;
    host::EventLog keys;
    host::Host h(vars, keys);
    tarvik_unregister_window(&h);
    ASSERT_EQ(FindWindowA("FS98MAIN", nullptr), nullptr);
    host::Status st;
    host::GaugeInstance* g = h.add_gauge(testing_support::module_path("QEMT_Talvern_AP_Sound"), st);
    ASSERT_TRUE(g) << st.message;
    vars.set_double(tarvik::AUTOPILOT_MASTER, 1);
    h.frame(*g);
    vars.set_double(tarvik::AUTOPILOT_MASTER, 0);
    h.frame(*g);
    EXPECT_EQ(audio::take_plays().size(), 1u);
}

// [SECTION] Lifetime

TEST_F(Alert, ManyDisconnectionsLeaveOneBufferAndKillReleasesEverything) {
    ship_recording();
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(disconnect().size(), 1u) << "disconnection " << i;
        if (i % 7 == 0) audio::advance(0.05);  // some while the last one still plays
        ASSERT_EQ(audio::live_buffers(), 1u);
        ASSERT_EQ(audio::live_devices(), 1u);
        ASSERT_EQ(tarvik_mmio_open_files(), 0u);
        ASSERT_EQ(tarvik_global_blocks(), 0u);
    }
    EXPECT_EQ(audio::playing_buffers(), 1u);
    reset();  // kill while it plays
    EXPECT_EQ(audio::live_buffers(), 0u);
    EXPECT_EQ(audio::live_devices(), 0u);
}

// [SECTION] The recording, heard

// Power of one frequency in a stretch of the left channel (Goertzel).
double tone_power(const std::vector<int16_t>& stereo, double from_s, double to_s, double hz) {
    const size_t a = static_cast<size_t>(from_s * audio::OUTPUT_RATE), b = static_cast<size_t>(to_s * audio::OUTPUT_RATE);
    const double k = 2 * std::cos(2 * M_PI * hz / audio::OUTPUT_RATE);
    double s1 = 0, s2 = 0;
    for (size_t i = a; i < b; ++i) {
        const double s = stereo[2 * i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(b - a);
}

// A disconnection recorded through the WAV recorder: the file holds the chime, a high note falling to
// a lower one, then silence once the 1.4 s buffer has played.
TEST_F(Alert, ARecordedDisconnectionHoldsTheChime) {
    ship_recording();
    gauge();
    std::string err;
    ASSERT_TRUE(audio::open_sink(audio::WAV_SINK, (dir_ / "alert.wav").c_str(), err)) << err;
    audio::advance(0.25);  // a moment of quiet before
    ASSERT_EQ(disconnect().size(), 1u);
    audio::advance(2.0);
    audio::close_sink();

    std::ifstream in(dir_ / "alert.wav", std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(file.size(), 44u + 99225u * 4);  // 2.25 s of stereo 16-bit frames
    ASSERT_EQ(file.substr(0, 4), "RIFF");
    ASSERT_EQ(file.substr(8, 4), "WAVE");
    std::vector<int16_t> s((file.size() - 44) / 2);
    memcpy(s.data(), file.data() + 44, s.size() * 2);

    auto rms = [&](double from, double to) {
        double sum = 0;
        const size_t a = static_cast<size_t>(from * 44100), b = static_cast<size_t>(to * 44100);
        for (size_t i = a; i < b; ++i) sum += double(s[2 * i]) * s[2 * i];
        return std::sqrt(sum / static_cast<double>(b - a));
    };
    EXPECT_EQ(rms(0, 0.25), 0.0);
    EXPECT_GT(rms(0.25, 0.55), 3000.0);
    EXPECT_EQ(rms(1.66, 2.25), 0.0);  // after 1.4 s of buffer
    const double high = 1318.51, low = 1046.50;
    EXPECT_GT(tone_power(s, 0.25, 0.65, high), 20 * tone_power(s, 0.25, 0.65, low)) << "the first note is the high one";
    EXPECT_GT(tone_power(s, 0.70, 1.10, low), 5 * tone_power(s, 0.70, 1.10, high)) << "then the lower one";
}

// [SECTION] Through the probe

TEST_F(Alert, ProbeListsTheDisconnectionsPlayAndNothingWithoutTheFile) {
    const std::string module = testing_support::module_path("QEMT_Talvern_AP_Sound").string();
    const std::string steps = " --set AUTOPILOT_MASTER=1 --update --dump --set AUTOPILOT_MASTER=0 --update --dump";
    std::string out;
    // The build's panel root, which holds the shipped recording.
    ASSERT_EQ(testing_support::run_tarvik("probe " + module + steps, out), 0);
    auto j = nlohmann::json::parse(out);
    EXPECT_TRUE(j["dumps"][0]["sounds"].empty());
    ASSERT_EQ(j["dumps"][1]["sounds"].size(), 1u);
    auto& play = j["dumps"][1]["sounds"][0];
    EXPECT_EQ(play["bytes"], 61740);
    EXPECT_EQ(play["format"]["rate"], 22050);
    EXPECT_EQ(play["format"]["bits"], 16);
    EXPECT_EQ(play["position"], 0);
    EXPECT_EQ(play["looping"], false);

    // This test's folder as the working folder: its Sound folder is empty.
    ASSERT_EQ(testing_support::run_tarvik("probe " + module + " --root " + dir_.string() + steps, out), 0);
    j = nlohmann::json::parse(out);
    EXPECT_TRUE(j["dumps"][1]["sounds"].empty());
}

// [SECTION] The reader, step by step

struct ReaderCase {
    const char* what;
    Bytes contents;
    uint32_t open, find;  // each step's result; find is run only after a successful open
};

class WaveReader : public Alert {
protected:
    static uint32_t open(const Bytes& contents, ap_sound::WaveFile& w) {
        ship(contents);
        return ap_sound::wave_open(sound_file().c_str(), w);
    }
};

TEST_F(WaveReader, EachStepGivesItsResult) {
    const Bytes pcm8 = format_body(1, 8000, 8);
    const Bytes data = samples(1, 8, 100, 0x90);
    const ReaderCase cases[] = {
        {"PCM", wave(pcm8, data), 0, 0},
        {"PCM with an 18-byte fmt chunk", wave(pcm8 + u16(0), data), 0, 0},
        {"chunks before fmt and between fmt and data", riff("WAVE", chunk("LIST", "INFOx") + chunk("fmt ", pcm8) +
                                                                   chunk("fact", "abc") + chunk("data", data)), 0, 0},
        {"fmt after data", riff("WAVE", chunk("data", data) + chunk("fmt ", pcm8)), 0, 0},
        {"non-PCM with its extra bytes", wave(format_body(1, 8000, 8, 2) + u16(4) + "abcd", data), 0, 0},
        {"empty", "", MMIOERR_CHUNKNOTFOUND, 0},  // the first descend's own error
        {"not RIFF", "RIFX" + wave(pcm8, data).substr(4), ap_sound::WAVE_BAD_FILE, 0},
        {"not WAVE", riff("WAVX", chunk("fmt ", pcm8)), ap_sound::WAVE_BAD_FILE, 0},
        {"no fmt", riff("WAVE", chunk("data", data)), MMIOERR_CHUNKNOTFOUND, 0},
        {"fmt of 15 bytes", wave(pcm8.substr(0, 15), data), ap_sound::WAVE_BAD_FILE, 0},
        {"non-PCM, no extra count", wave(format_body(1, 8000, 8, 2), data), ap_sound::WAVE_SHORT_FORMAT, 0},
        {"non-PCM, extra count past the chunk", wave(format_body(1, 8000, 8, 2) + u16(3) + "ab", data),
         ap_sound::WAVE_BAD_FILE, 0},
        {"RIFF longer than the file", "RIFF" + u32(4000) + wave(pcm8, data).substr(8), MMIOERR_CHUNKTOOLONG, 0},
        {"no data", riff("WAVE", chunk("fmt ", pcm8)), 0, MMIOERR_CHUNKNOTFOUND},
        {"data longer than the RIFF chunk", riff("WAVE", chunk("fmt ", pcm8) + "data" + u32(200)) + data,
         0, MMIOERR_CHUNKTOOLONG},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ap_sound::WaveFile w;
        const uint32_t opened = open(c.contents, w);
        EXPECT_EQ(opened, c.open);
        if (opened != 0) {
            EXPECT_EQ(w.file, nullptr);
            EXPECT_EQ(w.format, nullptr);
        } else {
            ASSERT_NE(w.format, nullptr);
            EXPECT_EQ(w.format->nSamplesPerSec, 8000u);
            EXPECT_EQ(ap_sound::wave_find_data(w), c.find);
            ap_sound::wave_close(w);
        }
        expect_nothing_left_open();
    }
}

TEST_F(WaveReader, OpenKeepsTheExtraBytesAfterTheFormat) {
    ap_sound::WaveFile w;
    ASSERT_EQ(open(wave(format_body(2, 22050, 16, 0x11) + u16(2) + "\x01\x02", "abcd"), w), 0u);
    EXPECT_EQ(w.format->wFormatTag, 0x11);
    EXPECT_EQ(w.format->nChannels, 2);
    EXPECT_EQ(w.format->cbSize, 2);
    EXPECT_EQ(reinterpret_cast<const char*>(w.format)[18], 1);
    EXPECT_EQ(reinterpret_cast<const char*>(w.format)[19], 2);
    ap_sound::wave_close(w);

    ASSERT_EQ(open("", w), MMIOERR_CHUNKNOTFOUND);
    fs::remove(sound_file());
    EXPECT_EQ(ap_sound::wave_open(sound_file().c_str(), w), ap_sound::WAVE_NOT_OPENED);
    tarvik_fail_call(TARVIK_FAULT_GLOBAL_ALLOC, 1);
    EXPECT_EQ(open(wave(format_body(1, 8000, 8), "ab"), w), ap_sound::WAVE_NO_MEMORY);
    EXPECT_EQ(w.file, nullptr);
}

// Reads walk the data across the file's buffer refills, count the chunk down and stop at its end;
// each failing service gives its result and counts nothing read.
TEST_F(WaveReader, ReadsCountTheDataDownAndFailuresReadNothing) {
    Bytes data;
    for (int i = 0; i < 20000; ++i) data += char(i * 7);
    const Bytes file = wave(format_body(1, 8000, 8), data) + chunk("junk", "more bytes after the data");
    ap_sound::WaveFile w;
    ASSERT_EQ(open(file, w), 0u);
    ASSERT_EQ(ap_sound::wave_find_data(w), 0u);
    std::vector<uint8_t> got(30000, 0xEE);
    uint32_t count = 0;
    EXPECT_EQ(ap_sound::wave_read(w, 12000, got.data(), count), 0u);
    EXPECT_EQ(count, 12000u);
    EXPECT_EQ(w.data.cksize, 8000u);
    EXPECT_EQ(ap_sound::wave_read(w, 30000, got.data() + 12000, count), 0u);
    EXPECT_EQ(count, 8000u) << "no more than the chunk holds";
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 20000), data);
    EXPECT_EQ(got[20000], 0xEE);
    EXPECT_EQ(ap_sound::wave_read(w, 10, got.data(), count), 0u);
    EXPECT_EQ(count, 0u);
    ap_sound::wave_close(w);

    const struct {
        const char* what;
        TarvikFault fault;
        uint32_t result;
    } failures[] = {
        {"mmioGetInfo", TARVIK_FAULT_MMIO_GET_INFO, ap_sound::WAVE_NO_BUFFER_STATE},
        {"mmioAdvance", TARVIK_FAULT_MMIO_READ, MMIOERR_CANNOTREAD},
        {"mmioSetInfo", TARVIK_FAULT_MMIO_SET_INFO, MMSYSERR_ERROR},
    };
    for (auto& f : failures) {
        SCOPED_TRACE(f.what);
        ASSERT_EQ(open(file, w), 0u);
        ASSERT_EQ(ap_sound::wave_find_data(w), 0u);
        tarvik_fail_call(f.fault, 1);
        EXPECT_EQ(ap_sound::wave_read(w, 20000, got.data(), count), f.result);
        EXPECT_EQ(count, 0u);
        tarvik_fail_call(f.fault, 0);
        ap_sound::wave_close(w);
    }

    // The file shrinks under the reader: the refill brings nothing.
    ASSERT_EQ(open(file, w), 0u);
    ASSERT_EQ(ap_sound::wave_find_data(w), 0u);
    fs::resize_file(sound_file(), 10000);
    EXPECT_EQ(ap_sound::wave_read(w, 20000, got.data(), count), ap_sound::WAVE_DATA_ENDED);
    EXPECT_EQ(count, 0u);
    ap_sound::wave_close(w);
    expect_nothing_left_open();
}

}  // namespace
