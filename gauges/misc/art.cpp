// Artwork of the miscellaneous gauge: panel placards with labels and knob outlines, and a grey
// frame around a black box. None of it moves; the four digits are printed by the gauge itself.
#include <cmath>
#include <string_view>

#include "art/recipe.h"

using namespace art;

namespace {

// Not quite black: the framed box is drawn with black as its colour key, and its box must hide what
// lies behind the gauge.
constexpr Colour BOX_BLACK = GREY_RAMP + 1;

// A round knob outline with a pointer line, and its label above it.
void knob(Canvas& c, int cx, int cy, int r, double pointer_deg, std::string_view label) {
    if (!label.empty()) centred_text(c, cx + 1, cy - r - 5, label, WHITE, 5);
    c.fill_circle(cx, cy, r, KNOB);
    c.circle(cx, cy, r, KNOB_LIGHT);
    c.radial(cx + 0.5, cy + 0.5, 0, r - 1, pointer_deg, 1.5, WHITE);
}

// Position marks around a knob, each a short tick and its name.
void positions(Canvas& c, int cx, int cy, int r, std::initializer_list<std::pair<const char*, double>> marks) {
    for (auto [name, deg] : marks) {
        c.radial(cx + 0.5, cy + 0.5, r + 1, r + 3, deg, 1.0, GREY);
        const double a = deg * M_PI / 180.0, d = r + 6 + std::fabs(std::cos(a)) * text_width(name, 5) / 2.0;
        centred_text(c, static_cast<int>(std::lround(cx + 0.5 + d * std::cos(a))),
                     static_cast<int>(std::lround(cy + 0.5 + d * std::sin(a))), name, WHITE, 5);
    }
}

void screws(Canvas& c) {
    for (auto [x, y] : {std::pair{2, 2}, {c.width() - 3, 2}, {2, c.height() - 3}, {c.width() - 3, c.height() - 3}}) {
        c.fill_circle(x, y, 1, MID_GREY);
        c.set(x, y, KNOB);
    }
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {4096, 67, 32, "panel placard: panel and flood light dimmer knobs",
         [] {
             Canvas c(67, 32, PANEL);
             c.rect(0, 0, 67, 32, DARK_GREY);
             knob(c, 18, 20, 6, 300, "PANEL");
             knob(c, 48, 20, 6, 240, "FLOOD");
             text(c, 4, 26, "OFF", GREY, 5);
             text(c, 53, 26, "BRT", GREY, 5);
             return c;
         }},
        {4112, 53, 80, "lower panel art: wiper selector and a guarded emergency light switch",
         [] {
             Canvas c(53, 80, PANEL);
             c.rect(0, 0, 53, 80, DARK_GREY);
             screws(c);
             centred_text(c, 27, 5, "WIPER", WHITE, 5);
             knob(c, 26, 26, 6, 180, "");
             positions(c, 26, 26, 6, {{"OFF", 180}, {"INT", 235}, {"LO", 305}, {"HI", 0}});
             centred_text(c, 27, 45, "EMER", WHITE, 5);
             centred_text(c, 27, 51, "LIGHTS", WHITE, 5);
             c.rect(19, 56, 15, 18, RED);
             c.rect(20, 57, 13, 16, RED);
             c.fill_rect(25, 60, 3, 10, KNOB_LIGHT);
             text(c, 36, 58, "ON", GREY, 5);
             text(c, 36, 67, "OFF", GREY, 5);
             return c;
         }},
        {4128, 69, 27, "a grey frame around a black box",
         [] {
             Canvas c(69, 27, MID_GREY);
             c.rect(0, 0, 69, 27, KNOB_LIGHT);
             c.rect(3, 3, 63, 21, KNOB);
             c.fill_rect(4, 4, 61, 19, BOX_BLACK);
             return c;
         }},
    };
}
