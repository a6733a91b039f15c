// Autopilot mode control panel: the strip across the glare shield with the selected speed (knots or
// Mach), heading, vertical speed and altitude windows, their knobs and wheel, and the mode buttons
// with their lights. The autopilot is the host's: every click becomes a key event and the new values
// come back through the host variables. The panel's only state is the unit of the speed window.
//
// Inputs (standalone, in binding order): AUTOPILOT_MACH_HOLD, AUTOPILOT_AIRSPEED_HOLD (1.0 on),
//   AUTOPILOT_SELECTED_MACH (Mach number), AUTOPILOT_SELECTED_AIRSPEED (kt),
//   AUTOPILOT_SELECTED_HEADING (deg 0..360), AUTOPILOT_SELECTED_ALTITUDE (ft),
//   AUTOPILOT_SELECTED_VERTICAL_SPEED (fpm, negative down), AUTOPILOT_GLIDESLOPE_HOLD (1.0 on).
// Inputs (element sources): AUTOTHROTTLE_ARMED, AUTOPILOT_MASTER, AUTOPILOT_HEADING_HOLD,
//   AUTOPILOT_NAV_HOLD, AUTOPILOT_ALTITUDE_HOLD, AUTOPILOT_APPROACH_HOLD, AUTOPILOT_AIRSPEED_HOLD,
//   AUTOPILOT_SELECTED_MACH, AUTOPILOT_SELECTED_AIRSPEED.
// Outputs: the mode toggles and step events from mouse areas; KEY_AP_AIRSPEED_HOLD_SET and
//   KEY_AP_MACH_HOLD_SET (1 on, 0 off), KEY_AP_SELECTED_{AIRSPEED,MACH}_{INC,DEC} (1),
//   KEY_AP_SELECTED_AIRSPEED_SET (kt), KEY_AP_SELECTED_HEADING_SET (deg),
//   KEY_AP_SELECTED_VERTICAL_SPEED_SET (fpm) from the handlers.
//
// [SECTION] Bitmaps and constants
// [SECTION] Module globals and standalone variables
// [SECTION] Element callbacks
// [SECTION] Element records
// [SECTION] Mouse handlers and areas
// [SECTION] Lifecycle and exports
#include "tarvik/module.h"

using namespace tarvik;

// [SECTION] Bitmaps and constants

constexpr int32_t BMP_BACKGROUND = 4096;  // 307 x 53
constexpr int32_t BMP_LIGHT_BAR = 4112;   // 10 x 3: 4112 off, 4115 lit
constexpr int32_t BMP_AT_ARM = 4128;      // 9 x 11: 4128 off, 4131 armed
constexpr int32_t BMP_CHANGEOVER = 4144;  // 5 x 3: 4144 IAS, 4147 MACH

constexpr int32_t SPEED_MODE_IAS = 0;
constexpr int32_t SPEED_MODE_MACH = 1;

constexpr double HEADING_STEP_DOWN_DEG = 9;   // the window halves step 9 down and 11 up, not 10 and 10
constexpr double HEADING_STEP_UP_DEG = 11;
constexpr double VERTICAL_SPEED_STEP_FPM = 500;
constexpr double VERTICAL_SPEED_LIMIT_FPM = 9500;
constexpr int32_t AIRSPEED_MAX_KT = 999;  // what the three-digit window can show

constexpr uint32_t TEXT_GREY = 0xC3C3C3;
constexpr uint32_t WINDOW_NAVY = 0x800000;
constexpr uint32_t NO_HIGHLIGHT = 0x5C5C5C;

constexpr uint32_t VALUE_AREA = CLICK | CLICK_STEP;

const FailureEntry failures[] = {{1, 3}, {0, 0}};

// [SECTION] Module globals and standalone variables

// The unit of the speed window: IAS or MACH. Static data only; no lifecycle routine resets it.
int32_t speed_mode = SPEED_MODE_IAS;

TokenVar mach_hold{AUTOPILOT_MACH_HOLD};
TokenVar airspeed_hold{AUTOPILOT_AIRSPEED_HOLD};
TokenVar selected_mach{AUTOPILOT_SELECTED_MACH};
TokenVar selected_airspeed{AUTOPILOT_SELECTED_AIRSPEED};
TokenVar selected_heading{AUTOPILOT_SELECTED_HEADING};
TokenVar selected_altitude{AUTOPILOT_SELECTED_ALTITUDE};
TokenVar selected_vertical_speed{AUTOPILOT_SELECTED_VERTICAL_SPEED};
TokenVar glideslope_hold{AUTOPILOT_GLIDESLOPE_HOLD};
TokenVar* const standalone[] = {&mach_hold,         &airspeed_hold,    &selected_mach,
                                &selected_airspeed, &selected_heading, &selected_altitude,
                                &selected_vertical_speed, &glideslope_hold};

extern GaugeHeader autopilot_gauge;
extern StringElement speed_mode_label, speed_window, heading_window, vertical_speed_window, altitude_window;

// [SECTION] Element callbacks

bool is_on(const TokenVar& v) { return v.value.d == 1.0; }
bool is_off(const TokenVar& v) { return v.value.d == 0.0; }

// Approach hold with the glideslope captured is APR; without it, LOC.
double apr_light(TokenVar* approach_hold) { return is_on(*approach_hold) && is_on(glideslope_hold) ? 1 : 0; }
double loc_light(TokenVar* approach_hold) { return is_on(*approach_hold) && is_off(glideslope_hold) ? 1 : 0; }

// Lit while either speed hold is on. The sum of the two holds would be 2 with both on, which selects
// no image of the two-image light and would leave it dark just when speed is held.
double spd_light(TokenVar* airspeed) { return is_on(*airspeed) || is_on(mach_hold) ? 1 : 0; }

double changeover_indicator(TokenVar*) { return speed_mode; }

double speed_mode_text(TokenValue) {
    print_text(speed_mode_label, "%s", speed_mode == SPEED_MODE_MACH ? "MACH" : "IAS ");
    return speed_mode;
}

// Hundredths of a Mach number, truncated. The allowance keeps a selection of 0.57, whose double is a
// hair under 57 hundredths once multiplied, from reading .56.
int32_t mach_hundredths(double mach) { return to_int32(100.0 * mach + 1e-6); }

// The host's holds decide the unit: Mach wins when both are on. The label and the indicator were
// drawn before this window, so they follow a change made here one frame later.
double speed_text(TokenValue mach) {
    if (is_on(airspeed_hold)) speed_mode = SPEED_MODE_IAS;
    if (is_on(mach_hold)) speed_mode = SPEED_MODE_MACH;
    if (speed_mode == SPEED_MODE_MACH) {
        const int32_t hundredths = mach_hundredths(mach.d);
        print_text(speed_window, ".%02d", hundredths);
        return hundredths;
    }
    const int32_t knots = to_int32(speed_window.source[1].value.d);
    print_text(speed_window, "%03d", knots);
    return knots;
}

double heading_text(TokenValue) {
    const int32_t deg = to_int32(selected_heading.value.d);
    print_text(heading_window, "%03d", deg);
    return deg;
}

// The one signed format: the Windows formatter has no '+' flag, so this goes through the C library's.
double vertical_speed_text(TokenValue) {
    const int32_t fpm = to_int32(selected_vertical_speed.value.d);
    print_text_c(vertical_speed_window, "%+05d", fpm);
    return fpm;
}

// The selected altitude to the hundred below, or to the next hundred up when it lies within 9 ft under
// it: a selection converted through metres comes back as 4999.7 and must read 05000. A negative
// altitude is rounded as its magnitude, so -1000 stays -1000 (the remainder of its unsigned bit
// pattern would be 96 and turn it into -900).
double shown_altitude_ft(double ft) {
    if (ft < 0) return -shown_altitude_ft(-ft);
    const auto whole_ft = static_cast<uint32_t>(to_int32(ft));
    if (whole_ft % 100 > 90) return 100.0 * (1.0 - to_int32(-0.01 * ft));
    return 100.0 * to_int32(0.01 * ft);
}

double altitude_text(TokenValue) {
    const int32_t ft = to_int32(shown_altitude_ft(selected_altitude.value.d));
    print_text(altitude_window, "%05d", ft);
    return ft;
}

// [SECTION] Element records

constexpr Element element_header(int32_t kind, int32_t resource, int32_t x, int32_t y, uint32_t flags,
                                 uint32_t special, Element** children) {
    return {kind, resource, {x, y}, {}, {0, 0}, &autopilot_gauge, 0, children, failures, flags, special, 0};
}

constexpr Icon icon_record(int32_t resource, int32_t x, int32_t y, uint32_t flags, int32_t token, ValueCallback cb,
                           Element** children = nullptr) {
    return {element_header(KIND_ICON, resource, x, y, flags, 0, children), {token}, cb, {}, 2};
}

constexpr StringElement string_record(int32_t x, int32_t y, int32_t w, int32_t h, int32_t chars, uint32_t special,
                                      int32_t source1, int32_t source2, StringCallback cb) {
    return {element_header(KIND_STRING, -1, x, y, 0x4, special, nullptr),
            {{source1}, {source2}, {0}},
            cb, nullptr, 0, w, h, {}, TEXT_GREY, WINDOW_NAVY, NO_HIGHLIGHT, {}, "Small Fonts", 400, 1, 0x25, chars, 0,
            nullptr};
}

// The five windows hang under the IAS/MACH indicator, so they are updated after every light.
Element* ias_mach_children[] = {&speed_mode_label, &speed_window, &heading_window, &vertical_speed_window,
                                &altitude_window, nullptr};

//                                  bitmap          position  flags source                   callback
constinit Icon at_arm_switch = icon_record(BMP_AT_ARM,     28,  8, 0x3, AUTOTHROTTLE_ARMED,      nullptr);
constinit Icon ap_light      = icon_record(BMP_LIGHT_BAR,   7, 16, 0x4, AUTOPILOT_MASTER,        nullptr);
constinit Icon hdg_light     = icon_record(BMP_LIGHT_BAR, 148, 45, 0x4, AUTOPILOT_HEADING_HOLD,  nullptr);
constinit Icon nav_light     = icon_record(BMP_LIGHT_BAR,  88, 16, 0x4, AUTOPILOT_NAV_HOLD,      nullptr);
constinit Icon alt_light     = icon_record(BMP_LIGHT_BAR, 239, 45, 0x4, AUTOPILOT_ALTITUDE_HOLD, nullptr);
constinit Icon apr_light_bar = icon_record(BMP_LIGHT_BAR, 272, 45, 0x4, AUTOPILOT_APPROACH_HOLD, apr_light);
constinit Icon loc_light_bar = icon_record(BMP_LIGHT_BAR, 272, 30, 0x4, AUTOPILOT_APPROACH_HOLD, loc_light);
constinit Icon spd_light_bar = icon_record(BMP_LIGHT_BAR,  27, 45, 0x4, AUTOPILOT_AIRSPEED_HOLD, spd_light);
constinit Icon ias_mach      = icon_record(BMP_CHANGEOVER, 59,  5, 0x4, 0,                       changeover_indicator,
                                           ias_mach_children);

//                                                     position  box    chars special  sources                                              callback
constinit StringElement speed_mode_label      = string_record( 47, 11, 16, 7, 4, 0, 0,                       0,                           speed_mode_text);
constinit StringElement speed_window          = string_record( 64, 11, 15, 8, 3, 0, AUTOPILOT_SELECTED_MACH, AUTOPILOT_SELECTED_AIRSPEED, speed_text);
constinit StringElement heading_window        = string_record(155, 11, 15, 8, 3, 2, 0,                       0,                           heading_text);
constinit StringElement vertical_speed_window = string_record(192, 11, 25, 8, 5, 0, 0,                       0,                           vertical_speed_text);
constinit StringElement altitude_window       = string_record(233, 11, 25, 8, 5, 1, 0,                       0,                           altitude_text);

Element* background_children[] = {&at_arm_switch, &ap_light,      &hdg_light,     &nav_light, &alt_light,
                                  &apr_light_bar, &loc_light_bar, &spd_light_bar, &ias_mach,  nullptr};
constinit StaticImage background{element_header(KIND_STATIC_IMAGE, BMP_BACKGROUND, 0, 0, 0x5, 0, background_children)};
Element* root_list[] = {&background};

// [SECTION] Mouse handlers and areas

void send(uint32_t event, uint32_t parameter) { trigger_key_event(event, parameter); }

// The window changes unit; an active speed hold changes unit with it.
int32_t changeover(PixelPoint*, uint32_t) {
    if (speed_mode == SPEED_MODE_IAS) {
        if (is_on(airspeed_hold)) {
            send(KEY_AP_AIRSPEED_HOLD_SET, 0);
            send(KEY_AP_MACH_HOLD_SET, 1);
        }
        speed_mode = SPEED_MODE_MACH;
    } else {
        if (is_on(mach_hold)) {
            send(KEY_AP_MACH_HOLD_SET, 0);
            send(KEY_AP_AIRSPEED_HOLD_SET, 1);
        }
        speed_mode = SPEED_MODE_IAS;
    }
    return 1;
}

// With no speed hold, holds speed in the window's unit; otherwise releases the hold that is on.
int32_t speed_hold(PixelPoint*, uint32_t) {
    if (mach_hold.value.d + airspeed_hold.value.d == 0.0) {
        if (speed_mode == SPEED_MODE_IAS) send(KEY_AP_AIRSPEED_HOLD_SET, 1);
        else send(KEY_AP_MACH_HOLD_SET, 1);
    } else if (is_on(airspeed_hold)) {
        send(KEY_AP_AIRSPEED_HOLD_SET, 0);
    } else if (is_on(mach_hold)) {
        send(KEY_AP_MACH_HOLD_SET, 0);
    }
    return 1;
}

int32_t speed_step_down(PixelPoint*, uint32_t) {
    send(speed_mode == SPEED_MODE_IAS ? KEY_AP_SELECTED_AIRSPEED_DEC : KEY_AP_SELECTED_MACH_DEC, 1);
    return 1;
}

int32_t speed_step_up(PixelPoint*, uint32_t) {
    send(speed_mode == SPEED_MODE_IAS ? KEY_AP_SELECTED_AIRSPEED_INC : KEY_AP_SELECTED_MACH_INC, 1);
    return 1;
}

// The knob sets whole knots itself in IAS; in MACH it steps through the host.
int32_t speed_knob_down(PixelPoint*, uint32_t) {
    if (speed_mode == SPEED_MODE_IAS) {
        int32_t kt = to_int32(selected_airspeed.value.d - 1);
        if (kt < 0) kt = 0;
        send(KEY_AP_SELECTED_AIRSPEED_SET, static_cast<uint32_t>(kt));
    } else {
        send(KEY_AP_SELECTED_MACH_DEC, 1);
    }
    return 1;
}

int32_t speed_knob_up(PixelPoint*, uint32_t) {
    if (speed_mode == SPEED_MODE_IAS) {
        int32_t kt = to_int32(selected_airspeed.value.d + 1);
        if (kt > AIRSPEED_MAX_KT) kt = AIRSPEED_MAX_KT;
        send(KEY_AP_SELECTED_AIRSPEED_SET, static_cast<uint32_t>(kt));
    } else {
        send(KEY_AP_SELECTED_MACH_INC, 1);
    }
    return 1;
}

int32_t heading_minus_9(PixelPoint*, uint32_t) {
    double deg = selected_heading.value.d - HEADING_STEP_DOWN_DEG;
    if (deg < 0) deg += 360;
    send(KEY_AP_SELECTED_HEADING_SET, to_word(deg));
    return 1;
}

int32_t heading_plus_11(PixelPoint*, uint32_t) {
    double deg = selected_heading.value.d + HEADING_STEP_UP_DEG;
    if (deg >= 360) deg -= 360;
    send(KEY_AP_SELECTED_HEADING_SET, to_word(deg));
    return 1;
}

int32_t vertical_speed_minus_500(PixelPoint*, uint32_t) {
    double fpm = selected_vertical_speed.value.d - VERTICAL_SPEED_STEP_FPM;
    if (fpm < -VERTICAL_SPEED_LIMIT_FPM) fpm = -VERTICAL_SPEED_LIMIT_FPM;
    send(KEY_AP_SELECTED_VERTICAL_SPEED_SET, to_word(fpm));
    return 1;
}

int32_t vertical_speed_plus_500(PixelPoint*, uint32_t) {
    double fpm = selected_vertical_speed.value.d + VERTICAL_SPEED_STEP_FPM;
    if (fpm > VERTICAL_SPEED_LIMIT_FPM) fpm = VERTICAL_SPEED_LIMIT_FPM;
    send(KEY_AP_SELECTED_VERTICAL_SPEED_SET, to_word(fpm));
    return 1;
}

MouseArea mouse_areas[] = {
    area_parent(),
    //             box                 cursor            kinds       action
    area_event(   26,  3, 14, 17, CURSOR_ACTION,    CLICK,      KEY_AUTOTHROTTLE_ARM_TOGGLE),         //  1 A/T ARM
    area_event(    5,  8, 14, 14, CURSOR_ACTION,    CLICK,      KEY_AUTOPILOT_TOGGLE),                //  2 A/P
    area_event(  146, 37, 14, 14, CURSOR_ACTION,    CLICK,      KEY_AP_HEADING_HOLD_TOGGLE),          //  3 HDG
    area_event(   86,  8, 14, 14, CURSOR_ACTION,    CLICK,      KEY_AP_NAV_HOLD_TOGGLE),              //  4 NAV
    area_event(  237, 37, 14, 14, CURSOR_ACTION,    CLICK,      KEY_AP_ALTITUDE_HOLD_TOGGLE),         //  5 ALT
    area_event(  270, 37, 14, 14, CURSOR_ACTION,    CLICK,      KEY_AP_APR_HOLD_TOGGLE),              //  6 APR
    area_event(  270, 22, 14, 14, CURSOR_ACTION,    CLICK,      KEY_AP_LOC_HOLD_TOGGLE),              //  7 LOC
    area_handler( 56,  1, 11,  9, CURSOR_ACTION,    CLICK,      changeover),                          //  8 IAS/MACH
    area_handler( 25, 37, 14, 14, CURSOR_ACTION,    CLICK,      speed_hold),                          //  9 SPD
    area_handler( 46, 11, 17,  9, CURSOR_DECREMENT, VALUE_AREA, speed_step_down),                     // 10 speed window
    area_handler( 63, 11, 17,  9, CURSOR_INCREMENT, VALUE_AREA, speed_step_up),                       // 11
    area_handler( 48, 25, 14, 21, CURSOR_DECREMENT, VALUE_AREA, speed_knob_down),                     // 12 speed knob
    area_handler( 62, 25, 14, 21, CURSOR_INCREMENT, VALUE_AREA, speed_knob_up),                       // 13
    area_handler(138, 11, 17,  9, CURSOR_DECREMENT, VALUE_AREA, heading_minus_9),                     // 14 heading window
    area_handler(155, 11, 17,  9, CURSOR_INCREMENT, VALUE_AREA, heading_plus_11),                     // 15
    area_event(  142, 23, 12, 15, CURSOR_DECREMENT, VALUE_AREA, KEY_AP_SELECTED_HEADING_DEC),         // 16 heading knob
    area_event(  154, 23, 12, 15, CURSOR_INCREMENT, VALUE_AREA, KEY_AP_SELECTED_HEADING_INC),         // 17
    area_handler(181, 11, 18,  9, CURSOR_DECREMENT, VALUE_AREA, vertical_speed_minus_500),            // 18 V/S window
    area_handler(199, 11, 18,  9, CURSOR_INCREMENT, VALUE_AREA, vertical_speed_plus_500),             // 19
    area_event(  191, 23, 12, 13, CURSOR_DECREMENT, VALUE_AREA, KEY_AP_SELECTED_VERTICAL_SPEED_DEC),  // 20 V/S wheel, upper
    area_event(  191, 36, 12, 13, CURSOR_INCREMENT, VALUE_AREA, KEY_AP_SELECTED_VERTICAL_SPEED_INC),  // 21 lower
    area_event(  232, 23, 12, 14, CURSOR_DECREMENT, VALUE_AREA, KEY_AP_SELECTED_ALTITUDE_DEC),        // 22 altitude knob
    area_event(  244, 23, 12, 14, CURSOR_INCREMENT, VALUE_AREA, KEY_AP_SELECTED_ALTITUDE_INC),        // 23
    area_end_parent(),
    area_list_end(),
};

// [SECTION] Lifecycle and exports

const GaugeParts autopilot{&autopilot_gauge, &background, mouse_areas, standalone, 8};
TARVIK_STANDARD_GAUGE(autopilot_gauge, "TARVIK_AUTOPILOT", 307, root_list, autopilot)
