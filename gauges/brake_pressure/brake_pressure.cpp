// Brake pressure indicator: a small dial marked 0 to 3 thousand psi whose pressure comes from the two
// engines' pressure sources, less what the brakes are using, with an amber light when it runs low.
//
// Inputs:  ENGINE1_OIL_PRESSURE, ENGINE2_OIL_PRESSURE (host units, one thousand psi per 5000 of
//          their sum), BRAKE_POSITION (host units, one thousand psi per 38550), element source.
// Outputs: none; no clickable area.
#include "tarvik/module.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_BACKGROUND = 4096;  // 190 x 52: the dial at the left, panel art to the right
constexpr int32_t BMP_POINTER = 4112;     // 15 x 9: hub and pointer along +x
constexpr int32_t BMP_LOW_LIGHT = 4128;   // 23 x 10: the lit low-pressure light

// The double just below 0.0002 and 1 / 38550, both written to the last digit: the readings at the
// marks depend on these exact factors.
constexpr double PSI_K_PER_SOURCE_UNIT = 0.00019999999999999998;
constexpr double PSI_K_PER_BRAKE_UNIT = 2.5940337224383918e-05;
constexpr double SOURCE_PSI_K_MAX = 2.4;
constexpr double LOW_PRESSURE_PSI_K = 1.0;

// Standalone variables
TokenVar engine1_oil_pressure{ENGINE1_OIL_PRESSURE};
TokenVar engine2_oil_pressure{ENGINE2_OIL_PRESSURE};
TokenVar* const standalone[] = {&engine1_oil_pressure, &engine2_oil_pressure};

// Module globals
double brake_pressure = 0.0;  // thousands of psi, written by the pointer, read by the light after it

// Callbacks
double pressure_callback(TokenVar* brake_position) {
    double s = (engine1_oil_pressure.value.d + engine2_oil_pressure.value.d) * PSI_K_PER_SOURCE_UNIT;
    if (s > SOURCE_PSI_K_MAX) s = SOURCE_PSI_K_MAX;
    double p = s - brake_position->value.d * PSI_K_PER_BRAKE_UNIT;
    if (p < 0.0) p = 0.0;
    brake_pressure = p;
    return p;
}

// The light is the pointer's child, so it sees the pressure of this very update.
double low_light_callback(TokenVar*) { return brake_pressure > LOW_PRESSURE_PSI_K ? -1.0 : 0.0; }

extern GaugeHeader brake_gauge;

// Element records
const NonlinearityEntry pressure_dial[] = {
    {31, 29, 0.0, 0}, {24, 43, 1.0, 0}, {12, 44, 2.0, 0}, {6, 32, 3.0, 0},
};

Icon low_light{{KIND_ICON, BMP_LOW_LIGHT, {8, 2}, {}, {0, 0}, &brake_gauge, 0, nullptr, nullptr, 0x7},
               /*source*/ {0}, low_light_callback, {}, /*images*/ 1};
Element* pointer_children[] = {&low_light, nullptr};
Needle pointer{{KIND_NEEDLE, BMP_POINTER, {19, 32}, {}, {4, 4}, &brake_gauge, 0, pointer_children, nullptr, 0x7},
               {BRAKE_POSITION}, pressure_callback, {}, pressure_dial, 4, /*max deg per update*/ 6};
Element* background_children[] = {&pointer, nullptr};
StaticImage background{{KIND_STATIC_IMAGE, BMP_BACKGROUND, {0, 0}, {}, {0, 0}, &brake_gauge, 0, background_children, nullptr, 0x5}};
Element* root_list[] = {&background};

// Mouse areas: the framing records only
MouseArea mouse_areas[] = {
    area_parent(),
    area_end_parent(),
    area_list_end(),
};

// Lifecycle and exports
const GaugeParts brake{&brake_gauge, &background, mouse_areas, standalone, 2};
TARVIK_STANDARD_GAUGE(brake_gauge, "TARVIK_BRAKE_PRESSURE", 190, root_list, brake)
