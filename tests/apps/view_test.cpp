// `tarvik view` run headless (SDL's dummy video driver) on the default panel: scripted mouse and
// keys go through SDL's event queue and the window's scaling, and the key events that reach the
// simulation are compared with what the clicks and keys mean.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "gauge_harness.h"
#include "tarvik/vars.h"

namespace {

namespace fs = std::filesystem;

struct ViewRun {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs the command with the dummy video and audio drivers; nothing waits on a display or a clock
// (--fixed-dt advances the simulation by a fixed step per frame).
ViewRun view(const std::string& args) {
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(TARVIK_BINARY) + " view --root " +
                            testing_support::panel_root().string() + " --sound silent --fixed-dt 0.05 " + args + " 2>&1";
    ViewRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

fs::path scratch(const std::string& name) {
    const fs::path dir = fs::path(testing::TempDir()) / ("tarvik_view_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}

std::vector<uint32_t> read_events(const fs::path& file) {
    std::vector<uint32_t> ids;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) ids.push_back(nlohmann::json::parse(line)["id"].get<uint32_t>());
    return ids;
}

// Panel pixels of the default panel (panels/default.cfg): each the centre of a mouse area.
constexpr int AP_BUTTON[] = {373, 18};        // autopilot panel's A/P button, at (361,3) + (5,8,14,14)
constexpr int BARO_UP[] = {351, 16};          // flight display's baro + key: (72,92) + (275,-83,8,14)
constexpr int LANDING_LIGHTS[] = {320, 294};  // light switches at (200,262) + (81,24,80,17)
constexpr int WINDOW_30_KEY[] = {76, 278};    // light switches' window key: (200,262) + (-130,10,12,12)

TEST(View, ScriptedClicksAndKeysReachTheSimulation) {
    const fs::path script = scratch("script.txt"), events = scratch("events.jsonl");
    std::ofstream(script) << "# frame action\n"
                          << "5 click " << AP_BUTTON[0] << " " << AP_BUTTON[1] << "\n"
                          << "10 key G\n"
                          // Held for 41 frames of 0.05 s: the press, then a repeat at 0.40 s and every
                          // 0.08 s up to 2.05 s: 1 + 21 steps.
                          << "20 press " << BARO_UP[0] << " " << BARO_UP[1] << "\n"
                          << "61 release " << BARO_UP[0] << " " << BARO_UP[1] << "\n"
                          // A button held as long is pressed once.
                          << "80 press " << AP_BUTTON[0] << " " << AP_BUTTON[1] << "\n"
                          << "120 release " << AP_BUTTON[0] << " " << AP_BUTTON[1] << "\n"
                          // The overhead window pops up over the light switches and takes their click.
                          << "130 click " << WINDOW_30_KEY[0] << " " << WINDOW_30_KEY[1] << "\n"
                          << "140 click " << LANDING_LIGHTS[0] << " " << LANDING_LIGHTS[1] << "\n"
                          << "150 key Shift+3\n"
                          << "160 click " << LANDING_LIGHTS[0] << " " << LANDING_LIGHTS[1] << "\n"
                          << "170 key Z\n";
    const ViewRun r = view("--frames 300 --scale 1.5 --script " + script.string() + " --events " + events.string());
    ASSERT_EQ(r.status, 0) << r.output;

    std::map<uint32_t, int> counts;
    std::vector<uint32_t> order;
    for (uint32_t id : read_events(events)) {
        if (!counts[id]++) order.push_back(id);
    }
    using namespace tarvik;
    EXPECT_EQ(counts[KEY_AUTOPILOT_TOGGLE], 3);  // click, long press, Z
    EXPECT_EQ(counts[KEY_GEAR_TOGGLE], 1);
    EXPECT_EQ(counts[KEY_BAROMETRIC_INC], 22);
    EXPECT_EQ(counts[KEY_LANDING_LIGHTS_TOGGLE], 1);  // only once the window was hidden again
    const std::vector<uint32_t> first_seen = {KEY_AUTOPILOT_TOGGLE, KEY_GEAR_TOGGLE, KEY_BAROMETRIC_INC, KEY_LANDING_LIGHTS_TOGGLE};
    std::vector<uint32_t> ours;
    for (uint32_t id : order)
        if (std::find(first_seen.begin(), first_seen.end(), id) != first_seen.end()) ours.push_back(id);
    EXPECT_EQ(ours, first_seen);
}

TEST(View, RecordsEveryFrameAndReportsMissingGaugesOnce) {
    const fs::path dir = scratch("frames");
    fs::remove_all(dir);
    const ViewRun r = view("--frames 4 --record " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    int pngs = 0;
    for (auto& e : fs::directory_iterator(dir)) pngs += e.path().extension() == ".png";
    EXPECT_EQ(pngs, 4);
    EXPECT_TRUE(fs::exists(dir / "frame_000003.png"));

    // Every warning names a module the panel root does not hold, each module once.
    std::istringstream lines(r.output);
    std::string line;
    std::map<std::string, int> warned;
    while (std::getline(lines, line)) {
        const auto at = line.find("no module or gauge named '");
        if (line.find("warning:") == std::string::npos || at == std::string::npos) continue;
        const auto start = at + 26, end = line.find('\'', start);
        const std::string module = line.substr(start, end - start);
        EXPECT_FALSE(fs::exists(testing_support::panel_root() / (module + ".gau"))) << line;
        EXPECT_EQ(++warned[module], 1) << line;
    }
}

TEST(View, FliesAScenarioThenCarriesOn) {
    const fs::path scenario = scratch("short.toml"), events = scratch("scenario_events.jsonl");
    std::ofstream(scenario) << "duration = 3\n"
                            << "[[action]]\nat = 0.5\nkey = \"KEY_GEAR_TOGGLE\"\n"
                            << "[[action]]\nat = 1\nclick = { gauge = \"TARVIK_AUTOPILOT\", x = 12, y = 15 }\n";
    const fs::path script = scratch("after.txt");
    std::ofstream(script) << "90 key Z\n";  // 4.5 s in: after the scenario, the keys still fly
    const ViewRun r = view("--frames 100 --scenario " + scenario.string() + " --script " + script.string() + " --events " + events.string());
    ASSERT_EQ(r.status, 0) << r.output;
    std::map<uint32_t, int> counts;
    for (uint32_t id : read_events(events)) ++counts[id];
    EXPECT_EQ(counts[tarvik::KEY_GEAR_TOGGLE], 1);
    EXPECT_EQ(counts[tarvik::KEY_AUTOPILOT_TOGGLE], 2);

    // A click on a gauge the panel does not show stops the scenario with its line; the viewer runs on.
    const fs::path bad = scratch("bad.toml");
    std::ofstream(bad) << "duration = 3\n[[action]]\nat = 0.5\nclick = { gauge = \"NO_SUCH_GAUGE\", x = 1, y = 1 }\n";
    const ViewRun stopped = view("--frames 40 --scenario " + bad.string());
    EXPECT_EQ(stopped.status, 1);
    EXPECT_NE(stopped.output.find("the scenario stopped: " + bad.string() + ":2: no gauge NO_SUCH_GAUGE on the panel"), std::string::npos)
        << stopped.output;
}

TEST(View, BadInputFailsWithAMessage) {
    const struct {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"/nonexistent/panel.cfg --frames 1", 3, "/nonexistent/panel.cfg: cannot open the panel file"},
        {"--frames 1 --state /nonexistent/state.toml", 3, "/nonexistent/state.toml"},
        {"--frames 1 --script /nonexistent/script.txt", 2, "/nonexistent/script.txt: cannot read the script"},
    };
    for (const auto& c : cases) {
        const ViewRun r = view(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
    const fs::path script = scratch("bad_script.txt");
    std::ofstream(script) << "1 click 10\n";
    const ViewRun r = view("--frames 1 --script " + script.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("bad_script.txt:1: click wants X Y in panel pixels"), std::string::npos) << r.output;
}

}  // namespace
