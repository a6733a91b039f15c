// The engine indication display as the host sees it: the element tree, the bitmaps, the string and
// needle parameters, the host-variable bindings, the lifecycle's tick copy and the mouse areas.
#include <gtest/gtest.h>

#include <vector>

#include "eicas_fixture.h"
#include "../gauge_records.h"
#include "recording_host.h"

namespace {

using namespace eicas_test;
using namespace gauge_records;
using namespace tarvik;

// Rows follow the El enum, so row i is element i and every parent is an El value; only the
// background has parent -1, and string rows carry resource -1. Inserting an element shifts every
// later index and every parent that names one. LEVER2 and the other engine-2 items sit 46 px right
// of their engine-1 partners (3 to 49, 19 to 65).
TEST(EicasLayout, ElementTreeInDrawingOrder) {
    Eicas g;
    // Parents by drawing index: the chain of the display, the alerts below the knob, the anti-ice
    // glyphs below the park brake message.
    expect_tree(g, {
                       {KIND_STATIC_IMAGE, 256, 0, 0, -1, 0x4},
                       {KIND_STRING, -1, 12, -2, BACKGROUND, 0x4},
                       {KIND_ICON, 4352, 3, 7, TAT, 0x7},
                       {KIND_ICON, 4352, 49, 7, TAT, 0x7},
                       {KIND_NEEDLE, 8192, 19, 20, EPR2, 0x7},
                       {KIND_STRING, -1, 20, 9, EPR2, 0x4},
                       {KIND_STRING, -1, 26, 9, EPR2, 0x4},
                       {KIND_STRING, -1, 30, 0, EPR2, 0x4},
                       {KIND_NEEDLE, 8192, 65, 20, EPR2, 0x7},
                       {KIND_STRING, -1, 66, 9, EPR2, 0x4},
                       {KIND_STRING, -1, 72, 9, EPR2, 0x4},
                       {KIND_STRING, -1, 76, 0, EPR2, 0x4},
                       {KIND_ICON, 4352, 3, 40, REV2, 0x7},
                       {KIND_ICON, 4352, 49, 40, REV2, 0x7},
                       {KIND_STRING, -1, 20, 42, N1_2, 0x4},
                       {KIND_STRING, -1, 36, 42, N1_2, 0x4},
                       {KIND_STRING, -1, 66, 42, N1_2, 0x4},
                       {KIND_STRING, -1, 82, 42, N1_2, 0x4},
                       {KIND_ICON, 4352, 3, 74, N1_2_TENTHS, 0x7},
                       {KIND_ICON, 4352, 49, 74, N1_2_TENTHS, 0x7},
                       {KIND_STRING, -1, 22, 76, EGT2, 0x4},
                       {KIND_STRING, -1, 68, 76, EGT2, 0x4},
                       {KIND_STRING, -1, 112, 80, EGT2_READOUT, 0x6},
                       {KIND_ICON, 12288, 109, 68, EGT2_READOUT, 0x4},
                       {KIND_ICON, 12304, 108, 90, GEAR, 0x6},
                       {KIND_MOVING_IMAGE, 12336, 118, 92, FLAPS, 0x7},
                       {KIND_STRING, -1, 112, 132, FLAP_BAR, 0x4},
                       {KIND_STATIC_IMAGE, 12368, 160, 155, FUEL, 0x5},
                       {KIND_ICON, 12352, 170, 179, PLACARD, 0x1},
                       {KIND_ICON, 12544, 93, 1, KNOB, 0x6},
                       {KIND_ICON, 12560, 93, 7, KNOB, 0x6},
                       {KIND_ICON, 12576, 93, 13, KNOB, 0x6},
                       {KIND_ICON, 12592, 93, 19, KNOB, 0x6},
                       {KIND_ICON, 12608, 93, 25, KNOB, 0x6},
                       {KIND_ICON, 12624, 93, 31, KNOB, 0x6},
                       {KIND_ICON, 12640, 93, 37, KNOB, 0x6},
                       {KIND_ICON, 12656, 91, 43, KNOB, 0x6},
                       {KIND_ICON, 12672, 91, 49, KNOB, 0x6},
                       {KIND_ICON, 12688, 91, 55, KNOB, 0x6},
                       {KIND_ICON, 12800, 82, 20, MSG_PARK_BRAKE, 0x6},
                       {KIND_ICON, 12800, 36, 20, MSG_PARK_BRAKE, 0x6},
                   });
}

TEST(EicasLayout, HeaderFailureListsAndBackground) {
    Eicas g;
    const GaugeHeader& h = *g.gauge().header;
    EXPECT_STREQ(h.name, "TARVIK_EICAS");
    EXPECT_EQ(h.version, 610);
    EXPECT_EQ(h.nominal_width, 150);
    EXPECT_EQ(h.nominal_height, 0);
    // The mouse background is 150 by 145, the size of bitmap 256, the background image.
    EXPECT_EQ(g.gauge().mouse_background.x, 150);
    EXPECT_EQ(g.gauge().mouse_background.y, 145);
    // Every element carries the single failure entry (1, 2) except PLACARD, which has no list at
    // all.
    for (size_t i = 0; i < ELEMENT_COUNT; ++i) {
        const FailureEntry* f = g.element(i).element->failures;
        if (i == PLACARD) {
            EXPECT_EQ(f, nullptr);
            continue;
        }
        // The trace starts after the placard check, so it labels only the failure-list comparison.
        SCOPED_TRACE("element " + std::to_string(i));
        expect_one_failure(f, 1, 2);
    }
}

// expect_bitmaps compares the whole number list with the module's, so these rows must be in the
// module's order, not just present.
TEST(EicasLayout, Bitmaps) {
    std::vector<BitmapRow> rows = {{256, 150, 145}};
    // Numbered three apart: the 28 dial images run 4352, 4355, ... 4433, matching the 28 images of
    // each EPR, N1 and EGT icon.
    for (int k = 0; k < 28; ++k) rows.push_back({4352 + 3 * k, 32, 28});
    rows.push_back({8192, 4, 5});
    // Four gear images 12288 to 12297 and, next line, nine flap-detent images 12304 to 12328,
    // matching the image counts of GEAR and FLAPS.
    for (int k = 0; k < 4; ++k) rows.push_back({12288 + 3 * k, 22, 10});
    for (int k = 0; k < 9; ++k) rows.push_back({12304 + 3 * k, 25, 41});
    // The same three-apart numbering holds wherever an element has several images:
    // 12352/12355/12358 for the knob's three, 12544/12547 for the stall message's two, 12672/12675
    // for the autobrake message's two. Both anti-ice glyphs share 12800.
    const std::vector<BitmapRow> rest = {
        {12336, 4, 72},  {12339, 4, 36},  {12352, 14, 14}, {12355, 14, 14}, {12358, 14, 14}, {12368, 70, 43},
        {12544, 41, 5},  {12547, 41, 5},  {12560, 54, 5},  {12576, 41, 5},  {12592, 40, 5},  {12608, 51, 5},
        {12624, 51, 5},  {12640, 47, 5},  {12656, 59, 5},  {12672, 58, 5},  {12675, 58, 5},  {12688, 58, 5},
        {12800, 7, 5},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    Eicas g;
    expect_bitmaps(g, rows);
}

// Each icon must have a callback even where its source token is 0, as for GEAR, MSG_ENG_SHUTDOWN
// and MSG_AUTOBRAKE.
TEST(EicasLayout, ElementSourcesAndParameters) {
    Eicas g;
    const struct {
        El element;
        int32_t token;
        int32_t image_count;  // icons only
    } icons[] = {
        {EPR1, 142, 28},         {EPR2, 177, 28},         {N1_1, 136, 28},         {N1_2, 171, 28},
        {EGT1, 144, 28},         {EGT2, 179, 28},         {GEAR, 0, 4},            {FLAPS, 328, 9},
        {KNOB, 60, 3},           {MSG_STALL, 67, 2},      {MSG_ENG_SHUTDOWN, 0, 1}, {MSG_OIL_R, 183, 1},
        {MSG_OIL_L, 148, 1},     {MSG_GEN_R, 167, 1},     {MSG_GEN_L, 132, 1},     {MSG_SPOILERS, 326, 1},
        {MSG_YAW_DAMPER, 114, 1}, {MSG_AUTOBRAKE, 0, 2},  {MSG_PARK_BRAKE, 323, 1}, {ANTI_ICE2, 176, 1},
        {ANTI_ICE1, 141, 1},
    };
    for (const auto& r : icons) {
        // The cast holds only for elements whose kind is an icon; listing a string or needle here
        // would read unrelated fields.
        const auto& i = *reinterpret_cast<const Icon*>(g.element(r.element).element);
        EXPECT_EQ(i.source.token, r.token) << "element " << r.element;
        EXPECT_EQ(i.image_count, r.image_count) << "element " << r.element;
        EXPECT_NE(i.callback, nullptr) << "element " << r.element;
    }

    // The bar moves on y alone: token 329 over 0 to 16382, with no x block.
    const auto& bar = *reinterpret_cast<const MovingImage*>(g.element(FLAP_BAR).element);
    EXPECT_FALSE(block_used(bar.x.source, bar.x.callback));
    EXPECT_EQ(bar.y.source.token, 329);
    EXPECT_EQ(bar.y.minimum, 0.0);
    EXPECT_EQ(bar.y.maximum, 16382.0);

    // An empty source list means all three tokens are 0; only TAT, GEAR_LABEL and FUEL read bound
    // variables. The boxes allow 5 px per character at height 8 (15 for 3, 5 for 1).
    const struct {
        El element;
        int32_t sources[3];
        int32_t w, h, chars;
        uint32_t colour;
    } strings[] = {
        {TAT, {350, 0, 0}, 12, 7, 3, 0xC3C3C3},         {EPR1_UNITS, {}, 5, 8, 1, 0xC3C3C3},
        {EPR1_THOUSANDTHS, {}, 15, 8, 3, 0xC3C3C3},      {REV1, {}, 12, 7, 3, 0x40FF40},
        {EPR2_UNITS, {}, 5, 8, 1, 0xC3C3C3},             {EPR2_THOUSANDTHS, {}, 15, 8, 3, 0xC3C3C3},
        {REV2, {}, 12, 7, 3, 0x40FF40},                  {N1_1_WHOLE, {}, 15, 8, 3, 0xC3C3C3},
        {N1_1_TENTHS, {}, 5, 8, 1, 0xC3C3C3},            {N1_2_WHOLE, {}, 15, 8, 3, 0xC3C3C3},
        {N1_2_TENTHS, {}, 5, 8, 1, 0xC3C3C3},            {EGT1_READOUT, {}, 15, 8, 3, 0xC3C3C3},
        {EGT2_READOUT, {}, 15, 8, 3, 0xC3C3C3},          {GEAR_LABEL, {332, 333, 334}, 16, 7, 4, 0xFFFF00},
        {FUEL, {303, 304, 305}, 20, 7, 5, 0xC3C3C3},
    };
    for (const auto& r : strings) {
        const auto& s = string_of(g, r.element);
        SCOPED_TRACE("element " + std::to_string(r.element));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s.source[k].token, r.sources[k]);
        EXPECT_EQ(s.box_width, r.w);
        EXPECT_EQ(s.box_height, r.h);
        EXPECT_EQ(s.char_count, r.chars);
        EXPECT_EQ(s.text_colour, r.colour);
        // Every string shares the plain readout style, including TAT, the gear label and the fuel
        // total.
        expect_readout_style(s);
    }
}

// The six table points map lever values -25 to 100 in steps of 25; LEVER2's points are LEVER1's
// moved 46 px right (38 to 84, 0 to 46), y unchanged.
TEST(EicasLayout, ThrustLeverMarkerTables) {
    Eicas g;
    const struct {
        El element;
        int32_t token;
        int32_t points[6][2];
    } needles[] = {
        {LEVER1, 128, {{38, 20}, {34, 30}, {27, 38}, {15, 39}, {0, 27}, {3, 3}}},
        {LEVER2, 163, {{84, 20}, {80, 30}, {73, 38}, {61, 39}, {46, 27}, {49, 3}}},
    };
    const double values[6] = {-25, 0, 25, 50, 75, 100};
    for (const auto& r : needles) {
        const auto& n = *reinterpret_cast<const Needle*>(g.element(r.element).element);
        SCOPED_TRACE("element " + std::to_string(r.element));
        EXPECT_EQ(n.source.token, r.token);
        EXPECT_EQ(n.offset.x, -15);
        EXPECT_EQ(n.offset.y, 2);
        EXPECT_EQ(n.max_degrees_per_update, 10);
        // ASSERT rather than EXPECT, so a shorter table ends the test before the loop reads past
        // it.
        ASSERT_EQ(n.table_count, 6);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(n.table[k].x, r.points[k][0]);
            EXPECT_EQ(n.table[k].y, r.points[k][1]);
            EXPECT_EQ(n.table[k].value, values[k]);
        }
    }
}

// Bound and refreshed in this order; the tick is copied after the lookups, before the element walk:
// a tick set before a frame is the tick every timer of that frame sees.
TEST(EicasLayout, StandaloneVariablesBoundAndRefreshedInOrder) {
    const std::vector<int32_t> order = {131, 166, 1, 61, 68};
    testing_support::RecordingHost rec;
    host::Host& h = rec.host();
    host::Status st;
    // The module is loaded through the host directly, without the harness, so that binding is
    // recorded from the first call; on failure the status message explains why.
    host::GaugeInstance* g = h.add_gauge(testing_support::module_path("TARVIK_EICAS"), st);
    ASSERT_TRUE(g) << st.message;
    // The lookups made at load must name these five tokens in this order, and one frame must
    // refresh the same five in the same order.
    EXPECT_EQ(rec.tokens(38), order);
    h.frame(*g);
    EXPECT_EQ(rec.tokens(40), order);
}

// Each 11 by 11 area holds its selector point at origin plus 5: OFF (165, 184) in the area at
// (160, 179), RTO (165, 196) at (160, 191), LANDING (177, 173) at (172, 168).
TEST(EicasLayout, MouseAreas) {
    Eicas g;
    expect_mouse_areas(g, {
                              {160, 179, 11, 11, CURSOR_ACTION, CLICK, 0},
                              {160, 191, 11, 11, CURSOR_ACTION, CLICK, 0},
                              {172, 168, 11, 11, CURSOR_ACTION, CLICK, 0},
                          });
    // Every handler returns 0 (OFF last, so that the selector is left as it was found).
    for (int i : {2, 3, 1}) {
        // The handlers are called directly with a point at the origin, bypassing the harness's hit
        // test.
        PixelPoint p{0, 0};
        EXPECT_EQ(g.gauge().mouse_list[i].handler(&p, CLICK), 0);
    }
}

}  // namespace
