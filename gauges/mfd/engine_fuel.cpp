// The pages that show numbers: engine (N2, fuel flow, oil pressure, temperature and quantity of both
// engines), fuel (tank quantities, total, pumps, feed lines and valves), hydraulic and status (the
// pressures of the left, centre and right hydraulic systems).
//
// Inputs:  ENGINE1_N2, ENGINE2_N2 (16384 = 100 %), ENGINEn_FUEL_FLOW (host units, / 2352 on the
//          display), ENGINEn_OIL_PRESSURE (16384 = 55 psi), ENGINEn_OIL_TEMPERATURE (16384 = 140
//          degrees), ENGINEn_OIL_QUANTITY (16384 = 100 %), FUEL_QUANTITY_RIGHT_MAIN, _LEFT_MAIN,
//          _CENTER (US gallons), ENGINEn_FUEL_CONTROL (0 cut off), FUEL_TANK_SELECTOR (32-bit, 0 .. 6),
//          FUEL_CROSSFEED (32-bit, 0 .. 2), ENGINEn_HYDRAULIC_PRESSURE (host units), all element sources.
// Outputs: element values and texts; the shared readouts of each page.
//
// Readouts truncate toward zero; a tenths digit after a decimal point the page image draws is its own
// one-character string.
#include <initializer_list>

#include "mfd.h"

namespace mfd {

namespace {
constexpr double N2_PERCENT_PER_UNIT = 0.006103515625;  // 100 / 16384
constexpr double N2_CAP_PERCENT = 105.0;
// One unit in the last place above 27/105, so that the capped 105 % lands on the last image, 27.
constexpr double N2_IMAGES_PER_PERCENT = 0.2571428571428572;
constexpr double FUEL_FLOW_PER_UNIT = 0.00042517006802721087;  // 1 / 2352
constexpr double OIL_PSI_PER_UNIT = 0.00335693359375;          // 55 / 16384
constexpr double OIL_DEGREES_PER_UNIT = 0.008544921875;        // 140 / 16384
constexpr double OIL_PERCENT_PER_UNIT = 0.006103515625;        // 100 / 16384
constexpr double OIL_QUANTITY_MAX = 99.0;                      // two digits
constexpr double GALLONS_TO_KLB = 0.0066;                      // 6.6 lb per US gallon, in thousands
constexpr double HYDRAULIC_PSI_PER_UNIT = 0.2573588547530964;

// The dial image for an N2 percentage, as an unsigned number: a negative or unknown N2 lies beyond the
// 28 images and draws no dial.
double n2_dial_image(double n2) { return static_cast<double>(static_cast<uint32_t>(to_int32(n2 * N2_IMAGES_PER_PERCENT))); }

double store_n2(Icon& dial, double source, double& n2) {
    if (!on_page(dial, ENGINE_PAGE)) return 0.0;
    n2 = source * N2_PERCENT_PER_UNIT;
    if (n2 > N2_CAP_PERCENT) n2 = N2_CAP_PERCENT;
    return n2_dial_image(n2);
}

// A whole-number readout of a value stored by an earlier element of the page.
double print_stored(StringElement& e, int32_t page, const char* format, double v) {
    if (!on_page(e, page)) return v;
    print_text(e, format, to_int32(v));
    return v;
}

double print_tenths(StringElement& e, int32_t page, double v) {
    if (!on_page(e, page)) return v;
    print_text(e, "%1d", tenths_digit(v));
    return v;
}

// A readout that computes its value, stores it for its tenths and pointer, and prints the whole part.
double print_scaled(StringElement& e, double source, double factor, const char* format, double& stored) {
    if (!on_page(e, ENGINE_PAGE)) return stored;
    stored = source * factor;
    print_text(e, format, to_int32(stored));
    return stored;
}

// Hidden or shown, a pointer returns the value it shows.
double pointer(Slider& s, double stored) {
    on_page(s, ENGINE_PAGE);
    return stored;
}

double print_oil_quantity(StringElement& e, double source) {
    double q = source * OIL_PERCENT_PER_UNIT;
    if (q > OIL_QUANTITY_MAX) q = OIL_QUANTITY_MAX;
    if (!on_page(e, ENGINE_PAGE)) return q;
    print_text(e, "%2d", to_int32(q));
    return q;
}
}  // namespace

// [SECTION] Engine page

double left_n2_image(TokenVar* n2) { return store_n2(left_n2_dial, n2->value.d, left_n2); }
double right_n2_image(TokenVar* n2) { return store_n2(right_n2_dial, n2->value.d, right_n2); }
double print_left_n2(TokenValue) { return print_stored(left_n2_readout, ENGINE_PAGE, "%3d", left_n2); }
double print_right_n2(TokenValue) { return print_stored(right_n2_readout, ENGINE_PAGE, "%3d", right_n2); }

double print_left_fuel_flow(TokenValue ff) {
    return print_scaled(left_fuel_flow_readout, ff.d, FUEL_FLOW_PER_UNIT, "%2d", left_fuel_flow);
}
double print_left_fuel_flow_tenths(TokenValue) { return print_tenths(left_fuel_flow_tenths, ENGINE_PAGE, left_fuel_flow); }
double print_right_fuel_flow(TokenValue ff) {
    return print_scaled(right_fuel_flow_readout, ff.d, FUEL_FLOW_PER_UNIT, "%2d", right_fuel_flow);
}
double print_right_fuel_flow_tenths(TokenValue) { return print_tenths(right_fuel_flow_tenths, ENGINE_PAGE, right_fuel_flow); }

double print_left_oil_pressure(TokenValue p) {
    return print_scaled(left_oil_pressure_readout, p.d, OIL_PSI_PER_UNIT, "%2d", left_oil_pressure);
}
double print_left_oil_pressure_tenths(TokenValue) {
    return print_tenths(left_oil_pressure_tenths, ENGINE_PAGE, left_oil_pressure);
}
double print_right_oil_pressure(TokenValue p) {
    return print_scaled(right_oil_pressure_readout, p.d, OIL_PSI_PER_UNIT, "%2d", right_oil_pressure);
}
double print_right_oil_pressure_tenths(TokenValue) {
    return print_tenths(right_oil_pressure_tenths, ENGINE_PAGE, right_oil_pressure);
}

// The pointers ride their brackets unclamped: 13 px for 60 psi, 13 px for 200 degrees.
double left_oil_pressure_y(TokenVar*) { return pointer(left_oil_pressure_pointer, left_oil_pressure); }
double right_oil_pressure_y(TokenVar*) { return pointer(right_oil_pressure_pointer, right_oil_pressure); }

double print_left_oil_temperature(TokenValue t) {
    return print_scaled(left_oil_temperature_readout, t.d, OIL_DEGREES_PER_UNIT, "%3d", left_oil_temperature);
}
double print_right_oil_temperature(TokenValue t) {
    return print_scaled(right_oil_temperature_readout, t.d, OIL_DEGREES_PER_UNIT, "%3d", right_oil_temperature);
}
double left_oil_temperature_y(TokenVar*) { return pointer(left_oil_temperature_pointer, left_oil_temperature); }
double right_oil_temperature_y(TokenVar*) { return pointer(right_oil_temperature_pointer, right_oil_temperature); }

double print_left_oil_quantity(TokenValue q) { return print_oil_quantity(left_oil_quantity_readout, q.d); }
double print_right_oil_quantity(TokenValue q) { return print_oil_quantity(right_oil_quantity_readout, q.d); }

// [SECTION] Fuel page

// The total comes from the unrounded tank values, not from the figures the tank boxes show.
double print_total_fuel(TokenValue right_main_gal) {
    if (!on_page(total_fuel_readout, FUEL_PAGE)) return total_fuel;
    right_main_fuel = right_main_gal.d * GALLONS_TO_KLB;
    left_main_fuel = total_fuel_readout.source[1].value.d * GALLONS_TO_KLB;
    centre_fuel = total_fuel_readout.source[2].value.d * GALLONS_TO_KLB;
    total_fuel = right_main_fuel + left_main_fuel + centre_fuel;
    print_text(total_fuel_readout, "%3d", to_int32(total_fuel));
    return total_fuel;
}

double print_total_fuel_tenths(TokenValue) { return print_tenths(total_fuel_tenths, FUEL_PAGE, total_fuel); }
double print_left_main(TokenValue) { return print_stored(left_main_readout, FUEL_PAGE, "%3d", left_main_fuel); }
double print_left_main_tenths(TokenValue) { return print_tenths(left_main_tenths, FUEL_PAGE, left_main_fuel); }
double print_centre(TokenValue) { return print_stored(centre_readout, FUEL_PAGE, "%2d", centre_fuel); }
double print_centre_tenths(TokenValue) { return print_tenths(centre_tenths, FUEL_PAGE, centre_fuel); }
double print_right_main(TokenValue) { return print_stored(right_main_readout, FUEL_PAGE, "%3d", right_main_fuel); }
double print_right_main_tenths(TokenValue) { return print_tenths(right_main_tenths, FUEL_PAGE, right_main_fuel); }

namespace {
// Image 1, the green active symbol, when lit; image 0, the white one, otherwise.
double symbol(Icon& e, bool lit) {
    if (!on_page(e, FUEL_PAGE)) return -1.0;
    return lit ? 1.0 : 0.0;
}

// Tank selector values: 0 off, 1 all tanks, 2 left aft, 3 right aft, 4 left forward, 5 right forward,
// 6 centre pumps. Values above 6 light the four feed lines and no pump.
bool selector_is(std::initializer_list<int32_t> values) {
    for (int32_t v : values)
        if (fuel_tank_selector == v) return true;
    return false;
}
}  // namespace

double left_engine_fuel_valve_image(TokenVar* fuel_control) { return symbol(left_engine_fuel_valve, fuel_control->value.d != 0.0); }
double right_engine_fuel_valve_image(TokenVar* fuel_control) { return symbol(right_engine_fuel_valve, fuel_control->value.d != 0.0); }

// The selector is kept on every update, before the gate, for the pumps and lines that follow.
double upper_left_feed_line_image(TokenVar* selector) {
    fuel_tank_selector = selector->value.i;
    return symbol(upper_left_feed_line, !selector_is({0, 3, 5}));
}
double lower_left_feed_line_image(TokenVar*) { return symbol(lower_left_feed_line, !selector_is({0, 3, 4, 5})); }
double left_main_upper_pump_image(TokenVar*) { return symbol(left_main_upper_pump, selector_is({1, 4})); }
double left_main_lower_pump_image(TokenVar*) { return symbol(left_main_lower_pump, selector_is({1, 2})); }
double upper_right_feed_line_image(TokenVar*) { return symbol(upper_right_feed_line, !selector_is({0, 2, 4})); }
double lower_right_feed_line_image(TokenVar*) { return symbol(lower_right_feed_line, !selector_is({0, 2, 4, 5})); }
double right_main_lower_pump_image(TokenVar*) { return symbol(right_main_lower_pump, selector_is({1, 3})); }
double right_main_upper_pump_image(TokenVar*) { return symbol(right_main_upper_pump, selector_is({1, 5})); }
double centre_tank_pumps_image(TokenVar*) { return symbol(centre_tank_pumps, selector_is({1, 6})); }
double fwd_crossfeed_image(TokenVar* crossfeed) { return symbol(fwd_crossfeed_valve, crossfeed->value.i == 1); }
double aft_crossfeed_image(TokenVar* crossfeed) { return symbol(aft_crossfeed_valve, crossfeed->value.i == 2); }

// [SECTION] Hydraulic page

// The left and right pressures are kept on every update, whatever the page, since the status page
// shows them too.
namespace {
double print_pressure(StringElement& e, int32_t page, double psi) {
    if (!on_page(e, page)) return psi;
    print_text(e, "%4d", to_int32(psi));
    return psi;
}

double higher_pressure() {
    return left_hydraulic_pressure > right_hydraulic_pressure ? left_hydraulic_pressure : right_hydraulic_pressure;
}
}  // namespace

double print_left_hydraulic(TokenValue pressure) {
    left_hydraulic_pressure = pressure.d * HYDRAULIC_PSI_PER_UNIT;
    return print_pressure(left_hydraulic_readout, HYDRAULIC_PAGE, left_hydraulic_pressure);
}

double print_right_hydraulic(TokenValue pressure) {
    right_hydraulic_pressure = pressure.d * HYDRAULIC_PSI_PER_UNIT;
    return print_pressure(right_hydraulic_readout, HYDRAULIC_PAGE, right_hydraulic_pressure);
}

// The centre system shows the higher of the two engine-driven pressures.
double print_centre_hydraulic(TokenValue) { return print_pressure(centre_hydraulic_readout, HYDRAULIC_PAGE, higher_pressure()); }

// [SECTION] Status page

double print_status_left(TokenValue) { return print_pressure(status_left_pressure, STATUS_PAGE, left_hydraulic_pressure); }
double print_status_right(TokenValue) { return print_pressure(status_right_pressure, STATUS_PAGE, right_hydraulic_pressure); }
double print_status_centre(TokenValue) { return print_pressure(status_centre_pressure, STATUS_PAGE, higher_pressure()); }

}  // namespace mfd
