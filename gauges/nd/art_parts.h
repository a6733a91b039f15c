// The navigation display's bitmaps, one drawing routine each. art_compass.cpp draws the compass mode's parts, art_charts.cpp the five fixed pictures.
#pragma once

#include <string_view>

#include "art/canvas.h"

namespace nd_art {

using art::Canvas;
using art::Colour;

// The rose centre in the gauge frame; every turning part is drawn about it.
constexpr int CENTRE_X = 74, CENTRE_Y = 90;
// The mode pictures' place on the screen.
constexpr int PICTURE_X = 2, PICTURE_Y = 2;

// Compass mode
Canvas background();
Canvas compass_frame();
Canvas rose();
Canvas course_pointer();
Canvas deviation_scale();
Canvas to_from_arrow();
Canvas deviation_bar();
Canvas deviation_bar_mask();
Canvas heading_marker();
Canvas bearing_pointer(bool right);
Canvas failure_cross();
Canvas glideslope_scale();
Canvas glideslope_pointer();
Canvas glideslope_blank();
Canvas wind_arrow();
Canvas selector_lever(bool up);
Canvas legend(int width, std::string_view word, Colour colour);

// The fixed pictures of modes 1 to 5
Canvas departure_chart();
Canvas flight_plan(int page);
Canvas ils_approach_chart();
Canvas vor_approach_chart();

}  // namespace nd_art
