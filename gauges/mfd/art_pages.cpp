// The pages that show numbers (engine, fuel, hydraulic, status), the air page, and the engine and fuel
// symbols. Positions are the elements' own, so boxes frame the readouts and lines meet the symbols.
#include <cmath>
#include <string>

#include "art_parts.h"

namespace mfd_art {

using namespace art;

// [SECTION] Background

Canvas background() { return screen(); }

// [SECTION] Engine page

namespace {
// Dial centre and radius inside the 32 x 28 dial image; the scale runs clockwise from pointing right
// (0 %) through down and left to up and left (105 %), 225 degrees.
constexpr double DIAL_CX = 14.5, DIAL_CY = 15.5, DIAL_R = 12.0;
constexpr double DIAL_SWEEP_DEG = 225.0;
constexpr int DIAL_IMAGES = 28;

void dial_scale(Canvas& c, double cx, double cy) {
    c.arc(cx, cy, DIAL_R, 0.0, DIAL_SWEEP_DEG, 1.0, LINE);
    c.radial(cx, cy, DIAL_R - 3, DIAL_R + 1, DIAL_SWEEP_DEG, 1.0, RED);  // the 105 % limit
}

// The brackets the oil pointers ride: a tick at the pointer's rest row and one 13 px above it, where
// the pointer stands at 60 psi or 200 degrees.
void pointer_bracket(Canvas& c, int x, int rest_y) {
    c.fill_rect(x, rest_y - 13, 1, 14, LINE);
    c.fill_rect(x - 1, rest_y, 3, 1, LINE);
    c.fill_rect(x - 1, rest_y - 13, 3, 1, LINE);
}
}  // namespace

Canvas engine_page() {
    Canvas c = screen();
    for (int dial_x : {3, 50}) dial_scale(c, dial_x + DIAL_CX, 2 + DIAL_CY);
    readout_box(c, 22, 4, 15, 8);
    readout_box(c, 69, 4, 15, 8);
    label_centred(c, 43, 14, "N2");
    readout_box_tenths(c, 8, 35, 20, 5, 8);
    readout_box_tenths(c, 60, 35, 72, 5, 8);
    readout_box_tenths(c, 11, 51, 23, 5, 8);
    readout_box_tenths(c, 57, 51, 69, 5, 8);
    readout_box(c, 12, 71, 15, 8);
    readout_box(c, 58, 71, 15, 8);
    readout_box(c, 17, 89, 10, 8);
    readout_box(c, 58, 89, 10, 8);
    // The pointers' middle rows rest at y 61 and 80 and rise from there.
    pointer_bracket(c, 36, 61);
    pointer_bracket(c, 49, 61);
    pointer_bracket(c, 36, 80);
    pointer_bracket(c, 49, 80);
    c.fill_rect(86, 0, 1, H, DARK_GREY);
    label(c, 90, 36, "FF");
    label(c, 90, 52, "OIL PRESS");
    label(c, 90, 72, "OIL TEMP");
    label(c, 90, 90, "OIL QTY");
    label(c, 90, 5, "N2 %");
    label(c, 90, 42, "KLB/HR", MID_GREY);
    label(c, 90, 58, "PSI", MID_GREY);
    label(c, 90, 78, "DEG C", MID_GREY);
    return c;
}

// Image k of 28: the pointer at k / 27 of the sweep, the swept sector filled.
Canvas n2_dial(int image) {
    Canvas c(32, 28, BLACK);
    const double deg = DIAL_SWEEP_DEG * image / (DIAL_IMAGES - 1);
    if (image > 0) c.arc(DIAL_CX, DIAL_CY, DIAL_R - 1, 0.0, deg, DIAL_R - 1, SHADE_GREY);
    dial_scale(c, DIAL_CX, DIAL_CY);
    c.radial(DIAL_CX, DIAL_CY, 0.0, DIAL_R + 1, deg, 1.2, WHITE);
    return c;
}

// A small wedge pointing at its bracket: the left pointer points right, the right one left.
Canvas oil_pointer(bool left) {
    Canvas c(3, 3, BLACK);
    if (left) c.fill_polygon({{0, 0}, {3, 1.5}, {0, 3}}, WHITE);
    else c.fill_polygon({{3, 0}, {0, 1.5}, {3, 3}}, WHITE);
    return c;
}

// [SECTION] Fuel page

namespace {
constexpr int LEFT_FEED_X = 42, RIGHT_FEED_X = 103;  // the 3 px feed lines
constexpr int CENTRE_TANK_TOP = 70;
}  // namespace

Canvas fuel_page() {
    Canvas c = screen();
    // Engine feeds at the top, above the engine fuel valves.
    for (int x : {LEFT_FEED_X, RIGHT_FEED_X}) c.fill_rect(x + 1, 0, 1, 6, LINE);
    label(c, 22, 0, "ENG L");
    label(c, 108, 0, "ENG R");
    label_centred(c, 79, 4, "TOTAL FUEL");
    readout_box_tenths(c, 70, 14, 88, 5, 8);
    label_centred(c, 79, 24, "LBS x 1000", MID_GREY);
    label_centred(c, 74, 30, "CROSSFEED");
    // Main tanks either side, their quantity between the forward and aft pumps.
    c.rect(2, 29, 38, 45, BOX);
    c.rect(108, 29, 38, 45, BOX);
    label(c, 4, 30, "L MAIN");
    label_right(c, 144, 30, "R MAIN");
    readout_box_tenths(c, 10, 48, 28, 5, 8);
    readout_box_tenths(c, 114, 48, 132, 5, 8);
    // The centre tank below, its two pumps feeding up into the lower feed lines.
    c.rect(38, CENTRE_TANK_TOP, 72, H - CENTRE_TANK_TOP, BOX);
    label(c, 56, 81, "L");
    label(c, 89, 81, "R");
    label(c, 41, 91, "CTR");
    readout_box_tenths(c, 64, 89, 77, 5, 8);
    return c;
}

// A valve on the feed line under each engine: open along the line, closed across it.
Canvas engine_fuel_valve(bool open) {
    Canvas c(9, 24, SCREEN);
    const Colour k = open ? ACTIVE : INACTIVE;
    c.fill_rect(3, 0, 3, 24, k);
    c.fill_circle(4, 12, 4, SCREEN);
    c.circle(4, 12, 4, k);
    if (open) c.fill_rect(4, 9, 1, 7, k);
    else c.fill_rect(1, 12, 7, 1, k);
    return c;
}

Canvas feed_line(int height, bool active) {
    Canvas c(3, height, SCREEN);
    c.fill_rect(0, 0, 3, height, active ? ACTIVE : INACTIVE);
    return c;
}

// A main tank pump: its box in the tank and the pipe to the feed line (to the right of the left tank's
// pumps, to the left of the right tank's).
Canvas pump(bool left, bool active) {
    const int x = left ? 8 : 106;
    Canvas c = crop(fuel_page(), x, left ? 36 : 59, 34, 10);
    const Colour k = active ? ACTIVE : INACTIVE;
    const int box_x = left ? 2 : 21;
    c.fill_rect(left ? 12 : 0, 4, 22, 2, k);
    c.fill_rect(box_x, 0, 11, 10, SCREEN);
    c.rect(box_x, 0, 11, 10, k);
    c.fill_polygon({{box_x + 2.0, 7.5}, {box_x + 5.5, 2.0}, {box_x + 9.0, 7.5}}, k);
    return c;
}

// The centre tank's two pumps and their pipes up to the lower feed lines; drawn over the page with
// black see-through.
Canvas centre_pumps(bool active) {
    Canvas c(64, 23, BLACK);
    const Colour k = active ? ACTIVE : INACTIVE;
    for (int x : {0, 61}) c.fill_rect(x, 0, 3, 12, k);
    for (int box_x : {0, 52}) {
        c.fill_rect(box_x, 12, 12, 11, SCREEN);
        c.rect(box_x, 12, 12, 11, k);
        c.fill_polygon({{box_x + 2.0, 20.5}, {box_x + 6.0, 14.0}, {box_x + 10.0, 20.5}}, k);
    }
    return c;
}

// A crossfeed valve on the pipe between the feed lines: open along the pipe, closed across it. The
// aft valve's image reaches into the centre tank's top, so it starts from the page under it.
Canvas crossfeed_valve(bool open, int y) {
    Canvas c = crop(fuel_page(), 45, y, 58, 17);
    const Colour k = open ? ACTIVE : INACTIVE;
    c.fill_rect(0, 7, 58, 2, k);
    c.fill_circle(29, 8, 5, SCREEN);
    c.circle(29, 8, 5, k);
    if (open) c.fill_rect(25, 7, 9, 2, k);
    else c.fill_rect(28, 4, 2, 9, k);
    return c;
}

// [SECTION] Air page

Canvas air_page() {
    Canvas c = screen();
    // Cabin zones with their fixed temperatures.
    label(c, 2, 1, "CABIN TEMP C");
    const struct {
        const char* zone;
        const char* temp;
        int x, w;
    } zones[] = {{"FLT DK", "24", 1, 28}, {"A", "23", 31, 22}, {"B", "24", 54, 22},
                 {"C", "23", 77, 22},     {"D", "24", 100, 22}, {"E", "22", 123, 22}};
    for (const auto& z : zones) {
        c.rect(z.x, 9, z.w, 15, BOX);
        label_centred(c, z.x + z.w / 2 + 1, 10, z.zone, LABEL);
        label_centred(c, z.x + z.w / 2 + 1, 17, z.temp, WHITE);
    }
    // Trim air and the packs.
    c.fill_rect(12, 28, 124, 1, LINE);
    label_centred(c, 74, 30, "TRIM AIR");
    for (int x : {15, 88, 134}) c.fill_rect(x, 24, 1, 5, LINE);
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 8 : 100;
        c.rect(x, 40, 40, 14, BOX);
        label_centred(c, x + 20, 42, side == 0 ? "L PACK" : "R PACK", LABEL);
        label_centred(c, x + 20, 48, "ON", ACTIVE);
        c.fill_rect(x + 20, 29, 1, 11, LINE);
        c.fill_rect(x + 20, 54, 1, 16, LINE);
    }
    // The bleed duct across, with its isolation valves, the APU bleed in the middle and the engines.
    c.fill_rect(28, 62, 93, 2, LINE);
    for (int x : {55, 93}) {
        c.fill_circle(x, 62, 4, SCREEN);
        c.circle(x, 62, 4, ACTIVE);
        c.fill_rect(x - 3, 62, 7, 1, ACTIVE);
    }
    c.fill_rect(74, 63, 1, 14, LINE);
    c.rect(64, 77, 21, 9, BOX);
    label_centred(c, 75, 79, "APU");
    label_centred(c, 74, 47, "DUCT PRESS");
    label(c, 32, 55, "32", WHITE);
    label_right(c, 118, 55, "32", WHITE);
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 18 : 110;
        c.fill_rect(x + 10, 64, 1, 14, LINE);
        c.rect(x, 78, 21, 15, BOX);
        label_centred(c, x + 11, 80, side == 0 ? "L" : "R", LABEL);
        label_centred(c, x + 11, 86, "ENG", LABEL);
    }
    return c;
}

// [SECTION] Hydraulic page

namespace {
constexpr int HYD_COLUMNS[3] = {16, 74, 131};  // the readouts' centres (boxes 16 x 7 at x 8, 66, 123)
constexpr int READOUT_X[3] = {8, 66, 123};

void hydraulic_pump(Canvas& c, int cx, int y, const char* top, const char* bottom) {
    c.fill_circle(cx, y, 4, SCREEN);
    c.circle(cx, y, 4, LINE);
    c.fill_polygon({{cx - 2.5, y + 2.5}, {cx + 0.5, y - 3.0}, {cx + 3.5, y + 2.5}}, LINE);
    label_centred(c, cx + 1, y + 6, top);
    label_centred(c, cx + 1, y + 12, bottom);
}
}  // namespace

Canvas hydraulic_page() {
    Canvas c = screen();
    const char* names[3] = {"L", "C", "R"};
    const char* quantities[3] = {"0.98", "1.00", "0.99"};
    for (int i = 0; i < 3; ++i) {
        const int cx = HYD_COLUMNS[i];
        label_centred(c, cx, 0, names[i]);
        c.rect(cx - 13, 7, 26, 15, BOX);
        label_centred(c, cx, 8, "QTY", LABEL);
        label_centred(c, cx, 15, quantities[i], WHITE);
        c.fill_rect(cx, 22, 1, 8, LINE);
        c.fill_rect(cx, 70, 1, 22, LINE);
        readout_box(c, READOUT_X[i], 93, 16, 7);
        label_centred(c, cx + 1, 93, "3000", WHITE);  // under the readout, which covers it
    }
    // Pumps hang from a manifold under each reservoir and feed the system's pressure line.
    const struct {
        int cx;
        const char *top, *bottom;
    } pumps[] = {
        {6, "ENG", ""}, {26, "ELEC", ""}, {48, "ELEC", "C1"}, {66, "ELEC", "C2"},
        {84, "AIR", "C1"}, {100, "AIR", "C2"}, {120, "ENG", ""}, {139, "ELEC", ""},
    };
    for (int y : {30, 70}) {
        c.fill_rect(6, y, 21, 1, LINE);
        c.fill_rect(48, y, 53, 1, LINE);
        c.fill_rect(120, y, 20, 1, LINE);
    }
    for (const auto& p : pumps) {
        c.fill_rect(p.cx, 30, 1, 8, LINE);
        c.fill_rect(p.cx, 61, 1, 9, LINE);
        hydraulic_pump(c, p.cx, 42, p.top, p.bottom);
    }
    label(c, 36, 77, "PRESS PSI", MID_GREY);
    return c;
}

// [SECTION] Status page

Canvas status_page() {
    Canvas c = screen();
    label(c, 2, 2, "HYDRAULIC");
    const int columns[3] = {53, 85, 117};  // the pressure readouts' centres
    const char* names[3] = {"L", "C", "R"};
    const char* quantities[3] = {"0.98", "1.00", "0.99"};
    for (int i = 0; i < 3; ++i) {
        label_centred(c, columns[i], 11, names[i]);
        readout_box(c, columns[i] - 8, 20, 16, 7);
        label_centred(c, columns[i] + 1, 30, quantities[i], WHITE);
    }
    label(c, 4, 21, "PRESS");
    label(c, 4, 30, "QTY");
    c.fill_rect(2, 39, 144, 1, DARK_GREY);
    label(c, 2, 42, "APU");
    const char* apu[4] = {"EGT", "RPM", "OIL PRESS", "OIL TEMP"};
    for (int i = 0; i < 4; ++i) label(c, 8, 50 + 7 * i, apu[i]);
    c.fill_rect(2, 79, 144, 1, DARK_GREY);
    label(c, 2, 82, "OXYGEN");
    label(c, 8, 90, "OXY PRESS");
    label(c, 52, 90, "1850", WHITE);
    return c;
}

}  // namespace mfd_art
