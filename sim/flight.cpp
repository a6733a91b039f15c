// The flight model: a point mass with lift, drag and thrust, flying the attitude the autopilot or the
// crew commands.
//
// Inputs:  engine N1 (16384 = 100 %), thrust levers (reverse below 0), flap and spoiler positions and
//          gear legs (0..16383), brakes (BRAKE_POSITION, PARKING_BRAKE), fuel (US gallons), wind
//          (WIND_DIRECTION degrees true the wind blows from, WIND_SPEED knots), the altimeter setting,
//          and the autopilot's commands (bank, vertical speed, rollout steering).
// Outputs: position and true altitude (FlightState), ALTITUDE (feet, indicated), ALTITUDE_METRES,
//          GROUND_ALTITUDE (metres x 256), AIRSPEED (knots indicated), MACH (x 20480), VERTICAL_SPEED
//          (feet per minute / 0.76884375), HEADING and MAGNETIC_COMPASS (magnetic), HEADING_TRUE,
//          PITCH_ATTITUDE (nose up negative) and PITCH_ANGLE (nose up positive), BANK_ATTITUDE
//          (left wing down positive, 0..360) and BANK_ANGLE (right wing down positive), ON_GROUND,
//          STALL_WARNING, OVERSPEED_WARNING, MAX_SPEED (knots x 128), TOTAL_AIR_TEMPERATURE (degC / 256),
//          WIND_VELOCITY_EAST and _NORTH (m/s the air moves toward), control surfaces and trim.
//
// The vertical channel works on the flight path: the commanded vertical speed (or, hand-flown, the
// held pitch) sets a rate of change of the path angle, which needs a load factor, which needs a lift
// coefficient; the wing gives at most CL_max, so a slow aircraft cannot follow and sinks (the stall).
// The angle of attack follows from the lift coefficient and the pitch is path plus angle of attack.
//
// [SECTION] Air and aircraft data
// [SECTION] Overrides
// [SECTION] The step
// [SECTION] Output
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/simulation.h"
#include "sim/world.h"

namespace sim {

using namespace tarvik;

namespace {

constexpr double DEG = std::numbers::pi / 180.0;
constexpr double G = 9.80665;
constexpr double KT = 0.514444;             // metres per second in a knot
constexpr double FPM = 0.00508;             // metres per second in a foot per minute
constexpr double VS_UNIT_FPM = 0.76884375;  // feet per minute in one VERTICAL_SPEED unit
constexpr double FT_PER_INHG = 924.5;       // altimeter setting effect near sea level

// [SECTION] Air and aircraft data

// The standard atmosphere at a true altitude: temperature K, pressure Pa, density kg/m3.
struct Air {
    double t, p, rho, a;
};
constexpr double P0 = 101325, RHO0 = 1.225, A0 = 340.294;

Air air_at(double alt_m) {
    const double h = std::clamp(alt_m, -500.0, 20000.0);
    Air air{};
    if (h <= 11000) {
        air.t = 288.15 - 0.0065 * h;
        air.p = P0 * std::pow(air.t / 288.15, 5.25588);
    } else {
        air.t = 216.65;
        air.p = 22632.06 * std::exp(-(h - 11000) / 6341.62);
    }
    air.rho = air.p / (287.053 * air.t);
    air.a = std::sqrt(1.4 * 287.053 * air.t);
    return air;
}

// Calibrated airspeed (taken as indicated) from true airspeed, and back, through the impact pressure.
double cas_of_tas(double tas, const Air& air) {
    const double m = tas / air.a;
    const double qc = air.p * (std::pow(1 + 0.2 * m * m, 3.5) - 1);
    return A0 * std::sqrt(5 * (std::pow(qc / P0 + 1, 2.0 / 7.0) - 1));
}
double tas_of_cas(double cas, const Air& air) {
    const double c = cas / A0;
    const double qc = P0 * (std::pow(1 + 0.2 * c * c, 3.5) - 1);
    return air.a * std::sqrt(5 * (std::pow(qc / air.p + 1, 2.0 / 7.0) - 1));
}

// A twin-engine wide-body of about 100 t without fuel.
constexpr double MASS_DRY_KG = 100000;
constexpr double KG_PER_GALLON = 6.6 * 0.45359237;
constexpr double WING_AREA = 283.3;
constexpr double CL_ALPHA = 5.5;           // per radian
constexpr double CL0_CLEAN = 0.25, CL0_FLAPS = 0.75;
constexpr double CLMAX_CLEAN = 1.45, CLMAX_FLAPS = 1.25;
constexpr double CD0 = 0.017, CD_FLAPS = 0.045, CD_GEAR = 0.018, CD_SPOILERS = 0.05, K_INDUCED = 0.043;
constexpr double SPOILER_LIFT_LOSS = 0.35;  // share of the flap-free lift the spoilers dump at full
constexpr double THRUST_MAX_N = 270000;     // per engine, static at sea level
constexpr double THRUST_IDLE_SHARE = 0.03;
constexpr double REVERSE_SHARE = 0.45;
constexpr double N1_IDLE_PCT = 21, N1_MAX_PCT = 101;
constexpr double VMO_KT = 360, MMO = 0.86;
constexpr double ROLLING_FRICTION = 0.015, BRAKE_FRICTION = 0.45, PARKING_FRICTION = 0.6;
constexpr double ROTATE_RATE_DPS = 2.5, ROTATE_PITCH_DEG = 15, TAIL_LIMIT_DEG = 11.5;
constexpr double ROLL_RATE_MAX_DPS = 5, ROLL_TAU_S = 1.0;
constexpr double GAMMA_GAIN = 0.8;          // per second, path angle error to its rate
constexpr double LOAD_MIN = 0.8, LOAD_MAX = 1.25;
constexpr double GROUND_TURN_DPS = 3;

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
double share(double v, double full) { return std::clamp(finite_or(v, 0.0) / full, 0.0, 1.0); }

struct Config {
    double flaps, gear, spoilers;
    double cl0() const { return CL0_CLEAN + CL0_FLAPS * flaps; }
    double cl_max() const { return CLMAX_CLEAN + CLMAX_FLAPS * flaps - SPOILER_LIFT_LOSS * spoilers; }
    double cd(double cl, double mach) const {
        double cd = CD0 + CD_FLAPS * flaps + CD_GEAR * gear + CD_SPOILERS * spoilers + K_INDUCED * cl * cl;
        if (mach > 0.78) cd += 20 * std::pow(mach - 0.78, 3);
        return cd;
    }
};

// One engine's thrust from its fan speed, the air and the lever (reverse on the ground only).
double engine_thrust(double n1_units, double lever, bool on_ground, const Air& air, double mach) {
    const double n1 = finite_or(n1_units, 0.0) / 163.84;
    if (n1 <= 1) return 0;
    const double x = std::clamp((n1 - N1_IDLE_PCT) / (N1_MAX_PCT - N1_IDLE_PCT), 0.0, 1.0);
    const double spool = std::min(1.0, n1 / N1_IDLE_PCT);
    double t = THRUST_MAX_N * (THRUST_IDLE_SHARE * spool + (1 - THRUST_IDLE_SHARE) * std::pow(x, 1.8));
    t *= std::pow(air.rho / RHO0, 0.75) * (1 - 0.35 * std::min(mach, 1.0));
    if (lever < 0 && on_ground) t = -REVERSE_SHARE * t;
    return t;
}

}  // namespace

// [SECTION] Overrides

// A variable that no longer holds what the model wrote was set from outside: the model takes it over.
void Simulation::take_overrides() {
    FlightState& f = flight_;
    const double elevation = world().runway.elevation_m;
    if (d(ALTITUDE) != f.w_altitude_ft && std::isfinite(d(ALTITUDE))) {
        f.alt_m = (d(ALTITUDE) - (baro_hundredths_ / 100.0 - 29.92) * FT_PER_INHG) / FEET_PER_METRE - WHEEL_HEIGHT_M;
    } else if (d(ALTITUDE_METRES) != f.w_altitude_m && std::isfinite(d(ALTITUDE_METRES))) {
        f.alt_m = d(ALTITUDE_METRES) - WHEEL_HEIGHT_M;
    }
    if (d(AIRSPEED) != f.w_airspeed && std::isfinite(d(AIRSPEED))) {
        const double ias = std::clamp(d(AIRSPEED), 0.0, 600.0) * KT;
        f.tas_mps = tas_of_cas(ias, air_at(f.alt_m));
        f.ground_mps = f.tas_mps;
    }
    if (d(HEADING) != f.w_heading && std::isfinite(d(HEADING))) {
        f.heading_true_deg = wrap360(d(HEADING) + MAGNETIC_VARIATION_DEG);
    } else if (d(HEADING_TRUE) != f.w_heading_true && std::isfinite(d(HEADING_TRUE))) {
        f.heading_true_deg = wrap360(d(HEADING_TRUE));
    }
    if (d(BANK_ANGLE) != f.w_bank && std::isfinite(d(BANK_ANGLE))) f.bank_deg = std::clamp(wrap180(d(BANK_ANGLE)), -60.0, 60.0);
    if (d(ON_GROUND) != f.w_on_ground) {
        f.on_ground = d(ON_GROUND) == 1.0;
        if (f.on_ground) {
            f.alt_m = elevation;
            f.gamma_rad = 0;
            f.ground_mps = f.tas_mps;
        } else {
            f.manual_pitch_deg = f.pitch_deg;
        }
    }
    if (d(VERTICAL_SPEED) != f.w_vs && std::isfinite(d(VERTICAL_SPEED)) && !f.on_ground && f.tas_mps > 1) {
        const double vs = d(VERTICAL_SPEED) * VS_UNIT_FPM * FPM;
        f.gamma_rad = std::asin(std::clamp(vs / f.tas_mps, -0.5, 0.5));
    }
    // An aircraft put below the ground stands on it.
    if (f.alt_m < elevation || (f.alt_m == elevation && !f.on_ground && f.gamma_rad <= 0 && f.tas_mps < 1)) {
        f.alt_m = elevation;
        if (!f.on_ground) {
            f.on_ground = true;
            f.gamma_rad = 0;
            f.ground_mps = f.tas_mps;
        }
    }
}

void Simulation::set_position(double east_m, double north_m) {
    if (!std::isfinite(east_m) || !std::isfinite(north_m)) return;
    flight_.east_m = std::clamp(east_m, -2e6, 2e6);
    flight_.north_m = std::clamp(north_m, -2e6, 2e6);
    update_radios();
}

void Simulation::settle() {
    take_overrides();
    write_flight_variables();
    update_radios();
}

// [SECTION] The step

void Simulation::update_flight(double dt) {
    take_overrides();
    FlightState& f = flight_;
    const double elevation = world().runway.elevation_m;
    const Air air = air_at(f.alt_m);
    const Config cfg{share(d(FLAPS_POSITION), FLAP_FULL),
                     (share(d(GEAR_POSITION_NOSE), GEAR_DOWN_LOCKED) + share(d(GEAR_POSITION_LEFT), GEAR_DOWN_LOCKED) +
                      share(d(GEAR_POSITION_RIGHT), GEAR_DOWN_LOCKED)) / 3,
                     share(d(SPOILERS_POSITION), SPOILERS_UP)};
    double fuel_gallons = 0;
    for (int32_t t : {FUEL_QUANTITY_LEFT_MAIN, FUEL_QUANTITY_RIGHT_MAIN, FUEL_QUANTITY_CENTER}) fuel_gallons += std::max(0.0, finite_or(d(t), 0.0));
    const double mass = MASS_DRY_KG + std::min(fuel_gallons, 1e5) * KG_PER_GALLON;
    const double weight = mass * G;

    // The wind: where it blows from (true) and its speed give the air mass's velocity.
    const double wind_from = finite_or(d(WIND_DIRECTION), 0.0), wind_kt = std::clamp(finite_or(d(WIND_SPEED), 0.0), 0.0, 200.0);
    const double wind_e = -wind_kt * KT * std::sin(wind_from * DEG), wind_n = -wind_kt * KT * std::cos(wind_from * DEG);
    d(WIND_VELOCITY_EAST) = wind_e;
    d(WIND_VELOCITY_NORTH) = wind_n;

    const double hdg = f.heading_true_deg * DEG;
    const double wind_along = wind_e * std::sin(hdg) + wind_n * std::cos(hdg);  // tailwind positive
    if (f.on_ground) f.tas_mps = std::max(0.0, f.ground_mps - wind_along);
    const double v = std::max(f.tas_mps, 0.0);
    const double mach = v / air.a;
    const double q = 0.5 * air.rho * v * v;

    const double lever1 = finite_or(d(ENGINE1_THROTTLE_LEVER), 0.0), lever2 = finite_or(d(ENGINE2_THROTTLE_LEVER), 0.0);
    const double thrust = engine_thrust(d(ENGINE1_N1), lever1, f.on_ground, air, mach) + engine_thrust(d(ENGINE2_N1), lever2, f.on_ground, air, mach);
    const double cl_max = cfg.cl_max();
    const double alpha_stall = (cl_max - cfg.cl0()) / CL_ALPHA / DEG;

    // Lateral: bank toward the command (wings level when hand-flown), turn at the rate the bank gives.
    const double bank_cmd = ap_.flying && !f.on_ground ? std::clamp(ap_.bank_cmd_deg, -30.0, 30.0) : 0.0;
    f.roll_rate_dps = std::clamp((bank_cmd - f.bank_deg) / ROLL_TAU_S, -ROLL_RATE_MAX_DPS, ROLL_RATE_MAX_DPS);
    f.bank_deg = f.on_ground ? 0.0 : f.bank_deg + f.roll_rate_dps * dt;

    if (f.on_ground) {
        // The take-off roll and the landing roll: thrust against drag, rolling friction and brakes.
        // The crew rotates at 1.1 times the stall speed when the levers are set for take-off.
        const bool rotating = lever1 + lever2 > THRUST_LEVER_MAX && v >= 1.1 * std::sqrt(2 * weight / (air.rho * WING_AREA * cl_max));
        const double pitch_target = rotating ? TAIL_LIMIT_DEG : 0.0;
        const double pitch_rate = rotating ? ROTATE_RATE_DPS : 2.0;
        f.pitch_deg += std::clamp(pitch_target - f.pitch_deg, -pitch_rate * dt, pitch_rate * dt);
        f.alpha_deg = f.pitch_deg;
        const double cl = std::min(cfg.cl0() + CL_ALPHA * f.alpha_deg * DEG, cl_max);
        const double lift = q * WING_AREA * cl;
        const double drag = q * WING_AREA * cfg.cd(cl, mach);
        const double normal = std::max(0.0, weight - lift);
        double mu = ROLLING_FRICTION;
        if (d(PARKING_BRAKE) != 0.0) mu = PARKING_FRICTION;
        else mu += BRAKE_FRICTION * share(d(BRAKE_POSITION), 16384.0);
        double accel = (thrust - drag) / mass;
        const double friction = mu * normal / mass;
        if (f.ground_mps > 0.05 || accel > friction) {
            accel -= friction;
            f.ground_mps = std::max(0.0, f.ground_mps + accel * dt);
        } else {
            f.ground_mps = 0;
        }
        // Steering: the autopilot's rollout guidance, else the nose wheel holds the heading.
        if (ap_.steer_ground && f.ground_mps > 1) {
            const double err = wrap180(ap_.ground_heading_cmd_deg - f.heading_true_deg);
            f.heading_true_deg = wrap360(f.heading_true_deg + std::clamp(err, -GROUND_TURN_DPS * dt, GROUND_TURN_DPS * dt));
        }
        f.tas_mps = std::max(0.0, f.ground_mps - wind_along);
        f.gamma_rad = 0;
        f.load_factor = 1;
        f.stalled = false;
        f.east_m += f.ground_mps * std::sin(f.heading_true_deg * DEG) * dt;
        f.north_m += f.ground_mps * std::cos(f.heading_true_deg * DEG) * dt;
        f.alt_m = elevation;
        if (lift > weight && f.ground_mps > 20) {
            f.on_ground = false;
            f.manual_pitch_deg = ROTATE_PITCH_DEG;
        }
    } else {
        // The path angle the commander wants, and the load factor that turns the path toward it.
        double gamma_cmd;
        if (ap_.flying) {
            gamma_cmd = std::asin(std::clamp(ap_.vs_cmd_fpm * FPM / std::max(v, 30.0), -0.35, 0.35));
        } else {
            f.manual_pitch_deg = std::clamp(f.manual_pitch_deg, -15.0, 20.0);
            gamma_cmd = (f.manual_pitch_deg - f.alpha_deg) * DEG;
        }
        const double vv = std::max(v, 30.0);
        const double cos_bank = std::cos(f.bank_deg * DEG);
        const double gamma_rate_cmd = GAMMA_GAIN * (gamma_cmd - f.gamma_rad);
        const double n_cmd = std::clamp((std::cos(f.gamma_rad) + vv * gamma_rate_cmd / G) / cos_bank, LOAD_MIN, LOAD_MAX / cos_bank);
        const double cl_needed = n_cmd * weight / std::max(q * WING_AREA, 1.0);
        const double cl = std::min(cl_needed, cl_max);
        f.stalled = cl_needed > cl_max;
        const double lift = q * WING_AREA * cl;
        f.load_factor = lift / weight;
        const double alpha_target = (cl - cfg.cl0()) / CL_ALPHA / DEG;
        f.alpha_deg += (alpha_target - f.alpha_deg) * std::min(1.0, dt / 0.5);
        const double drag = q * WING_AREA * cfg.cd(cl, mach);

        const double gamma_rate = (f.load_factor * cos_bank - std::cos(f.gamma_rad)) * G / vv;
        f.gamma_rad = std::clamp(f.gamma_rad + gamma_rate * dt, -0.6, 0.6);
        f.tas_mps = std::max(0.0, v + ((thrust * std::cos(f.alpha_deg * DEG) - drag) / mass - G * std::sin(f.gamma_rad)) * dt);
        const double turn_dps = G * std::tan(f.bank_deg * DEG) / vv / DEG;
        f.heading_true_deg = wrap360(f.heading_true_deg + turn_dps * dt);
        f.pitch_deg = f.gamma_rad / DEG + f.alpha_deg;

        const double h = f.heading_true_deg * DEG;
        const double horizontal = f.tas_mps * std::cos(f.gamma_rad);
        f.east_m += (horizontal * std::sin(h) + wind_e) * dt;
        f.north_m += (horizontal * std::cos(h) + wind_n) * dt;
        f.alt_m += f.tas_mps * std::sin(f.gamma_rad) * dt;
        if (f.alt_m < elevation || (f.alt_m == elevation && f.gamma_rad <= 0)) {
            // Touchdown: the wheels take the weight; the speed over the ground runs on along the heading.
            f.alt_m = elevation;
            f.on_ground = true;
            f.gamma_rad = 0;
            f.bank_deg = 0;
            f.ground_mps = std::max(0.0, horizontal + wind_e * std::sin(h) + wind_n * std::cos(h));
        }
    }
    f.east_m = std::clamp(f.east_m, -2e6, 2e6);
    f.north_m = std::clamp(f.north_m, -2e6, 2e6);
    f.alt_m = std::clamp(f.alt_m, elevation, 20000.0);

    // Trim follows the angle of attack slowly, as the crew or the autopilot would trim it.
    const double trim_target = std::clamp((f.alpha_deg - 2.0) / 10.0, -1.0, 1.0);
    f.trim += std::clamp(trim_target - f.trim, -0.05 * dt, 0.05 * dt);
    f.stalled = f.stalled || (!f.on_ground && f.alpha_deg > alpha_stall - 1.5);
    write_flight_variables();
}

// [SECTION] Output

void Simulation::write_flight_variables() {
    FlightState& f = flight_;
    const double elevation = world().runway.elevation_m;
    const Air air = air_at(f.alt_m);
    const double v = std::max(f.tas_mps, 0.0);
    const double mach = v / air.a;
    const double ias_kt = cas_of_tas(v, air) / KT;
    const double alt_ft = (f.alt_m + WHEEL_HEIGHT_M) * FEET_PER_METRE + (baro_hundredths_ / 100.0 - 29.92) * FT_PER_INHG;
    const double vs_fpm = f.on_ground ? 0.0 : v * std::sin(f.gamma_rad) / FPM;
    const double heading_mag = wrap360(f.heading_true_deg - MAGNETIC_VARIATION_DEG);

    d(ALTITUDE) = f.w_altitude_ft = alt_ft;
    d(ALTITUDE_METRES) = f.w_altitude_m = f.alt_m + WHEEL_HEIGHT_M;
    d(GROUND_ALTITUDE) = elevation * 256.0;
    d(AIRSPEED) = f.w_airspeed = ias_kt;
    d(MACH) = mach * 20480.0;
    d(VERTICAL_SPEED) = f.w_vs = vs_fpm / VS_UNIT_FPM;
    d(HEADING) = f.w_heading = heading_mag;
    d(HEADING_TRUE) = f.w_heading_true = f.heading_true_deg;
    d(MAGNETIC_COMPASS) = heading_mag;
    d(PITCH_ATTITUDE) = -f.pitch_deg;
    d(PITCH_ANGLE) = f.pitch_deg;
    d(BANK_ANGLE) = f.w_bank = f.bank_deg;
    d(BANK_ATTITUDE) = wrap360(-f.bank_deg);
    d(ON_GROUND) = f.w_on_ground = f.on_ground ? 1.0 : 0.0;

    // The barber pole: VMO, or the indicated speed that makes MMO up high.
    const double max_kt = std::min(VMO_KT, cas_of_tas(MMO * air.a, air) / KT);
    d(MAX_SPEED) = max_kt * 128.0;
    d(OVERSPEED_WARNING) = ias_kt > max_kt + 0.5 || mach > MMO + 0.005 ? 1.0 : 0.0;
    d(STALL_WARNING) = f.stalled ? 1.0 : 0.0;
    d(TOTAL_AIR_TEMPERATURE) = (air.t * (1 + 0.2 * mach * mach) - 273.15) / 256.0;

    d(AILERON_POSITION) = std::clamp(f.roll_rate_dps / ROLL_RATE_MAX_DPS, -1.0, 1.0) * 16384.0 * 0.6;
    d(ELEVATOR_POSITION) = std::clamp((f.load_factor - 1.0) * 3.0 + f.trim * 0.3, -1.0, 1.0) * 16384.0;
    d(RUDDER_POSITION) = std::clamp(f.roll_rate_dps / ROLL_RATE_MAX_DPS * 0.15, -1.0, 1.0) * 16384.0;
    d(PITCH_TRIM) = f.trim * 16384.0;
    d(ELEVATOR_TRIM) = f.trim * 16384.0;
}

}  // namespace sim
