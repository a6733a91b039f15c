// Artwork of the display's system half: gear and flap indications, the flap bar and its window, the
// flap-limit placard with the autobrake selector's scale, the knob, and the alert messages. The flap
// detent marks sit where the bar's grey reaches at that flap position, so bar and marks agree.
#include <algorithm>
#include <cmath>
#include <string>

#include "art_font.h"
#include "art_parts.h"
#include "geometry.h"

namespace eicas_art {

using namespace art;

namespace {

constexpr Colour FIELD = NAVY;
const Colour PLATE = nearest(0x3A3A3A);
const Colour ENGRAVING = nearest(0xE0E0E0);
const Colour BAR_GREY = nearest(0xE3E3E3);

constexpr int FLAP_DETENTS = 9;
constexpr double FLAP_DETENT_UNITS = 2046.0;  // lever units per detent image
constexpr double FLAP_FULL_UNITS = 16382.0;   // the bar's range
constexpr int BAR_WINDOW_ROWS = 36;

}  // namespace

Canvas gear_indication(int image) {
    Canvas c(22, 10, FIELD);
    switch (image) {
        case 0:
            c.rect(0, 0, 22, 10, GREEN);
            micro_centred(c, 11, 3, "DOWN", GREEN);
            break;
        case 1:
            c.rect(0, 0, 22, 10, GREY);
            c.hatch(1, 1, 20, 8, 3, 1, GREY);
            break;
        case 2:
            c.rect(0, 0, 22, 10, GREY);
            micro_centred(c, 11, 3, "UP", GREY);
            break;
        default: break;  // blank
    }
    return c;
}

// FLAPS downwards at the left, the slot the bar shows in, and one detent mark with its label. The
// mark for detent k lies where the bar's grey ends with the flaps at lever position k x 2046; the
// positions between 1 and 5 and between 5 and 15 (images 2 and 4) draw it red.
Canvas flap_indication(int image) {
    static const char* const LABELS[FLAP_DETENTS] = {"UP", "1", "5", "5", "15", "15", "20", "25", "30"};
    Canvas c(25, 41, FIELD);
    micro_downwards(c, 0, 5, "FLAPS", CYAN);
    const int wx = eicas::FLAP_WINDOW_X, wy = eicas::FLAP_WINDOW_Y;
    c.rect(wx - 1, wy - 1, 6, BAR_WINDOW_ROWS + 2, GREY);

    const double units = image == FLAP_DETENTS - 1 ? FLAP_FULL_UNITS : image * FLAP_DETENT_UNITS;
    const int mark_y = wy + std::min(BAR_WINDOW_ROWS - 1, static_cast<int>(std::lround(units / FLAP_FULL_UNITS * BAR_WINDOW_ROWS)) - (image > 0 ? 1 : 0));
    const Colour mark = image == 2 || image == 4 ? RED : GREEN;
    c.fill_rect(wx - 1, mark_y, 9, 1, mark);
    const int label_y = std::clamp(mark_y - 2, 0, c.height() - 5);
    micro_text(c, 18, label_y, LABELS[image], GREEN);
    return c;
}

// Black is the colour key: with the flaps up the window shows the slot behind the bar.
Canvas flap_bar() {
    Canvas c(4, 72, BLACK);
    c.fill_rect(0, 0, 4, BAR_WINDOW_ROWS, BAR_GREY);
    return c;
}

Canvas flap_bar_mask() { return Canvas(4, BAR_WINDOW_ROWS, WINDOW); }

// Black is the colour key: the knob is round. The pointer bar points at the position's label, its
// pointing end lit.
Canvas autobrake_knob(int image) {
    Canvas c(14, 14, BLACK);
    c.fill_circle(7, 7, 6, KNOB);
    c.circle(7, 7, 6, KNOB_LIGHT);
    const double deg = image == 0 ? 180.0 : (image == 1 ? 135.0 : 270.0);  // OFF left, RTO down-left, up
    const double a = deg * M_PI / 180.0;
    const double cx = 7.5, cy = 7.5;
    c.thick_line(cx - 5.0 * std::cos(a), cy - 5.0 * std::sin(a), cx + 5.0 * std::cos(a), cy + 5.0 * std::sin(a), 2.0, GREY);
    c.thick_line(cx + 2.5 * std::cos(a), cy + 2.5 * std::sin(a), cx + 5.0 * std::cos(a), cy + 5.0 * std::sin(a), 2.0, WHITE);
    return c;
}

// A plate on black. At the left the autobrake scale around the knob's place (14 x 14 at (10,24)):
// OFF beside it, RTO below left, LAND above, each under its click area; at the right the flap speed
// limits.
Canvas placard() {
    Canvas c(70, 43, BLACK);
    c.fill_rect(1, 0, 68, 43, PLATE);
    c.fill_rect(0, 1, 70, 41, PLATE);
    micro_text(c, 1, 1, "AUTO", ENGRAVING);
    micro_text(c, 1, 7, "BRAKE", ENGRAVING);
    micro_centred(c, 17, 15, "LAND", ENGRAVING);
    micro_text(c, 0, 27, "OFF", ENGRAVING);
    micro_text(c, 0, 37, "RTO", ENGRAVING);
    c.line(17, 21, 17, 22, ENGRAVING);    // scale marks toward the knob
    c.line(11, 30, 11, 30, ENGRAVING);
    c.line(11, 36, 12, 35, ENGRAVING);
    c.line(27, 2, 27, 40, GREY_RAMP + 12);

    micro_centred(c, 49, 1, "FLAP LIMIT", ENGRAVING);
    const char* const rows[] = {"1 - 240K", "5 - 220K", "15 - 200K", "20 - 190K", "25 - 180K", "30 - 170K"};
    for (int i = 0; i < 6; ++i) micro_text(c, 31, 8 + 6 * i, rows[i], ENGRAVING);
    return c;
}

Canvas message(int width, std::string_view words, Colour colour) {
    Canvas c(width, 5, FIELD);
    micro_text(c, 0, 0, words, colour);
    return c;
}

}  // namespace eicas_art
