// Artwork of the brake pressure indicator: the dial with its marks where the pointer's table puts
// them, the low-pressure light, and the autobrake and parking brake panel art beside it.
#include <cmath>

#include "art/recipe.h"

using namespace art;

namespace {

constexpr double PIVOT_X = 19.5, PIVOT_Y = 32.5;  // pixel centre of the pointer's pivot (19,32)

// Not quite black: the background is drawn with black as its colour key, and the dial face and the
// unlit lens must hide what lies behind the gauge.
constexpr Colour FACE = GREY_RAMP + 1;

// The direction of a dial mark as seen from the pivot, clockwise from +x: the pointer's table rows.
double mark_deg(int x, int y) { return std::atan2(y - 32, x - 19) * 180.0 / M_PI; }

void low_light(Canvas& c, int x, int y, bool lit) {
    // The lit image keeps its face black, so that the unlit lens of the background shows through it.
    c.fill_rect(x, y, 23, 10, lit ? BLACK : FACE);
    c.rect(x, y, 23, 10, lit ? AMBER : MID_GREY);
    centred_text(c, x + 12, y + 5, "LOW", lit ? AMBER : LIGHT_OFF, 7);
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {4096, 190, 52, "background: brake pressure dial, autobrake selector and parking brake art",
         [] {
             Canvas c(190, 52, PANEL);
             // Dial: 0 right of the hub, then 1, 2, 3 clockwise through the bottom to the left.
             const double a0 = mark_deg(31, 29), a1 = mark_deg(24, 43), a2 = mark_deg(12, 44), a3 = mark_deg(6, 32);
             c.fill_circle(19, 32, 15, FACE);
             c.circle(19, 32, 15, MID_GREY);
             c.arc(PIVOT_X, PIVOT_Y, 13.5, a0, a1, 2, AMBER);
             const double marks[] = {a0, a1, a2, a3 < a2 ? a3 + 360 : a3};
             for (int i = 0; i < 4; ++i) {
                 c.radial(PIVOT_X, PIVOT_Y, 10.5, 14, marks[i], 1.4, WHITE);
                 if (i < 3) c.radial(PIVOT_X, PIVOT_Y, 12, 14, (marks[i] + marks[i + 1]) / 2, 1.0, WHITE);
                 const double r = i == 3 ? 17.0 : 18.5, a = marks[i] * M_PI / 180.0;
                 const char label[2] = {static_cast<char>('0' + i), 0};
                 centred_text(c, static_cast<int>(std::lround(PIVOT_X + r * std::cos(a))),
                              static_cast<int>(std::lround(PIVOT_Y + r * std::sin(a))), label, WHITE, 5);
             }
             centred_text(c, 20, 24, "KPSI", GREY, 5);
             text(c, 33, 2, "BRAKE", WHITE, 5);
             text(c, 33, 8, "PRESS", WHITE, 5);
             low_light(c, 8, 2, false);

             // Autobrake selector: a pointer knob with its positions around it.
             centred_text(c, 104, 3, "AUTOBRAKE", WHITE, 5);
             const int kx = 104, ky = 31;
             c.fill_circle(kx, ky, 8, KNOB);
             c.circle(kx, ky, 8, KNOB_LIGHT);
             c.radial(kx + 0.5, ky + 0.5, 0, 7, 220, 2.0, WHITE);
             struct Position {
                 const char* name;
                 double deg;
             };
             const Position positions[] = {{"RTO", 180}, {"OFF", 220}, {"1", 262}, {"2", 298},
                                           {"3", 334}, {"4", 10}, {"MAX", 45}};
             for (const auto& p : positions) {
                 const double a = p.deg * M_PI / 180.0;
                 c.radial(kx + 0.5, ky + 0.5, 9, 11, p.deg, 1.0, GREY);
                 const double r = 14 + std::fabs(std::cos(a)) * text_width(p.name, 5) / 2.0;
                 centred_text(c, static_cast<int>(std::lround(kx + 0.5 + r * std::cos(a))),
                              static_cast<int>(std::lround(ky + 0.5 + r * std::sin(a))), p.name, WHITE, 5);
             }

             // Parking brake handle and its placard.
             centred_text(c, 165, 3, "PARK", WHITE, 5);
             centred_text(c, 165, 9, "BRAKE", WHITE, 5);
             c.fill_rect(155, 16, 20, 30, KNOB);
             c.rect(155, 16, 20, 30, MID_GREY);
             c.fill_rect(158, 24, 14, 5, KNOB_LIGHT);
             c.fill_rect(163, 29, 4, 14, KNOB_LIGHT);
             centred_text(c, 165, 48, "PULL", GREY, 5);
             return c;
         }},
        {4112, 15, 9, "pointer: grey hub with a short pointer along +x",
         [] {
             Canvas c(15, 9, BLACK);
             c.fill_polygon({{4.5, 2.5}, {15.0, 4.5}, {4.5, 6.5}}, WHITE);
             c.fill_circle(4, 4, 3, MID_GREY);
             c.circle(4, 4, 3, KNOB_LIGHT);
             c.set(4, 4, KNOB);
             return c;
         }},
        {4128, 23, 10, "low-pressure light, lit: amber lettering",
         [] {
             Canvas c(23, 10, BLACK);
             low_light(c, 0, 0, true);
             return c;
         }},
    };
}
