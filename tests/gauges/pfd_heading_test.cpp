// The flight display's heading, flight mode annunciations, localizer, glideslope and station data.
#include <gtest/gtest.h>

#include <cstring>

#include "pfd_fixture.h"
#include "tarvik/vars.h"

namespace {

using namespace pfd_test;

// The rose angle equals the heading exactly. The readout cuts the heading to whole degrees and
// zero-pads it to three digits, so 359.9 shows 359.
TEST(PfdHeading, RoseTurnsByTheHeadingAndTheReadoutTruncates) {
    const struct {
        double heading;
        const char* text;
    } cases[] = {{359.9, "359"}, {0.4, "000"}, {5, "005"}, {87.3, "087"}};
    for (auto c : cases) {
        Pfd g;
        g.set("HEADING", c.heading).update();
        EXPECT_EQ(g.angle(ROSE), c.heading);
        EXPECT_EQ(g.text(HEADING), c.text) << c.heading;
    }
}

// The autothrottle frame goes 1 for TO/GA, then 2 for Mach, then 3 for speed, each winning over
// the ones after it. Heading select gives roll 1 and shows nav armed (1) or approach armed (2).
// Without heading select, nav gives 2 and approach alone gives 3. Altitude hold gives pitch 1,
// with glideslope armed (1). Glideslope alone gives pitch 2. A hold counts as on only at exactly 1
// and as off only at exactly 0, so 0.5 or 2 leaves the dependent modes blank.
TEST(PfdModes, AnnunciationsFollowTheirPriorities) {
    const struct {
        const char* what;
        double toga, mach, spd, hdg, nav, apr, alt, gs;
        int autothrottle, roll, armed_roll, pitch, armed_pitch;
    } cases[] = {
        {"nothing engaged", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"TO/GA over Mach", 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"Mach over speed", 0, 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0},
        {"speed", 0, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0},
        {"heading select, approach armed", 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 2, 0, 0},
        {"heading select, nav armed", 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0},
        {"localizer active", 0, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0},
        {"nav over localizer", 0, 0, 0, 0, 1, 1, 0, 0, 0, 2, 0, 0, 0},
        {"altitude hold, glideslope armed", 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1},
        {"glideslope active", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0},
        {"heading hold 0.5 matches neither test", 0, 0, 0, 0.5, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {"altitude hold 0.5 matches neither test", 0, 0, 0, 0, 0, 0, 0.5, 1, 0, 0, 0, 0, 0},
        {"holds at 2.0 are not on", 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0},
    };
    for (auto c : cases) {
        Pfd g;
        g.set("AUTOTHROTTLE_TAKEOFF_GO_AROUND", c.toga).set("AUTOPILOT_MACH_HOLD", c.mach);
        g.set("AUTOPILOT_AIRSPEED_HOLD", c.spd).set("AUTOPILOT_HEADING_HOLD", c.hdg).set("AUTOPILOT_NAV_HOLD", c.nav);
        g.set("AUTOPILOT_APPROACH_HOLD", c.apr).set("AUTOPILOT_ALTITUDE_HOLD", c.alt);
        g.set("AUTOPILOT_GLIDESLOPE_HOLD", c.gs).update();
        EXPECT_EQ(g.image(AUTOTHROTTLE_MODE), c.autothrottle) << c.what;
        EXPECT_EQ(g.image(ROLL_MODE), c.roll) << c.what;
        EXPECT_EQ(g.image(ARMED_ROLL_MODE), c.armed_roll) << c.what;
        EXPECT_EQ(g.image(PITCH_MODE), c.pitch) << c.what;
        EXPECT_EQ(g.image(ARMED_PITCH_MODE), c.armed_pitch) << c.what;
    }
}

// Only exactly 1 shows the status. 0.5 blanks it like 0.
TEST(PfdModes, AutopilotStatus) {
    const struct {
        double master;
        const char* text;
    } cases[] = {{1, "A/P"}, {0, "   "}, {0.5, "   "}};
    for (auto c : cases) {
        Pfd g;
        g.set("AUTOPILOT_MASTER", c.master).update();
        EXPECT_EQ(g.text(AP_STATUS), c.text) << c.master;
    }
}

// To/from 0 hides the scale and pointer and shows cover frame 0. Any signal removes the cover and
// chooses a scale. Below 32 units of deviation the expanded scale (frame 1) is used and the
// pointer moves four times as far, so 31 gives 124 x 24 / 127 px. The triangle is frame 0 for 1,
// frame 1 for 2, and hidden for 3.
TEST(PfdNavigation, LocalizerScalePointerCoverAndToFrom) {
    const struct {
        int32_t to_from;
        double deviation;
        int scale;
        bool pointer_hidden;
        double pointer_px;
        int cover, triangle;
    } cases[] = {
        {0, 10, -1, true, 10 * 24.0 / 127, 0, -1},    // no signal: the cover in the scale's place
        {1, 31, 1, false, 124 * 24.0 / 127, -1, 0},   // expanded: 31 x 4, about 23.4 px
        {1, 32, 0, false, 32 * 24.0 / 127, -1, 0},    // back on the normal scale, about 6 px
        {2, -100, 0, false, -100 * 24.0 / 127, -1, 1},
        {2, -31.9, 1, false, -127.6 * 24.0 / 127, -1, 1},
        {3, 0, 1, false, 0, -1, -1},                  // a signal, neither TO nor FROM
    };
    for (auto c : cases) {
        Pfd g;
        g.set_int("NAV1_TO_FROM", c.to_from);
        g.set("NAV1_LOCALIZER_DEVIATION", c.deviation).update();
        EXPECT_EQ(g.image(LOC_SCALE), c.scale) << c.to_from << " " << c.deviation;
        EXPECT_EQ(g.hidden(LOC_POINTER), c.pointer_hidden) << c.to_from << " " << c.deviation;
        auto* pointer = reinterpret_cast<tarvik::Slider*>(g.element(LOC_POINTER).element);
        // The pointer's x is multiplied by the slider's own x scale to get pixels, so full
        // deflection of 127 gives 24 px.
        EXPECT_NEAR(g.x(LOC_POINTER) * pointer->x.scale, c.pointer_px, 1e-9) << c.deviation;
        EXPECT_EQ(g.image(LOC_COVER), c.cover) << c.to_from;
        EXPECT_EQ(g.image(TO_FROM), c.triangle) << c.to_from;
    }
}

// The remaining bytes stay 0xFF. The result matches a plain to/from of 2, so only the int field
// decides it.
TEST(PfdNavigation, ToFromIsReadFromTheFirstFourBytes) {
    Pfd g;
    tarvik::TokenValue v{};
    std::memset(v.bytes, 0xFF, sizeof v.bytes);
    v.i = 2;
    g.vars().set_raw(tarvik::NAV1_TO_FROM, v);
    g.update();
    EXPECT_EQ(g.image(TO_FROM), 1);
    EXPECT_EQ(g.image(LOC_COVER), -1);
}

// Any nonzero availability, 0.5 included, shows the scale and pointer and removes the cover. The
// pointer's y holds the deviation of 127 whether or not it is shown.
TEST(PfdNavigation, GlideslopeShownOnlyWhenReceived) {
    const struct {
        double available;
        bool hidden;
        int cover;
    } cases[] = {{0, true, 0}, {1, false, -1}, {0.5, false, -1}};
    for (auto c : cases) {
        Pfd g;
        g.set("NAV1_GLIDESLOPE_AVAILABLE", c.available).set("NAV1_GLIDESLOPE_DEVIATION", 127).update();
        EXPECT_EQ(g.hidden(GS_SCALE), c.hidden) << c.available;
        EXPECT_EQ(g.hidden(GS_POINTER), c.hidden) << c.available;
        EXPECT_EQ(g.image(GS_COVER), c.cover) << c.available;
        EXPECT_NEAR(g.y(GS_POINTER) * 0.2, 25.4, 1e-9);
    }
}

TEST(PfdNavigation, StationIdentifierCourseAndDistance) {
    const struct {
        const char* what;
        int32_t code;
        double course, distance;
        bool ident_hidden;
        const char* course_text;
        int dme_label;
        bool dme_hidden;
        const char* dme_text;
    } cases[] = {
        {"no station", 8, 94.7, 5, true, nullptr, 0, true, nullptr},
        {"VOR with DME, tenths", 9, 94.7, 9.9, false, "/094", 1, false, "9.9"},
        {"whole miles past 9.9", 9, 94.7, 9.95, false, "/094", 1, false, "  9 "},
        {"three digits", 1, 4, 123.4, false, "/004", 1, false, "123 "},
        {"no DME", 4, 270, 12, false, "/270", 0, true, nullptr},
    };
    for (auto c : cases) {
        Pfd g;
        g.set_text("NAV1_IDENTIFIER", "IAB");
        g.set_int("NAV1_STATION_CODE", c.code);
        g.set("NAV1_COURSE", c.course).set("NAV1_DME_DISTANCE", c.distance).update();
        EXPECT_EQ(g.hidden(IDENT), c.ident_hidden) << c.what;
        EXPECT_EQ(g.hidden(COURSE), c.ident_hidden) << c.what;
        if (!c.ident_hidden) {
            EXPECT_EQ(g.text(IDENT), "IAB") << c.what;
            EXPECT_EQ(g.text(COURSE), c.course_text) << c.what;
        }
        EXPECT_EQ(g.image(DME_LABEL), c.dme_label) << c.what;
        EXPECT_EQ(g.hidden(DME), c.dme_hidden) << c.what;
        if (!c.dme_hidden) {
            EXPECT_EQ(g.text(DME), c.dme_text) << c.what;
        }
    }
}

// Visibility is worked out again each update, so losing the station hides every station element
// shown before.
TEST(PfdNavigation, StationLostHidesWhatWasShown) {
    Pfd g;
    g.set_text("NAV1_IDENTIFIER", "ABC").set_int("NAV1_STATION_CODE", 9).update();
    EXPECT_FALSE(g.hidden(IDENT));
    g.set_int("NAV1_STATION_CODE", 8).update();
    EXPECT_TRUE(g.hidden(IDENT));
    EXPECT_TRUE(g.hidden(COURSE));
    EXPECT_TRUE(g.hidden(DME));
    EXPECT_EQ(g.image(DME_LABEL), 0);
}

TEST(PfdNavigation, IdentifierTextIsHandledSafely) {
    // A null text pointer prints as nothing.
    Pfd g;
    tarvik::TokenValue null_text{};
    null_text.s = nullptr;
    g.vars().set_raw(tarvik::NAV1_IDENTIFIER, null_text);
    g.set_int("NAV1_STATION_CODE", 9).update();
    EXPECT_FALSE(g.hidden(IDENT));
    EXPECT_EQ(g.text(IDENT), "");
    // A text longer than the element's buffer is cut at the buffer, never written past it.
    const std::string long_ident(500, 'X');
    g.set_text("NAV1_IDENTIFIER", long_ident).update();
    const std::string shown = g.text(IDENT);
    // The shown text is one character shorter than the element's text buffer, and it is the start
    // of the long identifier.
    EXPECT_EQ(shown.size(), g.element(IDENT).text.size() - 1);
    EXPECT_EQ(shown, long_ident.substr(0, shown.size()));
    // The next element's text is untouched.
    EXPECT_EQ(g.text(COURSE), "/000");
}

}  // namespace
