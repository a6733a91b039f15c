// Miscellaneous panel gauge: three pieces of panel artwork, a four-digit number the pilot sets digit
// by digit with clicks, and the thrust protection: every update while the host reports a stall
// warning it commands full thrust, and while it reports an overspeed warning it commands idle.
//
// Inputs:  STALL_WARNING, OVERSPEED_WARNING (1.0 while active, compared exactly).
// Outputs: KEY_THROTTLE_SET, 16383 for a stall (which wins), 0 for an overspeed, at every update
//          while the warning holds.
#include "tarvik/module.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_BACKGROUND = 4096;     // 67 x 32
constexpr int32_t BMP_LOWER_ARTWORK = 4112;  // 53 x 80
constexpr int32_t BMP_FRAMED_BOX = 4128;     // 69 x 27: a grey frame around a black box

constexpr uint32_t THROTTLE_FULL = 0x3FFF;
constexpr uint32_t THROTTLE_IDLE = 0;

constexpr uint32_t TEXT_GREY = 0xC3C3C3;
constexpr uint32_t BACK_GREY = 0x515151;
constexpr uint32_t NO_HIGHLIGHT = 0x5C5C5C;

// Standalone variables
TokenVar stall_warning{STALL_WARNING};
TokenVar overspeed_warning{OVERSPEED_WARNING};
TokenVar* const standalone[] = {&stall_warning, &overspeed_warning};

// Module globals: the four digits, left to right, 0 to 9 each; only clicks change them.
int32_t digits[4] = {6, 9, 8, 6};

extern GaugeHeader misc_gauge;
extern StringElement digit_1, digit_2, digit_3, digit_4;

// Callbacks
double print_digit(StringElement& e, int32_t d) {
    print_text(e, "%1d", d);
    return d;
}

double digit_1_callback(TokenValue) { return print_digit(digit_1, digits[0]); }
double digit_2_callback(TokenValue) { return print_digit(digit_2, digits[1]); }
double digit_3_callback(TokenValue) { return print_digit(digit_3, digits[2]); }

// The thrust protection rides on the last digit's callback so that it runs once per update.
double digit_4_callback(TokenValue) {
    if (stall_warning.value.d == 1.0) trigger_key_event(KEY_THROTTLE_SET, THROTTLE_FULL);
    else if (overspeed_warning.value.d == 1.0) trigger_key_event(KEY_THROTTLE_SET, THROTTLE_IDLE);
    return print_digit(digit_4, digits[3]);
}

// Element records. The digits and the framed box lie far outside the background's rectangle.
// Digits: position, callback, box, colours, font, character count; no sources, no highlight list.
StringElement digit_1{{KIND_STRING, -1, {49, 241}, {}, {0, 0}, &misc_gauge, 0, nullptr, nullptr, 0x4}, {}, digit_1_callback, nullptr, 0, 5, 9, {}, TEXT_GREY, BACK_GREY, NO_HIGHLIGHT, {}, "Small Fonts", 400, 1, 0x25, 1, 0, nullptr};
StringElement digit_2{{KIND_STRING, -1, {56, 241}, {}, {0, 0}, &misc_gauge, 0, nullptr, nullptr, 0x4}, {}, digit_2_callback, nullptr, 0, 5, 9, {}, TEXT_GREY, BACK_GREY, NO_HIGHLIGHT, {}, "Small Fonts", 400, 1, 0x25, 1, 0, nullptr};
StringElement digit_3{{KIND_STRING, -1, {63, 241}, {}, {0, 0}, &misc_gauge, 0, nullptr, nullptr, 0x4}, {}, digit_3_callback, nullptr, 0, 5, 9, {}, TEXT_GREY, BACK_GREY, NO_HIGHLIGHT, {}, "Small Fonts", 400, 1, 0x25, 1, 0, nullptr};
StringElement digit_4{{KIND_STRING, -1, {70, 241}, {}, {0, 0}, &misc_gauge, 0, nullptr, nullptr, 0x4}, {}, digit_4_callback, nullptr, 0, 5, 9, {}, TEXT_GREY, BACK_GREY, NO_HIGHLIGHT, {}, "Small Fonts", 400, 1, 0x25, 1, 0, nullptr};
Element* framed_box_children[] = {&digit_1, &digit_2, &digit_3, &digit_4, nullptr};
StaticImage framed_box{{KIND_STATIC_IMAGE, BMP_FRAMED_BOX, {731, 29}, {}, {0, 0}, &misc_gauge, 0, framed_box_children, nullptr, 0x5}};
StaticImage lower_artwork{{KIND_STATIC_IMAGE, BMP_LOWER_ARTWORK, {0, 108}, {}, {0, 0}, &misc_gauge, 0, nullptr, nullptr, 0x5}};
Element* background_children[] = {&lower_artwork, &framed_box, nullptr};
StaticImage background{{KIND_STATIC_IMAGE, BMP_BACKGROUND, {0, 0}, {}, {0, 0}, &misc_gauge, 0, background_children, nullptr, 0x5}};
Element* root_list[] = {&background};

// Mouse areas: above each digit steps it down, below it steps it up, both wrapping.
template <int D>
int32_t digit_down(PixelPoint*, uint32_t) {
    digits[D] = digits[D] == 0 ? 9 : digits[D] - 1;
    return 1;
}

template <int D>
int32_t digit_up(PixelPoint*, uint32_t) {
    digits[D] = digits[D] == 9 ? 0 : digits[D] + 1;
    return 1;
}

MouseArea mouse_areas[] = {
    area_parent(),
    area_handler(49, 230, 6, 11, CURSOR_DECREMENT, CLICK, digit_down<0>),
    area_handler(49, 250, 6, 11, CURSOR_INCREMENT, CLICK, digit_up<0>),
    area_handler(56, 230, 6, 11, CURSOR_DECREMENT, CLICK, digit_down<1>),
    area_handler(56, 250, 6, 11, CURSOR_INCREMENT, CLICK, digit_up<1>),
    area_handler(63, 230, 6, 11, CURSOR_DECREMENT, CLICK, digit_down<2>),
    area_handler(63, 250, 6, 11, CURSOR_INCREMENT, CLICK, digit_up<2>),
    area_handler(70, 230, 6, 11, CURSOR_DECREMENT, CLICK, digit_down<3>),
    area_handler(70, 250, 6, 11, CURSOR_INCREMENT, CLICK, digit_up<3>),
    area_end_parent(),
    area_list_end(),
};

// Lifecycle and exports
const GaugeParts misc{&misc_gauge, &background, mouse_areas, standalone, 2};
TARVIK_STANDARD_GAUGE(misc_gauge, "TARVIK_MISC", 67, root_list, misc)
