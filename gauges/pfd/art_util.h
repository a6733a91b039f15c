// Drawing helpers of the flight display's artwork. The mode words and labels that must fit 4- and
// 5-pixel bitmaps are in the micro face (the RADIO label in its four-row looks); scale labels are
// centred on their inked pixels, so a label lands on a half-pixel row; the compass card's numbers
// are turned about their middles.
#pragma once

#include <string_view>

#include "art/canvas.h"
#include "art/ink_text.h"
#include "art/micro_text.h"

namespace pfd_art {

using art::Canvas;
using art::Colour;
using art::ink_centred_text;
using art::micro_text;
using art::micro_width;
using art::turned_text;

// A filled triangle with an outline of another colour.
void outlined_triangle(Canvas& c, double x0, double y0, double x1, double y1, double x2, double y2, Colour fill,
                       Colour outline);

}  // namespace pfd_art
