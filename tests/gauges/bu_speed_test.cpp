/*
 * Checks the TARVIK_BU_SPEED gauge: a dial, an airspeed readout and pointer, and a reference
 * readout and marker that the user steps with click areas below the dial. RecordsAndBitmaps pins
 * the element records, the string formats and the two needles' eight-row tables, which share the
 * knot values but use different dial points. The behaviour tests set AIRSPEED, click at gauge
 * coordinates and call update, then compare texts, hidden flags, needle values and needle angles.
 * The probe test runs the same kind of steps through the command line and reads its JSON dump.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "gauge_harness.h"
#include "gauge_records.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

// Elements in drawing order.
constexpr size_t DIAL = 0, AIRSPEED_READOUT = 1, POINTER = 2, REFERENCE_READOUT = 3, REFERENCE_MARKER = 4;

// Used to check that a NaN reading holds the readout at 30 and the pointer value at 0.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The direction of a dial point seen from a pivot, clockwise from +x, as an angle modulo 360.
double direction(int px, int py, int cx, int cy) {
    // For example, the 400 mark (8,13) seen from (32,34) gives atan2(-21,-24), about -138.81,
    // which is returned as 221.19.
    double a = std::atan2(double(py - cy), double(px - cx)) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

// Folds any finite angle into [0,360). The inner fmod keeps the sign, so -30 becomes 330 and 750
// becomes 30.
double modulo_360(double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); }

TEST(StandbyAirspeed, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_BU_SPEED");
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_BU_SPEED");
    EXPECT_EQ(g.gauge().header->nominal_width, 65);
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 4096, 0, 0, -1, 0x5},
                       {tarvik::KIND_STRING, -1, 25, 16, 0, 0x4},
                       {tarvik::KIND_NEEDLE, 8192, 32, 34, 1, 0x7},
                       {tarvik::KIND_STRING, -1, 4, 0, 2, 0x6},
                       {tarvik::KIND_NEEDLE, 8208, 32, 33, 2, 0x7},
                   });
    expect_bitmaps(g, {{4096, 65, 68}, {8192, 32, 5}, {8208, 4, 5}});
    // The two step areas accept plain and step clicks; the toggle area accepts only plain clicks.
    constexpr uint32_t STEP = tarvik::CLICK | tarvik::CLICK_STEP;
    // Each area is x, y, width, height, cursor, click kinds and event id. Decrement spans x -6 to
    // -1, increment 10 to 15 and toggle 0 to 10, all over rows 59 to 69. Increment and toggle both
    // cover x 10, and list order decides which one is hit.
    expect_mouse_areas(g, {
                              {-6, 59, 6, 11, tarvik::CURSOR_DECREMENT, STEP, 0},
                              {10, 59, 6, 11, tarvik::CURSOR_INCREMENT, STEP, 0},
                              {0, 59, 11, 11, tarvik::CURSOR_ACTION, tarvik::CLICK, 0},
                          });
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        expect_one_failure(g.element(i).element->failures, 1, 3);
    }

    struct StringRow {
        size_t element;
        int32_t token;
        int32_t w, h;
        uint32_t colour;
    };
    // Both readouts show three characters with the same background, highlight, font and draw
    // flags; they differ in source token, box size and text colour.
    for (const StringRow& r : {StringRow{AIRSPEED_READOUT, 61, 15, 9, 0xC3C3C3}, StringRow{REFERENCE_READOUT, 0, 12, 7, 0xFF00FF}}) {
        const auto& s = string_of(g, r.element);
        EXPECT_EQ(s.source[0].token, r.token);
        EXPECT_EQ(s.box_width, r.w);
        EXPECT_EQ(s.box_height, r.h);
        EXPECT_EQ(s.char_count, 3);
        EXPECT_EQ(s.text_colour, r.colour);
        EXPECT_EQ(s.background_colour, 0x800000u);
        EXPECT_EQ(s.highlight_colour, 0x5C5C5Cu);
        EXPECT_STREQ(s.font_face, "Small Fonts");
        EXPECT_EQ(s.draw_flags, 0x25u);
        EXPECT_EQ(s.highlights, nullptr);
    }

    struct NeedleRow {
        size_t element;
        int32_t token;
        int32_t offset_x, offset_y;
        int points[8][2];
    };
    // Each row pairs a dial point with the knot value at the same index in knots. The marker's
    // points differ from the pointer's because it turns around its own pivot.
    const NeedleRow needles[] = {
        {POINTER, 61, 2, 2, {{29, 2}, {42, 4}, {34, 64}, {15, 59}, {7, 50}, {3, 44}, {1, 31}, {8, 13}}},
        {REFERENCE_MARKER, 0, -28, 2, {{27, 0}, {41, 1}, {36, 67}, {12, 61}, {5, 54}, {2, 47}, {0, 32}, {5, 13}}},
    };
    const double knots[8] = {0, 60, 200, 220, 240, 250, 300, 400};
    for (const NeedleRow& r : needles) {
        const auto& n = *reinterpret_cast<const tarvik::Needle*>(g.element(r.element).element);
        EXPECT_EQ(n.source.token, r.token);
        EXPECT_EQ(n.offset.x, r.offset_x);
        EXPECT_EQ(n.offset.y, r.offset_y);
        EXPECT_EQ(n.max_degrees_per_update, 10);
        // ASSERT stops the test before the loop could read past a shorter table.
        ASSERT_EQ(n.table_count, 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(n.table[i].x, r.points[i][0]) << r.element << " row " << i;
            EXPECT_EQ(n.table[i].y, r.points[i][1]) << r.element << " row " << i;
            EXPECT_EQ(n.table[i].value, knots[i]);
        }
    }
}

TEST(StandbyAirspeed, ReadoutHoldsAt30AndPointerClampsToTheDial) {
    struct Case {
        double knots;
        const char* text;
        double pointer;
    };
    // The readout truncates and floors at 30 but has no cap at 400, so 450 shows 450. The pointer
    // value is 0 for anything under 30, including negatives and NaN, and is capped at 400. For
    // 1e300 the text is left unchecked.
    const Case cases[] = {
        {29.9, " 30", 0.0},    {30.0, " 30", 30.0},    {123.9, "123", 123.9}, {399.99, "399", 399.99},
        {400.0, "400", 400.0}, {450.0, "450", 400.0},  {0.0, " 30", 0.0},     {-80.0, " 30", 0.0},
        {NaN, " 30", 0.0},     {1e300, nullptr, 400.0},
    };
    for (const Case& c : cases) {
        GaugeHarness g("TARVIK_BU_SPEED");
        g.set("AIRSPEED", c.knots).update();
        if (c.text) {
            EXPECT_EQ(g.text(AIRSPEED_READOUT), c.text) << c.knots;
        }
        EXPECT_EQ(g.element(POINTER).value, c.pointer) << c.knots;
        EXPECT_FALSE(g.hidden(AIRSPEED_READOUT));
    }
}

TEST(StandbyAirspeed, PointerStandsOnTheDialMarks) {
    // Each knot value against the dial point where it is marked, seen from the pointer's pivot (32,34).
    struct Mark {
        double knots;
        int x, y;
    };
    // 10 knots shares the 0 row's point because readings under 30 give the pointer value 0. 500
    // lands on the 400 point because of the cap.
    const Mark marks[] = {{10.0, 29, 2},   {60.0, 42, 4},  {200.0, 34, 64}, {220.0, 15, 59}, {240.0, 7, 50},
                          {250.0, 3, 44},  {300.0, 1, 31}, {400.0, 8, 13},  {500.0, 8, 13}};
    for (const Mark& m : marks) {
        GaugeHarness g("TARVIK_BU_SPEED");
        g.set("AIRSPEED", m.knots).update();
        EXPECT_NEAR(modulo_360(g.element(POINTER).needle_angle), direction(m.x, m.y, 32, 34), 1e-9) << m.knots;
    }
    // Between marks the angle is linear in the speed: 130 knots is halfway from 60 to 200.
    GaugeHarness g("TARVIK_BU_SPEED");
    g.set("AIRSPEED", 130.0).update();
    // a60 is about 288.43 and the 200 mark about 86.19. The sweep runs on through 360, so 360 is
    // added to give 446.19, and needle_angle holds the unwrapped midpoint, about 367.31.
    const double a60 = direction(42, 4, 32, 34), a200 = direction(34, 64, 32, 34) + 360.0;
    EXPECT_NEAR(g.element(POINTER).needle_angle, (a60 + a200) / 2, 1e-9);
}

TEST(StandbyAirspeed, PointerTurnsAtMostTenDegreesPerUpdate) {
    GaugeHarness g("TARVIK_BU_SPEED");
    g.set("AIRSPEED", 60.0).update();
    const double start = g.element(POINTER).needle_angle;
    g.set("AIRSPEED", 400.0).update();
    // The distance from the 60 mark to the 400 mark is far more than 10 degrees, so one update
    // moves only by the limit.
    EXPECT_NEAR(g.element(POINTER).needle_angle - start, 10.0, 1e-9);
    g.update(40);
    // The 400 mark is about 221.19, reached after the whole sweep from about 288.43 through 446.19
    // to 581.19. modulo_360 folds the accumulated angle back so it can be compared with direction.
    EXPECT_NEAR(modulo_360(g.element(POINTER).needle_angle), direction(8, 13, 32, 34), 1e-9);
}

TEST(StandbyAirspeed, ReferenceStartsAt30ShownOnItsOwnMark) {
    GaugeHarness g("TARVIK_BU_SPEED");
    g.update();
    EXPECT_EQ(g.text(REFERENCE_READOUT), " 30");
    EXPECT_FALSE(g.hidden(REFERENCE_READOUT));
    EXPECT_FALSE(g.hidden(REFERENCE_MARKER));
    // The reference value starts at 30 before any click.
    EXPECT_EQ(g.element(REFERENCE_MARKER).value, 30.0);
    // The marker has its own table around the pivot (32,33): 30 knots is halfway from its 0 to its 60 row.
    const double a0 = direction(27, 0, 32, 33), a60 = direction(41, 1, 32, 33);
    EXPECT_NEAR(g.element(REFERENCE_MARKER).needle_angle, (a0 + a60) / 2, 1e-9);
}

TEST(StandbyAirspeed, ClickAreasInListOrder) {
    // The increment box (x 10..15) and the toggle box (x 0..10) share the column x 10; the decrement
    // box lies left of the dial. Expected: the cursor of the area hit, or 0 for none.
    struct Case {
        int x, y;
        int cursor;
    };
    // Expected cursors are 2 for decrement, 5 for toggle and 1 for increment. x 10 reports 1
    // because the increment area comes first in the list. Points one pixel outside each edge, and
    // the pointer pivot (32,34), hit nothing.
    const Case cases[] = {
        {-6, 59, 2}, {-1, 69, 2}, {-7, 64, 0}, {0, 59, 5},  {9, 69, 5},  {10, 59, 1},
        {10, 69, 1}, {15, 64, 1}, {16, 64, 0}, {5, 58, 0},  {5, 70, 0},  {32, 34, 0},
    };
    GaugeHarness g("TARVIK_BU_SPEED");
    g.update();
    for (const Case& c : cases) {
        const tarvik::MouseArea* a = g.host().area_at(g.gauge(), c.x, c.y);
        ASSERT_EQ(a ? a->cursor : 0, c.cursor) << c.x << "," << c.y;
        if (!a) continue;
        // Only the toggle area, cursor 5, lacks the step click kind.
        const uint32_t step = c.cursor == 5 ? 0u : tarvik::CLICK_STEP;
        EXPECT_EQ(a->click_kinds, tarvik::CLICK | step) << c.x << "," << c.y;
        EXPECT_EQ(a->event_id, 0u);
    }
    // A click outside every area returns false.
    EXPECT_FALSE(g.click(16, 64));
    EXPECT_TRUE(g.take_events().empty());
}

TEST(StandbyAirspeed, ReferenceStepsByWholeKnotsBetween30And400) {
    GaugeHarness g("TARVIK_BU_SPEED");
    g.update();
    // The click is taken even though the reference stays at its floor of 30.
    EXPECT_TRUE(g.click(-3, 64));  // down at 30: nothing changes
    g.update();
    EXPECT_EQ(g.text(REFERENCE_READOUT), " 30");
    EXPECT_TRUE(g.click(10, 64));  // the shared column steps up, it does not toggle
    g.update();
    EXPECT_EQ(g.text(REFERENCE_READOUT), " 31");
    EXPECT_FALSE(g.hidden(REFERENCE_MARKER));
    // 400 more steps from 31 would pass 400; the value stops at 400.
    for (int i = 0; i < 400; ++i) g.click(12, 64);
    g.update();
    EXPECT_EQ(g.text(REFERENCE_READOUT), "400");
    EXPECT_EQ(g.element(REFERENCE_MARKER).value, 400.0);
    // Stepping down from the cap works at once and gives 399.
    g.click(-3, 64);
    g.update();
    EXPECT_EQ(g.text(REFERENCE_READOUT), "399");
    // None of these clicks queues an event.
    EXPECT_TRUE(g.take_events().empty());
}

TEST(StandbyAirspeed, ToggleHidesTheReferenceWhichStillSteps) {
    GaugeHarness g("TARVIK_BU_SPEED");
    g.update();
    // x 5 lies inside the toggle box only.
    g.click(5, 64);
    g.update();
    EXPECT_TRUE(g.hidden(REFERENCE_READOUT));
    EXPECT_TRUE(g.hidden(REFERENCE_MARKER));
    // Five steps while hidden take the value from 30 to 35.
    for (int i = 0; i < 5; ++i) g.click(12, 64);
    g.update();
    EXPECT_TRUE(g.hidden(REFERENCE_READOUT));
    EXPECT_EQ(g.element(REFERENCE_MARKER).value, 35.0);  // the hidden marker still follows
    g.click(5, 64);
    g.update();
    EXPECT_FALSE(g.hidden(REFERENCE_READOUT));
    EXPECT_FALSE(g.hidden(REFERENCE_MARKER));
    EXPECT_EQ(g.text(REFERENCE_READOUT), " 35");
    // The airspeed side is untouched by all of this.
    EXPECT_FALSE(g.hidden(DIAL));
    EXPECT_FALSE(g.hidden(POINTER));
}

TEST(StandbyAirspeed, ProbeShowsReadoutsAndTheSteppedReference) {
    std::string out;
    // Two step clicks at (12,64) between the updates take the reference from 30 to 32. AIRSPEED
    // 123.9 shows as the truncated 123, while the pointer value keeps the fraction.
    ASSERT_EQ(testing_support::run_tarvik("probe TARVIK_BU_SPEED --set AIRSPEED=123.9 --update --click 12,64 "
                                          "--click 12,64 --update --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TARVIK_BU_SPEED");
    auto& e = j["dumps"][0]["elements"];
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[AIRSPEED_READOUT]["text"], "123");
    EXPECT_EQ(e[POINTER]["values"]["value"], 123.9);
    EXPECT_EQ(e[REFERENCE_READOUT]["text"], " 32");
    EXPECT_EQ(e[REFERENCE_MARKER]["values"]["value"], 32.0);
    EXPECT_TRUE(j["dumps"][0]["events"].empty());
}

}  // namespace
