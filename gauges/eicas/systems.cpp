// The display's lower right half: the gear indication with its GEAR label, the flap indication with
// its position bar, total fuel, the autobrake selector and the ten alert messages. Three small state
// machines live here: the gear and flap indications blank some time after the gear or flaps are up,
// and the autobrake, armed from the selector's click areas, applies the wheel brakes.
//
// Inputs (element sources and standalone variables):
//   GEAR_POSITION_NOSE/LEFT/RIGHT   0 up to 16383 down and locked
//   FLAPS_LEVER_POSITION            0 to 16383; / 2046 gives the detent image
//   FLAPS_POSITION                  0 (up) to 16383 (full), continuous
//   FUEL_QUANTITY_RIGHT_MAIN/LEFT_MAIN/CENTER   US gallons (x 0.0066 = thousands of pounds)
//   ON_GROUND                       1 on the ground, 0 airborne
//   AIRSPEED                        knots (standalone)
//   STALL_WARNING, OVERSPEED_WARNING (standalone)   1 while active
//   ENGINEn_OIL_PRESSURE            16384 = 55 psi
//   ENGINEn_STARTER_SWITCH          32-bit integer, 2 generator on
//   SPOILERS_POSITION, YAW_DAMPER, PARKING_BRAKE
//   TICK_COUNTER, through current_tick: host ticks for the blanking delays
// Outputs: KEY_BRAKES_SET, from the autobrake knob's callback on every update while armed and its
// condition holds: 15000 for a rejected take-off, 8000 after landing.
#include "eicas.h"

namespace eicas {

namespace {

constexpr double GEAR_PER_UNIT = 6.1038881767686015e-05;   // 1/16383: down and locked is exactly 1
constexpr double FLAP_DETENT_PER_UNIT = 0.00048875855327468231;  // 1/2046
constexpr double BLANKING_TICKS = 100.0;
constexpr double FLAP_BAR_TOP = 16382.0;  // the bar's range: flaps up show its lower, black half
constexpr double POUNDS_THOUSANDS_PER_GALLON = 0.0066;
constexpr uint32_t BRAKES_REJECTED_TAKEOFF = 15000;
constexpr uint32_t BRAKES_LANDING = 8000;
constexpr double AUTOBRAKE_DISARM_KT = 30.0;
constexpr double OIL_PRESSURE_LOW = 3000.0;  // about 10 psi
constexpr int32_t STARTER_GENERATOR_ON = 2;

// The states are doubles, as the globals that hold them.
constexpr double GEAR_DOWN = 0.0, GEAR_IN_TRANSIT = 1.0, GEAR_UP = 2.0, GEAR_BLANK = 3.0;
constexpr double FLAPS_UP_DELAY = 0.0, FLAPS_OUT = 1.0, FLAPS_BLANK = 2.0;
constexpr double AUTOBRAKE_OFF = 0.0, AUTOBRAKE_RTO = 1.0, AUTOBRAKE_LANDING = 2.0;

constexpr double NO_IMAGE = -1.0;

double lit_when(bool condition) { return condition ? 0.0 : NO_IMAGE; }

}  // namespace

// Gear: down and locked only when all three are at exactly 16383 (so 16384 reads as in transit). Once
// all are up the UP box shows, stamped with the tick; more than 100 ticks later the indication and
// its label blank. A change from down to all up within one update never showed the transit, and the
// state stays DOWN until a gear moves again.
double print_gear_label(TokenValue nose) {
    const double n = nose.d * GEAR_PER_UNIT;
    const double l = gear_label.source[1].value.d * GEAR_PER_UNIT;
    const double r = gear_label.source[2].value.d * GEAR_PER_UNIT;
    const double sum = (r + l) + n;
    const double product = n * (r * l);
    if (sum != 0.0) {
        gear_indication_state = product == 1.0 ? GEAR_DOWN : GEAR_IN_TRANSIT;
    } else if (gear_indication_state == GEAR_IN_TRANSIT) {
        gear_indication_state = GEAR_UP;
        gear_up_time = current_tick;
    } else if (current_tick - gear_up_time > BLANKING_TICKS && gear_indication_state == GEAR_UP) {
        gear_indication_state = GEAR_BLANK;
    }
    if (gear_indication_state == GEAR_BLANK) {
        hide(gear_label);  // the text stays as it was
    } else {
        print_text(gear_label, "GEAR");
        show(gear_label);
    }
    return nose.d;
}

// Drawn after the label, so it shows the state of this update.
double gear_indication_image(TokenVar*) { return gear_indication_state; }

// Flaps: the detent image follows the lever; the state follows the surface position the bar copied
// at the previous update (the bar is this element's child). Back at exactly 0 the delay starts; with
// the initial stamp of 0 the indication of a gauge loaded with the flaps up blanks after tick 100.
double flap_indication_image(TokenVar* lever) {
    const int32_t index = to_int32(lever->value.d * FLAP_DETENT_PER_UNIT);
    if (flap_position_seen != 0.0) {
        flap_indication_state = FLAPS_OUT;
    } else if (flap_indication_state == FLAPS_OUT) {
        flap_up_time = current_tick;
        flap_indication_state = FLAPS_UP_DELAY;
    } else if (current_tick - flap_up_time > BLANKING_TICKS && flap_indication_state == FLAPS_UP_DELAY) {
        flap_indication_state = FLAPS_BLANK;
    }
    if (flap_indication_state == FLAPS_BLANK) return NO_IMAGE;
    return static_cast<double>(static_cast<uint32_t>(index));
}

// Flaps up give the top of the range, which shows the bar's lower, black half in the window; grey
// fills the window from the top as the flaps run out.
double flap_bar_y(TokenVar* flaps) {
    flap_position_seen = flaps->value.d;
    return FLAP_BAR_TOP - flaps->value.d;
}

double print_total_fuel(TokenValue right_main) {
    const double f = (right_main.d + total_fuel_readout.source[1].value.d + total_fuel_readout.source[2].value.d) *
                     POUNDS_THOUSANDS_PER_GALLON;
    print_text_c(total_fuel_readout, "%.1f", f);
    return f;
}

// The autobrake, every update: RTO brakes while engine 1's lever is in reverse and disarms once
// airborne; landing brakes on the ground and disarms below 30 knots (also when armed in the air that
// slowly). Only engine 1's lever triggers the RTO braking.
double autobrake_knob(TokenVar* on_ground) {
    on_ground_seen = on_ground->value.d;
    if (autobrake_state == AUTOBRAKE_RTO && engine1_lever < 0.0)
        trigger_key_event(KEY_BRAKES_SET, BRAKES_REJECTED_TAKEOFF);
    if (autobrake_state == AUTOBRAKE_RTO && on_ground_seen == 0.0) autobrake_state = AUTOBRAKE_OFF;
    if (autobrake_state == AUTOBRAKE_LANDING && on_ground_seen == 1.0) trigger_key_event(KEY_BRAKES_SET, BRAKES_LANDING);
    if (airspeed.value.d < AUTOBRAKE_DISARM_KT && autobrake_state == AUTOBRAKE_LANDING) autobrake_state = AUTOBRAKE_OFF;
    return autobrake_state;
}

// Alert messages: 0 draws the first image, 1 the second, -1 nothing (the row stays empty).
double stall_overspeed_message(TokenVar* stall) {
    if (stall->value.d == 1.0) return 0.0;                   // STALL, before OVERSPEED
    if (overspeed_warning.value.d == 1.0) return 1.0;        // OVERSPEED
    return NO_IMAGE;
}

double engine_shutdown_message(TokenVar*) { return lit_when(engine1_running == 0.0 || engine2_running == 0.0); }
double oil_pressure_r_message(TokenVar* pressure) { return lit_when(pressure->value.d < OIL_PRESSURE_LOW); }
double oil_pressure_l_message(TokenVar* pressure) { return lit_when(pressure->value.d < OIL_PRESSURE_LOW); }
// The starter switches are 32-bit integers: compared as such, never as doubles.
double generator_r_message(TokenVar* starter_switch) { return lit_when(starter_switch->value.i != STARTER_GENERATOR_ON); }
double generator_l_message(TokenVar* starter_switch) { return lit_when(starter_switch->value.i != STARTER_GENERATOR_ON); }
double spoilers_message(TokenVar* spoilers) { return lit_when(spoilers->value.d != 0.0); }
double yaw_damper_message(TokenVar* yaw_damper) { return lit_when(yaw_damper->value.d == 0.0); }

double autobrake_message(TokenVar*) {
    if (autobrake_state == AUTOBRAKE_OFF) return NO_IMAGE;
    return autobrake_state == AUTOBRAKE_RTO ? 0.0 : 1.0;  // AUTO BRAKE RTO, else AUTO BRAKE ON
}

double park_brake_message(TokenVar* parking_brake) { return lit_when(parking_brake->value.d != 0.0); }

// The selector's click areas. RTO arms only on the ground and landing only in the air, as the knob's
// callback last saw ON_GROUND; a click in the wrong phase does nothing.
int32_t autobrake_off_click(PixelPoint*, uint32_t) {
    autobrake_state = AUTOBRAKE_OFF;
    return 0;
}

int32_t autobrake_rto_click(PixelPoint*, uint32_t) {
    if (on_ground_seen == 1.0) autobrake_state = AUTOBRAKE_RTO;
    return 0;
}

int32_t autobrake_landing_click(PixelPoint*, uint32_t) {
    if (on_ground_seen == 0.0) autobrake_state = AUTOBRAKE_LANDING;
    return 0;
}

}  // namespace eicas
