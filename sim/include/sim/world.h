// The navigation world: one airport with one runway and its ILS, two VOR/DME stations and an NDB.
//
// Positions are metres east and north of the runway 27 threshold on a flat local plane (the world is
// small enough that the earth's curvature does not matter to a receiver's needles); elevations are
// metres above sea level. Bearings are true; the magnetic variation turns them into the magnetic
// courses the crew selects (magnetic = true - MAGNETIC_VARIATION_DEG, 2 degrees west here).
//
// What each receiver reports, in the forms of the host variables:
//   NAV_*_DME_DISTANCE   slant range to the DME antenna, nautical miles
//   *_LOCALIZER_DEV      ILS: angle off the localizer centreline seen from its antenna, full scale
//                        (127) at LOC_FULL_SCALE_DEG; VOR: angle off the selected course, full scale
//                        at VOR_FULL_SCALE_DEG. Positive: the course lies to the right (fly right).
//   *_GLIDESLOPE_DEV     elevation angle above the antenna minus the glide path angle, full scale at
//                        GS_FULL_SCALE_DEG. Positive: the aircraft is above the path (fly down).
//   *_STATION_CODE       bits: 1 DME received, 2 localizer, 4 VOR, 8 no station received
//   *_BEARING            bearing of the station relative to the nose, degrees clockwise 0..360
#pragma once

#include <cstdint>
#include <span>

namespace sim {

constexpr double MAGNETIC_VARIATION_DEG = -2.0;  // true = magnetic + variation
constexpr double METRES_PER_NM = 1852.0;
constexpr double FEET_PER_METRE = 3.280839895;

// ALTITUDE and ALTITUDE_METRES are those of the aircraft's instruments and antennas, this far above
// its wheels: the radio altitude the flight display derives reads 0 with the wheels on the runway.
constexpr double WHEEL_HEIGHT_M = 15.0 / FEET_PER_METRE;

constexpr double LOC_FULL_SCALE_DEG = 2.5;
constexpr double VOR_FULL_SCALE_DEG = 10.0;
constexpr double GS_FULL_SCALE_DEG = 0.7;

constexpr int32_t STATION_DME = 1, STATION_LOCALIZER = 2, STATION_VOR = 4, STATION_NONE = 8;

struct Runway {
    const char* name;
    double threshold_east_m, threshold_north_m;
    double course_true_deg;  // landing direction
    double length_m, width_m;
    double elevation_m;
};

enum class StationKind { VOR_DME, ILS, NDB };

struct Station {
    StationKind kind;
    const char* ident;
    int frequency;           // VOR and ILS: hundredths of a megahertz (11090); NDB: kilohertz (344)
    double east_m, north_m;  // VOR and NDB: the antenna; ILS: the localizer antenna
    double elevation_m;
    double range_nm;
    // ILS only.
    double course_true_deg = 0;
    double glide_path_deg = 0;
    double gs_east_m = 0, gs_north_m = 0;    // glideslope antenna, which also carries the DME
    double loc_sector_deg = 0;               // half-width of the front course's coverage
    double gs_range_nm = 0;
};

struct Marker {
    int kind;  // 1 outer, 2 middle, 3 inner: the MARKER_BEACON value
    double east_m, north_m;
};

struct World {
    Runway runway;
    std::span<const Station> stations;
    std::span<const Marker> markers;
};

const World& world();

// Points along the runway 27 centreline: `distance_m` before the threshold (negative: past it, along
// the runway) and `right_m` to the right of the centreline as seen landing.
void approach_point(double distance_m, double right_m, double& east_m, double& north_m);

// Degree helpers: wrap into [0, 360) and (-180, 180].
double wrap360(double deg);
double wrap180(double deg);
// True bearing from one point to another, degrees 0..360 (0 north, clockwise).
double bearing_deg(double from_east, double from_north, double to_east, double to_north);

}  // namespace sim
