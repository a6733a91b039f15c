// [SECTION] Rectangles and framebuffers
// [SECTION] Fixed-point mapping of turned images
// [SECTION] Element rectangles and gauge bounds
// [SECTION] Drawing per kind
// [SECTION] The gauge walk
// [SECTION] Scaling onto a panel
#include "host/compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "font/pixel_font.h"
#include "tarvik/numeric.h"

namespace host {

using namespace tarvik;

namespace {

// Coordinates beyond this are off any panel: elements there are not drawn, and rectangles are clamped
// to it so that no sum of two coordinates overflows.
constexpr int64_t FAR = int64_t{1} << 24;
// How far outside the background a gauge's bounds may reach.
constexpr int64_t BOUNDS_MARGIN = 4096;

constexpr Pixel BLACK_PIXEL = 0xFF000000u;

int32_t clamp_coord(int64_t v) { return static_cast<int32_t>(std::clamp(v, -FAR, FAR)); }

Rect make_rect(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    const int32_t a = clamp_coord(x0), b = clamp_coord(y0), c = clamp_coord(x1), d = clamp_coord(y1);
    if (c <= a || d <= b) return {};
    return {a, b, c - a, d - b};
}

bool far_away(const PixelPoint& p) { return p.x < -FAR || p.x > FAR || p.y < -FAR || p.y > FAR; }

}  // namespace

// [SECTION] Rectangles and framebuffers

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b.empty() ? Rect{} : b;
    if (b.empty()) return a;
    return make_rect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()));
}

Rect rect_from_edges(int64_t x0, int64_t y0, int64_t x1, int64_t y1) { return make_rect(x0, y0, x1, y1); }

Rect intersect(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty()) return {};
    return make_rect(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom()));
}

void Framebuffer::resize(int32_t w, int32_t h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

void Framebuffer::clear(Pixel p) { std::fill(pixels.begin(), pixels.end(), p); }

bool highlight_range(const StringElement& s, int32_t selection, int32_t& first, int32_t& last) {
    if (!s.highlights || selection == 0) return false;
    for (int i = 0; i < 64 && s.highlights[i].selection != 0; ++i)
        if (s.highlights[i].selection == selection) {
            first = s.highlights[i].first;
            last = s.highlights[i].last;
            return true;
        }
    return false;
}

// [SECTION] Fixed-point mapping of turned images
//
// A turned image is drawn by mapping each framebuffer pixel's centre back into the bitmap: in 32.32
// fixed point, u = cu + au * (X - px) + bu * (Y - py) and v likewise, and the pixel shows bitmap
// pixel (u >> 32, v >> 32). Along a row u and v grow by au and av per pixel, so the run of pixels that
// lands inside the bitmap is found by exact integer division and drawn without a bounds check.

namespace {

constexpr double ONE = 4294967296.0;  // 2^32

struct Affine {
    int64_t cu, cv;  // bitmap point at the anchor pixel's centre
    int64_t au, av;  // per pixel to the right
    int64_t bu, bv;  // per pixel down
    int32_t px, py;  // the anchor pixel
};

int64_t fixed(double d) { return std::llround(std::clamp(d, -1e6, 1e6) * ONE); }


// Narrows [lo, hi) to the i for which 0 <= u + i * a < limit. Those i form one interval; its ends
// are estimated in floating point (no 64-bit division per row) and then settled by the exact integer
// test, which moves each end at most a step or two.
void narrow(int64_t u, int64_t a, int64_t limit, int64_t& lo, int64_t& hi) {
    if (hi <= lo) return;
    if (a == 0) {
        if (u < 0 || u >= limit) hi = lo;
        return;
    }
    const auto inside = [&](int64_t i) {
        const int64_t w = u + i * a;
        return w >= 0 && w < limit;
    };
    // The real interval of solutions, between the points where u + i * a crosses 0 and limit.
    double r0 = -static_cast<double>(u) / static_cast<double>(a), r1 = static_cast<double>(limit - u) / static_cast<double>(a);
    if (r0 > r1) std::swap(r0, r1);
    const double flo = static_cast<double>(lo), fhi = static_cast<double>(hi);
    int64_t a0 = static_cast<int64_t>(std::clamp(std::floor(r0) - 1, flo, fhi));
    int64_t a1 = static_cast<int64_t>(std::clamp(std::ceil(r1) + 2, flo, fhi));
    while (a0 < a1 && !inside(a0)) ++a0;
    while (a1 > a0 && !inside(a1 - 1)) --a1;
    lo = a0;
    hi = a1;
}

// Clockwise turn by `deg` on a y-down screen, as the inverse map's coefficients.
void turn_coefficients(double deg, double& c, double& s) {
    const double r = std::fmod(deg, 360.0) * M_PI / 180.0;
    c = std::cos(r);
    s = std::sin(r);
}

Affine needle_map(const Element& e, double angle_deg) {
    double c, s;
    turn_coefficients(angle_deg, c, s);
    Affine t;
    t.px = e.position.x;
    t.py = e.position.y;
    t.cu = fixed(e.offset.x + 0.5);
    t.cv = fixed(e.offset.y + 0.5);
    t.au = fixed(c);
    t.bu = fixed(s);
    t.av = fixed(-s);
    t.bv = fixed(c);
    return t;
}

struct SpriteGeometry {
    bool drawable = false;
    Affine map{};
};

double texture_scale(float f) { return std::isfinite(f) && f >= 0.0625f ? f : 1.0; }

SpriteGeometry sprite_map(const ElementState& st) {
    const auto& sp = static_cast<const Sprite&>(*st.element);
    SpriteGeometry g;
    if (!st.image) return g;
    const double shx = st.x * sp.x.scale, shy = st.y * sp.y.scale, deg = st.angle_value * sp.angle.scale;
    if (!std::isfinite(shx) || !std::isfinite(shy) || !std::isfinite(deg)) return g;
    const double tsx = texture_scale(sp.texture_scale_x), tsy = texture_scale(sp.texture_scale_y);
    const bool centre = sp.texture_ref_x == 0 && sp.texture_ref_y == 0;
    const double rx = centre ? st.image->width / 2 : sp.texture_ref_x;
    const double ry = centre ? st.image->height / 2 : sp.texture_ref_y;
    double c, s;
    turn_coefficients(deg, c, s);
    g.map.px = sp.offset.x;
    g.map.py = sp.offset.y;
    // Bitmap point = reference + (turned-back screen offset - shift) / texture scale.
    g.map.cu = fixed(rx + 0.5 - std::clamp(shx, -1e5, 1e5) / tsx);
    g.map.cv = fixed(ry + 0.5 - std::clamp(shy, -1e5, 1e5) / tsy);
    g.map.au = fixed(c / tsx);
    g.map.bu = fixed(s / tsx);
    g.map.av = fixed(-s / tsy);
    g.map.bv = fixed(c / tsy);
    g.drawable = !far_away(sp.offset);
    return g;
}

// The run [lo, hi) of the n pixels from frame pixel (x0, y) rightwards that land inside a w x h bitmap,
// with the bitmap point at lo.
struct Run {
    int64_t lo, hi, u, v;
};

Run row_run(const Affine& t, int32_t x0, int32_t y, int32_t n, int32_t w, int32_t h) {
    const int64_t dx = static_cast<int64_t>(x0) - t.px, dy = static_cast<int64_t>(y) - t.py;
    const int64_t u = t.cu + t.au * dx + t.bu * dy;
    const int64_t v = t.cv + t.av * dx + t.bv * dy;
    Run r{0, n, 0, 0};
    narrow(u, t.au, static_cast<int64_t>(w) << 32, r.lo, r.hi);
    narrow(v, t.av, static_cast<int64_t>(h) << 32, r.lo, r.hi);
    r.u = u + r.lo * t.au;
    r.v = v + r.lo * t.av;
    return r;
}

// The bounding box of a w x h bitmap drawn through the inverse map t (whose linear part is a turn,
// perhaps scaled): the forward images of its corners.
Rect turned_box(const Affine& t, int32_t w, int32_t h) {
    const double au = t.au / ONE, av = t.av / ONE, bu = t.bu / ONE, bv = t.bv / ONE;
    const double det = au * bv - bu * av;
    if (!(std::fabs(det) > 1e-12)) return {};
    const double cu = t.cu / ONE, cv = t.cv / ONE;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int k = 0; k < 4; ++k) {
        const double u = (k & 1 ? w : 0) - cu, v = (k & 2 ? h : 0) - cv;
        // Solve [au bu; av bv] (dx, dy) = (u, v) for the screen offset from the anchor pixel's centre.
        const double dx = (u * bv - bu * v) / det, dy = (au * v - u * av) / det;
        x0 = std::min(x0, dx), x1 = std::max(x1, dx), y0 = std::min(y0, dy), y1 = std::max(y1, dy);
    }
    const double cx = t.px + 0.5, cy = t.py + 0.5;
    return make_rect(static_cast<int64_t>(std::floor(std::clamp(cx + x0, -1e8, 1e8))),
                     static_cast<int64_t>(std::floor(std::clamp(cy + y0, -1e8, 1e8))),
                     static_cast<int64_t>(std::ceil(std::clamp(cx + x1, -1e8, 1e8))),
                     static_cast<int64_t>(std::ceil(std::clamp(cy + y1, -1e8, 1e8))));
}

Rect image_rect(const Bitmap* b, int64_t x, int64_t y) {
    if (!b) return {};
    return make_rect(x, y, x + b->width, y + b->height);
}

bool slider_displacement(const ElementState& st, int64_t& dx, int64_t& dy) {
    const auto& sl = static_cast<const Slider&>(*st.element);
    const double fx = std::floor(st.x * sl.x.scale + 0.5), fy = std::floor(st.y * sl.y.scale + 0.5);
    if (!std::isfinite(fx) || !std::isfinite(fy)) return false;
    dx = static_cast<int64_t>(std::clamp(fx, -static_cast<double>(FAR), static_cast<double>(FAR)));
    dy = static_cast<int64_t>(std::clamp(fy, -static_cast<double>(FAR), static_cast<double>(FAR)));
    return true;
}

// A moving image's offset into its image on one axis: t * (image size - window size).
int64_t moving_offset(const RangeBlock& b, double value, int32_t image_size, int32_t window_size) {
    if (!block_used(b.source, b.callback)) return 0;
    const double span = b.maximum - b.minimum;
    double t = span != 0.0 ? (value - b.minimum) / span : 0.0;
    if (!std::isfinite(t)) t = 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return static_cast<int64_t>(std::floor(t * (image_size - window_size) + 0.5));
}

}  // namespace

// [SECTION] Element rectangles and gauge bounds

namespace {

Rect rect_of(const ElementState& st, bool reach) {
    const Element& e = *st.element;
    if (far_away(e.position)) return {};
    switch (e.kind) {
        case KIND_STATIC_IMAGE: return image_rect(st.image, e.position.x, e.position.y);
        case KIND_NEEDLE: {
            if (!st.image) return {};
            if (!reach) return turned_box(needle_map(e, st.needle_angle), st.image->width, st.image->height);
            // The square the bitmap sweeps about the pivot pixel's centre.
            const double ox = e.offset.x + 0.5, oy = e.offset.y + 0.5;
            const double wx = std::max(ox, st.image->width - ox), wy = std::max(oy, st.image->height - oy);
            const auto r = static_cast<int64_t>(std::ceil(std::hypot(wx, wy)));
            return make_rect(e.position.x - r, e.position.y - r, e.position.x + 1 + r, e.position.y + 1 + r);
        }
        case KIND_STRING: {
            const auto& s = static_cast<const StringElement&>(e);
            return make_rect(e.position.x, e.position.y, static_cast<int64_t>(e.position.x) + s.box_width,
                             static_cast<int64_t>(e.position.y) + s.box_height);
        }
        case KIND_SLIDER: {
            int64_t dx, dy;
            if (!slider_displacement(st, dx, dy)) return {};
            return image_rect(st.image, e.position.x + dx, e.position.y + dy);
        }
        case KIND_ICON: {
            if (!reach) {
                if (st.icon_image < 0 || static_cast<size_t>(st.icon_image) >= st.icon_images.size()) return {};
                return image_rect(st.icon_images[static_cast<size_t>(st.icon_image)], e.position.x, e.position.y);
            }
            Rect r;
            for (const Bitmap* b : st.icon_images) r = unite(r, image_rect(b, e.position.x, e.position.y));
            return r;
        }
        case KIND_MOVING_IMAGE: return st.image ? image_rect(st.mask, e.position.x, e.position.y) : Rect{};
        case KIND_SPRITE: return st.image ? image_rect(st.mask, e.position.x, e.position.y) : Rect{};
    }
    return {};
}

}  // namespace

Rect element_rect(const ElementState& st) {
    if (is_hidden(*st.element)) return {};
    return rect_of(st, false);
}

Rect element_reach(const ElementState& st) { return rect_of(st, true); }

Rect gauge_bounds(const GaugeInstance& g) {
    Rect r;
    for (auto& s : g.elements) r = unite(r, element_reach(*s));
    Rect limit{static_cast<int32_t>(-BOUNDS_MARGIN), static_cast<int32_t>(-BOUNDS_MARGIN), static_cast<int32_t>(2 * BOUNDS_MARGIN),
               static_cast<int32_t>(2 * BOUNDS_MARGIN)};
    if (!g.elements.empty()) {
        const ElementState& root = *g.elements.front();
        if (Rect bg = image_rect(root.image, root.element->position.x, root.element->position.y); !bg.empty())
            limit = make_rect(bg.x - BOUNDS_MARGIN, bg.y - BOUNDS_MARGIN, bg.right() + BOUNDS_MARGIN, bg.bottom() + BOUNDS_MARGIN);
    }
    return intersect(r, limit);
}

// [SECTION] Drawing per kind

namespace {

// Copies a bitmap unturned with its top-left at frame point (x, y).
void blit_image(const Bitmap& b, int64_t x, int64_t y, bool key, const Rect& clip, Framebuffer& fb) {
    const Rect r = intersect(make_rect(x, y, x + b.width, y + b.height), clip);
    if (r.empty()) return;
    for (int32_t yy = r.y; yy < r.bottom(); ++yy) {
        const Pixel* src = &b.pixels[static_cast<size_t>(yy - y) * b.width + static_cast<size_t>(r.x - x)];
        Pixel* dst = fb.row(yy - fb.origin_y) + (r.x - fb.origin_x);
        if (!key) {
            std::memcpy(dst, src, sizeof(Pixel) * static_cast<size_t>(r.w));
        } else {
            for (int32_t i = 0; i < r.w; ++i) dst[i] = src[i] != BLACK_PIXEL ? src[i] : dst[i];
        }
    }
}

// Draws a bitmap through an inverse map, over the frame rectangle `area`.
template <bool KEY>
void blit_turned(const Bitmap& b, const Affine& t, const Rect& area, const Rect& clip, Framebuffer& fb) {
    const Rect r = intersect(area, clip);
    if (r.empty()) return;
    const Pixel* src = b.pixels.data();
    const size_t w = static_cast<size_t>(b.width);
    for (int32_t y = r.y; y < r.bottom(); ++y) {
        Run run = row_run(t, r.x, y, r.w, b.width, b.height);
        Pixel* dst = fb.row(y - fb.origin_y) + (r.x - fb.origin_x);
        int64_t u = run.u, v = run.v;
        for (int64_t i = run.lo; i < run.hi; ++i, u += t.au, v += t.av) {
            const Pixel p = src[static_cast<size_t>(v >> 32) * w + static_cast<size_t>(u >> 32)];
            // Masks, not a branch: keyed pixels come in no order a branch predictor could learn.
            const Pixel keep = KEY ? Pixel{0} - Pixel{p == BLACK_PIXEL} : Pixel{0};
            dst[i] = (p & ~keep) | (dst[i] & keep);
        }
    }
}

// The mask's frame art (its pixels other than the window) at frame point (x, y).
void blit_frame_art(const Bitmap& mask, int32_t x, int32_t y, bool key, const Rect& r, Framebuffer& fb) {
    // Column range of r in the mask; the art is what lies between the window runs of each row.
    const int32_t c0 = r.x - x, c1 = r.right() - x;
    for (int32_t yy = r.y; yy < r.bottom(); ++yy) {
        const size_t row = static_cast<size_t>(yy - y);
        // Both start at mask column c0 (frame column r.x); copy() takes mask columns.
        const Pixel* src = &mask.pixels[row * mask.width + static_cast<size_t>(c0)];
        Pixel* dst = fb.row(yy - fb.origin_y) + (r.x - fb.origin_x);
        int32_t from = c0;
        const auto copy = [&](int32_t a, int32_t b) {
            a -= c0;
            b -= c0;
            if (key) {
                for (int32_t i = a; i < b; ++i) dst[i] = src[i] != BLACK_PIXEL ? src[i] : dst[i];
            } else if (b > a) {
                std::memcpy(dst + a, src + a, sizeof(Pixel) * static_cast<size_t>(b - a));
            }
        };
        for (uint32_t k = mask.window_rows[row]; k < mask.window_rows[row + 1] && from < c1; ++k) {
            const Bitmap::ColumnRun& run = mask.window_runs[k];
            if (run.end <= from) continue;
            copy(from, std::min(run.begin, c1));
            from = std::max(from, run.end);
        }
        if (from < c1) copy(from, c1);
    }
}

void draw_needle(const ElementState& st, bool key, const Rect& clip, Framebuffer& fb) {
    const Element& e = *st.element;
    if (!st.image || far_away(e.position) || !std::isfinite(st.needle_angle)) return;
    const Affine t = needle_map(e, st.needle_angle);
    const Rect area = turned_box(t, st.image->width, st.image->height);
    if (key) blit_turned<true>(*st.image, t, area, clip, fb);
    else blit_turned<false>(*st.image, t, area, clip, fb);
}

// The largest face whose height fits the box and in which the text fits its width; when none does,
// the smallest. A box holds its character count in the gauge's small font (three characters in 15 px,
// five in 25), which the tallest face that fits the height alone would overrun and clip.
const font::Face& face_for_box(int32_t w, int32_t h, std::string_view text) {
    const font::Face* faces[] = {&font::face_6x9(), &font::face_5x8(), &font::face_5x7(), &font::face_4x6()};
    for (const font::Face* f : faces)
        if (f->height <= h && f->width(text) <= w) return *f;
    return font::face_4x6();
}

void draw_string(const ElementState& st, int32_t selection, const Rect& clip, Framebuffer& fb) {
    const auto& s = static_cast<const StringElement&>(*st.element);
    const Rect box = rect_of(st, false);
    const Rect r = intersect(box, clip);
    if (r.empty()) return;
    const Pixel bg = pixel_of_bgr(s.background_colour), fg = pixel_of_bgr(s.text_colour), hi = pixel_of_bgr(s.highlight_colour);
    for (int32_t y = r.y; y < r.bottom(); ++y) std::fill_n(fb.row(y - fb.origin_y) + (r.x - fb.origin_x), r.w, bg);
    const std::string_view text(st.text.data(), strnlen(st.text.data(), st.text.size()));
    if (text.empty()) return;
    const font::Face& face = face_for_box(s.box_width, s.box_height, text);
    int32_t first = 0, last = -1;
    highlight_range(s, selection, first, last);
    const int64_t x0 = box.x + (static_cast<int64_t>(box.w) - face.width(text)) / 2;
    const int64_t y0 = box.y + (static_cast<int64_t>(box.h) - face.height) / 2;
    font::render(face, static_cast<int>(x0), static_cast<int>(y0), text, [&](int px, int py, size_t i) {
        if (!r.contains(px, py)) return;
        const bool lit = static_cast<int64_t>(i) >= first && static_cast<int64_t>(i) <= last;
        fb.row(py - fb.origin_y)[px - fb.origin_x] = lit ? hi : fg;
    });
}

void draw_moving_image(const ElementState& st, bool key, const Rect& clip, Framebuffer& fb) {
    const auto& mi = static_cast<const MovingImage&>(*st.element);
    if (!st.image || !st.mask) return;
    const Bitmap& img = *st.image;
    const Bitmap& mask = *st.mask;
    const int32_t x = mi.position.x, y = mi.position.y;
    const Rect r = intersect(rect_of(st, false), clip);
    if (r.empty()) return;
    const int64_t ox = moving_offset(mi.x, st.x, img.width, mask.width);
    const int64_t oy = moving_offset(mi.y, st.y, img.height, mask.height);
    for (int32_t yy = r.y; yy < r.bottom(); ++yy) {
        const int64_t iy = yy - y + oy;
        if (iy < 0 || iy >= img.height) continue;
        const size_t row = static_cast<size_t>(yy - y);
        const Pixel* src = &img.pixels[static_cast<size_t>(iy) * img.width];
        Pixel* dst = fb.row(yy - fb.origin_y) - fb.origin_x;
        // The window runs of this mask row, cut to the columns that fall inside r and the image.
        const int64_t lo = std::max<int64_t>(r.x, x - ox), hi = std::min<int64_t>(r.right(), x - ox + img.width);
        for (uint32_t k = mask.window_rows[row]; k < mask.window_rows[row + 1]; ++k) {
            const int64_t a = std::max<int64_t>(lo, x + mask.window_runs[k].begin);
            const int64_t b = std::min<int64_t>(hi, x + mask.window_runs[k].end);
            for (int64_t xx = a; xx < b; ++xx) {
                const Pixel p = src[xx - x + ox];
                dst[xx] = (!key | (p != BLACK_PIXEL)) ? p : dst[xx];
            }
        }
    }
    blit_frame_art(mask, x, y, key, r, fb);
}

void draw_sprite(const ElementState& st, bool key, const Rect& clip, Framebuffer& fb) {
    if (!st.image || !st.mask) return;
    const Element& e = *st.element;
    const Bitmap& tex = *st.image;
    const Bitmap& mask = *st.mask;
    const SpriteGeometry g = sprite_map(st);
    const Rect r = intersect(rect_of(st, false), clip);
    if (r.empty()) return;
    if (g.drawable) {
        const Affine& t = g.map;
        const size_t w = static_cast<size_t>(tex.width);
        for (int32_t y = r.y; y < r.bottom(); ++y) {
            const Run run = row_run(t, r.x, y, r.w, tex.width, tex.height);
            if (run.hi <= run.lo) continue;
            const size_t row = static_cast<size_t>(y - e.position.y);
            const int64_t c0 = r.x - e.position.x;  // the mask column of frame column r.x
            Pixel* dst = fb.row(y - fb.origin_y) + (r.x - fb.origin_x);
            const Pixel* src = tex.pixels.data();
            // Only the window runs of this mask row, cut to where the texture lies: no test per pixel.
            for (uint32_t k = mask.window_rows[row]; k < mask.window_rows[row + 1]; ++k) {
                const int64_t a = std::max<int64_t>(run.lo, mask.window_runs[k].begin - c0);
                const int64_t b = std::min<int64_t>(run.hi, mask.window_runs[k].end - c0);
                int64_t u = run.u + (a - run.lo) * t.au, v = run.v + (a - run.lo) * t.av;
                for (int64_t i = a; i < b; ++i, u += t.au, v += t.av) {
                    const Pixel p = src[static_cast<size_t>(v >> 32) * w + static_cast<size_t>(u >> 32)];
                    const Pixel keep = Pixel{0} - static_cast<Pixel>(key && p == BLACK_PIXEL);
                    dst[i] = (p & ~keep) | (dst[i] & keep);
                }
            }
        }
    }
    blit_frame_art(mask, e.position.x, e.position.y, key, r, fb);
}

}  // namespace

void draw_element(const ElementState& st, int32_t selection, Framebuffer& fb, const Rect& clip_rect) {
    const Element& e = *st.element;
    if (far_away(e.position)) return;
    const Rect clip = intersect(clip_rect, fb.frame_rect());
    if (clip.empty()) return;
    const bool key = (e.image_flags & DRAW_COLOUR_KEY) != 0;
    switch (e.kind) {
        case KIND_STATIC_IMAGE:
            if (st.image) blit_image(*st.image, e.position.x, e.position.y, key, clip, fb);
            break;
        case KIND_NEEDLE: draw_needle(st, key, clip, fb); break;
        case KIND_STRING: draw_string(st, selection, clip, fb); break;
        case KIND_SLIDER: {
            int64_t dx, dy;
            if (st.image && slider_displacement(st, dx, dy)) blit_image(*st.image, e.position.x + dx, e.position.y + dy, key, clip, fb);
            break;
        }
        case KIND_ICON:
            if (st.icon_image >= 0 && static_cast<size_t>(st.icon_image) < st.icon_images.size())
                if (const Bitmap* b = st.icon_images[static_cast<size_t>(st.icon_image)])
                    blit_image(*b, e.position.x, e.position.y, key, clip, fb);
            break;
        case KIND_MOVING_IMAGE: draw_moving_image(st, key, clip, fb); break;
        case KIND_SPRITE: draw_sprite(st, key, clip, fb); break;
        default: break;
    }
}

void draw_element(const ElementState& st, int32_t selection, Framebuffer& fb) { draw_element(st, selection, fb, fb.frame_rect()); }

// [SECTION] The gauge walk

void draw_gauge(const GaugeInstance& g, int32_t selection, Framebuffer& fb) {
    // The host keeps the elements in drawing order: each before its children, children in list order.
    for (auto& s : g.elements)
        if (!is_hidden(*s->element)) draw_element(*s, selection, fb);
}

void render_gauge(const GaugeInstance& g, int32_t selection, Framebuffer& fb) {
    const Rect b = gauge_bounds(g);
    fb.origin_x = b.x;
    fb.origin_y = b.y;
    fb.resize(b.w, b.h);
    fb.clear(0);
    draw_gauge(g, selection, fb);
}

// [SECTION] Redrawing only what changed

namespace {

int64_t rect_area(const Rect& r) { return r.empty() ? 0 : static_cast<int64_t>(r.w) * r.h; }

bool meet(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

uint64_t bits_of(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

constexpr uint32_t DRAWN_FLAGS = IMAGE_HIDDEN | DRAW_COLOUR_KEY;

// Everything that decides the element's pixels this frame, apart from its text.
DrawKey key_of(const ElementState& st, int32_t selection) {
    const Element& e = *st.element;
    DrawKey k;
    k.image = st.image;
    k.x = e.position.x;
    k.y = e.position.y;
    k.flags = e.image_flags & DRAWN_FLAGS;
    switch (e.kind) {
        case KIND_NEEDLE: k.v0 = bits_of(st.needle_angle); break;
        case KIND_STRING: {
            int32_t first = 0, last = -1;
            highlight_range(static_cast<const StringElement&>(e), selection, first, last);
            k.i0 = first;
            k.i1 = last;
            break;
        }
        case KIND_SLIDER: {
            int64_t dx, dy;
            if (slider_displacement(st, dx, dy)) {
                k.i0 = static_cast<int32_t>(dx);  // within +-FAR
                k.i1 = static_cast<int32_t>(dy);
            } else {
                k.image = nullptr;  // a displacement that is not finite draws nothing
            }
            break;
        }
        case KIND_ICON:
            k.i0 = st.icon_image;
            k.image = st.icon_image >= 0 && static_cast<size_t>(st.icon_image) < st.icon_images.size()
                          ? st.icon_images[static_cast<size_t>(st.icon_image)]
                          : nullptr;
            break;
        case KIND_MOVING_IMAGE:
            if (st.image && st.mask) {
                const auto& mi = static_cast<const MovingImage&>(e);
                k.i0 = static_cast<int32_t>(moving_offset(mi.x, st.x, st.image->width, st.mask->width));
                k.i1 = static_cast<int32_t>(moving_offset(mi.y, st.y, st.image->height, st.mask->height));
            }
            break;
        case KIND_SPRITE:
            k.v0 = bits_of(st.x);
            k.v1 = bits_of(st.y);
            k.v2 = bits_of(st.angle_value);
            break;
        default: break;
    }
    return k;
}

std::string_view text_of(const std::array<char, TEXT_CAPACITY>& t) { return {t.data(), strnlen(t.data(), t.size())}; }

}  // namespace

void DamageList::add(const Rect& in) {
    Rect r = in;
    if (r.empty()) return;
    for (size_t i = 0; i < count_;) {
        const Rect& e = rects_[i];
        const Rect u = unite(e, r);
        if (u == e) return;  // already inside
        if (u == r || (meet(e, r) && rect_area(u) <= rect_area(e) + rect_area(r))) {
            // Taken into the newcomer, which is then checked against the others again.
            r = u;
            rects_[i] = rects_[--count_];
            i = 0;
            continue;
        }
        ++i;
    }
    if (count_ < CAPACITY) {
        rects_[count_++] = r;
        return;
    }
    size_t best = 0;
    int64_t best_growth = INT64_MAX;
    for (size_t i = 0; i < count_; ++i) {
        const int64_t growth = rect_area(unite(rects_[i], r)) - rect_area(rects_[i]);
        if (growth < best_growth) best = i, best_growth = growth;
    }
    rects_[best] = unite(rects_[best], r);
}

int64_t DamageList::area() const {
    int64_t a = 0;
    for (const Rect& r : rects()) a += rect_area(r);
    return a;
}

void RetainedGauge::draw_whole(const GaugeInstance& g, int32_t selection) {
    render_gauge(g, selection, fb_);
    drawn_.resize(g.elements.size());
    texts_.clear();
    for (size_t i = 0; i < g.elements.size(); ++i) {
        const ElementState& st = *g.elements[i];
        DrawnElement& d = drawn_[i];
        d.key = key_of(st, selection);
        d.rect = element_rect(st);
        d.text = -1;
        if (st.element->kind == KIND_STRING) {
            d.text = static_cast<int32_t>(texts_.size());
            texts_.push_back(st.text);
        }
    }
    gauge_ = &g;
    valid_ = true;
    whole_ = true;
}

const DamageList& RetainedGauge::redraw(const GaugeInstance& g, int32_t selection) {
    damage_.clear();
    whole_ = false;
    if (!valid_ || gauge_ != &g || drawn_.size() != g.elements.size()) {
        const Rect before = valid_ ? fb_.frame_rect() : Rect{};
        draw_whole(g, selection);
        damage_.add(before);
        damage_.add(fb_.frame_rect());
        return damage_;
    }
    bool slider_changed = false;
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const ElementState& st = *g.elements[i];
        DrawnElement& d = drawn_[i];
        const DrawKey k = key_of(st, selection);
        bool same = k == d.key;
        if (d.text >= 0) {
            auto& kept = texts_[static_cast<size_t>(d.text)];
            if (std::memcmp(kept.data(), st.text.data(), TEXT_CAPACITY) != 0) {
                // Bytes past the terminator may differ without a visible change.
                same = same && text_of(kept) == text_of(st.text);
                kept = st.text;
            }
        }
        if (same) continue;
        const Rect r = element_rect(st);
        damage_.add(d.rect);
        if (r != d.rect) damage_.add(r);
        d.key = k;
        d.rect = r;
        slider_changed = slider_changed || st.element->kind == KIND_SLIDER;
    }
    // Only a slider's reach follows its value; every other element's is fixed at install.
    if (slider_changed && gauge_bounds(g) != fb_.frame_rect()) {
        const Rect before = fb_.frame_rect();
        draw_whole(g, selection);
        damage_.clear();
        damage_.add(before);
        damage_.add(fb_.frame_rect());
        return damage_;
    }
    const Rect frame = fb_.frame_rect();
    for (const Rect& dr : damage_.rects()) {
        const Rect area = intersect(dr, frame);
        if (area.empty()) continue;
        for (int32_t y = area.y; y < area.bottom(); ++y) std::fill_n(fb_.row(y - fb_.origin_y) + (area.x - fb_.origin_x), area.w, Pixel{0});
        for (size_t i = 0; i < drawn_.size(); ++i)
            if (meet(drawn_[i].rect, area)) draw_element(*g.elements[i], selection, fb_, area);
    }
    return damage_;
}

// [SECTION] Scaling onto a panel

namespace {

// Nearest neighbour: dst pixel P shows src pixel floor((P + 0.5 - at) / scale), evaluated exactly so
// for every pixel (the panel's hit test uses the same rule). The columns are worked out once per
// blit, a chunk at a time on the stack; pixels with alpha 0 are not drawn.
void blit_scaled_nearest(const Framebuffer& src, double at_x, double at_y, double scale, const Rect& area, Framebuffer& dst) {
    constexpr int32_t CHUNK = 1024;
    int32_t cols[CHUNK];
    for (int32_t cx = area.x; cx < area.right(); cx += CHUNK) {
        const int32_t n = static_cast<int32_t>(std::min<int64_t>(CHUNK, area.right() - cx));
        // Source columns grow with x, so those that land on the source form one run [lo, hi).
        int32_t lo = n, hi = 0;
        for (int32_t i = 0; i < n; ++i) {
            const double fx = std::floor((cx + i + 0.5 - at_x) / scale) - src.origin_x;
            if (fx >= 0 && fx < src.width) {
                cols[i] = static_cast<int32_t>(fx);
                lo = std::min(lo, i);
                hi = i + 1;
            }
        }
        if (lo >= hi) continue;
        const bool straight = cols[hi - 1] - cols[lo] == hi - 1 - lo;  // one source pixel per destination pixel
        for (int32_t y = area.y; y < area.bottom(); ++y) {
            const double fy = std::floor((y + 0.5 - at_y) / scale) - src.origin_y;
            if (!(fy >= 0 && fy < src.height)) continue;
            const Pixel* srow = &src.pixels[static_cast<size_t>(fy) * src.width];
            Pixel* drow = dst.row(y - dst.origin_y) + (cx - dst.origin_x);
            if (straight) {
                const Pixel* s = srow + cols[lo] - lo;
                for (int32_t i = lo; i < hi; ++i) drow[i] = (s[i] >> 24) ? s[i] : drow[i];
            } else {
                for (int32_t i = lo; i < hi; ++i) {
                    const Pixel p = srow[cols[i]];
                    drow[i] = (p >> 24) ? p : drow[i];
                }
            }
        }
    }
}

void blit_scaled_bilinear(const Framebuffer& src, double at_x, double at_y, double scale, const Rect& area, Framebuffer& dst) {
    // pixman reads the source as premultiplied a8r8g8b8; gauge pixels are opaque or fully transparent
    // zero, which is the same in both forms.
    pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, src.width, src.height,
                                                 const_cast<uint32_t*>(src.pixels.data()), src.width * 4);
    pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, dst.width, dst.height, dst.pixels.data(), dst.width * 4);
    if (s && d) {
        // Destination buffer pixel p samples source buffer point p / scale + k.
        const double kx = (dst.origin_x - at_x) / scale - src.origin_x, ky = (dst.origin_y - at_y) / scale - src.origin_y;
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(1.0 / scale);
        t.matrix[1][1] = pixman_double_to_fixed(1.0 / scale);
        t.matrix[0][2] = pixman_double_to_fixed(kx);
        t.matrix[1][2] = pixman_double_to_fixed(ky);
        pixman_image_set_transform(s, &t);
        pixman_image_set_filter(s, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(s, PIXMAN_REPEAT_NONE);
        const int bx = area.x - dst.origin_x, by = area.y - dst.origin_y;
        pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, d, bx, by, 0, 0, bx, by, area.w, area.h);
    }
    if (s) pixman_image_unref(s);
    if (d) pixman_image_unref(d);
}

}  // namespace

void blit_scaled(const Framebuffer& src, double at_x, double at_y, double scale, Filter filter, const Rect& clip,
                 Framebuffer& dst) {
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(at_x) || !std::isfinite(at_y) || src.width <= 0 || src.height <= 0)
        return;
    // The destination pixels whose centres fall on the source.
    const double x0 = at_x + src.origin_x * scale, y0 = at_y + src.origin_y * scale;
    const double x1 = x0 + src.width * scale, y1 = y0 + src.height * scale;
    const auto lim = [](double v) { return static_cast<int64_t>(std::clamp(v, -static_cast<double>(FAR), static_cast<double>(FAR))); };
    Rect area = make_rect(lim(std::floor(x0 - 1)), lim(std::floor(y0 - 1)), lim(std::ceil(x1 + 1)), lim(std::ceil(y1 + 1)));
    area = intersect(intersect(area, clip), dst.frame_rect());
    if (area.empty()) return;
    if (filter == Filter::BILINEAR) blit_scaled_bilinear(src, at_x, at_y, scale, area, dst);
    else blit_scaled_nearest(src, at_x, at_y, scale, area, dst);
}

}  // namespace host
