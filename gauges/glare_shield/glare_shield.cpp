// Glare shield: the display control panel and display select panel artwork with an edge line across
// the top, and two small click areas that show or hide panel windows 10 and 20. Its elements are
// static; the keys drawn on it belong to the displays whose own click areas lie over them.
//
// Inputs:  none.
// Outputs: panel windows 10 and 20.
#include "tarvik/module.h"

using namespace tarvik;

// Bitmaps
constexpr int32_t BMP_DISPLAY_CONTROL = 4096;  // 105 x 54: mode, range, minimums and baro keys
constexpr int32_t BMP_DISPLAY_SELECT = 8192;   // 64 x 53: the display page names and a line below
constexpr int32_t BMP_EDGE_LINE = 12288;       // 474 x 3

constexpr uint32_t WINDOW_FIRST = 10;
constexpr uint32_t WINDOW_SECOND = 20;

extern GaugeHeader glare_shield_gauge;

// Element records: a chain, each panel the only child of the one before. The select panel lies
// 410 px right of the origin and the edge line 2 px above it.
StaticImage edge_line{{KIND_STATIC_IMAGE, BMP_EDGE_LINE, {0, -2}, {}, {0, 0}, &glare_shield_gauge, 0, nullptr, nullptr, 0x5}};
Element* display_select_children[] = {&edge_line, nullptr};
StaticImage display_select{{KIND_STATIC_IMAGE, BMP_DISPLAY_SELECT, {410, 1}, {}, {0, 0}, &glare_shield_gauge, 0, display_select_children, nullptr, 0x5}};
Element* display_control_children[] = {&display_select, nullptr};
StaticImage display_control{{KIND_STATIC_IMAGE, BMP_DISPLAY_CONTROL, {0, 0}, {}, {0, 0}, &glare_shield_gauge, 0, display_control_children, nullptr, 0x5}};
Element* root_list[] = {&display_control};

// Mouse areas
int32_t toggle_first_window(PixelPoint*, uint32_t) { return panel_window_toggle(WINDOW_FIRST); }
int32_t toggle_second_window(PixelPoint*, uint32_t) { return panel_window_toggle(WINDOW_SECOND); }

MouseArea mouse_areas[] = {
    area_parent(),
    area_handler(428, 43, 13, 8, CURSOR_ACTION, CLICK, toggle_first_window),
    area_handler(443, 43, 13, 8, CURSOR_ACTION, CLICK, toggle_second_window),
    area_end_parent(),
    area_list_end(),
};

// Lifecycle and exports
const GaugeParts glare_shield{&glare_shield_gauge, &display_control, mouse_areas, nullptr, 0};
TARVIK_STANDARD_GAUGE(glare_shield_gauge, "TARVIK_GLARE_SHIELD", 105, root_list, glare_shield)
