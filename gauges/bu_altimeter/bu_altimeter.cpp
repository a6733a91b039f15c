// Standby altimeter: one hand that turns once per 1000 feet over a dial marked 0 to 9, a five-digit
// altitude readout, and the altimeter setting in hectopascals and in inches of mercury.
//
// Inputs:  ALTITUDE (feet), BAROMETRIC_SETTING_HPA (hectopascals), BAROMETRIC_SETTING (inches of
//          mercury), element sources.
// Outputs: none; no clickable area.
#include <cmath>

#include "tarvik/module.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_DIAL = 4096;  // 65 x 64
constexpr int32_t BMP_HAND = 8192;  // 32 x 5, pointing along +x from its pivot (2,2)

constexpr double FEET_PER_TURN = 1000.0;

constexpr uint32_t TEXT_GREY = 0xC3C3C3;
constexpr uint32_t TEXT_GREEN = 0x40FF40;
constexpr uint32_t DIAL_NAVY = 0x800000;
constexpr uint32_t NO_HIGHLIGHT = 0x5C5C5C;

extern GaugeHeader altimeter_gauge;
extern StringElement altitude_readout, hectopascal_readout, inch_readout;

// Below sea level the readout shows 0, and so does the hand; a reading that is no number counts as 0.
double altitude_at_or_above_zero(double feet) { return feet >= 0.0 ? feet : 0.0; }

// Callbacks
double altitude_text(TokenValue altitude) {
    const double r = altitude_at_or_above_zero(altitude.d);
    print_text(altitude_readout, "%5d", to_int32(r));
    return r;
}

double hectopascal_text(TokenValue setting) {
    print_text(hectopascal_readout, "%4d", to_int32(setting.d));
    return setting.d;
}

double inch_text(TokenValue setting) {
    print_text_c(inch_readout, "%.2f", setting.d);
    return setting.d;
}

// Whole feet within the current thousand, 0 to 999. Taken in doubles, so that an altitude beyond the
// 32-bit range still gives its place on the dial.
double hand_value(TokenVar* altitude) {
    const double feet = std::trunc(altitude_at_or_above_zero(altitude->value.d));
    return std::isfinite(feet) ? std::fmod(feet, FEET_PER_TURN) : 0.0;
}

// Element records
const FailureEntry altimeter_failures[] = {{1, 3}, {0, 0}};

// The hand runs a full turn: the 1000 row lies where the 0 row does, a turn further on.
const NonlinearityEntry hand_table[] = {
    {32,  3,    0.0}, {32, 60,  500.0}, {32,  3, 1000.0},
};

constexpr Element header(int32_t kind, int32_t resource, PixelPoint position, PixelPoint offset, uint32_t flags,
                         Element** children) {
    return {kind, resource, position, {}, offset, &altimeter_gauge, 0, children, altimeter_failures, flags, 0, 0};
}

constexpr StringElement readout(PixelPoint position, Element** children, int32_t source1, StringCallback callback,
                                int32_t w, int32_t h, int32_t chars, uint32_t colour) {
    return {header(KIND_STRING, -1, position, {0, 0}, 0x4, children),
            {{source1}, {0}, {0}},
            callback, nullptr, 0, w, h, {}, colour, DIAL_NAVY, NO_HIGHLIGHT, {}, "Small Fonts", 400, 1, 0x25, chars, 0,
            nullptr};
}

Needle hand{header(KIND_NEEDLE, BMP_HAND, {32, 31}, {2, 2}, 0x7, nullptr), {ALTITUDE}, hand_value, {}, hand_table, 3,
            /*max degrees per update: turns at once*/ 0};
Element* inch_children[] = {&hand, nullptr};
//                                         position  children       source                  callback          box     chars colour
StringElement altitude_readout    = readout({20, 37}, nullptr,       ALTITUDE,               altitude_text,    25, 9, 5,    TEXT_GREY);
StringElement hectopascal_readout = readout({13, 25}, nullptr,       BAROMETRIC_SETTING_HPA, hectopascal_text, 16, 7, 4,    TEXT_GREEN);
StringElement inch_readout        = readout({35, 25}, inch_children, BAROMETRIC_SETTING,     inch_text,        20, 7, 5,    TEXT_GREEN);
Element* dial_children[] = {&altitude_readout, &hectopascal_readout, &inch_readout, nullptr};
StaticImage dial{header(KIND_STATIC_IMAGE, BMP_DIAL, {0, 0}, {0, 0}, 0x5, dial_children)};
Element* root_list[] = {&dial};

// Mouse areas: the framing records only
MouseArea mouse_areas[] = {
    area_parent(),
    area_end_parent(),
    area_list_end(),
};

// Lifecycle and exports
const GaugeParts altimeter{&altimeter_gauge, &dial, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(altimeter_gauge, "TARVIK_BU_ALTIMETER", 65, root_list, altimeter)
