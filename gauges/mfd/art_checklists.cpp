// The checklist page: the NORMAL menu of page image 4111 and the eight normal checklists that cover it.
// The tabs and the menu lines lie where the page's mouse areas are: the NORMAL tab at (1,2) 47 x 7,
// menu line j at (5, 18 + 9j) 76 x 7.
#include "art_parts.h"

namespace mfd_art {

using namespace art;

namespace {
const char* const TITLES[CHECKLIST_COUNT] = {
    "PREPARATION", "BEFORE START", "AFTER START", "BEFORE TAKEOFF",
    "AFTER TAKEOFF", "APPROACH", "LANDING", "PARKING",
};

struct Item {
    const char* challenge;
    const char* response;
};

// Up to eight lines per checklist: what the crew checks and what they answer.
const Item ITEMS[CHECKLIST_COUNT][8] = {
    {{"OXYGEN", "TESTED"}, {"FLIGHT INSTRUMENTS", "CHECKED"}, {"PARKING BRAKE", "SET"},
     {"FUEL CONTROL SWITCHES", "CUTOFF"}, {"GEAR PINS", "REMOVED"}, {"BATTERY", "ON"}},
    {{"FLIGHT DECK DOOR", "LOCKED"}, {"PASSENGER SIGNS", "ON"}, {"MCP", "SET"}, {"TAKEOFF SPEEDS", "SET"},
     {"CDU PREFLIGHT", "DONE"}, {"TRIM", "SET"}, {"BEACON", "ON"}},
    {{"ANTI-ICE", "AS REQD"}, {"RECALL", "CHECKED"}, {"AUTOBRAKE", "RTO"}, {"FLAPS", "SET"},
     {"GROUND EQUIPMENT", "CLEAR"}},
    {{"FLAPS", "SET"}, {"TRANSPONDER", "TA/RA"}, {"LANDING LIGHTS", "ON"}, {"STROBE LIGHTS", "ON"},
     {"CABIN", "SECURE"}},
    {{"LANDING GEAR", "UP"}, {"FLAPS", "UP"}, {"AUTOBRAKE", "OFF"}, {"ALTIMETERS", "SET"}},
    {{"RECALL", "CHECKED"}, {"BRIEFING", "DONE"}, {"LANDING DATA", "SET"}, {"MINIMUMS", "SET"},
     {"ALTIMETERS", "SET"}},
    {{"SPEED BRAKE", "ARMED"}, {"LANDING GEAR", "DOWN"}, {"FLAPS", "SET"}, {"AUTOBRAKE", "SET"}},
    {{"PARKING BRAKE", "SET"}, {"FUEL CONTROL SWITCHES", "CUTOFF"}, {"FUEL PUMPS", "OFF"},
     {"STROBE LIGHTS", "OFF"}, {"BEACON", "OFF"}, {"HYDRAULIC PANEL", "SET"}},
};

// NORMAL, RESETS and NON-NORMAL across the top; NORMAL is the page's own tab and stands highlighted.
void tabs(Canvas& c) {
    const struct {
        int x, w;
        const char* name;
    } tab[] = {{1, 47, "NORMAL"}, {50, 44, "RESETS"}, {96, 51, "NON-NORMAL"}};
    for (int i = 0; i < 3; ++i) {
        if (i == 0) {
            c.fill_rect(tab[i].x, 2, tab[i].w, 7, GREY);
            label_centred(c, tab[i].x + tab[i].w / 2 + 1, 3, tab[i].name, NAVY);
        } else {
            c.fill_rect(tab[i].x, 2, tab[i].w, 7, DARK_GREY);
            label_centred(c, tab[i].x + tab[i].w / 2 + 1, 3, tab[i].name, WHITE);
        }
    }
}
}  // namespace

Canvas checklist_menu() {
    Canvas c = screen();
    tabs(c);
    label_centred(c, 74, 11, "NORMAL MENU", WHITE);
    for (int j = 0; j < CHECKLIST_COUNT; ++j) {
        const int y = 18 + 9 * j;
        c.fill_rect(5, y, 76, 7, DARK_GREY);
        label(c, 8, y + 1, TITLES[j], WHITE);
    }
    return c;
}

// The checklist's title between two arrowheads, then its items, each with a grey check box.
Canvas checklist(int j) {
    Canvas c = screen();
    tabs(c);
    c.fill_polygon({{4, 13.5}, {8, 10.5}, {8, 16.5}}, WHITE);
    c.fill_polygon({{144, 13.5}, {140, 10.5}, {140, 16.5}}, WHITE);
    label_centred(c, 74, 11, TITLES[j], WHITE);
    for (int i = 0; i < 8 && ITEMS[j][i].challenge; ++i) {
        const int y = 20 + 9 * i;
        c.rect(2, y, 6, 6, MID_GREY);
        label(c, 11, y, ITEMS[j][i].challenge, WHITE);
        label_right(c, 146, y, ITEMS[j][i].response, WHITE);
        // Dots lead from the item to its response.
        const int from = 11 + text_width(ITEMS[j][i].challenge, 5) + 2;
        const int to = 146 - text_width(ITEMS[j][i].response, 5) - 3;
        for (int x = from; x < to; x += 2) c.set(x, y + 4, MID_GREY);
    }
    return c;
}

}  // namespace mfd_art
