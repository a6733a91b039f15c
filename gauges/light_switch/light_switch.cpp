// Light switch panel: the landing, taxi and strobe light switches, each drawn in the position of its
// host variable and toggled by a click; and a click area left of the panel that shows or hides
// panel window 30.
//
// Inputs:  LANDING_LIGHTS, TAXI_LIGHTS, STROBE_LIGHTS (0 off, 1 on: the value selects the image).
// Outputs: KEY_LANDING_LIGHTS_TOGGLE, KEY_TAXI_LIGHTS_TOGGLE, KEY_STROBE_LIGHTS_TOGGLE (sent by the
//          host from the areas); panel window 30.
#include "tarvik/module.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_BACKGROUND = 256;        // 290 x 40: labels over switch outlines
constexpr int32_t BMP_LANDING_SWITCHES = 4096;  // 80 x 17, off; 4099 on
constexpr int32_t BMP_SWITCH = 4112;            // 3 x 7, off; 4115 on

constexpr uint32_t WINDOW_LIGHTS = 30;

// Callbacks

// Every switch shows its variable as it is: 0 the off image, 1 the on image, anything else none.
double switch_callback(TokenVar* source) { return source->value.d; }

extern GaugeHeader light_switch_gauge;

// Element records: each switch is an icon of two images, off then on.
Icon landing_switches{{KIND_ICON, BMP_LANDING_SWITCHES, {81, 24}, {}, {0, 0}, &light_switch_gauge, 0, nullptr, nullptr, 0x3},
                      {LANDING_LIGHTS}, switch_callback, {}, 2};
Icon taxi_switch{{KIND_ICON, BMP_SWITCH, {245, 21}, {}, {0, 0}, &light_switch_gauge, 0, nullptr, nullptr, 0x3},
                 {TAXI_LIGHTS}, switch_callback, {}, 2};
Icon strobe_switch{{KIND_ICON, BMP_SWITCH, {269, 21}, {}, {0, 0}, &light_switch_gauge, 0, nullptr, nullptr, 0x3},
                   {STROBE_LIGHTS}, switch_callback, {}, 2};
Element* background_children[] = {&landing_switches, &taxi_switch, &strobe_switch, nullptr};
StaticImage background{{KIND_STATIC_IMAGE, BMP_BACKGROUND, {0, 0}, {}, {0, 0}, &light_switch_gauge, 0, background_children, nullptr, 0x5}};
Element* root_list[] = {&background};

// Mouse areas
int32_t toggle_lights_window(PixelPoint*, uint32_t) { return panel_window_toggle(WINDOW_LIGHTS); }

MouseArea mouse_areas[] = {
    area_parent(),
    area_event(81, 24, 80, 17, CURSOR_ACTION, CLICK, KEY_LANDING_LIGHTS_TOGGLE),
    area_event(243, 19, 8, 12, CURSOR_ACTION, CLICK, KEY_TAXI_LIGHTS_TOGGLE),
    area_event(267, 19, 8, 12, CURSOR_ACTION, CLICK, KEY_STROBE_LIGHTS_TOGGLE),
    area_handler(-130, 10, 12, 12, CURSOR_ACTION, CLICK, toggle_lights_window),
    area_end_parent(),
    area_list_end(),
};

// Lifecycle and exports
const GaugeParts light_switch{&light_switch_gauge, &background, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(light_switch_gauge, "TRAVIK_LIGHT_SWITCH", 290, root_list, light_switch)
