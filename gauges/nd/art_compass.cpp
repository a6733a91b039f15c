// The compass mode's bitmaps. Parts that turn about the rose centre are drawn with their pivot pixel
// where the needle records put it, so every one of them turns about the same point; parts drawn under
// the colour key leave black where the screen must show through.
#include <cmath>
#include <string>
#include <vector>

#include "art/ink_text.h"
#include "art/micro_text.h"
#include "art_parts.h"

namespace nd_art {

using namespace art;

namespace {

constexpr double PIVOT_X = 47.5, PIVOT_Y = 47.5;  // the rose's pivot pixel's centre

// A point at radius r and compass bearing deg (0 up, clockwise) from the rose pivot.
double bx(double r, double deg) { return PIVOT_X + r * std::sin(deg * M_PI / 180.0); }
double by(double r, double deg) { return PIVOT_Y - r * std::cos(deg * M_PI / 180.0); }

}  // namespace

Canvas background() { return Canvas(153, 159, NAVY); }

// Under the colour key: black is the screen showing through.
Canvas compass_frame() {
    Canvas c(148, 155, BLACK);
    const int ox = CENTRE_X - PICTURE_X, oy = CENTRE_Y - PICTURE_Y;  // rose centre in this picture

    // The heading box round the heading readout (67,24) 15 x 8, HDG and MAG either side, and the
    // pointer below it on the rose's top.
    c.rect(64, 21, 17, 10, WHITE);
    text(c, 49, 23, "HDG", GREEN, 5);
    text(c, 83, 23, "MAG", GREEN, 5);
    c.fill_polygon({{ox - 2.5, 33.0}, {ox + 3.5, 33.0}, {ox + 0.5, 39.0}}, WHITE);

    // CRS left of the course readout (121,10).
    text(c, 103, 9, "CRS", WHITE, 5);

    // 45-degree marks just outside the rose, the top one left to the pointer.
    for (int k = 1; k < 8; ++k) {
        const double a = 45.0 * k * M_PI / 180.0;
        c.thick_line(ox + 0.5 + 49 * std::sin(a), oy + 0.5 - 49 * std::cos(a), ox + 0.5 + 54 * std::sin(a),
                     oy + 0.5 - 54 * std::cos(a), 1.2, WHITE);
    }

    // The aircraft symbol at the rose centre: fuselage, wings and tailplane.
    c.fill_rect(ox, oy - 6, 1, 14, WHITE);
    c.fill_rect(ox - 6, oy - 1, 13, 1, WHITE);
    c.fill_rect(ox - 3, oy + 6, 7, 1, WHITE);
    return c;
}

// Transparent outside the card; white graduations every 5 degrees, long every 10, and the headings
// every 30 degrees as N, 3, 6, E ... turned with the card so each reads upright at the top.
Canvas rose() {
    Canvas c(95, 95, BLACK);
    for (int d = 0; d < 360; d += 5) {
        const bool long_mark = d % 10 == 0;
        c.radial(PIVOT_X, PIVOT_Y, long_mark ? 41.5 : 44.0, 47.0, d - 90.0, 1.3, WHITE);
    }
    const char* labels[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int k = 0; k < 12; ++k) {
        const double d = 30.0 * k;
        turned_text(c, bx(33.5, d), by(33.5, d), d, labels[k], WHITE, 9);
    }
    return c;
}

// Tail 0..17, a gap 18..55 where the deviation bar rides, head 56..72; the pivot is pixel (37,5).
Canvas course_pointer() {
    Canvas c(73, 11, BLACK);
    c.fill_rect(0, 4, 18, 3, MAGENTA);
    c.fill_rect(56, 4, 9, 3, MAGENTA);
    c.fill_polygon({{62.0, 0.0}, {73.0, 5.5}, {62.0, 11.0}}, MAGENTA);
    return c;
}

// Dots 11 and 23 px either side of the pivot row 25.
Canvas deviation_scale() {
    Canvas c(5, 51, BLACK);
    for (int y : {2, 14, 36, 48}) c.circle(2, y, 2, WHITE);
    return c;
}

Canvas to_from_arrow() {
    Canvas c(8, 15, BLACK);
    c.fill_polygon({{0.0, 0.0}, {8.0, 7.5}, {0.0, 15.0}}, WHITE);
    return c;
}

// 37 px long, 3 px thick, centred on the texture's reference point (128,128).
Canvas deviation_bar() {
    Canvas c(256, 256, BLACK);
    c.fill_rect(110, 127, 37, 3, MAGENTA);
    return c;
}

// A round window about the rose centre, (36,39) in the mask; black outside it.
Canvas deviation_bar_mask() {
    Canvas c(76, 76, BLACK);
    c.fill_circle(CENTRE_X - 38, CENTRE_Y - 51, 36, WINDOW);
    return c;
}

// A magenta mark on the rim with a notch where the heading lies; pivot 46 px below it.
Canvas heading_marker() {
    Canvas c(9, 4, MAGENTA);
    c.fill_rect(3, 0, 3, 2, BLACK);
    return c;
}

// Full-length arrows, head at the top, pivot (3,51); clear of the aircraft symbol in the middle.
Canvas bearing_pointer(bool right) {
    Canvas c(7, 103, BLACK);
    const Colour ink = right ? GREEN : CYAN;
    if (right) {
        c.fill_polygon({{-0.1, 8.0}, {3.5, 0.0}, {7.1, 8.0}}, ink);
        for (int x : {2, 4}) {
            c.fill_rect(x, 8, 1, 31, ink);
            c.fill_rect(x, 64, 1, 39, ink);
        }
        c.fill_rect(1, 100, 5, 1, ink);
    } else {
        c.line(3, 0, 0, 7, ink);
        c.line(3, 0, 6, 7, ink);
        c.fill_rect(0, 7, 7, 1, ink);
        c.fill_rect(2, 8, 1, 31, ink);
        c.fill_rect(4, 8, 1, 31, ink);
        c.fill_rect(2, 38, 3, 1, ink);
        c.fill_rect(2, 64, 3, 1, ink);
        c.fill_rect(2, 64, 1, 39, ink);
        c.fill_rect(4, 64, 1, 39, ink);
        c.fill_rect(2, 102, 3, 1, ink);
    }
    return c;
}

Canvas failure_cross() {
    Canvas c(30, 30, BLACK);
    c.thick_line(2, 2, 28, 28, 2.5, RED);
    c.thick_line(28, 2, 2, 28, 2.5, RED);
    return c;
}

// The centre mark at row 54 (screen y 89), dots 20 and 40 px either side of it.
Canvas glideslope_scale() {
    Canvas c(12, 99, NAVY);
    text(c, 2, 0, "GS", WHITE, 5);
    for (int y : {14, 34, 74, 94}) c.circle(5, y, 2, WHITE);
    c.fill_rect(0, 54, 12, 1, YELLOW);
    return c;
}

Canvas glideslope_pointer() {
    Canvas c(6, 10, BLACK);
    c.fill_polygon({{3.0, 0.0}, {6.0, 5.0}, {3.0, 10.0}, {0.0, 5.0}}, MAGENTA);
    return c;
}

Canvas glideslope_blank() { return Canvas(12, 99, NAVY); }

// Points up, pivot (3,11).
Canvas wind_arrow() {
    Canvas c(7, 21, BLACK);
    c.fill_polygon({{-0.1, 6.0}, {3.5, 0.0}, {7.1, 6.0}}, WHITE);
    c.fill_rect(3, 5, 1, 16, WHITE);
    return c;
}

// A small grey lever on the key: its knob at the bottom (down) or the top (up).
Canvas selector_lever(bool up) {
    Canvas c(3, 5, BLACK);
    c.fill_rect(1, 0, 1, 5, MID_GREY);
    c.fill_rect(0, up ? 0 : 3, 3, 2, WHITE);
    return c;
}

Canvas legend(int width, std::string_view word, Colour colour) {
    Canvas c(width, 5, NAVY);
    micro_text(c, (width - micro_width(word)) / 2, 0, word, colour);
    return c;
}

}  // namespace nd_art
