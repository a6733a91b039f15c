// The engine indication and crew alerting display's shared declarations: bitmap numbers, module
// globals, standalone host variables, the elements the callbacks print into or hide, and the
// callbacks and mouse handlers of each half. The globals and records are defined in eicas.cpp; the
// engine callbacks in engines.cpp, the gear, flap, fuel, autobrake and alert callbacks in systems.cpp.
#pragma once

#include "geometry.h"
#include "tarvik/module.h"

namespace eicas {

using namespace tarvik;

// [SECTION] Bitmaps (an icon's images follow its number in steps of 3; a mask lies 3 above its image)

constexpr int32_t BMP_BACKGROUND = 256;        // 150 x 145
constexpr int32_t BMP_DIAL = 4352;             // 32 x 28, 28 images: pointer turned 8.5 degrees per image
constexpr int32_t BMP_LEVER_MARKER = 8192;     // 4 x 5
constexpr int32_t BMP_ANTI_ICE = 12800;        // 7 x 5
constexpr int32_t BMP_GEAR = 12288;            // 22 x 10, 4 images: DOWN, in transit, UP, blank
constexpr int32_t BMP_FLAPS = 12304;           // 25 x 41, 9 images: detents UP, 1, 5, 5, 15, 15, 20, 25, 30
constexpr int32_t BMP_FLAP_BAR = 12336;        // 4 x 72, mask 12339 (4 x 36)
constexpr int32_t BMP_AUTOBRAKE_KNOB = 12352;  // 14 x 14, 3 images: OFF, RTO, landing
constexpr int32_t BMP_PLACARD = 12368;         // 70 x 43
constexpr int32_t BMP_MSG_STALL = 12544;       // 41 x 5, then OVERSPEED at 12547
constexpr int32_t BMP_MSG_ENG_SHUTDOWN = 12560;   // 54 x 5
constexpr int32_t BMP_MSG_OIL_PRESS_R = 12576;    // 41 x 5
constexpr int32_t BMP_MSG_OIL_PRESS_L = 12592;    // 40 x 5
constexpr int32_t BMP_MSG_GEN_R_OFF = 12608;      // 51 x 5
constexpr int32_t BMP_MSG_GEN_L_OFF = 12624;      // 51 x 5
constexpr int32_t BMP_MSG_SPOILERS = 12640;       // 47 x 5
constexpr int32_t BMP_MSG_YAW_DAMPER = 12656;     // 59 x 5
constexpr int32_t BMP_MSG_AUTOBRAKE = 12672;      // 58 x 5, then AUTO BRAKE ON at 12675
constexpr int32_t BMP_MSG_PARK_BRAKE = 12688;     // 58 x 5

// [SECTION] Module globals (initial values in eicas.cpp; no lifecycle routine resets them)

extern double current_tick;
extern double engine1_running, engine2_running;
extern double engine1_lever, engine2_lever;
extern double engine1_epr, engine2_epr;
extern double engine1_n1, engine2_n1;
extern double engine1_egt, engine2_egt;
extern double gear_indication_state;  // 0 down and locked, 1 in transit, 2 up (UP shown), 3 blank
extern double gear_up_time;
extern double flap_position_seen;
extern double flap_indication_state;  // 0 up with the blanking delay running, 1 out of up, 2 blank
extern double flap_up_time;
extern double autobrake_state;  // 0 off, 1 rejected take-off armed, 2 landing armed
extern double on_ground_seen;

// [SECTION] Standalone host variables, refreshed at the start of every update

extern TokenVar engine1_running_var;
extern TokenVar engine2_running_var;
extern TokenVar tick_counter;
extern TokenVar airspeed;
extern TokenVar overspeed_warning;

// [SECTION] Elements the callbacks print into, read or hide

extern StringElement tat_readout;
extern StringElement epr1_units, epr1_thousandths, rev1_label;
extern StringElement epr2_units, epr2_thousandths, rev2_label;
extern StringElement n1_1_whole, n1_1_tenths, n1_2_whole, n1_2_tenths;
extern StringElement egt1_readout, egt2_readout;
extern StringElement gear_label;
extern StringElement total_fuel_readout;

// [SECTION] Callbacks, in element order

// Primary engine indications (engines.cpp)
double print_tat(TokenValue tat);
double epr1_dial(TokenVar* epr);
double epr2_dial(TokenVar* epr);
double lever1_marker(TokenVar* lever);
double print_epr1_units(TokenValue);
double print_epr1_thousandths(TokenValue);
double print_rev1(TokenValue);
double lever2_marker(TokenVar* lever);
double print_epr2_units(TokenValue);
double print_epr2_thousandths(TokenValue);
double print_rev2(TokenValue);
double n1_1_dial(TokenVar* n1);
double n1_2_dial(TokenVar* n1);
double print_n1_1_whole(TokenValue);
double print_n1_1_tenths(TokenValue);
double print_n1_2_whole(TokenValue);
double print_n1_2_tenths(TokenValue);
double egt1_dial(TokenVar* egt);
double egt2_dial(TokenVar* egt);
double print_egt1(TokenValue);
double print_egt2(TokenValue);
double anti_ice2_glyph(TokenVar* anti_ice);
double anti_ice1_glyph(TokenVar* anti_ice);

// System indications and alerts (systems.cpp)
double print_gear_label(TokenValue nose);
double gear_indication_image(TokenVar*);
double flap_indication_image(TokenVar* lever);
double flap_bar_y(TokenVar* flaps);
double print_total_fuel(TokenValue right_main);
double autobrake_knob(TokenVar* on_ground);
double stall_overspeed_message(TokenVar* stall);
double engine_shutdown_message(TokenVar*);
double oil_pressure_r_message(TokenVar* pressure);
double oil_pressure_l_message(TokenVar* pressure);
double generator_r_message(TokenVar* starter_switch);
double generator_l_message(TokenVar* starter_switch);
double spoilers_message(TokenVar* spoilers);
double yaw_damper_message(TokenVar* yaw_damper);
double autobrake_message(TokenVar*);
double park_brake_message(TokenVar* parking_brake);
int32_t autobrake_off_click(PixelPoint*, uint32_t);
int32_t autobrake_rto_click(PixelPoint*, uint32_t);
int32_t autobrake_landing_click(PixelPoint*, uint32_t);

}  // namespace eicas
