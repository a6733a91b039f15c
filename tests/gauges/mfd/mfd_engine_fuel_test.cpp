// The pages that show numbers: engine, fuel, hydraulic and status.
#include <gtest/gtest.h>

#include <limits>

#include "mfd_fixture.h"
#include "tarvik/vars.h"

namespace {

using namespace mfd_test;

// Passed as a source to check that an unknown value picks no dial image and, further down, how
// readouts print it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A source of 16384 reads 100 percent, so 8192 gives 50 and -1000 gives -6.1, printed " -6" with
// no dial image. Below 105 percent the image is the percent over 4 without its fraction: 17203 is
// 104.99 percent, giving text 104 and image 26. From 105 up the dial stays on image 27, the last
// of its 28.
TEST(MfdEngine, N2DialAndReadout) {
    const struct {
        double source;
        int image;
        const char* text;
    } cases[] = {
        {0, 0, "  0"},         {16384, 25, "100"},   {17203, 26, "104"},  {17204, 27, "105"},
        {30000, 27, "105"},    {8192, 12, " 50"},    {-1000, -1, " -6"},    {NaN, -1, nullptr},
    };
    for (const auto& c : cases) {
        Mfd g;
        // Both engines get the same value, so one case checks the left and right elements
        // together.
        g.set("ENGINE1_N2", c.source).set("ENGINE2_N2", c.source).update();
        SCOPED_TRACE(c.source);
        EXPECT_EQ(g.image(N2_DIAL_L), c.image);
        EXPECT_EQ(g.image(N2_DIAL_R), c.image);
        // The NaN case has no expected text, so only its dial image, -1, is checked.
        if (c.text) {
            EXPECT_EQ(g.text(N2_L), c.text);
            EXPECT_EQ(g.text(N2_R), c.text);
        }
    }
    // The two engines are independent.
    Mfd g;
    g.set("ENGINE1_N2", 16384).set("ENGINE2_N2", 8192).update();
    EXPECT_EQ(g.text(N2_L), "100");
    EXPECT_EQ(g.text(N2_R), " 50");
}

// Fuel flow reads one unit per 2352 of source, so 29400 gives 12.5, printed as whole "12" and
// tenths "5". Oil pressure reads 55 at 16384, so 8192 gives 27.5. Oil temperature reads 140 at
// 16384, and 1000 gives 8.54, printed "  8" with no tenths field.
TEST(MfdEngine, FuelFlowOilPressureAndTemperatureReadouts) {
    const struct {
        const char* var;
        double source;
        El whole, tenths;
        const char* text;
        const char* tenths_text;
    } cases[] = {
        {"ENGINE1_FUEL_FLOW", 29400, FF_L, FF_TENTHS_L, "12", "5"},
        {"ENGINE2_FUEL_FLOW", 2352, FF_R, FF_TENTHS_R, " 1", "0"},
        {"ENGINE1_FUEL_FLOW", 0, FF_L, FF_TENTHS_L, " 0", "0"},
        {"ENGINE1_OIL_PRESSURE", 16384, OIL_PRESS_L, OIL_PRESS_TENTHS_L, "55", "0"},
        {"ENGINE2_OIL_PRESSURE", 8192, OIL_PRESS_R, OIL_PRESS_TENTHS_R, "27", "5"},
        {"ENGINE1_OIL_TEMPERATURE", 16384, OIL_TEMP_L, OIL_TEMP_L, "140", nullptr},
        {"ENGINE2_OIL_TEMPERATURE", 1000, OIL_TEMP_R, OIL_TEMP_R, "  8", nullptr},
        // A negative value prints its sign; its tenths digit is still one digit.
        {"ENGINE1_FUEL_FLOW", -2352 * 1.5, FF_L, FF_TENTHS_L, "-1", "1"},
    };
    // For the temperature rows, whole and tenths name the same element and the tenths text is
    // null, which skips that check.
    for (const auto& c : cases) {
        Mfd g;
        g.set(c.var, c.source).update();
        SCOPED_TRACE(std::string(c.var) + " " + std::to_string(c.source));
        EXPECT_EQ(g.text(c.whole), c.text);
        if (c.tenths_text) {
            EXPECT_EQ(g.text(c.tenths), c.tenths_text);
        }
    }
}

// The pointer's y value is the readout value itself: 55 for a pressure source of 16384 and 140 for
// a temperature of 16384. Times the slider scales, -0.2167 and -0.065, these move the pointers
// 11.92 and 9.1 px up. Doubling the source doubles the rise.
TEST(MfdEngine, OilPointersRideUnclamped) {
    const struct {
        double pressure, temperature;
        double p_rise_px, t_rise_px;
    } cases[] = {
        {16384, 16384, 11.916666666666668, 9.1},
        {0, 0, 0, 0},
        {32768, 32768, 23.833333333333336, 18.2},  // beyond the brackets: not clamped
    };
    for (const auto& c : cases) {
        Mfd g;
        g.set("ENGINE1_OIL_PRESSURE", c.pressure).set("ENGINE2_OIL_PRESSURE", c.pressure);
        g.set("ENGINE1_OIL_TEMPERATURE", c.temperature).set("ENGINE2_OIL_TEMPERATURE", c.temperature).update();
        for (El e : {OIL_PRESS_POINTER_L, OIL_PRESS_POINTER_R}) {
            const auto& s = *reinterpret_cast<const tarvik::Slider*>(g.element(e).element);
            // Negating y times the negative scale gives the upward rise in pixels.
            EXPECT_NEAR(-g.y(e) * s.y.scale, c.p_rise_px, 1e-9) << e;
        }
        for (El e : {OIL_TEMP_POINTER_L, OIL_TEMP_POINTER_R}) {
            const auto& s = *reinterpret_cast<const tarvik::Slider*>(g.element(e).element);
            EXPECT_NEAR(-g.y(e) * s.y.scale, c.t_rise_px, 1e-9) << e;
        }
    }
}

// The quantity reads 100 at 16384, but the readout is capped at 99. 16220 gives 98.999, truncated
// to 98, and 8192 gives 50.
TEST(MfdEngine, OilQuantityNeverExceeds99) {
    const struct {
        double source;
        const char* text;
    } cases[] = {{16384, "99"}, {16220, "98"}, {40000, "99"}, {0, " 0"}, {8192, "50"}};
    for (const auto& c : cases) {
        Mfd g;
        g.set("ENGINE1_OIL_QUANTITY", c.source).set("ENGINE2_OIL_QUANTITY", c.source).update();
        EXPECT_EQ(g.text(OIL_QTY_L), c.text) << c.source;
        EXPECT_EQ(g.text(OIL_QTY_R), c.text) << c.source;
    }
}

TEST(MfdEngine, ReadoutsFollowTheirSourceOnlyWhileShown) {
    // Off the engine page nothing is computed; back on it, every readout shows the same frame's value.
    Mfd g;
    g.set("ENGINE1_N2", 8192).set("ENGINE1_OIL_PRESSURE", 16384).update();
    // Page 1 is the fuel page; the values set next must not reach the engine readouts until page 0
    // is shown again.
    g.page_key(1);
    g.set("ENGINE1_N2", 16384).set("ENGINE1_OIL_PRESSURE", 8192).update();
    // Still the values from the first update: 8192 gives " 50" and 16384 gives "55".
    EXPECT_EQ(g.text(N2_L), " 50");
    EXPECT_EQ(g.text(OIL_PRESS_L), "55");
    // page_key runs a frame after the key press, so the engine page is refreshed from the sources
    // set while it was hidden.
    g.page_key(0);
    EXPECT_EQ(g.image(N2_DIAL_L), 25);
    EXPECT_EQ(g.text(N2_L), "100");
    EXPECT_EQ(g.text(OIL_PRESS_L), "27");
    EXPECT_EQ(g.text(OIL_PRESS_TENTHS_L), "5");
}

// Each tank reads 0.0066 of its source, so 1600 gives 10.56 and 30000 gives 198. Columns are the
// right, left and centre sources, then the texts for total, left, centre and right, each whole and
// tenths.
TEST(MfdFuel, TankQuantitiesAndTotal) {
    const struct {
        double right, left, centre;
        const char *total, *total_tenths, *left_text, *left_tenths, *centre_text, *centre_tenths, *right_text,
            *right_tenths;
    } cases[] = {
        // The total comes from the unrounded tanks: 3 x 10.56 = 31.68, not 10 + 10 + 10.
        {1600, 1600, 1600, " 31", "6", " 10", "5", "10", "5", " 10", "5"},
        {0, 0, 0, "  0", "0", "  0", "0", " 0", "0", "  0", "0"},
        {30000, 20000, 10000, "396", "0", "132", "0", "66", "0", "198", "0"},
    };
    for (const auto& c : cases) {
        Mfd g;
        g.set("FUEL_QUANTITY_RIGHT_MAIN", c.right).set("FUEL_QUANTITY_LEFT_MAIN", c.left);
        // show_page presses the fuel page key and runs frames, so the readouts are computed from
        // the sources just set.
        g.set("FUEL_QUANTITY_CENTER", c.centre).show_page(1);
        SCOPED_TRACE(c.right);
        EXPECT_EQ(g.text(TOTAL_FUEL), c.total);
        EXPECT_EQ(g.text(TOTAL_FUEL_TENTHS), c.total_tenths);
        EXPECT_EQ(g.text(LEFT_MAIN), c.left_text);
        EXPECT_EQ(g.text(LEFT_MAIN_TENTHS), c.left_tenths);
        EXPECT_EQ(g.text(CENTRE), c.centre_text);
        EXPECT_EQ(g.text(CENTRE_TENTHS), c.centre_tenths);
        EXPECT_EQ(g.text(RIGHT_MAIN), c.right_text);
        EXPECT_EQ(g.text(RIGHT_MAIN_TENTHS), c.right_tenths);
    }
}

// Selector 0 lights nothing and 1 lights everything; 6 lights the four feed lines and the centre
// pumps; 7 and -1 light only the four feed lines.
TEST(MfdFuel, PumpsAndFeedLinesFollowTheTankSelector) {
    // Images in the order: upper left line, lower left line, left upper pump, left lower pump,
    // upper right line, lower right line, right lower pump, right upper pump, centre pumps.
    const El symbols[] = {FEED_UPPER_L, FEED_LOWER_L, PUMP_L_UPPER, PUMP_L_LOWER, FEED_UPPER_R,
                          FEED_LOWER_R, PUMP_R_LOWER, PUMP_R_UPPER, CENTRE_PUMPS};
    const struct {
        int32_t selector;
        int lit[9];
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}}, {1, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {2, {1, 1, 0, 1, 0, 0, 0, 0, 0}},
        {3, {0, 0, 0, 0, 1, 1, 1, 0, 0}}, {4, {1, 0, 1, 0, 0, 0, 0, 0, 0}}, {5, {0, 0, 0, 0, 1, 0, 0, 1, 0}},
        {6, {1, 1, 0, 0, 1, 1, 0, 0, 1}}, {7, {1, 1, 0, 0, 1, 1, 0, 0, 0}}, {-1, {1, 1, 0, 0, 1, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Mfd g;
        g.set_int("FUEL_TANK_SELECTOR", c.selector).show_page(1);
        for (size_t i = 0; i < std::size(symbols); ++i)
            EXPECT_EQ(g.image(symbols[i]), c.lit[i]) << "selector " << c.selector << " symbol " << symbols[i];
    }
}

TEST(MfdFuel, SelectorAndCrossfeedAreReadFromTheFirstFourBytes) {
    // Whatever the other four bytes hold, the selector reads 2 and the crossfeed 1.
    Mfd g;
    auto raw = [](int32_t v) {
        // Every byte is filled with 0xA5 before only the int member is written, so the remaining
        // bytes keep the filler value.
        tarvik::TokenValue t{};
        for (auto& b : t.bytes) b = 0xA5;
        t.i = v;
        return t;
    };
    g.vars().set_raw(tarvik::FUEL_TANK_SELECTOR, raw(2));
    g.vars().set_raw(tarvik::FUEL_CROSSFEED, raw(1));
    g.show_page(1);
    // These three images match selector 2 in the pump table above, and the forward valve matches
    // crossfeed 1.
    EXPECT_EQ(g.image(PUMP_L_LOWER), 1);
    EXPECT_EQ(g.image(PUMP_L_UPPER), 0);
    EXPECT_EQ(g.image(FEED_UPPER_R), 0);
    EXPECT_EQ(g.image(CROSSFEED_FWD), 1);
}

// Crossfeed 1 opens the forward valve and 2 the aft one; 0, 3 and negative values show both
// closed.
TEST(MfdFuel, CrossfeedAndEngineValves) {
    const struct {
        int32_t crossfeed;
        int fwd, aft;
    } crossfeed[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}, {-2, 0, 0}};
    for (const auto& c : crossfeed) {
        Mfd g;
        g.set_int("FUEL_CROSSFEED", c.crossfeed).show_page(1);
        EXPECT_EQ(g.image(CROSSFEED_FWD), c.fwd) << c.crossfeed;
        EXPECT_EQ(g.image(CROSSFEED_AFT), c.aft) << c.crossfeed;
    }
    const struct {
        double control;
        int image;
    } valves[] = {{0.0, 0}, {1.0, 1}, {0.5, 1}, {-1.0, 1}, {NaN, 1}};
    // Only a control of exactly 0.0 shows the closed valve; NaN, fractions and negatives all show
    // it open. The right engine is held at 0 to show that its valve stays closed.
    for (const auto& v : valves) {
        Mfd g;
        g.set("ENGINE1_FUEL_CONTROL", v.control).set("ENGINE2_FUEL_CONTROL", 0.0).show_page(1);
        EXPECT_EQ(g.image(FUEL_VALVE_L), v.image) << v.control;
        EXPECT_EQ(g.image(FUEL_VALVE_R), 0);
    }
}

// A source of 11656.875 reads 3000, so 11656 gives 2999.77, truncated to 2999. The centre readout
// is the higher side, so 5000 and 4000 give 1286, 1029 and 1286.
TEST(MfdHydraulic, PressuresAndTheirHigherOne) {
    const struct {
        double left, right;
        const char *l, *r, *c;
    } cases[] = {
        {11656.875, 0, "3000", "   0", "3000"},
        {11656, 11657, "2999", "3000", "3000"},
        {0, 0, "   0", "   0", "   0"},
        {5000, 4000, "1286", "1029", "1286"},
    };
    for (const auto& c : cases) {
        Mfd g;
        g.set("ENGINE1_HYDRAULIC_PRESSURE", c.left).set("ENGINE2_HYDRAULIC_PRESSURE", c.right).show_page(8);
        SCOPED_TRACE(c.left);
        EXPECT_EQ(g.text(HYD_L), c.l);
        EXPECT_EQ(g.text(HYD_R), c.r);
        EXPECT_EQ(g.text(HYD_C), c.c);
        // The status page shows the same three figures, though the hydraulic page was left.
        g.page_key(9);
        EXPECT_EQ(g.text(STATUS_L), c.l);
        EXPECT_EQ(g.text(STATUS_R), c.r);
        EXPECT_EQ(g.text(STATUS_C), c.c);
    }
}

TEST(MfdStatus, ShowsPressuresWithoutTheHydraulicPageEverShown) {
    Mfd g;
    g.set("ENGINE1_HYDRAULIC_PRESSURE", 11656.875).set("ENGINE2_HYDRAULIC_PRESSURE", 0).show_page(9);
    EXPECT_EQ(g.text(STATUS_L), "3000");
    EXPECT_EQ(g.text(STATUS_R), "   0");
    EXPECT_EQ(g.text(STATUS_C), "3000");
    // The status readouts are filled while the hydraulic readouts stay hidden, so they do not
    // depend on the hydraulic page being shown.
    EXPECT_TRUE(g.hidden(HYD_L));
}

TEST(MfdEngine, ValuesNoFlightProducesReadAsTheIntegerIndefinite) {
    // Huge, infinite and unknown values convert to the integer indefinite, whose tenths digit is 8,
    // through the bounded formatter; an N2 beyond the cap still draws the last dial image, an unknown
    // one none.
    const struct {
        double v;
        int dial;
    } cases[] = {{1e300, 27}, {-1e300, -1}, {std::numeric_limits<double>::infinity(), 27}, {NaN, -1}};
    for (const auto& c : cases) {
        Mfd g;
        // Each name feeds a readout on a different page: engine, fuel, flight-control and
        // hydraulic.
        for (const char* name : {"ENGINE1_N2", "ENGINE1_FUEL_FLOW", "ENGINE1_OIL_TEMPERATURE", "FUEL_QUANTITY_CENTER",
                                 "ENGINE1_HYDRAULIC_PRESSURE", "ELEVATOR_TRIM"})
            g.set(name, c.v);
        g.update();
        SCOPED_TRACE(c.v);
        // 1e300 and infinity count as past the cap and draw image 27; -1e300 and NaN draw none.
        EXPECT_EQ(g.image(N2_DIAL_L), c.dial);
        EXPECT_EQ(g.text(FF_L), "-2147483648");
        EXPECT_EQ(g.text(FF_TENTHS_L), "8");
        EXPECT_EQ(g.text(OIL_TEMP_L), "-2147483648");
        // Each page key runs a frame, so that page's readouts are computed from the same extreme
        // source.
        g.page_key(1);
        EXPECT_EQ(g.text(CENTRE), "-2147483648");
        EXPECT_EQ(g.text(TOTAL_FUEL_TENTHS), "8");
        g.page_key(2);
        EXPECT_EQ(g.text(STAB), "-2147483648");
        g.page_key(8);
        EXPECT_EQ(g.text(HYD_L), "-2147483648");
    }
}

}  // namespace
