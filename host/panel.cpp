#include "host/panel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tarvik/numeric.h"

namespace host {

namespace {

Rect window_rect(const PanelWindowEntry& w) { return {w.x, w.y, w.width, w.height}; }

// The width a gauge is drawn at natively: its header's nominal width, or its background's.
int32_t native_width(const GaugeInstance& g) {
    if (g.header && g.header->nominal_width > 0) return g.header->nominal_width;
    if (!g.elements.empty() && g.elements.front()->image) return g.elements.front()->image->width;
    return 0;
}

}  // namespace

Status Panel::load(const PanelConfig& config, Host& host, const ModuleFinder& find) {
    config_ = config;
    placements_.clear();
    warnings_.clear();
    std::map<std::string, GaugeInstance*> loaded;
    std::set<std::string> missing;
    for (size_t wi = 0; wi < config_.windows.size(); ++wi) {
        const PanelWindowEntry& w = config_.windows[wi];
        host.declare_window(w.ident, w.visible);
        for (const PanelGaugeEntry& e : w.gauges) {
            const std::string where = config_.file + ":" + std::to_string(e.line) + ": ";
            if (missing.count(e.module)) continue;
            GaugeInstance*& g = loaded[e.module];
            if (!g) {
                // A module the panel names but the root does not hold is left out, so that a panel can
                // list gauges before they are built; it is reported once, where it is first named.
                std::filesystem::path file;
                if (Status st = find(e.module, file); !st) {
                    missing.insert(e.module);
                    warnings_.push_back(where + st.message + "; its gauge is left out");
                    continue;
                }
                for (auto& existing : host.gauges())
                    if (existing->module && existing->module->name() == e.module) g = existing.get();
                if (!g) {
                    Status st;
                    g = host.add_gauge(file, st);
                    if (!g) return Status::error(where + st.message);
                }
            }
            if (e.gauge != (g->header->name ? g->header->name : ""))
                return Status::error(where + "module " + e.module + " holds gauge " + (g->header->name ? g->header->name : "(unnamed)") +
                                     ", not " + e.gauge);
            PlacedGauge p;
            p.window = wi;
            p.gauge = g;
            p.origin_x = static_cast<double>(w.x) + e.x;
            p.origin_y = static_cast<double>(w.y) + e.y;
            const int32_t native = native_width(*g);
            p.scale = e.width > 0 && native > 0 ? static_cast<double>(e.width) / native : 1.0;
            placements_.push_back(std::move(p));
        }
    }
    return Status::success();
}

Rect Panel::screen_rect(const Host& host) const {
    Rect r;
    for (auto& w : config_.windows)
        if (host.window_visible(w.ident)) r = unite(r, window_rect(w));
    return r;
}

Rect Panel::zoomed_window(size_t window, double zoom) const {
    const Rect r = window_rect(config_.windows[window]);
    if (zoom == 1.0) return r;
    const auto at = [zoom](int64_t v) { return static_cast<int64_t>(std::llround(std::clamp(v * zoom, -1e9, 1e9))); };
    return rect_from_edges(at(r.x), at(r.y), at(r.right()), at(r.bottom()));
}

Rect Panel::zoomed_screen(const Host& host, double zoom) const {
    Rect r;
    for (size_t wi = 0; wi < config_.windows.size(); ++wi)
        if (host.window_visible(config_.windows[wi].ident)) r = unite(r, zoomed_window(wi, zoom));
    return r;
}

// Composes one rectangle of the panel from scratch: transparent, then each visible window's
// background and gauges in order, from the gauges' retained drawings.
void Panel::compose(const Host& host, Filter filter, double zoom, const Rect& area_in, Framebuffer& out) const {
    const Rect area = intersect(area_in, out.frame_rect());
    if (area.empty()) return;
    for (int32_t y = area.y; y < area.bottom(); ++y) std::fill_n(out.row(y - out.origin_y) + (area.x - out.origin_x), area.w, Pixel{0});
    for (size_t wi = 0; wi < config_.windows.size(); ++wi) {
        const PanelWindowEntry& w = config_.windows[wi];
        if (!host.window_visible(w.ident)) continue;
        const Rect wr = intersect(zoomed_window(wi, zoom), area);
        if (wr.empty()) continue;
        if (w.has_background) {
            const Pixel bg = pixel_of_bgr(w.background_bgr);
            for (int32_t y = wr.y; y < wr.bottom(); ++y) std::fill_n(out.row(y - out.origin_y) + (wr.x - out.origin_x), wr.w, bg);
        }
        for (const PlacedGauge& p : placements_)
            if (p.window == wi) blit_scaled(p.drawn.framebuffer(), p.origin_x * zoom, p.origin_y * zoom, p.scale * zoom, filter, wr, out);
    }
}

void Panel::draw(const Host& host, Filter filter, Framebuffer& out, double zoom) {
    if (!(zoom > 0) || !std::isfinite(zoom)) zoom = 1.0;
    const Rect screen = zoomed_screen(host, zoom);
    out.origin_x = screen.x;
    out.origin_y = screen.y;
    out.resize(screen.w, screen.h);
    drawn_visible_.assign(config_.windows.size(), 0);
    for (size_t wi = 0; wi < config_.windows.size(); ++wi) drawn_visible_[wi] = host.window_visible(config_.windows[wi].ident);
    for (PlacedGauge& p : placements_) {
        if (!drawn_visible_[p.window]) continue;
        p.drawn.invalidate();
        p.drawn.redraw(*p.gauge, host.selection());
    }
    compose(host, filter, zoom, out.frame_rect(), out);
    drawn_valid_ = true;
    drawn_pixels_ = out.pixels.data();
    drawn_rect_ = out.frame_rect();
    drawn_filter_ = filter;
    drawn_zoom_ = zoom;
    damage_.clear();
    damage_.add(out.frame_rect());
}

const DamageList& Panel::redraw(const Host& host, Filter filter, Framebuffer& out, double zoom) {
    if (!(zoom > 0) || !std::isfinite(zoom)) zoom = 1.0;
    bool same = drawn_valid_ && drawn_pixels_ == out.pixels.data() && drawn_rect_ == out.frame_rect() && drawn_filter_ == filter &&
                drawn_zoom_ == zoom && drawn_visible_.size() == config_.windows.size();
    for (size_t wi = 0; same && wi < config_.windows.size(); ++wi)
        same = drawn_visible_[wi] == static_cast<uint8_t>(host.window_visible(config_.windows[wi].ident));
    if (!same) {
        draw(host, filter, out, zoom);
        return damage_;
    }
    damage_.clear();
    for (PlacedGauge& p : placements_) {
        if (!drawn_visible_[p.window]) continue;
        const DamageList& changed = p.drawn.redraw(*p.gauge, host.selection());
        if (changed.empty()) continue;
        // A destination pixel samples within a source pixel (nearest) or between two (bilinear), so
        // one more pixel (or one more source pixel's width) on each side covers every pixel it touches.
        const double s = p.scale * zoom, ox = p.origin_x * zoom, oy = p.origin_y * zoom;
        const double margin = filter == Filter::BILINEAR ? std::ceil(s) + 1 : 1;
        const Rect window = intersect(zoomed_window(p.window, zoom), out.frame_rect());
        const auto lim = [](double v) { return static_cast<int64_t>(std::clamp(v, -1e9, 1e9)); };
        for (const Rect& r : changed.rects()) {
            const int64_t x0 = lim(std::floor(ox + s * r.x - margin)), y0 = lim(std::floor(oy + s * r.y - margin));
            const int64_t x1 = lim(std::ceil(ox + s * static_cast<double>(r.right()) + margin));
            const int64_t y1 = lim(std::ceil(oy + s * static_cast<double>(r.bottom()) + margin));
            const Rect pr = intersect(rect_from_edges(x0, y0, x1, y1), window);
            damage_.add(pr);
        }
    }
    for (const Rect& r : damage_.rects()) compose(host, filter, zoom, r, out);
    return damage_;
}

std::optional<PanelHit> Panel::hit(const Host& host, int32_t px, int32_t py) const {
    // A window lies over the windows before it: only the topmost visible window holding the pixel
    // answers, even where it has no gauge.
    size_t top = config_.windows.size();
    for (size_t wi = config_.windows.size(); wi-- > 0;)
        if (host.window_visible(config_.windows[wi].ident) && window_rect(config_.windows[wi]).contains(px, py)) {
            top = wi;
            break;
        }
    // Then mouse areas first, topmost gauge first: an area may lie over another gauge's artwork (the
    // displays' keys on the glare shield, the window key left of the light switches), and a gauge
    // drawn over it must not swallow its clicks. Only where no area lies does the topmost drawing
    // answer (a click there does nothing, but it is that gauge's pixel).
    std::optional<PanelHit> drawn;
    for (size_t i = placements_.size(); top < config_.windows.size() && i-- > 0;) {
        const PlacedGauge& p = placements_[i];
        if (p.window != top) continue;
        // The same rule the drawing uses: the pixel's centre, taken back into the gauge frame.
        const double fx = std::floor((px + 0.5 - p.origin_x) / p.scale), fy = std::floor((py + 0.5 - p.origin_y) / p.scale);
        if (!(std::fabs(fx) < 1e7 && std::fabs(fy) < 1e7)) continue;
        const int32_t gx = tarvik::to_int32(fx), gy = tarvik::to_int32(fy);
        if (host.area_at(*p.gauge, gx, gy)) return PanelHit{i, p.gauge, gx, gy};
        if (!drawn && gauge_bounds(*p.gauge).contains(gx, gy)) drawn = PanelHit{i, p.gauge, gx, gy};
    }
    return drawn;
}

}  // namespace host
