// Writes the fuzz target's seed corpus into a folder: small valid sound files of each shape the
// reader takes, and crafted ones for each way it refuses a file.
//
// usage: wave_seeds DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::string;

// Writes the value little-endian, low byte first: u16(0x1234) gives the bytes 0x34, 0x12.
Bytes u16(uint16_t v) { return Bytes{char(v), char(v >> 8)}; }
Bytes u32(uint32_t v) { return Bytes{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
// The size field counts only the body; an odd body gets one zero pad byte after it, so the next
// chunk starts on an even offset: chunk("fact", "x") is 10 bytes with size 1.
Bytes chunk(const Bytes& id, const Bytes& body) {
    Bytes c = id + u32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() & 1) c += '\0';
    return c;
}
Bytes riff(const Bytes& body) { return chunk("RIFF", "WAVE" + body); }
// Block align is channels * bits / 8 and the byte rate is rate * align: format(2, 11025, 16) gives
// align 4 and 44100 bytes per second.
Bytes format(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t tag = 1) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return u16(tag) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
}
// A short rising ramp, so that a read that lands in the wrong place shows.
Bytes ramp(size_t n) {
    Bytes b;
    // Each byte steps by 37, modulo 256 (11, 48, 85, ...), so neighbouring bytes always differ.
    for (size_t i = 0; i < n; ++i) b += char(i * 37 + 11);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: wave_seeds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // A failure here is ignored; it shows up as a failed write below.
    std::filesystem::create_directories(dir, ec);

    const Bytes pcm8 = format(1, 8000, 8), pcm16 = format(2, 11025, 16), data = ramp(300);
    const Bytes good = riff(chunk("fmt ", pcm8) + chunk("data", data));
    // Among the refused shapes, bad_block_align declares align 3 and byte rate 7 where 1 channel
    // of 8 bits would give 1 and 8000; data_too_long claims 5000 bytes where 300 follow, outside
    // the RIFF's count; riff_too_long claims a RIFF far past the file's end.
    const std::vector<std::pair<const char*, Bytes>> seeds = {
        {"pcm8_mono", good},
        {"pcm16_stereo", riff(chunk("fmt ", pcm16) + chunk("data", ramp(400)))},
        {"fmt18", riff(chunk("fmt ", pcm8 + u16(0)) + chunk("data", data))},
        {"odd_chunks", riff(chunk("LIST", "INFOabc") + chunk("fmt ", pcm8) + chunk("fact", "x") + chunk("data", ramp(31)))},
        {"fmt_after_data", riff(chunk("data", data) + chunk("fmt ", pcm8))},
        {"non_pcm_extra", riff(chunk("fmt ", format(1, 8000, 4, 0x11) + u16(2) + "ab") + chunk("data", data))},
        {"extensible", riff(chunk("fmt ", format(2, 44100, 16, 0xFFFE) + u16(22) + ramp(22)) + chunk("data", data))},
        {"large_rate", riff(chunk("fmt ", format(2, 100000, 16)) + chunk("data", ramp(64)))},
        {"no_data_bytes", riff(chunk("fmt ", pcm8) + chunk("data", ""))},
        {"not_riff", "RIFX" + good.substr(4)},
        {"not_wave", chunk("RIFF", "AVI " + chunk("fmt ", pcm8))},
        {"no_fmt", riff(chunk("data", data))},
        {"short_fmt", riff(chunk("fmt ", pcm8.substr(0, 12)) + chunk("data", data))},
        {"no_extra_count", riff(chunk("fmt ", format(1, 8000, 8, 2)) + chunk("data", data))},
        {"extra_past_chunk", riff(chunk("fmt ", format(1, 8000, 8, 2) + u16(200)) + chunk("data", data))},
        {"no_data", riff(chunk("fmt ", pcm8) + chunk("fact", u32(300)))},
        {"data_too_long", riff(chunk("fmt ", pcm8) + "data" + u32(5000)) + data},
        {"cut", good.substr(0, good.size() - 120)},
        {"riff_too_long", "RIFF" + u32(0xFFFFFFF0) + good.substr(8)},
        {"bad_block_align", riff(chunk("fmt ", u16(1) + u16(2) + u32(8000) + u32(7) + u16(3) + u16(8)) + chunk("data", data))},
    };
    // Each seed goes to DIR/NAME.wav; the first failed write stops the run with status 1, leaving
    // earlier seeds in place.
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(dir / (std::string(name) + ".wav"), std::ios::binary);
        out << bytes;
        if (!out) {
            fprintf(stderr, "wave_seeds: cannot write %s\n", (dir / name).c_str());
            return 1;
        }
    }
    return 0;
}
