// The flight display's attitude group: sphere, bank pointer, flight director bars and switch.
#include <gtest/gtest.h>

#include "pfd_fixture.h"

namespace {

using namespace pfd_test;

// Pitch moves the sphere only up to 45 either way. The bank angle is passed on whole, even at
// -179.
TEST(PfdAttitude, SphereStopsAtFortyFiveDegreesAndTurnsWithTheFullBank) {
    const struct {
        double pitch, bank, y, angle;
    } cases[] = {{10, 20, 10, 20}, {60, 80, 45, 80}, {-60, -80, -45, -80}, {45, -179, 45, -179}};
    for (auto c : cases) {
        Pfd g;
        g.set("PITCH_ATTITUDE", c.pitch).set("BANK_ATTITUDE", c.bank).update();
        EXPECT_EQ(g.y(SPHERE), c.y) << "pitch " << c.pitch;
        EXPECT_EQ(g.angle(SPHERE), c.angle) << "bank " << c.bank;
    }
}

// The pointer's value is clamped to 60 degrees either way, while smaller banks pass unchanged.
TEST(PfdAttitude, BankPointerStopsAtTheSixtyDegreeMarks) {
    const struct {
        double bank, value;
    } cases[] = {{0, 0}, {25, 25}, {80, 60}, {-80, -60}};
    for (auto c : cases) {
        Pfd g;
        g.set("BANK_ANGLE", c.bank).update();
        EXPECT_EQ(g.value(BANK_POINTER), c.value) << "bank " << c.bank;
    }
    // At 80 degrees the first frame already points at the 60-degree mark (98,61), seen from (68,79).
    Pfd g;
    g.set("BANK_ANGLE", 80).update();
    const double expected = std::atan2(61.0 - 79.0, 98.0 - 68.0) * 180.0 / M_PI;
    // std::remainder folds the difference into -180..180, so a needle angle that is a full turn
    // away from the expected one still passes.
    EXPECT_NEAR(std::remainder(g.element(BANK_POINTER).needle_angle - expected, 360.0), 0.0, 1e-6);
}

// The director starts off. Its bars stay hidden at 0 even with pitch and a selected heading set.
TEST(PfdAttitude, SwitchTogglesTheDirectorAndBothBars) {
    Pfd g;
    g.set("PITCH_ATTITUDE", 5).set("AUTOPILOT_SELECTED_HEADING", 90).update();
    EXPECT_TRUE(g.hidden(FD_PITCH));
    EXPECT_TRUE(g.hidden(FD_ROLL));
    EXPECT_EQ(g.image(FD_SWITCH), 0);
    EXPECT_EQ(g.y(FD_PITCH), 0);
    EXPECT_EQ(g.x(FD_ROLL), 0);

    // flight_director_on is a click on the switch area, not a setter, so each call toggles the
    // director.
    g.flight_director_on().update();
    EXPECT_FALSE(g.hidden(FD_PITCH));
    EXPECT_FALSE(g.hidden(FD_ROLL));
    EXPECT_EQ(g.image(FD_SWITCH), 1);

    g.flight_director_on().update();  // a second click turns it off again
    EXPECT_TRUE(g.hidden(FD_PITCH));
    EXPECT_TRUE(g.hidden(FD_ROLL));
    EXPECT_EQ(g.image(FD_SWITCH), 0);
    EXPECT_TRUE(g.take_events().empty());
}

// On the ground the bar is -(pitch + 8) x 13 / 8, which gives 0 at -8, -13 at 0 and 6.5 at -12;
// the speeds are ignored. In the air it moves 0.2 px per knot of airspeed minus selected speed, so
// 10 kt slow gives 2. It stops at 3 below and 13 above. With no selected speed it reads 0.
// ON_GROUND 0.5 takes the airborne path.
TEST(PfdAttitude, PitchBarOnTheGroundAndInTheAir) {
    const struct {
        const char* what;
        double on_ground, pitch, airspeed, selected, y;
    } cases[] = {
        {"take-off attitude on the ground", 1, -8, 0, 0, 0},
        {"level on the ground: 13 px above", 1, 0, 0, 0, -13},
        {"nose up past the target on the ground", 1, -12, 100, 160, 6.5},
        {"airborne with no selected speed", 0, 3, 250, 0, 0},
        {"40 kt slow sinks only 3 px", 0, 3, 210, 250, 3},
        {"10 kt slow", 0, 3, 240, 250, 2},
        {"10 kt fast", 0, 3, 260, 250, -2},
        {"far too fast rises at most 13 px", 0, 3, 400, 250, -13},
        {"ON_GROUND 0.5 counts as airborne", 0.5, 3, 260, 250, -2},
    };
    for (auto c : cases) {
        Pfd g;
        g.flight_director_on();
        g.set("ON_GROUND", c.on_ground).set("PITCH_ATTITUDE", c.pitch).set("AIRSPEED", c.airspeed);
        g.set("AUTOPILOT_SELECTED_AIRSPEED", c.selected);
        // The bar reads the speeds the tape and the selected speed readout store later in the walk.
        g.update(2);
        EXPECT_NEAR(g.y(FD_PITCH), c.y, 1e-9) << c.what;
        EXPECT_FALSE(g.hidden(FD_PITCH)) << c.what;
    }
}

// The commanded bank is 1.7 x (heading - selected), wrapped to the short way round and clamped to
// 23 degrees. The bar's x is (bank - commanded) x 12 / 23, with the bank folded into -180..180,
// and it is clamped to 12 px. For example, 90 against 100 commands -17, giving 17 x 12 / 23 px.
TEST(PfdAttitude, RollBarSteersTowardTheSelectedHeading) {
    const struct {
        const char* what;
        double heading, selected, bank, x;
    } cases[] = {
        {"on heading, wings level", 100, 100, 0, 0},
        {"10 degrees to go: commanded bank -17", 90, 100, 0, 17 * 12.0 / 23},
        {"holding the commanded bank centres the bar", 90, 100, -17, 0},
        {"error wraps: 350 to 10 is -20, clamped to -23", 350, 10, 0, 12},
        {"error wraps the other way: 10 to 350", 10, 350, 0, -12},
        {"bank reported as 350 reads -10", 100, 100, 350, 10 * -12.0 / 23},
        {"bank 360 reads 0", 100, 100, 360, 0},
        {"a large bank error stops at 12 px", 100, 100, 30, 12},
        {"half the clamp", 100, 105, 0, 8.5 * 12.0 / 23},
    };
    for (auto c : cases) {
        Pfd g;
        g.flight_director_on();
        g.set("HEADING", c.heading).set("AUTOPILOT_SELECTED_HEADING", c.selected).set("BANK_ATTITUDE", c.bank);
        g.update(2);
        EXPECT_NEAR(g.x(FD_ROLL), c.x, 1e-9) << c.what;
    }
}

TEST(PfdAttitude, DirectorBarsUseThePreviousFramesHeadingAndSpeeds) {
    Pfd g;
    g.flight_director_on();
    g.set("ON_GROUND", 0).set("HEADING", 90).set("AUTOPILOT_SELECTED_HEADING", 90);
    g.set("AIRSPEED", 260).set("AUTOPILOT_SELECTED_AIRSPEED", 250);
    // First frame: the heading and speeds are still the initial 0.0 when the bars run.
    g.update();
    EXPECT_EQ(g.x(FD_ROLL), 12);  // heading 0 against 90: full command
    EXPECT_EQ(g.y(FD_PITCH), 0);  // no selected speed yet
    // By the second frame the bars read the values stored during the first one.
    g.update();
    EXPECT_EQ(g.x(FD_ROLL), 0);
    EXPECT_NEAR(g.y(FD_PITCH), -2, 1e-9);
}

}  // namespace
