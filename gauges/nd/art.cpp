// Artwork of the navigation display: every bitmap by number and size. The drawing lives in
// art_compass.cpp (the compass mode) and art_charts.cpp (the five fixed pictures).
#include "art/recipe.h"
#include "art_parts.h"

using namespace nd_art;

// Builds the display's bitmap list: each entry pairs a bitmap number, a width and height, a
// description and the function that draws it, and each size agrees with the canvas its drawer
// makes, for example legend(18, ...) giving 18 x 5. Two-state images sit 3 apart, blank or down at
// the base and the other state at base + 3, as with the selector lever at 4864 and 4867. The five
// charts follow the compass frame by mode, at 5120 + 3 × mode, so mode 4 lands on 5132.
art::Recipe gauge_art() {
    // Lambdas bind the one argument that tells variants of a shared drawer apart, such as the
    // right or left bearing pointer, the flight plan page, or the legend width, word and colour.
    return {
        {256, 153, 159, "background: uniform navy screen", background},
        {4112, 95, 95, "compass rose: 0 at the top, graduations clockwise", rose},
        {4128, 73, 11, "course pointer along +x: tail, gap for the deviation bar, head", course_pointer},
        {4144, 5, 51, "deviation scale: four dots in a vertical strip", deviation_scale},
        {4160, 8, 15, "to/from arrow: triangle pointing along +x", to_from_arrow},
        {4176, 256, 256, "deviation bar texture: black, a magenta bar along x at the centre", deviation_bar},
        {4179, 76, 76, "deviation bar mask: round window about the rose centre", deviation_bar_mask},
        {4192, 9, 4, "selected-heading marker: magenta", heading_marker},
        {4208, 7, 103, "right bearing pointer: green, doubled", [] { return bearing_pointer(true); }},
        {4224, 30, 30, "deviation failure cross: red X", failure_cross},
        {4240, 7, 103, "left bearing pointer: cyan, hollow", [] { return bearing_pointer(false); }},
        {4352, 12, 99, "glideslope blank: navy strip", glideslope_blank},
        {4368, 12, 99, "glideslope scale: GS, four dots, centre mark", glideslope_scale},
        {4384, 6, 10, "glideslope pointer: magenta diamond", glideslope_pointer},
        {4608, 7, 21, "wind arrow: pointing up", wind_arrow},
        {4864, 3, 5, "selector lever: down", [] { return selector_lever(false); }},
        {4867, 3, 5, "selector lever: up", [] { return selector_lever(true); }},
        {5120, 148, 155, "mode 0: compass frame, HDG and MAG, heading box and pointer, CRS, aircraft, 45-degree ticks",
         compass_frame},
        {5123, 148, 155, "mode 1: departure chart", departure_chart},
        {5126, 148, 155, "mode 2: flight plan, page 1", [] { return flight_plan(1); }},
        {5129, 148, 155, "mode 3: flight plan, page 2", [] { return flight_plan(2); }},
        {5132, 148, 155, "mode 4: ILS approach chart", ils_approach_chart},
        {5135, 148, 155, "mode 5: VOR approach chart", vor_approach_chart},
        {5136, 18, 5, "left pointer legend: blank", [] { return legend(18, "", art::CYAN); }},
        {5139, 18, 5, "left pointer legend: ADF L, cyan", [] { return legend(18, "ADF L", art::CYAN); }},
        {5152, 19, 5, "right pointer legend: blank", [] { return legend(19, "", art::GREEN); }},
        {5155, 19, 5, "right pointer legend: VOR R, green", [] { return legend(19, "VOR R", art::GREEN); }},
        {5168, 13, 5, "receiver 2 distance legend: blank", [] { return legend(13, "", art::GREEN); }},
        {5171, 13, 5, "receiver 2 distance legend: DME, green", [] { return legend(13, "DME", art::GREEN); }},
    };
}
