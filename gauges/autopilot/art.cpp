// Artwork of the autopilot mode control panel: the 307 x 53 strip with its windows, knobs, wheel and
// buttons, the light bar, the A/T ARM switch and the IAS/MACH changeover indicator.
//
// The strip's layout follows the gauge's element positions and mouse boxes: every button is drawn
// under its 14 x 14 box with its light bar at (+2, +8), every window around its text boxes, every
// knob inside its pair of half boxes.
#include <string_view>

#include "art/micro_text.h"
#include "art/recipe.h"

using namespace art;

namespace {

constexpr int LABEL = 5;  // the 4 x 6 face: the strip is only 53 px high

const Colour BUTTON_FACE = nearest(0x3C3C3C);
const Colour BUTTON_LIGHT = nearest(0x8C8C8C);
const Colour OLIVE_DIM = nearest(0x556D66);   // an unlit light bar: dim grey-olive
const Colour YELLOW_PALE = nearest(0xB0FFFF); // the hot middle of a lit bar
const Colour PANEL_EDGE = nearest(0x2A2E32);
// The strip's outlines, wells and knob shadows. The strip is drawn with the colour key on, which
// leaves pure black out, so its black is a step above it.
const Colour INK = GREY_RAMP + 1;

// Two letters of the 4 x 6 face read badly at this size (its N is an M-like scrawl, its V closes like
// a U); labels take them from the micro face instead, which keeps NAV, LNAV, VNAV and V/S readable.
constexpr std::string_view SWAPPED = "NV";

// A label centred on x, its cell's top at y.
void label(Canvas& c, int cx, int y, std::string_view s, Colour colour = WHITE) {
    mixed_text(c, cx - mixed_width(s, LABEL, SWAPPED) / 2, y, s, colour, LABEL, SWAPPED);
}

// A push button under a box at (x, y): raised face, the label on the face above the light bar.
void button(Canvas& c, int x, int y, int w, std::string_view top, std::string_view bottom = {},
            bool light = true) {
    const int h = 14;
    c.fill_rect(x, y, w, h, INK);
    c.fill_rect(x + 1, y + 1, w - 2, h - 2, BUTTON_FACE);
    if (light) {
        // Lit from the left below the label: a three-letter label fills the face's width, and the
        // edge beside its first letter would read as part of it (C as a boxed O).
        c.line(x + 1, y + 8, x + 1, y + h - 2, BUTTON_LIGHT);
        label(c, x + w / 2, y + 2, top);
        c.fill_rect(x + 2, y + 8, w - 4, 3, OLIVE_DIM);
    } else {
        label(c, x + w / 2, y + 2, top);
        label(c, x + w / 2, y + 8, bottom);
    }
}

// A dark-blue readout window with a black frame around it.
void window(Canvas& c, int x, int y, int w, int h) {
    c.rect(x - 1, y - 1, w + 2, h + 2, INK);
    c.fill_rect(x, y, w, h, NAVY);
}

// A round knurled knob with a pointer towards `pointer_deg` (clockwise from +x).
void knob(Canvas& c, int cx, int cy, int r, double pointer_deg) {
    c.fill_circle(cx, cy, r + 1, INK);
    c.fill_circle(cx, cy, r, KNOB);
    for (int k = 0; k < 16; ++k) c.radial(cx, cy, r - 1, r + 0.5, k * 22.5, 1, MID_GREY);
    c.circle(cx, cy, r - 2, KNOB_LIGHT);
    c.radial(cx, cy, 0, r - 2, pointer_deg, 1, WHITE);
}

// The vertical speed thumb wheel: a drum seen edge-on, ridged across.
void wheel(Canvas& c, int x, int y, int w, int h) {
    c.fill_rect(x - 1, y - 1, w + 2, h + 2, INK);
    c.fill_rect(x, y, w, h, KNOB);
    for (int row = y + 1; row < y + h - 1; row += 3) c.line(x + 1, row, x + w - 2, row, MID_GREY);
    c.line(x, y + h / 2, x + w - 1, y + h / 2, KNOB_LIGHT);
    label(c, x - 6, y + 2, "DN", GREY);
    label(c, x - 6, y + h - 8, "UP", GREY);
}

Canvas background() {
    Canvas c(307, 53, PANEL);
    c.rect(0, 0, 307, 53, PANEL_EDGE);

    // Autopilot engage and autothrottle arm.
    button(c, 5, 8, 14, "A/P");
    label(c, 24, 1, "A/T ARM");
    c.fill_rect(27, 7, 11, 13, INK);  // the switch's well; the icon sits at (28, 8)
    c.fill_rect(2, 21, 43, 8, INK);   // the disengage bar
    c.fill_rect(3, 22, 41, 6, nearest(0x2020A0));
    label(c, 23, 22, "DISENGAGE", WHITE);
    // The captain's flight director switch: the flight display draws its lever in this well (its
    // switch area lies over this end of the strip on the panel), so the well is left empty here.
    label(c, 6, 31, "FD");
    c.fill_rect(12, 31, 8, 8, INK);
    label(c, 25, 31, "ON", GREY);
    // Climb-continuous: a plain key without a light.
    c.fill_rect(4, 39, 17, 13, INK);
    c.fill_rect(5, 40, 15, 11, BUTTON_FACE);
    label(c, 12, 40, "CLB");
    label(c, 12, 46, "CON");

    // Speed: IAS/MACH changeover between its labels, the window, the knob and the speed hold.
    label(c, 49, 2, "IAS");
    c.fill_rect(56, 2, 11, 7, INK);
    c.fill_rect(57, 3, 9, 5, BUTTON_FACE);
    label(c, 76, 2, "MACH");
    window(c, 46, 11, 33, 8);
    knob(c, 62, 35, 9, 270);
    button(c, 25, 37, 14, "SPD");

    // Lateral and vertical path modes.
    button(c, 86, 8, 14, "NAV");
    button(c, 102, 8, 18, "LNAV");
    button(c, 121, 8, 18, "VNAV");
    button(c, 79, 37, 18, "FLCH");

    // Bank limit selector: a small knob with its detents from AUTO round to 25.
    label(c, 106, 38, "AUTO", GREY);
    label(c, 114, 31, "5", GREY);
    label(c, 121, 27, "10", GREY);
    label(c, 130, 31, "15", GREY);
    label(c, 133, 38, "20", GREY);
    label(c, 130, 45, "25", GREY);
    knob(c, 121, 40, 4, 180);

    // Heading: HDG/TRK labels over the window, the knob, the heading hold.
    label(c, 147, 3, "HDG");
    c.fill_rect(153, 4, 3, 4, KNOB_LIGHT);  // the HDG/TRK reference switch
    label(c, 163, 3, "TRK");
    window(c, 154, 11, 17, 8);
    knob(c, 154, 30, 7, 270);
    button(c, 146, 37, 14, "HDG");

    // Vertical speed: V/S and FPA over the window, the wheel, the V/S mode button.
    label(c, 194, 3, "V/S");
    c.fill_rect(200, 4, 3, 4, KNOB_LIGHT);
    label(c, 210, 3, "FPA");
    window(c, 191, 11, 27, 8);
    wheel(c, 192, 24, 10, 24);
    button(c, 206, 37, 14, "V/S");

    // Altitude: window, knob and altitude hold.
    label(c, 245, 3, "ALTITUDE");
    window(c, 232, 11, 27, 8);
    knob(c, 244, 30, 6, 270);
    button(c, 237, 37, 14, "ALT");

    // Approach modes, the second autopilot and the flight director switch.
    button(c, 270, 22, 14, "LOC");
    button(c, 270, 37, 14, "APR");
    button(c, 270, 4, 14, "A/P");
    label(c, 296, 2, "FD");
    label(c, 296, 10, "ON");
    c.fill_circle(296, 24, 3, INK);
    c.fill_circle(296, 24, 2, KNOB_LIGHT);
    c.thick_line(296, 24, 296, 17, 2, WHITE);  // the lever up, at ON
    label(c, 296, 29, "OFF");

    return c;
}

Canvas light_bar(bool lit) {
    Canvas c(10, 3, lit ? Colour{YELLOW} : OLIVE_DIM);
    if (lit) c.line(1, 1, 8, 1, YELLOW_PALE);
    return c;
}

// Two lever tips on a hinge across the middle: down (off) or up (armed).
Canvas at_arm_switch(bool armed) {
    Canvas c(9, 11, BLACK);
    c.fill_rect(0, 4, 9, 3, DARK_GREY);
    for (int x : {1, 5}) {
        if (armed) {
            c.fill_rect(x + 1, 2, 1, 3, KNOB_LIGHT);
            c.fill_rect(x, 0, 3, 2, WHITE);
        } else {
            c.fill_rect(x + 1, 6, 1, 3, KNOB_LIGHT);
            c.fill_rect(x, 9, 3, 2, WHITE);
        }
    }
    return c;
}

// A small cross on the changeover button, at its IAS (left) or MACH (right) end.
Canvas changeover(bool mach) {
    Canvas c(5, 3, BUTTON_FACE);
    const int x = mach ? 3 : 1;
    c.line(x - 1, 1, x + 1, 1, WHITE);
    c.line(x, 0, x, 2, WHITE);
    return c;
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {4096, 307, 53, "panel strip: windows, knobs, wheel, buttons and labels", background},
        {4112, 10, 3, "light bar, off", [] { return light_bar(false); }},
        {4115, 10, 3, "light bar, lit", [] { return light_bar(true); }},
        {4128, 9, 11, "A/T ARM switch, off", [] { return at_arm_switch(false); }},
        {4131, 9, 11, "A/T ARM switch, armed", [] { return at_arm_switch(true); }},
        {4144, 5, 3, "changeover indicator, IAS", [] { return changeover(false); }},
        {4147, 5, 3, "changeover indicator, MACH", [] { return changeover(true); }},
    };
}
