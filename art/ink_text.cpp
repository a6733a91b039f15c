/*
 * Finds where a text's pixels actually land, then places those pixels either straight or turned.
 * `ink_of` draws the string once on a scratch canvas, in white on black, and keeps every white
 * pixel and their bounding box. `ink_centred_text` moves that set by a whole-pixel offset so the
 * box's centre meets (cx, cy). `turned_text` instead walks the canvas around (cx, cy) and samples
 * each pixel back into the unturned ink grid.
 */
#include "art/ink_text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tarvik/numeric.h"

namespace art {

namespace {

// The inked pixels of a text drawn with its pen two pixels in from a scratch canvas's corner.
struct Ink {
    std::vector<std::pair<int, int>> px;
    // Sentinel bounds, so the first inked pixel sets every edge of the box.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
};

Ink ink_of(std::string_view s, int size) {
    // Two blank pixels on every side, so strokes never touch the scratch edge.
    Canvas scratch(text_width(s, size) + 4, text_height(size) + 4, BLACK);
    text(scratch, 2, 2, s, WHITE, size);
    Ink ink;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x)
            if (scratch.at(x, y) == WHITE) {
                ink.px.push_back({x, y});
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

int nearest_int(double v) { return tarvik::to_int32(std::round(v)); }
int floor_int(double v) { return tarvik::to_int32(std::floor(v)); }

}  // namespace

void ink_centred_text(Canvas& c, double cx, double cy, std::string_view s, Colour colour, int size) {
    const Ink ink = ink_of(s, size);
    if (ink.px.empty()) return;
    // The inked box's centre is ((x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2) in pixel-edge coordinates.
    const int dx = nearest_int(cx - (ink.x0 + ink.x1 + 1) / 2.0);
    // Example: ink from x0 = 2 to x1 = 10 has its centre at 6.5; with cx = 20, dx = round(13.5) =
    // 14.
    const int dy = nearest_int(cy - (ink.y0 + ink.y1 + 1) / 2.0);
    for (auto [x, y] : ink.px) c.set(x + dx, y + dy, colour);
}

void turned_text(Canvas& c, double cx, double cy, double deg, std::string_view s, Colour colour, int size) {
    const Ink ink = ink_of(s, size);
    if (ink.px.empty()) return;
    const double mx = (ink.x0 + ink.x1 + 1) / 2.0, my = (ink.y0 + ink.y1 + 1) / 2.0;
    // The grid starts at scratch (0, 0), so ink coordinates index it directly, margin included.
    const int w = ink.x1 + 1, h = ink.y1 + 1;
    std::vector<bool> on(static_cast<size_t>(w * h), false);
    for (auto [x, y] : ink.px) on[static_cast<size_t>(y * w + x)] = true;
    const double a = deg * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
    // The grid's diagonal plus one bounds how far any turned ink pixel can be from the centre.
    const int r = tarvik::to_int32(std::ceil(std::hypot(w, h))) + 1;
    const int px0 = tarvik::to_int32(cx), py0 = tarvik::to_int32(cy);
    constexpr int N = 4;
    for (int y = py0 - r; y <= py0 + r; ++y)
        for (int x = px0 - r; x <= px0 + r; ++x) {
            int hits = 0;
            for (int sy = 0; sy < N; ++sy)
                for (int sx = 0; sx < N; ++sx) {
                    const double px = x + (sx + 0.5) / N - cx, py = y + (sy + 0.5) / N - cy;
                    // Turns the sample back by deg about the ink's centre (mx, my), giving its
                    // place in the unturned text.
                    const double tx = ca * px + sa * py + mx, ty = -sa * px + ca * py + my;
                    const int ix = floor_int(tx), iy = floor_int(ty);
                    if (ix >= 0 && iy >= 0 && ix < w && iy < h && on[static_cast<size_t>(iy * w + ix)]) ++hits;
                }
            // The threshold needs 6 of the 16 samples: 600 >= 560, while 5 gives 500.
            if (hits * 100 >= 35 * N * N) c.set(x, y, colour);
        }
}

}  // namespace art
