// Artwork of the display's engine half: the screen's background with its legends, readout boxes and
// limit ticks, the 28 dial images, the thrust lever marker and the anti-ice glyph. The dial bitmaps and
// the limit ticks share one geometry: the dial centre, which is the thrust lever marker's pivot.
#include <cmath>

#include "art_font.h"
#include "art_parts.h"
#include "geometry.h"

namespace eicas_art {

using namespace art;

namespace {

constexpr double SCALE_RADIUS = 13.0;
constexpr double SCALE_END_DEG = (eicas::DIAL_IMAGES - 1) * eicas::DIAL_STEP_DEG;  // 229.5: half past ten
constexpr Colour FIELD = NAVY;
const Colour SECTOR = MID_GREY;

// The centre of a dial, and of the pixel the needle turns about, in the background's frame.
struct DialPlace {
    double cx, cy;
};
constexpr int ENGINE2_DX = 46;
constexpr DialPlace EPR_DIAL{19.5, 20.5}, N1_DIAL{19.5, 53.5}, EGT_DIAL{19.5, 87.5};

double deg_of(double dx, double dy) {
    double a = std::atan2(dy, dx) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

// A readout's frame one pixel outside its string boxes.
void readout_frame(Canvas& c, int x, int y, int w, int h) { c.rect(x - 1, y - 1, w + 2, h + 2, GREY_RAMP + 16); }

// Limit ticks just outside a dial's scale, at the angles of the dial images for those values.
void limit_tick(Canvas& c, DialPlace d, double image, Colour colour) {
    c.radial(d.cx, d.cy, SCALE_RADIUS + 0.5, SCALE_RADIUS + 3.0, image * eicas::DIAL_STEP_DEG, 1.2, colour);
}

}  // namespace

Canvas background() {
    Canvas c(150, 145, FIELD);

    // Total air temperature: TAT, the readout (12,-2) above the top edge, degrees Celsius.
    micro_text(c, 0, 0, "TAT", CYAN);
    c.fill_rect(24, 0, 2, 2, CYAN);
    micro_text(c, 27, 0, "C", CYAN);

    for (int engine = 0; engine < 2; ++engine) {
        const int dx = engine * ENGINE2_DX;
        // EPR: digit, point, three digits; N1: three digits, point, one digit; EGT: three digits.
        readout_frame(c, 20 + dx, 9, 21, 8);
        c.set(25 + dx, 15, WHITE);
        readout_frame(c, 20 + dx, 42, 21, 8);
        c.set(35 + dx, 48, WHITE);
        readout_frame(c, 22 + dx, 76, 15, 8);

        // EPR at most 1.9 (image 24.75), N1 red at 104 percent, EGT caution from 900 and limit 950
        // degrees: the dial images of those values, as the callbacks compute them.
        const DialPlace epr{EPR_DIAL.cx + dx, EPR_DIAL.cy}, n1{N1_DIAL.cx + dx, N1_DIAL.cy}, egt{EGT_DIAL.cx + dx, EGT_DIAL.cy};
        limit_tick(c, epr, (1.9 - 0.8) * 22.5, RED);
        limit_tick(c, n1, 104.0 * 27.0 / 105.0, RED);
        limit_tick(c, egt, 900.0 / 37.0, YELLOW);
        limit_tick(c, egt, 950.0 / 37.0, RED);
    }

    // Legends between the two engines' dials, under each row's centre.
    micro_centred(c, 42, 27, "EPR", CYAN);
    micro_centred(c, 42, 60, "N1", CYAN);
    micro_centred(c, 42, 94, "EGT", CYAN);

    // Total fuel in thousands of pounds: the readout (112,132) sits between these legends.
    micro_text(c, 94, 133, "FUEL", CYAN);
    micro_centred(c, 122, 139, "X 1000 LB", CYAN);
    return c;
}

// Black is the colour key here: the field of the background shows inside the scale.
Canvas dial(int image) {
    Canvas c(32, 28, BLACK);
    const double cx = eicas::DIAL_CENTRE_X + 0.5, cy = eicas::DIAL_CENTRE_Y + 0.5;
    const double pointer_deg = image * eicas::DIAL_STEP_DEG;
    if (image > 0)
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                if (std::hypot(dx, dy) <= SCALE_RADIUS - 1.0 && deg_of(dx, dy) <= pointer_deg) c.set(x, y, SECTOR);
            }
    // The scale: an arc from 3 o'clock clockwise to half past ten, with marks at its ends and quarters;
    // the open quarter at the upper right holds the readout.
    c.arc(cx, cy, SCALE_RADIUS, 0.0, SCALE_END_DEG, 1.0, WHITE);
    for (int q = 0; q <= 4; ++q) c.radial(cx, cy, SCALE_RADIUS - 3.0, SCALE_RADIUS, q * SCALE_END_DEG / 4.0, 1.0, WHITE);
    c.radial(cx, cy, 0.0, SCALE_RADIUS - 0.5, pointer_deg, 1.3, WHITE);
    return c;
}

// A wedge pointing back at the pivot, 15 px out from it: it rides the EPR dial's rim.
Canvas lever_marker() {
    Canvas c(4, 5, BLACK);
    c.fill_polygon({{0.0, 2.5}, {4.0, 0.0}, {4.0, 5.0}}, GREEN);
    c.set(0, 2, GREEN);
    return c;
}

Canvas anti_ice_glyph() {
    Canvas c(7, 5, FIELD);
    micro_centred(c, 3, 0, "AI", MAGENTA);
    return c;
}

}  // namespace eicas_art
