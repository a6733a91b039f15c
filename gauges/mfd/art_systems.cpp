// The pages that show systems through marks and symbols: flight controls, electrical, gear and doors,
// with their marks and symbols. Positions are the elements' own.
#include <string>

#include "art_parts.h"

namespace mfd_art {

using namespace art;

// [SECTION] Flight-control page

namespace {
// A vertical scale for a mark that rests with its middle row on y 36 (aileron) or 82 (elevator) and
// travels 11 px either way; the ticks point away from the mark's side.
void vertical_scale(Canvas& c, int x, int mid_y, bool ticks_right) {
    c.fill_rect(x, mid_y - 12, 1, 25, LINE);
    for (int dy : {-11, 0, 11}) c.fill_rect(ticks_right ? x : x - 2, mid_y + dy, 3, 1, LINE);
}

void line(Canvas& c, int x0, int y0, int x1, int y1, Colour k) { c.line(x0, y0, x1, y1, k); }
}  // namespace

Canvas flight_control_page() {
    Canvas c = screen();
    // A faint plan view of the aircraft behind the scales.
    c.rect(69, 26, 11, 53, DARK_GREY);
    line(c, 69, 36, 44, 30, DARK_GREY);
    line(c, 69, 46, 44, 46, DARK_GREY);
    line(c, 79, 36, 104, 30, DARK_GREY);
    line(c, 79, 46, 104, 46, DARK_GREY);
    line(c, 69, 70, 58, 75, DARK_GREY);
    line(c, 79, 70, 90, 75, DARK_GREY);

    label_centred(c, 74, 5, "SPOILERS");
    c.rect(20, 13, 107, 12, DARK_GREY);  // framed behind the spoiler symbol
    vertical_scale(c, 10, 36, true);
    vertical_scale(c, 40, 36, true);
    vertical_scale(c, 106, 36, false);
    vertical_scale(c, 136, 36, false);
    label_centred(c, 10, 51, "L AIL");
    label_centred(c, 40, 51, "L FLPRN");
    label_centred(c, 106, 51, "R FLPRN");
    label_centred(c, 136, 51, "R AIL");

    vertical_scale(c, 53, 82, true);
    vertical_scale(c, 93, 82, false);
    label_centred(c, 53, 60, "L ELEV");
    label_centred(c, 93, 60, "R ELEV");

    // The rudder scale under its mark, which rests at x 72 to 74 and travels 14 px either way.
    c.fill_rect(58, 95, 31, 1, LINE);
    for (int x : {59, 73, 87}) c.fill_rect(x, 96, 1, 2, LINE);
    label_centred(c, 74, 83, "RUDDER");

    label(c, 6, 64, "STAB");
    readout_box_tenths(c, 6, 73, 19, 5, 8);

    label_centred(c, 124, 67, "RUDDER TRIM");
    c.rect(110, 75, 28, 11, BOX);
    label_centred(c, 124, 78, "00.0", WHITE);
    return c;
}

// Surface marks: a 4 x 3 wedge pointing at its scale, right for the left marks, left for the right.
Canvas surface_mark(bool left) {
    Canvas c(4, 3, BLACK);
    if (left) c.fill_polygon({{0, 0}, {4, 1.5}, {0, 3}}, ACTIVE);
    else c.fill_polygon({{4, 0}, {0, 1.5}, {4, 3}}, ACTIVE);
    return c;
}

// The rudder mark points down at the rudder scale.
Canvas rudder_mark() {
    Canvas c(3, 4, BLACK);
    c.fill_polygon({{0, 0}, {3, 0}, {1.5, 4}}, ACTIVE);
    return c;
}

// Seven segments per wing either side of the fuselage: outlines (stowed), hatched (moving), filled
// green (fully up).
Canvas spoilers(int image) {
    Canvas c = crop(flight_control_page(), 21, 14, 105, 10);
    for (int i = 0; i < 14; ++i) {
        const int x = i < 7 ? i * 7 : 56 + (i - 7) * 7;
        if (image == 2) c.fill_rect(x, 0, 6, 10, ACTIVE);
        if (image == 1) c.hatch(x, 0, 6, 10, 3, 1, ACTIVE);
        c.rect(x, 0, 6, 10, image == 0 ? INACTIVE : ACTIVE);
    }
    return c;
}

// [SECTION] Electrical page

namespace {
void bus_box(Canvas& c, int x, int y, int w, const char* name) {
    c.rect(x, y, w, 9, BOX);
    label_centred(c, x + w / 2 + 1, y + 2, name, WHITE);
}

void breaker(Canvas& c, int cx, int cy) {
    c.fill_circle(cx, cy, 3, SCREEN);
    c.circle(cx, cy, 3, ACTIVE);
}
}  // namespace

Canvas electrical_page() {
    Canvas c = screen();
    // External power and the APU generator feed the tie bus.
    label(c, 2, 1, "PRI EXT PWR");
    label_right(c, 146, 1, "SEC EXT PWR");
    label_centred(c, 74, 1, "APU GEN");
    for (int x : {20, 74, 128}) {
        c.fill_rect(x, 8, 1, 8, LINE);
        breaker(c, x, 10);
    }
    c.fill_rect(10, 16, 129, 1, LINE);
    breaker(c, 44, 16);
    breaker(c, 104, 16);
    label_centred(c, 44, 20, "L BUS TIE");
    label_centred(c, 104, 20, "R BUS TIE");
    // Main buses, their utility buses and the transfer buses below.
    for (int x : {10, 138}) c.fill_rect(x, 16, 1, 12, LINE);
    bus_box(c, 2, 28, 39, "L MAIN");
    bus_box(c, 108, 28, 39, "R MAIN");
    label(c, 14, 40, "L UTIL");
    label_right(c, 134, 40, "R UTIL");
    c.fill_rect(41, 32, 17, 1, LINE);
    c.fill_rect(58, 32, 1, 18, LINE);
    c.fill_rect(90, 32, 18, 1, LINE);
    c.fill_rect(90, 32, 1, 18, LINE);
    bus_box(c, 44, 50, 29, "L XFR");
    bus_box(c, 76, 50, 29, "R XFR");
    // Generator controls under the main buses, their drives below.
    for (int x : {9, 139}) c.fill_rect(x, 37, 1, 22, LINE);
    label(c, 16, 61, "L GEN CTRL");
    label_right(c, 133, 61, "R GEN CTRL");
    for (int x : {9, 139}) c.fill_rect(x, 69, 1, 3, LINE);
    bus_box(c, 2, 72, 25, "DRIVE");
    bus_box(c, 122, 72, 25, "DRIVE");
    // The backup generator's two boxes, which the backup bus line joins to the transfer buses.
    for (int x : {58, 89}) {
        c.fill_rect(x, 59, 1, 4, LINE);
        c.fill_rect(x, 71, 1, 1, LINE);
    }
    bus_box(c, 52, 72, 13, "L");
    bus_box(c, 83, 72, 13, "R");
    label_centred(c, 74, 83, "BACKUP GEN");
    // The APU battery with its fixed figures.
    c.rect(98, 81, 48, 18, DARK_GREY);
    label(c, 100, 82, "APU BAT");
    label(c, 100, 88, "VOLTS 28", WHITE);
    label(c, 100, 94, "AMPS  13", WHITE);
    return c;
}

// A generator control breaker: open (a bar across) or closed on line (a bar along, green).
Canvas generator_control(bool on_line) {
    Canvas c = crop(electrical_page(), 5, 59, 9, 10);
    const Colour k = on_line ? ACTIVE : INACTIVE;
    c.fill_rect(0, 0, 9, 10, SCREEN);
    c.rect(0, 0, 9, 10, k);
    if (on_line) c.fill_rect(4, 1, 1, 8, k);
    else c.fill_rect(1, 4, 7, 1, k);
    return c;
}

// From each transfer bus down to its backup generator box, joined across.
Canvas backup_bus(bool active) {
    Canvas c = crop(electrical_page(), 56, 63, 36, 8);
    const Colour k = active ? ACTIVE : INACTIVE;
    const int w = active ? 2 : 1;
    c.fill_rect(2, 0, w, 8, k);
    c.fill_rect(33, 0, w, 8, k);
    c.fill_rect(2, 3, 32, w, k);
    return c;
}

// [SECTION] Gear page

namespace {
void tyre(Canvas& c, int x, int y, int h, const char* brake_temp) {
    c.rect(x, y, 11, h, LINE);
    label_centred(c, x + 6, y + h / 2 - 2, brake_temp, WHITE);
}
}  // namespace

Canvas gear_page() {
    Canvas c = screen();
    // Nose gear: two tyres over the door.
    tyre(c, 60, 3, 15, "1");
    tyre(c, 76, 3, 15, "1");
    label_right(c, 57, 8, "205", MID_GREY);
    label(c, 89, 8, "205", MID_GREY);
    label_right(c, 58, 24, "DOOR");
    label_centred(c, 74, 32, "BRAKE TEMP");
    label_centred(c, 74, 38, "TIRE PRESS", MID_GREY);
    // Main gears: three rows of two tyres each side, door below.
    const char* temps[3] = {"2", "2", "1"};
    for (int row = 0; row < 3; ++row) {
        const int y = 42 + 14 * row;
        tyre(c, 17, y, 12, temps[row]);
        tyre(c, 31, y, 12, temps[row]);
        tyre(c, 108, y, 12, temps[row]);
        tyre(c, 122, y, 12, temps[row]);
        label_right(c, 15, y + 3, "210", MID_GREY);
        label(c, 44, y + 3, "210", MID_GREY);
        label_right(c, 106, y + 3, "210", MID_GREY);
        label(c, 135, y + 3, "210", MID_GREY);
    }
    label(c, 44, 90, "DOOR");
    label_right(c, 105, 90, "DOOR");
    return c;
}

// Closed: a box with the word; open: the box hatched.
Canvas gear_door(bool open) {
    Canvas c(25, 9, SCREEN);
    if (open) {
        c.hatch(0, 0, 25, 9, 3, 1, AMBER);
        c.rect(0, 0, 25, 9, AMBER);
    } else {
        c.rect(0, 0, 25, 9, INACTIVE);
        label_centred(c, 13, 2, "CLOSED", ACTIVE);
    }
    return c;
}

// [SECTION] Door page

namespace {
constexpr int DOORS_X = 62, DOORS_Y = 11;  // the door symbol's place
// Entry doors' rows in the symbol (5 rows each), both sides.
constexpr int ENTRY_DY[4] = {7, 25, 43, 62};
}  // namespace

Canvas door_page() {
    Canvas c = screen();
    // The fuselage around the door symbol: nose at the top, tail below.
    c.fill_polygon({{61, 11}, {64, 5}, {70, 1}, {76, 1}, {82, 5}, {85, 11}}, DARK_GREY);
    c.fill_rect(61, 11, 1, 78, LINE);
    c.fill_rect(85, 11, 1, 78, LINE);
    line(c, 61, 88, 70, 97, LINE);
    line(c, 85, 88, 76, 97, LINE);
    // The bulk cargo door lies aft of the symbol, drawn here.
    c.rect(81, 86, 4, 6, INACTIVE);
    const char* left[4] = {"ENTRY 1L", "ENTRY 2L", "ENTRY 3L", "ENTRY 4L"};
    const char* right[4] = {"ENTRY 1R", "ENTRY 2R", "ENTRY 3R", "ENTRY 4R"};
    for (int i = 0; i < 4; ++i) {
        const int y = DOORS_Y + ENTRY_DY[i];
        label(c, 2, y, left[i]);
        label(c, 92, y, right[i]);
        c.fill_rect(36, y + 2, 24, 1, DARK_GREY);
        c.fill_rect(87, y + 2, 4, 1, DARK_GREY);
    }
    label(c, 2, 11, "FWD ACCESS");
    c.fill_rect(42, 13, 26, 1, DARK_GREY);
    label(c, 92, 29, "FWD CARGO");
    label(c, 92, 64, "AFT CARGO");
    label(c, 92, 86, "BULK CARGO");
    return c;
}

// Parked (image 0): hatch and aft cargo door open in yellow, entry doors 1L and 2L in manual (M), the
// others armed (A). Closed (image 1): hatch and aft cargo door cyan, every entry door armed.
Canvas doors(bool parked_open) {
    Canvas c = crop(door_page(), DOORS_X, DOORS_Y, 23, 72);
    const Colour hatch = parked_open ? YELLOW : CYAN;
    if (parked_open) {
        c.rect(8, 1, 7, 5, hatch);
        c.rect(17, 51, 6, 7, hatch);
    } else {
        c.fill_rect(8, 1, 7, 5, hatch);
        c.fill_rect(17, 51, 6, 7, hatch);
    }
    c.rect(17, 17, 6, 6, INACTIVE);  // forward cargo door
    for (int i = 0; i < 4; ++i) {
        const int y = ENTRY_DY[i];
        const bool manual = parked_open && i < 2;
        const Colour k = manual ? Colour{YELLOW} : ACTIVE;
        c.fill_rect(0, y, 2, 5, k);
        door_letter(c, 3, y, manual ? 'M' : 'A', k);
        c.fill_rect(21, y, 2, 5, ACTIVE);
        door_letter(c, 17, y, 'A', ACTIVE);
    }
    return c;
}

}  // namespace mfd_art
