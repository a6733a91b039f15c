// What the compositor draws for each element kind, pixel by pixel, on the every-kind fixture gauge
// driven through the real loader and update walk; and the fast turned-image paths against a plain
// per-pixel evaluation on seeded random cases.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "art/palette.h"
#include "gauge_harness.h"
#include "host/compositor.h"

namespace {

using host::Framebuffer;
using host::Pixel;
using testing_support::GaugeHarness;

// Element indices of the fixture in drawing order.
enum { BG, PLAIN_NEEDLE, TABLE_NEEDLE, SLOW_NEEDLE, SLIDER, ICON, TAPE, SPRITE, LABEL, HIDDEN_PARENT, HIDDEN_CHILD, OUTSIDE };

Pixel colour(art::Colour c) { return host::pixel_of_bgr(art::palette()[c]); }
const Pixel NAVY = colour(art::NAVY), WHITE = colour(art::WHITE), RED = colour(art::RED), BLACK = colour(art::BLACK);
// The fixture's numbered images: pixel (x, y) of a w-wide image has cube colour 1 + x + w * y.
Pixel numbered(int w, int x, int y) { return colour(static_cast<art::Colour>(art::CUBE + 1 + x + w * y)); }

std::string kinds_module() { return (testing_support::test_modules() / "TEST_KINDS.gau").string(); }

Framebuffer draw(GaugeHarness& g) {
    Framebuffer fb;
    host::render_gauge(g.gauge(), g.host().selection(), fb);
    return fb;
}

// The pixels of a frame rectangle that differ from the background colour.
std::map<std::pair<int, int>, Pixel> marks(const Framebuffer& fb, host::Rect r) {
    std::map<std::pair<int, int>, Pixel> out;
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x)
            if (fb.at_frame(x, y) != NAVY) out[{x, y}] = fb.at_frame(x, y);
    return out;
}

// The fixture's needle (9 x 3, shaft along +x on row 1, red tip at x 8, pivot (1,1)) as it must land
// when turned by a quarter turns about a pivot drawn at (px, py).
std::map<std::pair<int, int>, Pixel> needle_at_quarter(int px, int py, int quarters) {
    std::map<std::pair<int, int>, Pixel> out;
    for (int i = 0; i < 9; ++i) {
        const int d = i - 1;
        const int dx[4] = {d, 0, -d, 0}, dy[4] = {0, d, 0, -d};
        out[{px + dx[quarters], py + dy[quarters]}] = i == 8 ? RED : WHITE;
    }
    return out;
}

TEST(Compositor, NeedleQuarterTurnsLandOnWholePixels) {
    for (int q = 0; q < 4; ++q) {
        for (double turn : {0.0, 360.0, -360.0}) {  // whole extra turns draw the same
            GaugeHarness g(kinds_module());
            g.set("ADF_BEARING", q * 90.0 + turn).update();
            const Framebuffer fb = draw(g);
            EXPECT_EQ(marks(fb, host::element_reach(g.element(PLAIN_NEEDLE))), needle_at_quarter(10, 10, q))
                << q * 90.0 + turn << " degrees";
        }
    }
}

TEST(Compositor, NeedleTurnsClockwiseAtOtherAngles) {
    GaugeHarness g(kinds_module());
    g.set("ADF_BEARING", 45).update();
    const Framebuffer fb = draw(g);
    // 45 degrees clockwise on a y-down screen: the tip (7 px out) lies down and to the right.
    EXPECT_EQ(fb.at_frame(10 + 5, 10 + 5), RED);
    EXPECT_EQ(fb.at_frame(10, 10), WHITE);
    EXPECT_EQ(fb.at_frame(10 + 5, 10 - 5), NAVY);
}

TEST(Compositor, DialTableNeedleTurnsThroughAFullTurnAndBackAtOnce) {
    GaugeHarness g(kinds_module());
    // 0 top, 250 right, 500 bottom, 750 left; the pivot is at (32, 10).
    const std::pair<double, int> marks_at[] = {{0, 3}, {250, 0}, {500, 1}, {750, 2}, {1000, 3}};
    for (auto [value, quarter] : marks_at) {
        g.set("AIRSPEED", value).update();
        EXPECT_EQ(marks(draw(g), host::element_reach(g.element(TABLE_NEEDLE))), needle_at_quarter(32, 10, quarter)) << value;
    }
    g.set("AIRSPEED", 999).update();
    EXPECT_NEAR(g.element(TABLE_NEEDLE).needle_angle, 270 + 360 * 0.999, 1e-9);
    EXPECT_EQ(draw(g).at_frame(32, 3), RED);  // a hair before the top
    // With no turn limit the hand goes from 999 back to 0 in one update, not 359 degrees at a time.
    g.set("AIRSPEED", 0).update();
    EXPECT_EQ(g.element(TABLE_NEEDLE).needle_angle, 270);
    EXPECT_EQ(marks(draw(g), host::element_reach(g.element(TABLE_NEEDLE))), needle_at_quarter(32, 10, 3));
}

TEST(Compositor, TurnLimitStepsTenDegreesPerUpdate) {
    GaugeHarness g(kinds_module());
    g.update();  // the first update places the needle at once, at 0
    g.set("NAV2_BEARING", 90);
    for (int step = 1; step <= 9; ++step) {
        g.update();
        ASSERT_EQ(g.element(SLOW_NEEDLE).needle_angle, 10.0 * step);
        if (step < 9) {
            EXPECT_NE(marks(draw(g), host::element_reach(g.element(SLOW_NEEDLE))), needle_at_quarter(54, 10, 1));
        }
    }
    EXPECT_EQ(marks(draw(g), host::element_reach(g.element(SLOW_NEEDLE))), needle_at_quarter(54, 10, 1));
    g.update();
    EXPECT_EQ(g.element(SLOW_NEEDLE).needle_angle, 90.0);
}

TEST(Compositor, SliderLandsAtPositionPlusValueTimesScale) {
    struct Case {
        double x, y;
        int at_x, at_y;  // top-left drawn; the slider sits at (70, 2), x scale 1, y scale 0.5
        bool drawn;
    };
    const Case cases[] = {
        {0, 0, 70, 2, true}, {3, 4, 73, 4, true}, {-2, -4, 68, 0, true},
        {0, 1, 70, 3, true},  // half a pixel rounds up
        {0.49, 0, 70, 2, true}, {std::nan(""), 0, 0, 0, false}, {HUGE_VAL, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        GaugeHarness g(kinds_module());
        g.set("NAV1_LOCALIZER_DEVIATION", c.x).set("NAV1_GLIDESLOPE_DEVIATION", c.y).update();
        const Framebuffer fb = draw(g);
        const auto m = marks(fb, {60, 0, 20, 10});
        if (!c.drawn) {
            EXPECT_TRUE(m.empty()) << c.x;
            EXPECT_TRUE(host::element_rect(g.element(SLIDER)).empty());
            continue;
        }
        EXPECT_EQ(m.size(), 9u) << c.x << "," << c.y;
        EXPECT_EQ(m.begin()->first, std::make_pair(c.at_x, c.at_y)) << c.x << "," << c.y;
        EXPECT_EQ(host::element_rect(g.element(SLIDER)), (host::Rect{c.at_x, c.at_y, 3, 3}));
    }
}

TEST(Compositor, IconDrawsTheSelectedImageOrNothing) {
    const std::pair<double, Pixel> cases[] = {{0, colour(art::AMBER)}, {1, colour(art::CYAN)}, {2, colour(art::MAGENTA)},
                                              {-1, NAVY}, {3, NAVY}, {29, NAVY}, {std::nan(""), NAVY}};
    for (auto [value, expected] : cases) {
        GaugeHarness g(kinds_module());
        g.set("TAXI_LIGHTS", value).update();
        const Framebuffer fb = draw(g);
        EXPECT_EQ(fb.at_frame(88, 2), expected) << value;
        EXPECT_EQ(fb.at_frame(90, 4), expected) << value;
    }
}

TEST(Compositor, MovingImageShowsItsRangeThroughTheMaskWindow) {
    // Image 12 x 10 behind a 6 x 4 window at (4, 30): x offset runs 0..6 over 0..100, y offset 0..6
    // over 10 .. -10 (reversed). Values past the range stop at its ends.
    struct Case {
        double course, mach;
        int ox, oy;
    };
    const Case cases[] = {{0, 10, 0, 0},  {100, -10, 6, 6}, {50, 0, 3, 3}, {100, 10, 6, 0},
                          {0, -10, 0, 6}, {150, 20, 6, 0},  {-50, -99, 0, 6}};
    for (const Case& c : cases) {
        GaugeHarness g(kinds_module());
        g.set("NAV1_COURSE", c.course).set("MACH", c.mach).update();
        const Framebuffer fb = draw(g);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 6; ++i) {
                Pixel expected = numbered(12, i + c.ox, j + c.oy);
                if (i == 0 && j == 0) expected = RED;          // frame art over the image
                if (i == 5 && j == 3) expected = BLACK;        // no colour key on this element: black is drawn
                ASSERT_EQ(fb.at_frame(4 + i, 30 + j), expected) << c.course << "," << c.mach << " at " << i << "," << j;
            }
        EXPECT_EQ(fb.at_frame(10, 30), NAVY);  // nothing beyond the window
    }
}

TEST(Compositor, SpriteShiftsAndTurnsAboutTheOffsetPoint) {
    // Texture 12 x 12, centre (6, 6) on the offset point (24, 34); window 8 x 8 at (20, 30).
    struct Case {
        double x, y, angle;
        int sx, sy;    // screen pixel
        int tu, tv;    // texture pixel it must show
    };
    const Case cases[] = {
        {0, 0, 0, 24, 34, 6, 6},  {0, 0, 0, 21, 31, 3, 3},
        {2, 0, 0, 24, 34, 4, 6},   // shifted 2 right: the screen shows what lay 2 left
        {0, -3, 0, 24, 34, 6, 9},  // shifted 3 up
        {0, 0, 90, 24, 35, 7, 6},  // a quarter turn clockwise: the texture's +x now points down
        {0, 0, 90, 23, 34, 6, 7},
        {2, 0, 90, 24, 36, 6, 6},  // the shift follows the turned axes: 2 along +x is 2 down
        {0, 0, 180, 25, 34, 5, 6},
    };
    for (const Case& c : cases) {
        GaugeHarness g(kinds_module());
        g.set("NAV1_DME_DISTANCE", c.x).set("NAV2_DME_DISTANCE", c.y).set("GROUND_ALTITUDE", c.angle).update();
        const Framebuffer fb = draw(g);
        EXPECT_EQ(fb.at_frame(c.sx, c.sy), numbered(12, c.tu, c.tv)) << c.x << "," << c.y << "," << c.angle;
        EXPECT_EQ(fb.at_frame(20, 30), RED);   // frame art over the texture
        EXPECT_EQ(fb.at_frame(27, 37), NAVY);  // black frame art is keyed on this element: the background shows
        EXPECT_EQ(fb.at_frame(28, 34), NAVY);  // nothing outside the window
    }
    // Shifted right off the texture: the window shows what lies below.
    GaugeHarness g(kinds_module());
    g.set("NAV1_DME_DISTANCE", 40).update();
    EXPECT_EQ(draw(g).at_frame(24, 34), NAVY);
}

TEST(Compositor, HiddenParentIsSkippedButItsChildIsDrawn) {
    GaugeHarness g(kinds_module());
    g.update();
    const Framebuffer fb = draw(g);
    EXPECT_EQ(fb.at_frame(76, 30), NAVY);
    EXPECT_EQ(fb.at_frame(79, 33), NAVY);
    EXPECT_EQ(fb.at_frame(77, 31), colour(art::GREEN));
    EXPECT_EQ(fb.at_frame(78, 32), colour(art::GREEN));
    EXPECT_TRUE(host::element_rect(g.element(HIDDEN_PARENT)).empty());
}

TEST(Compositor, StringIsCentredWithHighlightedCharactersUnderTheSelection) {
    const Pixel green = host::pixel_of_bgr(0x40FF40), yellow = host::pixel_of_bgr(0x00FFFF), black = host::pixel_of_bgr(0);
    // Selection 1 lights characters 1 and 2, selection 2 character 3; 0 and unknown codes none.
    const std::pair<int32_t, std::vector<bool>> cases[] = {
        {1, {false, true, true, false}}, {2, {false, false, false, true}}, {0, {false, false, false, false}}, {7, {false, false, false, false}}};
    for (auto& [selection, lit] : cases) {
        GaugeHarness g(kinds_module());
        g.host().set_selection(selection);
        g.update();
        const Framebuffer fb = draw(g);
        // Box (40, 30) 30 x 9 in the 6 x 9 face: "ABCD" is 24 px wide, so it starts 3 px in.
        EXPECT_EQ(fb.at_frame(40, 30), black);
        EXPECT_EQ(fb.at_frame(69, 38), black);
        int inked_left = 99, inked_right = -1;
        for (int ch = 0; ch < 4; ++ch) {
            int green_px = 0, yellow_px = 0;
            for (int y = 30; y < 39; ++y)
                for (int x = 43 + 6 * ch; x < 49 + 6 * ch; ++x) {
                    const Pixel p = fb.at_frame(x, y);
                    green_px += p == green;
                    yellow_px += p == yellow;
                    if (p != black) inked_left = std::min(inked_left, x), inked_right = std::max(inked_right, x);
                }
            EXPECT_GT(lit[ch] ? yellow_px : green_px, 0) << "selection " << selection << " char " << ch;
            EXPECT_EQ(lit[ch] ? green_px : yellow_px, 0) << "selection " << selection << " char " << ch;
        }
        // Centred: the ink is as far from the left edge as from the right, within a pixel.
        EXPECT_LE(std::abs((inked_left - 40) - (69 - inked_right)), 1);
    }
}

TEST(Compositor, ElementsOutsideTheBackgroundWidenTheBounds) {
    GaugeHarness g(kinds_module());
    g.update();
    const Framebuffer fb = draw(g);
    EXPECT_EQ(fb.origin_x, -5);
    EXPECT_EQ(fb.origin_y, -3);
    EXPECT_EQ(fb.at_frame(-5, -3), WHITE);
    EXPECT_EQ(fb.at_frame(-3, -2), WHITE);
    EXPECT_EQ(fb.at_frame(-1, -1), 0u);  // outside every element: transparent
    EXPECT_EQ(fb.at_frame(0, 0), NAVY);
    EXPECT_EQ(fb.width, 96 + 5);
}

TEST(Compositor, SameStateSamePixels) {
    GaugeHarness g(kinds_module());
    g.set("ADF_BEARING", 33.3).set("GROUND_ALTITUDE", 17).set("NAV1_DME_DISTANCE", 1.7).update();
    const Framebuffer a = draw(g);
    Framebuffer b = draw(g);
    EXPECT_EQ(a.pixels, b.pixels);
    const Pixel* storage = b.pixels.data();
    host::render_gauge(g.gauge(), 0, b);  // redrawn at one size, the buffer is reused
    EXPECT_EQ(b.pixels.data(), storage);
}

// [SECTION] Fast paths against the plain per-pixel rule, on seeded random synthetic elements

struct Synthetic {
    host::Bitmap image, mask;
    tarvik::Needle needle{};
    tarvik::Sprite sprite{};
    host::ElementState state;
};

host::Bitmap random_bitmap(std::mt19937& rng, int w, int h, int window_percent) {
    host::Bitmap b;
    b.width = w;
    b.height = h;
    for (int i = 0; i < w * h; ++i) {
        const bool black = rng() % 5 == 0, window = static_cast<int>(rng() % 100) < window_percent;
        b.pixels.push_back(black ? 0xFF000000u : 0xFF000000u | (rng() & 0xFFFFFF) | 1u);
        b.window.push_back(window);
    }
    host::index_window_runs(b);
    return b;
}

// The needle rule evaluated per pixel in plain doubles: the pixel's centre turned back about the pivot.
Pixel needle_reference(const Synthetic& s, const Framebuffer& before, int fx, int fy) {
    const double r = s.state.needle_angle * M_PI / 180.0, c = std::cos(r), sn = std::sin(r);
    const double dx = fx - s.needle.position.x, dy = fy - s.needle.position.y;
    const double u = s.needle.offset.x + 0.5 + c * dx + sn * dy, v = s.needle.offset.y + 0.5 - sn * dx + c * dy;
    const Pixel under = before.at_frame(fx, fy);
    if (!(u >= 0 && v >= 0 && u < s.image.width && v < s.image.height)) return under;
    const Pixel p = s.image.pixels[static_cast<size_t>(v) * s.image.width + static_cast<size_t>(u)];
    return (s.needle.image_flags & 1) && p == 0xFF000000u ? under : p;
}

TEST(CompositorFuzz, TurnedNeedleMatchesThePerPixelRule) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        Synthetic s;
        s.image = random_bitmap(rng, 1 + rng() % 40, 1 + rng() % 12, 0);
        s.needle.kind = tarvik::KIND_NEEDLE;
        s.needle.position = {static_cast<int32_t>(rng() % 60) - 10, static_cast<int32_t>(rng() % 60) - 10};
        s.needle.offset = {static_cast<int32_t>(rng() % s.image.width), static_cast<int32_t>(rng() % s.image.height)};
        s.needle.image_flags = rng() % 2 ? 0x7 : 0x0;
        s.state.element = &s.needle;
        s.state.image = &s.image;
        s.state.needle_angle = std::uniform_real_distribution<double>(-720, 720)(rng);
        if (seed % 10 == 0) s.state.needle_angle = 90.0 * static_cast<int>(rng() % 9);
        Framebuffer before;
        before.origin_x = static_cast<int32_t>(rng() % 20) - 15;
        before.origin_y = static_cast<int32_t>(rng() % 20) - 15;
        before.resize(40 + rng() % 20, 40 + rng() % 20);
        for (auto& p : before.pixels) p = 0xFF000000u | (rng() & 0xFFFFFF);
        Framebuffer fb = before;
        host::draw_element(s.state, 0, fb);
        for (int y = 0; y < fb.height; ++y)
            for (int x = 0; x < fb.width; ++x) {
                const int fx = x + fb.origin_x, fy = y + fb.origin_y;
                ASSERT_EQ(fb.at(x, y), needle_reference(s, before, fx, fy))
                    << "seed " << seed << " at frame " << fx << "," << fy << " angle " << s.state.needle_angle;
            }
    }
}

TEST(CompositorFuzz, MaskedSpriteMatchesThePerPixelRule) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        Synthetic s;
        s.image = random_bitmap(rng, 4 + rng() % 30, 4 + rng() % 30, 0);
        s.mask = random_bitmap(rng, 1 + rng() % 24, 1 + rng() % 24, 70);
        auto& sp = s.sprite;
        sp.kind = tarvik::KIND_SPRITE;
        sp.position = {static_cast<int32_t>(rng() % 30) - 8, static_cast<int32_t>(rng() % 30) - 8};
        sp.offset = {sp.position.x + static_cast<int32_t>(rng() % s.mask.width), sp.position.y + static_cast<int32_t>(rng() % s.mask.height)};
        sp.image_flags = rng() % 2 ? 0x5 : 0x4;
        sp.x.scale = rng() % 2 ? 1.0 : -0.5;
        sp.y.scale = 1.0;
        sp.angle.scale = rng() % 2 ? 1.0 : -1.0;
        sp.texture_scale_x = sp.texture_scale_y = 1.0f;
        if (seed % 3 == 0) sp.texture_ref_x = static_cast<int32_t>(rng() % s.image.width), sp.texture_ref_y = 1;
        s.state.element = &sp;
        s.state.image = &s.image;
        s.state.mask = &s.mask;
        std::uniform_real_distribution<double> shift(-12, 12), angle(-400, 400);
        s.state.x = shift(rng);
        s.state.y = shift(rng);
        s.state.angle_value = seed % 7 == 0 ? 90.0 * static_cast<int>(rng() % 4) : angle(rng);
        Framebuffer before;
        before.origin_x = -10;
        before.origin_y = -10;
        before.resize(50, 50);
        for (auto& p : before.pixels) p = 0xFF000000u | (rng() & 0xFFFFFF);
        Framebuffer fb = before;
        host::draw_element(s.state, 0, fb);

        const bool key = sp.image_flags & 1;
        const bool centre = sp.texture_ref_x == 0 && sp.texture_ref_y == 0;
        const double rx = centre ? s.image.width / 2 : sp.texture_ref_x, ry = centre ? s.image.height / 2 : sp.texture_ref_y;
        const double r = s.state.angle_value * sp.angle.scale * M_PI / 180.0, c = std::cos(r), sn = std::sin(r);
        for (int y = 0; y < fb.height; ++y)
            for (int x = 0; x < fb.width; ++x) {
                const int fx = x + fb.origin_x, fy = y + fb.origin_y;
                Pixel expected = before.at(x, y);
                const int mx = fx - sp.position.x, my = fy - sp.position.y;
                if (mx >= 0 && my >= 0 && mx < s.mask.width && my < s.mask.height) {
                    const size_t mi = static_cast<size_t>(my) * s.mask.width + mx;
                    if (s.mask.window[mi]) {
                        const double dx = fx - sp.offset.x, dy = fy - sp.offset.y;
                        const double u = rx + 0.5 + c * dx + sn * dy - s.state.x * sp.x.scale;
                        const double v = ry + 0.5 - sn * dx + c * dy - s.state.y * sp.y.scale;
                        if (u >= 0 && v >= 0 && u < s.image.width && v < s.image.height) {
                            const Pixel p = s.image.pixels[static_cast<size_t>(v) * s.image.width + static_cast<size_t>(u)];
                            if (!key || p != 0xFF000000u) expected = p;
                        }
                    } else if (!key || s.mask.pixels[mi] != 0xFF000000u) {
                        expected = s.mask.pixels[mi];
                    }
                }
                ASSERT_EQ(fb.at(x, y), expected) << "seed " << seed << " at frame " << fx << "," << fy;
            }
    }
}

}  // namespace
