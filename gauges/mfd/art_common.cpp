/*
 * Shared drawing helpers for the display pages: a blank screen canvas, labels in the one face
 * (left, centred or right aligned), outlines one pixel outside readout boxes, page crops and the
 * door letters.
 */
#include "art/micro_text.h"
#include "art_parts.h"

namespace mfd_art {

constexpr int FACE = 5;  // the 4 x 6 face: 37 characters across the screen

Canvas screen() { return Canvas(W, H, SCREEN); }

void label(Canvas& c, int x, int y, std::string_view s, Colour colour) { art::text(c, x, y, s, colour, FACE); }

void label_centred(Canvas& c, int cx, int y, std::string_view s, Colour colour) {
    art::text(c, cx - art::text_width(s, FACE) / 2, y, s, colour, FACE);
}

void label_right(Canvas& c, int right_x, int y, std::string_view s, Colour colour) {
    art::text(c, right_x - art::text_width(s, FACE), y, s, colour, FACE);
}

void readout_box(Canvas& c, int x, int y, int w, int h) { c.rect(x - 1, y - 1, w + 2, h + 2, BOX); }

void readout_box_tenths(Canvas& c, int x, int y, int tenths_x, int tenths_w, int h) {
    // Spans x to the tenths box's right edge, one pixel beyond each side: x 8 with tenths at 20, 5
    // wide, gives 19 px from x 7.
    c.rect(x - 1, y - 1, tenths_x + tenths_w - x + 2, h + 2, BOX);
    c.set(tenths_x - 1, y + h - 2, art::WHITE);
}

Canvas crop(const Canvas& page, int x, int y, int w, int h) {
    Canvas c(w, h, SCREEN);
    // Negative offsets move the page so that (x, y) lands on the crop's origin.
    c.blit(page, -x, -y);
    return c;
}

void door_letter(Canvas& c, int x, int y, char letter, Colour colour) {
    // A three-column M, so that it fits where the A does.
    const art::Glyph* g = letter == 'M' ? art::micro_glyph('M', art::MICRO_NARROW) : art::micro_glyph('A');
    art::draw_glyph(c, x, y, *g, colour);
}

}  // namespace mfd_art
