// The pages that show systems through moving marks and switching symbols: flight controls (control
// surface marks, stabilizer trim, spoilers), gear (gear doors), electrical (generator controls and the
// backup bus) and doors (passenger and cargo doors).
//
// Inputs:  AILERON_POSITION, ELEVATOR_POSITION, RUDDER_POSITION, ELEVATOR_TRIM (-16384 .. 16384),
//          SPOILERS_POSITION (0 .. 16384), GEAR_POSITION_NOSE, _LEFT, _RIGHT (0 up .. 16383 down),
//          ENGINE1_STARTER_SWITCH, ENGINE2_STARTER_SWITCH (32-bit: 0 off, 1 start, 2 generator),
//          ON_GROUND (1.0 on the ground), element sources; AIRSPEED (knots), STROBE_LIGHTS,
//          ENGINE1_RUNNING, ENGINE2_RUNNING standalone.
// Outputs: element values and texts; aileron, elevator, stabilizer_trim_units and the starter switches.
#include "mfd.h"

namespace mfd {

namespace {
constexpr double AILERON_LOCKOUT_KT = 250.0;  // above it the outboard ailerons stay faired
constexpr double TRIM_UNITS_PER_STEP = 0.000457763671875;  // 15 / 32768: -16384 .. 16384 reads 0 .. 15
constexpr double SPOILERS_FULL = 16380.0;
constexpr int32_t STARTER_GENERATOR = 2;

double two_images(Icon& e, int32_t page, bool active) {
    if (!on_page(e, page)) return -1.0;
    return active ? 1.0 : 0.0;
}
}  // namespace

// [SECTION] Flight-control page

// The outboard aileron marks rest above 250 knots; the flaperons follow the wheel at any speed.
double left_aileron_y(TokenVar* aileron_position) {
    if (!on_page(left_aileron_mark, FLIGHT_CONTROL_PAGE)) return 0.0;
    aileron = aileron_position->value.d;
    return airspeed.value.d <= AILERON_LOCKOUT_KT ? aileron : 0.0;
}

double left_flaperon_y(TokenVar*) {
    on_page(left_flaperon_mark, FLIGHT_CONTROL_PAGE);
    return aileron;
}

// The negative scale moves the right marks opposite to the left ones.
double right_aileron_y(TokenVar*) {
    if (!on_page(right_aileron_mark, FLIGHT_CONTROL_PAGE)) return 0.0;
    return airspeed.value.d <= AILERON_LOCKOUT_KT ? aileron : 0.0;
}

double right_flaperon_y(TokenVar*) {
    on_page(right_flaperon_mark, FLIGHT_CONTROL_PAGE);
    return aileron;
}

// The elevator is kept on every update, before the gate; both marks move together.
double left_elevator_y(TokenVar* elevator_position) {
    elevator = elevator_position->value.d;
    on_page(left_elevator_mark, FLIGHT_CONTROL_PAGE);
    return elevator;
}

double right_elevator_y(TokenVar*) {
    on_page(right_elevator_mark, FLIGHT_CONTROL_PAGE);
    return elevator;
}

double rudder_x(TokenVar* rudder_position) {
    on_page(rudder_mark, FLIGHT_CONTROL_PAGE);
    return rudder_position->value.d;
}

double print_stabilizer_trim(TokenValue trim) {
    if (!on_page(stabilizer_trim_readout, FLIGHT_CONTROL_PAGE)) return stabilizer_trim_units;
    stabilizer_trim_units = (trim.d + 16384.0) * TRIM_UNITS_PER_STEP;
    print_text(stabilizer_trim_readout, "%2d", to_int32(stabilizer_trim_units));
    return stabilizer_trim_units;
}

double print_stabilizer_trim_tenths(TokenValue) {
    if (!on_page(stabilizer_trim_tenths, FLIGHT_CONTROL_PAGE)) return stabilizer_trim_units;
    print_text(stabilizer_trim_tenths, "%1d", tenths_digit(stabilizer_trim_units));
    return stabilizer_trim_units;
}

// Segments empty when stowed, hatched in between, filled when fully up.
double spoiler_image(TokenVar* spoilers) {
    if (!on_page(spoiler_symbol, FLIGHT_CONTROL_PAGE)) return -1.0;
    const double s = spoilers->value.d;
    if (s == 0.0) return 0.0;
    return s > SPOILERS_FULL ? 2.0 : 1.0;
}

// [SECTION] Gear page

// A door stands open while its gear travels, inside a window symmetric about mid travel (8191.5);
// the windows differ per door.
namespace {
double gear_door(Icon& e, double position, double open_from, double open_to) {
    return two_images(e, GEAR_PAGE, position >= open_from && position <= open_to);
}
}  // namespace

double nose_gear_door_image(TokenVar* gear) { return gear_door(nose_gear_door, gear->value.d, 4000.0, 12383.0); }
double left_main_gear_door_image(TokenVar* gear) { return gear_door(left_main_gear_door, gear->value.d, 2000.0, 14383.0); }
double right_main_gear_door_image(TokenVar* gear) { return gear_door(right_main_gear_door, gear->value.d, 1.0, 16382.0); }

// [SECTION] Electrical page

// The starter switches are kept on every update, before the gate, for the backup bus line.
double left_generator_control_image(TokenVar* starter_switch) {
    left_starter_switch = starter_switch->value.i;
    return two_images(left_generator_control, ELECTRICAL_PAGE, left_starter_switch == STARTER_GENERATOR);
}

double right_generator_control_image(TokenVar* starter_switch) {
    right_starter_switch = starter_switch->value.i;
    return two_images(right_generator_control, ELECTRICAL_PAGE, right_starter_switch == STARTER_GENERATOR);
}

// Both generators on line leave the backup line inactive; as soon as one is not, it is drawn active.
double backup_bus_line_image(TokenVar*) {
    const bool both_on_line = left_starter_switch == STARTER_GENERATOR && right_starter_switch == STARTER_GENERATOR;
    return two_images(backup_bus_line, ELECTRICAL_PAGE, !both_on_line);
}

// [SECTION] Door page

// Image 0, doors open, while the aircraft stands on the ground with strobes off and both engines
// stopped; image 1, doors closed and armed, as soon as any of these changes.
double door_image(TokenVar* on_ground) {
    const bool parked = on_ground->value.d == 1.0 &&
                        strobe_lights.value.d + engine1_running.value.d + engine2_running.value.d == 0.0;
    return two_images(door_symbol, DOOR_PAGE, !parked);
}

}  // namespace mfd
