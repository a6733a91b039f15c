// The multi-function display's shared declarations: bitmap numbers, module globals, standalone host
// variables, the elements the callbacks hide and show, and the callbacks and mouse handlers of each
// page group. The globals and records are defined in mfd.cpp; the page selection and checklists in
// pages.cpp, the engine, fuel and hydraulic pages in engine_fuel.cpp, the flight-control, electrical,
// gear and door pages in systems.cpp.
#pragma once

#include "tarvik/module.h"

namespace mfd {

using namespace tarvik;

// [SECTION] Bitmaps (an icon's images follow its number in steps of 3)

constexpr int32_t BMP_BACKGROUND = 256;          // 148 x 99, uniform dark blue
constexpr int32_t BMP_PAGE_IMAGES = 4096;        // 148 x 99, 10 images: page k at 4096 + 3k
constexpr int32_t BMP_N2_DIAL = 4352;            // 32 x 28, 28 images
constexpr int32_t BMP_LEFT_OIL_POINTER = 4608;   // 3 x 3
constexpr int32_t BMP_RIGHT_OIL_POINTER = 4624;  // 3 x 3
constexpr int32_t BMP_LEFT_MARK = 4864;          // 4 x 3: aileron, flaperon and elevator marks, left side
constexpr int32_t BMP_RUDDER_MARK = 4880;        // 3 x 4
constexpr int32_t BMP_RIGHT_MARK = 4896;         // 4 x 3
constexpr int32_t BMP_SPOILERS = 4912;           // 105 x 10, 3 images
constexpr int32_t BMP_GEAR_DOOR = 4928;          // 25 x 9, 2 images
constexpr int32_t BMP_GENERATOR_CONTROL = 4944;  // 9 x 10, 2 images
constexpr int32_t BMP_BACKUP_BUS = 4960;         // 36 x 8, 2 images
constexpr int32_t BMP_ENGINE_FUEL_VALVE = 5120;  // 9 x 24, 2 images
constexpr int32_t BMP_UPPER_FEED_LINE = 5136;    // 3 x 12, 2 images
constexpr int32_t BMP_LOWER_FEED_LINE = 5152;    // 3 x 23, 2 images
constexpr int32_t BMP_LEFT_PUMP = 5168;          // 34 x 10, 2 images
constexpr int32_t BMP_RIGHT_PUMP = 5184;         // 34 x 10, 2 images
constexpr int32_t BMP_CENTRE_PUMPS = 5200;       // 64 x 23, 2 images
constexpr int32_t BMP_CHECKLISTS = 5216;         // 148 x 99, 8 images: checklist j at 5216 + 3j
constexpr int32_t BMP_FWD_CROSSFEED = 5376;      // 58 x 17, 2 images
constexpr int32_t BMP_AFT_CROSSFEED = 5392;      // 58 x 17, 2 images
constexpr int32_t BMP_DOORS = 5408;              // 23 x 72, 2 images

// Pages, as mfd_page holds them.
enum Page : int32_t {
    BLANK = -1,
    ENGINE_PAGE = 0,
    FUEL_PAGE = 1,
    FLIGHT_CONTROL_PAGE = 2,
    ELECTRICAL_PAGE = 3,
    GEAR_PAGE = 4,
    CHECKLIST_PAGE = 5,
    AIR_PAGE = 6,
    DOOR_PAGE = 7,
    HYDRAULIC_PAGE = 8,
    STATUS_PAGE = 9,
};

constexpr double CHECKLIST_MENU = -1.0;

// [SECTION] Module globals (initial values in mfd.cpp; no lifecycle routine resets them)

extern int32_t mfd_page;
extern double checklist_selection;

// Readouts one element computes and later elements of the walk show.
extern double left_n2, right_n2;                      // percent, capped at 105
extern double left_fuel_flow, right_fuel_flow;
extern double left_oil_pressure, right_oil_pressure;
extern double left_oil_temperature, right_oil_temperature;
extern double right_main_fuel, left_main_fuel, centre_fuel, total_fuel;  // thousands of pounds
extern int32_t fuel_tank_selector;
extern double left_hydraulic_pressure, right_hydraulic_pressure;  // psi
extern double aileron, elevator;                  // -16384 .. 16384
extern double stabilizer_trim_units;              // 0 .. 15
extern int32_t left_starter_switch, right_starter_switch;

// [SECTION] Standalone host variables, refreshed at the start of every update

extern TokenVar airspeed;         // knots
extern TokenVar engine1_running;  // non-zero: running
extern TokenVar engine2_running;
extern TokenVar strobe_lights;    // non-zero: on

// [SECTION] Elements

extern Icon page_image_icon;
extern Icon left_n2_dial, right_n2_dial;
extern StringElement left_n2_readout, right_n2_readout;
extern StringElement left_fuel_flow_readout, left_fuel_flow_tenths, right_fuel_flow_readout, right_fuel_flow_tenths;
extern StringElement left_oil_pressure_readout, left_oil_pressure_tenths, right_oil_pressure_readout,
    right_oil_pressure_tenths;
extern Slider left_oil_pressure_pointer, right_oil_pressure_pointer;
extern StringElement left_oil_temperature_readout, right_oil_temperature_readout;
extern Slider left_oil_temperature_pointer, right_oil_temperature_pointer;
extern StringElement left_oil_quantity_readout, right_oil_quantity_readout;

extern StringElement total_fuel_readout, total_fuel_tenths, left_main_readout, left_main_tenths, centre_readout,
    centre_tenths, right_main_readout, right_main_tenths;
extern Icon left_engine_fuel_valve, right_engine_fuel_valve, upper_left_feed_line, lower_left_feed_line,
    left_main_upper_pump, left_main_lower_pump, upper_right_feed_line, lower_right_feed_line, right_main_lower_pump,
    right_main_upper_pump, centre_tank_pumps, fwd_crossfeed_valve, aft_crossfeed_valve;

extern Slider left_aileron_mark, left_flaperon_mark, right_aileron_mark, right_flaperon_mark, left_elevator_mark,
    right_elevator_mark, rudder_mark;
extern StringElement stabilizer_trim_readout, stabilizer_trim_tenths;
extern Icon spoiler_symbol;

extern Icon nose_gear_door, left_main_gear_door, right_main_gear_door;
extern Icon left_generator_control, right_generator_control, backup_bus_line;
extern Icon checklist_icon;
extern StringElement left_hydraulic_readout, right_hydraulic_readout, centre_hydraulic_readout;
extern Icon door_symbol;
extern StringElement status_left_pressure, status_right_pressure, status_centre_pressure;

// [SECTION] Page gate and shared helpers (pages.cpp)

// Shows the element when its page is on view and hides it otherwise; true when shown.
bool on_page(Element& e, int32_t page);

// The tenths digit of a readout: trunc(10 v) modulo 10, taken as an unsigned 32-bit number so that
// every value, negative or no number at all, gives one digit.
int32_t tenths_digit(double v);

// [SECTION] Callbacks, in element order

// Page selection and checklists (pages.cpp)
double page_image(TokenVar*);
double checklist_image(TokenVar*);
template <int32_t K> int32_t page_key(PixelPoint*, uint32_t);
int32_t normal_tab(PixelPoint*, uint32_t);
template <int32_t J> int32_t checklist_line(PixelPoint*, uint32_t);

// Engine page (engine_fuel.cpp)
double left_n2_image(TokenVar* n2);
double right_n2_image(TokenVar* n2);
double print_left_n2(TokenValue);
double print_right_n2(TokenValue);
double print_left_fuel_flow(TokenValue fuel_flow);
double print_left_fuel_flow_tenths(TokenValue);
double print_right_fuel_flow(TokenValue fuel_flow);
double print_right_fuel_flow_tenths(TokenValue);
double print_left_oil_pressure(TokenValue pressure);
double print_left_oil_pressure_tenths(TokenValue);
double print_right_oil_pressure(TokenValue pressure);
double print_right_oil_pressure_tenths(TokenValue);
double left_oil_pressure_y(TokenVar*);
double right_oil_pressure_y(TokenVar*);
double print_left_oil_temperature(TokenValue temperature);
double print_right_oil_temperature(TokenValue temperature);
double left_oil_temperature_y(TokenVar*);
double right_oil_temperature_y(TokenVar*);
double print_left_oil_quantity(TokenValue quantity);
double print_right_oil_quantity(TokenValue quantity);

// Fuel page (engine_fuel.cpp)
double print_total_fuel(TokenValue right_main_gal);
double print_total_fuel_tenths(TokenValue);
double print_left_main(TokenValue);
double print_left_main_tenths(TokenValue);
double print_centre(TokenValue);
double print_centre_tenths(TokenValue);
double print_right_main(TokenValue);
double print_right_main_tenths(TokenValue);
double left_engine_fuel_valve_image(TokenVar* fuel_control);
double right_engine_fuel_valve_image(TokenVar* fuel_control);
double upper_left_feed_line_image(TokenVar* selector);
double lower_left_feed_line_image(TokenVar*);
double left_main_upper_pump_image(TokenVar*);
double left_main_lower_pump_image(TokenVar*);
double upper_right_feed_line_image(TokenVar*);
double lower_right_feed_line_image(TokenVar*);
double right_main_lower_pump_image(TokenVar*);
double right_main_upper_pump_image(TokenVar*);
double centre_tank_pumps_image(TokenVar*);
double fwd_crossfeed_image(TokenVar* crossfeed);
double aft_crossfeed_image(TokenVar* crossfeed);

// Flight-control page (systems.cpp)
double left_aileron_y(TokenVar* aileron_position);
double left_flaperon_y(TokenVar*);
double right_aileron_y(TokenVar*);
double right_flaperon_y(TokenVar*);
double left_elevator_y(TokenVar* elevator_position);
double right_elevator_y(TokenVar*);
double rudder_x(TokenVar* rudder_position);
double print_stabilizer_trim(TokenValue trim);
double print_stabilizer_trim_tenths(TokenValue);
double spoiler_image(TokenVar* spoilers);

// Gear page (systems.cpp)
double nose_gear_door_image(TokenVar* gear);
double left_main_gear_door_image(TokenVar* gear);
double right_main_gear_door_image(TokenVar* gear);

// Electrical page (systems.cpp)
double left_generator_control_image(TokenVar* starter_switch);
double right_generator_control_image(TokenVar* starter_switch);
double backup_bus_line_image(TokenVar*);

// Hydraulic page (engine_fuel.cpp)
double print_left_hydraulic(TokenValue pressure);
double print_right_hydraulic(TokenValue pressure);
double print_centre_hydraulic(TokenValue);

// Door page (systems.cpp)
double door_image(TokenVar* on_ground);

// Status page (engine_fuel.cpp)
double print_status_left(TokenValue);
double print_status_right(TokenValue);
double print_status_centre(TokenValue);

}  // namespace mfd
