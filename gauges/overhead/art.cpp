// Artwork of the overhead panel: the black panel with its sections' outlines and legends, the start
// and anti-ice knobs, and the three kinds of switch light.
//
// The background and every image here key out pure black, so the panel and the lights' dark faces
// use a near-black that stays opaque.
#include <string>
#include <string_view>

#include "art/micro_text.h"
#include "art/recipe.h"

using namespace art;

namespace {

constexpr Colour FACE = GREY_RAMP + 2;    // the panel's black
constexpr Colour LENS = GREY_RAMP + 1;    // an unlit switch light's face
constexpr Colour DIM = GREY_RAMP + 9;     // an unlit legend
constexpr Colour OUTLINE = GREY_RAMP + 20;
const Colour LIT_GREEN = GREEN;
const Colour LIT_ORANGE = AMBER;

// Panel legends in the 4 x 6 face, centred on (cx, cy).
void legend(Canvas& c, int cx, int cy, std::string_view s, Colour colour = WHITE) { centred_text(c, cx, cy, s, colour, 5); }

// A section: an outline with its title in a gap of the top edge.
void section(Canvas& c, int x, int y, int w, int h, std::string_view title) {
    c.rect(x, y, w, h, OUTLINE);
    const int tw = text_width(title, 5) + 4;
    c.fill_rect(x + w / 2 - tw / 2, y - 1, tw, 3, FACE);
    legend(c, x + w / 2, y, title);
}

// The frame a switch light sits in, one pixel clear of it all round.
void light_frame(Canvas& c, int x, int y) {
    c.rect(x - 2, y - 2, 19, 17, OUTLINE);
    c.fill_rect(x, y, 15, 13, LENS);
}

// An unlit two-legend light drawn into the background, for the switches that are artwork only.
void dummy_light(Canvas& c, int x, int y, std::string_view top, std::string_view bottom) {
    light_frame(c, x, y);
    micro_centred(c, x + 7, y + 1, top, DIM);
    micro_centred(c, x + 7, y + 7, bottom, DIM);
}

// A knob's scale: a tick and a word at each of its positions, clockwise from the upper left.
void knob_scale(Canvas& c, int cx, int cy, const std::string_view (&words)[3]) {
    const double angles[] = {225, 270, 315};  // clockwise from +x: upper left, up, upper right
    for (int i = 0; i < 3; ++i) c.radial(cx, cy, 10, 12, angles[i], 1, WHITE);
    legend(c, cx - 15, cy - 12, words[0]);
    legend(c, cx, cy - 19, words[1]);
    legend(c, cx + 15, cy - 12, words[2]);
}

Canvas background() {
    Canvas c(400, 250, FACE);
    c.rect(0, 0, 400, 250, OUTLINE);

    // Yaw damper, top left: its light at (45,10).
    light_frame(c, 45, 10);
    legend(c, 20, 13, "YAW");
    legend(c, 20, 20, "DAMPER");

    // Electrical, lower left: battery and standby power art, the generator switches at (30,171) and
    // (110,171) with their drive lights beside them.
    section(c, 6, 112, 150, 132, "ELECTRICAL");
    dummy_light(c, 30, 126, "ON", "OFF");
    legend(c, 37, 146, "BATTERY");
    dummy_light(c, 110, 126, "ON", "OFF");
    legend(c, 117, 146, "STBY PWR");
    legend(c, 78, 160, "GEN CONT");
    light_frame(c, 30, 171);
    light_frame(c, 110, 171);
    legend(c, 37, 193, "GEN 1");
    legend(c, 117, 193, "GEN 2");
    legend(c, 78, 178, "BUS TIE");
    for (int x : {26, 106}) {
        dummy_light(c, x + 4, 208, "", "");
        micro_centred(c, x + 11, 209, "ON", DIM);
        micro_centred(c, x + 11, 215, "OFF", DIM);
    }
    legend(c, 37, 230, "DRIVE 1");
    legend(c, 117, 230, "DRIVE 2");

    // Passenger signs and window heat, top middle: artwork only.
    section(c, 80, 8, 100, 44, "PASSENGER SIGNS");
    legend(c, 105, 22, "NO SMOKING");
    legend(c, 155, 22, "SEAT BELTS");
    for (int x : {105, 155}) {
        c.fill_circle(x, 38, 6, KNOB);
        c.circle(x, 38, 6, KNOB_LIGHT);
        c.radial(x, 38, 0, 6, 270, 2, WHITE);
        legend(c, x - 14, 34, "OFF", GREY);
        legend(c, x + 15, 34, "ON", GREY);
    }
    section(c, 190, 8, 70, 44, "WINDOW HEAT");
    for (int i = 0; i < 4; ++i) {
        const int x = 196 + i * 15;
        c.rect(x, 22, 11, 16, OUTLINE);
        c.fill_rect(x + 4, 25, 3, 6, KNOB_LIGHT);
        legend(c, x + 5, 44, std::string(1, static_cast<char>('1' + i)), GREY);
    }

    // Hydraulic, middle: four pump switches, artwork only.
    section(c, 170, 66, 90, 64, "HYDRAULIC");
    for (int i = 0; i < 4; ++i) {
        const int x = 176 + i * 21;
        dummy_light(c, x, 80, "", "");
        micro_centred(c, x + 7, 81, "ON", DIM);
        c.fill_rect(x + 6, 100, 3, 10, KNOB_LIGHT);
        c.rect(x + 4, 98, 7, 14, OUTLINE);
    }
    legend(c, 188, 120, "ENG 1");
    legend(c, 246, 120, "ENG 2");
    legend(c, 216, 124, "ELEC");

    // Engine start, top right: the knobs at (289,47) and (353,47).
    section(c, 268, 8, 126, 64, "START/IGNITION");
    const std::string_view start_words[] = {"START", "NORM", "CON"};
    knob_scale(c, 298, 56, start_words);
    knob_scale(c, 362, 56, start_words);
    legend(c, 279, 68, "L");
    legend(c, 381, 68, "R");

    // Fuel, right: pumps left and right, the crossfeed valves between them, the centre pumps below.
    section(c, 268, 112, 126, 94, "FUEL");
    for (auto [x, y] : {std::pair{279, 131}, {279, 151}, {365, 131}, {365, 151}, {310, 190}, {334, 190}, {365, 185},
                        {322, 129}, {322, 157}})
        light_frame(c, x, y);
    legend(c, 286, 121, "L PUMPS");
    legend(c, 372, 121, "R PUMPS");
    legend(c, 308, 137, "FWD");
    legend(c, 308, 157, "AFT");
    legend(c, 351, 137, "FWD");
    legend(c, 351, 157, "AFT");
    legend(c, 329, 121, "CROSSFEED");
    c.line(329, 143, 329, 154, OUTLINE);  // the feed line joining the two valves
    legend(c, 329, 181, "CENTER PUMPS");
    legend(c, 304, 196, "L");
    legend(c, 353, 196, "R");
    legend(c, 372, 179, "ALL");

    // Anti-ice, bottom right: the wing knob (artwork) and the engine knobs at (319,230) and (356,230),
    // whose areas lie on the OFF and ON words above each knob's left and right side.
    section(c, 268, 209, 126, 39, "ANTI-ICE");
    legend(c, 290, 219, "WING");
    c.fill_circle(290, 238, 8, KNOB);
    c.circle(290, 238, 8, KNOB_LIGHT);
    c.radial(290, 238, 0, 7, 270, 2, WHITE);
    legend(c, 347, 219, "L ENGINE R");
    for (int x : {319, 356}) {
        legend(c, x - 3, 226, "OFF");
        legend(c, x + 22, 226, "ON");
        c.set(x + 9, 229, WHITE);  // AUTO, the middle position
    }
    return c;
}

// A grey knob with its pointer at an angle clockwise from +x.
Canvas knob(double pointer_deg) {
    Canvas c(19, 19, BLACK);
    c.fill_circle(9, 9, 8, MID_GREY);
    c.circle(9, 9, 8, KNOB_LIGHT);
    c.fill_circle(9, 9, 4, KNOB_LIGHT);
    c.radial(9, 9, 1, 8, pointer_deg, 2, WHITE);
    c.radial(9, 9, 0, 1, pointer_deg, 2, LENS);
    return c;
}

// An ON/OFF light: ON above OFF, the lit legend bright, the other dark.
Canvas on_off_light(bool on) {
    Canvas c(15, 13, LENS);
    micro_centred(c, 7, 1, "ON", on ? LIT_GREEN : DIM);
    micro_centred(c, 7, 7, "OFF", on ? DIM : LIT_ORANGE);
    return c;
}

// A pump light: ON above PRESS; only ON ever lights.
Canvas pump_light(bool on) {
    Canvas c(15, 13, LENS);
    micro_centred(c, 7, 1, "ON", on ? LIT_GREEN : DIM);
    micro_centred(c, 7, 7, "PRESS", DIM, {.gap = 0});
    return c;
}

// A crossfeed valve light: a bar over the word VALVE; the bar lit while the valve is open.
Canvas crossfeed_light(bool open) {
    Canvas c(15, 13, LENS);
    c.fill_rect(2, 2, 11, 3, open ? LIT_GREEN : DIM);
    micro_centred(c, 7, 7, "VALVE", open ? DIM : LIT_GREEN, {.gap = 0});
    return c;
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {256, 400, 250, "background: the overhead panel's sections, outlines and legends", background},
        {4096, 19, 19, "start knob at START: pointer to the upper left", [] { return knob(225); }},
        {4099, 19, 19, "start knob at NORM: pointer straight up", [] { return knob(270); }},
        {4112, 15, 13, "ON/OFF light: OFF lit orange", [] { return on_off_light(false); }},
        {4115, 15, 13, "ON/OFF light: ON lit green", [] { return on_off_light(true); }},
        {4128, 15, 13, "pump light: ON and PRESS dark", [] { return pump_light(false); }},
        {4131, 15, 13, "pump light: ON lit green", [] { return pump_light(true); }},
        {4352, 19, 19, "anti-ice knob at OFF: pointer to the upper left", [] { return knob(225); }},
        {4355, 19, 19, "anti-ice knob at ON: pointer to the upper right", [] { return knob(315); }},
        {4608, 15, 13, "crossfeed valve light: VALVE lit green under a dark bar", [] { return crossfeed_light(false); }},
        {4611, 15, 13, "crossfeed valve light: bar lit green over a dark VALVE", [] { return crossfeed_light(true); }},
    };
}
