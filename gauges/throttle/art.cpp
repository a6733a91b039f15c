// Artwork of the throttle quadrant: the control stand with its trim scales, lever tracks and legends,
// and the levers, switches, pointers and handle that move over it.
//
// The background is drawn at (0,16) of the gauge; the constants below are gauge-frame rows, turned
// into background rows by BG_Y. Black is the colour key of every image here, so the stand and the
// dark parts of the levers are a near-black that stays opaque.
#include <string_view>

#include "art/micro_text.h"
#include "art/recipe.h"

using namespace art;

namespace {

constexpr int BG_Y = 16;  // the background's top in the gauge frame

constexpr Colour STAND = GREY_RAMP + 2;
constexpr Colour SLOT = GREY_RAMP + 1;
constexpr Colour FRAME = DARK_GREY;
const Colour TRIM_BLUE = nearest(0xFF8030);
const Colour BAND_GREEN = nearest(0x30B030);

// The trim scales: mark k (0 .. 14 units of stabilizer trim) lies where the pointer's middle row
// stands for that trim: -16384 at units 0, +16384 at 15, 22 px apart, 3 rows below the pointer top.
int trim_mark_row(int units) { return 92 - 22 + 3 + (44 * units + 7) / 15 - BG_Y; }

// One trim scale: a bar with a tick per unit, numbers on the even units, the green take-off band
// and the blue band of the scale's working range; `side` -1 puts the numbers left of the bar.
void trim_scale(Canvas& c, int bar_x, int side) {
    const int top = trim_mark_row(0), bottom = trim_mark_row(14);
    c.fill_rect(bar_x, top, 2, bottom - top + 1, TRIM_BLUE);
    c.fill_rect(bar_x + (side < 0 ? 2 : -2), trim_mark_row(3), 2, trim_mark_row(8) - trim_mark_row(3) + 1, BAND_GREEN);
    for (int k = 0; k <= 14; ++k) {
        const int y = trim_mark_row(k);
        const int tick = k % 2 == 0 ? 4 : 2;
        c.fill_rect(side < 0 ? bar_x - tick : bar_x + 2, y, tick, 1, WHITE);
        if (k % 2 == 0) {
            const std::string label = std::to_string(k);
            const int cx = side < 0 ? bar_x - 6 - micro_width(label) / 2 - 1 : bar_x + 7 + micro_width(label) / 2;
            micro_centred(c, cx, y - 2, label, WHITE);
        }
    }
    const int cx = bar_x + side * 4;
    micro_centred(c, cx, top - 9, "NOSE DN", WHITE);
    micro_centred(c, cx, bottom + 4, "NOSE UP", WHITE);
}

// A vertical slot for a lever, rows y0 to y1 of the background.
void slot(Canvas& c, int cx, int y0, int y1, int w = 4) {
    c.fill_rect(cx - w / 2 - 1, y0 - 1, w + 2, y1 - y0 + 3, FRAME);
    c.fill_rect(cx - w / 2, y0, w, y1 - y0 + 1, SLOT);
}

Canvas background() {
    Canvas c(366, 112, STAND);
    c.rect(0, 0, 366, 112, FRAME);

    // Stabilizer trim: the two scales and, between them on the left, the trim lever's track.
    trim_scale(c, 98, -1);
    trim_scale(c, 320, +1);
    slot(c, 138, 4, 84);
    micro_centred(c, 114, 3, "NOSE", WHITE);
    micro_centred(c, 114, 9, "DOWN", WHITE);
    c.fill_polygon({{111.5, 20}, {116.5, 20}, {114, 16}}, WHITE);
    micro_centred(c, 138, 90, "NOSE", WHITE);
    micro_centred(c, 138, 96, "UP", WHITE);
    c.fill_polygon({{135.5, 102}, {140.5, 102}, {138, 106}}, WHITE);

    // Speed brake: the track, and the detent legends beside the lever's four stops.
    slot(c, 162, 3, 70);
    const std::pair<int, std::string_view> speed_brake[] = {{23, "DOWN"}, {40, "ARMED"}, {56, "F/D"}, {81, "UP"}};
    for (auto [gy, legend] : speed_brake) {
        c.fill_rect(166, gy - BG_Y, 7, 1, MID_GREY);
        micro_centred(c, 183, gy - BG_Y - 2, legend, WHITE);
    }

    // Thrust levers: two tracks with the reverse stop marked below idle.
    for (int cx : {208, 236}) slot(c, cx, 2, 84, 6);
    micro_centred(c, 222, 2, "FWD", GREY);
    micro_centred(c, 222, 74, "REV", GREY);

    // Flap lever: the track with a notch at each detent and its legend beside the handle's middle.
    slot(c, 277, 2, 92);
    const std::pair<int, std::string_view> detents[] = {{0, "UP"}, {11, "1"}, {17, ""}, {23, "5"}, {29, ""},
                                                        {36, "15"}, {50, "20"}, {63, "25"}, {76, "30"}};
    for (auto [offset, legend] : detents) {
        const int y = 16 + offset + 8 - BG_Y;
        c.fill_rect(273, y, 9, 1, legend.empty() ? MID_GREY : WHITE);
        if (!legend.empty()) micro_centred(c, 291, y - 2, legend, WHITE);
    }
    micro_centred(c, 277, 100, "FLAP", GREY);

    // Fuel control: a ring for each switch, RUN above and CUT OFF below, the engines named outside.
    for (int x : {192, 234}) {
        c.rect(x - 2, 101 - BG_Y - 2, 21, 28, MID_GREY);
        c.rect(x - 1, 101 - BG_Y - 1, 19, 26, FRAME);
    }
    micro_centred(c, 222, 87, "RUN", WHITE);
    micro_centred(c, 222, 97, "CUT", WHITE);
    micro_centred(c, 222, 103, "OFF", WHITE);
    micro_centred(c, 185, 95, "L", WHITE);
    micro_centred(c, 258, 95, "R", WHITE);
    micro_centred(c, 169, 94, "FUEL", WHITE);
    micro_centred(c, 169, 100, "CONTROL", WHITE);

    // Parking brake: the handle's housing and its legend; the pulled handle is drawn over it.
    micro_centred(c, 64, 52, "PARK", WHITE);
    micro_centred(c, 64, 58, "BRAKE", WHITE);
    c.fill_rect(55, 66, 19, 8, FRAME);
    c.fill_rect(57, 68, 15, 4, SLOT);

    // Alternate flaps: switches in a frame, artwork only.
    c.rect(302, 4, 58, 34, MID_GREY);
    micro_centred(c, 331, 7, "ALTN FLAPS", WHITE);
    for (int x : {316, 346}) {
        c.fill_rect(x - 4, 16, 9, 14, FRAME);
        c.fill_rect(x - 1, 18, 3, 5, KNOB_LIGHT);
    }
    micro_centred(c, 316, 31, "ARM", GREY);
    micro_centred(c, 346, 31, "UP/DN", GREY);

    // Stabilizer trim cutout switches: artwork only.
    c.rect(6, 4, 60, 34, MID_GREY);
    micro_centred(c, 36, 7, "STAB TRIM", WHITE);
    for (int x : {22, 50}) {
        c.fill_rect(x - 4, 16, 9, 14, FRAME);
        c.fill_rect(x - 1, 18, 3, 5, KNOB_LIGHT);
    }
    micro_centred(c, 22, 31, "PRI", GREY);
    micro_centred(c, 50, 31, "ALT", GREY);
    return c;
}

// Two grey rocker switches side by side, PITCH and TRIM on their caps.
Canvas pitch_trim_lever() {
    Canvas c(26, 24, BLACK);
    for (int x : {0, 13}) {
        c.fill_rect(x, 2, 13, 20, SLOT);
        c.fill_rect(x + 1, 3, 11, 18, MID_GREY);
        c.fill_rect(x + 2, 4, 9, 3, KNOB_LIGHT);
    }
    micro_centred(c, 13, 9, "PITCH", WHITE);
    micro_centred(c, 13, 15, "TRIM", WHITE);
    return c;
}

Canvas speed_brake_lever() {
    Canvas c(21, 21, BLACK);
    c.fill_rect(8, 0, 5, 21, MID_GREY);
    c.fill_rect(1, 6, 19, 9, SLOT);
    c.fill_rect(2, 7, 17, 7, KNOB_LIGHT);
    c.fill_rect(2, 10, 17, 1, MID_GREY);
    return c;
}

// A thrust lever: the grip across the top, the shaft below it, and on its outer side (left for
// lever 1, right for lever 2) the dark thumb switch the areas at rows 19 to 32 work.
Canvas thrust_lever(bool outer_left) {
    Canvas c(28, 36, BLACK);
    c.fill_rect(11, 8, 6, 28, MID_GREY);
    c.fill_rect(12, 8, 2, 28, KNOB_LIGHT);
    c.fill_rect(0, 0, 28, 9, SLOT);
    c.fill_rect(1, 1, 26, 7, KNOB_LIGHT);
    c.fill_rect(1, 6, 26, 2, MID_GREY);
    const int sx = outer_left ? 0 : 24;
    c.fill_rect(sx, 19, 4, 14, SLOT);
    c.fill_rect(sx + 1, 20, 2, 12, DARK_GREY);
    c.fill_rect(outer_left ? 4 : 17, 24, 7, 3, MID_GREY);  // the arm joining switch and shaft
    micro_centred(c, 14, 1, outer_left ? "1" : "2", SLOT);
    return c;
}

Canvas flap_lever() {
    Canvas c(15, 16, BLACK);
    c.fill_rect(0, 0, 15, 16, SLOT);
    c.fill_rect(1, 1, 13, 14, KNOB_LIGHT);
    c.fill_rect(1, 7, 13, 1, MID_GREY);
    micro_centred(c, 7, 1, "FL", SLOT);
    micro_centred(c, 7, 9, "AP", SLOT);
    return c;
}

// A fuel control switch: the lever up (run) or down (cut off) from its pivot in the ring.
Canvas fuel_control(bool run) {
    Canvas c(17, 24, BLACK);
    c.fill_circle(8, 12, 5, MID_GREY);
    c.fill_circle(8, 12, 3, SLOT);
    if (run) {
        c.fill_rect(6, 1, 5, 11, KNOB_LIGHT);
        c.fill_rect(4, 0, 9, 4, WHITE);
    } else {
        c.fill_rect(6, 12, 5, 11, KNOB_LIGHT);
        c.fill_rect(4, 20, 9, 4, WHITE);
    }
    c.fill_rect(7, 12, 3, 1, RED);
    return c;
}

// A trim pointer: a blue triangle whose tip, on the middle row, touches its scale.
Canvas trim_pointer(bool tip_left) {
    Canvas c(4, 7, BLACK);
    for (int x = 0; x < 4; ++x) {
        const int reach = tip_left ? x : 3 - x;  // rows either side of the middle at this column
        for (int y = 3 - reach; y <= 3 + reach; ++y) c.set(x, y, TRIM_BLUE);
    }
    return c;
}

// The parking brake handle pulled out of its housing: a red T-grip on a grey stem.
Canvas parking_brake() {
    Canvas c(25, 42, BLACK);
    c.fill_rect(10, 0, 5, 30, MID_GREY);
    c.fill_rect(11, 0, 2, 30, KNOB_LIGHT);
    c.fill_rect(1, 28, 23, 12, SLOT);
    c.fill_rect(2, 29, 21, 10, RED);
    c.fill_rect(2, 29, 21, 2, nearest(0x6060FF));
    micro_centred(c, 12, 33, "PARK", WHITE);
    return c;
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {256, 366, 112, "background: the stand with trim scales, lever tracks, detent and fuel control legends",
         background},
        {4112, 4, 7, "left trim pointer: blue triangle pointing left at its scale", [] { return trim_pointer(true); }},
        {4128, 4, 7, "right trim pointer: blue triangle pointing right at its scale", [] { return trim_pointer(false); }},
        {4144, 26, 24, "pitch trim lever: two grey switches marked PITCH and TRIM", pitch_trim_lever},
        {4352, 15, 16, "flap lever handle marked FLAP", flap_lever},
        {4608, 17, 24, "fuel control switch, cut off", [] { return fuel_control(false); }},
        {4611, 17, 24, "fuel control switch, run", [] { return fuel_control(true); }},
        {4864, 28, 36, "thrust lever 1, its switch on the left", [] { return thrust_lever(true); }},
        {4880, 28, 36, "thrust lever 2, its switch on the right", [] { return thrust_lever(false); }},
        {5120, 21, 21, "speed brake lever handle", speed_brake_lever},
        {5136, 25, 42, "parking brake handle, pulled", parking_brake},
    };
}
