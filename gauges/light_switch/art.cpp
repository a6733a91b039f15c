// Artwork of the light switch panel: labels over the switch outlines, the three landing light
// toggles up (on) and down (off), and the single toggle used by the taxi and strobe switches.
#include "art/recipe.h"

using namespace art;

namespace {

// Not quite black: the background and the switch images are drawn with black as their colour key,
// and the switch outlines must not let what lies behind them show through.
constexpr Colour OUTLINE = GREY_RAMP + 1;

// Centres of the three landing light toggles inside their 80 x 17 image.
constexpr int LANDING_TOGGLE_X[] = {13, 40, 67};

// A bat-handle toggle about (cx, cy): a nut with the lever standing up from it (on) or hanging
// down (off), its bright tip at the end.
void toggle(Canvas& c, int cx, int cy, bool up) {
    c.fill_rect(cx - 4, cy - 7, 9, 15, KNOB);
    c.rect(cx - 4, cy - 7, 9, 15, OUTLINE);
    c.fill_circle(cx, cy, 3, MID_GREY);
    const int dir = up ? -1 : 1;
    c.fill_rect(cx - 1, up ? cy - 5 : cy, 3, 6, KNOB_LIGHT);
    c.fill_rect(cx - 2, cy + dir * 6 - 1, 5, 3, WHITE);
    c.set(cx, cy - dir, OUTLINE);
}

// The 3 x 7 toggle: its lever's bright tip above the pivot when on, below it when off.
Canvas small_toggle(bool up) {
    Canvas c(3, 7, KNOB);
    c.fill_rect(0, 3, 3, 1, MID_GREY);
    c.fill_rect(0, up ? 1 : 4, 3, 2, KNOB_LIGHT);
    c.fill_rect(0, up ? 0 : 6, 3, 1, WHITE);
    return c;
}

Canvas landing_toggles(bool on) {
    Canvas c(80, 17, PANEL);
    for (int x : LANDING_TOGGLE_X) toggle(c, x, 8, on);
    return c;
}

// The outline a switch leaves on the panel when no image is drawn over it.
void small_outline(Canvas& c, int x, int y) {
    c.rect(x - 1, y - 1, 5, 9, OUTLINE);
    c.fill_rect(x, y, 3, 7, KNOB);
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {256, 290, 40, "background: LANDING, RUNWAY TURNOFF, TAXI and STROBE labels over switch outlines",
         [] {
             Canvas c(290, 40, PANEL);
             c.rect(0, 0, 290, 40, DARK_GREY);
             centred_text(c, 40, 12, "EXTERIOR", GREY, 5);
             centred_text(c, 40, 19, "LIGHTS", GREY, 5);

             // Landing lights: three toggles under one label.
             centred_text(c, 121, 5, "LANDING", WHITE, 7);
             const char* sides[] = {"LEFT", "NOSE", "RIGHT"};
             for (int i = 0; i < 3; ++i) {
                 centred_text(c, 81 + LANDING_TOGGLE_X[i], 17, sides[i], WHITE, 5);
                 c.rect(81 + LANDING_TOGGLE_X[i] - 5, 24, 11, 16, OUTLINE);
             }

             // Runway turnoff lights: art only, both switches off.
             centred_text(c, 202, 4, "RUNWAY", WHITE, 5);
             centred_text(c, 202, 10, "TURNOFF", WHITE, 5);
             centred_text(c, 191, 18, "L", WHITE, 5);
             centred_text(c, 213, 18, "R", WHITE, 5);
             centred_text(c, 202, 27, "OFF", WHITE, 5);
             for (int x : {190, 212}) {
                 small_outline(c, x, 21);
                 c.blit(small_toggle(false), x, 21);
             }

             // Taxi and strobe: one small toggle each, drawn over these outlines by the icons.
             centred_text(c, 246, 5, "TAXI", WHITE, 5);
             centred_text(c, 246, 16, "ON", WHITE, 5);
             centred_text(c, 246, 34, "OFF", WHITE, 5);
             small_outline(c, 245, 21);
             centred_text(c, 270, 5, "STROBE", WHITE, 5);
             centred_text(c, 270, 34, "OFF", WHITE, 5);
             small_outline(c, 269, 21);
             return c;
         }},
        {4096, 80, 17, "landing light switches, off (levers down)", [] { return landing_toggles(false); }},
        {4099, 80, 17, "landing light switches, on (levers up)", [] { return landing_toggles(true); }},
        {4112, 3, 7, "single switch, off", [] { return small_toggle(false); }},
        {4115, 3, 7, "single switch, on", [] { return small_toggle(true); }},
    };
}
