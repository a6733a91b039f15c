// The multi-function display's bitmaps, one drawing routine each, and the drawing helpers the pages
// share. Every page is drawn on the screen's dark blue in gauge pixels (the page images cover the
// whole screen), with labels in the 4 x 6 face, readout boxes outlined around the strings' boxes and
// decimal points between a readout and its tenths digit.
#pragma once

#include <string_view>

#include "art/canvas.h"

namespace mfd_art {

using art::Canvas;
using art::Colour;

constexpr int W = 148, H = 99;  // the screen
constexpr Colour SCREEN = art::NAVY;
constexpr Colour LABEL = art::CYAN;
constexpr Colour LINE = art::WHITE;
constexpr Colour BOX = art::GREY;
constexpr Colour ACTIVE = art::GREEN;
constexpr Colour INACTIVE = art::WHITE;

// Helpers (art_common.cpp)
Canvas screen();
void label(Canvas& c, int x, int y, std::string_view s, Colour colour = LABEL);
void label_centred(Canvas& c, int cx, int y, std::string_view s, Colour colour = LABEL);
void label_right(Canvas& c, int right_x, int y, std::string_view s, Colour colour = LABEL);
// The outline around a readout's text box of w x h at (x, y), one pixel outside it.
void readout_box(Canvas& c, int x, int y, int w, int h);
// A readout with its tenths digit: the outline around both boxes and the point in the gap between.
void readout_box_tenths(Canvas& c, int x, int y, int tenths_x, int tenths_w, int h);
// The piece of a page image under an opaque symbol at (x, y): the symbol is drawn over it, so that its
// edges continue the page's lines and boxes.
Canvas crop(const Canvas& page, int x, int y, int w, int h);
// The 3 x 5 letters A and M of the door symbols.
void door_letter(Canvas& c, int x, int y, char letter, Colour colour);

// Engine, fuel, hydraulic, status and air pages and their symbols (art_pages.cpp)
Canvas background();
Canvas engine_page();
Canvas fuel_page();
Canvas air_page();
Canvas hydraulic_page();
Canvas status_page();
Canvas n2_dial(int image);
Canvas oil_pointer(bool left);
Canvas engine_fuel_valve(bool open);
Canvas feed_line(int height, bool active);
Canvas pump(bool left, bool active);
Canvas centre_pumps(bool active);
Canvas crossfeed_valve(bool open, int y);  // the forward valve at y 36, the aft one at 50

// Flight-control, electrical, gear and door pages and their symbols (art_systems.cpp)
Canvas flight_control_page();
Canvas electrical_page();
Canvas gear_page();
Canvas door_page();
Canvas surface_mark(bool left);
Canvas rudder_mark();
Canvas spoilers(int image);
Canvas gear_door(bool open);
Canvas generator_control(bool on_line);
Canvas backup_bus(bool active);
Canvas doors(bool parked_open);

// Checklist menu and checklists (art_checklists.cpp)
constexpr int CHECKLIST_COUNT = 8;
Canvas checklist_menu();
Canvas checklist(int j);

}  // namespace mfd_art
