// The drawing routines of the display's bitmaps, one per bitmap (or per image of an icon), shared by
// the recipe in art.cpp: the engine half in art_engines.cpp, the system half in art_systems.cpp.
#pragma once

#include <string_view>

#include "art/canvas.h"

namespace eicas_art {

using art::Canvas;

// Engine half
Canvas background();
Canvas dial(int image);  // the pointer turned image x 8.5 degrees clockwise from 3 o'clock
Canvas lever_marker();
Canvas anti_ice_glyph();

// System half
Canvas gear_indication(int image);  // 0 DOWN, 1 in transit, 2 UP, 3 blank
Canvas flap_indication(int image);  // detent images 0 to 8
Canvas flap_bar();
Canvas flap_bar_mask();
Canvas autobrake_knob(int image);   // 0 OFF, 1 RTO, 2 landing
Canvas placard();
Canvas message(int width, std::string_view words, art::Colour colour);

}  // namespace eicas_art
