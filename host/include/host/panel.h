// A panel: the windows of a panel file with their gauges loaded into a host, drawn together onto one
// framebuffer in panel (screen) pixels, and panel pixels mapped back to gauge-frame points for clicks.
//
// Placement: a gauge placed at (x, y) in a window at (wx, wy) with scale s (its width over its native
// width, the header's nominal width or else its background's) shows its gauge-frame point P at panel
// point (wx + x + s * P.x, wy + y + s * P.y), elements outside its background included; it is clipped
// to its window. Windows are drawn in file order (the main panel first), gauges in number order, so
// later ones lie on top and take clicks first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/compositor.h"
#include "host/host.h"
#include "host/panel_config.h"

namespace host {

struct PlacedGauge {
    size_t window = 0;  // index into the config's windows
    GaugeInstance* gauge = nullptr;
    double origin_x = 0, origin_y = 0;  // panel point of the gauge's origin
    double scale = 1.0;
    RetainedGauge drawn;  // the gauge drawn at its own scale, kept from frame to frame
};

struct PanelHit {
    size_t placement;  // index into Panel::placements()
    GaugeInstance* gauge;
    int32_t x, y;  // the gauge-frame point
};

class Panel {
public:
    // Turns a module name from the file into the module file to load.
    using ModuleFinder = std::function<Status(const std::string& module, std::filesystem::path& file)>;

    // Loads every gauge the config names into the host (a module named twice is loaded once and placed
    // twice) and declares the windows with their visibility. A module the finder cannot find is left
    // out with one warning naming the file and line where it is first named, so a panel may list
    // gauges that are not built yet. A module that is found but cannot be loaded, or whose gauge has
    // another name, fails with a message naming the file and line.
    Status load(const PanelConfig& config, Host& host, const ModuleFinder& find);
    // The gauges the last load left out, one line each: "panel.cfg:12: ...".
    const std::vector<std::string>& warnings() const { return warnings_; }

    const PanelConfig& config() const { return config_; }
    const std::vector<PlacedGauge>& placements() const { return placements_; }

    // The union of the visible windows' rectangles, in panel pixels.
    Rect screen_rect(const Host& host) const;

    // Draws every visible window and its gauges, as their last update left them, into `out`, which is
    // sized to screen_rect and cleared to transparent first. A zoom other than 1 draws the whole panel
    // that much larger (window rectangles rounded to whole pixels), each gauge scaled once from its
    // native drawing.
    void draw(const Host& host, Filter filter, Framebuffer& out, double zoom = 1.0);

    // The same picture, drawing again only what changed since the last draw or redraw into `out`:
    // each gauge redraws the rectangles where its elements changed, and only the panel rectangles they
    // cover are composed again from every window and gauge there, in order. `out` must hold what that
    // last call left; a different framebuffer, size, filter or zoom, or a window shown or hidden, draws
    // whole. Call invalidate() after drawing anything else into `out`. Returns the panel rectangles
    // (out's frame) that changed, all of `out` after a whole draw.
    const DamageList& redraw(const Host& host, Filter filter, Framebuffer& out, double zoom = 1.0);
    void invalidate() { drawn_valid_ = false; }

    // The gauge a panel pixel belongs to, and the gauge-frame point there. Only the topmost visible
    // window holding the pixel answers; in it, the topmost gauge with a mouse area under the pixel,
    // else the topmost whose drawing bounds hold it; none where no gauge of that window is.
    std::optional<PanelHit> hit(const Host& host, int32_t px, int32_t py) const;

private:
    Rect zoomed_window(size_t window, double zoom) const;
    Rect zoomed_screen(const Host& host, double zoom) const;
    void compose(const Host& host, Filter filter, double zoom, const Rect& area, Framebuffer& out) const;

    PanelConfig config_;
    std::vector<PlacedGauge> placements_;
    std::vector<std::string> warnings_;

    // What the last draw or redraw left, to tell whether a redraw may build on it.
    bool drawn_valid_ = false;
    const Pixel* drawn_pixels_ = nullptr;
    Rect drawn_rect_;
    Filter drawn_filter_ = Filter::NEAREST;
    double drawn_zoom_ = 1.0;
    std::vector<uint8_t> drawn_visible_;  // per window
    DamageList damage_;
};

}  // namespace host
