// Artwork of the multi-function display: every bitmap by number and size. The drawing lives in
// art_pages.cpp (engine, fuel, air, hydraulic and status pages), art_systems.cpp (flight-control,
// electrical, gear and door pages) and art_checklists.cpp.
#include <string>

#include "art/recipe.h"
#include "art_parts.h"

using namespace mfd_art;

// Builds the list of every bitmap this display draws. Each entry gives the bitmap number, its
// width and height in pixels, a description, and the function that draws it. The host's element
// records refer to bitmaps by these numbers, so a number must not change unless those records
// change with it.
art::Recipe gauge_art() {
    // Images of one kind are numbered 3 apart: the pages run 4096, 4099 and so on up to 4123, and
    // the spoiler images are 4912, 4915 and 4918. The first image of each new kind starts on a
    // multiple of 16, as 4608, 4864 and 5120 do.
    art::Recipe r = {
        {256, 148, 99, "background: uniform dark blue", background},
        {4096, 148, 99, "engine page: N2 dials' scales and boxes, FF, OIL PRESS, OIL TEMP, OIL QTY", engine_page},
        {4099, 148, 99, "fuel page: TOTAL FUEL, main tanks, crossfeed, centre tank, engine feeds", fuel_page},
        {4102, 148, 99, "flight-control page: SPOILERS, aileron, flaperon and elevator scales, STAB, RUDDER", flight_control_page},
        {4105, 148, 99, "electrical page: buses, bus ties, generator controls, drives, backup generator, APU BAT", electrical_page},
        {4108, 148, 99, "gear page: tyres with brake temperatures and tyre pressures, DOOR labels", gear_page},
        {4111, 148, 99, "checklist page: tabs and the NORMAL MENU", checklist_menu},
        {4114, 148, 99, "air page: cabin temperatures, packs, bleed duct", air_page},
        {4117, 148, 99, "door page: fuselage plan with door labels", door_page},
        {4120, 148, 99, "hydraulic page: reservoirs, pumps, pressure boxes", hydraulic_page},
        {4123, 148, 99, "status page: HYDRAULIC, APU, OXYGEN", status_page},
        {4608, 3, 3, "left oil pointer", [] { return oil_pointer(true); }},
        {4624, 3, 3, "right oil pointer", [] { return oil_pointer(false); }},
        {4864, 4, 3, "surface mark, left scales", [] { return surface_mark(true); }},
        {4880, 3, 4, "rudder mark", rudder_mark},
        {4896, 4, 3, "surface mark, right scales", [] { return surface_mark(false); }},
        {4912, 105, 10, "spoilers: stowed", [] { return spoilers(0); }},
        {4915, 105, 10, "spoilers: moving", [] { return spoilers(1); }},
        {4918, 105, 10, "spoilers: up", [] { return spoilers(2); }},
        {4928, 25, 9, "gear door: CLOSED", [] { return gear_door(false); }},
        {4931, 25, 9, "gear door: open", [] { return gear_door(true); }},
        {4944, 9, 10, "generator control: off line", [] { return generator_control(false); }},
        {4947, 9, 10, "generator control: on line", [] { return generator_control(true); }},
        {4960, 36, 8, "backup bus line: inactive", [] { return backup_bus(false); }},
        {4963, 36, 8, "backup bus line: active", [] { return backup_bus(true); }},
        {5120, 9, 24, "engine fuel valve: closed", [] { return engine_fuel_valve(false); }},
        {5123, 9, 24, "engine fuel valve: open", [] { return engine_fuel_valve(true); }},
        {5136, 3, 12, "upper feed line: inactive", [] { return feed_line(12, false); }},
        {5139, 3, 12, "upper feed line: active", [] { return feed_line(12, true); }},
        {5152, 3, 23, "lower feed line: inactive", [] { return feed_line(23, false); }},
        {5155, 3, 23, "lower feed line: active", [] { return feed_line(23, true); }},
        {5168, 34, 10, "left main pump: off", [] { return pump(true, false); }},
        {5171, 34, 10, "left main pump: on", [] { return pump(true, true); }},
        {5184, 34, 10, "right main pump: off", [] { return pump(false, false); }},
        {5187, 34, 10, "right main pump: on", [] { return pump(false, true); }},
        {5200, 64, 23, "centre tank pumps: off", [] { return centre_pumps(false); }},
        {5203, 64, 23, "centre tank pumps: on", [] { return centre_pumps(true); }},
        {5376, 58, 17, "forward crossfeed valve: closed", [] { return crossfeed_valve(false, 36); }},
        {5379, 58, 17, "forward crossfeed valve: open", [] { return crossfeed_valve(true, 36); }},
        {5392, 58, 17, "aft crossfeed valve: closed", [] { return crossfeed_valve(false, 50); }},
        {5395, 58, 17, "aft crossfeed valve: open", [] { return crossfeed_valve(true, 50); }},
        {5408, 23, 72, "doors: parked, hatch and aft cargo open, 1L and 2L manual", [] { return doors(true); }},
        {5411, 23, 72, "doors: closed and armed", [] { return doors(false); }},
    };
    // The 28 N2 dial images are numbered 4352 + 3k, so dial 5 is 4367 and the last, dial 27, is
    // 4433. That stays below the oil pointers at 4608. Each lambda captures k by value, so every
    // entry draws its own dial even after the loop has ended.
    for (int k = 0; k < 28; ++k)
        r.push_back({4352 + 3 * k, 32, 28, "N2 dial " + std::to_string(k), [k] { return n2_dial(k); }});
    // Checklist j is numbered 5216 + 3j, just after the centre pumps' 5203. With eight checklists
    // the last is 5237, clear of the crossfeed valves at 5376. The index j is captured by value
    // for the same reason as k above, and each checklist page shares the 148 x 99 size of the
    // other pages.
    for (int j = 0; j < CHECKLIST_COUNT; ++j)
        r.push_back({5216 + 3 * j, 148, 99, "checklist " + std::to_string(j), [j] { return checklist(j); }});
    // The fixed entries come first in the list, then the dials, then the checklists, in the order
    // they were added.
    return r;
}
