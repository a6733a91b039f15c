// Artwork of the standby compass: the card, read through the window, and the window with its lubber
// line, which is also the gauge's background.
#include <cmath>
#include <string>

#include "art/recipe.h"

using namespace art;

namespace {

constexpr int CARD_W = 331;
constexpr int CARD_H = 15;
constexpr int WINDOW_W = 43;
constexpr int LUBBER_X = WINDOW_W / 2;  // column 21, the window's centre
constexpr double PX_PER_DEG = 0.8;

// The card column the window's centre shows at a reading: the view starts 0.8 px per degree of
// (360 - reading) in, so a reading of 360 shows the column under the lubber line itself and a
// reading of 0 the column 288 px further right. Multiples of 5 degrees land on whole columns.
int card_column(double reading_deg) { return static_cast<int>(std::floor(LUBBER_X + 0.5 + PX_PER_DEG * (360.0 - reading_deg))); }

Canvas card() {
    Canvas c(CARD_W, CARD_H, BLACK);
    // A tick every 5 degrees, longer every 10 and longest under each label, out to both edges.
    for (int reading = -25; reading <= 385; reading += 5) {
        const int x = card_column(reading);
        const int top = reading % 30 == 0 ? 9 : (reading % 10 == 0 ? 11 : 13);
        c.fill_rect(x, top, 1, CARD_H - top, WHITE);
    }
    // A label every 30 degrees, from N at 360 on the left down to N at 0 on the right.
    const char* labels[] = {"N", "33", "30", "W", "24", "21", "S", "15", "12", "E", "6", "3", "N"};
    for (int k = 0; k < 13; ++k) {
        const std::string s = labels[k];
        const bool cardinal = s.size() == 1 && s != "6" && s != "3";
        const int x = card_column(360 - 30 * k);
        // Centred on the tick. The ink is one pixel narrower than the advance; an even ink width (a
        // single letter, 4 px) leans half a pixel right, so the first N spans 20..23, centred at x 22.
        const int ink = text_width(s, 7) - 1;
        text(c, x - (ink - 1) / 2, 1, s, cardinal ? YELLOW : WHITE, 7);
    }
    return c;
}

Canvas window() {
    Canvas c(WINDOW_W, CARD_H, WINDOW);
    c.fill_rect(LUBBER_X, 0, 1, CARD_H, WHITE);
    return c;
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {4096, CARD_W, CARD_H, "compass card: N 33 30 W 24 21 S 15 12 E 6 3 N, 24 px apart, ticks below", card},
        {4099, WINDOW_W, CARD_H, "window (1,1,1) with the white lubber line at its centre", window},
    };
}
