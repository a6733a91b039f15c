/*
 * Ties a simulation, a key-event path over it (`KeyTee`) and a gauge host to a loaded panel, and
 * is what the viewer window drives. `load` must run first; after that the window calls `tick`,
 * `draw`, the mouse methods and `command` once per frame or event. `tick` either advances the
 * simulation freely and runs gauge frames at the host tick rate, or feeds a scenario run in fixed
 * steps whose hook runs the gauges. Keyboard commands become key events through `keys_`, direct
 * simulation writes, radio-selection changes or window toggles. A held stepping mouse area repeats
 * its click from `tick` until release.
 */
#include "viewer.h"

#include <algorithm>
#include <cmath>

#include "font/pixel_font.h"
#include "host/panel_config.h"
#include "module_lookup.h"
#include "sim/state_file.h"
#include "tarvik/numeric.h"
#include "tarvik/vars.h"

namespace apps {

using namespace tarvik;

namespace {

// The period of one gauge frame at the host tick rate.
constexpr double GAUGE_FRAME_S = 1.0 / sim::TICK_HZ;  // gauges update at the host tick rate
// A held step area repeats first after 0.40 s, then every 0.08 s: held for 1 s, that is the press
// plus repeats near 0.40, 0.48, … 0.96, eight in all.
constexpr double STEP_REPEAT_DELAY_S = 0.40;
constexpr double STEP_REPEAT_EVERY_S = 0.08;
// In the lever's 0..16383 range, about 16 steps from cut to full.
constexpr double THROTTLE_STEP = 1024;
constexpr uint32_t BRAKES_KEYBOARD = 12000;
// At most this many gauge frames run per tick; the rest of the backlog is drained without running.
constexpr int MAX_CATCH_UP_FRAMES = 8;  // after a stall, the gauges skip ahead rather than race

}  // namespace

// The digit groups of each radio, in the order its key steps through them.
const Selection ViewerSession::COM_GROUP[2] = {SELECTION_COM_MHZ, SELECTION_COM_KHZ};
// Order matters: `select_in` steps through each array from its first entry.
const Selection ViewerSession::NAV_GROUP[4] = {SELECTION_NAV1_MHZ, SELECTION_NAV1_KHZ, SELECTION_NAV2_MHZ, SELECTION_NAV2_KHZ};
const Selection ViewerSession::ADF_GROUP[3] = {SELECTION_ADF_100, SELECTION_ADF_10, SELECTION_ADF_1};
const Selection ViewerSession::TRANSPONDER_GROUP[4] = {SELECTION_TRANSPONDER_1000, SELECTION_TRANSPONDER_100,
                                                       SELECTION_TRANSPONDER_10, SELECTION_TRANSPONDER_1};

namespace {

}  // namespace

// Built in dependency order: `KeyTee` holds the simulation, and the host holds both.
ViewerSession::ViewerSession() : sim_(std::make_unique<sim::Simulation>()) {
    keys_ = std::make_unique<KeyTee>(*sim_);
    host_ = std::make_unique<host::Host>(*sim_, *keys_);
}

ViewerSession::~ViewerSession() {
    // The other members then go in reverse declaration order.
    host_.reset();  // the gauges are killed while the simulation they read still exists
}

// The state file loads first, then the scenario prepares on top of it, then the panel. The first
// failure returns its status and leaves the session partly loaded.
host::Status ViewerSession::load(const std::filesystem::path& panel_file, const std::filesystem::path& root,
                                 const std::filesystem::path& state_file, const std::filesystem::path& scenario_file) {
    if (!state_file.empty())
        if (host::Status st = sim::load_state(*sim_, state_file); !st) return st;
    if (!scenario_file.empty()) {
        scenario_ = std::make_unique<sim::Scenario>();
        if (host::Status st = sim::load_scenario(scenario_file, *scenario_); !st) return st;
        if (host::Status st = sim::prepare(*scenario_, *sim_); !st) return st;
    }
    host::PanelConfig config;
    if (host::Status st = host::load_panel_config(panel_file, config); !st) return st;
    // Set before the panel loads, so only windows the panel file declares are known, which
    // `toggle_window` relies on.
    host_->set_declared_windows_only(true);
    host::Status st = panel_.load(config, *host_, [&](const std::string& module, std::filesystem::path& file) {
        return find_module(module, root, file);
    });
    if (!st) return st;
    if (scenario_) {
        sim::ScenarioRun::Hooks hooks;
        // While the scenario runs, its steps drive the gauges at each host tick.
        hooks.host_tick = [this] { run_gauge_frame(); };
        // Clicks the first placed gauge whose header name matches, at the action's gauge
        // coordinates.
        hooks.click = [this](const sim::ScenarioAction& a) -> host::Status {
            for (const host::PlacedGauge& p : panel_.placements())
                if (p.gauge->header && p.gauge->header->name && a.gauge == p.gauge->header->name) {
                    host_->click(*p.gauge, a.x, a.y, CLICK);
                    return host::Status::success();
                }
            return host::Status::error("no gauge " + a.gauge + " on the panel");
        };
        // The hooks capture `this`, and the run is owned by the session, so they cannot outlive
        // it.
        scenario_run_ = std::make_unique<sim::ScenarioRun>(*scenario_, *sim_, *keys_, std::move(hooks));
    }
    // One gauge frame now so the first `draw` has content.
    run_gauge_frame();
    return host::Status::success();
}

// The scenario's fixed steps for this much wall-clock time at the simulation's rate; the gauges
// follow through the host-tick hook.
void ViewerSession::scenario_steps(double seconds) {
    // Wall time is scaled by the sim rate, capped at 60 s per call. A non-positive or non-finite
    // rate adds nothing, but pending time still drains. Example: 0.5 s at rate 4 queues 2 s of
    // fixed steps.
    const double rate = sim_->get(SIM_RATE);
    if (rate > 0 && std::isfinite(rate)) scenario_pending_s_ += std::min(seconds * rate, 60.0);
    while (scenario_run_ && scenario_pending_s_ >= sim::STEP_S) {
        scenario_pending_s_ -= sim::STEP_S;
        bool done = false;
        // A failed step records its message for `take_scenario_error` and ends the run.
        if (host::Status st = scenario_run_->step(done); !st) {
            scenario_error_ = st.message;
            done = true;
        }
        // Once the run is gone, the next `tick` takes the free-running branch.
        if (done) scenario_run_.reset();
    }
}

void ViewerSession::run_gauge_frame() {
    host_->set_selection(sim_->selection());
    host_->frame_all();
    ++gauge_frames_;
}

void ViewerSession::tick(double seconds) {
    // Rejects zero, negative and NaN; the cap of 1 s keeps a long stall from leaping the
    // simulation.
    if (!(seconds > 0)) return;
    seconds = std::min(seconds, 1.0);
    if (scenario_run_) {
        if (!paused_) scenario_steps(seconds);
        else run_gauge_frame();  // paused: the gauges still show clicks
    } else {
        if (!paused_) sim_->advance(seconds);
        tick_phase_s_ += seconds;
        int frames = 0;
        while (tick_phase_s_ >= GAUGE_FRAME_S) {
            tick_phase_s_ -= GAUGE_FRAME_S;
            if (frames++ < MAX_CATCH_UP_FRAMES) run_gauge_frame();
        }
    }
    // Hold repeats follow wall time, paused or not.
    if (holding_) {
        hold_next_s_ -= seconds;
        while (holding_ && hold_next_s_ <= 0) {
            // A window shown or hidden meanwhile may have put another area under the point: the
            // repeat stops rather than step something the user never pressed.
            auto hit = panel_.hit(*host_, hold_x_, hold_y_);
            // Compares area pointers: the repeat continues only while the very same area is under
            // the point.
            if (!hit || host_->area_at(*hit->gauge, hit->x, hit->y) != hold_area_) {
                holding_ = false;
                break;
            }
            host_->click(*hit->gauge, hit->x, hit->y, CLICK | CLICK_STEP);
            // Adding keeps the cadence when ticks are late, so several repeats can fire in one
            // tick.
            hold_next_s_ += STEP_REPEAT_EVERY_S;
        }
    }
}

void ViewerSession::mouse_down(int32_t px, int32_t py) {
    auto hit = panel_.hit(*host_, px, py);
    if (!hit) return;
    const MouseArea* area = host_->area_at(*hit->gauge, hit->x, hit->y);
    if (!area) return;
    // Only areas accepting `CLICK_STEP` get that flag and a hold.
    const bool steps = (area->click_kinds & CLICK_STEP) != 0;
    host_->click(*hit->gauge, hit->x, hit->y, steps ? (CLICK | CLICK_STEP) : CLICK);
    if (steps) {
        holding_ = true;
        hold_x_ = px;
        hold_y_ = py;
        hold_area_ = area;
        hold_next_s_ = STEP_REPEAT_DELAY_S;
    }
}

void ViewerSession::mouse_up() {
    holding_ = false;
    hold_area_ = nullptr;
}

int32_t ViewerSession::cursor_at(int32_t px, int32_t py) const {
    auto hit = panel_.hit(*host_, px, py);
    if (!hit) return CURSOR_NONE;
    const MouseArea* area = host_->area_at(*hit->gauge, hit->x, hit->y);
    return area ? area->cursor : CURSOR_NONE;
}

void ViewerSession::send(uint32_t event, uint32_t parameter) { keys_->key_event(event, parameter); }

// A radio's key selects its first digit group, and each further press the next one, round.
template <size_t N>
void ViewerSession::select_in(const Selection (&group)[N]) {
    // If the current selection is not in the group, `next` stays 0. Example: with `NAV1_KHZ`
    // selected, N selects `NAV2_MHZ`; from `NAV2_KHZ` it wraps to `NAV1_MHZ`.
    size_t next = 0;
    for (size_t i = 0; i < N; ++i)
        if (sim_->selection() == group[i]) next = (i + 1) % N;
    sim_->set_selection(group[next]);
}

// The keyboard's way to a panel window, as a panel key would: shown if hidden, hidden if shown. Only
// the windows the panel file declares answer.
void ViewerSession::toggle_window(uint32_t ident) {
    const auto& known = host_->windows();
    // Idents not in the host's window map are ignored.
    if (auto w = known.find(ident); w != known.end()) host_->declare_window(ident, !w->second);
}

void ViewerSession::command(Command c) {
    // Read once so the relative throttle steps start from the current lever.
    const double lever = sim_->get(ENGINE1_THROTTLE_LEVER);
    // The clamp keeps the value in range: decreasing from 500 sends 0.
    auto throttle = [&](double v) { send(KEY_THROTTLE_SET, to_word(clamp(v, 0, 16383))); };
    switch (c) {
        case Command::GEAR_TOGGLE: send(KEY_GEAR_TOGGLE, 0); break;
        case Command::FLAPS_UP_ONE: send(KEY_FLAPS_DEC, 0); break;
        case Command::FLAPS_DOWN_ONE: send(KEY_FLAPS_INC, 0); break;
        case Command::FLAPS_UP_FULL:
            // Sending every detent reaches the end stop from any position.
            for (int i = 0; i < sim::FLAP_DETENTS; ++i) send(KEY_FLAPS_DEC, 0);
            break;
        case Command::FLAPS_DOWN_FULL:
            for (int i = 0; i < sim::FLAP_DETENTS; ++i) send(KEY_FLAPS_INC, 0);
            break;
        case Command::THROTTLE_CUT: throttle(0); break;
        case Command::THROTTLE_DECREASE: throttle(lever - THROTTLE_STEP); break;
        case Command::THROTTLE_INCREASE: throttle(lever + THROTTLE_STEP); break;
        case Command::THROTTLE_FULL: throttle(16383); break;
        case Command::BRAKES: send(KEY_BRAKES_SET, BRAKES_KEYBOARD); break;
        // Written straight into the simulation rather than sent as a key event.
        case Command::PARKING_BRAKE: sim_->set(PARKING_BRAKE, sim_->get(PARKING_BRAKE) != 0 ? 0.0 : 1.0); break;
        case Command::SPOILERS_TOGGLE:
            // The handle position decides the direction, making one key a toggle.
            send(sim_->get(SPOILERS_HANDLE_POSITION) > 0 ? KEY_SPOILERS_DOWN : KEY_SPOILERS_UP, 0);
            break;
        case Command::AUTOPILOT_MASTER: send(KEY_AUTOPILOT_TOGGLE, 0); break;
        case Command::PAUSE: paused_ = !paused_; break;
        case Command::SIM_RATE_UP: send(KEY_SIM_RATE_INC, 0); break;
        case Command::SIM_RATE_DOWN: send(KEY_SIM_RATE_DEC, 0); break;
        case Command::SELECTION_NEXT: sim_->step_selection(1); break;
        case Command::SELECTION_PREVIOUS: sim_->step_selection(-1); break;
        case Command::SELECTION_UP: sim_->tune_selection(1); break;
        case Command::SELECTION_DOWN: sim_->tune_selection(-1); break;
        case Command::SELECT_COM: select_in(COM_GROUP); break;
        case Command::SELECT_NAV: select_in(NAV_GROUP); break;
        case Command::SELECT_ADF: select_in(ADF_GROUP); break;
        case Command::SELECT_TRANSPONDER: select_in(TRANSPONDER_GROUP); break;
        case Command::SELECT_SIM_RATE: sim_->set_selection(SELECTION_SIM_RATE); break;
        case Command::WINDOW_10: toggle_window(10); break;
        case Command::WINDOW_20: toggle_window(20); break;
        case Command::WINDOW_30: toggle_window(30); break;
        case Command::AREAS_OVERLAY: overlay_ = !overlay_; break;
    }
    // Synced after every command so the highlighted digits follow at once.
    host_->set_selection(sim_->selection());
}

host::Rect ViewerSession::screen_rect() const { return panel_.screen_rect(*host_); }

void ViewerSession::draw(host::Framebuffer& out) {
    // Only what changed since the last frame is drawn again; the overlay is drawn over the panel, so
    // a frame that shows it leaves the panel to be drawn whole next time.
    panel_.redraw(*host_, host::Filter::NEAREST, out);
    if (overlay_) {
        draw_overlay(out);
        // The overlay draws over panel pixels, so invalidating makes the next redraw repaint the
        // whole panel.
        panel_.invalidate();
    }
}

// Every registered mouse area as a box in its cursor's colour with its cursor code at its corner:
// increment green, decrement amber, action cyan.
void ViewerSession::draw_overlay(host::Framebuffer& out) const {
    auto plot = [&](int32_t x, int32_t y, host::Pixel p) {
        // Clipped to the framebuffer; the index subtracts the frame's panel origin.
        if (out.frame_rect().contains(x, y)) out.pixels[static_cast<size_t>(y - out.origin_y) * out.width + (x - out.origin_x)] = p;
    };
    for (const host::PlacedGauge& p : panel_.placements()) {
        const auto& w = panel_.config().windows[p.window];
        // Skips hidden windows and gauges without a registered mouse list.
        if (!host_->window_visible(w.ident) || !p.gauge->mouse_registered || !p.gauge->mouse_list) continue;
        // The list ends at `AREA_LIST_END`; 4096 bounds the scan.
        for (size_t i = 0; i < 4096 && p.gauge->mouse_list[i].type != AREA_LIST_END; ++i) {
            const MouseArea& a = p.gauge->mouse_list[i];
            if (a.type != AREA_CHILD) continue;
            const host::Pixel colour = a.cursor == CURSOR_INCREMENT   ? 0xFF40FF40u
                                       : a.cursor == CURSOR_DECREMENT ? 0xFFFF8000u
                                                                      : 0xFF00FFFFu;
            const int32_t x0 = to_int32(std::round(p.origin_x + a.x * p.scale));
            const int32_t y0 = to_int32(std::round(p.origin_y + a.y * p.scale));
            // Right and bottom edges are inclusive. Example: a.x 10, width 20, scale 1.5, origin 0
            // gives x0 15 and x1 44.
            const int32_t x1 = to_int32(std::round(p.origin_x + (static_cast<double>(a.x) + a.width) * p.scale)) - 1;
            const int32_t y1 = to_int32(std::round(p.origin_y + (static_cast<double>(a.y) + a.height) * p.scale)) - 1;
            // Empty or very large boxes are skipped, which bounds the drawing loops.
            if (x1 < x0 || y1 < y0 || int64_t{x1} - x0 > 4096 || int64_t{y1} - y0 > 4096) continue;
            for (int32_t x = x0; x <= x1; ++x) plot(x, y0, colour), plot(x, y1, colour);
            for (int32_t y = y0; y <= y1; ++y) plot(x0, y, colour), plot(x1, y, colour);
            const std::string code = std::to_string(a.cursor);
            // The code is drawn just inside the box's top-left corner.
            font::render(font::face_4x6(), x0 + 1, y0 + 1, code, [&](int px, int py, size_t) { plot(px, py, colour); });
        }
    }
}

// Shown as the command-line footer. It mirrors `command_for` by hand, so a key added there needs
// its line here.
const char* command_help() {
    return "keys:\n"
           "  G                   gear up/down\n"
           "  F5 / F6 / F7 / F8   flaps up / retract one / extend one / full\n"
           "  F1 / F2 / F3 / F4   throttle cut / decrease / increase / full\n"
           "  .  /  Ctrl+.        brakes  /  parking brake\n"
           "  /                   speed brake up/down\n"
           "  Z                   autopilot master\n"
           "  P                   pause\n"
           "  R, then + / -       simulation rate (Ctrl+R / Ctrl+Shift+R: up / down at once)\n"
           "  C  N  A  T          select the COM, NAV 1/2, ADF or transponder digits; again for the next group\n"
           "  Tab / Shift+Tab     next / previous radio selection (highlighted digits)\n"
           "  + / -               tune the selected digits up / down\n"
           "  Shift+1 / 2 / 3     show or hide panel window 10 / 20 / 30\n"
           "  F12                 show every mouse area with its box and cursor code\n"
           "  Esc                 quit\n";
}

}  // namespace apps
