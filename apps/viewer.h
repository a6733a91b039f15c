// The interactive viewer's session: the simulation, the host with the panel's gauges, and what the
// user's mouse and keys do to them. Knows nothing of SDL, so the loop can be driven by tests; the
// window, the cursors and the sound device live in view.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/compositor.h"
#include "host/host.h"
#include "host/panel.h"
#include "sim/scenario.h"
#include "sim/simulation.h"
#include "tarvik/selection.h"

namespace apps {

// Forwards key events to the simulation and keeps a log of them, in order.
class KeyTee : public host::KeySink {
public:
    explicit KeyTee(host::KeySink& next) : next_(next) {}
    void key_event(uint32_t id, uint32_t parameter) override {
        log.push_back({id, parameter});
        next_.key_event(id, parameter);
    }
    std::vector<host::KeyEventRecord> log;

private:
    host::KeySink& next_;
};

// What the keyboard does, in the simulator family's usual keys.
enum class Command {
    GEAR_TOGGLE,
    FLAPS_UP_ONE, FLAPS_DOWN_ONE, FLAPS_UP_FULL, FLAPS_DOWN_FULL,
    THROTTLE_CUT, THROTTLE_DECREASE, THROTTLE_INCREASE, THROTTLE_FULL,
    BRAKES, PARKING_BRAKE,
    SPOILERS_TOGGLE,
    AUTOPILOT_MASTER,
    PAUSE,
    SIM_RATE_UP, SIM_RATE_DOWN,
    SELECTION_NEXT, SELECTION_PREVIOUS, SELECTION_UP, SELECTION_DOWN,
    SELECT_COM, SELECT_NAV, SELECT_ADF, SELECT_TRANSPONDER, SELECT_SIM_RATE,
    WINDOW_10, WINDOW_20, WINDOW_30,
    AREAS_OVERLAY,
};

class ViewerSession {
public:
    ViewerSession();
    ~ViewerSession();

    // Loads the panel file's gauges into a host driven by the simulation, after an optional state file.
    // Gauges whose modules are not installed are left out; warnings() names them.
    // With a scenario, its initial state follows the state file's, and its timed actions run as the
    // simulation's time reaches them; after its duration the simulation flies on freely.
    host::Status load(const std::filesystem::path& panel_file, const std::filesystem::path& panel_root,
                      const std::filesystem::path& state_file, const std::filesystem::path& scenario_file = {});
    // What stopped the scenario early (an action that could not be done), once; empty otherwise.
    std::string take_scenario_error() { return std::exchange(scenario_error_, {}); }
    bool scenario_running() const { return scenario_run_ != nullptr; }
    const std::vector<std::string>& warnings() const { return panel_.warnings(); }

    // Advances the simulation by `seconds` of wall-clock time (scaled by its rate, unless paused), runs
    // every gauge's update at the host tick rate, and repeats a held stepping area.
    void tick(double seconds);

    // Mouse: a press at a panel pixel clicks the area there; a press on a stepping area (CLICK_STEP)
    // repeats while held, after a short delay, as long as that area still lies under the point.
    void mouse_down(int32_t px, int32_t py);
    void mouse_up();
    // The cursor code of the area under a panel pixel (CURSOR_NONE off any area).
    int32_t cursor_at(int32_t px, int32_t py) const;

    void command(Command c);
    bool paused() const { return paused_; }
    bool areas_overlay() const { return overlay_; }

    // Draws the visible windows (and the mouse-area overlay when on) into the framebuffer, drawing
    // again only what changed when the framebuffer holds the previous frame.
    void draw(host::Framebuffer& out);
    host::Rect screen_rect() const;

    sim::Simulation& simulation() { return *sim_; }
    host::Host& host() { return *host_; }
    host::Panel& panel() { return panel_; }
    const std::vector<host::KeyEventRecord>& key_log() const { return keys_->log; }
    uint64_t gauge_frames() const { return gauge_frames_; }

private:
    static const tarvik::Selection COM_GROUP[2], NAV_GROUP[4], ADF_GROUP[3], TRANSPONDER_GROUP[4];
    template <size_t N>
    void select_in(const tarvik::Selection (&group)[N]);
    void toggle_window(uint32_t ident);
    void run_gauge_frame();
    void send(uint32_t event, uint32_t parameter);
    void draw_overlay(host::Framebuffer& out) const;

    void scenario_steps(double seconds);

    std::unique_ptr<sim::Simulation> sim_;
    std::unique_ptr<KeyTee> keys_;
    std::unique_ptr<host::Host> host_;
    host::Panel panel_;
    double tick_phase_s_ = 0;  // wall time since the last gauge frame
    bool paused_ = false;
    bool overlay_ = false;
    // The held stepping area: where it was pressed, the area itself, and when it next repeats.
    bool holding_ = false;
    int32_t hold_x_ = 0, hold_y_ = 0;
    const tarvik::MouseArea* hold_area_ = nullptr;
    double hold_next_s_ = 0;
    uint64_t gauge_frames_ = 0;
    // The scenario being flown, and the simulated time not yet stepped.
    std::unique_ptr<sim::Scenario> scenario_;
    std::unique_ptr<sim::ScenarioRun> scenario_run_;
    double scenario_pending_s_ = 0;
    std::string scenario_error_;
};

// A command's key in the help text.
const char* command_help();

}  // namespace apps
