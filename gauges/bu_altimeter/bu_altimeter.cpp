// Standby altimeter: one hand that turns once per 1000 feet over a dial marked 0 to 9, a five-digit
// altitude readout, and the altimeter setting in hectopascals and in inches of mercury.
//
// Inputs:  ALTITUDE (feet), BAROMETRIC_SETTING_HPA (hectopascals), BAROMETRIC_SETTING (inches of
//          mercury), element sources.
// Outputs: none; no clickable area.
#include <cmath>

#include "tarvik/module.h"
#include "tarvik/records.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_DIAL = 4096;  // 65 x 64
constexpr int32_t BMP_HAND = 8192;  // 32 x 5, pointing along +x from its pivot (2,2)

constexpr double FEET_PER_TURN = 1000.0;

constexpr uint32_t TEXT_GREY = 0xC3C3C3;
constexpr uint32_t TEXT_GREEN = 0x40FF40;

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

constexpr records::Owner OWNER{&altimeter_gauge, altimeter_failures};
constexpr records::StaticImages<OWNER> image{};
constexpr records::Needles<OWNER> needle{};
constexpr records::Strings<OWNER> text{};

// The hand turns at once however far it has to go (0 degrees per update).
//                   bitmap    pivot     offset  flags  source                  table             degrees per update
Needle hand = needle(BMP_HAND, {32, 31}, {2, 2}, 0x7,   {ALTITUDE, hand_value}, {hand_table, 3}, 0);
Element* inch_children[] = {&hand, nullptr};
//                                       position  box         colour      flags  sources                   callback
StringElement altitude_readout    = text({20, 37}, {25, 9, 5}, TEXT_GREY,  0x4,   {ALTITUDE},               altitude_text);
StringElement hectopascal_readout = text({13, 25}, {16, 7, 4}, TEXT_GREEN, 0x4,   {BAROMETRIC_SETTING_HPA}, hectopascal_text);
StringElement inch_readout        = text({35, 25}, {20, 7, 5}, TEXT_GREEN, 0x4,   {BAROMETRIC_SETTING},     inch_text, inch_children);
Element* dial_children[] = {&altitude_readout, &hectopascal_readout, &inch_readout, nullptr};
StaticImage dial = image(BMP_DIAL, {0, 0}, 0x5, dial_children);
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
