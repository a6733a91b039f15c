/*
 * Draws a small fixed pixel face from glyphs stored as strings of rows, where '#' means inked. A
 * lookup searches a chosen set of alternate looks before the plain table, so a set replaces only
 * the letters it holds. Widths come from each glyph's first row. Measuring and drawing advance by
 * the same amounts, so centred text lands where its width says. The mixed functions take only the
 * letters listed in `swapped` from this face and leave the rest to the pixel font.
 */
#include "art/micro_text.h"

namespace art {

namespace {

// There is no J, Q or Z. These, like a space, advance one blank column and draw nothing.
constexpr Glyph PLAIN[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"#", "#", "#", "#", "#"}},           {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}}, {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}}, {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'r', {"...", "...", "#.#", "##.", "#.."}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#", "##", ".#", ".#", ".#"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'-', {"..", "..", "##", "..", ".."}},      {'.', {".", ".", ".", ".", "#"}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}},
};

// Four rows high: the round letters lose a middle row, R and A their last.
constexpr Glyph SHORT[] = {
    {'R', {"##.", "#.#", "##.", "#.#", ""}}, {'A', {".#.", "#.#", "###", "#.#", ""}},
    {'D', {"##.", "#.#", "#.#", "##.", ""}}, {'I', {"#", "#", "#", "#", ""}},
    {'O', {".#.", "#.#", "#.#", ".#.", ""}},
};

// These glyphs are three columns wide, as the plain O is.
constexpr Glyph NARROW[] = {
    {'M', {"#.#", "###", "###", "#.#", "#.#"}},
    {'N', {"#.#", "###", "###", "#.#", "#.#"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}},
};

constexpr Glyph WIDE[] = {
    {'V', {"#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
};

// A linear search where the first match wins. An empty set yields nullptr.
const Glyph* find_in(Glyphs set, char ch) {
    for (const Glyph& g : set)
        if (g.ch == ch) return &g;
    return nullptr;
}

// A letter the face lacks still takes one column, matching the blank that `micro_text` leaves for
// it.
int advance_width(char ch, const MicroStyle& style) {
    if (const Glyph* g = micro_glyph(ch, style.looks)) return g->width();
    return 1;
}

}  // namespace

const Glyphs MICRO{PLAIN};
const Glyphs MICRO_SHORT{SHORT};
const Glyphs MICRO_NARROW{NARROW};
const Glyphs MICRO_WIDE{WIDE};

// Looks first, so the plain face answers only for letters the set lacks.
const Glyph* micro_glyph(char ch, Glyphs looks) {
    if (const Glyph* g = find_in(looks, ch)) return g;
    return find_in(PLAIN, ch);
}

// Each row is drawn up to its own terminator. The short looks' empty fifth row therefore draws
// nothing even when rows is 5, and '.' cells leave the canvas untouched.
void draw_glyph(Canvas& c, int x, int y, const Glyph& g, Colour colour, int rows) {
    for (int r = 0; r < rows && r < 5; ++r)
        for (int col = 0; g.rows[r][col]; ++col)
            if (g.rows[r][col] == '#') c.set(x + col, y + r, colour);
}

int micro_width(std::string_view s, const MicroStyle& style) {
    int w = 0;
    // The gap comes only between letters. Example: "AI" with gap 1 is 3 + 1 + 1 = 5.
    for (size_t i = 0; i < s.size(); ++i) w += advance_width(s[i], style) + (i + 1 < s.size() ? style.gap : 0);
    return w;
}

void micro_text(Canvas& c, int x, int y, std::string_view s, Colour colour, const MicroStyle& style) {
    for (char ch : s) {
        if (const Glyph* g = micro_glyph(ch, style.looks)) draw_glyph(c, x, y, *g, colour, style.rows);
        // This steps past a trailing gap too, which `micro_width` does not count.
        x += advance_width(ch, style) + style.gap;
    }
}

void micro_centred(Canvas& c, int cx, int y, std::string_view s, Colour colour, const MicroStyle& style) {
    // Integer halving: "AI", 5 wide, starts at cx - 2.
    micro_text(c, cx - micro_width(s, style) / 2, y, s, colour, style);
}

namespace {
// A letter outside `swapped`, or one the micro face lacks, gives nullptr and falls back to the
// pixel font.
const Glyph* swapped_glyph(char ch, std::string_view swapped, Glyphs looks) {
    return swapped.find(ch) == std::string_view::npos ? nullptr : micro_glyph(ch, looks);
}
}  // namespace

int mixed_width(std::string_view s, int size, std::string_view swapped, Glyphs looks) {
    int w = 0;
    for (char ch : s) {
        const Glyph* g = swapped_glyph(ch, swapped, looks);
        // Fonts are measured one character at a time, as `mixed_text` draws them, so the two
        // totals agree.
        w += g ? g->width() + 1 : text_width(std::string_view(&ch, 1), size);
    }
    return w;
}

void mixed_text(Canvas& c, int x, int y, std::string_view s, Colour colour, int size, std::string_view swapped,
                Glyphs looks) {
    for (char ch : s) {
        if (const Glyph* g = swapped_glyph(ch, swapped, looks)) {
            // The glyph is top-aligned at y with the font's letters and drawn at its full height.
            draw_glyph(c, x, y, *g, colour);
            x += g->width() + 1;
        } else {
            text(c, x, y, std::string_view(&ch, 1), colour, size);
            x += text_width(std::string_view(&ch, 1), size);
        }
    }
}

}  // namespace art
