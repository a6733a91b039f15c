// Artwork of the standby altimeter: the navy dial marked 0 to 9 with 0 at the top, the green HPA and
// IN labels over the setting readouts, the framed altitude window, and the hand.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/recipe.h"

using namespace art;

namespace {

// The hand's pivot (32,31), at its pixel's centre.
constexpr double CX = 32.5;
constexpr double CY = 31.5;
constexpr double TICK_OUTER_R = 30.4;
constexpr double MAJOR_INNER_R = 27.6;
constexpr double MINOR_INNER_R = 29.0;

// The hand's dial table puts 0 straight up and one turn at 1000 feet, clockwise.
double dial_deg(double feet) { return 270.0 + feet * 360.0 / 1000.0; }

void tick(Canvas& c, double deg, double r0, double r1, Colour colour, double across = 0.0) {
    const double a = deg * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
    for (double r = r0; r <= r1; r += 0.2)
        c.set(static_cast<int>(std::floor(CX + r * ca - across * sa)), static_cast<int>(std::floor(CY + r * sa + across * ca)),
              colour);
}

Canvas dial() {
    Canvas c(65, 64, BLACK);  // black corners are not drawn: the panel shows around the bezel
    c.fill_circle(32, 31, 32, DARK_GREY);
    c.circle(32, 31, 32, MID_GREY);
    c.fill_circle(32, 31, 30, NAVY);

    // A mark every 20 feet, long ones every 100 with the hundreds numbered 0 to 9.
    for (int feet = 0; feet < 1000; feet += 20) {
        const bool major = feet % 100 == 0;
        tick(c, dial_deg(feet), major ? MAJOR_INNER_R : MINOR_INNER_R, TICK_OUTER_R, WHITE);
        if (major) tick(c, dial_deg(feet), MAJOR_INNER_R, TICK_OUTER_R, WHITE, 0.6);
    }
    for (int digit = 0; digit < 10; ++digit) {
        const std::string s = std::to_string(digit);
        const double a = dial_deg(digit * 100) * M_PI / 180.0;
        const double hw = text_width(s, 7) / 2.0, hh = text_height(7) / 2.0;
        double r = MAJOR_INNER_R - 0.5 - (std::fabs(hw * std::cos(a)) + std::fabs(hh * std::sin(a)));
        int x = static_cast<int>(std::lround(CX + r * std::cos(a) - hw));
        int y = static_cast<int>(std::lround(CY + r * std::sin(a) - hh));
        // 2 and 8 stand just above the setting readouts (whose top row is y 25), 4 and 6 just below
        // the altitude window's frame: nudged clear of them, and of their ticks.
        if (digit == 2 || digit == 8) {
            y = std::min(y, 25 - text_height(7));
            x += digit == 2 ? -1 : 1;
        }
        if (digit == 4 || digit == 6) y = std::max(y, 47);
        text(c, x, y, s, WHITE, 7);
    }

    // Setting labels over their readouts, and the framed altitude window.
    centred_text(c, 22, 21, "HPA", GREEN, 6);
    centred_text(c, 45, 21, "IN", GREEN, 6);
    c.rect(19, 36, 27, 11, GREY);
    c.fill_rect(20, 37, 25, 9, NAVY);
    return c;
}

Canvas hand() {
    Canvas c(32, 5, BLACK);
    c.fill_circle(2, 2, 2, WHITE);
    c.fill_rect(4, 1, 22, 3, WHITE);
    c.fill_polygon({{25.0, 0.0}, {32.0, 2.5}, {25.0, 5.0}}, WHITE);
    c.set(2, 2, DARK_GREY);  // the hub's screw
    return c;
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {4096, 65, 64, "dial: 0 to 9 with 0 at the top, HPA and IN labels, altitude window", dial},
        {8192, 32, 5, "hand: hub at the pivot (2,2), pointing along +x", hand},
    };
}
