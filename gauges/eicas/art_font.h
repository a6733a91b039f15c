// The display's message letters: a 3 x 5 pixel face (M, N, W wider, I one column) for the alert
// messages, the legends and the placard, whose bitmaps are 5 rows high.
#pragma once

#include <string_view>

#include "art/canvas.h"

namespace eicas_art {

using art::Canvas;
using art::Colour;

// Width of a text in the face: glyph widths, one blank column between glyphs, a blank one column wide.
int micro_width(std::string_view s);
// Top-left corner at (x, y); micro_centred centres the text's width on cx.
void micro_text(Canvas& c, int x, int y, std::string_view s, Colour colour);
void micro_centred(Canvas& c, int cx, int y, std::string_view s, Colour colour);
// Letters stacked one under the other, each 6 rows below the last.
void micro_downwards(Canvas& c, int x, int y, std::string_view s, Colour colour);

}  // namespace eicas_art
