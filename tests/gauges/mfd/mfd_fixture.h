// The multi-function display as its tests drive it: the elements by their place in the drawing order,
// the page each belongs to, and a harness that presses the display's own keys.
#pragma once

#include <string>

#include "gauge_harness.h"

namespace mfd_test {

// Every element's index in the host's depth-first order, which is the chain of page groups.
enum El : size_t {
    BACKGROUND, PAGE_IMAGE,
    N2_DIAL_L, N2_DIAL_R, N2_L, N2_R, FF_L, FF_TENTHS_L, FF_R, FF_TENTHS_R, OIL_PRESS_L, OIL_PRESS_TENTHS_L,
    OIL_PRESS_R, OIL_PRESS_TENTHS_R, OIL_PRESS_POINTER_L, OIL_PRESS_POINTER_R, OIL_TEMP_L, OIL_TEMP_R,
    OIL_TEMP_POINTER_L, OIL_TEMP_POINTER_R, OIL_QTY_L, OIL_QTY_R,
    TOTAL_FUEL, TOTAL_FUEL_TENTHS, LEFT_MAIN, LEFT_MAIN_TENTHS, CENTRE, CENTRE_TENTHS, RIGHT_MAIN,
    RIGHT_MAIN_TENTHS, FUEL_VALVE_L, FUEL_VALVE_R, FEED_UPPER_L, FEED_LOWER_L, PUMP_L_UPPER, PUMP_L_LOWER,
    FEED_UPPER_R, FEED_LOWER_R, PUMP_R_LOWER, PUMP_R_UPPER, CENTRE_PUMPS, CROSSFEED_FWD, CROSSFEED_AFT,
    AILERON_L, FLAPERON_L, AILERON_R, FLAPERON_R, ELEVATOR_L, ELEVATOR_R, RUDDER, STAB, STAB_TENTHS, SPOILERS,
    DOOR_NOSE, DOOR_LEFT, DOOR_RIGHT,
    GEN_CTRL_L, GEN_CTRL_R, BACKUP_BUS,
    CHECKLIST,
    HYD_L, HYD_R, HYD_C,
    DOORS,
    STATUS_L, STATUS_R, STATUS_C,
    ELEMENT_COUNT,
};

// The page each element shows on; the background and the page image show on every page (-2).
inline int page_of(size_t e) {
    if (e <= PAGE_IMAGE) return -2;
    if (e <= OIL_QTY_R) return 0;
    if (e <= CROSSFEED_AFT) return 1;
    if (e <= SPOILERS) return 2;
    if (e <= DOOR_RIGHT) return 4;
    if (e <= BACKUP_BUS) return 3;
    if (e == CHECKLIST) return 5;
    if (e <= HYD_C) return 8;
    if (e == DOORS) return 7;
    return 9;
}

// A point inside each page key, above the screen, by page number.
struct Point {
    int32_t x, y;
};
constexpr Point PAGE_KEY[10] = {{180, -258}, {202, -249}, {202, -240}, {173, -249}, {188, -240},
                                {173, -229}, {218, -249}, {173, -240}, {188, -249}, {214, -258}};
constexpr Point NORMAL_TAB{20, 5};
constexpr Point menu_line(int j) { return {40, 21 + 9 * j}; }

class Mfd : public testing_support::GaugeHarness {
public:
    Mfd() : GaugeHarness("TARVIK_MFD") {}

    Mfd& set(const std::string& name, double v) {
        GaugeHarness::set(name, v);
        return *this;
    }
    Mfd& set_int(const std::string& name, int32_t v) {
        GaugeHarness::set_int(name, v);
        return *this;
    }
    Mfd& update(int frames = 1) {
        GaugeHarness::update(frames);
        return *this;
    }
    Mfd& press(Point p) {
        GaugeHarness::click(p.x, p.y);
        return *this;
    }
    // Presses page k's key and runs a frame.
    Mfd& page_key(int k) { return press(PAGE_KEY[k]).update(); }
    // Shows page k from the state right after load (the engine page).
    Mfd& show_page(int k) {
        if (k != 0) page_key(k);
        return update();
    }

    double value(El e) const { return element(e).value; }
    double x(El e) const { return element(e).x; }
    double y(El e) const { return element(e).y; }
    int image(El e) const { return element(e).icon_image; }
};

}  // namespace mfd_test
