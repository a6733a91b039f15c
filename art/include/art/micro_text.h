// The panel's smallest lettering: a 3 x 5 pixel face (M, N and W wider, I one column) for legends,
// labels and placards that must fit bitmaps a few pixels high, and text in the pixel fonts with some
// of its letters taken from that face where the font's own read badly at that size.
//
// Some letters come in more than one look. The plain face is MICRO; the other sets hold only the
// letters whose look differs, and are searched before the plain face when a text names them.
#pragma once

#include <span>
#include <string_view>

#include "art/canvas.h"

namespace art {

struct Glyph {
    char ch;
    const char* rows[5];  // '#' inked; every drawn row as wide as the first
    int width() const { return static_cast<int>(std::string_view(rows[0]).size()); }
};

using Glyphs = std::span<const Glyph>;

extern const Glyphs MICRO;         // the plain face: A to Y, digits, - . / and a small r
extern const Glyphs MICRO_SHORT;   // R, A, D, I and O drawn four rows high
extern const Glyphs MICRO_NARROW;  // M and N three columns wide, O as a box
extern const Glyphs MICRO_WIDE;    // V five columns wide, its arms meeting in a point

// The glyph for ch in `looks`, else in the plain face; nullptr when neither has it.
const Glyph* micro_glyph(char ch, Glyphs looks = {});

// The top `rows` rows of a glyph with its top-left corner at (x, y).
void draw_glyph(Canvas& c, int x, int y, const Glyph& g, Colour colour, int rows = 5);

struct MicroStyle {
    Glyphs looks = {};  // letters drawn in another look than the plain face's
    int gap = 1;        // blank columns between letters
    int rows = 5;       // rows drawn of each letter: 4 for the short looks
};

// Width of a text: letter widths, `gap` columns between letters, nothing after the last. A space, or
// a character the face lacks, is a blank one column wide.
int micro_width(std::string_view s, const MicroStyle& style = {});
// Top-left corner at (x, y); micro_centred centres the text's width on cx, its top row at y.
void micro_text(Canvas& c, int x, int y, std::string_view s, Colour colour, const MicroStyle& style = {});
void micro_centred(Canvas& c, int cx, int y, std::string_view s, Colour colour, const MicroStyle& style = {});

// Text in the pixel font of `size`, except that the letters in `swapped` are drawn from the micro face
// (in `looks` where given), each advancing its width and one blank column. Top-left corner at (x, y).
int mixed_width(std::string_view s, int size, std::string_view swapped, Glyphs looks = {});
void mixed_text(Canvas& c, int x, int y, std::string_view s, Colour colour, int size, std::string_view swapped,
                Glyphs looks = {});

}  // namespace art
