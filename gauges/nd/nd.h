// The navigation display's shared declarations: bitmap numbers, module globals, standalone host
// variables, the elements the callbacks hide and show, and the callbacks and key handlers. The
// globals and records are defined in nd.cpp; the compass-mode callbacks in compass.cpp, the text
// readouts, speeds and wind in readouts.cpp.
#pragma once

#include "tarvik/module.h"

namespace nd {

using namespace tarvik;

// [SECTION] Bitmaps (an icon's images follow its number in steps of 3; a sprite's mask lies 3 above it)

constexpr int32_t BMP_BACKGROUND = 256;          // 153 x 159, uniform navy
constexpr int32_t BMP_MODE_IMAGE = 5120;         // 148 x 155, 6 images: compass frame and five pictures
constexpr int32_t BMP_ROSE = 4112;               // 95 x 95, 0 at the top, graduations clockwise
constexpr int32_t BMP_COURSE_POINTER = 4128;     // 73 x 11, along +x, tail left, head right, gap between
constexpr int32_t BMP_DEVIATION_SCALE = 4144;    // 5 x 51, four dots in a vertical strip
constexpr int32_t BMP_TO_FROM = 4160;            // 8 x 15, triangle pointing along +x
constexpr int32_t BMP_DEVIATION_BAR = 4176;      // 256 x 256 texture, mask 4179 (76 x 76)
constexpr int32_t BMP_HEADING_MARKER = 4192;     // 9 x 4, magenta
constexpr int32_t BMP_RIGHT_BEARING = 4208;      // 7 x 103, green, doubled
constexpr int32_t BMP_FAILURE_CROSS = 4224;      // 30 x 30, red X
constexpr int32_t BMP_LEFT_BEARING = 4240;       // 7 x 103, cyan, hollow
constexpr int32_t BMP_GLIDESLOPE_BLANK = 4352;   // 12 x 99, navy strip, 1 image
constexpr int32_t BMP_GLIDESLOPE_SCALE = 4368;   // 12 x 99, GS, four dots and a centre mark
constexpr int32_t BMP_GLIDESLOPE_POINTER = 4384; // 6 x 10
constexpr int32_t BMP_WIND_ARROW = 4608;         // 7 x 21
constexpr int32_t BMP_SELECTOR_LEVER = 4864;     // 3 x 5, 2 images: down, up
constexpr int32_t BMP_LEFT_LEGEND = 5136;        // 18 x 5, 2 images: blank, ADF L
constexpr int32_t BMP_RIGHT_LEGEND = 5152;       // 19 x 5, 2 images: blank, VOR R
constexpr int32_t BMP_DME_LEGEND = 5168;         // 13 x 5, 2 images: blank, DME

// [SECTION] Module globals (initial values in nd.cpp; no lifecycle routine resets them)

extern double nd_mode;           // 0.0 compass, 1.0 .. 5.0 the fixed pictures
extern double nd_left_pointer;   // 1.0 shows the ADF pointer
extern double nd_right_pointer;  // 1.0 shows the navigation receiver 2 pointer
extern double nd_heading;        // degrees, the last HEADING, stored by the compass rose
extern double course_angle;      // degrees, the course pointer's angle
extern double nd_course;         // degrees, the last NAV1_COURSE, copied by the course pointer
extern double to_from_state;     // 0 no signal, 1 TO, 2 FROM
extern double nav1_station_code; // low 32 bits of NAV1_STATION_CODE, unsigned; 8 no station, odd DME
extern double nav2_station_code; // the same for receiver 2
extern double true_airspeed;     // knots
extern double true_heading;      // degrees

// [SECTION] Standalone host variables, refreshed at the start of every update

extern TokenVar nav1_glideslope_available;
extern TokenVar heading_true;
extern TokenVar wind_velocity_east;   // metres per second
extern TokenVar wind_velocity_north;  // metres per second
extern TokenVar on_ground;

// [SECTION] Elements the callbacks read or hide and show

extern Needle compass_rose;
extern Needle deviation_scale;
extern Needle course_pointer;
extern Needle to_from_arrow;
extern Sprite deviation_bar;
extern Needle heading_marker;
extern StaticImage failure_cross;
extern Needle right_bearing_pointer;
extern Needle left_bearing_pointer;
extern StringElement heading_readout;
extern StaticImage glideslope_scale;
extern Slider glideslope_pointer;
extern Icon glideslope_blank;
extern StringElement ground_speed_readout;
extern StringElement true_airspeed_readout;
extern StringElement wind_readout;
extern Needle wind_arrow;
extern StringElement nav1_distance_legend;
extern StringElement nav1_distance_readout;
extern StringElement course_readout;
extern StringElement nav1_frequency_readout;
extern StringElement nav1_identifier_readout;
extern StringElement adf_identifier_readout;
extern StringElement nav2_identifier_readout;
extern StringElement nav2_distance_readout;

// The mode gate: every compass-mode element shows only in mode 0.
inline bool compass_mode() { return nd_mode == 0.0; }

// [SECTION] Callbacks, in element order

// Modes, compass, pointers and glideslope (compass.cpp)
double mode_image(TokenVar*);
double rose_angle(TokenVar* heading);
double deviation_scale_angle(TokenVar*);
double course_pointer_angle(TokenVar* course);
double to_from_angle(TokenVar* to_from);
double deviation_bar_y(TokenVar* deviation);
double deviation_bar_angle(TokenVar*);
double heading_marker_angle(TokenVar* selected_heading);
double right_bearing_angle(TokenVar* bearing);
double left_bearing_angle(TokenVar* bearing);
double glideslope_pointer_y(TokenVar* deviation);
double glideslope_blank_image(TokenVar*);
double right_lever_image(TokenVar*);
double left_lever_image(TokenVar*);
int32_t left_selector_key(PixelPoint*, uint32_t);
int32_t right_selector_key(PixelPoint*, uint32_t);
int32_t mode_key_0(PixelPoint*, uint32_t);
int32_t mode_key_1(PixelPoint*, uint32_t);
int32_t mode_key_2(PixelPoint*, uint32_t);
int32_t mode_key_3(PixelPoint*, uint32_t);
int32_t mode_key_4(PixelPoint*, uint32_t);
int32_t mode_key_5(PixelPoint*, uint32_t);

// Readouts, speeds and wind (readouts.cpp)
double print_heading(TokenValue);
double print_ground_speed(TokenValue altitude_metres);
double print_true_airspeed(TokenValue);
double print_wind(TokenValue wind_direction);
double wind_arrow_angle(TokenVar* wind_direction);
double print_nav1_distance_legend(TokenValue station_code);
double print_nav1_distance(TokenValue distance);
double print_course(TokenValue);
double print_nav1_frequency(TokenValue frequency);
double print_nav1_identifier(TokenValue identifier);
double left_legend_image(TokenVar*);
double print_adf_identifier(TokenValue identifier);
double right_legend_image(TokenVar* station_code);
double print_nav2_identifier(TokenValue identifier);
double dme_legend_image(TokenVar*);
double print_nav2_distance(TokenValue distance);

}  // namespace nd
