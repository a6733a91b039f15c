// Auxiliary radio readout: the communication frequency, both navigation frequencies, the ADF
// frequency and the transponder code, decoded from the host's BCD digits, with the digits the host
// is tuning from the keyboard highlighted (the host draws the highlight lists).
//
// Inputs:  COM_FREQUENCY, NAV1_FREQUENCY, NAV2_FREQUENCY (four BCD digits of MHz - 100),
//          ADF_FREQUENCY (three BCD digits of kHz), TRANSPONDER_CODE (four BCD digits); all 32-bit
//          whole numbers in the low four bytes of the value.
// Outputs: none; no clickable area.
#include "tarvik/module.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_BACKGROUND = 4096;  // 56 x 66: RADIO title, row labels, digit placeholders

constexpr uint32_t TEXT_GREY = 0xC3C3C3;
constexpr uint32_t BACK_NAVY = 0x800000;
constexpr uint32_t HIGHLIGHT_YELLOW = 0x00FFFF;

// The low 32 bits of a source as plain nibbles: digits that are not decimal still count their value.
uint32_t low_word(const TokenValue& v) { return static_cast<uint32_t>(v.i); }

// A radio frequency: four digits of MHz - 100, the last two hundredths and tenths.
double frequency_mhz(uint32_t bcd) {
    return (100 + 10 * bcd_digit(bcd, 3) + bcd_digit(bcd, 2)) + 0.01 * bcd_digit(bcd, 0) + 0.1 * bcd_digit(bcd, 1);
}

extern GaugeHeader sub_radio_gauge;
extern StringElement atis_row, nav1_row, nav2_row, adf_row, xpdr_row;

// Callbacks, in element order. Frequencies go through the C library's formatter for "%.2f".
double atis_callback(TokenValue com) {
    const double f = frequency_mhz(low_word(com));
    print_text_c(atis_row, "%.2f", f);
    return f;
}

double nav1_callback(TokenValue nav1) {
    const double f = frequency_mhz(low_word(nav1));
    print_text_c(nav1_row, "%.2f", f);
    return f;
}

double nav2_callback(TokenValue nav2) {
    const double f = frequency_mhz(low_word(nav2));
    print_text_c(nav2_row, "%.2f", f);
    return f;
}

double adf_callback(TokenValue adf) {
    const uint32_t bcd = low_word(adf);
    const int32_t k = 100 * bcd_digit(bcd, 2) + 10 * bcd_digit(bcd, 1) + bcd_digit(bcd, 0);
    print_text(adf_row, "%3d", k);
    return k;
}

double xpdr_callback(TokenValue code) {
    const uint32_t bcd = low_word(code);
    const int32_t c = 1000 * bcd_digit(bcd, 3) + 100 * bcd_digit(bcd, 2) + 10 * bcd_digit(bcd, 1) + bcd_digit(bcd, 0);
    print_text(xpdr_row, "%04d", c);
    return c;
}

// Element records
const FailureEntry failures[] = {{1, 3}, {0, 0}};

const HighlightEntry atis_highlights[] = {{SELECTION_COM_MHZ, 0, 2}, {SELECTION_COM_KHZ, 4, 5}, {0, 0, 0}};
const HighlightEntry nav1_highlights[] = {{SELECTION_NAV1_MHZ, 0, 2}, {SELECTION_NAV1_KHZ, 4, 5}, {0, 0, 0}};
const HighlightEntry nav2_highlights[] = {{SELECTION_NAV2_MHZ, 0, 2}, {SELECTION_NAV2_KHZ, 4, 5}, {0, 0, 0}};
const HighlightEntry adf_highlights[] = {
    {SELECTION_ADF_100, 0, 0}, {SELECTION_ADF_10, 1, 1}, {SELECTION_ADF_1, 2, 2}, {0, 0, 0}};
const HighlightEntry xpdr_highlights[] = {{SELECTION_TRANSPONDER_1000, 0, 0}, {SELECTION_TRANSPONDER_100, 1, 1},
                                          {SELECTION_TRANSPONDER_10, 2, 2},   {SELECTION_TRANSPONDER_1, 3, 3},
                                          {0, 0, 0}};

// Rows: position, source 1, callback, box, colours, font, character count, highlight list.
StringElement atis_row{{KIND_STRING, -1, {20, 8},  {}, {0, 0}, &sub_radio_gauge, 0, nullptr, failures, 0x4}, {{COM_FREQUENCY}},    atis_callback, nullptr, 0, 30, 8, {}, TEXT_GREY, BACK_NAVY, HIGHLIGHT_YELLOW, {}, "Small Fonts", 400, 1, 0x25, 6, 0, atis_highlights};
StringElement nav1_row{{KIND_STRING, -1, {20, 17}, {}, {0, 0}, &sub_radio_gauge, 0, nullptr, failures, 0x4}, {{NAV1_FREQUENCY}},   nav1_callback, nullptr, 0, 30, 8, {}, TEXT_GREY, BACK_NAVY, HIGHLIGHT_YELLOW, {}, "Small Fonts", 400, 1, 0x25, 6, 0, nav1_highlights};
StringElement nav2_row{{KIND_STRING, -1, {20, 26}, {}, {0, 0}, &sub_radio_gauge, 0, nullptr, failures, 0x4}, {{NAV2_FREQUENCY}},   nav2_callback, nullptr, 0, 30, 8, {}, TEXT_GREY, BACK_NAVY, HIGHLIGHT_YELLOW, {}, "Small Fonts", 400, 1, 0x25, 6, 0, nav2_highlights};
StringElement adf_row {{KIND_STRING, -1, {20, 35}, {}, {0, 0}, &sub_radio_gauge, 0, nullptr, failures, 0x4}, {{ADF_FREQUENCY}},    adf_callback,  nullptr, 0, 15, 8, {}, TEXT_GREY, BACK_NAVY, HIGHLIGHT_YELLOW, {}, "Small Fonts", 400, 1, 0x25, 3, 0, adf_highlights};
StringElement xpdr_row{{KIND_STRING, -1, {20, 44}, {}, {0, 0}, &sub_radio_gauge, 0, nullptr, failures, 0x4}, {{TRANSPONDER_CODE}}, xpdr_callback, nullptr, 0, 20, 8, {}, TEXT_GREY, BACK_NAVY, HIGHLIGHT_YELLOW, {}, "Small Fonts", 400, 1, 0x25, 4, 0, xpdr_highlights};
Element* background_children[] = {&atis_row, &nav1_row, &nav2_row, &adf_row, &xpdr_row, nullptr};
StaticImage background{{KIND_STATIC_IMAGE, BMP_BACKGROUND, {0, 0}, {}, {0, 0}, &sub_radio_gauge, 0, background_children, nullptr, 0x5}};
Element* root_list[] = {&background};

// Mouse areas: the framing records only
MouseArea mouse_areas[] = {
    area_parent(),
    area_end_parent(),
    area_list_end(),
};

// Lifecycle and exports
const GaugeParts sub_radio{&sub_radio_gauge, &background, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(sub_radio_gauge, "TRAVIK_SUB_RADIO", 56, root_list, sub_radio)
