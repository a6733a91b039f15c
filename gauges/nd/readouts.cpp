// The compass mode's text readouts and the computations behind them: heading and course, receiver 1
// frequency, identifier and distance, the bearing pointers' legends with their stations, true
// airspeed and ground speed from altitude, indicated airspeed, true heading and the wind vector, and
// the wind readout and arrow.
//
// Inputs:  ALTITUDE_METRES (metres), AIRSPEED and WIND_SPEED (knots), WIND_DIRECTION (degrees, where
//          the wind blows from), NAV1_DME_DISTANCE and NAV2_DME_DISTANCE (nautical miles),
//          NAV1_FREQUENCY (four BCD digits of MHz - 100), NAV1_STATION_CODE and NAV2_STATION_CODE
//          (32-bit: 8 no station, odd with distance), NAV1_IDENTIFIER, NAV2_IDENTIFIER and
//          ADF_IDENTIFIER (text), element sources; HEADING_TRUE (degrees), WIND_VELOCITY_EAST and
//          WIND_VELOCITY_NORTH (metres per second), ON_GROUND (1.0 on the ground), standalone.
// Outputs: texts, legend images and hidden flags; true_airspeed, true_heading and the two station
//          codes for the elements after their writers.
#include <cmath>

#include "nd.h"

namespace nd {

namespace {

constexpr double FEET_PER_METRE = 3.2804;
constexpr double RADIANS_PER_DEGREE = 0.017453292519944444;
constexpr double KNOTS_PER_METRE_PER_SECOND = 1.94384;
constexpr double NO_STATION = 8.0;

// Above 26000 ft the factor grows as a power of the altitude; below, linearly. The two forms do not
// meet: at 26000 ft the factor jumps from 1.4056 to 1.4727.
constexpr double POWER_LAW_ABOVE_FT = 26000.0;

void gate(Element& e) { set_hidden(e, !compass_mode()); }

// A station code as the host gives it: the low 32 bits of the value, unsigned.
double station_code(const TokenValue& v) { return static_cast<double>(static_cast<uint32_t>(v.i)); }

bool has_distance(double code) { return std::fmod(std::trunc(code), 2.0) == 1.0; }

// Tenths up to 99.9 nm, whole miles beyond; receiver 2's whole miles carry a trailing blank.
void print_distance(StringElement& e, double d, bool trailing_blank) {
    if (!(d > 99.9)) print_text_c(e, "%.1f", d);
    else if (trailing_blank) print_text(e, "%3d ", to_int32(d));
    else print_text(e, "%3d", to_int32(d));
}

}  // namespace

// [SECTION] Heading

double print_heading(TokenValue) {
    gate(heading_readout);
    const int32_t n = to_int32(nd_heading);
    print_text(heading_readout, "%03d", n);
    return n;
}

// [SECTION] True airspeed and ground speed
//
// Computed on every update in every mode, so the true airspeed readout and the wind arrow, later in
// the walk, always read this update's values.

double print_ground_speed(TokenValue altitude_metres) {
    const double altitude_ft = altitude_metres.d * FEET_PER_METRE;
    const double k = altitude_ft > POWER_LAW_ABOVE_FT ? std::pow(1.015, altitude_ft * 0.001) : 1.0 + 0.0000156 * altitude_ft;
    true_airspeed = k * ground_speed_readout.source[1].value.d;

    true_heading = heading_true.value.d;
    const double r = true_heading * RADIANS_PER_DEGREE;
    const double east_kt = wind_velocity_east.value.d * KNOTS_PER_METRE_PER_SECOND + true_airspeed * std::sin(r);
    const double north_kt = wind_velocity_north.value.d * KNOTS_PER_METRE_PER_SECOND + true_airspeed * std::cos(r);
    double ground_speed = std::sqrt(std::pow(east_kt, 2) + std::pow(north_kt, 2));
    if (ground_speed > 999.0) ground_speed = 999.0;
    if (ground_speed < 0.0) ground_speed = 0.0;

    gate(ground_speed_readout);
    if (compass_mode()) print_text(ground_speed_readout, "GS%3d", to_int32(ground_speed));
    return ground_speed;
}

double print_true_airspeed(TokenValue) {
    const bool shown = compass_mode() && true_airspeed > 100.0;
    set_hidden(true_airspeed_readout, !shown);
    if (shown) print_text(true_airspeed_readout, "TAS%3d", to_int32(true_airspeed));
    return true_airspeed;
}

// [SECTION] Wind, shown only in the air

double print_wind(TokenValue wind_direction) {
    const bool shown = compass_mode() && on_ground.value.d == 0.0;
    set_hidden(wind_readout, !shown);
    if (shown)
        print_text(wind_readout, "%03d'/%3d", to_int32(wind_direction.d), to_int32(wind_readout.source[1].value.d));
    return wind_direction.d;
}

// Points where the wind blows to, relative to the nose. Only an angle above 360 is reduced.
double wind_arrow_angle(TokenVar* wind_direction) {
    set_hidden(wind_arrow, !(compass_mode() && on_ground.value.d == 0.0));
    double a = wind_direction->value.d + 180.0 - true_heading;
    if (a > 360.0) a -= 360.0;
    return a;
}

// [SECTION] Receiver 1

// Runs first of the receiver 1 readouts, so the others use this update's station code.
double print_nav1_distance_legend(TokenValue code) {
    nav1_station_code = station_code(code);
    set_hidden(nav1_distance_legend, !(compass_mode() && has_distance(nav1_station_code)));
    print_text(nav1_distance_legend, "DME");
    return nav1_station_code;
}

double print_nav1_distance(TokenValue distance) {
    const bool shown = compass_mode() && has_distance(nav1_station_code);
    set_hidden(nav1_distance_readout, !shown);
    if (shown) print_distance(nav1_distance_readout, distance.d, false);
    return distance.d;
}

double print_course(TokenValue) {
    gate(course_readout);
    const int32_t n = to_int32(nd_course);
    print_text(course_readout, "%03d", n);
    return n;
}

// The low 16 bits hold four BCD digits of (MHz - 100), the highest nibble first: 0x1090 is 110.90.
double print_nav1_frequency(TokenValue frequency) {
    const uint32_t bcd = static_cast<uint32_t>(frequency.i) & 0xFFFFu;
    const double mhz = 100.0 + 10.0 * bcd_digit(bcd, 3) + bcd_digit(bcd, 2) + 0.1 * bcd_digit(bcd, 1) +
                       0.01 * bcd_digit(bcd, 0);
    gate(nav1_frequency_readout);
    print_text_c(nav1_frequency_readout, "%.2f", mhz);
    return mhz;
}

// The identifier is the host's text: a null pointer prints as nothing, a long one is cut.
double print_nav1_identifier(TokenValue identifier) {
    set_hidden(nav1_identifier_readout, !(compass_mode() && nav1_station_code != NO_STATION));
    print_text(nav1_identifier_readout, "%s", text_of(identifier));
    return nav1_station_code;
}

// [SECTION] Bearing pointer legends and stations

double left_legend_image(TokenVar*) {
    if (!compass_mode()) return -1.0;
    return nd_left_pointer == 1.0 ? 1.0 : 0.0;
}

double print_adf_identifier(TokenValue identifier) {
    set_hidden(adf_identifier_readout, !(compass_mode() && nd_left_pointer == 1.0));
    print_text(adf_identifier_readout, "%s", text_of(identifier));
    return nd_left_pointer;
}

// Stores receiver 2's station code, in every mode, before the readouts that follow.
double right_legend_image(TokenVar* code) {
    nav2_station_code = station_code(code->value);
    if (!compass_mode()) return -1.0;
    return nd_right_pointer == 1.0 ? 1.0 : 0.0;
}

double print_nav2_identifier(TokenValue identifier) {
    set_hidden(nav2_identifier_readout, !(compass_mode() && nd_right_pointer == 1.0));
    print_text(nav2_identifier_readout, "%s", text_of(identifier));
    return nd_right_pointer;
}

double dme_legend_image(TokenVar*) {
    if (!compass_mode()) return -1.0;
    if (nd_right_pointer != 1.0) return 0.0;
    return has_distance(nav2_station_code) ? 1.0 : 0.0;
}

double print_nav2_distance(TokenValue distance) {
    const bool shown = compass_mode() && nd_right_pointer == 1.0 && has_distance(nav2_station_code);
    set_hidden(nav2_distance_readout, !shown);
    if (shown) print_distance(nav2_distance_readout, distance.d, true);
    return distance.d;
}

}  // namespace nd
