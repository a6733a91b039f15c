// The radios against the geometry of the navigation world: the aircraft is put at fixed points and
// each receiver's variables are worked out here from the stations' published positions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "sim/simulation.h"
#include "sim/world.h"

namespace {

using namespace tarvik;
using sim::Simulation;

// Multiplying degrees by DEG gives radians, and dividing radians by it gives degrees. The helpers
// below use only the second direction, to turn std::atan2 results into degrees.
constexpr double DEG = std::numbers::pi / 180.0;

// Linear search of the world's stations by identifier. When nothing matches, it records a
// non-fatal failure and returns the first station so that the calling test can go on. This needs
// the station list to be non-empty.
const sim::Station& station(const char* ident) {
    for (auto& s : sim::world().stations)
        if (std::string(s.ident) == ident) return s;
    ADD_FAILURE() << "no station " << ident;
    return sim::world().stations[0];
}

// Radios on and tuned to the ILS, the field VOR and the locator; the aircraft at a point and height.
Simulation at(double east, double north, double alt_m, double heading_true = 268) {
    // A default Simulation with both NAV receivers switched on. The aircraft is placed in the air
    // at the given height, heading and point.
    Simulation s;
    s.set(NAV1_SWITCH, 1);
    s.set(NAV2_SWITCH, 1);
    s.set(ON_GROUND, 0);
    s.set(ALTITUDE_METRES, alt_m);
    s.set(HEADING_TRUE, heading_true);
    s.set_position(east, north);
    // Settled before it is returned, so the receiver variables the tests read already reflect the
    // new position and heading.
    s.settle();
    return s;
}

double true_bearing(double from_e, double from_n, double to_e, double to_n) {
    // atan2(east difference, north difference) measures clockwise from north in (-180, 180]. For a
    // station due west, atan2(-1, 0) gives -90, which is shifted to 270.
    double b = std::atan2(to_e - from_e, to_n - from_n) / DEG;
    return b < 0 ? b + 360 : b;
}

TEST(NavigationIls, LocalizerGlideslopeAndDmeFollowTheGeometry) {
    const sim::Station& ils = station("ITV");
    const double elev = ils.elevation_m;
    struct Case {
        const char* what;
        double distance_m, right_m, above_path_m;
    } cases[] = {
        {"on both beams, 5 nm", 5 * 1852.0, 0, 0},
        {"300 m right, on the path", 5 * 1852.0, 300, 0},
        {"150 m left, 30 m high", 3 * 1852.0, -150, 30},
        {"on the centreline, 40 m low, 8 nm", 8 * 1852.0, 0, -40},
    };
    for (auto& c : cases) {
        double e, n;
        // Fills e and n with the point this far out along the approach, offset sideways by
        // right_m.
        sim::approach_point(c.distance_m, c.right_m, e, n);
        // Along the landing direction, the glideslope antenna lies 300 m past the threshold.
        const double gs_along = c.distance_m + 300;
        // The height lies on a 3° path measured from the glideslope antenna. At 5 nm, gs_along is
        // 9260 + 300 = 9560 m, and 9560 × tan 3° is about 501 m above the station elevation.
        const double alt = elev + gs_along * std::tan(3 * DEG) + c.above_path_m;
        Simulation s = at(e, n, alt);

        const double to_loc = true_bearing(e, n, ils.east_m, ils.north_m);
        // The bearing to the localizer minus the 268° true course is folded into [-180, 180] by
        // std::remainder. It is then scaled so that 2.5° reads 127, full scale: 1.25° off gives
        // 63.5. The result is clamped to ±127 to match the receiver.
        const double loc_dev = std::remainder(to_loc - 268.0, 360.0) / 2.5 * 127;
        EXPECT_NEAR(s.get(NAV1_LOCALIZER_DEVIATION), std::clamp(loc_dev, -127.0, 127.0), 0.01) << c.what;
        if (c.right_m > 0) EXPECT_LT(s.get(NAV1_LOCALIZER_DEVIATION), 0) << c.what << ": right of course, fly left";
        if (c.right_m < 0) EXPECT_GT(s.get(NAV1_LOCALIZER_DEVIATION), 0) << c.what;

        const double angle = std::atan2(alt - elev, gs_along) / DEG;
        // Full scale is 0.7° from the 3° path. In the case 30 m high at 3 nm, the height is about
        // 307 + 30 m over 5856 m, about 3.29°. That gives (0.29 / 0.7) × 127, about +53.
        EXPECT_NEAR(s.get(NAV1_GLIDESLOPE_DEVIATION), std::clamp((angle - 3.0) / 0.7 * 127, -127.0, 127.0), 0.05) << c.what;
        EXPECT_EQ(s.get(NAV1_GLIDESLOPE_AVAILABLE), 1.0) << c.what;

        // DME is the slant range to the glideslope antenna position, not to the localizer,
        // converted to nautical miles.
        const double slant = std::hypot(std::hypot(ils.gs_east_m - e, ils.gs_north_m - n), alt - elev);
        EXPECT_NEAR(s.get(NAV1_DME_DISTANCE), slant / 1852.0, 1e-6) << c.what;
        EXPECT_EQ(s.get_int(NAV1_TO_FROM), 1) << c.what;
        EXPECT_EQ(s.get_int(NAV1_STATION_CODE), 3) << c.what << ": localizer with DME";
        EXPECT_STREQ(s.get_text(NAV1_IDENTIFIER), "ITV");
    }
}

TEST(NavigationIls, NoSignalBehindTheAntennaOrWithTheReceiverOff) {
    const sim::Station& ils = station("ITV");
    // 5 km west of the localizer antenna. Every expected value is the no-signal one: station code
    // 8, TO_FROM 0, no glideslope and an empty identifier.
    Simulation behind = at(ils.east_m - 5000, ils.north_m, 600);
    EXPECT_EQ(behind.get_int(NAV1_STATION_CODE), 8);
    EXPECT_EQ(behind.get_int(NAV1_TO_FROM), 0);
    EXPECT_EQ(behind.get(NAV1_GLIDESLOPE_AVAILABLE), 0.0);
    EXPECT_STREQ(behind.get_text(NAV1_IDENTIFIER), "");

    double e, n;
    sim::approach_point(5 * 1852.0, 0, e, n);
    Simulation off = at(e, n, 600);
    // at() switched NAV1 on, so this toggle turns it off. The DME distance then reads 0 as well as
    // the station code reading 8.
    off.key_event(KEY_NAV1_SWITCH_TOGGLE, 0);
    off.settle();
    EXPECT_EQ(off.get_int(NAV1_STATION_CODE), 8);
    EXPECT_EQ(off.get(NAV1_DME_DISTANCE), 0.0);

    // Tuned to a frequency with no station: nothing received.
    Simulation empty = at(e, n, 600);
    empty.key_event(KEY_NAV1_RADIO_SET, 0x1130);
    empty.settle();
    EXPECT_EQ(empty.get_int(NAV1_STATION_CODE), 8);
}

// A course is in magnetic degrees, which are true plus 2. So the 270 course is 268 true, and from
// 10 nm east the bearing to the station is 270 true. The station therefore lies 2° right of the
// course line.
TEST(NavigationVor, DeviationToFromAndDistance) {
    const sim::Station& vor = station("TVK");
    struct Case {
        double east_off, north_off, course_mag;
        int to_from;
        double dev_deg;  // the course lies this far right of the aircraft, degrees
    } cases[] = {
        // 10 nm east of the station, flying the 270 course (268 true) to it: bearing to it is 270 true.
        {18520, 0, 270, 1, 2.0},
        // The same point on the 090 course outbound (radial 090 = 088 true + 2).
        {18520, 0, 90, 2, -2.0},
        // North of the station flying 180 to it: on course.
        {0, 20000, 182, 1, 0.0},
    };
    for (auto& c : cases) {
        Simulation s = at(vor.east_m + c.east_off, vor.north_m + c.north_off, 3000);
        s.key_event(KEY_NAV1_RADIO_SET, 0x1450);
        s.set(NAV1_COURSE, c.course_mag);
        // The course is set after tuning, and the settle makes the deviation reflect that course.
        s.settle();
        EXPECT_EQ(s.get_int(NAV1_TO_FROM), c.to_from) << c.course_mag;
        // The VOR needle's full scale is 10°, so a 2° deviation reads 2 / 10 × 127 = 25.4.
        EXPECT_NEAR(s.get(NAV1_LOCALIZER_DEVIATION), c.dev_deg / 10.0 * 127, 0.05) << c.course_mag;
        const double slant = std::hypot(std::hypot(c.east_off, c.north_off), 3000 - vor.elevation_m);
        EXPECT_NEAR(s.get(NAV1_DME_DISTANCE), slant / 1852.0, 1e-6);
        EXPECT_EQ(s.get_int(NAV1_STATION_CODE), 5) << "VOR with DME";
        EXPECT_EQ(s.get(NAV1_GLIDESLOPE_AVAILABLE), 0.0);
    }
}

TEST(NavigationBearings, AdfAndNav2PointAtTheirStationsRelativeToTheNose) {
    const sim::Station& vor = station("TVK");
    const sim::Station& ndb = station("TV");
    const double e = 12000, n = -4000;
    for (double heading : {0.0, 90.0, 268.0, 315.5}) {
        Simulation s = at(e, n, 1500, heading);
        auto rel = [&](const sim::Station& st) {
            // The relative bearing is the true bearing minus the heading, brought into [0, 360).
            // For example, a bearing of 300 with a heading of 315.5 gives -15.5, which becomes
            // 344.5.
            double r = true_bearing(e, n, st.east_m, st.north_m) - heading;
            while (r < 0) r += 360;
            return r;
        };
        EXPECT_NEAR(s.get(NAV2_BEARING), rel(vor), 1e-6) << heading;
        EXPECT_NEAR(s.get(ADF_BEARING), rel(ndb), 1e-6) << heading;
        EXPECT_STREQ(s.get_text(ADF_IDENTIFIER), "TV");
        EXPECT_STREQ(s.get_text(NAV2_IDENTIFIER), "TVK");
        // Only bit 0 of NAV2's station code is checked.
        EXPECT_EQ(s.get_int(NAV2_STATION_CODE) & 1, 1);
    }
}

TEST(NavigationMarkers, EachMarkerOnlyOverItself) {
    for (auto& m : sim::world().markers) {
        // Each marker is checked at 200 m above runway elevation, directly over its position. The
        // second point, 2 km east and 2 km north, about 2.8 km away, must read 0.
        Simulation over = at(m.east_m, m.north_m, sim::world().runway.elevation_m + 200);
        EXPECT_EQ(over.get(MARKER_BEACON), m.kind);
        Simulation beside = at(m.east_m + 2000, m.north_m + 2000, sim::world().runway.elevation_m + 200);
        EXPECT_EQ(beside.get(MARKER_BEACON), 0.0);
    }
}

}  // namespace
