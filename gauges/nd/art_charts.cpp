// The five fixed pictures of modes 1 to 5, drawn for the field the simulation flies at: runway 27
// (268 degrees), the ILS ITV 110.90 with its outer marker and the locator TV 344, the VOR/DMEs TVK
// 114.50 on the field and ELM 116.80 east-north-east. They are opaque: the navy screen with the chart
// on it, title at the top.
#include <cmath>
#include <string>

#include "art_parts.h"

namespace nd_art {

using namespace art;

namespace {

constexpr int W = 148, H = 155;
const Colour DIM = GREY_RAMP + 12;

Canvas sheet(const char* title) {
    Canvas c(W, H, NAVY);
    c.fill_rect(0, 0, W, 9, DARK_GREY);
    centred_text(c, W / 2, 4, title, WHITE, 5);
    return c;
}

// A runway seen from above: a white bar with its number above its eastern end, where an aircraft
// landing on 27 touches down.
void runway(Canvas& c, int x0, int y, int length, const char* number) {
    c.fill_rect(x0, y - 1, length, 3, WHITE);
    text(c, x0 + length - text_width(number, 5), y - 9, number, WHITE, 5);
}

// A VOR/DME: a hexagon in a square, with its name and frequency.
void vor(Canvas& c, int x, int y, const char* name, const char* freq, Colour ink = GREEN) {
    c.rect(x - 3, y - 3, 7, 7, ink);
    c.set(x, y, ink);
    text(c, x + 5, y - 6, name, ink, 5);
    text(c, x + 5, y + 1, freq, ink, 5);
}

// A waypoint or fix: a small triangle with its name.
void fix(Canvas& c, int x, int y, const char* name, Colour ink = WHITE) {
    c.fill_polygon({{x - 2.5, y + 2.0}, {x + 0.5, y - 3.0}, {x + 3.5, y + 2.0}}, ink);
    text(c, x + 4, y - 2, name, ink, 5);
}

void dashed(Canvas& c, int x0, int y0, int x1, int y1, Colour ink) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    for (double t = 0; t < len; t += 6) {
        const double t1 = std::min(len, t + 3);
        c.line(static_cast<int>(x0 + (x1 - x0) * t / len), static_cast<int>(y0 + (y1 - y0) * t / len),
               static_cast<int>(x0 + (x1 - x0) * t1 / len), static_cast<int>(y0 + (y1 - y0) * t1 / len), ink);
    }
}

}  // namespace

// Runway 27 take-off, climb on 268 to TVK 5 DME, right turn direct ELM.
Canvas departure_chart() {
    Canvas c = sheet("DEP RWY 27 TVK1");
    runway(c, 90, 110, 40, "27");
    vor(c, 112, 122, "TVK", "114.50");
    c.line(90, 110, 30, 110, MAGENTA);
    fix(c, 30, 110, "D5");
    c.line(30, 110, 26, 80, MAGENTA);
    c.line(26, 80, 60, 40, MAGENTA);
    c.line(60, 40, 112, 28, MAGENTA);
    vor(c, 112, 28, "ELM", "116.80");
    text(c, 46, 103, "268", WHITE, 5);
    text(c, 4, 90, "5000", WHITE, 5);
    text(c, 36, 58, "062", WHITE, 5);
    text(c, 4, 132, "CLB 5000 FT", DIM, 5);
    text(c, 4, 140, "SQUAWK 2000", DIM, 5);
    text(c, 4, 148, "TRANS ALT 5000", DIM, 5);
    return c;
}

// Two pages of the route: waypoint, course, distance and altitude, one line each.
Canvas flight_plan(int page) {
    Canvas c = sheet(page == 1 ? "FLT PLAN  1/2" : "FLT PLAN  2/2");
    text(c, 4, 13, "WPT", DIM, 5);
    text(c, 50, 13, "CRS", DIM, 5);
    text(c, 78, 13, "DIST", DIM, 5);
    text(c, 106, 13, "ALT", DIM, 5);
    c.fill_rect(2, 20, W - 4, 1, DIM);
    struct Leg {
        const char* wpt;
        const char* crs;
        const char* dist;
        const char* alt;
    };
    const Leg page1[] = {{"RW27", "268", "0", "120"},   {"D5", "268", "5", "2500"},  {"TVK", "088", "5", "4000"},
                         {"ELM", "062", "25", "5000"},  {"ELM R090", "090", "20", "FL120"}, {"KESTA", "135", "38", "FL250"},
                         {"ORVIN", "180", "42", "FL350"}};
    const Leg page2[] = {{"LUMAR", "270", "55", "FL350"}, {"PEDOS", "300", "31", "FL240"}, {"ELM", "242", "36", "FL110"},
                         {"TVK", "242", "25", "5000"},    {"TV", "088", "6", "2500"},      {"ITV", "268", "4", "1700"},
                         {"RW27", "268", "5", "120"}};
    const Leg* legs = page == 1 ? page1 : page2;
    for (int i = 0; i < 7; ++i) {
        const int y = 25 + 17 * i;
        const Colour ink = (page == 1 && i == 1) ? MAGENTA : WHITE;  // the active leg
        text(c, 4, y, legs[i].wpt, ink, 7);
        text(c, 50, y, legs[i].crs, GREEN, 7);
        text(c, 78, y, legs[i].dist, GREEN, 7);
        text(c, 106, y, legs[i].alt, CYAN, 7);
    }
    c.fill_rect(2, 145, W - 4, 1, DIM);
    text(c, 4, 148, page == 1 ? "NEXT PAGE" : "PREV PAGE", DIM, 5);
    return c;
}

// Plan view of the ILS: the localizer course to the runway, the outer marker with the locator, and a
// profile of the 3-degree glideslope below.
Canvas ils_approach_chart() {
    Canvas c = sheet("ILS RWY 27  ITV 110.90");
    runway(c, 18, 50, 22, "27");
    // The localizer feather, from the runway's threshold out to the east.
    c.line(40, 50, 140, 50, MAGENTA);
    c.line(40, 50, 140, 44, WHITE);
    c.line(40, 50, 140, 56, WHITE);
    c.circle(100, 50, 3, CYAN);
    text(c, 95, 56, "TV 344", CYAN, 5);
    text(c, 93, 37, "OM", WHITE, 5);
    vor(c, 28, 62, "TVK", "114.50");
    text(c, 50, 38, "CRS 268", WHITE, 5);
    c.fill_rect(2, 80, W - 4, 1, DIM);
    // Profile: the glide path down to the threshold.
    c.fill_rect(10, 136, 128, 1, GREY);
    c.line(14, 135, 134, 95, GREEN);
    c.fill_rect(96, 100, 1, 36, DIM);
    text(c, 98, 104, "OM", WHITE, 5);
    text(c, 98, 112, "1700", WHITE, 5);
    text(c, 50, 100, "GS 3.0", GREEN, 5);
    text(c, 4, 140, "DA 320  MAP RWY 27", YELLOW, 5);
    text(c, 4, 148, "MISSED: CLB 3000 TVK", DIM, 5);
    return c;
}

// The VOR approach from ELM: the 242 radial inbound to TVK and a turn onto the runway.
Canvas vor_approach_chart() {
    Canvas c = sheet("VOR RWY 27  TVK 114.50");
    runway(c, 30, 70, 22, "27");
    vor(c, 62, 80, "TVK", "114.50");
    vor(c, 112, 24, "ELM", "116.80");
    c.line(112, 24, 62, 80, MAGENTA);
    text(c, 90, 56, "242", WHITE, 5);
    dashed(c, 30, 70, 12, 70, WHITE);
    c.line(12, 70, 12, 100, WHITE);
    text(c, 14, 96, "MISSED", DIM, 5);
    c.fill_rect(2, 110, W - 4, 1, DIM);
    text(c, 4, 116, "FAF TVK D7  2500", WHITE, 5);
    text(c, 4, 124, "MDA 600", YELLOW, 5);
    text(c, 4, 132, "VIS 2400 M", WHITE, 5);
    text(c, 4, 140, "MISSED: CLB 3000", DIM, 5);
    text(c, 4, 148, "TURN LEFT TVK", DIM, 5);
    return c;
}

}  // namespace nd_art
