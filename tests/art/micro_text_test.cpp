#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/ink_text.h"
#include "art/micro_text.h"

namespace {

using art::Canvas;

// A canvas as rows of '#' (any colour but black) and '.'.
std::vector<std::string> picture(const Canvas& c) {
    std::vector<std::string> rows;
    for (int y = 0; y < c.height(); ++y) {
        std::string row;
        for (int x = 0; x < c.width(); ++x) row += c.at(x, y) == art::BLACK ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// Every glyph is a rectangle of '#' and '.', each character once per set, and every other look is
// of a letter the plain face has, so that a text never depends on which looks it names to be drawn.
TEST(MicroFace, GlyphTablesAreWellFormed) {
    const struct {
        const char* name;
        art::Glyphs set;
        int rows;
    } sets[] = {{"plain", art::MICRO, 5}, {"short", art::MICRO_SHORT, 4}, {"narrow", art::MICRO_NARROW, 5},
                {"wide", art::MICRO_WIDE, 5}};
    for (const auto& s : sets) {
        std::set<char> seen;
        for (const art::Glyph& g : s.set) {
            SCOPED_TRACE(std::string(s.name) + " '" + g.ch + "'");
            EXPECT_TRUE(seen.insert(g.ch).second);
            EXPECT_GT(g.width(), 0);
            for (int r = 0; r < 5; ++r) {
                const std::string row = g.rows[r];
                EXPECT_EQ(row.size(), r < s.rows ? static_cast<size_t>(g.width()) : 0u);
                EXPECT_EQ(row.find_first_not_of("#."), std::string::npos);
            }
            if (s.set.data() != art::MICRO.data()) {
                EXPECT_NE(art::micro_glyph(g.ch), nullptr);
            }
        }
    }
}

TEST(MicroFace, WidthCountsLettersGapsAndBlanks) {
    const struct {
        const char* text;
        int gap;
        int width;
    } cases[] = {
        {"", 1, 0},       {"I", 1, 1},     {"AI", 1, 5},  {"MW", 1, 11},    {"A B", 1, 9},
        {"A?", 1, 5},     // a letter the face lacks is a one-column blank
        {"PRESS", 0, 15}, {"PRESS", 1, 19}, {"1-2", 1, 9}, {"V/S", 1, 11},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(art::micro_width(k.text, {.gap = k.gap}), k.width);
    }
    // The looks change widths where their letters are wider or narrower.
    EXPECT_EQ(art::micro_width("MN", {.looks = art::MICRO_NARROW}), 7);
    EXPECT_EQ(art::micro_width("VV", {.looks = art::MICRO_WIDE}), 11);
}

TEST(MicroFace, DrawsLettersInTheLookAsked) {
    const struct {
        const char* text;
        art::MicroStyle style;
        std::vector<std::string> expected;
    } cases[] = {
        {"A1", {}, {".#...#", "#.#.##", "###..#", "#.#..#", "#.#..#", "......"}},
        {"ON", {.looks = art::MICRO_NARROW}, {"###.#.#", "#.#.###", "#.#.###", "#.#.#.#", "###.#.#", "......."}},
        // Four rows of the short looks; a letter they lack (S) keeps its plain look, cut to four rows.
        {"RS", {.looks = art::MICRO_SHORT, .rows = 4}, {"##...##", "#.#.#..", "##...#.", "#.#...#", ".......", "......."}},
        {"MA", {.gap = 0}, {"#...#.#.", "##.###.#", "#.#.####", "#...##.#", "#...##.#", "........"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        Canvas c(static_cast<int>(k.expected[0].size()), 6, art::BLACK);
        art::micro_text(c, 0, 0, k.text, art::WHITE, k.style);
        EXPECT_EQ(picture(c), k.expected);
    }
}

TEST(MicroFace, CentredTextStartsHalfItsWidthLeftOfTheCentre) {
    Canvas a(20, 5, art::BLACK), b(20, 5, art::BLACK);
    art::micro_centred(a, 10, 0, "AI", art::WHITE);  // 5 wide: starts at 10 - 2
    art::micro_text(b, 8, 0, "AI", art::WHITE);
    EXPECT_EQ(picture(a), picture(b));
}

// Swapped letters come from the micro face and advance their width and a blank column; the others,
// even those the micro face has, stay in the pixel font.
TEST(MixedText, SwapsOnlyTheLettersNamed) {
    constexpr int SIZE = 5;
    const int a_width = art::text_width("A", SIZE);
    EXPECT_EQ(art::mixed_width("VA", SIZE, "V"), 4 + a_width);
    EXPECT_EQ(art::mixed_width("VA", SIZE, "V", art::MICRO_WIDE), 6 + a_width);
    EXPECT_EQ(art::mixed_width("VA", SIZE, ""), art::text_width("V", SIZE) + a_width);

    Canvas mixed(20, 8, art::BLACK), built(20, 8, art::BLACK);
    art::mixed_text(mixed, 1, 1, "VA", art::WHITE, SIZE, "V", art::MICRO_WIDE);
    art::micro_text(built, 1, 1, "V", art::WHITE, {.looks = art::MICRO_WIDE});
    art::text(built, 7, 1, "A", art::WHITE, SIZE);
    EXPECT_EQ(picture(mixed), picture(built));
}

// Turned by nothing about a whole-pixel offset from its inked middle, a text is the same pixels as the
// text centred on its ink; turned by a half turn it is those pixels upside down and back to front.
TEST(TurnedText, NoTurnAndAHalfTurnKeepThePixels) {
    for (const char* s : {"30", "N", "12"}) {
        SCOPED_TRACE(s);
        Canvas upright(40, 40, art::BLACK), turned(40, 40, art::BLACK), half(40, 40, art::BLACK);
        art::ink_centred_text(upright, 20, 20, s, art::WHITE, 9);
        art::turned_text(turned, 20, 20, 0, s, art::WHITE, 9);
        art::turned_text(half, 20, 20, 180, s, art::WHITE, 9);
        const auto up = picture(upright);
        EXPECT_EQ(picture(turned), up);
        std::vector<std::string> flipped(up.rbegin(), up.rend());
        for (auto& row : flipped) row.assign(row.rbegin(), row.rend());
        EXPECT_EQ(picture(half), flipped);
        EXPECT_NE(up, std::vector<std::string>(40, std::string(40, '.')));
    }
}

TEST(TurnedText, NothingToInkDrawsNothing) {
    Canvas c(10, 10, art::BLACK);
    art::turned_text(c, 5, 5, 45, "", art::WHITE, 7);
    art::ink_centred_text(c, 5, 5, "   ", art::WHITE, 7);
    EXPECT_EQ(picture(c), std::vector<std::string>(10, std::string(10, '.')));
}

}  // namespace
