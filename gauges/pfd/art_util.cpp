/*
 * Fills a triangle in one colour, then draws its three edges over the fill in another.
 */
#include "art_util.h"

#include <cmath>

namespace pfd_art {

void outlined_triangle(Canvas& c, double x0, double y0, double x1, double y1, double x2, double y2, Colour fill,
                       Colour outline) {
    c.fill_polygon({{x0, y0}, {x1, y1}, {x2, y2}}, fill);
    auto ln = [&](double ax, double ay, double bx, double by) {
        // Flooring before the cast rounds negative coordinates down as well: -0.5 becomes -1,
        // where a plain cast would give 0.
        c.line(static_cast<int>(std::floor(ax)), static_cast<int>(std::floor(ay)), static_cast<int>(std::floor(bx)),
               static_cast<int>(std::floor(by)), outline);
    };
    ln(x0, y0, x1, y1);
    ln(x1, y1, x2, y2);
    ln(x2, y2, x0, y0);
}

}  // namespace pfd_art
