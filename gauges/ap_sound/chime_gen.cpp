// Writes the autopilot-disconnect chime: two bell-like notes falling a major third, about one second
// in all, as a PCM WAVE file. Run at build time; the module reads its output at every disconnection.
//
// usage: chime_gen OUT.wav [--bits 8|16] [--rate HZ]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Note {
    double start_s;
    double frequency_hz;
};

// E6 then C6: high enough to cut through cockpit noise, a falling interval that reads as "off".
constexpr Note NOTES[] = {{0.0, 1318.51}, {0.42, 1046.50}};
constexpr double LENGTH_S = 1.0;
constexpr double ATTACK_S = 0.004;
constexpr double DECAY_S = 0.16;   // time constant of the ring-out
constexpr double PEAK = 0.6;

double chime(double t) {
    double v = 0;
    for (const Note& n : NOTES) {
        const double u = t - n.start_s;
        if (u < 0) continue;
        const double envelope = std::min(1.0, u / ATTACK_S) * std::exp(-u / DECAY_S);
        const double w = 2 * M_PI * n.frequency_hz * u;
        // A bell's partials: the fundamental, a soft octave and a fainter twelfth.
        v += envelope * (std::sin(w) + 0.35 * std::sin(2 * w) + 0.12 * std::sin(3 * w)) / 1.47;
    }
    // Fade the last 20 ms so the sound ends without a click.
    const double tail = (LENGTH_S - t) / 0.02;
    return PEAK * v * std::min(1.0, std::max(0.0, tail));
}

void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void put_id(std::vector<uint8_t>& b, const char* id) { b.insert(b.end(), id, id + 4); }

int usage() {
    fprintf(stderr, "usage: chime_gen OUT.wav [--bits 8|16] [--rate HZ]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const char* out = argv[1];
    int bits = 16;
    long rate = 22050;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return usage();
        if (!strcmp(argv[i], "--bits")) bits = atoi(argv[i + 1]);
        else if (!strcmp(argv[i], "--rate")) rate = atol(argv[i + 1]);
        else return usage();
    }
    if ((bits != 8 && bits != 16) || rate < 8000 || rate > 96000) return usage();

    const uint32_t bytes_per_sample = static_cast<uint32_t>(bits / 8);
    const auto samples = static_cast<uint32_t>(LENGTH_S * static_cast<double>(rate));
    std::vector<uint8_t> data;
    for (uint32_t i = 0; i < samples; ++i) {
        const double v = chime(static_cast<double>(i) / static_cast<double>(rate));
        if (bits == 8) data.push_back(static_cast<uint8_t>(std::lround(128 + 127 * v)));
        else put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767 * v))));
    }
    if (data.size() & 1) data.push_back(0);  // pad byte; the chunk's size stays the true length

    std::vector<uint8_t> f;
    put_id(f, "RIFF");
    put32(f, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size()));
    put_id(f, "WAVE");
    put_id(f, "fmt ");
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, static_cast<uint32_t>(rate));
    put32(f, static_cast<uint32_t>(rate) * bytes_per_sample);
    put16(f, bytes_per_sample);
    put16(f, static_cast<uint32_t>(bits));
    put_id(f, "data");
    put32(f, samples * bytes_per_sample);
    f.insert(f.end(), data.begin(), data.end());

    FILE* file = fopen(out, "wb");
    if (!file || fwrite(f.data(), 1, f.size(), file) != f.size() || fclose(file) != 0) {
        fprintf(stderr, "chime_gen: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
