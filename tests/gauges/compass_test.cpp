/*
 * Checks the TARVIK_COMPASS gauge, a 43 by 15 window over a moving card image 331 px wide. The
 * card's x value is 360 minus the MAGNETIC_COMPASS reading for readings from 0 to 360, and 0 for
 * readings outside that range, NaN and infinities. The tests pin the records, the label layout in
 * the card bitmap, and what the compositor draws around the white lubber line at column 21. They
 * also check that there are no click areas and read the probe's JSON dump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "art/palette.h"
#include "gauge_harness.h"
#include "gauge_records.h"
#include "host/compositor.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

constexpr size_t WINDOW = 0, CARD = 1;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Converts a palette entry to the pixel value that bitmaps and framebuffers hold.
host::Pixel colour(art::Colour c) { return host::pixel_of_bgr(art::palette()[c]); }

TEST(StandbyCompass, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_COMPASS");
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_COMPASS");
    EXPECT_EQ(g.gauge().header->nominal_width, 43);
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 4099, 0, 0, -1, 0x0},
                       {tarvik::KIND_MOVING_IMAGE, 4096, 0, 0, 0, 0x4},
                   });
    expect_bitmaps(g, {{4096, 331, 15}, {4099, 43, 15}});
    expect_mouse_areas(g, {});
    EXPECT_EQ(g.element(WINDOW).element->failures, nullptr);
    expect_one_failure(g.element(CARD).element->failures, 12, 1);

    const auto& card = *reinterpret_cast<const tarvik::MovingImage*>(g.element(CARD).element);
    // x follows the reading between 0 and 360, while y is unused, so the card moves only sideways.
    EXPECT_EQ(card.x.source.token, 83);
    EXPECT_NE(card.x.callback, nullptr);
    EXPECT_EQ(card.x.minimum, 0.0);
    EXPECT_EQ(card.x.maximum, 360.0);
    EXPECT_FALSE(tarvik::block_used(card.y.source, card.y.callback));
    // The window is both the background and the card's mask (the bitmap 3 above the card's).
    EXPECT_EQ(g.element(CARD).mask, g.element(WINDOW).image);
}

TEST(StandbyCompass, CardSlidesBy360LessTheReadingAndShowsNOutsideTheRange) {
    // A reading r in [0,360] gives 360 - r, so 0 gives 360 and 12.5 gives 347.5. Readings above
    // 360 or below 0, NaN and infinities all give 0.
    const std::pair<double, double> cases[] = {
        {0.0, 360.0},   {360.0, 0.0},  {90.0, 270.0}, {180.0, 180.0}, {270.0, 90.0}, {12.5, 347.5},
        {360.5, 0.0},   {-0.5, 0.0},   {-90.0, 0.0},  {720.0, 0.0},   {NaN, 0.0},    {INFINITY, 0.0},
        {-INFINITY, 0.0},
    };
    GaugeHarness g("TARVIK_COMPASS");
    for (auto [reading, c] : cases) {
        g.set("MAGNETIC_COMPASS", reading).update();
        EXPECT_EQ(g.element(CARD).x, c) << reading;
    }
}

// The card's labels: N 33 30 W 24 21 S 15 12 E 6 3 N, one every 24 px from the first N centred at
// x 22, the cardinal points in yellow, ticks below them.
TEST(StandbyCompass, CardLabelsEvery24PixelsFromNAt22) {
    GaugeHarness g("TARVIK_COMPASS");
    const host::Bitmap* card = g.gauge().module->bitmap(4096);
    ASSERT_NE(card, nullptr);
    // Labels 0, 3, 6, 9 and 12 are N, W, S, E and N again, drawn in yellow.
    const bool cardinal[13] = {true, false, false, true, false, false, true, false, false, true, false, false, true};
    for (int k = 0; k < 13; ++k) {
        // Label k is centred at 22 + 24k, so W is at 94 and the last N at 310. The two Ns lie 288
        // px apart, and 288 plus the 43-px window gives the bitmap's width of 331.
        const int centre = 22 + 24 * k;
        SCOPED_TRACE("label " + std::to_string(k) + " at x " + std::to_string(centre));
        // Starting with right below left makes ASSERT_GE fail when the 9 label rows hold no ink
        // within 9 columns of the centre.
        int left = card->width, right = -1;
        bool yellow = false;
        for (int y = 0; y < 9; ++y)
            for (int x = std::max(0, centre - 9); x <= std::min(card->width - 1, centre + 9); ++x) {
                const host::Pixel p = card->pixels[static_cast<size_t>(y) * card->width + x];
                if (p == colour(art::BLACK)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                yellow = yellow || p == colour(art::YELLOW);
            }
        ASSERT_GE(right, left);
        // Pixel x covers x to x+1, so ink from 18 to 26 has its centre at (18 + 26 + 1) / 2 =
        // 22.5, within 0.5 of 22.
        EXPECT_NEAR((left + right + 1) / 2.0, centre, 0.5);  // ink centre, pixel edges counted
        EXPECT_EQ(yellow, cardinal[k]);
        // The tick under the label reaches the bottom edge.
        bool tick = false;
        // Row 14 is the bottom row of the 15-high bitmap; the tick may sit on the centre column or
        // on the one left of it.
        for (int x = centre - 1; x <= centre; ++x) tick = tick || card->pixels[static_cast<size_t>(14) * card->width + x] == colour(art::WHITE);
        EXPECT_TRUE(tick);
    }
}

// Drawn through the window: the label of the reading sits under the lubber line (column 21).
TEST(StandbyCompass, WindowShowsTheReadingsLabelUnderTheLubberLine) {
    struct Case {
        double reading;
        bool yellow, white;  // ink beside the lubber line, columns 17 to 26 of the label rows
    };
    // Readings on a cardinal point put yellow ink beside the lubber line, 30, 330 and 210 put
    // white numerals there, and 15 and 45 fall between labels. 400 and NaN move the card to 0,
    // which shows N.
    const Case cases[] = {
        {0.0, true, false},   {360.0, true, false}, {90.0, true, false},  {180.0, true, false},
        {270.0, true, false}, {30.0, false, true},  {330.0, false, true}, {210.0, false, true},
        {15.0, false, false}, {45.0, false, false}, {400.0, true, false}, {NaN, true, false},
    };
    for (const Case& c : cases) {
        GaugeHarness g("TARVIK_COMPASS");
        g.set("MAGNETIC_COMPASS", c.reading).update();
        host::Framebuffer fb;
        host::render_gauge(g.gauge(), 0, fb);
        EXPECT_EQ(fb.frame_rect(), (host::Rect{0, 0, 43, 15}));
        int yellow = 0, white = 0;
        for (int y = 1; y < 8; ++y)
            for (int x = 17; x < 27; ++x) {
                // Column 21 is skipped because the lubber line is white in every row.
                if (x == 21) continue;
                yellow += fb.at_frame(x, y) == colour(art::YELLOW);
                white += fb.at_frame(x, y) == colour(art::WHITE);
            }
        EXPECT_EQ(yellow > 0, c.yellow) << c.reading;
        EXPECT_EQ(white > 0, c.white) << c.reading;
        // The lubber line stays white in every row for every card position.
        for (int y = 0; y < 15; ++y) EXPECT_EQ(fb.at_frame(21, y), colour(art::WHITE)) << "lubber line, row " << y;
    }
}

TEST(StandbyCompass, NoClickableArea) {
    GaugeHarness g("TARVIK_COMPASS");
    g.update();
    // The grid reaches 4 px beyond each side of the 43 by 15 window.
    for (int y = -4; y < 20; y += 2)
        for (int x = -4; x < 48; x += 2) EXPECT_FALSE(g.click(x, y)) << x << "," << y;
    EXPECT_TRUE(g.take_events().empty());
}

TEST(StandbyCompass, ProbeShowsTheCardValue) {
    std::string out;
    // The run makes two dumps: 90 gives 270, and 361, beyond 360, gives 0.
    ASSERT_EQ(testing_support::run_tarvik("probe TARVIK_COMPASS --set MAGNETIC_COMPASS=90 --update --dump "
                                          "--set MAGNETIC_COMPASS=361 --update --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TARVIK_COMPASS");
    EXPECT_EQ(j["dumps"][0]["elements"][CARD]["kind"], "MovingImage");
    EXPECT_EQ(j["dumps"][0]["elements"][CARD]["values"]["x"], 270.0);
    EXPECT_FALSE(j["dumps"][0]["elements"][CARD]["values"].contains("y"));
    EXPECT_EQ(j["dumps"][1]["elements"][CARD]["values"]["x"], 0.0);
}

}  // namespace
