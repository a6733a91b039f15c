// Throttle quadrant: the control stand. The two thrust levers, the speed brake lever, the flap lever,
// the pitch trim lever and the two trim scale pointers slide with their host variables; the fuel
// control switches and the parking brake handle show theirs. Clicks move the speed brake lever, the
// flap lever and the fuel control switches; two small areas on the thrust levers work their switch.
//
// Inputs:  PITCH_TRIM (-16384 .. 16384, positive nose up), SPOILERS_HANDLE_POSITION (0 down ..
//          16384 up), ENGINE1_THROTTLE_LEVER and ENGINE2_THROTTLE_LEVER (0 idle .. 16384 full,
//          negative reverse), FLAPS_LEVER_POSITION (0 .. 16383, 2046 per detent),
//          ENGINE1_FUEL_CONTROL and ENGINE2_FUEL_CONTROL (0 cut off, non-zero run), PARKING_BRAKE
//          (0 released, non-zero set).
// Outputs: KEY_SPOILERS_DOWN, KEY_SPOILERS_ARM, KEY_SPOILERS_SET (9462, the flight detent),
//          KEY_SPOILERS_UP, KEY_FLAPS_DEC, KEY_FLAPS_INC, KEY_ENGINE1_FUEL_CONTROL_RUN / _CUTOFF,
//          KEY_ENGINE2_FUEL_CONTROL_RUN / _CUTOFF, KEY_THRUST_LEVER_SWITCH.
#include "tarvik/module.h"

using namespace tarvik;

// [SECTION] Bitmaps and constants
constexpr int32_t BMP_BACKGROUND = 256;           // 366 x 112, drawn at (0,16)
constexpr int32_t BMP_PITCH_TRIM_LEVER = 4144;    // 26 x 24
constexpr int32_t BMP_SPEED_BRAKE_LEVER = 5120;   // 21 x 21
constexpr int32_t BMP_THRUST_LEVER_1 = 4864;      // 28 x 36
constexpr int32_t BMP_THRUST_LEVER_2 = 4880;      // 28 x 36
constexpr int32_t BMP_FLAP_LEVER = 4352;          // 15 x 16
constexpr int32_t BMP_FUEL_CONTROL = 4608;        // 17 x 24, cut off; 4611 run
constexpr int32_t BMP_TRIM_POINTER_LEFT = 4112;   // 4 x 7
constexpr int32_t BMP_TRIM_POINTER_RIGHT = 4128;  // 4 x 7
constexpr int32_t BMP_PARKING_BRAKE = 5136;       // 25 x 42, pulled

// Slider scales, pixels per host unit, each written as its travel over 16384.
constexpr double PITCH_TRIM_LEVER_PX = 0.00189208984375;  // 31 px, down for nose up
constexpr double SPEED_BRAKE_PX = 0.0035400390625;        // 58 px, down towards UP
constexpr double THRUST_LEVER_PX = -0.0028076171875;      // 46 px, up towards full forward
constexpr double TRIM_POINTER_PX = 0.0013427734375;       // 22 px, down for nose up

// The flap lever's detent: the lever value times 1/2046, truncated. The handle stands at the detent's
// mark, not where the value would put it.
constexpr double FLAP_DETENT_PER_UNIT = 0.00048875855327468231;
constexpr double FLAP_DETENT_OFFSET_PX[] = {0, 11, 17, 23, 29, 36, 50, 63, 76};
constexpr int32_t FLAP_LAST_DETENT = 8;

constexpr uint32_t SPOILERS_FLIGHT_DETENT = 9462;

// [SECTION] Callbacks, in element order

double thrust_lever_1_callback(TokenVar* source) { return source->value.d; }

// A value below 0 or beyond the last detent (or one with no whole value) stays at the nearer end of
// the table rather than reading outside it.
double flap_lever_callback(TokenVar* source) {
    int32_t detent = to_int32(source->value.d * FLAP_DETENT_PER_UNIT);
    if (detent < 0) detent = 0;
    if (detent > FLAP_LAST_DETENT) detent = FLAP_LAST_DETENT;
    return FLAP_DETENT_OFFSET_PX[detent];
}

double fuel_control_callback(TokenVar* source) { return source->value.d != 0.0 ? 1 : 0; }

double parking_brake_callback(TokenVar* source) { return source->value.d != 0.0 ? 0 : -1; }

extern GaugeHeader throttle_gauge;

// [SECTION] Element records

constexpr Element element_header(int32_t kind, int32_t resource, int32_t x, int32_t y, uint32_t flags,
                                 Element** children) {
    return {kind, resource, {x, y}, {}, {0, 0}, &throttle_gauge, 0, children, nullptr, flags, 0, 0};
}

// Every slider moves on its vertical axis only: its x block is unbound with scale 0.
constexpr Slider slider_record(int32_t resource, int32_t x, int32_t y, uint32_t flags, int32_t token,
                               ValueCallback cb, double scale, Element** children) {
    return {element_header(KIND_SLIDER, resource, x, y, flags, children), {{0}, nullptr, 0.0}, 0, {{token}, cb, scale}};
}

constexpr Icon icon_record(int32_t resource, int32_t x, int32_t y, uint32_t flags, int32_t token, ValueCallback cb,
                           int32_t images, Element** children) {
    return {element_header(KIND_ICON, resource, x, y, flags, children), {token}, cb, {}, images};
}

// The tree is a chain, each element's children following it in drawing order: the speed brake lever
// lies over the trim lever, the thrust levers over it, the flap lever and fuel switches over those,
// the trim pointers and the parking brake handle on top.
extern Slider pitch_trim_lever, speed_brake_lever, thrust_lever_1, thrust_lever_2, flap_lever, left_trim_pointer,
    right_trim_pointer;
extern Icon fuel_control_1, fuel_control_2, parking_brake;

Element* background_children[] = {&pitch_trim_lever, nullptr};
Element* pitch_trim_lever_children[] = {&speed_brake_lever, nullptr};
Element* speed_brake_lever_children[] = {&thrust_lever_1, &thrust_lever_2, nullptr};
Element* thrust_lever_2_children[] = {&flap_lever, nullptr};
Element* flap_lever_children[] = {&fuel_control_1, &fuel_control_2, nullptr};
Element* fuel_control_2_children[] = {&left_trim_pointer, &right_trim_pointer, nullptr};
Element* right_trim_pointer_children[] = {&parking_brake, nullptr};

constinit StaticImage background{element_header(KIND_STATIC_IMAGE, BMP_BACKGROUND, 0, 16, 0x5, background_children)};
//                                                bitmap                  position  flags source                    callback                 scale                children
constinit Slider pitch_trim_lever  = slider_record(BMP_PITCH_TRIM_LEVER,   125,  47, 0x3, PITCH_TRIM,               nullptr,                 PITCH_TRIM_LEVER_PX, pitch_trim_lever_children);
constinit Slider speed_brake_lever = slider_record(BMP_SPEED_BRAKE_LEVER,  152,   9, 0x3, SPOILERS_HANDLE_POSITION, nullptr,                 SPEED_BRAKE_PX,      speed_brake_lever_children);
constinit Slider thrust_lever_1    = slider_record(BMP_THRUST_LEVER_1,     194,  46, 0x3, ENGINE1_THROTTLE_LEVER,   thrust_lever_1_callback, THRUST_LEVER_PX,     nullptr);
constinit Slider thrust_lever_2    = slider_record(BMP_THRUST_LEVER_2,     222,  46, 0x3, ENGINE2_THROTTLE_LEVER,   nullptr,                 THRUST_LEVER_PX,     thrust_lever_2_children);
constinit Slider flap_lever        = slider_record(BMP_FLAP_LEVER,         270,  16, 0x3, FLAPS_LEVER_POSITION,     flap_lever_callback,     1.0,                 flap_lever_children);
//                                                bitmap                  position  flags source                    callback                 images               children
constinit Icon fuel_control_1      = icon_record(BMP_FUEL_CONTROL,         192, 101, 0x3, ENGINE1_FUEL_CONTROL,     fuel_control_callback,   2,                   nullptr);
constinit Icon fuel_control_2      = icon_record(BMP_FUEL_CONTROL,         234, 101, 0x3, ENGINE2_FUEL_CONTROL,     fuel_control_callback,   2,                   fuel_control_2_children);
//                                                bitmap                  position  flags source                    callback                 scale                children
constinit Slider left_trim_pointer  = slider_record(BMP_TRIM_POINTER_LEFT, 102,  92, 0x7, PITCH_TRIM,               nullptr,                 TRIM_POINTER_PX,     nullptr);
constinit Slider right_trim_pointer = slider_record(BMP_TRIM_POINTER_RIGHT,315,  92, 0x7, PITCH_TRIM,               nullptr,                 TRIM_POINTER_PX,     right_trim_pointer_children);
//                                                bitmap                  position  flags source                    callback                 images               children
constinit Icon parking_brake       = icon_record(BMP_PARKING_BRAKE,        52,  84, 0x3, PARKING_BRAKE,            parking_brake_callback,  1,                   nullptr);
Element* root_list[] = {&background};

// [SECTION] Mouse areas

// They are fixed: they stay where the legends and tracks are, whatever the levers show.
int32_t speed_brake_flight_detent(PixelPoint*, uint32_t) {
    trigger_key_event(KEY_SPOILERS_SET, SPOILERS_FLIGHT_DETENT);
    return 1;
}

MouseArea mouse_areas[] = {
    area_parent(),
    area_event(155, 19, 33, 8, CURSOR_ACTION, CLICK, KEY_SPOILERS_DOWN),
    area_event(155, 36, 33, 8, CURSOR_ACTION, CLICK, KEY_SPOILERS_ARM),
    area_handler(155, 52, 33, 8, CURSOR_ACTION, CLICK, speed_brake_flight_detent),
    area_event(155, 77, 33, 8, CURSOR_ACTION, CLICK, KEY_SPOILERS_UP),
    area_event(260, 16, 36, 46, CURSOR_DECREMENT, CLICK, KEY_FLAPS_DEC),
    area_event(260, 63, 36, 46, CURSOR_INCREMENT, CLICK, KEY_FLAPS_INC),
    area_event(189, 95, 21, 18, CURSOR_INCREMENT, CLICK, KEY_ENGINE1_FUEL_CONTROL_RUN),
    area_event(189, 113, 21, 16, CURSOR_DECREMENT, CLICK, KEY_ENGINE1_FUEL_CONTROL_CUTOFF),
    area_event(231, 95, 21, 18, CURSOR_INCREMENT, CLICK, KEY_ENGINE2_FUEL_CONTROL_RUN),
    area_event(231, 113, 21, 16, CURSOR_DECREMENT, CLICK, KEY_ENGINE2_FUEL_CONTROL_CUTOFF),
    area_event(193, 65, 4, 14, CURSOR_ACTION, CLICK, KEY_THRUST_LEVER_SWITCH),
    area_event(247, 65, 4, 14, CURSOR_ACTION, CLICK, KEY_THRUST_LEVER_SWITCH),
    area_end_parent(),
    area_list_end(),
};

// [SECTION] Lifecycle and exports
const GaugeParts throttle{&throttle_gauge, &background, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(throttle_gauge, "TRAVIK_THR", 366, root_list, throttle)
