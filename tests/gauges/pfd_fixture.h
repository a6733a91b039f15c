// The primary flight display as its tests drive it: the elements by their place in the drawing order,
// and a harness that speaks in the display's own units (feet per minute, feet of radio altitude).
#pragma once

#include <cmath>
#include <string>

#include "gauge_harness.h"

namespace pfd_test {

// Every element's index in the host's depth-first order, which is the chain of groups.
enum El : size_t {
    BACKGROUND, DATA_PAGE, ZFW, FUEL, GROSS, VR, VREF,
    SPHERE,
    BANK_POINTER, RADIO_ALTITUDE, MARKER_BEACON, FD_PITCH, FD_ROLL, FD_SWITCH,
    ROSE, HEADING,
    ALTITUDE_TAPE,
    ALTITUDE_DRUM, HUNDREDS, THOUSANDS, TEN_THOUSANDS, HATCH, SELECTED_THOUSANDS, SELECTED_HUNDREDS,
    SPEED_TAPE,
    SPEED_DRUM, SPEED_TENS, OVERSPEED, MACH, SELECTED_SPEED, TAKEOFF_MARKERS, APPROACH_MARKERS,
    MIN_SPEED,
    CLIMB, DESCENT, VS_POINTER, SELECTED_VS,
    BARO,
    MINIMUMS_LABEL, MINIMUMS_NORMAL, MINIMUMS_ALERT,
    AP_STATUS, AUTOTHROTTLE_MODE, ROLL_MODE, ARMED_ROLL_MODE, PITCH_MODE, ARMED_PITCH_MODE,
    LOC_SCALE, LOC_POINTER, LOC_COVER, TO_FROM, IDENT, COURSE, DME_LABEL, DME,
    GS_SCALE, GS_POINTER, GS_COVER,
    ELEMENT_COUNT,
};

// Mouse areas by their place among the child areas.
struct Area {
    int32_t x, y;  // a point inside the box
};
constexpr Area BARO_DEC{270, -80}, BARO_INC{279, -80}, MINIMUMS_DOWN{205, -80}, MINIMUMS_UP{214, -80},
    ARM_TAKEOFF{415, 244}, ARM_APPROACH{415, 270}, FD_SWITCH_AREA{304, -54}, ZFW_DOWN{322, 270}, ZFW_UP{332, 270};

constexpr double FPM_PER_UNIT = 0.76884375;

class Pfd : public testing_support::GaugeHarness {
public:
    Pfd() : GaugeHarness("TARVIK_PFD") {}

    Pfd& set(const std::string& name, double v) {
        GaugeHarness::set(name, v);
        return *this;
    }
    Pfd& update(int frames = 1) {
        GaugeHarness::update(frames);
        return *this;
    }
    Pfd& vertical_speed_fpm(double fpm) { return set("VERTICAL_SPEED", fpm / FPM_PER_UNIT); }
    // Radio altitude in feet over flat ground at sea level.
    Pfd& radio_altitude_ft(double ft) {
        set("GROUND_ALTITUDE", 0);
        return set("ALTITUDE_METRES", (ft + 15) / 3.2804);
    }
    Pfd& click(Area a) {
        GaugeHarness::click(a.x, a.y);
        return *this;
    }
    Pfd& flight_director_on() { return click(FD_SWITCH_AREA); }

    double value(El e) const { return element(e).value; }
    double x(El e) const { return element(e).x; }
    double y(El e) const { return element(e).y; }
    double angle(El e) const { return element(e).angle_value; }
    int image(El e) const { return element(e).icon_image; }
};

}  // namespace pfd_test
