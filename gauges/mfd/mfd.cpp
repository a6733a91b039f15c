// The multi-function display, "TARVIK_MFD": a 148 x 99 screen showing one of ten pages of engine and
// aircraft-system information (engine, fuel, flight controls, electrical, gear, checklists, air,
// doors, hydraulics, status), or nothing. Ten page keys, mouse areas 225 to 261 px above the screen on
// the glare shield's display select panel, choose the page; the checklist page has its own menu.
//
// This file holds the data: module globals, standalone host variables, the element records as one
// chain of page groups, the mouse-area list and the lifecycle. The callbacks live in pages.cpp,
// engine_fuel.cpp and systems.cpp.
//
// Inputs:  AIRSPEED (knots), ENGINE1_RUNNING, ENGINE2_RUNNING, STROBE_LIGHTS standalone; the element
//          sources named in the records (units in the files of their callbacks).
// Outputs: none to the host: the keys change mfd_page and checklist_selection only.
//
// [SECTION] Module globals
// [SECTION] Standalone host variables
// [SECTION] Element records
// [SECTION] Mouse areas
// [SECTION] Lifecycle and exports
#include "records.h"

namespace mfd {

// [SECTION] Module globals

int32_t mfd_page = ENGINE_PAGE;
double checklist_selection = CHECKLIST_MENU;

double left_n2 = 0.0, right_n2 = 0.0;
double left_fuel_flow = 0.0, right_fuel_flow = 0.0;
double left_oil_pressure = 0.0, right_oil_pressure = 0.0;
double left_oil_temperature = 0.0, right_oil_temperature = 0.0;
double right_main_fuel = 0.0, left_main_fuel = 0.0, centre_fuel = 0.0, total_fuel = 0.0;
int32_t fuel_tank_selector = 0;
double left_hydraulic_pressure = 0.0, right_hydraulic_pressure = 0.0;
double aileron = 0.0, elevator = 0.0;
double stabilizer_trim_units = 0.0;
int32_t left_starter_switch = 0, right_starter_switch = 0;

// [SECTION] Standalone host variables

TokenVar airspeed{AIRSPEED};
TokenVar engine1_running{ENGINE1_RUNNING};
TokenVar engine2_running{ENGINE2_RUNNING};
TokenVar strobe_lights{STROBE_LIGHTS};

namespace {
TokenVar* const standalone[] = {&airspeed, &engine1_running, &engine2_running, &strobe_lights};
}  // namespace

// [SECTION] Element records
//
// One chain of page groups: each group hangs below the last element of the group before it, which
// fixes only the order of the walk. Every element decides its own visibility from mfd_page, so a group
// is walked and drawn whatever its parent shows. Within a group an element that computes a shared
// readout comes before the elements that show it: the N2 dials before the N2 readouts, the total fuel
// before the tanks, the upper left feed line (which keeps the tank selector) before the other pumps
// and lines, the left aileron and elevator marks before their partners, the generator controls before
// the backup bus line, and the left and right hydraulic readouts before the centre and status readouts.

const FailureEntry failures[] = {{1, 3}, {0, 0}};

using namespace rec;

extern Element* engine_group[];
extern Element* fuel_group[];
extern Element* flight_control_group[];
extern Element* gear_group[];
extern Element* electrical_group[];
extern Element* checklist_group[];
extern Element* hydraulic_group[];
extern Element* door_group[];
extern Element* status_group[];

Element* background_children[] = {&page_image_icon, nullptr};
// The background alone carries no failure list.
StaticImage background = image(BMP_BACKGROUND, {0, 0}, 0x4, background_children, nullptr);

// The page image: page k's fixed artwork, or none while the display is blank. Never hidden.
//                             bitmap           position  flags  images  source  callback
Icon page_image_icon = icon(BMP_PAGE_IMAGES, {0, 0}, 0x6, 10, {0, page_image}, engine_group);

// Engine page (0), below the page image icon.
Icon left_n2_dial  = icon(BMP_N2_DIAL, { 3, 2}, 0x7, 28, {ENGINE1_N2, left_n2_image});
Icon right_n2_dial = icon(BMP_N2_DIAL, {50, 2}, 0x7, 28, {ENGINE2_N2, right_n2_image});
//                                                 position  box (w, h, chars)  colour flags  sources                   callback
StringElement left_n2_readout                = text({22,  4}, {15, 8, 3}, GREY, 0x6, {},                        print_left_n2);
StringElement right_n2_readout               = text({69,  4}, {15, 8, 3}, GREY, 0x6, {},                        print_right_n2);
StringElement left_fuel_flow_readout         = text({ 8, 35}, {10, 8, 2}, GREY, 0x6, {ENGINE1_FUEL_FLOW},       print_left_fuel_flow);
StringElement left_fuel_flow_tenths          = text({20, 35}, { 5, 8, 1}, GREY, 0x6, {},                        print_left_fuel_flow_tenths);
StringElement right_fuel_flow_readout        = text({60, 35}, {10, 8, 2}, GREY, 0x6, {ENGINE2_FUEL_FLOW},       print_right_fuel_flow);
StringElement right_fuel_flow_tenths         = text({72, 35}, { 5, 8, 1}, GREY, 0x6, {},                        print_right_fuel_flow_tenths);
StringElement left_oil_pressure_readout      = text({11, 51}, {10, 8, 2}, GREY, 0x6, {ENGINE1_OIL_PRESSURE},    print_left_oil_pressure);
StringElement left_oil_pressure_tenths       = text({23, 51}, { 5, 8, 1}, GREY, 0x6, {},                        print_left_oil_pressure_tenths);
StringElement right_oil_pressure_readout     = text({57, 51}, {10, 8, 2}, GREY, 0x6, {ENGINE2_OIL_PRESSURE},    print_right_oil_pressure);
StringElement right_oil_pressure_tenths      = text({69, 51}, { 5, 8, 1}, GREY, 0x6, {},                        print_right_oil_pressure_tenths);
//                                             bitmap                 position  flags  source  callback                  y scale: 13 px per 60 units
Slider left_oil_pressure_pointer  = slider_y(BMP_LEFT_OIL_POINTER,  {32, 60}, 0x7, {0, left_oil_pressure_y,  -0.21666666666666667});
Slider right_oil_pressure_pointer = slider_y(BMP_RIGHT_OIL_POINTER, {51, 60}, 0x7, {0, right_oil_pressure_y, -0.21666666666666667});
StringElement left_oil_temperature_readout   = text({12, 71}, {15, 8, 3}, GREY, 0x6, {ENGINE1_OIL_TEMPERATURE}, print_left_oil_temperature);
StringElement right_oil_temperature_readout  = text({58, 71}, {15, 8, 3}, GREY, 0x6, {ENGINE2_OIL_TEMPERATURE}, print_right_oil_temperature);
//                                                                                                                 y scale: 13 px per 200 units
Slider left_oil_temperature_pointer  = slider_y(BMP_LEFT_OIL_POINTER,  {32, 79}, 0x7, {0, left_oil_temperature_y,  -0.065});
Slider right_oil_temperature_pointer = slider_y(BMP_RIGHT_OIL_POINTER, {51, 79}, 0x7, {0, right_oil_temperature_y, -0.065});
StringElement left_oil_quantity_readout      = text({17, 89}, {10, 8, 2}, GREY, 0x6, {ENGINE1_OIL_QUANTITY},    print_left_oil_quantity);
StringElement right_oil_quantity_readout     = text({58, 89}, {10, 8, 2}, GREY, 0x6, {ENGINE2_OIL_QUANTITY},    print_right_oil_quantity,
                                                    fuel_group);
Element* engine_group[] = {
    &left_n2_dial, &right_n2_dial, &left_n2_readout, &right_n2_readout,
    &left_fuel_flow_readout, &left_fuel_flow_tenths, &right_fuel_flow_readout, &right_fuel_flow_tenths,
    &left_oil_pressure_readout, &left_oil_pressure_tenths, &right_oil_pressure_readout, &right_oil_pressure_tenths,
    &left_oil_pressure_pointer, &right_oil_pressure_pointer, &left_oil_temperature_readout,
    &right_oil_temperature_readout, &left_oil_temperature_pointer, &right_oil_temperature_pointer,
    &left_oil_quantity_readout, &right_oil_quantity_readout, nullptr,
};

// Fuel page (1), below the right oil quantity readout.
StringElement total_fuel_readout = text({70, 14}, {15, 8, 3}, GREY, 0x6,
                                        {FUEL_QUANTITY_RIGHT_MAIN, FUEL_QUANTITY_LEFT_MAIN, FUEL_QUANTITY_CENTER},
                                        print_total_fuel);
StringElement total_fuel_tenths  = text({ 88, 14}, { 5, 8, 1}, GREY, 0x6, {}, print_total_fuel_tenths);
StringElement left_main_readout  = text({ 10, 48}, {15, 8, 3}, GREY, 0x6, {}, print_left_main);
StringElement left_main_tenths   = text({ 28, 48}, { 5, 8, 1}, GREY, 0x6, {}, print_left_main_tenths);
StringElement centre_readout     = text({ 64, 89}, {10, 8, 2}, GREY, 0x6, {}, print_centre);
StringElement centre_tenths      = text({ 77, 89}, { 5, 8, 1}, GREY, 0x6, {}, print_centre_tenths);
StringElement right_main_readout = text({114, 48}, {15, 8, 3}, GREY, 0x6, {}, print_right_main);
StringElement right_main_tenths  = text({132, 48}, { 5, 8, 1}, GREY, 0x6, {}, print_right_main_tenths);
//                                     bitmap                 position   flags  images  source                  callback
Icon left_engine_fuel_valve  = icon(BMP_ENGINE_FUEL_VALVE, { 39,  6}, 0x6, 2, {ENGINE1_FUEL_CONTROL, left_engine_fuel_valve_image});
Icon right_engine_fuel_valve = icon(BMP_ENGINE_FUEL_VALVE, {100,  6}, 0x6, 2, {ENGINE2_FUEL_CONTROL, right_engine_fuel_valve_image});
Icon upper_left_feed_line    = icon(BMP_UPPER_FEED_LINE,   { 42, 30}, 0x6, 2, {FUEL_TANK_SELECTOR,   upper_left_feed_line_image});
Icon lower_left_feed_line    = icon(BMP_LOWER_FEED_LINE,   { 42, 42}, 0x6, 2, {0,                    lower_left_feed_line_image});
Icon left_main_upper_pump    = icon(BMP_LEFT_PUMP,         {  8, 36}, 0x6, 2, {0,                    left_main_upper_pump_image});
Icon left_main_lower_pump    = icon(BMP_LEFT_PUMP,         {  8, 59}, 0x6, 2, {0,                    left_main_lower_pump_image});
Icon upper_right_feed_line   = icon(BMP_UPPER_FEED_LINE,   {103, 30}, 0x6, 2, {0,                    upper_right_feed_line_image});
Icon lower_right_feed_line   = icon(BMP_LOWER_FEED_LINE,   {103, 42}, 0x6, 2, {0,                    lower_right_feed_line_image});
Icon right_main_lower_pump   = icon(BMP_RIGHT_PUMP,        {106, 59}, 0x6, 2, {0,                    right_main_lower_pump_image});
Icon right_main_upper_pump   = icon(BMP_RIGHT_PUMP,        {106, 36}, 0x6, 2, {0,                    right_main_upper_pump_image});
Icon centre_tank_pumps       = icon(BMP_CENTRE_PUMPS,      { 42, 65}, 0x7, 2, {0,                    centre_tank_pumps_image});
Icon fwd_crossfeed_valve     = icon(BMP_FWD_CROSSFEED,     { 45, 36}, 0x6, 2, {FUEL_CROSSFEED,       fwd_crossfeed_image});
Icon aft_crossfeed_valve     = icon(BMP_AFT_CROSSFEED,     { 45, 50}, 0x6, 2, {FUEL_CROSSFEED,       aft_crossfeed_image},
                                    flight_control_group);
Element* fuel_group[] = {
    &total_fuel_readout, &total_fuel_tenths, &left_main_readout, &left_main_tenths, &centre_readout, &centre_tenths,
    &right_main_readout, &right_main_tenths, &left_engine_fuel_valve, &right_engine_fuel_valve,
    &upper_left_feed_line, &lower_left_feed_line, &left_main_upper_pump, &left_main_lower_pump,
    &upper_right_feed_line, &lower_right_feed_line, &right_main_lower_pump, &right_main_upper_pump,
    &centre_tank_pumps, &fwd_crossfeed_valve, &aft_crossfeed_valve, nullptr,
};

// Flight-control page (2), below the aft crossfeed valve. Marks move 11 px per 16384 of deflection,
// the rudder's 14 px.
constexpr double MARK_SCALE = 0.00067138671875;    // 11 / 16384
constexpr double RUDDER_SCALE = 0.0008544921875;   // 14 / 16384
//                                  bitmap           position   flags  source              callback          scale
Slider left_aileron_mark   = slider_y(BMP_LEFT_MARK,   {  6, 35}, 0x7, {AILERON_POSITION,  left_aileron_y,    MARK_SCALE});
Slider left_flaperon_mark  = slider_y(BMP_LEFT_MARK,   { 36, 35}, 0x7, {0,                 left_flaperon_y,   MARK_SCALE});
Slider right_aileron_mark  = slider_y(BMP_RIGHT_MARK,  {137, 35}, 0x7, {0,                 right_aileron_y,  -MARK_SCALE});
Slider right_flaperon_mark = slider_y(BMP_RIGHT_MARK,  {107, 35}, 0x7, {0,                 right_flaperon_y, -MARK_SCALE});
Slider left_elevator_mark  = slider_y(BMP_LEFT_MARK,   { 49, 81}, 0x7, {ELEVATOR_POSITION, left_elevator_y,  -MARK_SCALE});
Slider right_elevator_mark = slider_y(BMP_RIGHT_MARK,  { 94, 81}, 0x7, {0,                 right_elevator_y, -MARK_SCALE});
Slider rudder_mark         = slider_x(BMP_RUDDER_MARK, { 72, 90}, 0x7, {RUDDER_POSITION,   rudder_x,          RUDDER_SCALE});
StringElement stabilizer_trim_readout = text({ 6, 73}, {10, 8, 2}, GREY, 0x6, {ELEVATOR_TRIM}, print_stabilizer_trim);
StringElement stabilizer_trim_tenths  = text({19, 73}, { 5, 8, 1}, GREY, 0x6, {},              print_stabilizer_trim_tenths);
Icon spoiler_symbol = icon(BMP_SPOILERS, {21, 14}, 0x6, 3, {SPOILERS_POSITION, spoiler_image}, gear_group);
Element* flight_control_group[] = {
    &left_aileron_mark, &left_flaperon_mark, &right_aileron_mark, &right_flaperon_mark, &left_elevator_mark,
    &right_elevator_mark, &rudder_mark, &stabilizer_trim_readout, &stabilizer_trim_tenths, &spoiler_symbol, nullptr,
};

// Gear page (4), below the spoiler symbol.
Icon nose_gear_door       = icon(BMP_GEAR_DOOR, { 61, 22}, 0x6, 2, {GEAR_POSITION_NOSE,  nose_gear_door_image});
Icon left_main_gear_door  = icon(BMP_GEAR_DOOR, { 17, 88}, 0x6, 2, {GEAR_POSITION_LEFT,  left_main_gear_door_image});
Icon right_main_gear_door = icon(BMP_GEAR_DOOR, {108, 88}, 0x6, 2, {GEAR_POSITION_RIGHT, right_main_gear_door_image},
                                 electrical_group);
Element* gear_group[] = {&nose_gear_door, &left_main_gear_door, &right_main_gear_door, nullptr};

// Electrical page (3), below the right main gear door.
Icon left_generator_control  = icon(BMP_GENERATOR_CONTROL, {  5, 59}, 0x6, 2, {ENGINE1_STARTER_SWITCH, left_generator_control_image});
Icon right_generator_control = icon(BMP_GENERATOR_CONTROL, {135, 59}, 0x6, 2, {ENGINE2_STARTER_SWITCH, right_generator_control_image});
Icon backup_bus_line         = icon(BMP_BACKUP_BUS,        { 56, 63}, 0x6, 2, {0,                      backup_bus_line_image},
                                    checklist_group);
Element* electrical_group[] = {&left_generator_control, &right_generator_control, &backup_bus_line, nullptr};

// Checklist page (5), below the backup bus line: one checklist over the menu of page image 4111.
Icon checklist_icon = icon(BMP_CHECKLISTS, {0, 0}, 0x6, 8, {0, checklist_image}, hydraulic_group);
Element* checklist_group[] = {&checklist_icon, nullptr};

// Hydraulic page (8), below the checklist icon.
StringElement left_hydraulic_readout   = text({  8, 93}, {16, 7, 4}, GREY, 0x6, {ENGINE1_HYDRAULIC_PRESSURE}, print_left_hydraulic);
StringElement right_hydraulic_readout  = text({123, 93}, {16, 7, 4}, GREY, 0x6, {ENGINE2_HYDRAULIC_PRESSURE}, print_right_hydraulic);
StringElement centre_hydraulic_readout = text({ 66, 93}, {16, 7, 4}, GREY, 0x6, {},                           print_centre_hydraulic,
                                              door_group);
Element* hydraulic_group[] = {&left_hydraulic_readout, &right_hydraulic_readout, &centre_hydraulic_readout, nullptr};

// Door page (7), below the centre hydraulic pressure.
Icon door_symbol = icon(BMP_DOORS, {62, 11}, 0x6, 2, {ON_GROUND, door_image}, status_group);
Element* door_group[] = {&door_symbol, nullptr};

// Status page (9), below the door symbol.
StringElement status_left_pressure   = text({ 45, 20}, {16, 7, 4}, GREY, 0x6, {}, print_status_left);
StringElement status_right_pressure  = text({109, 20}, {16, 7, 4}, GREY, 0x6, {}, print_status_right);
StringElement status_centre_pressure = text({ 77, 20}, {16, 7, 4}, GREY, 0x6, {}, print_status_centre);
Element* status_group[] = {&status_left_pressure, &status_right_pressure, &status_centre_pressure, nullptr};

namespace {
Element* root_list[] = {&background};
}

// [SECTION] Mouse areas
//
// The ten page keys lie 225 to 261 px above the screen and right of its left edge, on the page names
// of the display select panel; the checklist tab and menu lines lie on the checklist page itself and
// act only while it is shown.

namespace {
MouseArea mouse_areas[] = {
    area_parent(),
    //            x     y     w   h   cursor         click  action
    area_handler(176, -261, 12, 7, CURSOR_ACTION, CLICK, page_key<ENGINE_PAGE>),          // 1
    area_handler(198, -252, 12, 7, CURSOR_ACTION, CLICK, page_key<FUEL_PAGE>),            // 2
    area_handler(198, -243, 12, 7, CURSOR_ACTION, CLICK, page_key<FLIGHT_CONTROL_PAGE>),  // 3
    area_handler(169, -252, 12, 7, CURSOR_ACTION, CLICK, page_key<ELECTRICAL_PAGE>),      // 4
    area_handler(184, -243, 12, 7, CURSOR_ACTION, CLICK, page_key<GEAR_PAGE>),            // 5
    area_handler(169, -232, 12, 7, CURSOR_ACTION, CLICK, page_key<CHECKLIST_PAGE>),       // 6
    area_handler(214, -252, 12, 7, CURSOR_ACTION, CLICK, page_key<AIR_PAGE>),             // 7
    area_handler(169, -243, 12, 7, CURSOR_ACTION, CLICK, page_key<DOOR_PAGE>),            // 8
    area_handler(184, -252, 12, 7, CURSOR_ACTION, CLICK, page_key<HYDRAULIC_PAGE>),       // 9
    area_handler(210, -261, 12, 7, CURSOR_ACTION, CLICK, page_key<STATUS_PAGE>),          // 10
    area_handler(  1,    2, 47, 7, CURSOR_ACTION, CLICK, normal_tab),                     // 11
    area_handler(  5,   18, 76, 7, CURSOR_ACTION, CLICK, checklist_line<0>),              // 12
    area_handler(  5,   27, 76, 7, CURSOR_ACTION, CLICK, checklist_line<1>),              // 13
    area_handler(  5,   36, 76, 7, CURSOR_ACTION, CLICK, checklist_line<2>),              // 14
    area_handler(  5,   45, 76, 7, CURSOR_ACTION, CLICK, checklist_line<3>),              // 15
    area_handler(  5,   54, 76, 7, CURSOR_ACTION, CLICK, checklist_line<4>),              // 16
    area_handler(  5,   63, 76, 7, CURSOR_ACTION, CLICK, checklist_line<5>),              // 17
    area_handler(  5,   72, 76, 7, CURSOR_ACTION, CLICK, checklist_line<6>),              // 18
    area_handler(  5,   81, 76, 7, CURSOR_ACTION, CLICK, checklist_line<7>),              // 19
    area_end_parent(),
    area_list_end(),
};

// [SECTION] Lifecycle and exports

const GaugeParts parts{&mfd_gauge, &background, mouse_areas, standalone, sizeof standalone / sizeof standalone[0]};
}  // namespace

}  // namespace mfd

TARVIK_STANDARD_GAUGE(mfd_gauge, "TARVIK_MFD", 148, mfd::root_list, mfd::parts)
