// Standby airspeed indicator: a pointer on a non-linear 30 to 400 knot dial, a three-digit airspeed
// readout, and a reference speed (a magenta marker on the rim with its own readout) that the pilot
// steps with two click areas and shows or hides with a third.
//
// Inputs:  AIRSPEED (knots, element source of the readout and the pointer).
// Outputs: none to the host; the clicks change the reference speed and its display latch.
#include "speed_dial.h"
#include "tarvik/module.h"
#include "tarvik/records.h"

using namespace tarvik;
using namespace bu_speed;

// Bitmaps
constexpr int32_t BMP_DIAL = 4096;              // 65 x 68
constexpr int32_t BMP_POINTER = 8192;           // 32 x 5: hub ring at the pivot, arrow along +x
constexpr int32_t BMP_REFERENCE_MARKER = 8208;  // 4 x 5: magenta chevron, 28 px out from its pivot

constexpr double DIAL_MIN_KT = 30.0;
constexpr double DIAL_MAX_KT = 400.0;
constexpr double POINTER_REST_KT = 0.0;  // the table row the pointer rests on below the dial's range

constexpr uint32_t TEXT_GREY = 0xC3C3C3;
constexpr uint32_t TEXT_MAGENTA = 0xFF00FF;

// Module globals
double reference_speed = 30.0;  // knots, whole, 30 .. 400; kept for the life of the module
int32_t reference_latch = 1;    // 1: the reference marker and its readout are shown

extern GaugeHeader speed_gauge;
extern StringElement airspeed_readout, reference_readout;
extern Needle reference_marker;

// Callbacks
double airspeed_text(TokenValue airspeed) {
    // Below the dial's range (and for a reading that is no number at all) the readout holds at 30.
    const double r = airspeed.d >= DIAL_MIN_KT ? airspeed.d : DIAL_MIN_KT;
    print_text(airspeed_readout, "%3d", to_int32(r));
    return r;
}

double airspeed_pointer_value(TokenVar* airspeed) {
    const double v = airspeed->value.d;
    if (v > DIAL_MAX_KT) return DIAL_MAX_KT;
    if (v >= DIAL_MIN_KT) return v;
    return POINTER_REST_KT;  // below 30 knots, or no number: the pointer rests at the top of the dial
}

double reference_text(TokenValue) {
    if (reference_latch == 1) {
        show(reference_readout);
        print_text(reference_readout, "%3d", to_int32(reference_speed));
    } else {
        hide(reference_readout);
    }
    return reference_speed;
}

double reference_marker_value(TokenVar*) {
    set_hidden(reference_marker, reference_latch != 1);
    return reference_speed;
}

// Element records
const FailureEntry speed_failures[] = {{1, 3}, {0, 0}};

constexpr records::Owner OWNER{&speed_gauge, speed_failures};
constexpr records::StaticImages<OWNER> image{};
constexpr records::Needles<OWNER> needle{};
constexpr records::Strings<OWNER> text{};

//                                     position  box         colour        flags  sources    callback
StringElement reference_readout = text({ 4,  0}, {12, 7, 3}, TEXT_MAGENTA, 0x6,   {},        reference_text);
//                                 bitmap                pivot          offset    flags  source                              table                          degrees per update
Needle reference_marker   = needle(BMP_REFERENCE_MARKER, MARKER_PIVOT,  {-28, 2}, 0x7,   {0, reference_marker_value},        {REFERENCE_TABLE, TABLE_ROWS}, 10);
Element* pointer_children[] = {&reference_readout, &reference_marker, nullptr};
Needle airspeed_pointer   = needle(BMP_POINTER,          POINTER_PIVOT, {  2, 2}, 0x7,   {AIRSPEED, airspeed_pointer_value}, {AIRSPEED_TABLE, TABLE_ROWS},  10, pointer_children);
Element* readout_children[] = {&airspeed_pointer, nullptr};
StringElement airspeed_readout  = text({25, 16}, {15, 9, 3}, TEXT_GREY,    0x4,   {AIRSPEED}, airspeed_text, readout_children);
Element* dial_children[] = {&airspeed_readout, nullptr};
StaticImage dial = image(BMP_DIAL, {0, 0}, 0x5, dial_children);
Element* root_list[] = {&dial};

// Mouse areas
int32_t reference_down(PixelPoint*, uint32_t) {
    if (reference_speed > DIAL_MIN_KT) reference_speed -= 1.0;
    return 1;
}

int32_t reference_up(PixelPoint*, uint32_t) {
    if (reference_speed < DIAL_MAX_KT) reference_speed += 1.0;
    return 1;
}

int32_t reference_toggle(PixelPoint*, uint32_t) {
    reference_latch = reference_latch == 1 ? 0 : 1;
    return 1;
}

// The increment and toggle boxes share the column x 10; the host takes the first box in list order.
MouseArea mouse_areas[] = {
    area_parent(),
    area_handler(-6, 59,  6, 11, CURSOR_DECREMENT, CLICK | CLICK_STEP, reference_down),
    area_handler(10, 59,  6, 11, CURSOR_INCREMENT, CLICK | CLICK_STEP, reference_up),
    area_handler( 0, 59, 11, 11, CURSOR_ACTION,    CLICK,              reference_toggle),
    area_end_parent(),
    area_list_end(),
};

// Lifecycle and exports
const GaugeParts speed{&speed_gauge, &dial, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(speed_gauge, "TARVIK_BU_SPEED", 65, root_list, speed)
