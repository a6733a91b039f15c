// The navigation world and the radio receivers: from the aircraft's position and the tuned
// frequencies, every radio variable in its host form, and the guidance the autopilot steers by.
//
// [SECTION] The world
// [SECTION] Geometry
// [SECTION] Receivers
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/radio.h"
#include "sim/simulation.h"
#include "sim/world.h"

namespace sim {

using namespace tarvik;

namespace {

constexpr double DEG = std::numbers::pi / 180.0;

// [SECTION] The world
//
// Runway 27: 3200 m long, landing 268 true (270 magnetic), field elevation 120 ft. The localizer
// antenna stands 300 m beyond the far end, the glideslope antenna (with the ILS DME) 300 m past the
// threshold and 120 m north of the centreline, the markers on the extended centreline with the NDB
// beside the outer marker.
constexpr double FIELD_ELEVATION_M = 36.576;
constexpr double RUNWAY_COURSE_TRUE = 268.0;
constexpr double RUNWAY_LENGTH_M = 3200.0;

// The landing direction (268 degrees true) as east and north parts, and the points of the approach:
// `d` metres before the threshold and `r` metres right of the centreline.
constexpr double ux() { return -0.99939082701909573; }  // sin 268
constexpr double uy() { return -0.03489949670250097; }  // cos 268
constexpr double along_e(double d, double r) { return -d * ux() + r * uy(); }
constexpr double along_n(double d, double r) { return -d * uy() - r * ux(); }

const Station STATIONS[] = {
    // kind                ident  freq   east                         north                         elev              range
    {StationKind::ILS, "ITV", 11090, along_e(-RUNWAY_LENGTH_M - 300, 0), along_n(-RUNWAY_LENGTH_M - 300, 0), FIELD_ELEVATION_M, 25,
     RUNWAY_COURSE_TRUE, 3.0, along_e(-300, 120), along_n(-300, 120), 35, 10},
    {StationKind::VOR_DME, "TVK", 11450, -1500, 2500, 40, 130},
    {StationKind::VOR_DME, "ELM", 11680, 44720, 11983, 250, 130},
    {StationKind::NDB, "TV", 344, along_e(7408, -150), along_n(7408, -150), FIELD_ELEVATION_M, 50},
};

const Marker MARKERS[] = {
    {1, along_e(7408, 0), along_n(7408, 0)},
    {2, along_e(1050, 0), along_n(1050, 0)},
    {3, along_e(300, 0), along_n(300, 0)},
};

const World WORLD = {
    {"27", 0, 0, RUNWAY_COURSE_TRUE, RUNWAY_LENGTH_M, 45, FIELD_ELEVATION_M},
    STATIONS,
    MARKERS,
};

double clamp127(double v) { return std::clamp(v, -127.0, 127.0); }

}  // namespace

const World& world() { return WORLD; }

// [SECTION] Geometry

void approach_point(double distance_m, double right_m, double& east_m, double& north_m) {
    east_m = along_e(distance_m, right_m);
    north_m = along_n(distance_m, right_m);
}

double wrap360(double deg) {
    if (!std::isfinite(deg)) return 0;
    double w = std::fmod(deg, 360.0);
    if (w < 0) w += 360.0;
    return w >= 360.0 ? 0.0 : w;
}

double wrap180(double deg) {
    const double w = wrap360(deg);
    return w > 180.0 ? w - 360.0 : w;
}

double bearing_deg(double from_east, double from_north, double to_east, double to_north) {
    return wrap360(std::atan2(to_east - from_east, to_north - from_north) / DEG);
}

// [SECTION] Receivers

namespace {

const Station* tuned_nav(int32_t bcd_word) {
    const uint32_t bcd = static_cast<uint32_t>(bcd_word) & 0xFFFFu;
    if (!bcd_valid(bcd, 4)) return nullptr;
    const int hundredths = frequency_hundredths(bcd);
    for (const Station& s : STATIONS)
        if (s.kind != StationKind::NDB && s.frequency == hundredths) return &s;
    return nullptr;
}

const Station* tuned_ndb(int32_t bcd_word) {
    const uint32_t bcd = static_cast<uint32_t>(bcd_word) & 0xFFFu;
    if (!bcd_valid(bcd, 3)) return nullptr;
    const int khz = bcd_to_int(bcd, 3);
    for (const Station& s : STATIONS)
        if (s.kind == StationKind::NDB && s.frequency == khz) return &s;
    return nullptr;
}

// Line of sight over a smooth earth, capped by the station's own range.
double radio_horizon_nm(double height_ft, double station_ft) {
    return 1.23 * (std::sqrt(std::max(height_ft, 0.0)) + std::sqrt(std::max(station_ft, 0.0))) + 10.0;
}

struct Fix {
    double horizontal_m, slant_m, bearing_to_deg;  // bearing from the aircraft to the station, true
};

Fix fix_to(double e, double n, double alt_m, double se, double sn, double selev) {
    const double h = std::hypot(se - e, sn - n);
    return {h, std::hypot(h, alt_m - selev), bearing_deg(e, n, se, sn)};
}

}  // namespace

void Simulation::update_radios() {
    const FlightState& f = flight_;
    const double e = f.east_m, n = f.north_m, alt = f.alt_m + WHEEL_HEIGHT_M;
    const double alt_ft = alt * FEET_PER_METRE;
    const double agl_m = f.alt_m - WORLD.runway.elevation_m;
    guidance_ = NavGuidance{};

    // Receiver 1: a VOR or the ILS, with the selected course for a VOR.
    const Station* s1 = d(NAV1_SWITCH) != 0.0 ? tuned_nav(i(NAV1_FREQUENCY)) : nullptr;
    bool got1 = false;
    if (s1) {
        const Fix fx = fix_to(e, n, alt, s1->east_m, s1->north_m, s1->elevation_m);
        double range = std::min(s1->range_nm, radio_horizon_nm(alt_ft - s1->elevation_m * FEET_PER_METRE, 30));
        if (s1->kind == StationKind::ILS) {
            // Coverage: the front course sector only, from the antenna outwards.
            const double from_antenna = wrap360(fx.bearing_to_deg + 180.0);
            const double off = wrap180(from_antenna - (s1->course_true_deg + 180.0));
            if (std::fabs(off) <= s1->loc_sector_deg && fx.horizontal_m <= range * METRES_PER_NM) {
                got1 = true;
                const double dev_deg = wrap180(fx.bearing_to_deg - s1->course_true_deg);
                d(NAV1_LOCALIZER_DEVIATION) = clamp127(dev_deg / LOC_FULL_SCALE_DEG * 127.0);
                put_int(NAV1_TO_FROM, 1);
                guidance_.nav1_received = true;
                guidance_.nav1_localizer = true;
                guidance_.nav1_course_true_deg = s1->course_true_deg;
                guidance_.nav1_right_m = -fx.horizontal_m * std::sin(dev_deg * DEG);
                // Glideslope and its DME.
                const Fix gs = fix_to(e, n, alt, s1->gs_east_m, s1->gs_north_m, s1->elevation_m);
                const double gs_along = (s1->gs_east_m - e) * ux() + (s1->gs_north_m - n) * uy();
                const bool gs_ok = gs_along > 0 && gs.horizontal_m <= s1->gs_range_nm * METRES_PER_NM && std::fabs(off) <= 8.0;
                if (gs_ok) {
                    const double angle = std::atan2(alt - s1->elevation_m, gs_along) / DEG;
                    d(NAV1_GLIDESLOPE_DEVIATION) = clamp127((angle - s1->glide_path_deg) / GS_FULL_SCALE_DEG * 127.0);
                    d(NAV1_GLIDESLOPE_AVAILABLE) = 1.0;
                    guidance_.glideslope = true;
                    guidance_.gs_distance_m = gs_along;
                    guidance_.gs_path_deg = s1->glide_path_deg;
                    guidance_.gs_above_m = (alt - s1->elevation_m) - gs_along * std::tan(s1->glide_path_deg * DEG);
                } else {
                    d(NAV1_GLIDESLOPE_DEVIATION) = 0.0;
                    d(NAV1_GLIDESLOPE_AVAILABLE) = 0.0;
                }
                d(NAV1_DME_DISTANCE) = gs.slant_m / METRES_PER_NM;
                put_int(NAV1_STATION_CODE, STATION_LOCALIZER | STATION_DME);
            }
        } else if (fx.horizontal_m <= range * METRES_PER_NM) {
            got1 = true;
            const double course_true = std::isfinite(d(NAV1_COURSE)) ? d(NAV1_COURSE) + MAGNETIC_VARIATION_DEG : 0.0;
            const double radial = wrap360(fx.bearing_to_deg + 180.0);
            const bool to = std::fabs(wrap180(course_true - fx.bearing_to_deg)) < 90.0;
            const double dev_deg = to ? wrap180(fx.bearing_to_deg - course_true) : wrap180(course_true - radial);
            d(NAV1_LOCALIZER_DEVIATION) = clamp127(dev_deg / VOR_FULL_SCALE_DEG * 127.0);
            d(NAV1_GLIDESLOPE_DEVIATION) = 0.0;
            d(NAV1_GLIDESLOPE_AVAILABLE) = 0.0;
            put_int(NAV1_TO_FROM, to ? 1 : 2);
            d(NAV1_DME_DISTANCE) = fx.slant_m / METRES_PER_NM;
            put_int(NAV1_STATION_CODE, STATION_VOR | STATION_DME);
            guidance_.nav1_received = true;
            guidance_.nav1_course_true_deg = course_true;
            guidance_.nav1_right_m = -fx.horizontal_m * std::sin(dev_deg * DEG);
        }
    }
    if (!got1) {
        d(NAV1_LOCALIZER_DEVIATION) = 0.0;
        d(NAV1_GLIDESLOPE_DEVIATION) = 0.0;
        d(NAV1_GLIDESLOPE_AVAILABLE) = 0.0;
        put_int(NAV1_TO_FROM, 0);
        d(NAV1_DME_DISTANCE) = 0.0;
        put_int(NAV1_STATION_CODE, STATION_NONE);
    }
    const char* ident1 = got1 ? s1->ident : "";
    if (texts_[1] != ident1) texts_[1] = ident1;

    // Receiver 2: distance and bearing only (the bearing pointer of the navigation display).
    const Station* s2 = d(NAV2_SWITCH) != 0.0 ? tuned_nav(i(NAV2_FREQUENCY)) : nullptr;
    bool got2 = false;
    if (s2) {
        const Fix fx = fix_to(e, n, alt, s2->east_m, s2->north_m, s2->elevation_m);
        const double range = std::min(s2->range_nm, radio_horizon_nm(alt_ft - s2->elevation_m * FEET_PER_METRE, 30));
        if (fx.horizontal_m <= range * METRES_PER_NM) {
            got2 = true;
            const bool ils = s2->kind == StationKind::ILS;
            const Fix dme = ils ? fix_to(e, n, alt, s2->gs_east_m, s2->gs_north_m, s2->elevation_m) : fx;
            d(NAV2_BEARING) = wrap360(fx.bearing_to_deg - f.heading_true_deg);
            d(NAV2_DME_DISTANCE) = dme.slant_m / METRES_PER_NM;
            put_int(NAV2_STATION_CODE, (ils ? STATION_LOCALIZER : STATION_VOR) | STATION_DME);
        }
    }
    if (!got2) {
        d(NAV2_BEARING) = 90.0;  // a needle with no signal parks across the card
        d(NAV2_DME_DISTANCE) = 0.0;
        put_int(NAV2_STATION_CODE, STATION_NONE);
    }
    const char* ident2 = got2 ? s2->ident : "";
    if (texts_[2] != ident2) texts_[2] = ident2;

    // The ADF: relative bearing of the NDB.
    const Station* ndb = tuned_ndb(i(ADF_FREQUENCY));
    bool got_adf = false;
    if (ndb) {
        const Fix fx = fix_to(e, n, alt, ndb->east_m, ndb->north_m, ndb->elevation_m);
        if (fx.horizontal_m <= ndb->range_nm * METRES_PER_NM) {
            got_adf = true;
            d(ADF_BEARING) = wrap360(fx.bearing_to_deg - f.heading_true_deg);
        }
    }
    if (!got_adf) d(ADF_BEARING) = 90.0;
    const char* ident_adf = got_adf ? ndb->ident : "";
    if (texts_[0] != ident_adf) texts_[0] = ident_adf;

    // Marker beacons: a cone above each marker, wider with height (about 40 degrees each side along
    // the approach), never narrower than 30 m.
    int marker = 0;
    for (const Marker& m : MARKERS) {
        const double dist = std::hypot(m.east_m - e, m.north_m - n);
        if (dist <= std::max(30.0, agl_m * 0.84)) marker = std::max(marker, m.kind);
    }
    d(MARKER_BEACON) = marker;
}

}  // namespace sim
