// The navigation display, "TARVIK_ND": a 153 x 159 screen. In compass mode it shows a heading-up
// compass rose with the selected-heading marker, the course pointer of navigation receiver 1 with its
// deviation bar and to/from arrow, the ADF and receiver 2 bearing pointers, a glideslope scale, and
// readouts of heading, course, receiver 1, 2 and ADF stations, true airspeed, ground speed and wind.
// Five further modes replace all of it with one fixed picture each (departure chart, flight plan
// pages 1 and 2, two approach charts). Its six mode keys and two bearing selector keys lie above the
// screen, on the glare shield, where the gauge draws a small lever on each selector key.
//
// This file holds the data: module globals, standalone host variables, the element records as one
// chain, the mouse-area list and the lifecycle. The callbacks live in compass.cpp and readouts.cpp.
//
// Inputs:  element sources HEADING, NAV1_COURSE, AUTOPILOT_SELECTED_HEADING, NAV2_BEARING, ADF_BEARING,
//          WIND_DIRECTION (degrees), NAV1_TO_FROM (32-bit), NAV1_LOCALIZER_DEVIATION and
//          NAV1_GLIDESLOPE_DEVIATION (-127 .. 127 full scale), ALTITUDE_METRES (metres), AIRSPEED and
//          WIND_SPEED (knots), NAV1_DME_DISTANCE and NAV2_DME_DISTANCE (nautical miles),
//          NAV1_FREQUENCY (BCD), NAV1_STATION_CODE and NAV2_STATION_CODE (32-bit), NAV1_IDENTIFIER,
//          NAV2_IDENTIFIER and ADF_IDENTIFIER (text); standalone NAV1_GLIDESLOPE_AVAILABLE, HEADING_TRUE
//          (degrees), WIND_VELOCITY_EAST and WIND_VELOCITY_NORTH (metres per second), ON_GROUND.
// Outputs: none to the host; the keys change the mode and the two bearing selectors.
//
// [SECTION] Module globals
// [SECTION] Standalone host variables
// [SECTION] Element records
// [SECTION] Mouse areas
// [SECTION] Lifecycle and exports
#include "records.h"

namespace nd {

// [SECTION] Module globals

double nd_mode = 0.0;
double nd_left_pointer = 0.0;
double nd_right_pointer = 0.0;
double nd_heading = 0.0;
double course_angle = 0.0;
double nd_course = 0.0;
double to_from_state = 0.0;
double nav1_station_code = 8.0;
double nav2_station_code = 8.0;
double true_airspeed = 0.0;
double true_heading = 0.0;

// [SECTION] Standalone host variables

TokenVar nav1_glideslope_available{NAV1_GLIDESLOPE_AVAILABLE};
TokenVar heading_true{HEADING_TRUE};
TokenVar wind_velocity_east{WIND_VELOCITY_EAST};
TokenVar wind_velocity_north{WIND_VELOCITY_NORTH};
TokenVar on_ground{ON_GROUND};

namespace {
TokenVar* const standalone[] = {&nav1_glideslope_available, &heading_true, &wind_velocity_east,
                                &wind_velocity_north, &on_ground};
}  // namespace

// [SECTION] Element records
//
// One chain: nearly every element is the only child of the one before it, so the host updates and
// draws them in exactly this order. The order carries the data flow between callbacks: the rose
// stores the heading before the course pointer, the marker and the heading readout read it; the
// course pointer stores the course angle before the to/from arrow and the deviation bar read it, while
// the deviation scale, which comes before the pointer, turns with the previous update's angle; the
// to/from arrow sets its state before the deviation bar decides between bar and failure cross; the
// ground speed readout computes the true airspeed and stores the true heading before the true
// airspeed readout and the wind arrow; the receiver 1 distance legend and the right pointer legend
// store their station codes before the readouts that follow them.

const FailureEntry failures[] = {{1, 3}, {0, 0}};

using namespace rec;

constexpr uint32_t GREY = 0xC3C3C3, GREEN = 0x40FF40, CYAN = 0xFFFF00;
// The deviation bar turns clockwise with the course angle, as the course pointer does, so it lies on
// the pointer's line at every course; its shift along the texture's turned y axis then runs across
// the course, to the right of it for a positive deviation (25/127: full deflection of 127 moves the
// bar 25 px, just past the outer dot).
constexpr double BAR_TURN = 1.0;
constexpr double DEVIATION_PX_PER_UNIT = 0.1968503937007874;
constexpr double GLIDESLOPE_PX_PER_UNIT = 0.3416666666666667;   // 41/120: full deflection moves 43.4 px

// Each element's children list is named below_<element> and defined right after its children.
extern Element* below_background[];
extern Element* below_mode_image[];
extern Element* below_rose[];
extern Element* below_deviation_scale[];
extern Element* below_course_pointer[];
extern Element* below_to_from[];
extern Element* below_deviation_bar[];
extern Element* below_heading_marker[];
extern Element* below_failure_cross[];
extern Element* below_right_bearing[];
extern Element* below_left_bearing[];
extern Element* below_heading_readout[];
extern Element* below_glideslope_blank[];
extern Element* below_true_airspeed[];
extern Element* below_wind_readout[];
extern Element* below_wind_arrow[];
extern Element* below_left_lever[];
extern Element* below_nav1_distance_legend[];
extern Element* below_nav1_distance[];
extern Element* below_course_readout[];
extern Element* below_nav1_frequency[];
extern Element* below_nav1_identifier[];
extern Element* below_left_legend[];
extern Element* below_adf_identifier[];
extern Element* below_right_legend[];
extern Element* below_nav2_identifier[];
extern Element* below_dme_legend[];

// Row 1.
//                                bitmap          position  flags
StaticImage background = image(BMP_BACKGROUND, {0, 0},    0x4, below_background);

// Rows 2 to 11: the mode picture, then the compass and its pointers, all turning about the rose
// centre (74,90).
//                          bitmap          position  flags  images  source, callback
Icon mode_image_icon = icon(BMP_MODE_IMAGE, {2, 2},   0x7,   6,      {0, mode_image}, below_mode_image);
Element* below_background[] = {&mode_image_icon, nullptr};
//                                    bitmap               pivot     offset     flags  source, callback
Needle compass_rose          = needle(BMP_ROSE,            {74, 90}, {47, 47},  0x7,   {HEADING, rose_angle},                             below_rose);
Element* below_mode_image[] = {&compass_rose, nullptr};
Needle deviation_scale       = needle(BMP_DEVIATION_SCALE, {74, 90}, {2, 25},   0x7,   {0, deviation_scale_angle},                        below_deviation_scale);
Element* below_rose[] = {&deviation_scale, nullptr};
Needle course_pointer        = needle(BMP_COURSE_POINTER,  {74, 90}, {37, 5},   0x7,   {NAV1_COURSE, course_pointer_angle},               below_course_pointer);
Element* below_deviation_scale[] = {&course_pointer, nullptr};
Needle to_from_arrow         = needle(BMP_TO_FROM,         {74, 90}, {-19, 7},  0x7,   {NAV1_TO_FROM, to_from_angle},                     below_to_from);
Element* below_course_pointer[] = {&to_from_arrow, nullptr};
//                            bitmap             mask window  centre    flags  x   y: deviation                                                          angle: course                                 texture reference
Sprite deviation_bar = sprite(BMP_DEVIATION_BAR, {38, 51},    {74, 90}, 0x7,   {}, {NAV1_LOCALIZER_DEVIATION, deviation_bar_y, DEVIATION_PX_PER_UNIT}, {NAV1_COURSE, deviation_bar_angle, BAR_TURN}, {128, 128},
                              below_deviation_bar);
Element* below_to_from[] = {&deviation_bar, nullptr};
Needle heading_marker        = needle(BMP_HEADING_MARKER,  {74, 90}, {4, 46},   0x7,   {AUTOPILOT_SELECTED_HEADING, heading_marker_angle}, below_heading_marker);
Element* below_deviation_bar[] = {&heading_marker, nullptr};
StaticImage failure_cross    = image(BMP_FAILURE_CROSS,    {60, 75},            0x40000007,                                               below_failure_cross);
Element* below_heading_marker[] = {&failure_cross, nullptr};
Needle right_bearing_pointer = needle(BMP_RIGHT_BEARING,   {74, 90}, {3, 51},   0x7,   {NAV2_BEARING, right_bearing_angle},               below_right_bearing);
Element* below_failure_cross[] = {&right_bearing_pointer, nullptr};
Needle left_bearing_pointer  = needle(BMP_LEFT_BEARING,    {74, 90}, {3, 51},   0x7,   {ADF_BEARING, left_bearing_angle},                 below_left_bearing);
Element* below_right_bearing[] = {&left_bearing_pointer, nullptr};

// Row 12, the heading readout in the heading box.
//                                    position   box (w, h, chars)  colour  flags  sources  callback
StringElement heading_readout = text({67, 24},  {15, 8, 3},        GREY,   0x6,   {},      print_heading, below_heading_readout);
Element* below_left_bearing[] = {&heading_readout, nullptr};

// Rows 13 to 15, side by side below the heading readout: the glideslope. The blank comes last, so it
// covers scale and pointer when it shows.
StaticImage glideslope_scale = image(BMP_GLIDESLOPE_SCALE, {130, 35}, 0x6);
//                                   bitmap                  position   flags  y: deviation
Slider glideslope_pointer = slider_y(BMP_GLIDESLOPE_POINTER, {132, 85}, 0x7,   {NAV1_GLIDESLOPE_DEVIATION, glideslope_pointer_y, GLIDESLOPE_PX_PER_UNIT});
Icon glideslope_blank     = icon(BMP_GLIDESLOPE_BLANK,       {130, 35}, 0x4, 1, {0, glideslope_blank_image}, below_glideslope_blank);
Element* below_heading_readout[] = {&glideslope_scale, &glideslope_pointer, &glideslope_blank, nullptr};

// Rows 16 and 17, side by side below the blank; then the wind readout and arrow.
//                                          position   box (w, h, chars)  colour  flags  sources                        callback
StringElement ground_speed_readout  = text({2, 2},    {25, 8, 5},        GREY,   0x6,   {ALTITUDE_METRES, AIRSPEED},   print_ground_speed);
StringElement true_airspeed_readout = text({32, 2},   {30, 8, 6},        GREY,   0x6,   {},                            print_true_airspeed, below_true_airspeed);
Element* below_glideslope_blank[] = {&ground_speed_readout, &true_airspeed_readout, nullptr};
StringElement wind_readout          = text({1, 10},   {40, 8, 8},        GREY,   0x6,   {WIND_DIRECTION, WIND_SPEED},  print_wind, below_wind_readout);
Element* below_true_airspeed[] = {&wind_readout, nullptr};
//                         bitmap          pivot     offset   flags  source, callback
Needle wind_arrow = needle(BMP_WIND_ARROW, {14, 30}, {3, 11}, 0x7,   {WIND_DIRECTION, wind_arrow_angle}, below_wind_arrow);
Element* below_wind_readout[] = {&wind_arrow, nullptr};

// Rows 20 and 21, side by side below the wind arrow: the selector levers, above the screen on the
// selector keys. They show in every mode and carry no failure list.
//                               bitmap              position    flags  images  source, callback      children          failures
Icon right_selector_lever = icon(BMP_SELECTOR_LEVER, {109, -68}, 0x3,   2,      {0, right_lever_image}, nullptr,          nullptr);
Icon left_selector_lever  = icon(BMP_SELECTOR_LEVER, {25, -68},  0x3,   2,      {0, left_lever_image},  below_left_lever, nullptr);
Element* below_wind_arrow[] = {&right_selector_lever, &left_selector_lever, nullptr};

// Rows 22 to 26 below the left lever: receiver 1.
//                                            position    box (w, h, chars)  colour  flags  sources               callback
StringElement nav1_distance_legend    = text({99, 18},   {21, 8, 3},        GREY,   0x6,   {NAV1_STATION_CODE},  print_nav1_distance_legend, below_nav1_distance_legend);
Element* below_left_lever[] = {&nav1_distance_legend, nullptr};
StringElement nav1_distance_readout   = text({121, 18},  {20, 8, 4},        GREY,   0x6,   {NAV1_DME_DISTANCE},  print_nav1_distance, below_nav1_distance);
Element* below_nav1_distance_legend[] = {&nav1_distance_readout, nullptr};
StringElement course_readout          = text({121, 10},  {15, 8, 3},        GREY,   0x6,   {},                   print_course, below_course_readout);
Element* below_nav1_distance[] = {&course_readout, nullptr};
StringElement nav1_frequency_readout  = text({121, 2},   {30, 8, 6},        GREY,   0x6,   {NAV1_FREQUENCY},     print_nav1_frequency, below_nav1_frequency);
Element* below_course_readout[] = {&nav1_frequency_readout, nullptr};
StringElement nav1_identifier_readout = text({98, 2},    {20, 8, 3},        GREEN,  0x6,   {NAV1_IDENTIFIER},    print_nav1_identifier, below_nav1_identifier);
Element* below_nav1_frequency[] = {&nav1_identifier_readout, nullptr};

// Rows 27 to 32 below receiver 1's identifier: the bearing pointer legends and their stations.
//                       bitmap            position    flags  images  source, callback
Icon left_legend  = icon(BMP_LEFT_LEGEND,  {4, 134},   0x6,   2,      {0, left_legend_image},                  below_left_legend);
Element* below_nav1_identifier[] = {&left_legend, nullptr};
StringElement adf_identifier_readout  = text({1, 141},   {20, 8, 3},        CYAN,   0x6,   {ADF_IDENTIFIER},     print_adf_identifier, below_adf_identifier);
Element* below_left_legend[] = {&adf_identifier_readout, nullptr};
Icon right_legend = icon(BMP_RIGHT_LEGEND, {113, 134}, 0x6,   2,      {NAV2_STATION_CODE, right_legend_image}, below_right_legend);
Element* below_adf_identifier[] = {&right_legend, nullptr};
StringElement nav2_identifier_readout = text({111, 141}, {20, 8, 3},        GREEN,  0x6,   {NAV2_IDENTIFIER},    print_nav2_identifier, below_nav2_identifier);
Element* below_right_legend[] = {&nav2_identifier_readout, nullptr};
Icon dme_legend   = icon(BMP_DME_LEGEND,   {113, 152}, 0x6,   2,      {0, dme_legend_image},                   below_dme_legend);
Element* below_nav2_identifier[] = {&dme_legend, nullptr};
StringElement nav2_distance_readout   = text({128, 150}, {25, 8, 5},        GREEN,  0x6,   {NAV2_DME_DISTANCE},  print_nav2_distance);
Element* below_dme_legend[] = {&nav2_distance_readout, nullptr};

namespace {
Element* root_list[] = {&background, nullptr};
}

// [SECTION] Mouse areas
//
// All above the screen, on the glare shield: the two selector keys, then the six mode keys.

namespace {
MouseArea mouse_areas[] = {
    area_parent(),
    //             x    y    w   h   cursor         click  action
    area_handler( 21, -68, 11, 11, CURSOR_ACTION, CLICK, left_selector_key),   // 1
    area_handler(105, -68, 11, 11, CURSOR_ACTION, CLICK, right_selector_key),  // 2
    area_handler( 18, -52, 14, 14, CURSOR_ACTION, CLICK, mode_key_0),          // 3
    area_handler( 35, -52, 14, 14, CURSOR_ACTION, CLICK, mode_key_1),          // 4
    area_handler( 52, -52, 14, 14, CURSOR_ACTION, CLICK, mode_key_2),          // 5
    area_handler( 69, -52, 14, 14, CURSOR_ACTION, CLICK, mode_key_3),          // 6
    area_handler( 86, -52, 14, 14, CURSOR_ACTION, CLICK, mode_key_4),          // 7
    area_handler(103, -52, 14, 14, CURSOR_ACTION, CLICK, mode_key_5),          // 8
    area_end_parent(),
    area_list_end(),
};

// [SECTION] Lifecycle and exports

const GaugeParts parts{&nd_gauge, &background, mouse_areas, standalone, sizeof standalone / sizeof standalone[0]};
}  // namespace

}  // namespace nd

TARVIK_STANDARD_GAUGE(nd_gauge, "TARVIK_ND", 153, nd::root_list, nd::parts)
