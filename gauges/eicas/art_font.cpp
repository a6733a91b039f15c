#include "art_font.h"

namespace eicas_art {

namespace {

struct Glyph {
    char c;
    const char* rows[5];  // '#' inked; every row of a glyph has the same width
};

constexpr Glyph GLYPHS[] = {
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
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#", "##", ".#", ".#", ".#"}},      {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}}, {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}}, {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}}, {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}}, {'-', {"..", "..", "##", "..", ".."}},
    {'.', {".", ".", ".", ".", "#"}},
};

const Glyph* find(char ch) {
    for (const auto& g : GLYPHS)
        if (g.c == ch) return &g;
    return nullptr;
}

int glyph_width(char ch) {
    const Glyph* g = find(ch);
    return g ? static_cast<int>(std::string_view(g->rows[0]).size()) : 1;  // a blank, or a letter we lack
}

}  // namespace

int micro_width(std::string_view s) {
    int w = 0;
    for (size_t i = 0; i < s.size(); ++i) w += glyph_width(s[i]) + (i + 1 < s.size() ? 1 : 0);
    return w;
}

void micro_text(Canvas& c, int x, int y, std::string_view s, Colour colour) {
    for (char ch : s) {
        if (const Glyph* g = find(ch))
            for (int row = 0; row < 5; ++row)
                for (int col = 0; g->rows[row][col]; ++col)
                    if (g->rows[row][col] == '#') c.set(x + col, y + row, colour);
        x += glyph_width(ch) + 1;
    }
}

void micro_centred(Canvas& c, int cx, int y, std::string_view s, Colour colour) {
    micro_text(c, cx - micro_width(s) / 2, y, s, colour);
}

void micro_downwards(Canvas& c, int x, int y, std::string_view s, Colour colour) {
    for (char ch : s) {
        micro_text(c, x, y, std::string_view(&ch, 1), colour);
        y += 6;
    }
}

}  // namespace eicas_art
