// Artwork of the auxiliary radio readout: the title, the row labels and a navy placeholder under
// each readout, framed so that the digits the host prints sit in them.
#include <string_view>

#include "art/recipe.h"

using namespace art;

namespace {

constexpr int ROW_Y[] = {8, 17, 26, 35, 44};  // top of each readout's 8-px box
constexpr int READOUT_X = 20;

void placeholder(Canvas& c, int y, int w) {
    c.rect(READOUT_X - 1, y - 1, w + 2, 10, MID_GREY);
    c.fill_rect(READOUT_X, y, w, 8, NAVY);
}

// A label ending in a receiver number, with a narrow gap so that "NAV 1" fits left of the readout.
void numbered_label(Canvas& c, int y, std::string_view name, char number) {
    text(c, 1, y + 1, name, WHITE, 5);
    const char n[2] = {number, 0};
    text(c, 1 + text_width(name, 5) + 2, y + 1, n, WHITE, 5);
}

}  // namespace

art::Recipe gauge_art() {
    return {
        {4096, 56, 66, "background: RADIO title, ATIS, NAV 1, NAV 2, ADF and XPDR rows with digit placeholders",
         [] {
             Canvas c(56, 66, PANEL);
             c.rect(0, 0, 56, 66, DARK_GREY);
             centred_text(c, 28, 4, "RADIO", WHITE, 5);
             text(c, 2, ROW_Y[0] + 1, "ATIS", WHITE, 5);
             numbered_label(c, ROW_Y[1], "NAV", '1');
             numbered_label(c, ROW_Y[2], "NAV", '2');
             text(c, 2, ROW_Y[3] + 1, "ADF", WHITE, 5);
             text(c, 1, ROW_Y[4] + 1, "XPDR", WHITE, 5);
             placeholder(c, ROW_Y[0], 30);
             placeholder(c, ROW_Y[1], 30);
             placeholder(c, ROW_Y[2], 30);
             placeholder(c, ROW_Y[3], 15);
             placeholder(c, ROW_Y[4], 20);
             text(c, READOUT_X + 17, ROW_Y[3] + 1, "KHZ", GREY, 5);
             return c;
         }},
    };
}
