// The display's system half: the gear and flap state machines with their blanking delays, the flap
// bar, total fuel, the autobrake with its selector clicks and brake events, and the alert messages;
// and the flap bar and the dials as the compositor draws them against their artwork.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "art/palette.h"
#include "eicas_fixture.h"
#include "host/compositor.h"

namespace {

using namespace eicas_test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr uint32_t KEY_BRAKES_SET = 0x10034;
constexpr int DOWN = 0, IN_TRANSIT = 1, UP = 2, BLANK = 3;

// [SECTION] Gear

TEST(EicasGear, DownLockedOnlyWhenAllThreeAreExactly16383) {
    const struct {
        double nose, left, right;
        int image;
    } cases[] = {
        {16383, 16383, 16383, DOWN},       {16384, 16383, 16383, IN_TRANSIT}, {16383, 16384, 16383, IN_TRANSIT},
        {16383, 16383, 16384, IN_TRANSIT}, {16383, 16383, 8000, IN_TRANSIT},  {1, 0, 0, IN_TRANSIT},
        {NaN, 16383, 16383, IN_TRANSIT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nose << " " << c.left << " " << c.right);
        Eicas g;
        g.gear(c.nose, c.left, c.right).update();
        EXPECT_EQ(g.image(GEAR), c.image);
        EXPECT_FALSE(g.hidden(GEAR_LABEL));
        EXPECT_EQ(g.text(GEAR_LABEL), "GEAR");
    }
}

TEST(EicasGear, RetractionShowsUpThenBlanksAfterMoreThan100Ticks) {
    Eicas g;
    g.tick(0).gear(16383, 16383, 16383).update();
    EXPECT_EQ(g.image(GEAR), DOWN);
    g.tick(50).gear(9000, 8000, 8500).update();
    EXPECT_EQ(g.image(GEAR), IN_TRANSIT);
    g.tick(500).gear(0, 0, 0).update();
    EXPECT_EQ(g.image(GEAR), UP);
    EXPECT_FALSE(g.hidden(GEAR_LABEL));
    g.tick(600).update();  // 100 ticks: not yet
    EXPECT_EQ(g.image(GEAR), UP);
    g.tick(601).update();
    EXPECT_EQ(g.image(GEAR), BLANK);
    EXPECT_TRUE(g.hidden(GEAR_LABEL));
    EXPECT_EQ(g.text(GEAR_LABEL), "GEAR");  // the text stays as it was
    g.tick(5000).update();
    EXPECT_EQ(g.image(GEAR), BLANK);

    // Lowering again: the hatched box and the label come back, then DOWN when locked.
    g.tick(5001).gear(10, 0, 0).update();
    EXPECT_EQ(g.image(GEAR), IN_TRANSIT);
    EXPECT_FALSE(g.hidden(GEAR_LABEL));
    g.gear(16383, 16383, 16383).update();
    EXPECT_EQ(g.image(GEAR), DOWN);
}

// Without a transit seen, all-up keeps the DOWN state: a gauge loaded with the gear up, or gear that
// jumps from down to up within one update, shows DOWN until a gear moves.
TEST(EicasGear, AllUpWithoutTransitStaysDown) {
    Eicas g;
    g.tick(0).update();
    EXPECT_EQ(g.image(GEAR), DOWN);
    g.tick(1000).update();
    EXPECT_EQ(g.image(GEAR), DOWN);
    EXPECT_FALSE(g.hidden(GEAR_LABEL));

    Eicas h;
    h.tick(0).gear(16383, 16383, 16383).update();
    h.tick(10).gear(0, 0, 0).update(3);
    h.tick(500).update();
    EXPECT_EQ(h.image(GEAR), DOWN);
}

// The timer runs from the tick of the update that first saw all gear up: a tick counter that jumps
// back (a reloaded flight) gives a negative difference and no blanking.
TEST(EicasGear, UpTimeIsTheTickOfTheFirstAllUpUpdate) {
    Eicas g;
    g.tick(1000).gear(5, 5, 5).update();
    g.tick(1200).gear(0, 0, 0).update();
    g.tick(1250).update();
    EXPECT_EQ(g.image(GEAR), UP);
    g.tick(1301).update();
    EXPECT_EQ(g.image(GEAR), BLANK);

    Eicas h;
    h.tick(1000).gear(5, 5, 5).update();
    h.tick(1200).gear(0, 0, 0).update();
    h.tick(0).update(5);
    EXPECT_EQ(h.image(GEAR), UP);
}

// [SECTION] Flaps

TEST(EicasFlaps, DetentImageFollowsTheLever) {
    const struct {
        double lever;
        int image;
    } cases[] = {{0, 0}, {2045, 0}, {2046, 1}, {4092, 2}, {8184, 4}, {14322, 7}, {16383, 8}, {18413, 8}, {18414, -1},
                 {-1, 0}, {-2046, -1}};  // below 0: truncated towards zero, then unsigned
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lever);
        Eicas g;
        g.tick(0).set("FLAPS_LEVER_POSITION", c.lever).set("FLAPS_POSITION", 100).update(2);
        EXPECT_EQ(g.image(FLAPS), c.image);
    }
}

TEST(EicasFlaps, BarShowsTheSurfacePosition) {
    const struct {
        double position, y;
    } cases[] = {{0, 16382}, {8191, 8191}, {16382, 0}, {16383, -1}};
    for (const auto& c : cases) {
        Eicas g;
        g.set("FLAPS_POSITION", c.position).update();
        EXPECT_EQ(g.y(FLAP_BAR), c.y) << c.position;
    }
}

TEST(EicasFlaps, BlanksMoreThan100TicksAfterTheFlapsAreUp) {
    Eicas g;
    // Loaded with the flaps up: the delay runs from tick 0.
    g.tick(100).update();
    EXPECT_EQ(g.image(FLAPS), 0);
    g.tick(101).update();
    EXPECT_EQ(g.image(FLAPS), -1);

    // Any movement brings it back, one update late: the bar below copies the position for the next.
    g.tick(200).set("FLAPS_LEVER_POSITION", 8184).set("FLAPS_POSITION", 30).update();
    EXPECT_EQ(g.image(FLAPS), -1);
    g.tick(201).update();
    EXPECT_EQ(g.image(FLAPS), 4);

    // Back at exactly 0: the delay restarts at the update that sees it.
    g.tick(300).set("FLAPS_LEVER_POSITION", 0).set("FLAPS_POSITION", 0.5).update(3);
    EXPECT_EQ(g.image(FLAPS), 0);
    g.tick(400).set("FLAPS_POSITION", 0).update();  // the bar copies 0
    g.tick(450).update();                           // the indication sees it: stamped 450
    g.tick(550).update();
    EXPECT_EQ(g.image(FLAPS), 0);
    g.tick(551).update();
    EXPECT_EQ(g.image(FLAPS), -1);
}

// [SECTION] Total fuel

TEST(EicasFuel, ThousandsOfPoundsFromTheThreeTanks) {
    const struct {
        double right, left, centre;
        const char* text;
        double value;
    } cases[] = {
        {10000, 10000, 5000, "165.0", 165.0},
        {0, 0, 0, "0.0", 0.0},
        {1000, 0, 0, "6.6", 6.6},
        {0, 0, 1e7, "66000.0", 66000.0},
    };
    for (const auto& c : cases) {
        Eicas g;
        g.set("FUEL_QUANTITY_RIGHT_MAIN", c.right).set("FUEL_QUANTITY_LEFT_MAIN", c.left);
        g.set("FUEL_QUANTITY_CENTER", c.centre).update();
        EXPECT_EQ(g.text(FUEL), c.text);
    }
}

// [SECTION] Autobrake

TEST(EicasAutobrake, RejectedTakeOffBrakesWhileEngineOneIsInReverseAndDisarmsAirborne) {
    Eicas g;
    g.click(KNOB_RTO);  // before the first update: the ground is assumed
    g.set("ON_GROUND", 1).set("AIRSPEED", 120).both_engines_running().update();
    EXPECT_EQ(g.image(KNOB), 1);
    EXPECT_EQ(g.image(MSG_AUTOBRAKE), 0);  // AUTO BRAKE RTO
    EXPECT_TRUE(g.take_events().empty());

    g.set("ENGINE2_THROTTLE_LEVER", -4096).update(2);  // engine 2's lever alone does nothing
    EXPECT_TRUE(g.take_events().empty());

    g.set("ENGINE1_THROTTLE_LEVER", -1).update(3);
    auto events = g.take_events();
    ASSERT_EQ(events.size(), 3u);
    for (const auto& e : events) {
        EXPECT_EQ(e.id, KEY_BRAKES_SET);
        EXPECT_EQ(e.parameter, 15000u);
    }

    // The lift-off update still brakes (the lever is read first), then the knob returns to OFF.
    g.set("ON_GROUND", 0).update();
    EXPECT_EQ(g.take_events().size(), 1u);
    EXPECT_EQ(g.image(KNOB), 0);
    EXPECT_EQ(g.image(MSG_AUTOBRAKE), -1);
    g.update(2);
    EXPECT_TRUE(g.take_events().empty());
}

TEST(EicasAutobrake, LandingBrakesFromTouchdownUntilBelow30Knots) {
    Eicas g;
    g.set("ON_GROUND", 0).set("AIRSPEED", 140).update();
    g.click(KNOB_LANDING).update(2);
    EXPECT_EQ(g.image(KNOB), 2);
    EXPECT_EQ(g.image(MSG_AUTOBRAKE), 1);  // AUTO BRAKE ON
    EXPECT_TRUE(g.take_events().empty());   // armed in the air: no braking yet

    g.set("ON_GROUND", 1).update(4);
    auto events = g.take_events();
    ASSERT_EQ(events.size(), 4u);
    for (const auto& e : events) {
        EXPECT_EQ(e.id, KEY_BRAKES_SET);
        EXPECT_EQ(e.parameter, 8000u);
    }
    g.set("AIRSPEED", 30).update();
    EXPECT_EQ(g.take_events().size(), 1u);
    EXPECT_EQ(g.image(KNOB), 2);
    g.set("AIRSPEED", 29.9).update();  // braked once more, then disarmed
    EXPECT_EQ(g.take_events().size(), 1u);
    EXPECT_EQ(g.image(KNOB), 0);
    EXPECT_EQ(g.image(MSG_AUTOBRAKE), -1);
    g.update(2);
    EXPECT_TRUE(g.take_events().empty());
}

TEST(EicasAutobrake, ClicksGuardedByTheGroundSeenAtTheLastUpdate) {
    const struct {
        double on_ground, airspeed;
        Point click;
        int knob;  // after the next update
    } cases[] = {
        {1, 0, KNOB_RTO, 1},        {0, 200, KNOB_RTO, 0},       // RTO only on the ground
        {0, 200, KNOB_LANDING, 2},  {1, 200, KNOB_LANDING, 0},   // landing only in the air
        {0, 20, KNOB_LANDING, 0},   // armed in the air below 30 knots: OFF at the next update
        {0.5, 200, KNOB_RTO, 0},    {0.5, 200, KNOB_LANDING, 0},  // neither exactly 1 nor 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on_ground << " " << c.airspeed << " " << c.click.x << "," << c.click.y);
        Eicas g;
        g.set("ON_GROUND", c.on_ground).set("AIRSPEED", c.airspeed).update();
        g.click(c.click).update();
        EXPECT_EQ(g.image(KNOB), c.knob);
    }
}

TEST(EicasAutobrake, OffAlwaysDisarms) {
    Eicas g;
    g.set("ON_GROUND", 1).update().click(KNOB_RTO).update();
    ASSERT_EQ(g.image(KNOB), 1);
    g.click(KNOB_OFF).update();
    EXPECT_EQ(g.image(KNOB), 0);

    g.set("ON_GROUND", 0).set("AIRSPEED", 150).update().click(KNOB_LANDING).update();
    ASSERT_EQ(g.image(KNOB), 2);
    g.click(KNOB_OFF).update();
    EXPECT_EQ(g.image(KNOB), 0);
    EXPECT_TRUE(g.take_events().empty());
}

// [SECTION] Alert messages

TEST(EicasAlerts, EachMessageFromItsVariable) {
    struct Case {
        const char* name;
        double value;
        El message;
        int image;
    };
    const Case cases[] = {
        {"STALL_WARNING", 1, MSG_STALL, 0},         {"STALL_WARNING", 0.99, MSG_STALL, -1},
        {"OVERSPEED_WARNING", 1, MSG_STALL, 1},     {"OVERSPEED_WARNING", 2, MSG_STALL, -1},
        {"ENGINE2_OIL_PRESSURE", 2999, MSG_OIL_R, 0}, {"ENGINE2_OIL_PRESSURE", 3000, MSG_OIL_R, -1},
        {"ENGINE1_OIL_PRESSURE", 2999, MSG_OIL_L, 0}, {"ENGINE1_OIL_PRESSURE", NaN, MSG_OIL_L, -1},
        {"SPOILERS_POSITION", 1, MSG_SPOILERS, 0},  {"SPOILERS_POSITION", 0, MSG_SPOILERS, -1},
        {"YAW_DAMPER", 0, MSG_YAW_DAMPER, 0},       {"YAW_DAMPER", 1, MSG_YAW_DAMPER, -1},
        {"PARKING_BRAKE", 1, MSG_PARK_BRAKE, 0},    {"PARKING_BRAKE", 0, MSG_PARK_BRAKE, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << "=" << c.value);
        Eicas g;
        g.set("ENGINE1_OIL_PRESSURE", 10000).set("ENGINE2_OIL_PRESSURE", 10000).set("YAW_DAMPER", 1);
        g.set(c.name, c.value).update();
        EXPECT_EQ(g.image(c.message), c.image);
    }
}

TEST(EicasAlerts, StallBeforeOverspeed) {
    Eicas g;
    g.set("STALL_WARNING", 1).set("OVERSPEED_WARNING", 1).update();
    EXPECT_EQ(g.image(MSG_STALL), 0);
    g.set("STALL_WARNING", 0).update();
    EXPECT_EQ(g.image(MSG_STALL), 1);
}

// The generator messages read the switches' 32-bit integers, whatever the other four bytes hold.
TEST(EicasAlerts, GeneratorMessagesCompareTheIntegerSwitch) {
    const struct {
        int32_t position;
        int image;
    } cases[] = {{0, 0}, {1, 0}, {2, -1}, {3, 0}};
    for (const auto& c : cases) {
        Eicas g;
        g.set_int("ENGINE1_STARTER_SWITCH", c.position).set_int("ENGINE2_STARTER_SWITCH", c.position).update();
        EXPECT_EQ(g.image(MSG_GEN_L), c.image) << c.position;
        EXPECT_EQ(g.image(MSG_GEN_R), c.image) << c.position;
    }
}

TEST(EicasAlerts, EngineShutdownWhileEitherEngineIsNotRunning) {
    const struct {
        double engine1, engine2;
        int image;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, -1}, {NaN, 1, -1}};
    for (const auto& c : cases) {
        Eicas g;
        g.set("ENGINE1_RUNNING", c.engine1).set("ENGINE2_RUNNING", c.engine2).update();
        EXPECT_EQ(g.image(MSG_ENG_SHUTDOWN), c.image) << c.engine1 << " " << c.engine2;
    }
}

// A cold aircraft on the ramp: every warning of a stopped aircraft shows, in its own row.
TEST(EicasAlerts, ColdAircraft) {
    Eicas g;
    g.set("ON_GROUND", 1).set("PARKING_BRAKE", 1).update();
    EXPECT_EQ(g.image(MSG_STALL), -1);
    EXPECT_EQ(g.image(MSG_ENG_SHUTDOWN), 0);
    EXPECT_EQ(g.image(MSG_OIL_R), 0);
    EXPECT_EQ(g.image(MSG_OIL_L), 0);
    EXPECT_EQ(g.image(MSG_GEN_R), 0);
    EXPECT_EQ(g.image(MSG_GEN_L), 0);
    EXPECT_EQ(g.image(MSG_SPOILERS), -1);
    EXPECT_EQ(g.image(MSG_YAW_DAMPER), 0);
    EXPECT_EQ(g.image(MSG_AUTOBRAKE), -1);
    EXPECT_EQ(g.image(MSG_PARK_BRAKE), 0);
    EXPECT_EQ(g.image(GEAR), DOWN);
}

// [SECTION] Drawing

host::Pixel pixel(art::Colour c) { return host::pixel_of_bgr(art::palette()[c]); }

// The flap bar's grey fills its window from the top in proportion to the flap position and reaches
// the detent mark the lever's image draws for that position.
TEST(EicasDrawing, FlapBarReachesTheDetentMark) {
    const host::Pixel bar = pixel(art::nearest(0xE3E3E3));
    for (int detent : {1, 3, 5, 6, 7, 8}) {
        SCOPED_TRACE(detent);
        const double units = detent == 8 ? 16383 : detent * 2046;
        Eicas g;
        g.set("FLAPS_LEVER_POSITION", units).set("FLAPS_POSITION", units).update(2);
        host::Framebuffer fb;
        host::render_gauge(g.gauge(), 0, fb);
        int grey_rows = 0;
        for (int y = 92; y < 92 + 36; ++y) grey_rows += fb.at_frame(119, y) == bar;
        EXPECT_NEAR(grey_rows, 36.0 * units / 16382, 1.0);
        EXPECT_EQ(fb.at_frame(119, 91 + grey_rows), bar);
        // The mark: green beside the slot at the row where the grey ends.
        EXPECT_EQ(fb.at_frame(124, 91 + grey_rows), pixel(art::GREEN));
    }
}

// Each dial image's pointer points where its index says: 8.5 degrees per image from 3 o'clock.
TEST(EicasDrawing, DialPointerTurnsWithTheImage) {
    const host::Pixel white = pixel(art::WHITE);
    for (double n1_percent : {0.0, 40.0, 80.0, 105.0}) {
        Eicas g;
        g.set("ENGINE1_N1", n1_percent * 163.84).update();
        host::Framebuffer fb;
        host::render_gauge(g.gauge(), 0, fb);
        const double a = g.image(N1_1) * 8.5 * M_PI / 180.0;
        for (double r : {4.0, 8.0, 11.0})
            EXPECT_EQ(fb.at_frame(static_cast<int>(std::floor(19.5 + r * std::cos(a))),
                                  static_cast<int>(std::floor(53.5 + r * std::sin(a)))),
                      white)
                << n1_percent << " percent, radius " << r;
    }
}

}  // namespace
