// The display's engine half: pressure ratio, N1 and exhaust temperature dials and readouts, the thrust
// lever markers and REV labels, total air temperature and the anti-ice glyphs, from host values to
// image indexes, needle values and texts, including values no engine produces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eicas_fixture.h"

namespace {

using namespace eicas_test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
// A negative index, read as an unsigned 32-bit number: the dial draws nothing.
constexpr double MINUS_ONE_UNSIGNED = 4294967295.0;
constexpr double INDEFINITE_UNSIGNED = 2147483648.0;  // what NaN and out-of-range values truncate to

struct DialCase {
    double source;
    double index;  // the callback's value
    int image;     // the image drawn, -1 none
    const char* first;
    const char* second;
};

TEST(EicasEngines, PressureRatioDialAndReadout) {
    const DialCase cases[] = {
        {10240, 4, 4, "1", "000"},                     // EPR 1.0
        {15360, 15, 15, "1", "500"},                   // EPR 1.5
        {8192, 0, 0, "0", "800"},                      // EPR 0.8: the dial's zero
        {12902, 10, 10, "1", "259"},                   // 1.25996: readouts truncate
        {7792, 0, 0, "0", "760"},                      // 0.761: -0.88 truncates to image 0
        {7680, MINUS_ONE_UNSIGNED, -1, "0", "750"},     // 0.75, below 0.8 - 1/22.5: unsigned, no image
        {20935, 27, 27, "2", "044"},                   // just below 0.8 + 28/22.5
        {20936, 28, -1, "2", "044"},                   // from there up: no image
        {0, 4294967296.0 - 18, -1, "0", "000"},        // (0 - 0.8) x 22.5 = -18, as unsigned
        {NaN, INDEFINITE_UNSIGNED, -1, "-2147483648", "648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Eicas g;
        g.set("ENGINE1_PRESSURE_RATIO", c.source).set("ENGINE2_PRESSURE_RATIO", c.source).update();
        EXPECT_EQ(g.value(EPR1), c.index);
        EXPECT_EQ(g.image(EPR1), c.image);
        EXPECT_EQ(g.text(EPR1_UNITS), c.first);
        EXPECT_EQ(g.text(EPR1_THOUSANDTHS), c.second);
        EXPECT_EQ(g.value(EPR2), c.index);
        EXPECT_EQ(g.text(EPR2_UNITS), c.first);
        EXPECT_EQ(g.text(EPR2_THOUSANDTHS), c.second);
    }
}

TEST(EicasEngines, N1DialCapsAtTheLastImageWhileTheReadoutDoesNot) {
    const DialCase cases[] = {
        {0, 0, 0, "  0", "0"},
        {637.1, 0, 0, "  3", "8"},         // 3.888 percent: still image 0
        {637.2, 1, 1, "  3", "8"},         // 3.889: image 1
        {14000, 21, 21, " 85", "4"},       // 85.449 percent
        {17203.2, 27, 27, "105", "0"},     // 105 percent exactly: the factor gives 27, not 26
        {19661, 27, 27, "120", "0"},       // 120 percent: dial capped, readout not
        {-1000, MINUS_ONE_UNSIGNED, -1, " -6", "5"},    // -6.1 percent: tenths of -61 as unsigned, modulo 10
        {INF, 27, 27, "-2147483648", "8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Eicas g;
        g.set("ENGINE1_N1", c.source).set("ENGINE2_N1", c.source).update();
        EXPECT_EQ(g.value(N1_1), c.index);
        EXPECT_EQ(g.image(N1_1), c.image);
        EXPECT_EQ(g.text(N1_1_WHOLE), c.first);
        EXPECT_EQ(g.text(N1_1_TENTHS), c.second);
        EXPECT_EQ(g.value(N1_2), c.index);
        EXPECT_EQ(g.text(N1_2_WHOLE), c.first);
        EXPECT_EQ(g.text(N1_2_TENTHS), c.second);
    }
}

TEST(EicasEngines, ExhaustTemperatureCappedAt999) {
    const double per_degree = 16384.0 / 860.0;
    const DialCase cases[] = {
        {0, 0, 0, "  0", ""},
        {36.99 * per_degree, 0, 0, " 36", ""},
        {37.01 * per_degree, 1, 1, " 37", ""},
        {650.5 * per_degree, 17, 17, "650", ""},
        {999.5 * per_degree, 27, 27, "999", ""},
        {1200 * per_degree, 27, 27, "999", ""},
        {INF, 27, 27, "999", ""},
        {-38 * per_degree, MINUS_ONE_UNSIGNED, -1, "-38", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Eicas g;
        g.set("ENGINE1_EGT", c.source).set("ENGINE2_EGT", c.source).update();
        EXPECT_EQ(g.value(EGT1), c.index);
        EXPECT_EQ(g.image(EGT1), c.image);
        EXPECT_EQ(g.text(EGT1_READOUT), c.first);
        EXPECT_EQ(g.value(EGT2), c.index);
        EXPECT_EQ(g.text(EGT2_READOUT), c.first);
    }
}

TEST(EicasEngines, ThrustLeverMarkersAndReverseLabels) {
    const struct {
        double running, lever;
        double marker;
        const char* rev;
    } cases[] = {
        {1, 0, 0, "   "},      {1, 8192, 50, "   "},    {1, 16384, 100, "   "},
        {1, -2048, 50, "REV"}, {1, -4096, 100, "REV"},  {1, 20000, 20000 * 100.0 / 16384, "   "},
        {0, 8192, -25, "   "},  // a stopped engine parks its marker at the dial's zero
        {0, -2048, -25, "REV"},  // but the label follows the lever
        {0.5, 8192, 50, "   "},  // any flag but exactly 0 counts as running
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.running << " " << c.lever);
        Eicas g;
        g.set("ENGINE1_RUNNING", c.running).set("ENGINE1_THROTTLE_LEVER", c.lever);
        g.set("ENGINE2_RUNNING", c.running).set("ENGINE2_THROTTLE_LEVER", c.lever).update();
        EXPECT_EQ(g.value(LEVER1), c.marker);
        EXPECT_EQ(g.text(REV1), c.rev);
        EXPECT_EQ(g.value(LEVER2), c.marker);
        EXPECT_EQ(g.text(REV2), c.rev);
    }
}

// Each engine's elements follow their own variables only.
TEST(EicasEngines, EnginesAreIndependent) {
    Eicas g;
    g.set("ENGINE1_RUNNING", 1).set("ENGINE1_THROTTLE_LEVER", -4096).set("ENGINE1_PRESSURE_RATIO", 15360);
    g.set("ENGINE1_N1", 16384).set("ENGINE1_EGT", 8192).update();
    EXPECT_EQ(g.value(LEVER1), 100);
    EXPECT_EQ(g.value(LEVER2), -25);
    EXPECT_EQ(g.text(REV1), "REV");
    EXPECT_EQ(g.text(REV2), "   ");
    EXPECT_EQ(g.text(EPR1_THOUSANDTHS), "500");
    EXPECT_EQ(g.text(EPR2_THOUSANDTHS), "000");
    EXPECT_EQ(g.text(N1_1_WHOLE), "100");
    EXPECT_EQ(g.text(N1_2_WHOLE), "  0");
    EXPECT_EQ(g.text(EGT1_READOUT), "430");
    EXPECT_EQ(g.text(EGT2_READOUT), "  0");
}

// The marker turns towards a new value by at most 10 degrees per update.
TEST(EicasEngines, MarkerTurnsAtMostTenDegreesPerUpdate) {
    Eicas g;
    g.update();
    const double parked = g.element(LEVER1).needle_angle;
    EXPECT_NEAR(parked, 0.0, 1e-9);  // -25: the point (38,20), straight right of the pivot
    g.set("ENGINE1_RUNNING", 1).set("ENGINE1_THROTTLE_LEVER", 16384).update();
    EXPECT_NEAR(g.element(LEVER1).needle_angle, parked + 10.0, 1e-9);
    g.update(40);
    const double full = std::atan2(3.0 - 20, 3.0 - 19) * 180 / M_PI + 360.0;  // the point (3,3)
    EXPECT_NEAR(g.element(LEVER1).needle_angle, full, 1e-9);
}

TEST(EicasEngines, TotalAirTemperature) {
    const struct {
        double source;
        const char* text;
        double value;
    } cases[] = {
        {0, "+0", 0},          {0.05, "+12", 12.8},   {0.0625, "+16", 16},  {-0.05, "-12", -12.8},
        {1, "+99", 99},        {-1, "-99", -99},      {INF, "+99", 99},     {-INF, "-99", -99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Eicas g;
        g.set("TOTAL_AIR_TEMPERATURE", c.source).update();
        EXPECT_EQ(g.text(TAT), c.text);
    }
}

TEST(EicasEngines, AntiIceGlyphShowsUnlessTheSwitchIsExactlyOne) {
    const struct {
        double engine1, engine2;
        int glyph1, glyph2;
    } cases[] = {{0, 0, 0, 0}, {1, 0, -1, 0}, {0, 1, 0, -1}, {1, 1, -1, -1}, {2, 0.5, 0, 0}};
    for (const auto& c : cases) {
        Eicas g;
        g.set("ENGINE1_ANTI_ICE", c.engine1).set("ENGINE2_ANTI_ICE", c.engine2).update();
        EXPECT_EQ(g.image(ANTI_ICE1), c.glyph1) << c.engine1;
        EXPECT_EQ(g.image(ANTI_ICE2), c.glyph2) << c.engine2;
    }
}

}  // namespace
