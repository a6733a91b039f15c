// Artwork of the glare shield. The keys are drawn where the displays' own click areas come to lie
// when the panel places those displays below this gauge: the display control panel carries the
// flight display's minimums and baro key pairs and flight director switch, and the navigation
// display's two bearing selector keys and six mode keys; the display select panel carries the ten
// page keys of the multi-function display in their four rows, a line below them, and the two
// window keys this gauge answers itself.
#include <string_view>

#include "art/recipe.h"

using namespace art;

namespace {

// Not quite black: the panels are drawn with black as their colour key, and the key outlines must not
// let what lies behind the gauge show through.
constexpr Colour OUTLINE = GREY_RAMP + 1;

// A key cap with its legend centred on it.
void key(Canvas& c, int x, int y, int w, int h, std::string_view legend, Colour ink = WHITE) {
    c.fill_rect(x, y, w, h, KNOB);
    c.rect(x, y, w, h, OUTLINE);
    c.fill_rect(x + 1, y + 1, w - 2, 1, MID_GREY);
    if (!legend.empty()) centred_text(c, x + w / 2 + (w % 2 ? 1 : 0), y + h / 2 + 1, legend, ink, 5);
}

// A minus / plus pair of stepping keys, 8 x 14 each, one pixel apart.
void step_pair(Canvas& c, int x, int y, std::string_view label) {
    centred_text(c, x + 9, y - 3, label, WHITE, 5);
    key(c, x, y, 8, 14, "-");
    key(c, x + 9, y, 8, 14, "+");
}

// Multi-function display page keys: name and place, relative to the top-left key of the block.
struct PageKey {
    const char* name;
    int x, y;
};
constexpr PageKey PAGE_KEYS[] = {
    {"ENG", 7, 0}, {"STS", 41, 0},                                 // engine, status
    {"ELE", 0, 9}, {"HYD", 15, 9}, {"FUL", 29, 9}, {"AIR", 45, 9},  // electrical, hydraulic, fuel, air
    {"DRS", 0, 18}, {"LDG", 15, 18}, {"FLT", 29, 18},              // doors, gear, flight controls
    {"CHK", 0, 29},                                                // checklists
};

}  // namespace

art::Recipe gauge_art() {
    return {
        {4096, 105, 54, "display control panel: minimums, baro, bearing selector, range and mode keys",
         [] {
             Canvas c(105, 54, PANEL);
             c.rect(0, 0, 105, 54, DARK_GREY);
             step_pair(c, 16, 7, "MINS");
             step_pair(c, 81, 7, "BARO");
             // The flight director switch is the flight display's and lies on the mode control panel.
             centred_text(c, 53, 8, "EFIS", GREY, 5);

             // Bearing pointer selectors, the left for the ADF and the right for VOR 2.
             key(c, 6, 22, 11, 11, "");
             text(c, 19, 25, "ADF", GREEN, 5);
             key(c, 90, 22, 11, 11, "");
             text(c, 75, 25, "VOR", GREEN, 5);
             text(c, 34, 25, "RNG", WHITE, 5);
             c.fill_circle(55, 27, 5, KNOB);
             c.circle(55, 27, 5, KNOB_LIGHT);
             c.thick_line(55.5, 27.5, 55.5, 22.5, 1.5, WHITE);

             // Mode keys: compass, departure chart, flight plan pages 1 and 2, two approach charts.
             const char* modes[] = {"CMP", "DEP", "PL1", "PL2", "ILS", "APP"};
             for (int k = 0; k < 6; ++k) key(c, 3 + 17 * k, 37, 14, 14, modes[k]);
             return c;
         }},
        {8192, 64, 53, "display select panel: page names, a line below them, two window keys",
         [] {
             Canvas c(64, 53, PANEL);
             c.rect(0, 0, 64, 53, DARK_GREY);
             // The names are the keys: each on a dark face just its own size.
             for (const auto& k : PAGE_KEYS) {
                 c.fill_rect(3 + k.x, 2 + k.y, 12, 7, KNOB);
                 text(c, 3 + k.x + 1, 2 + k.y + 1, k.name, WHITE, 5);
             }
             c.fill_rect(3, 40, 58, 1, GREY);
             key(c, 18, 42, 13, 8, "10", CYAN);
             key(c, 33, 42, 13, 8, "20", CYAN);
             return c;
         }},
        {12288, 474, 3, "edge line across the top of the glare shield",
         [] {
             Canvas c(474, 3, BLACK);
             c.fill_rect(0, 0, 474, 1, KNOB_LIGHT);
             c.fill_rect(0, 1, 474, 1, MID_GREY);
             return c;
         }},
    };
}
