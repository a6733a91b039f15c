// The pages of moving marks and switching symbols: flight controls, electrical, gear and doors.
#include <gtest/gtest.h>

#include "mfd_fixture.h"

namespace {

using namespace mfd_test;

// Pixels a slider's mark stands from its rest position, as the host draws it.
double shift_y(Mfd& g, El e) {
    // The y value is in the variable's own units; multiplying it by the slider record's y scale
    // gives the pixel shift that the cases below compare. This only works on elements whose record
    // really is a tarvik::Slider.
    const auto& s = *reinterpret_cast<const tarvik::Slider*>(g.element(e).element);
    return g.y(e) * s.y.scale;
}

// The shift is linear in the position: 16384 moves a mark 11 px and -8192 moves it 5.5 px the
// other way. Left and right marks always move in opposite directions. At 250 knots and below, both
// ailerons and flaperons move. From 250.5 knots on, the aileron marks rest at 0 while the
// flaperons still follow.
TEST(MfdFlightControls, AileronMarksRestAbove250Knots) {
    const struct {
        double airspeed, aileron;
        double left_aileron, left_flaperon, right_aileron, right_flaperon;  // px, down positive
    } cases[] = {
        {200, 16384, 11, 11, -11, -11},
        {250, 16384, 11, 11, -11, -11},
        {250.5, 16384, 0, 11, 0, -11},
        {400, -8192, 0, -5.5, 0, 5.5},
        {0, -16384, -11, -11, 11, 11},
    };
    for (const auto& c : cases) {
        Mfd g;
        // A fresh Mfd for each case means no position or page carries over. show_page(2) is
        // needed, because off its page an aileron mark reads 0 whatever the airspeed.
        g.set("AIRSPEED", c.airspeed).set("AILERON_POSITION", c.aileron).show_page(2);
        SCOPED_TRACE(std::to_string(c.airspeed) + " kt");
        EXPECT_DOUBLE_EQ(shift_y(g, AILERON_L), c.left_aileron);
        EXPECT_DOUBLE_EQ(shift_y(g, FLAPERON_L), c.left_flaperon);
        EXPECT_DOUBLE_EQ(shift_y(g, AILERON_R), c.right_aileron);
        EXPECT_DOUBLE_EQ(shift_y(g, FLAPERON_R), c.right_flaperon);
    }
}

// A positive elevator moves both marks up (-11 px at 16384). The rudder moves sideways and is also
// linear: 16384 gives 14 px and 8192 gives 7 px.
TEST(MfdFlightControls, ElevatorAndRudderMarks) {
    const struct {
        double elevator, rudder;
        double elevator_px, rudder_px;
    } cases[] = {{16384, 16384, -11, 14}, {-16384, -16384, 11, -14}, {0, 8192, 0, 7}};
    for (const auto& c : cases) {
        Mfd g;
        g.set("ELEVATOR_POSITION", c.elevator).set("RUDDER_POSITION", c.rudder).show_page(2);
        EXPECT_DOUBLE_EQ(shift_y(g, ELEVATOR_L), c.elevator_px);
        EXPECT_DOUBLE_EQ(shift_y(g, ELEVATOR_R), c.elevator_px);  // both marks move together
        const auto& s = *reinterpret_cast<const tarvik::Slider*>(g.element(RUDDER).element);
        // The rudder mark slides along x, so it uses the x value and the slider's x scale.
        EXPECT_DOUBLE_EQ(g.x(RUDDER) * s.x.scale, c.rudder_px);
    }
}

TEST(MfdFlightControls, MarksWhileTheirPageIsHidden) {
    // Hidden aileron marks return 0; the others keep the value they would show.
    Mfd g;
    g.set("AILERON_POSITION", 16384).set("ELEVATOR_POSITION", 4096).set("AIRSPEED", 100).show_page(2);
    g.page_key(0);
    // The elevator is changed only after the page is left, to show that a hidden mark still tracks
    // its variable.
    g.set("ELEVATOR_POSITION", 8192).update();
    EXPECT_TRUE(g.hidden(AILERON_L));
    EXPECT_EQ(g.y(AILERON_L), 0.0);
    EXPECT_EQ(g.y(AILERON_R), 0.0);
    // These are raw y values, not pixels: the flaperon keeps the full 16384 it was given.
    EXPECT_EQ(g.y(FLAPERON_L), 16384.0);
    EXPECT_EQ(g.y(ELEVATOR_L), 8192.0);  // kept on every update, before the gate
    EXPECT_EQ(g.y(ELEVATOR_R), 8192.0);
    EXPECT_EQ(g.value(SPOILERS), -1.0);
}

// The trim maps -16384..16384 onto 0..15 and cuts off rather than rounds. For example, 2000 gives
// 18384 / 32768 * 15 = 8.41, so the text is " 8" and "4". The whole part is padded to two
// characters.
TEST(MfdFlightControls, StabilizerTrim) {
    const struct {
        double trim;
        const char *whole, *tenths;
    } cases[] = {{-16384, " 0", "0"}, {0, " 7", "5"}, {16384, "15", "0"}, {2000, " 8", "4"}, {-16000, " 0", "1"}};
    for (const auto& c : cases) {
        Mfd g;
        g.set("ELEVATOR_TRIM", c.trim).show_page(2);
        EXPECT_EQ(g.text(STAB), c.whole) << c.trim;
        EXPECT_EQ(g.text(STAB_TENTHS), c.tenths) << c.trim;
    }
}

TEST(MfdFlightControls, Spoilers) {
    const struct {
        double position;
        int image;
    } cases[] = {{0, 0}, {1, 1}, {16380, 1}, {16381, 2}, {16384, 2}, {-5, 1}};
    for (const auto& c : cases) {
        Mfd g;
        g.set("SPOILERS_POSITION", c.position).show_page(2);
        EXPECT_EQ(g.image(SPOILERS), c.image) << c.position;
    }
}

TEST(MfdGear, DoorsOpenInsideTheirWindows) {
    const struct {
        const char* var;
        El door;
        double position;
        int image;  // 1 open, 0 CLOSED
    } cases[] = {
        {"GEAR_POSITION_NOSE", DOOR_NOSE, 3999, 0},   {"GEAR_POSITION_NOSE", DOOR_NOSE, 4000, 1},
        {"GEAR_POSITION_NOSE", DOOR_NOSE, 12383, 1},  {"GEAR_POSITION_NOSE", DOOR_NOSE, 12384, 0},
        {"GEAR_POSITION_LEFT", DOOR_LEFT, 1999, 0},   {"GEAR_POSITION_LEFT", DOOR_LEFT, 2000, 1},
        {"GEAR_POSITION_LEFT", DOOR_LEFT, 14383, 1},  {"GEAR_POSITION_LEFT", DOOR_LEFT, 14384, 0},
        {"GEAR_POSITION_RIGHT", DOOR_RIGHT, 0, 0},    {"GEAR_POSITION_RIGHT", DOOR_RIGHT, 1, 1},
        {"GEAR_POSITION_RIGHT", DOOR_RIGHT, 16382, 1}, {"GEAR_POSITION_RIGHT", DOOR_RIGHT, 16383, 0},
        {"GEAR_POSITION_RIGHT", DOOR_RIGHT, 16384, 0},
    };
    for (const auto& c : cases) {
        Mfd g;
        g.set(c.var, c.position).show_page(4);
        EXPECT_EQ(g.image(c.door), c.image) << c.var << " " << c.position;
    }
}

TEST(MfdElectrical, GeneratorControlsAndBackupBus) {
    const struct {
        int32_t left, right;
        int left_image, right_image, backup;
    } cases[] = {
        {2, 2, 1, 1, 0}, {0, 2, 0, 1, 1}, {2, 1, 1, 0, 1}, {1, 0, 0, 0, 1}, {3, 2, 0, 1, 1},
    };
    for (const auto& c : cases) {
        Mfd g;
        g.set_int("ENGINE1_STARTER_SWITCH", c.left).set_int("ENGINE2_STARTER_SWITCH", c.right).show_page(3);
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.right));
        EXPECT_EQ(g.image(GEN_CTRL_L), c.left_image);
        EXPECT_EQ(g.image(GEN_CTRL_R), c.right_image);
        EXPECT_EQ(g.image(BACKUP_BUS), c.backup);
    }
}

TEST(MfdDoors, OpenOnlyWhileParkedOnTheGround) {
    const struct {
        double on_ground, strobes, engine1, engine2;
        int image;  // 0 parked with doors open, 1 closed
    } cases[] = {
        {1, 0, 0, 0, 0}, {1, 1, 0, 0, 1}, {1, 0, 1, 0, 1}, {1, 0, 0, 1, 1}, {0, 0, 0, 0, 1}, {0.5, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        Mfd g;
        g.set("ON_GROUND", c.on_ground).set("STROBE_LIGHTS", c.strobes);
        g.set("ENGINE1_RUNNING", c.engine1).set("ENGINE2_RUNNING", c.engine2).show_page(7);
        EXPECT_EQ(g.image(DOORS), c.image) << c.on_ground << " " << c.strobes << " " << c.engine1 << " " << c.engine2;
    }
}

TEST(MfdSystems, SymbolsDrawNothingOffTheirPage) {
    Mfd g;
    // No page is selected, so the display stays on the engine page and every symbol of the other
    // pages reads -1 while hidden.
    g.set_int("ENGINE1_STARTER_SWITCH", 2).set("GEAR_POSITION_NOSE", 8000).set("ON_GROUND", 1).update();
    for (El e : {SPOILERS, DOOR_NOSE, DOOR_LEFT, DOOR_RIGHT, GEN_CTRL_L, GEN_CTRL_R, BACKUP_BUS, DOORS}) {
        EXPECT_TRUE(g.hidden(e)) << e;
        EXPECT_EQ(g.value(e), -1.0) << e;
    }
}

}  // namespace
