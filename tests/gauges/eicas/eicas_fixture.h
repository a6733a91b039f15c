// The engine indication display as its tests drive it: the elements by their place in the drawing
// order, the click points of the autobrake selector, and a harness that speaks in the display's own
// units (EPR, percent, degrees, host ticks).
#pragma once

#include <string>

#include "gauge_harness.h"

namespace eicas_test {

// Every element's index in the host's depth-first order.
enum El : size_t {
    BACKGROUND, TAT,
    EPR1, EPR2, LEVER1, EPR1_UNITS, EPR1_THOUSANDTHS, REV1, LEVER2, EPR2_UNITS, EPR2_THOUSANDTHS, REV2,
    N1_1, N1_2, N1_1_WHOLE, N1_1_TENTHS, N1_2_WHOLE, N1_2_TENTHS,
    EGT1, EGT2, EGT1_READOUT, EGT2_READOUT,
    GEAR_LABEL, GEAR, FLAPS, FLAP_BAR, FUEL, PLACARD, KNOB,
    MSG_STALL, MSG_ENG_SHUTDOWN, MSG_OIL_R, MSG_OIL_L, MSG_GEN_R, MSG_GEN_L, MSG_SPOILERS, MSG_YAW_DAMPER,
    MSG_AUTOBRAKE, MSG_PARK_BRAKE,
    ANTI_ICE2, ANTI_ICE1,
    ELEMENT_COUNT,
};

// A point inside each of the selector's click areas.
struct Point {
    int32_t x, y;
};
constexpr Point KNOB_OFF{165, 184}, KNOB_RTO{165, 196}, KNOB_LANDING{177, 173};

constexpr int32_t GEAR_DOWN_LOCKED = 16383;

class Eicas : public testing_support::GaugeHarness {
public:
    Eicas() : GaugeHarness("TARVIK_EICAS") {}

    Eicas& set(const std::string& name, double v) {
        GaugeHarness::set(name, v);
        return *this;
    }
    Eicas& set_int(const std::string& name, int32_t v) {
        GaugeHarness::set_int(name, v);
        return *this;
    }
    Eicas& update(int frames = 1) {
        GaugeHarness::update(frames);
        return *this;
    }
    Eicas& click(Point p) {
        GaugeHarness::click(p.x, p.y);
        return *this;
    }
    Eicas& tick(double t) { return set("TICK_COUNTER", t); }
    Eicas& gear(double nose, double left, double right) {
        set("GEAR_POSITION_NOSE", nose);
        set("GEAR_POSITION_LEFT", left);
        return set("GEAR_POSITION_RIGHT", right);
    }
    Eicas& both_engines_running() {
        set("ENGINE1_RUNNING", 1);
        return set("ENGINE2_RUNNING", 1);
    }

    double value(El e) const { return element(e).value; }
    double y(El e) const { return element(e).y; }
    int image(El e) const { return element(e).icon_image; }
};

}  // namespace eicas_test
