/*
 * Writes text top to bottom, passing each character to micro_text as a one-letter string.
 */
#include "art_font.h"

namespace eicas_art {

void micro_downwards(Canvas& c, int x, int y, std::string_view s, Colour colour) {
    for (char ch : s) {
        micro_text(c, x, y, std::string_view(&ch, 1), colour);
        // Six rows is the 5-row letter plus one blank row between letters.
        y += 6;
    }
}

}  // namespace eicas_art
