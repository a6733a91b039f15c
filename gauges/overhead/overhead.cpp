// Overhead panel: the engine start knobs, the generator switches, the fuel pump and crossfeed valve
// switch lights, the engine anti-ice knobs and the yaw damper switch, each showing its host variable
// and worked by a click. The generator switches, the ALL pumps switch and the crossfeed valves are
// toggles this gauge makes itself: a click sends one of two set events, chosen from the state the
// switch's light last showed.
//
// Inputs:  ENGINE1_STARTER_SWITCH, ENGINE2_STARTER_SWITCH (32-bit: 0 off, 1 start, 2 generator on),
//          FUEL_TANK_SELECTOR (32-bit: 0 off, 1 all, 2 .. 6 one pump pair), FUEL_CROSSFEED (32-bit:
//          0 closed, 1 forward valve, 2 aft valve), ENGINE1_ANTI_ICE, ENGINE2_ANTI_ICE, YAW_DAMPER
//          (0 off, 1 on: the value selects the image).
// Outputs: KEY_ENGINE1/2_STARTER_START (areas), KEY_ENGINE1/2_STARTER_GENERATOR and _OFF,
//          KEY_FUEL_SELECTOR_LEFT_FWD / LEFT_AFT / CENTER / RIGHT_FWD / RIGHT_AFT (areas),
//          KEY_FUEL_SELECTOR_ALL and _OFF, KEY_CROSSFEED_FWD / _AFT / _OFF, KEY_ANTI_ICE_ON / _OFF
//          (areas), KEY_YAW_DAMPER_TOGGLE (area). Events sent by handlers carry parameter 1.
//
// [SECTION] Bitmaps and constants
// [SECTION] Module globals
// [SECTION] Callbacks
// [SECTION] Element records
// [SECTION] Mouse handlers and areas
// [SECTION] Lifecycle and exports
#include "tarvik/module.h"

using namespace tarvik;

// [SECTION] Bitmaps and constants

constexpr int32_t BMP_BACKGROUND = 256;    // 400 x 250
constexpr int32_t BMP_START_KNOB = 4096;   // 19 x 19: START; 4099 NORM
constexpr int32_t BMP_ON_OFF_LIGHT = 4112; // 15 x 13: OFF lit; 4115 ON lit
constexpr int32_t BMP_PUMP_LIGHT = 4128;   // 15 x 13: dark; 4131 ON lit
constexpr int32_t BMP_ANTI_ICE_KNOB = 4352;// 19 x 19: OFF; 4355 ON
constexpr int32_t BMP_CROSSFEED = 4608;    // 15 x 13: VALVE lit; 4611 bar lit

constexpr int32_t STARTER_START = 1;
constexpr int32_t STARTER_GENERATOR = 2;
constexpr double SELECTOR_ALL = 1;
constexpr double CROSSFEED_FWD = 1;
constexpr double CROSSFEED_AFT = 2;

constexpr uint32_t HANDLER_PARAMETER = 1;

// [SECTION] Module globals
// Written by the lights' callbacks at each update, read by the lights drawn after them and by the
// handlers, which so act on the state the crew last saw.

int32_t engine1_starter_seen = 0;
int32_t engine2_starter_seen = 0;
double fuel_selector_seen = 0;
double crossfeed_seen = 0;

// [SECTION] Callbacks

// A start knob shows START only while its switch is exactly at start; every other value is NORM.
double start_knob(TokenVar* source, int32_t& seen) {
    const double x = source->value.i;
    seen = to_int32(x);
    return x == STARTER_START ? 0 : 1;
}
double engine1_start_knob(TokenVar* source) { return start_knob(source, engine1_starter_seen); }
double engine2_start_knob(TokenVar* source) { return start_knob(source, engine2_starter_seen); }

double generator_light(TokenVar* source) { return source->value.i == STARTER_GENERATOR ? 1 : 0; }

// A pump light is lit while the selector names its pump, all pumps (1), or 7, which lights them all.
bool selector_is(double a, double b, double c) {
    return fuel_selector_seen == a || fuel_selector_seen == b || fuel_selector_seen == c;
}
double left_fwd_pump(TokenVar* source) {
    fuel_selector_seen = source->value.i;
    return selector_is(1, 4, 7) ? 1 : 0;
}
double left_aft_pump(TokenVar*) { return selector_is(1, 2, 7) ? 1 : 0; }
double center_pump(TokenVar*) { return selector_is(1, 6, 7) ? 1 : 0; }
double right_fwd_pump(TokenVar*) { return selector_is(1, 5, 7) ? 1 : 0; }
double right_aft_pump(TokenVar*) { return selector_is(1, 3, 7) ? 1 : 0; }
double all_pumps(TokenVar*) { return selector_is(1, 7, 7) ? 1 : 0; }

double fwd_crossfeed(TokenVar* source) {
    crossfeed_seen = source->value.i;
    return crossfeed_seen == CROSSFEED_FWD ? 1 : 0;
}
double aft_crossfeed(TokenVar*) { return crossfeed_seen == CROSSFEED_AFT ? 1 : 0; }

// [SECTION] Element records

extern GaugeHeader over_gauge;

constexpr Icon icon_record(int32_t resource, int32_t x, int32_t y, uint32_t flags, int32_t token, ValueCallback cb) {
    return {{KIND_ICON, resource, {x, y}, {}, {0, 0}, &over_gauge, 0, nullptr, nullptr, flags, 0, 0}, {token}, cb, {}, 2};
}

// Every live element is a two-image icon on the background, drawn in this order. The pump and valve
// lights that read a seen value come after the light that writes it.
//                                              bitmap              position   flags source                  callback
constinit Icon engine1_start_knob_icon = icon_record(BMP_START_KNOB,    289,  47, 0x3, ENGINE1_STARTER_SWITCH, engine1_start_knob);
constinit Icon engine2_start_knob_icon = icon_record(BMP_START_KNOB,    353,  47, 0x3, ENGINE2_STARTER_SWITCH, engine2_start_knob);
constinit Icon engine1_generator       = icon_record(BMP_ON_OFF_LIGHT,   30, 171, 0x7, ENGINE1_STARTER_SWITCH, generator_light);
constinit Icon engine2_generator       = icon_record(BMP_ON_OFF_LIGHT,  110, 171, 0x7, ENGINE2_STARTER_SWITCH, generator_light);
constinit Icon left_fwd_pump_light     = icon_record(BMP_PUMP_LIGHT,    279, 131, 0x7, FUEL_TANK_SELECTOR,     left_fwd_pump);
constinit Icon left_aft_pump_light     = icon_record(BMP_PUMP_LIGHT,    279, 151, 0x7, 0,                      left_aft_pump);
constinit Icon center_pump_left_light  = icon_record(BMP_PUMP_LIGHT,    310, 190, 0x7, 0,                      center_pump);
constinit Icon center_pump_right_light = icon_record(BMP_PUMP_LIGHT,    334, 190, 0x7, 0,                      center_pump);
constinit Icon right_fwd_pump_light    = icon_record(BMP_PUMP_LIGHT,    365, 131, 0x7, 0,                      right_fwd_pump);
constinit Icon right_aft_pump_light    = icon_record(BMP_PUMP_LIGHT,    365, 151, 0x7, 0,                      right_aft_pump);
constinit Icon all_pumps_light         = icon_record(BMP_ON_OFF_LIGHT,  365, 185, 0x7, 0,                      all_pumps);
constinit Icon fwd_crossfeed_light     = icon_record(BMP_CROSSFEED,     322, 129, 0x5, FUEL_CROSSFEED,         fwd_crossfeed);
constinit Icon aft_crossfeed_light     = icon_record(BMP_CROSSFEED,     322, 157, 0x5, 0,                      aft_crossfeed);
constinit Icon engine2_anti_ice_knob   = icon_record(BMP_ANTI_ICE_KNOB, 356, 230, 0x3, ENGINE2_ANTI_ICE,       nullptr);
constinit Icon engine1_anti_ice_knob   = icon_record(BMP_ANTI_ICE_KNOB, 319, 230, 0x3, ENGINE1_ANTI_ICE,       nullptr);
constinit Icon yaw_damper_light        = icon_record(BMP_ON_OFF_LIGHT,   45,  10, 0x7, YAW_DAMPER,             nullptr);

Element* background_children[] = {
    &engine1_start_knob_icon, &engine2_start_knob_icon, &engine1_generator,      &engine2_generator,
    &left_fwd_pump_light,     &left_aft_pump_light,     &center_pump_left_light, &center_pump_right_light,
    &right_fwd_pump_light,    &right_aft_pump_light,    &all_pumps_light,        &fwd_crossfeed_light,
    &aft_crossfeed_light,     &engine2_anti_ice_knob,   &engine1_anti_ice_knob,  &yaw_damper_light,
    nullptr,
};
constinit StaticImage background{{KIND_STATIC_IMAGE, BMP_BACKGROUND, {0, 0}, {}, {0, 0}, &over_gauge, 0, background_children, nullptr, 0x5, 0, 0}};
Element* root_list[] = {&background};

// [SECTION] Mouse handlers and areas

// A generator switch turns the generator on from off and off from on; while the engine's switch is
// at start it does nothing.
int32_t generator_toggle(int32_t seen, uint32_t generator_event, uint32_t off_event) {
    if (seen == 0) trigger_key_event(generator_event, HANDLER_PARAMETER);
    else if (seen == STARTER_GENERATOR) trigger_key_event(off_event, HANDLER_PARAMETER);
    return 1;
}
int32_t engine1_generator_toggle(PixelPoint*, uint32_t) {
    return generator_toggle(engine1_starter_seen, KEY_ENGINE1_STARTER_GENERATOR, KEY_ENGINE1_STARTER_OFF);
}
int32_t engine2_generator_toggle(PixelPoint*, uint32_t) {
    return generator_toggle(engine2_starter_seen, KEY_ENGINE2_STARTER_GENERATOR, KEY_ENGINE2_STARTER_OFF);
}

int32_t all_pumps_toggle(PixelPoint*, uint32_t) {
    trigger_key_event(fuel_selector_seen == SELECTOR_ALL ? KEY_FUEL_SELECTOR_OFF : KEY_FUEL_SELECTOR_ALL, HANDLER_PARAMETER);
    return 1;
}

// Opening one crossfeed valve closes the other: the selector holds one valve at a time.
int32_t fwd_crossfeed_toggle(PixelPoint*, uint32_t) {
    trigger_key_event(crossfeed_seen == CROSSFEED_FWD ? KEY_CROSSFEED_OFF : KEY_CROSSFEED_FWD, HANDLER_PARAMETER);
    return 1;
}
int32_t aft_crossfeed_toggle(PixelPoint*, uint32_t) {
    trigger_key_event(crossfeed_seen == CROSSFEED_AFT ? KEY_CROSSFEED_OFF : KEY_CROSSFEED_AFT, HANDLER_PARAMETER);
    return 1;
}

// Both anti-ice knobs send the same pair of events, so they always turn together.
MouseArea mouse_areas[] = {
    area_parent(),
    area_event  (279,  42, 15, 15, CURSOR_ACTION, CLICK, KEY_ENGINE1_STARTER_START),
    area_event  (343,  42, 15, 15, CURSOR_ACTION, CLICK, KEY_ENGINE2_STARTER_START),
    area_handler( 30, 171, 15, 13, CURSOR_ACTION, CLICK, engine1_generator_toggle),
    area_handler(110, 171, 15, 13, CURSOR_ACTION, CLICK, engine2_generator_toggle),
    area_event  (279, 131, 15, 13, CURSOR_ACTION, CLICK, KEY_FUEL_SELECTOR_LEFT_FWD),
    area_event  (279, 151, 15, 13, CURSOR_ACTION, CLICK, KEY_FUEL_SELECTOR_LEFT_AFT),
    area_event  (310, 190, 39, 13, CURSOR_ACTION, CLICK, KEY_FUEL_SELECTOR_CENTER),
    area_event  (365, 131, 15, 13, CURSOR_ACTION, CLICK, KEY_FUEL_SELECTOR_RIGHT_FWD),
    area_event  (365, 151, 15, 13, CURSOR_ACTION, CLICK, KEY_FUEL_SELECTOR_RIGHT_AFT),
    area_handler(365, 185, 15, 13, CURSOR_ACTION, CLICK, all_pumps_toggle),
    area_event  (310, 223, 12,  7, CURSOR_ACTION, CLICK, KEY_ANTI_ICE_OFF),
    area_event  (347, 223, 12,  7, CURSOR_ACTION, CLICK, KEY_ANTI_ICE_OFF),
    area_event  (335, 223, 12,  7, CURSOR_ACTION, CLICK, KEY_ANTI_ICE_ON),
    area_event  (372, 223, 12,  7, CURSOR_ACTION, CLICK, KEY_ANTI_ICE_ON),
    area_handler(322, 129, 15, 13, CURSOR_ACTION, CLICK, fwd_crossfeed_toggle),
    area_handler(322, 157, 15, 13, CURSOR_ACTION, CLICK, aft_crossfeed_toggle),
    area_event  ( 45,  10, 15, 13, CURSOR_ACTION, CLICK, KEY_YAW_DAMPER_TOGGLE),
    area_end_parent(),
    area_list_end(),
};

// [SECTION] Lifecycle and exports
const GaugeParts over{&over_gauge, &background, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(over_gauge, "TRAVIK_OVER", 400, root_list, over)
