// The display's upper half: total air temperature, and for each engine the pressure ratio, N1 and
// exhaust temperature dials with their readouts, the thrust lever marker on the EPR dial's rim, the
// reverse label and the anti-ice glyph.
//
// Inputs (element sources and standalone variables):
//   TOTAL_AIR_TEMPERATURE    degrees Celsius / 256
//   ENGINEn_PRESSURE_RATIO   10240 = EPR 1.0
//   ENGINEn_THROTTLE_LEVER   16384 = full forward, 0 idle, down to -4096 full reverse
//   ENGINEn_RUNNING          0 not running (standalone)
//   ENGINEn_N1               16384 = 100 percent
//   ENGINEn_EGT              16384 = 860 degrees Celsius
//   ENGINEn_ANTI_ICE         1 on
// Outputs: the globals engineN_running, engineN_lever, engineN_epr, engineN_n1 and engineN_egt, which
// the readouts below each dial and the system half (systems.cpp) read later in the same update.
#include "eicas.h"

namespace eicas {

namespace {

constexpr double EPR_PER_UNIT = 9.765625e-05;        // the double nearest 1/10240
constexpr double PERCENT_PER_UNIT = 0.006103515625;  // 100/16384, for N1 and the thrust levers
constexpr double EGT_PER_UNIT = 0.052490234375;      // 860/16384
constexpr double EPR_DIAL_ZERO = 0.8;
constexpr double EPR_IMAGES_PER_UNIT = 22.5;
constexpr double N1_DIAL_TOP = 105.0;
// One unit in the last place above 27/105 in double precision: with 27/105 itself, 105 percent would
// give image 26 instead of the dial's last image.
constexpr double N1_IMAGES_PER_PERCENT = 0.25714285714285717;
constexpr double EGT_MAX = 999.0;
constexpr double EGT_IMAGES_PER_DEGREE = 0.027027027027027029;  // 1/37
constexpr double MARKER_PARKED = -25.0;  // the marker table's first row: the dial's zero, 3 o'clock
constexpr double REVERSE_TO_SCALE = -4.0;  // full reverse (-4096) shows at the full-scale mark, 100
constexpr double TAT_LIMIT = 99.0;

// An image index the way the dials take it: truncated, then the 32 bits read as unsigned, so a
// negative index becomes a large number and the dial draws nothing.
double unsigned_index(double v) { return static_cast<double>(static_cast<uint32_t>(to_int32(v))); }

uint32_t unsigned_of(double v) { return static_cast<uint32_t>(to_int32(v)); }

double epr_dial(TokenVar* source, double& epr) {
    epr = source->value.d * EPR_PER_UNIT;
    return unsigned_index((epr - EPR_DIAL_ZERO) * EPR_IMAGES_PER_UNIT);
}

// Copies the running flag and the lever first, whatever the marker then shows: the REV label and the
// autobrake follow the lever of an engine that is not running too.
double lever_marker(TokenVar* source, const TokenVar& running_var, double& running, double& lever) {
    running = running_var.value.d;
    lever = source->value.d;
    if (running == 0.0) return MARKER_PARKED;
    const double p = lever * PERCENT_PER_UNIT;
    return p >= 0.0 ? p : p * REVERSE_TO_SCALE;
}

double print_epr_units(StringElement& e, double epr) {
    print_text(e, "%1d", to_int32(epr));
    return epr;
}

double print_epr_thousandths(StringElement& e, double epr) {
    print_text(e, "%03d", static_cast<int32_t>(unsigned_of(epr * 1000.0) % 1000u));
    return epr;
}

double print_rev(StringElement& e, double lever, TokenValue argument) {
    print_text(e, "%s", lever < 0.0 ? "REV" : "   ");
    return argument.d;
}

double n1_dial(TokenVar* source, double& n1) {
    n1 = source->value.d * PERCENT_PER_UNIT;
    const double capped = n1 > N1_DIAL_TOP ? N1_DIAL_TOP : n1;
    return unsigned_index(capped * N1_IMAGES_PER_PERCENT);
}

double print_n1_whole(StringElement& e, double n1) {
    print_text(e, "%3d", to_int32(n1));
    return n1;
}

double print_n1_tenths(StringElement& e, double n1) {
    print_text(e, "%1d", static_cast<int32_t>(unsigned_of(n1 * 10.0) % 10u));
    return n1;
}

double egt_dial(TokenVar* source, double& egt) {
    double v = source->value.d * EGT_PER_UNIT;
    if (v > EGT_MAX) v = EGT_MAX;
    egt = v;
    return unsigned_index(egt * EGT_IMAGES_PER_DEGREE);
}

double print_egt(StringElement& e, double egt) {
    print_text(e, "%3d", to_int32(egt));
    return egt;
}

double anti_ice_glyph(TokenVar* source) { return source->value.d == 1.0 ? -1.0 : 0.0; }

}  // namespace

double print_tat(TokenValue tat) {
    double t = tat.d * 256.0;
    if (t > TAT_LIMIT) t = TAT_LIMIT;
    if (t < -TAT_LIMIT) t = -TAT_LIMIT;
    print_text_c(tat_readout, "%+2d", to_int32(t));
    return t;
}

double epr1_dial(TokenVar* epr) { return epr_dial(epr, engine1_epr); }
double epr2_dial(TokenVar* epr) { return epr_dial(epr, engine2_epr); }

double lever1_marker(TokenVar* lever) { return lever_marker(lever, engine1_running_var, engine1_running, engine1_lever); }
double print_epr1_units(TokenValue) { return print_epr_units(epr1_units, engine1_epr); }
double print_epr1_thousandths(TokenValue) { return print_epr_thousandths(epr1_thousandths, engine1_epr); }
double print_rev1(TokenValue argument) { return print_rev(rev1_label, engine1_lever, argument); }

double lever2_marker(TokenVar* lever) { return lever_marker(lever, engine2_running_var, engine2_running, engine2_lever); }
double print_epr2_units(TokenValue) { return print_epr_units(epr2_units, engine2_epr); }
double print_epr2_thousandths(TokenValue) { return print_epr_thousandths(epr2_thousandths, engine2_epr); }
double print_rev2(TokenValue argument) { return print_rev(rev2_label, engine2_lever, argument); }

double n1_1_dial(TokenVar* n1) { return n1_dial(n1, engine1_n1); }
double n1_2_dial(TokenVar* n1) { return n1_dial(n1, engine2_n1); }
double print_n1_1_whole(TokenValue) { return print_n1_whole(n1_1_whole, engine1_n1); }
double print_n1_1_tenths(TokenValue) { return print_n1_tenths(n1_1_tenths, engine1_n1); }
double print_n1_2_whole(TokenValue) { return print_n1_whole(n1_2_whole, engine2_n1); }
double print_n1_2_tenths(TokenValue) { return print_n1_tenths(n1_2_tenths, engine2_n1); }

double egt1_dial(TokenVar* egt) { return egt_dial(egt, engine1_egt); }
double egt2_dial(TokenVar* egt) { return egt_dial(egt, engine2_egt); }
double print_egt1(TokenValue) { return print_egt(egt1_readout, engine1_egt); }
double print_egt2(TokenValue) { return print_egt(egt2_readout, engine2_egt); }

double anti_ice2_glyph(TokenVar* anti_ice) { return anti_ice_glyph(anti_ice); }
double anti_ice1_glyph(TokenVar* anti_ice) { return anti_ice_glyph(anti_ice); }

}  // namespace eicas
