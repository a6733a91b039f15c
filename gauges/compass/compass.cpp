// Standby magnetic compass: a horizontal card that slides behind a small window with a fixed lubber
// line, so that the window's centre shows the reading.
//
// Inputs:  MAGNETIC_COMPASS (degrees 0 to 360, element source).
// Outputs: none; no clickable area.
#include "tarvik/module.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_CARD = 4096;    // 331 x 15: N 33 30 W .. 3 N, 0.8 px per degree, falling to the right
constexpr int32_t BMP_WINDOW = 4099;  // 43 x 15: the window (1,1,1) and the lubber line; also the card's mask

constexpr double FULL_TURN_DEG = 360.0;

extern GaugeHeader compass_gauge;

// Callbacks

// How far the card has slid: the view starts 0.8 px per degree of (360 - reading) from the card's
// left edge. A reading outside 0..360, or one that is no number, shows N.
double card_value(TokenVar* reading) {
    const double c = FULL_TURN_DEG - reading->value.d;
    return c >= 0.0 && c <= FULL_TURN_DEG ? c : 0.0;
}

// Element records
const FailureEntry card_failures[] = {{12, 1}, {0, 0}};

MovingImage card{{KIND_MOVING_IMAGE, BMP_CARD, {0, 0}, {}, {0, 0}, &compass_gauge, 0, nullptr, card_failures, 0x4},
                 /*x*/ {{MAGNETIC_COMPASS}, card_value, /*min*/ 0.0, /*max*/ FULL_TURN_DEG}, 0,
                 /*y*/ {{0}, nullptr, 0.0, 0.0}};
Element* window_children[] = {&card, nullptr};
StaticImage window{{KIND_STATIC_IMAGE, BMP_WINDOW, {0, 0}, {}, {0, 0}, &compass_gauge, 0, window_children, nullptr, 0x0}};
Element* root_list[] = {&window};

// Mouse areas: the framing records only
MouseArea mouse_areas[] = {
    area_parent(),
    area_end_parent(),
    area_list_end(),
};

// Lifecycle and exports
const GaugeParts compass{&compass_gauge, &window, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(compass_gauge, "TARVIK_COMPASS", 43, root_list, compass)
