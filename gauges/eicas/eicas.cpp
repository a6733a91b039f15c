// The engine indication and crew alerting display, "TARVIK_EICAS": for each engine the pressure ratio,
// N1 and exhaust temperature dials with digital readouts, the thrust lever marker on the EPR dial's
// rim, a reverse label and an anti-ice glyph, and the total air temperature above them; to the right
// the alert messages, the gear and flap indications and total fuel; outside its 150 x 145 screen, to
// the lower right, the flap-limit placard with the autobrake selector and its three click areas.
//
// This file holds the data: module globals, standalone host variables, the element records as one
// tree, the mouse-area list and the lifecycle. The callbacks live in engines.cpp (upper half) and
// systems.cpp (gear, flaps, fuel, autobrake and alerts), with their inputs and units.
//
// Inputs:  the host variables named in the records and in the standalone list.
// Outputs: KEY_BRAKES_SET from the autobrake knob's callback (systems.cpp); no window, no sound.
//
// [SECTION] Module globals
// [SECTION] Standalone host variables
// [SECTION] Element records
// [SECTION] Mouse areas
// [SECTION] Lifecycle and exports
#include "records.h"

namespace eicas {

// [SECTION] Module globals

double current_tick = 0.0;
double engine1_running = 0.0, engine2_running = 0.0;
double engine1_lever = 0.0, engine2_lever = 0.0;
double engine1_epr = 0.0, engine2_epr = 0.0;
double engine1_n1 = 0.0, engine2_n1 = 0.0;
double engine1_egt = 0.0, engine2_egt = 0.0;
double gear_indication_state = 0.0;
double gear_up_time = 0.0;
double flap_position_seen = 0.0;
double flap_indication_state = 0.0;
double flap_up_time = 0.0;
double autobrake_state = 0.0;
double on_ground_seen = 1.0;  // so that RTO can be selected before the first update

// [SECTION] Standalone host variables

TokenVar engine1_running_var{ENGINE1_RUNNING};
TokenVar engine2_running_var{ENGINE2_RUNNING};
TokenVar tick_counter{TICK_COUNTER};
TokenVar airspeed{AIRSPEED};
TokenVar overspeed_warning{OVERSPEED_WARNING};

namespace {
TokenVar* const standalone[] = {&engine1_running_var, &engine2_running_var, &tick_counter, &airspeed,
                                &overspeed_warning};
}  // namespace

// [SECTION] Element records
//
// The tree is mostly a chain: each group hangs below the last element of the group before it, which
// fixes the drawing and update order. The order carries the data flow between callbacks: each dial
// stores its engine's value before the readouts below it print it, the thrust lever markers copy the
// levers and running flags before the REV labels, the autobrake and the engine shutdown message read
// them, and the knob sets the autobrake state before the AUTO BRAKE message shows it. The flap bar is
// the flap indication's child, so the indication sees the position the bar copied one update earlier.
// Hidden or blank elements do not hide their children: the flap indication and the park brake
// message, both often blank, carry elements that must stay visible.

const FailureEntry failures[] = {{1, 2}, {0, 0}};

using namespace rec;

constexpr uint32_t GREY = 0xC3C3C3, GREEN = 0x40FF40, CYAN = 0xFFFF00;

// Children lists are named for their parent: below_tat holds the elements drawn below the TAT readout.
extern Element* below_background[];
extern Element* below_tat[];
extern Element* below_epr2_dial[];
extern Element* below_rev2[];
extern Element* below_n1_2_dial[];
extern Element* below_n1_2_tenths[];
extern Element* below_egt2_dial[];
extern Element* below_egt2_readout[];
extern Element* below_gear_indication[];
extern Element* below_flap_indication[];
extern Element* below_flap_bar[];
extern Element* below_total_fuel[];
extern Element* below_placard[];
extern Element* below_knob[];
extern Element* below_park_brake[];

StaticImage background = image(BMP_BACKGROUND, {0, 0}, 0x4, below_background);

//                                 position   box (w, h, chars) colour flags sources                 callback   children
StringElement tat_readout = text({12, -2}, {12, 7, 3}, GREY, 0x4, {TOTAL_AIR_TEMPERATURE}, print_tat, below_tat);
Element* below_background[] = {&tat_readout, nullptr};

// EPR dials, each 28 images from 4352, pivots (19,20) and (65,20) at the dial centres.
//                     bitmap    position flags images       source                                  children
Icon epr1_dial_icon = icon(BMP_DIAL, {3, 7},  0x7, DIAL_IMAGES, {ENGINE1_PRESSURE_RATIO, epr1_dial});
Icon epr2_dial_icon = icon(BMP_DIAL, {49, 7}, 0x7, DIAL_IMAGES, {ENGINE2_PRESSURE_RATIO, epr2_dial}, below_epr2_dial);
Element* below_tat[] = {&epr1_dial_icon, &epr2_dial_icon, nullptr};

// Thrust lever markers: the marker bitmap's point (-15,2) turns about the pivot, so the 4 x 5 wedge
// rides the rim 15 to 19 px out, pointing in. Value -25 is the dial's zero (3 o'clock), 100 its top.
NonlinearityEntry lever1_table[] = {
    {38, 20, -25.0, 0}, {34, 30, 0.0, 0}, {27, 38, 25.0, 0}, {15, 39, 50.0, 0}, {0, 27, 75.0, 0}, {3, 3, 100.0, 0},
};
NonlinearityEntry lever2_table[] = {
    {84, 20, -25.0, 0}, {80, 30, 0.0, 0}, {73, 38, 25.0, 0}, {61, 39, 50.0, 0}, {46, 27, 75.0, 0}, {49, 3, 100.0, 0},
};
//                                   bitmap            pivot     offset   flags source                                  table            max deg
Needle lever1_marker_needle = needle(BMP_LEVER_MARKER, {19, 20}, {-15, 2}, 0x7, {ENGINE1_THROTTLE_LEVER, lever1_marker}, {lever1_table, 6}, 10);
StringElement epr1_units       = text({20, 9}, {5, 8, 1},  GREY,  0x4, {}, print_epr1_units);
StringElement epr1_thousandths = text({26, 9}, {15, 8, 3}, GREY,  0x4, {}, print_epr1_thousandths);
StringElement rev1_label       = text({30, 0}, {12, 7, 3}, GREEN, 0x4, {}, print_rev1);
Needle lever2_marker_needle = needle(BMP_LEVER_MARKER, {65, 20}, {-15, 2}, 0x7, {ENGINE2_THROTTLE_LEVER, lever2_marker}, {lever2_table, 6}, 10);
StringElement epr2_units       = text({66, 9}, {5, 8, 1},  GREY,  0x4, {}, print_epr2_units);
StringElement epr2_thousandths = text({72, 9}, {15, 8, 3}, GREY,  0x4, {}, print_epr2_thousandths);
StringElement rev2_label       = text({76, 0}, {12, 7, 3}, GREEN, 0x4, {}, print_rev2, below_rev2);
Element* below_epr2_dial[] = {&lever1_marker_needle, &epr1_units, &epr1_thousandths, &rev1_label,
                              &lever2_marker_needle, &epr2_units, &epr2_thousandths, &rev2_label, nullptr};

// N1 dials and readouts (the decimal point between whole and tenths is the background's).
Icon n1_1_dial_icon = icon(BMP_DIAL, {3, 40},  0x7, DIAL_IMAGES, {ENGINE1_N1, n1_1_dial});
Icon n1_2_dial_icon = icon(BMP_DIAL, {49, 40}, 0x7, DIAL_IMAGES, {ENGINE2_N1, n1_2_dial}, below_n1_2_dial);
Element* below_rev2[] = {&n1_1_dial_icon, &n1_2_dial_icon, nullptr};
StringElement n1_1_whole  = text({20, 42}, {15, 8, 3}, GREY, 0x4, {}, print_n1_1_whole);
StringElement n1_1_tenths = text({36, 42}, {5, 8, 1},  GREY, 0x4, {}, print_n1_1_tenths);
StringElement n1_2_whole  = text({66, 42}, {15, 8, 3}, GREY, 0x4, {}, print_n1_2_whole);
StringElement n1_2_tenths = text({82, 42}, {5, 8, 1},  GREY, 0x4, {}, print_n1_2_tenths, below_n1_2_tenths);
Element* below_n1_2_dial[] = {&n1_1_whole, &n1_1_tenths, &n1_2_whole, &n1_2_tenths, nullptr};

// EGT dials and readouts.
Icon egt1_dial_icon = icon(BMP_DIAL, {3, 74},  0x7, DIAL_IMAGES, {ENGINE1_EGT, egt1_dial});
Icon egt2_dial_icon = icon(BMP_DIAL, {49, 74}, 0x7, DIAL_IMAGES, {ENGINE2_EGT, egt2_dial}, below_egt2_dial);
Element* below_n1_2_tenths[] = {&egt1_dial_icon, &egt2_dial_icon, nullptr};
StringElement egt1_readout = text({22, 76}, {15, 8, 3}, GREY, 0x4, {}, print_egt1);
StringElement egt2_readout = text({68, 76}, {15, 8, 3}, GREY, 0x4, {}, print_egt2, below_egt2_readout);
Element* below_egt2_dial[] = {&egt1_readout, &egt2_readout, nullptr};

// Gear: the label runs the gear state machine, the indication after it shows the result.
StringElement gear_label = text({112, 80}, {16, 7, 4}, CYAN, 0x6,
                                {GEAR_POSITION_NOSE, GEAR_POSITION_LEFT, GEAR_POSITION_RIGHT}, print_gear_label);
Icon gear_indication = icon(BMP_GEAR, {109, 68}, 0x4, 4, {0, gear_indication_image}, below_gear_indication);
Element* below_egt2_readout[] = {&gear_label, &gear_indication, nullptr};

// Flaps: the detent image follows the lever (variable 328), the bar the surface position (329).
Icon flap_indication = icon(BMP_FLAPS, {108, 90}, 0x6, 9, {FLAPS_LEVER_POSITION, flap_indication_image},
                            below_flap_indication);
Element* below_gear_indication[] = {&flap_indication, nullptr};
MovingImage flap_bar = moving_y(BMP_FLAP_BAR, {118, 92}, 0x7, {FLAPS_POSITION, flap_bar_y, 0, 16382}, below_flap_bar);
Element* below_flap_indication[] = {&flap_bar, nullptr};

StringElement total_fuel_readout = text({112, 132}, {20, 7, 5}, GREY, 0x4,
                                        {FUEL_QUANTITY_RIGHT_MAIN, FUEL_QUANTITY_LEFT_MAIN, FUEL_QUANTITY_CENTER},
                                        print_total_fuel, below_total_fuel);
Element* below_flap_bar[] = {&total_fuel_readout, nullptr};

// Outside the screen to the lower right: the placard (the one element without a failure list) and the
// autobrake knob on it.
StaticImage flap_limit_placard = image(BMP_PLACARD, {160, 155}, 0x5, below_placard, nullptr);
Element* below_total_fuel[] = {&flap_limit_placard, nullptr};
Icon autobrake_knob_icon = icon(BMP_AUTOBRAKE_KNOB, {170, 179}, 0x1, 3, {ON_GROUND, autobrake_knob}, below_knob);
Element* below_placard[] = {&autobrake_knob_icon, nullptr};

// Alert messages in fixed rows 6 px apart; a message that is not active leaves its row empty.
//                              bitmap                 position  flags images source
Icon stall_overspeed_msg = icon(BMP_MSG_STALL,        {93, 1},  0x6, 2, {STALL_WARNING, stall_overspeed_message});
Icon engine_shutdown_msg = icon(BMP_MSG_ENG_SHUTDOWN, {93, 7},  0x6, 1, {0, engine_shutdown_message});
Icon oil_pressure_r_msg  = icon(BMP_MSG_OIL_PRESS_R,  {93, 13}, 0x6, 1, {ENGINE2_OIL_PRESSURE, oil_pressure_r_message});
Icon oil_pressure_l_msg  = icon(BMP_MSG_OIL_PRESS_L,  {93, 19}, 0x6, 1, {ENGINE1_OIL_PRESSURE, oil_pressure_l_message});
Icon generator_r_msg     = icon(BMP_MSG_GEN_R_OFF,    {93, 25}, 0x6, 1, {ENGINE2_STARTER_SWITCH, generator_r_message});
Icon generator_l_msg     = icon(BMP_MSG_GEN_L_OFF,    {93, 31}, 0x6, 1, {ENGINE1_STARTER_SWITCH, generator_l_message});
Icon spoilers_msg        = icon(BMP_MSG_SPOILERS,     {93, 37}, 0x6, 1, {SPOILERS_POSITION, spoilers_message});
Icon yaw_damper_msg      = icon(BMP_MSG_YAW_DAMPER,   {91, 43}, 0x6, 1, {YAW_DAMPER, yaw_damper_message});
Icon autobrake_msg       = icon(BMP_MSG_AUTOBRAKE,    {91, 49}, 0x6, 2, {0, autobrake_message});
Icon park_brake_msg      = icon(BMP_MSG_PARK_BRAKE,   {91, 55}, 0x6, 1, {PARKING_BRAKE, park_brake_message}, below_park_brake);
Element* below_knob[] = {&stall_overspeed_msg, &engine_shutdown_msg, &oil_pressure_r_msg, &oil_pressure_l_msg,
                         &generator_r_msg,     &generator_l_msg,     &spoilers_msg,       &yaw_damper_msg,
                         &autobrake_msg,       &park_brake_msg,      nullptr};

// Engine anti-ice glyphs, engine 2's first.
Icon anti_ice2_glyph_icon = icon(BMP_ANTI_ICE, {82, 20}, 0x6, 1, {ENGINE2_ANTI_ICE, anti_ice2_glyph});
Icon anti_ice1_glyph_icon = icon(BMP_ANTI_ICE, {36, 20}, 0x6, 1, {ENGINE1_ANTI_ICE, anti_ice1_glyph});
Element* below_park_brake[] = {&anti_ice2_glyph_icon, &anti_ice1_glyph_icon, nullptr};

namespace {
Element* root_list[] = {&background};
}

// [SECTION] Mouse areas
//
// The three positions of the autobrake selector, on the placard beyond the screen's lower right
// corner: left of the knob OFF, below left RTO, above it landing.

namespace {
MouseArea mouse_areas[] = {
    area_parent(),
    //            x    y    w   h   cursor         click  handler
    area_handler(160, 179, 11, 11, CURSOR_ACTION, CLICK, autobrake_off_click),      // OFF
    area_handler(160, 191, 11, 11, CURSOR_ACTION, CLICK, autobrake_rto_click),      // RTO
    area_handler(172, 168, 11, 11, CURSOR_ACTION, CLICK, autobrake_landing_click),  // landing
    area_end_parent(),
    area_list_end(),
};

// [SECTION] Lifecycle and exports
//
// The standard routines, except that update copies TICK_COUNTER into current_tick after the lookups and
// before the element walk, so that every timer of the walk sees the same tick.

const GaugeParts parts{&eicas_gauge, &background, mouse_areas, standalone, sizeof standalone / sizeof standalone[0]};

void gauge_query() { standard_query(parts); }
void gauge_install(void* handle) { standard_install(parts, handle); }
void gauge_initialize() { standard_initialize(parts); }
void gauge_update() {
    for (TokenVar* v : standalone) services().lookup_var(v);
    current_tick = tick_counter.value.d;
    services().element_list_update(&background);
}
void gauge_generate(uint32_t value) { standard_generate(parts, value); }
void gauge_draw() { standard_draw(parts); }
void gauge_kill() { standard_kill(parts); }
}  // namespace

}  // namespace eicas

tarvik::GaugeHeader eicas_gauge = {tarvik::GAUGE_HEADER_VERSION, "TARVIK_EICAS", eicas::root_list, eicas::gauge_query,
                                   eicas::gauge_install, eicas::gauge_initialize, eicas::gauge_update,
                                   eicas::gauge_generate, eicas::gauge_draw, eicas::gauge_kill, 0, 150, 0, {}};
TARVIK_MODULE_EXPORTS(eicas_gauge)
TARVIK_MODULE_ENTRY_POINT()

