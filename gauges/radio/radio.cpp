// Radio tuning panel: two navigation receiver heads and a communication head, each with an active
// and a standby frequency window, a transfer button and a two-ring knob for the standby frequency; a
// small control display with the NAV 1 frequency, its course (OBS), the ADF frequency, the simulation
// rate and the view zoom, with line keys; and the transponder code with four digit keys.
//
// The standby frequencies live in the gauge alone: the knobs change them without telling the host,
// and a transfer swaps a standby with its active frequency by sending the old standby as a set event.
//
// Inputs:  NAV1_FREQUENCY, NAV2_FREQUENCY, COM_FREQUENCY (four BCD digits of MHz - 100 in the low
//          16 bits), ADF_FREQUENCY (three BCD digits of kHz in the low 12 bits), TRANSPONDER_CODE (four
//          BCD digits), all 32-bit whole numbers in the low four bytes of the value; NAV1_COURSE
//          (degrees), SIM_RATE and VIEW_ZOOM (factors), NAV1_SWITCH and NAV2_SWITCH (0 off, 1 on).
// Outputs: KEY_NAV1_RADIO_SET, KEY_NAV2_RADIO_SET, KEY_COM_RADIO_SET (BCD of MHz - 100) from the
//          transfer buttons; the receiver switches, course, simulation rate, view zoom, transponder
//          and ADF digit events straight from their areas.
#include "tarvik/module.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_BACKGROUND = 256;  // 367 x 113, drawn at (0,16)
constexpr int32_t BMP_OFF_ON = 4096;     // 11 x 7, two images from here: OFF, ON

constexpr uint32_t DISPLAY_GREY = 0xC3C3C3;      // control display lines
constexpr uint32_t DISPLAY_NAVY = 0x800000;
constexpr uint32_t DISPLAY_HIGHLIGHT = 0x00FFFF;  // the digits the host is tuning from the keyboard
constexpr uint32_t WINDOW_AMBER = 0x0080FF;       // frequency windows and transponder
constexpr uint32_t WINDOW_DARK_RED = 0x000080;
constexpr uint32_t NO_HIGHLIGHT = 0x5C5C5C;

// Frequencies in hundredths of a megahertz.
constexpr uint32_t NAV_LOW_MHZ = 10800, NAV_HIGH_MHZ = 11700;  // whole-megahertz wrap of 108 .. 117
constexpr uint32_t COM_LOW_MHZ = 11800, COM_HIGH_MHZ = 13600;  // and of 118 .. 136

// Module globals: frequencies in hundredths of a megahertz. The active ones are rewritten at every
// update by the callbacks that read them; the standby ones live as long as the module is loaded.
uint32_t nav1_active = 0;
uint32_t nav2_active = 0;
uint32_t com_active = 0;
uint32_t nav1_standby = 11170;  // 111.70
uint32_t nav2_standby = 11450;  // 114.50
uint32_t com_standby = 12170;   // 121.70

extern GaugeHeader radio_gauge;
extern StringElement frq_line, obs_line, adf_line, sim_rate_value, views_value;
extern StringElement nav1_active_window, nav1_standby_window, nav2_active_window, nav2_standby_window;
extern StringElement com_active_window, com_standby_window, transponder_code;

// [SECTION] Decoding

// The BCD digits from the low bytes of a source, as plain nibbles: a digit above 9 counts its value.
uint32_t low_word(const TokenValue& v) { return static_cast<uint32_t>(v.i); }

// Four digits of MHz - 100 as hundredths: 0x2345 is 12345 (123.45 MHz).
uint32_t hundredths_of(uint32_t bcd) {
    return 10000 + 1000 * static_cast<uint32_t>(bcd_digit(bcd, 3)) + 100 * static_cast<uint32_t>(bcd_digit(bcd, 2)) +
           10 * static_cast<uint32_t>(bcd_digit(bcd, 1)) + static_cast<uint32_t>(bcd_digit(bcd, 0));
}

double megahertz_of(uint32_t bcd) {
    return 100 + 10 * bcd_digit(bcd, 3) + bcd_digit(bcd, 2) + bcd_digit(bcd, 1) / 10.0 + bcd_digit(bcd, 0) / 100.0;
}

// Hundredths back to the four BCD digits of MHz - 100, the parameter of a radio set event: 11170
// becomes 0x1170. Unsigned throughout, so a value the gauge never checks still converts defined.
uint32_t bcd_of(uint32_t hundredths) {
    const uint32_t n = hundredths - 10000;
    return ((n / 1000) << 12) + (((n / 100) % 10) << 8) + (((n / 10) % 10) << 4) + n % 10;
}

// An active window's text: the receiver's frequency, which it returns. Also the FRQ line's.
double print_active(StringElement& e, uint32_t& active, TokenValue source) {
    const uint32_t bcd = low_word(source) & 0xFFFFu;
    active = hundredths_of(bcd);
    const double mhz = megahertz_of(bcd);
    print_text_c(e, "%.2f", mhz);
    return mhz;
}

double print_hundredths(StringElement& e, uint32_t hundredths) {
    const double mhz = hundredths / 100.0;
    print_text_c(e, "%.2f", mhz);
    return mhz;
}

// [SECTION] Callbacks, in element order

double frq_text(TokenValue nav1) { return print_active(frq_line, nav1_active, nav1); }

double obs_text(TokenValue course) {
    print_text(obs_line, "%03d", to_int32(course.d));
    return course.d;
}

double adf_text(TokenValue adf) {
    const uint32_t bcd = low_word(adf);
    const int32_t khz = 100 * bcd_digit(bcd, 2) + 10 * bcd_digit(bcd, 1) + bcd_digit(bcd, 0);
    print_text(adf_line, "%3d", khz);
    return khz;
}

double sim_rate_text(TokenValue rate) {
    print_text_c(sim_rate_value, "%.2f", rate.d);
    return rate.d;
}

double views_text(TokenValue zoom) {
    print_text_c(views_value, "%.2f", zoom.d);
    return zoom.d;
}

// The NAV 1 active window has no source: it shows what the FRQ line, earlier in the walk, captured.
double nav1_active_text(TokenValue) { return print_hundredths(nav1_active_window, nav1_active); }
double nav1_standby_text(TokenValue) { return print_hundredths(nav1_standby_window, nav1_standby); }
double nav2_active_text(TokenValue nav2) { return print_active(nav2_active_window, nav2_active, nav2); }
double nav2_standby_text(TokenValue) { return print_hundredths(nav2_standby_window, nav2_standby); }
double com_active_text(TokenValue com) { return print_active(com_active_window, com_active, com); }
double com_standby_text(TokenValue) { return print_hundredths(com_standby_window, com_standby); }

double transponder_text(TokenValue code) {
    const uint32_t bcd = low_word(code);
    const int32_t c = 1000 * bcd_digit(bcd, 3) + 100 * bcd_digit(bcd, 2) + 10 * bcd_digit(bcd, 1) + bcd_digit(bcd, 0);
    print_text(transponder_code, "%04d", c);
    return c;
}

// 0 shows OFF, 1 shows ON; anything else draws no image.
double switch_value(TokenVar* sw) { return sw->value.d; }

// [SECTION] Element records

const FailureEntry failures[] = {{1, 3}, {0, 0}};

const HighlightEntry frq_highlights[] = {{SELECTION_NAV1_MHZ, 0, 2}, {SELECTION_NAV1_KHZ, 4, 5}, {0, 0, 0}};
const HighlightEntry obs_highlights[] = {{SELECTION_NAV1_COURSE, 0, 2}, {0, 0, 0}};
const HighlightEntry adf_highlights[] = {
    {SELECTION_ADF_100, 0, 0}, {SELECTION_ADF_10, 1, 1}, {SELECTION_ADF_1, 2, 2}, {0, 0, 0}};
const HighlightEntry sim_rate_highlights[] = {{SELECTION_SIM_RATE, 0, 5}, {0, 0, 0}};
const HighlightEntry views_highlights[] = {{SELECTION_VIEW_ZOOM, 0, 5}, {0, 0, 0}};

constexpr Element header(int32_t kind, int32_t resource, PixelPoint position, uint32_t flags, Element** children,
                         const FailureEntry* fail) {
    return {kind, resource, position, {}, {0, 0}, &radio_gauge, 0, children, fail, flags, 0, 0};
}

struct Box {
    int32_t width, height, chars;
};

// The control display's lines: grey on navy, highlighted where the host's selection says.
constexpr StringElement line(PixelPoint at, Box box, int32_t source, StringCallback callback,
                             const HighlightEntry* highlights, Element** children = nullptr) {
    return {header(KIND_STRING, -1, at, 0x4, children, failures),
            {{source}, {0}, {0}},
            callback, nullptr, 0, box.width, box.height, {}, DISPLAY_GREY, DISPLAY_NAVY, DISPLAY_HIGHLIGHT, {},
            "Small Fonts", 400, 1, 0x25, box.chars, 0, highlights};
}

// The frequency windows and the transponder: amber on dark red, never highlighted.
constexpr StringElement window(PixelPoint at, Box box, int32_t source, StringCallback callback,
                               Element** children = nullptr) {
    return {header(KIND_STRING, -1, at, 0x4, children, failures),
            {{source}, {0}, {0}},
            callback, nullptr, 0, box.width, box.height, {}, WINDOW_AMBER, WINDOW_DARK_RED, NO_HIGHLIGHT, {},
            "Small Fonts", 400, 1, 0x25, box.chars, 0, nullptr};
}

constexpr Icon off_on(PixelPoint at, int32_t source) {
    return {header(KIND_ICON, BMP_OFF_ON, at, 0x7, nullptr, failures), {source}, switch_value, {}, 2};
}

constexpr Box FREQUENCY{30, 8, 6}, THREE{15, 8, 3}, FACTOR{24, 7, 6}, CODE{20, 8, 4};

// The chain fixes the drawing order: the frequency windows and the transponder hang under the VIEWS
// value, the two OFF/ON indications under the transponder.
//                                        position    box        source             callback           highlights
Icon nav1_switch                 = off_on({ 56,  84},                                NAV1_SWITCH);
Icon nav2_switch                 = off_on({ 56, 122},                                NAV2_SWITCH);
Element* transponder_children[]  = {&nav1_switch, &nav2_switch, nullptr};
StringElement nav1_active_window  = window({ 51,  60}, FREQUENCY, 0,                 nav1_active_text);
StringElement nav1_standby_window = window({100,  60}, FREQUENCY, 0,                 nav1_standby_text);
StringElement nav2_active_window  = window({ 51,  98}, FREQUENCY, NAV2_FREQUENCY,    nav2_active_text);
StringElement nav2_standby_window = window({100,  98}, FREQUENCY, 0,                 nav2_standby_text);
StringElement com_active_window   = window({278,  60}, FREQUENCY, COM_FREQUENCY,     com_active_text);
StringElement com_standby_window  = window({327,  60}, FREQUENCY, 0,                 com_standby_text);
StringElement transponder_code    = window({307, 103}, CODE,      TRANSPONDER_CODE,  transponder_text, transponder_children);
Element* views_children[] = {&nav1_active_window, &nav1_standby_window, &nav2_active_window, &nav2_standby_window,
                             &com_active_window,  &com_standby_window,  &transponder_code,   nullptr};
StringElement frq_line            = line({182,  71},   FREQUENCY, NAV1_FREQUENCY,    frq_text,          frq_highlights);
StringElement obs_line            = line({182,  80},   THREE,     NAV1_COURSE,       obs_text,          obs_highlights);
StringElement adf_line            = line({182,  89},   THREE,     ADF_FREQUENCY,     adf_text,          adf_highlights);
StringElement sim_rate_value      = line({202, 107},   FACTOR,    SIM_RATE,          sim_rate_text,     sim_rate_highlights);
StringElement views_value         = line({184, 116},   FACTOR,    VIEW_ZOOM,         views_text,        views_highlights, views_children);
Element* background_children[] = {&frq_line, &obs_line, &adf_line, &sim_rate_value, &views_value, nullptr};
StaticImage background{header(KIND_STATIC_IMAGE, BMP_BACKGROUND, {0, 16}, 0x5, background_children, nullptr)};
Element* root_list[] = {&background};

// [SECTION] Mouse areas

// Transfer: the active frequency becomes the standby one, and the old standby goes to the host as
// the receiver's new active frequency; the active window shows it once the host has taken it.
void transfer(uint32_t& standby, uint32_t active, uint32_t set_event) {
    const uint32_t old = standby;
    standby = active;
    trigger_key_event(set_event, bcd_of(old));
}

// Whole-megahertz steps wrap within the band, keeping the hundredths.
void megahertz_down(uint32_t& f, uint32_t low, uint32_t high) { f = f < low + 100 ? f + (high - low) : f - 100; }
void megahertz_up(uint32_t& f, uint32_t low, uint32_t high) { f = f >= high ? f - (high - low) : f + 100; }

// Fine steps of 0.05 MHz wrap within the megahertz: .00 down gives .95, .95 up gives .00. A value off
// the 0.05 grid (brought in by a transfer) steps from where it is and wraps only at exactly those two.
void fine_down(uint32_t& f) { f = f % 100 == 0 ? f + 95 : f - 5; }
void fine_up(uint32_t& f) { f = f % 100 == 95 ? f - 95 : f + 5; }

int32_t nav1_transfer(PixelPoint*, uint32_t) { transfer(nav1_standby, nav1_active, KEY_NAV1_RADIO_SET); return 1; }
int32_t nav1_mhz_down(PixelPoint*, uint32_t) { megahertz_down(nav1_standby, NAV_LOW_MHZ, NAV_HIGH_MHZ); return 1; }
int32_t nav1_mhz_up(PixelPoint*, uint32_t)   { megahertz_up(nav1_standby, NAV_LOW_MHZ, NAV_HIGH_MHZ); return 1; }
int32_t nav1_fine_down(PixelPoint*, uint32_t) { fine_down(nav1_standby); return 1; }
int32_t nav1_fine_up(PixelPoint*, uint32_t)   { fine_up(nav1_standby); return 1; }
int32_t nav2_transfer(PixelPoint*, uint32_t) { transfer(nav2_standby, nav2_active, KEY_NAV2_RADIO_SET); return 1; }
int32_t nav2_mhz_down(PixelPoint*, uint32_t) { megahertz_down(nav2_standby, NAV_LOW_MHZ, NAV_HIGH_MHZ); return 1; }
int32_t nav2_mhz_up(PixelPoint*, uint32_t)   { megahertz_up(nav2_standby, NAV_LOW_MHZ, NAV_HIGH_MHZ); return 1; }
int32_t nav2_fine_down(PixelPoint*, uint32_t) { fine_down(nav2_standby); return 1; }
int32_t nav2_fine_up(PixelPoint*, uint32_t)   { fine_up(nav2_standby); return 1; }
int32_t com_transfer(PixelPoint*, uint32_t)  { transfer(com_standby, com_active, KEY_COM_RADIO_SET); return 1; }
int32_t com_mhz_down(PixelPoint*, uint32_t)  { megahertz_down(com_standby, COM_LOW_MHZ, COM_HIGH_MHZ); return 1; }
int32_t com_mhz_up(PixelPoint*, uint32_t)    { megahertz_up(com_standby, COM_LOW_MHZ, COM_HIGH_MHZ); return 1; }
int32_t com_fine_down(PixelPoint*, uint32_t) { fine_down(com_standby); return 1; }
int32_t com_fine_up(PixelPoint*, uint32_t)   { fine_up(com_standby); return 1; }

constexpr uint32_t STEP = CLICK | CLICK_STEP;

MouseArea mouse_areas[] = {
    area_parent(),
    // NAV 1 head: transfer, knob (outer ring whole megahertz, inner ring 0.05), receiver switch
    area_handler( 84,  58, 14, 15, CURSOR_ACTION,    CLICK, nav1_transfer),
    area_handler(118,  76,  8,  8, CURSOR_DECREMENT, STEP,  nav1_mhz_down),
    area_handler(126,  76,  8,  8, CURSOR_INCREMENT, STEP,  nav1_mhz_up),
    area_handler(118,  84,  8,  8, CURSOR_DECREMENT, STEP,  nav1_fine_down),
    area_handler(126,  84,  8,  8, CURSOR_INCREMENT, STEP,  nav1_fine_up),
    area_event  ( 56,  84, 11,  7, CURSOR_ACTION,    CLICK, KEY_NAV1_SWITCH_TOGGLE),
    // NAV 2 head
    area_handler( 84,  96, 14, 15, CURSOR_ACTION,    CLICK, nav2_transfer),
    area_handler(118, 114,  8,  8, CURSOR_DECREMENT, STEP,  nav2_mhz_down),
    area_handler(126, 114,  8,  8, CURSOR_INCREMENT, STEP,  nav2_mhz_up),
    area_handler(118, 122,  8,  8, CURSOR_DECREMENT, STEP,  nav2_fine_down),
    area_handler(126, 122,  8,  8, CURSOR_INCREMENT, STEP,  nav2_fine_up),
    area_event  ( 56, 122, 11,  7, CURSOR_ACTION,    CLICK, KEY_NAV2_SWITCH_TOGGLE),
    // COM head
    area_handler(311,  58, 14, 15, CURSOR_ACTION,    CLICK, com_transfer),
    area_handler(345,  76,  8,  8, CURSOR_DECREMENT, STEP,  com_mhz_down),
    area_handler(353,  76,  8,  8, CURSOR_INCREMENT, STEP,  com_mhz_up),
    area_handler(345,  84,  8,  8, CURSOR_DECREMENT, STEP,  com_fine_down),
    area_handler(353,  84,  8,  8, CURSOR_INCREMENT, STEP,  com_fine_up),
    // Control display line keys: OBS, SIM RATE, VIEWS
    area_event  (146,  81,  9,  6, CURSOR_DECREMENT, STEP,  KEY_NAV1_COURSE_DEC),
    area_event  (255,  81,  9,  6, CURSOR_INCREMENT, STEP,  KEY_NAV1_COURSE_INC),
    area_event  (146, 108,  9,  6, CURSOR_DECREMENT, STEP,  KEY_SIM_RATE_DEC),
    area_event  (255, 108,  9,  6, CURSOR_INCREMENT, STEP,  KEY_SIM_RATE_INC),
    area_event  (146, 117,  9,  6, CURSOR_DECREMENT, STEP,  KEY_VIEW_ZOOM_DEC),
    area_event  (255, 117,  9,  6, CURSOR_INCREMENT, STEP,  KEY_VIEW_ZOOM_INC),
    // Transponder digit keys, thousands to units
    area_event  (293, 113,  8, 16, CURSOR_INCREMENT, STEP,  KEY_TRANSPONDER_1000_INC),
    area_event  (301, 113,  8, 16, CURSOR_INCREMENT, STEP,  KEY_TRANSPONDER_100_INC),
    area_event  (328, 113,  8, 16, CURSOR_INCREMENT, STEP,  KEY_TRANSPONDER_10_INC),
    area_event  (336, 113,  8, 16, CURSOR_INCREMENT, STEP,  KEY_TRANSPONDER_1_INC),
    // ADF digits on the control display, hundreds to units
    area_event  (182,  89,  5,  8, CURSOR_INCREMENT, STEP,  KEY_ADF_100_INC),
    area_event  (187,  89,  5,  8, CURSOR_INCREMENT, STEP,  KEY_ADF_10_INC),
    area_event  (192,  89,  5,  8, CURSOR_INCREMENT, STEP,  KEY_ADF_1_INC),
    area_end_parent(),
    area_list_end(),
};

// [SECTION] Lifecycle and exports
const GaugeParts radio{&radio_gauge, &background, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(radio_gauge, "TRAVIK_RADIO", 367, root_list, radio)
