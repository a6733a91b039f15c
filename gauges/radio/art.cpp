// Artwork of the radio tuning panel: the 367 x 113 panel, drawn at (0,16) of the gauge, and the two
// OFF/ON indication images.
//
// The panel is laid out from the gauge's element positions and mouse boxes, given here in the
// gauge's frame and drawn 16 px higher on the bitmap: every frequency window frame around its text
// box, every transfer button, knob and key under its areas, every line legend left of its line on the
// control display. The panel and the indications are drawn with the colour key on, which leaves pure
// black out, so their black is a step above it.
#include <string_view>

#include "art/micro_text.h"
#include "art/recipe.h"

using namespace art;

namespace {

constexpr int TOP = 16;   // the background's y in the gauge frame
constexpr int LABEL = 5;  // the 4 x 6 face

const Colour INK = GREY_RAMP + 1;               // near-black: outlines, wells
const Colour FACE = nearest(0x161616);          // the panel's black paint
const Colour BEZEL = nearest(0x3A3A3A);         // raised frames and keys
const Colour KEY_FACE = nearest(0x2C2C2C);
const Colour WINDOW_RED = nearest(0x000080);    // frequency window glass, as the text's background
const Colour DIGIT_OUTLINE = nearest(0x0060C0); // dim amber round the digits
const Colour DARK_CYAN = nearest(0x808000);
const Colour LEGEND = nearest(0xD0D0D0);

// Four letters of the 4 x 6 face read badly at this size (its N, M and W are alike, its V closes like
// a U); legends take them from the micro face instead, V in its wide look, which keeps NAV, SIM, MHZ
// and VIEWS readable.
constexpr std::string_view SWAPPED = "NVWM";

int legend_width(std::string_view s) { return mixed_width(s, LABEL, SWAPPED, MICRO_WIDE); }

void legend(Canvas& c, int x, int y, std::string_view s, Colour colour) {
    mixed_text(c, x, y, s, colour, LABEL, SWAPPED, MICRO_WIDE);
}

// Drawing in the gauge's frame: y is moved up by the background's offset.
struct Panel {
    Canvas c{367, 113, FACE};
    void fill(int x, int y, int w, int h, Colour col) { c.fill_rect(x, y - TOP, w, h, col); }
    void frame(int x, int y, int w, int h, Colour col) { c.rect(x, y - TOP, w, h, col); }
    void line(int x0, int y0, int x1, int y1, Colour col) { c.line(x0, y0 - TOP, x1, y1 - TOP, col); }
    void label(int x, int y, std::string_view s, Colour col = LEGEND) { legend(c, x, y - TOP, s, col); }
    void centred(int cx, int y, std::string_view s, Colour col = LEGEND) {
        legend(c, cx - legend_width(s) / 2, y - TOP, s, col);
    }
    void disc(int cx, int cy, int r, Colour col) { c.fill_circle(cx, cy - TOP, r, col); }
    void ring(int cx, int cy, int r, Colour col) { c.circle(cx, cy - TOP, r, col); }
};

// A frequency (or code) window round a text box at (x, y): a bezel, then the dark red glass with a dim
// amber outline round the digits.
void frequency_window(Panel& p, int x, int y, int w, int h) {
    p.fill(x - 3, y - 3, w + 6, h + 6, BEZEL);
    p.frame(x - 3, y - 3, w + 6, h + 6, INK);
    p.fill(x - 2, y - 2, w + 4, h + 4, WINDOW_RED);
    p.frame(x - 1, y - 1, w + 2, h + 2, DIGIT_OUTLINE);
}

// The transfer button under its 14 x 15 box: a key with a double arrow.
void transfer_button(Panel& p, int x, int y) {
    p.fill(x, y, 14, 15, INK);
    p.fill(x + 1, y + 1, 12, 13, KEY_FACE);
    p.frame(x + 1, y + 1, 12, 13, BEZEL);
    const int cy = y + 7;
    p.line(x + 3, cy, x + 10, cy, WHITE);
    p.line(x + 3, cy, x + 5, cy - 2, WHITE);
    p.line(x + 3, cy, x + 5, cy + 2, WHITE);
    p.line(x + 10, cy, x + 8, cy - 2, WHITE);
    p.line(x + 10, cy, x + 8, cy + 2, WHITE);
}

// The two-ring tuning knob under its four 8 x 8 boxes from (x, y): the outer ring above steps whole
// megahertz, the inner knob below 0.05 MHz; left halves down, right halves up.
void tuning_knob(Panel& p, int x, int y) {
    const int cx = x + 8, cy = y + 8;
    p.disc(cx, cy, 7, INK);
    p.disc(cx, cy, 6, KNOB);
    for (int k = 0; k < 12; ++k) p.c.radial(cx, cy - TOP, 5, 6.5, k * 30.0, 1, MID_GREY);
    p.disc(cx, cy, 3, KNOB_LIGHT);
    p.ring(cx, cy, 3, INK);
    p.line(cx, cy - 3, cx, cy - 1, WHITE);
    p.label(x - 5, y + 1, "-", GREY);
    p.label(x + 17, y + 1, "+", GREY);
}

// The well an OFF/ON indication sits in.
void indication_well(Panel& p, int x, int y) {
    p.fill(x - 1, y - 1, 13, 9, INK);
    p.frame(x - 2, y - 2, 15, 11, BEZEL);
}

// A small selector key with its legend above.
void selector_key(Panel& p, int cx, int y, std::string_view legend) {
    p.centred(cx, y, legend, GREY);
    p.fill(cx - 4, y + 7, 9, 6, INK);
    p.fill(cx - 3, y + 8, 7, 4, KEY_FACE);
}

// One navigation receiver head: legend, the active and standby windows, the transfer button between
// them, the knob and the OFF/ON well. The ACTIVE and STBY legends head the upper head's columns only:
// between the heads there is no room for a second pair.
void nav_head(Panel& p, int y, char number) {
    const char name[] = {'N', 'A', 'V', ' ', number, 0};
    p.label(6, y + 1, name, WHITE);
    if (number == '1') {
        p.centred(66, y - 9, "ACTIVE");
        p.centred(115, y - 9, "STBY");
    }
    frequency_window(p, 51, y, 30, 8);
    frequency_window(p, 100, y, 30, 8);
    transfer_button(p, 84, y - 2);
    tuning_knob(p, 118, y + 16);
    indication_well(p, 56, y + 24);
    p.label(70, y + 25, "NAV", GREY);
}

// The control display: NAV RADIO over six lines, each with a legend and a line-key mark either side;
// the OBS, SIM RATE and VIEWS keys step their line and carry arrows.
void control_display(Panel& p) {
    p.fill(143, 57, 124, 71, INK);
    p.fill(145, 59, 120, 68, NAVY);
    p.centred(205, 62, "NAV RADIO", WHITE);
    p.line(158, 69, 252, 69, MID_GREY);
    const int lines[] = {71, 80, 89, 98, 107, 116};
    for (int y : lines) {
        const bool steps = y == 80 || y == 107 || y == 116;
        const Colour mark = steps ? WHITE : MID_GREY;
        p.fill(147, y + 3, 6, 1, mark);
        p.fill(257, y + 3, 6, 1, mark);
        if (steps) {
            p.line(147, y + 3, 149, y + 1, mark);
            p.line(147, y + 3, 149, y + 5, mark);
            p.line(262, y + 3, 260, y + 1, mark);
            p.line(262, y + 3, 260, y + 5, mark);
        }
    }
    p.label(158, 72, "FRQ");
    p.label(214, 72, "MHZ", GREY);
    p.label(158, 81, "OBS");
    p.label(199, 81, "DEG", GREY);
    p.label(158, 90, "ADF");
    p.label(199, 90, "KHZ", GREY);
    p.label(158, 99, "SIM");
    p.label(158, 108, "SIM RATE");
    // The multiplication sign after the rate: a small diagonal cross.
    p.line(229, 109, 233, 113, LEGEND);
    p.line(233, 109, 229, 113, LEGEND);
    p.label(158, 117, "VIEWS");
}

// The communication head, the transponder with its four digit keys, and the IDNT button.
void com_side(Panel& p) {
    p.centred(318, 19, "HF-AM", GREY);
    p.centred(318, 26, "OFF", GREY);
    p.fill(313, 33, 11, 6, INK);
    p.fill(314, 34, 9, 4, KEY_FACE);
    p.label(272, 44, "COM", WHITE);
    p.centred(293, 51, "ACTIVE");
    p.centred(342, 51, "STBY");
    frequency_window(p, 278, 60, 30, 8);
    frequency_window(p, 327, 60, 30, 8);
    transfer_button(p, 311, 58);
    tuning_knob(p, 345, 76);

    p.centred(317, 95, "ATCL", WHITE);
    frequency_window(p, 307, 103, 20, 8);
    // The digit keys: a pair each side of the window's foot, thousands and hundreds on the left.
    for (int x : {293, 301, 328, 336}) {
        p.fill(x, 113, 8, 16, INK);
        p.fill(x + 1, 114, 6, 14, KEY_FACE);
        p.frame(x + 1, 114, 6, 14, BEZEL);
        p.line(x + 4, 117, x + 2, 119, WHITE);
        p.line(x + 4, 117, x + 6, 119, WHITE);
    }
    // IDNT: a round push button left of the code.
    p.disc(285, 106, 5, INK);
    p.disc(285, 106, 4, KEY_FACE);
    p.ring(285, 106, 4, BEZEL);
    p.centred(285, 113, "IDNT", GREY);
}

Canvas background() {
    Panel p;
    p.frame(0, TOP, 367, 113, BEZEL);

    // Radio selector keys over the navigation heads.
    const char* const top_row[] = {"VL", "VC", "VR"};
    const char* const second_row[] = {"HL", "HC", "HR"};
    for (int k = 0; k < 3; ++k) {
        selector_key(p, 14 + 16 * k, 19, top_row[k]);
        selector_key(p, 74 + 16 * k, 19, second_row[k]);
    }

    nav_head(p, 60, '1');
    nav_head(p, 98, '2');
    control_display(p);
    com_side(p);
    return p.c;
}

// An OFF/ON indication: the word in grey over a coloured bar.
Canvas indication(std::string_view word, Colour bar) {
    Canvas c(11, 7, INK);
    // The micro face's narrow looks: the 4 x 6 face cannot fit three letters in 11 columns.
    const MicroStyle narrow{.looks = MICRO_NARROW};
    micro_text(c, (11 - micro_width(word, narrow)) / 2, 0, word, GREY, narrow);
    c.fill_rect(0, 6, 11, 1, bar);
    return c;
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {256, 367, 113,
         "background at (0,16): two NAV heads with ACTIVE and STBY windows, transfer buttons, knobs and "
         "selector legends; the NAV RADIO control display with its line legends and keys; the COM head, "
         "the ATCL transponder window with its digit keys and IDNT",
         background},
        {4096, 11, 7, "OFF/ON indication 0: grey OFF over a dark cyan bar", [] { return indication("OFF", DARK_CYAN); }},
        {4099, 11, 7, "OFF/ON indication 1: grey ON over a green bar", [] { return indication("ON", GREEN); }},
    };
}
