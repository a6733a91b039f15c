// Artwork of the engine indication and crew alerting display: every bitmap by number and size, in
// the order of the element tree. The drawing lives in art_engines.cpp and art_systems.cpp.
#include <string>

#include "art/recipe.h"
#include "art_parts.h"

using namespace eicas_art;

// Builds the recipe list in three runs: the background, then the 28 engine dial images, then every
// other bitmap. Each entry gives a bitmap number, width, height, description and the function that
// draws it. The numbers ascend through the list.
art::Recipe gauge_art() {
    // The background comes first as bitmap 256, sized 150 x 145 like the canvas that background()
    // draws.
    art::Recipe r = {
        {256, 150, 145, "background: TAT, readout boxes with points, limit ticks, EPR N1 EGT, fuel legends", background},
    };
    // Dial k gets bitmap 4352 + 3k, so the numbers run from 4352 for k 0 to 4433 for k 27. The
    // lambda captures k by value, so each recipe keeps its own image index after the loop ends. A
    // capture by reference would leave every entry pointing at the dead loop variable.
    for (int k = 0; k < 28; ++k)
        r.push_back({4352 + 3 * k, 32, 28, "engine dial " + std::to_string(k) + ": pointer and sector", [k] { return dial(k); }});
    // Within each group the bitmap numbers step by 3, like the dials, for example gear 12288 to
    // 12297. The sizes match the canvases their drawing functions make.
    const art::Recipe rest = {
        {8192, 4, 5, "thrust lever marker: green wedge pointing at the pivot", lever_marker},
        {12288, 22, 10, "gear: DOWN", [] { return gear_indication(0); }},
        {12291, 22, 10, "gear: in transit, hatched", [] { return gear_indication(1); }},
        {12294, 22, 10, "gear: UP", [] { return gear_indication(2); }},
        {12297, 22, 10, "gear: blank", [] { return gear_indication(3); }},
        {12304, 25, 41, "flaps: UP", [] { return flap_indication(0); }},
        {12307, 25, 41, "flaps: 1", [] { return flap_indication(1); }},
        {12310, 25, 41, "flaps: 5, red mark", [] { return flap_indication(2); }},
        {12313, 25, 41, "flaps: 5", [] { return flap_indication(3); }},
        {12316, 25, 41, "flaps: 15, red mark", [] { return flap_indication(4); }},
        {12319, 25, 41, "flaps: 15", [] { return flap_indication(5); }},
        {12322, 25, 41, "flaps: 20", [] { return flap_indication(6); }},
        {12325, 25, 41, "flaps: 25", [] { return flap_indication(7); }},
        {12328, 25, 41, "flaps: 30", [] { return flap_indication(8); }},
        {12336, 4, 72, "flap bar: grey upper half, black lower half", flap_bar},
        {12339, 4, 36, "flap bar window", flap_bar_mask},
        {12352, 14, 14, "autobrake knob: OFF", [] { return autobrake_knob(0); }},
        {12355, 14, 14, "autobrake knob: RTO", [] { return autobrake_knob(1); }},
        {12358, 14, 14, "autobrake knob: landing", [] { return autobrake_knob(2); }},
        {12368, 70, 43, "placard: autobrake scale, FLAP LIMIT speeds", placard},
        {12544, 41, 5, "STALL", [] { return message(41, "STALL", art::RED); }},
        {12547, 41, 5, "OVERSPEED", [] { return message(41, "OVERSPEED", art::RED); }},
        {12560, 54, 5, "ENG SHUTDOWN", [] { return message(54, "ENG SHUTDOWN", art::YELLOW); }},
        {12576, 41, 5, "OIL PRESS R", [] { return message(41, "OIL PRESS R", art::YELLOW); }},
        {12592, 40, 5, "OIL PRESS L", [] { return message(40, "OIL PRESS L", art::YELLOW); }},
        {12608, 51, 5, "ELEC GEN R OFF", [] { return message(51, "ELEC GEN R OFF", art::YELLOW); }},
        {12624, 51, 5, "ELEC GEN L OFF", [] { return message(51, "ELEC GEN L OFF", art::YELLOW); }},
        {12640, 47, 5, "SPOILERS EXT", [] { return message(47, "SPOILERS EXT", art::YELLOW); }},
        {12656, 59, 5, "YAW DAMPER OFF", [] { return message(59, "YAW DAMPER OFF", art::GREY); }},
        {12672, 58, 5, "AUTO BRAKE RTO", [] { return message(58, "AUTO BRAKE RTO", art::GREY); }},
        {12675, 58, 5, "AUTO BRAKE ON", [] { return message(58, "AUTO BRAKE ON", art::GREY); }},
        {12688, 58, 5, "PARK BRAKE SET", [] { return message(58, "PARK BRAKE SET", art::GREY); }},
        {12800, 7, 5, "engine anti-ice: AI", anti_ice_glyph},
    };
    // Appending keeps this order: background, then dials, then the rest.
    r.insert(r.end(), rest.begin(), rest.end());
    return r;
}
