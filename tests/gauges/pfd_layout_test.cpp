// The flight display as the host sees it: the chain of elements, the host-variable bindings, the mouse
// areas and the handling of values no flight produces.
#include <gtest/gtest.h>

#include <limits>

#include "host/catalogue.h"
#include "pfd_fixture.h"
#include "recording_host.h"

namespace {

using namespace pfd_test;
using namespace tarvik;

// The drawing order is the order of the element chain; later elements read globals earlier ones wrote.
TEST(PfdLayout, ElementChainInOrder) {
    // Group 0 is the background; each later group hangs below the last element of the one before.
    const struct {
        // Position of the element in the chain; a row's parent is checked against these same
        // numbers.
        El index;
        // Groups run 0 to 15 and never decrease down the table, so the last row written for a
        // group in last_of_group is that group's final element.
        int group;
        // Every string row has resource -1.
        int32_t kind, resource, x, y;
        uint32_t flags;
    } rows[] = {
        {BACKGROUND, 0, KIND_STATIC_IMAGE, 4096, 0, 0, 0x5},
        {DATA_PAGE, 1, KIND_STATIC_IMAGE, 4112, 314, 222, 0x4},
        {ZFW, 1, KIND_STRING, -1, 320, 266, 0x4},
        {FUEL, 1, KIND_STRING, -1, 320, 251, 0x4},
        {GROSS, 1, KIND_STRING, -1, 320, 237, 0x4},
        {VR, 1, KIND_STRING, -1, 384, 238, 0x4},
        {VREF, 1, KIND_STRING, -1, 384, 265, 0x4},
        {SPHERE, 2, KIND_SPRITE, 4352, 33, 40, 0x5},
        {BANK_POINTER, 3, KIND_NEEDLE, 4368, 68, 79, 0x7},
        {RADIO_ALTITUDE, 3, KIND_STRING, -1, 58, 109, 0x6},
        {pfd_test::MARKER_BEACON, 3, KIND_ICON, 4373, 96, 42, 0x6},
        {FD_PITCH, 3, KIND_SLIDER, 4880, 56, 79, 0x6},
        {FD_ROLL, 3, KIND_SLIDER, 4881, 68, 66, 0x6},
        {FD_SWITCH, 3, KIND_ICON, 4896, 303, -56, 0x3},
        {ROSE, 4, KIND_SPRITE, 4384, 19, 136, 0x5},
        {pfd_test::HEADING, 4, KIND_STRING, -1, 44, 153, 0x6},
        {ALTITUDE_TAPE, 5, KIND_MOVING_IMAGE, 4400, 112, 25, 0x4},
        {ALTITUDE_DRUM, 6, KIND_MOVING_IMAGE, 4416, 132, 72, 0x4},
        {HUNDREDS, 6, KIND_STRING, -1, 127, 76, 0x4},
        {THOUSANDS, 6, KIND_STRING, -1, 121, 75, 0x6},
        {TEN_THOUSANDS, 6, KIND_STRING, -1, 115, 75, 0x6},
        {HATCH, 6, KIND_ICON, 4432, 113, 74, 0x6},
        {SELECTED_THOUSANDS, 6, KIND_STRING, -1, 111, 15, 0x4},
        {SELECTED_HUNDREDS, 6, KIND_STRING, -1, 121, 16, 0x4},
        {SPEED_TAPE, 7, KIND_MOVING_IMAGE, 4448, 2, 25, 0x4},
        {SPEED_DRUM, 8, KIND_MOVING_IMAGE, 4453, 14, 72, 0x4},
        {SPEED_TENS, 8, KIND_STRING, -1, 3, 74, 0x4},
        {OVERSPEED, 8, KIND_MOVING_IMAGE, 4464, 24, 25, 0x4},
        {pfd_test::MACH, 8, KIND_STRING, -1, 2, 135, 0x4},
        {SELECTED_SPEED, 8, KIND_STRING, -1, 2, 15, 0x4},
        {TAKEOFF_MARKERS, 8, KIND_MOVING_IMAGE, 4458, 26, 25, 0x6},
        {APPROACH_MARKERS, 8, KIND_MOVING_IMAGE, 4469, 26, 25, 0x7},
        {MIN_SPEED, 9, KIND_MOVING_IMAGE, 5120, 24, 25, 0x7},
        {CLIMB, 10, KIND_STRING, -1, 137, 27, 0x4},
        {DESCENT, 10, KIND_STRING, -1, 137, 123, 0x4},
        {VS_POINTER, 10, KIND_ICON, 4480, 147, 36, 0x4},
        {SELECTED_VS, 10, KIND_SLIDER, 4565, 144, 78, 0x7},
        {BARO, 11, KIND_STRING, -1, 112, 138, 0x6},
        {MINIMUMS_LABEL, 12, KIND_ICON, 4656, 90, 126, 0x4},
        {MINIMUMS_NORMAL, 12, KIND_STRING, -1, 92, 132, 0x6},
        {MINIMUMS_ALERT, 12, KIND_STRING, -1, 92, 132, 0x6},
        {AP_STATUS, 13, KIND_STRING, -1, 61, 31, 0x4},
        {AUTOTHROTTLE_MODE, 13, KIND_ICON, 4704, 29, 6, 0x4},
        {ROLL_MODE, 13, KIND_ICON, 4720, 57, 6, 0x4},
        {ARMED_ROLL_MODE, 13, KIND_ICON, 4736, 63, 13, 0x4},
        {PITCH_MODE, 13, KIND_ICON, 4752, 93, 6, 0x4},
        {ARMED_PITCH_MODE, 13, KIND_ICON, 4864, 93, 13, 0x4},
        {LOC_SCALE, 14, KIND_ICON, 4611, 43, 118, 0x6},
        {LOC_POINTER, 14, KIND_SLIDER, 4640, 66, 119, 0x7},
        {LOC_COVER, 14, KIND_ICON, 4608, 43, 118, 0x4},
        {TO_FROM, 14, KIND_ICON, 4617, 66, 125, 0x6},
        {IDENT, 14, KIND_STRING, -1, 33, 21, 0x6},
        {COURSE, 14, KIND_STRING, -1, 52, 21, 0x6},
        {DME_LABEL, 14, KIND_ICON, 4672, 33, 30, 0x4},
        {pfd_test::DME, 14, KIND_STRING, -1, 48, 28, 0x6},
        {GS_SCALE, 15, KIND_STATIC_IMAGE, 4627, 104, 54, 0x6},
        {GS_POINTER, 15, KIND_SLIDER, 4640, 105, 77, 0x7},
        {GS_COVER, 15, KIND_ICON, 4624, 104, 54, 0x4},
    };
    // Both counts are checked first so that the loop, which walks only the table, covers every
    // element the gauge has.
    Pfd g;
    ASSERT_EQ(g.gauge().elements.size(), size_t{ELEMENT_COUNT});
    ASSERT_EQ(std::size(rows), size_t{ELEMENT_COUNT});
    // Sixteen slots cover groups 0 to 15. After the next line, each slot holds the index of its
    // group's last row: slot 0 is BACKGROUND, slot 1 is VREF and slot 2 is SPHERE.
    int last_of_group[16] = {};
    for (auto r : rows) last_of_group[r.group] = r.index;
    for (auto r : rows) {
        // The record gives the element pointer together with the parent index recorded for it.
        const auto& s = g.element(r.index);
        const Element& e = *s.element;
        EXPECT_EQ(e.kind, r.kind) << "element " << r.index;
        EXPECT_EQ(e.resource, r.resource) << "element " << r.index;
        EXPECT_EQ(e.position.x, r.x) << "element " << r.index;
        EXPECT_EQ(e.position.y, r.y) << "element " << r.index;
        EXPECT_EQ(e.image_flags, r.flags) << "element " << r.index;
        EXPECT_EQ(e.gauge, g.gauge().header) << "element " << r.index;
        // Group 1 elements hang below BACKGROUND, group 2 below VREF, group 3 below SPHERE, and so
        // on. Only the background has parent -1.
        EXPECT_EQ(s.parent, r.group == 0 ? -1 : last_of_group[r.group - 1]) << "element " << r.index;
        // Only the last element of a group carries a child list, and group 15 is excluded because
        // it ends the chain, so GS_COVER has none.
        EXPECT_EQ(e.children != nullptr, static_cast<int>(r.index) == last_of_group[r.group] && r.group < 15) << "element " << r.index;
    }
}

// Every element except the two deviation sliders carries a two-entry failure list: key 1 with
// action 3, then a zero pair that ends the list.
TEST(PfdLayout, GaugeHeaderAndFailureLists) {
    Pfd g;
    const GaugeHeader& h = *g.gauge().header;
    EXPECT_STREQ(h.name, "TARVIK_PFD");
    EXPECT_EQ(h.version, 610);
    EXPECT_EQ(h.nominal_width, 156);
    // The header's nominal height is 0 even though the background image is 163 pixels tall. The
    // mouse background matches the image's size, not the header.
    EXPECT_EQ(h.nominal_height, 0);
    EXPECT_EQ(g.element(BACKGROUND).image->width, 156);
    EXPECT_EQ(g.element(BACKGROUND).image->height, 163);
    EXPECT_EQ(g.gauge().mouse_background.x, 156);
    EXPECT_EQ(g.gauge().mouse_background.y, 163);
    for (size_t i = 0; i < ELEMENT_COUNT; ++i) {
        const FailureEntry* f = g.element(i).element->failures;
        // LOC_POINTER and GS_POINTER are the only elements without a failure list.
        if (i == LOC_POINTER || i == GS_POINTER) {
            EXPECT_EQ(f, nullptr) << "element " << i;
            continue;
        }
        // ASSERT ends the test here, so a missing list is never indexed through a null pointer.
        ASSERT_NE(f, nullptr) << "element " << i;
        EXPECT_EQ(f[0].key, 1);
        EXPECT_EQ(f[0].action, 3);
        EXPECT_EQ(f[1].key, 0);
        EXPECT_EQ(f[1].action, 0);
    }
}

// Only the string elements listed below are checked; each row's box size, character count and two
// colours are specific to that element.
TEST(PfdLayout, StringBoxesAndColours) {
    const struct {
        El index;
        int32_t w, h, chars;
        uint32_t text, background;
    } rows[] = {
        {ZFW, 12, 7, 3, 0xC3C3C3, 0x800000},          {VREF, 12, 7, 3, 0xC3C3C3, 0x800000},
        {RADIO_ALTITUDE, 20, 8, 4, 0xC3C3C3, 0x000000}, {pfd_test::HEADING, 15, 8, 3, 0xFF00FF, 0x515151},
        {HUNDREDS, 5, 8, 1, 0xC3C3C3, 0x000000},       {THOUSANDS, 5, 9, 1, 0xC3C3C3, 0x000000},
        {SELECTED_THOUSANDS, 10, 9, 2, 0xFF00FF, 0x800000}, {SELECTED_HUNDREDS, 15, 8, 3, 0xFF00FF, 0x800000},
        {SPEED_TENS, 10, 9, 2, 0xC3C3C3, 0x000000},    {pfd_test::MACH, 20, 9, 4, 0xC3C3C3, 0x800000},
        {SELECTED_SPEED, 20, 9, 4, 0xFF00FF, 0x800000}, {CLIMB, 16, 7, 4, 0xC3C3C3, 0x800000},
        {BARO, 35, 8, 7, 0x40FF40, 0x800000},          {MINIMUMS_NORMAL, 15, 8, 3, 0x40FF40, 0x800000},
        {MINIMUMS_ALERT, 15, 8, 3, 0x00FFFF, 0x800000}, {AP_STATUS, 18, 8, 3, 0x40FF40, 0x800000},
        {IDENT, 16, 7, 3, 0xC3C3C3, 0x800000},         {COURSE, 16, 7, 4, 0xC3C3C3, 0x800000},
        {pfd_test::DME, 12, 7, 3, 0xC3C3C3, 0x800000},
    };
    Pfd g;
    for (auto r : rows) {
        // The chain holds string elements as Element pointers, so every row here must name an
        // element that the chain test lists as KIND_STRING.
        const auto& s = *reinterpret_cast<const StringElement*>(g.element(r.index).element);
        EXPECT_EQ(s.box_width, r.w) << "element " << r.index;
        EXPECT_EQ(s.box_height, r.h) << "element " << r.index;
        EXPECT_EQ(s.char_count, r.chars) << "element " << r.index;
        EXPECT_EQ(s.text_colour, r.text) << "element " << r.index;
        EXPECT_EQ(s.background_colour, r.background) << "element " << r.index;
        // Font, weight, charset, draw flags and highlight colour are the same for every row, and
        // none of these strings has a highlight list.
        EXPECT_STREQ(s.font_face, "Small Fonts");
        EXPECT_EQ(s.weight, 400);
        EXPECT_EQ(s.charset, 1);
        EXPECT_EQ(s.draw_flags, 0x25u);
        EXPECT_EQ(s.highlight_colour, 0x5C5C5Cu);
        EXPECT_EQ(s.highlights, nullptr);
    }
}

TEST(PfdLayout, StandaloneVariablesBoundAndRefreshedInOrder) {
    // These are the tokens expected under both recorded slots, fifteen of them in this exact
    // order.
    const int32_t order[] = {43, 44, 103, 108, 106, 124, 115, 117, 105, 112, 111, 60, 334, 329, 79};
    testing_support::RecordingHost rec;
    host::Host& h = rec.host();
    host::Status st;
    // The module is loaded through the recording host rather than the Pfd fixture, so that the
    // recording host sees the service calls the module makes.
    host::GaugeInstance* g = h.add_gauge(testing_support::module_path("TARVIK_PFD"), st);
    ASSERT_TRUE(g) << st.message;
    h.frame(*g);
    // Both sequences are compared after a single frame, and slot 40 must repeat slot 38's tokens
    // one for one.
    EXPECT_EQ(rec.tokens(38), std::vector<int32_t>(std::begin(order), std::end(order)));
    EXPECT_EQ(rec.tokens(40), rec.tokens(38));
}

TEST(PfdLayout, MouseAreas) {
    const struct {
        int32_t x, y, w, h, cursor;
        uint32_t kinds, event;
        bool handler;
        int32_t returns;
    } rows[] = {
        {266, -83, 8, 14, 2, 0x20200000, 0x1015C, false, 0}, {275, -83, 8, 14, 1, 0x20200000, 0x1015B, false, 0},
        {201, -83, 8, 14, 2, 0x20200000, 0, true, 0},        {210, -83, 8, 14, 1, 0x20200000, 0, true, 0},
        {410, 239, 14, 11, 5, 0x20000000, 0, true, 0},       {410, 266, 14, 11, 5, 0x20000000, 0, true, 0},
        {300, -58, 9, 9, 5, 0x20000000, 0, true, 1},         {318, 267, 9, 7, 2, 0x20200000, 0, true, 1},
        {328, 267, 9, 7, 1, 0x20200000, 0, true, 1},
    };
    Pfd g;
    // The list is a parent entry, then the nine child areas in table order, then an end-of-parent
    // entry at index 10 and the terminator at index 11.
    const MouseArea* list = g.gauge().mouse_list;
    EXPECT_EQ(list[0].type, AREA_PARENT);
    EXPECT_EQ(list[0].cursor, CURSOR_NONE);
    for (size_t i = 0; i < std::size(rows); ++i) {
        const MouseArea& a = list[i + 1];
        const auto& r = rows[i];
        EXPECT_EQ(a.type, AREA_CHILD) << "area " << i + 1;
        EXPECT_EQ(a.x, r.x) << "area " << i + 1;
        EXPECT_EQ(a.y, r.y) << "area " << i + 1;
        EXPECT_EQ(a.width, r.w) << "area " << i + 1;
        EXPECT_EQ(a.height, r.h) << "area " << i + 1;
        EXPECT_EQ(a.cursor, r.cursor) << "area " << i + 1;
        EXPECT_EQ(a.click_kinds, r.kinds) << "area " << i + 1;
        EXPECT_EQ(a.event_id, r.event) << "area " << i + 1;
        EXPECT_EQ(a.handler != nullptr, r.handler) << "area " << i + 1;
        EXPECT_EQ(a.help_id, 0u);
        EXPECT_EQ(a.handler_data, 0u);
        // Each handler is called with its area's own top-left corner and its click kinds. Three of
        // them answer 1 and four answer 0; the two areas without a handler send their event ids
        // instead.
        if (a.handler) {
            PixelPoint p{a.x, a.y};
            EXPECT_EQ(a.handler(&p, a.click_kinds), r.returns) << "area " << i + 1;
        }
    }
    EXPECT_EQ(list[10].type, AREA_END_PARENT);
    EXPECT_EQ(list[11].type, AREA_LIST_END);
}

// Apart from the first point, which is BANK_POINTER's position, each point lies one pixel past an
// area's right or bottom edge. For example, 283 = 275 + 8 and -49 = -58 + 9, so these checks show
// that the far edges are exclusive.
TEST(PfdLayout, ClicksOutsideTheAreasDoNothing) {
    Pfd g;
    g.update();
    for (auto [x, y] : {std::pair{68, 79}, {265, -80}, {283, -80}, {209, -70}, {300, -49}, {327, 270}, {424, 244}})
        EXPECT_FALSE(g.host().click(g.gauge(), x, y)) << x << "," << y;
    // No event reaches the host, and after another update the switch image, the minimums and the
    // zero fuel weight still show their starting values.
    EXPECT_TRUE(g.take_events().empty());
    g.update();
    EXPECT_EQ(g.image(FD_SWITCH), 0);
    EXPECT_EQ(g.text(MINIMUMS_NORMAL), "200");
    EXPECT_EQ(g.text(ZFW), "250");
}

// Whatever the host reports, every callback's conversions are defined (the sanitizer builds check
// it) and every text stays inside its buffer.
TEST(PfdLayout, HostileValuesAreHandledSafely) {
    // NaN, both infinities, two huge magnitudes, and ±3e9, which lies just outside the int32
    // range.
    const double hostile[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1e300, -1e300, 3e9, -3e9};
    const char* doubles[] = {"PITCH_ATTITUDE", "BANK_ATTITUDE", "BANK_ANGLE", "AUTOPILOT_SELECTED_HEADING", "HEADING",
                             "AIRSPEED", "MAX_SPEED", "MACH", "AUTOPILOT_SELECTED_AIRSPEED", "AUTOPILOT_SELECTED_MACH",
                             "FUEL_QUANTITY_RIGHT_MAIN", "FUEL_QUANTITY_LEFT_MAIN", "FUEL_QUANTITY_CENTER",
                             "ALTITUDE", "AUTOPILOT_SELECTED_ALTITUDE", "VERTICAL_SPEED",
                             "AUTOPILOT_SELECTED_VERTICAL_SPEED", "BAROMETRIC_SETTING", "GROUND_ALTITUDE",
                             "ALTITUDE_METRES", "NAV1_LOCALIZER_DEVIATION", "NAV1_GLIDESLOPE_DEVIATION",
                             "NAV1_COURSE", "NAV1_DME_DISTANCE", "FLAPS_POSITION", "GEAR_POSITION_RIGHT",
                             "ON_GROUND", "MARKER_BEACON"};
    for (double v : hostile) {
        Pfd g;
        g.flight_director_on();
        // The integer and text variables keep ordinary values, so only the doubles carry the
        // hostile value.
        g.set_int("NAV1_STATION_CODE", 9).set_int("NAV1_TO_FROM", 1);
        g.set_text("NAV1_IDENTIFIER", "ABC");
        for (const char* name : doubles) g.set(name, v);
        // The update runs twice, so any value a callback keeps from the first frame is read again
        // in the second.
        g.update(2);
        for (size_t i = 0; i < ELEMENT_COUNT; ++i) {
            // Only string buffers are checked. Finding a terminator anywhere in the buffer shows
            // that the text ended inside it.
            if (g.element(i).element->kind != KIND_STRING) continue;
            const auto& buf = g.element(i).text;
            EXPECT_NE(std::find(buf.begin(), buf.end(), '\0'), buf.end()) << "element " << i << " value " << v;
        }
    }
}

}  // namespace
