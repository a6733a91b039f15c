// The display's message letters are the panel's micro face, for the alert messages, the legends and
// the placard, whose bitmaps are 5 rows high; the flap legend stacks them one under the other.
#pragma once

#include <string_view>

#include "art/micro_text.h"

namespace eicas_art {

using art::Canvas;
using art::Colour;
using art::micro_centred;
using art::micro_text;

// Letters stacked one under the other, each 6 rows below the last.
void micro_downwards(Canvas& c, int x, int y, std::string_view s, Colour colour);

}  // namespace eicas_art
