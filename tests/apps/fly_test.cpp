// `tarvik fly` as a user runs it: a scenario flown with a small panel of real gauges, its output
// folder, the autopilot disconnected by a click on the mode control panel with the alert recorded,
// the same files from a second run, and one-line errors for bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gauge_harness.h"
#include "host/compositor.h"

namespace {

namespace fs = std::filesystem;
using testing_support::run_tarvik;

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A panel of the gauges the approach needs to show and to be clicked: the autopilot panel, the
// flight display, the engine display (its autobrake selector) and the aural alert.
fs::path small_panel(const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path p = dir / "small.cfg";
    std::ofstream(p) << "[Window Titles]\nWindow00=Main\n\n[Window00]\nposition=0,0\nsize=580,300\nbackground_color=30,30,30\n"
                        "gauge00=TARVIK_AUTOPILOT!TARVIK_AUTOPILOT, 10, 4\n"
                        "gauge01=TARVIK_PFD!TARVIK_PFD, 20, 70\n"
                        "gauge02=QEMT_Talvern_AP_Sound!TARVIK_AP_SOUND, 300, 200\n"
                        "gauge03=TARVIK_EICAS!TARVIK_EICAS, 340, 60\n";
    return p;
}

TEST(Fly, IlsApproachWritesFramesLogsAndTheDisconnectAlert) {
    const fs::path base = fs::temp_directory_path() / ("tarvik_fly_test_" + std::to_string(getpid()));
    fs::remove_all(base);
    const fs::path panel = small_panel(base);
    const std::string scenario = std::string(TARVIK_SOURCE_DIR) + "/scenarios/ils_approach.toml";
    std::string out;
    ASSERT_EQ(run_tarvik("fly " + scenario + " --quiet --panel " + panel.string() + " --out " + (base / "a").string(), out), 0);
    EXPECT_NE(out.find("9 captures"), std::string::npos) << out;
    EXPECT_NE(out.find("1 alerts"), std::string::npos) << out;

    const fs::path a = base / "a";
    for (const char* f : {"frames/01_start.png", "frames/07_touchdown.png", "frames/08_disconnect.png", "contact_sheet.png"}) {
        host::Framebuffer fb;
        EXPECT_TRUE(host::read_png(a / f, fb)) << f;
        EXPECT_GT(fb.width, 100) << f;
    }
    const std::string csv = read(a / "flight.csv");
    EXPECT_EQ(csv.rfind("time_s,ON_GROUND,AIRSPEED,MACH,ALTITUDE,", 0), 0u);
    EXPECT_GT(std::count(csv.begin(), csv.end(), '\n'), 400);

    const std::string events = read(a / "events.log");
    EXPECT_NE(events.find("scenario KEY_AP_APR_HOLD_TOGGLE 0"), std::string::npos);
    EXPECT_NE(events.find("scenario click TARVIK_AUTOPILOT 12,15"), std::string::npos);
    EXPECT_NE(events.find("panel    KEY_AUTOPILOT_TOGGLE"), std::string::npos) << "the click went through the gauge";

    // The recording holds the one alert: a RIFF WAVE file with 1.4 s or so of sound in it.
    const std::string wav = read(a / "alerts.wav");
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 4), "WAVE");
    EXPECT_GT(wav.size(), 44100u * 4);
    EXPECT_LT(wav.size(), 44100u * 4 * 3);

    // A second run leaves the same files, pictures included.
    ASSERT_EQ(run_tarvik("fly " + scenario + " --quiet --panel " + panel.string() + " --out " + (base / "b").string(), out), 0);
    for (const char* f : {"flight.csv", "events.log", "alerts.wav", "contact_sheet.png", "frames/05_thousand_feet.png"})
        EXPECT_EQ(read(a / f), read(base / "b" / f)) << f;
    fs::remove_all(base);
}

TEST(Fly, BadInputGivesAMessageAndANonZeroExit) {
    const fs::path base = fs::temp_directory_path() / ("tarvik_fly_bad_" + std::to_string(getpid()));
    fs::create_directories(base);
    std::ofstream(base / "bad.toml") << "duration = 10\n[[action]]\nkey = \"KEY_NOPE\"\n";
    std::ofstream(base / "clicks_nowhere.toml") << "duration = 1\n[[action]]\nclick = { gauge = \"NO_SUCH_GAUGE\", x = 1, y = 1 }\n";
    const fs::path panel = small_panel(base);
    std::string out;
    EXPECT_EQ(run_tarvik("fly " + (base / "bad.toml").string() + " --out " + (base / "o").string(), out), 2);
    EXPECT_EQ(run_tarvik("fly --out", out), 2);
    EXPECT_EQ(run_tarvik("fly /no/such.toml --out " + (base / "o").string(), out), 2);
    EXPECT_EQ(run_tarvik("fly " + (base / "clicks_nowhere.toml").string() + " --quiet --panel " + panel.string() + " --out " +
                             (base / "o").string(),
                         out),
              3);
    // The message itself, on stderr: one line naming file and line.
    const std::string cmd = std::string(TARVIK_BINARY) + " fly " + (base / "bad.toml").string() + " --out " + (base / "o").string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char line[512] = {};
    ASSERT_NE(fgets(line, sizeof line, p), nullptr);
    pclose(p);
    EXPECT_NE(std::string(line).find("bad.toml:2: unknown key event 'KEY_NOPE'"), std::string::npos) << line;
    fs::remove_all(base);
}

}  // namespace
