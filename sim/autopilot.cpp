// The autopilot and the autothrottle: from the mode variables and selections to the flight model's
// commands (bank, vertical speed, rollout steering) and the thrust levers.
//
// Inputs:  AUTOPILOT_MASTER and the hold variables (1.0 on), the selections (heading degrees magnetic,
//          altitude feet, vertical speed feet per minute, airspeed knots, Mach), AUTOTHROTTLE_ARMED,
//          AUTOTHROTTLE_TAKEOFF_GO_AROUND, the radio guidance (NavGuidance) and the flight state.
// Outputs: AutopilotState commands; ENGINE1/2_THROTTLE_LEVER (0..16384) while the autothrottle drives
//          them; the hold variables where the autopilot itself changes mode: a captured localizer or
//          VOR course drops the heading hold, a captured glideslope drops the altitude hold.
//
// Modes, as the hold variables report them:
//   lateral   HDG: bank toward the selected heading (at most 25 degrees). NAV or APR/LOC with HDG
//             still on: armed, HDG flies until the course comes alive, then the capture drops HDG.
//             NAV or APR/LOC alone: track the course (the wind's drift taken out), intercepting at
//             up to 30 degrees. On the ground after a localizer landing: steer along the centreline.
//             None: wings level.
//   vertical  G/S once captured (APR with the localizer captured and the path within reach): the
//             3 degree path, with a flare from 45 ft and the thrust retarded from 25 ft. ALT: climb or
//             descend at the selected vertical speed to the selected altitude, capture and hold it.
//             Otherwise V/S: the selected vertical speed.
//   speed     with the autothrottle armed: TO/GA sets take-off thrust; airspeed or Mach hold moves
//             the levers to hold the selected speed in the air. Nothing moves the levers otherwise.
// Toggling the master off disconnects: the crew then holds the attitude of that moment.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/simulation.h"
#include "sim/world.h"

namespace sim {

using namespace tarvik;

namespace {

constexpr double DEG = std::numbers::pi / 180.0;
constexpr double FPM = 0.00508;
constexpr double KT = 0.514444;

constexpr double BANK_LIMIT_DEG = 25;
constexpr double BANK_PER_DEG = 1.5;           // bank per degree of heading error
constexpr double LOC_DEG_PER_M = 0.06;         // track correction per metre off the localizer
constexpr double VOR_DEG_PER_M = 0.015;
constexpr double INTERCEPT_DEG = 30;
constexpr double CAPTURE_DEVIATION = 100;      // of 127: the course is alive
constexpr double GS_CAPTURE_DEVIATION = 20;
constexpr double ALT_CAPTURE_PER_MIN = 4.0;    // fpm per foot of altitude error
constexpr double DEFAULT_VS_FPM = 1500;
constexpr double GS_PATH_GAIN = 0.15;          // m/s of vertical speed per metre off the path
constexpr double FLARE_FT = 45, RETARD_FT = 25;
constexpr double ROLLOUT_DEG_PER_M = 0.5;

constexpr double TOGA_LEVER = 0.93 * 16384;
constexpr double LEVER_SLEW = 0.12 * 16384;    // per second
constexpr double AT_KP = 0.03, AT_KI = 0.004, AT_KD = 0.12;

}  // namespace

void Simulation::update_autopilot(double dt) {
    AutopilotState& a = ap_;
    FlightState& f = flight_;
    const NavGuidance& g = guidance_;
    const bool engaged = d(AUTOPILOT_MASTER) == 1.0;

    // Captures last only as long as their holds.
    if (d(AUTOPILOT_NAV_HOLD) != 1.0) a.nav_captured = false;
    if (d(AUTOPILOT_APPROACH_HOLD) != 1.0) a.loc_captured = false;
    if (d(AUTOPILOT_APPROACH_HOLD) != 1.0 || d(AUTOPILOT_GLIDESLOPE_HOLD) != 1.0) a.gs_captured = false;
    if (!a.gs_captured) a.flare = a.retard = false;

    if (!engaged) {
        if (a.was_engaged && !f.on_ground) f.manual_pitch_deg = f.pitch_deg;
        a.was_engaged = false;
        a.flying = false;
        a.steer_ground = false;
        a.flare = a.retard = false;
        update_autothrottle(dt);
        return;
    }
    a.was_engaged = true;
    a.flying = !f.on_ground;

    // Lateral.
    const bool approach = d(AUTOPILOT_APPROACH_HOLD) == 1.0;
    const bool nav = d(AUTOPILOT_NAV_HOLD) == 1.0 && !approach;
    const bool heading_hold = d(AUTOPILOT_HEADING_HOLD) == 1.0;
    const double dev = std::fabs(d(NAV1_LOCALIZER_DEVIATION));
    bool* captured = approach ? &a.loc_captured : nav ? &a.nav_captured : nullptr;
    const bool course_usable = g.nav1_received && (approach ? g.nav1_localizer : !g.nav1_localizer);
    if (captured && !*captured && course_usable && (!heading_hold || dev < CAPTURE_DEVIATION)) {
        *captured = true;
        d(AUTOPILOT_HEADING_HOLD) = 0.0;
    }
    const bool tracking = captured && *captured && course_usable;

    double drift_deg = 0;
    if (!f.on_ground) {
        const double h = f.heading_true_deg * DEG;
        const double ve = f.tas_mps * std::sin(h) + d(WIND_VELOCITY_EAST), vn = f.tas_mps * std::cos(h) + d(WIND_VELOCITY_NORTH);
        if (std::hypot(ve, vn) > 10) drift_deg = wrap180(std::atan2(ve, vn) / DEG - f.heading_true_deg);
    }
    a.bank_cmd_deg = 0;
    a.steer_ground = false;
    if (tracking) {
        const double k = g.nav1_localizer ? LOC_DEG_PER_M : VOR_DEG_PER_M;
        const double track_cmd = g.nav1_course_true_deg - std::clamp(k * g.nav1_right_m, -INTERCEPT_DEG, INTERCEPT_DEG);
        const double err = wrap180(track_cmd - drift_deg - f.heading_true_deg);
        a.bank_cmd_deg = std::clamp(BANK_PER_DEG * err, -BANK_LIMIT_DEG, BANK_LIMIT_DEG);
        if (f.on_ground && g.nav1_localizer) {
            a.steer_ground = true;
            a.ground_heading_cmd_deg = g.nav1_course_true_deg - std::clamp(ROLLOUT_DEG_PER_M * g.nav1_right_m, -5.0, 5.0);
        }
        // In the flare the crab stays in (this model has no sideslip to take it out with); the wheels
        // line the aircraft up when they touch, and the rollout steering brings it onto the course.
        if (a.flare) a.bank_cmd_deg = std::clamp(a.bank_cmd_deg, -3.0, 3.0);
    } else if (d(AUTOPILOT_HEADING_HOLD) == 1.0) {
        const double err = wrap180(d(AUTOPILOT_SELECTED_HEADING) - d(HEADING));
        a.bank_cmd_deg = std::clamp(BANK_PER_DEG * err, -BANK_LIMIT_DEG, BANK_LIMIT_DEG);
    }

    // Vertical.
    const double height_ft = (f.alt_m - world().runway.elevation_m) * FEET_PER_METRE;
    if (approach && d(AUTOPILOT_GLIDESLOPE_HOLD) == 1.0 && a.loc_captured && g.glideslope && !a.gs_captured &&
        std::fabs(d(NAV1_GLIDESLOPE_DEVIATION)) < GS_CAPTURE_DEVIATION) {
        a.gs_captured = true;
        d(AUTOPILOT_ALTITUDE_HOLD) = 0.0;
    }
    const double ground_mps = std::max(0.0, f.tas_mps * std::cos(f.gamma_rad) + (d(WIND_VELOCITY_EAST) * std::sin(f.heading_true_deg * DEG) +
                                                                             d(WIND_VELOCITY_NORTH) * std::cos(f.heading_true_deg * DEG)));
    if (a.gs_captured) {
        if (height_ft < FLARE_FT) a.flare = true;
        if (height_ft < RETARD_FT) a.retard = true;
        if (a.flare) {
            a.vs_cmd_fpm = -(height_ft * 12.0 + 100.0);
        } else if (g.glideslope) {
            const double path = -ground_mps * std::tan(g.gs_path_deg * DEG);
            const double correction = std::clamp(-GS_PATH_GAIN * g.gs_above_m, -4.0, 4.0);
            a.vs_cmd_fpm = (path + correction) / FPM;
        }
    } else if (d(AUTOPILOT_ALTITUDE_HOLD) == 1.0) {
        const double diff = d(AUTOPILOT_SELECTED_ALTITUDE) - d(ALTITUDE);
        const double sel = std::fabs(d(AUTOPILOT_SELECTED_VERTICAL_SPEED));
        const double rate = std::isfinite(sel) && sel >= 100 ? sel : DEFAULT_VS_FPM;
        a.vs_cmd_fpm = std::isfinite(diff) ? std::clamp(diff * ALT_CAPTURE_PER_MIN, -rate, rate) : 0.0;
    } else {
        const double sel = d(AUTOPILOT_SELECTED_VERTICAL_SPEED);
        a.vs_cmd_fpm = std::isfinite(sel) ? std::clamp(sel, -9900.0, 9900.0) : 0.0;
    }
    update_autothrottle(dt);
}

void Simulation::update_autothrottle(double dt) {
    AutopilotState& a = ap_;
    const FlightState& f = flight_;
    auto slew_levers = [&](double target) {
        for (int32_t t : {ENGINE1_THROTTLE_LEVER, ENGINE2_THROTTLE_LEVER}) {
            const double now = std::isfinite(d(t)) ? d(t) : 0.0;
            d(t) = now + std::clamp(target - now, -LEVER_SLEW * dt, LEVER_SLEW * dt);
        }
    };
    const bool armed = d(AUTOTHROTTLE_ARMED) == 1.0;
    const bool speed_mode = d(AUTOPILOT_AIRSPEED_HOLD) == 1.0 || d(AUTOPILOT_MACH_HOLD) == 1.0;
    if (!armed) {
        a.at_integral = -1;
        return;
    }
    if (d(AUTOTHROTTLE_TAKEOFF_GO_AROUND) == 1.0) {
        slew_levers(TOGA_LEVER);
        a.at_integral = -1;
        return;
    }
    if (a.retard) {
        slew_levers(0);
        a.at_integral = -1;
        return;
    }
    if (!speed_mode || f.on_ground) {
        a.at_integral = -1;
        return;
    }
    double target_kt = d(AUTOPILOT_SELECTED_AIRSPEED);
    if (d(AUTOPILOT_MACH_HOLD) == 1.0) {
        // The indicated speed that makes the selected Mach here: the ratio holds at this altitude.
        const double mach = d(MACH) / 20480.0;
        target_kt = mach > 0.05 ? d(AIRSPEED) * d(AUTOPILOT_SELECTED_MACH) / mach : d(AIRSPEED);
    }
    if (!std::isfinite(target_kt)) return;
    const double ias = d(AIRSPEED);
    const double lever_now = std::clamp(d(ENGINE1_THROTTLE_LEVER) / 16384.0, 0.0, 1.0);
    if (a.at_integral < 0) {  // engage without a jump
        a.at_integral = lever_now;
        a.at_prev_tas = f.tas_mps;
    }
    const double err = std::clamp(target_kt - ias, -30.0, 30.0);
    const double accel_kts = (f.tas_mps - a.at_prev_tas) / KT / std::max(dt, 1e-3);
    a.at_prev_tas = f.tas_mps;
    a.at_integral = std::clamp(a.at_integral + AT_KI * err * dt, 0.0, 1.0);
    const double cmd = std::clamp(a.at_integral + AT_KP * err - AT_KD * accel_kts, 0.0, 1.0);
    slew_levers(cmd * 16384.0);
}

}  // namespace sim
