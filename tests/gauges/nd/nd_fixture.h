// The navigation display as its tests drive it: the elements by their place in the drawing order, the
// keys by a point inside each, and a harness that reads back what each element shows.
#pragma once

#include <string>

#include "gauge_harness.h"

namespace nd_test {

// Every element's index in the host's depth-first order: the chain of the display's table.
enum El : size_t {
    BACKGROUND, MODE_IMAGE, ROSE, DEVIATION_SCALE, COURSE_POINTER, TO_FROM, DEVIATION_BAR, HEADING_MARKER,
    FAILURE_CROSS, RIGHT_BEARING, LEFT_BEARING, HEADING_READOUT,
    GS_SCALE, GS_POINTER, GS_BLANK,
    GROUND_SPEED, TAS, WIND, WIND_ARROW, RIGHT_LEVER, LEFT_LEVER,
    NAV1_DME_LEGEND, NAV1_DME, COURSE, NAV1_FREQ, NAV1_IDENT,
    LEFT_LEGEND, ADF_IDENT, RIGHT_LEGEND, NAV2_IDENT, DME_LEGEND, NAV2_DME,
    ELEMENT_COUNT,
};

struct Key {
    int32_t x, y;  // a point inside the key's box
};
constexpr Key LEFT_SELECTOR{26, -63}, RIGHT_SELECTOR{110, -63};
constexpr Key mode_key(int k) { return {25 + 17 * k, -45}; }

class Nd : public testing_support::GaugeHarness {
public:
    Nd() : GaugeHarness("TARVIK_ND") {}

    Nd& set(const std::string& name, double v) {
        GaugeHarness::set(name, v);
        return *this;
    }
    Nd& update(int frames = 1) {
        GaugeHarness::update(frames);
        return *this;
    }
    Nd& press(Key k) {
        GaugeHarness::click(k.x, k.y);
        return *this;
    }
    Nd& mode(int k) { return press(mode_key(k)); }

    double value(El e) const { return element(e).value; }
    double angle(El e) const { return element(e).needle_angle; }
    int image(El e) const { return element(e).icon_image; }
};

}  // namespace nd_test
