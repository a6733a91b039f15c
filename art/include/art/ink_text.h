// Pixel-font text placed by its inked pixels rather than its character cells: centred on a point that
// may fall on a half pixel (so a label lands between rows), or turned about its middle for a card
// that is drawn at an angle.
#pragma once

#include <string_view>

#include "art/canvas.h"

namespace art {

// Text in the face of `size` whose inked box is centred on (cx, cy), rounded to the nearest pixel.
void ink_centred_text(Canvas& c, double cx, double cy, std::string_view s, Colour colour, int size);

// Text in the face of `size` centred on (cx, cy) and turned clockwise by deg degrees. A pixel is inked
// when enough of it, sampled on a 4 x 4 grid, falls on the turned strokes, so thin strokes stay whole
// where a single sample would break them.
void turned_text(Canvas& c, double cx, double cy, double deg, std::string_view s, Colour colour, int size);

}  // namespace art
