// The multi-function display as the host sees it: the chain of page groups, the bitmaps, the sources
// and parameters of every element, the standalone variables and the mouse areas.
#include <gtest/gtest.h>

#include <iterator>

#include "../gauge_records.h"
#include "mfd_fixture.h"
#include "recording_host.h"

namespace {

using namespace mfd_test;
using namespace tarvik;
using gauge_records::AreaRow;
using gauge_records::ElementRow;
using gauge_records::expect_one_failure;
using gauge_records::expect_readout_style;
using gauge_records::string_of;

// Each tree row gives kind, bitmap id (-1 for strings), x, y, parent index and flags. The parent
// indices form the chain of page groups, each group hanging below one element of the group before.
TEST(MfdLayout, ElementChainInOrder) {
    Mfd g;
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_MFD");
    EXPECT_EQ(g.gauge().header->nominal_width, 148);
    EXPECT_EQ(g.gauge().header->nominal_height, 0);
    // Each group hangs below the last element of the group before: the page image (1), the right oil
    // quantity (21), the aft crossfeed valve (42), the spoiler symbol (52), the right main gear door
    // (55), the backup bus line (58), the checklist icon (59), the centre hydraulic readout (62) and the
    // door symbol (63).
    gauge_records::expect_tree(g, {
        {KIND_STATIC_IMAGE, 256, 0, 0, -1, 0x4},
        {KIND_ICON, 4096, 0, 0, 0, 0x6},
        {KIND_ICON, 4352, 3, 2, 1, 0x7},    {KIND_ICON, 4352, 50, 2, 1, 0x7},
        {KIND_STRING, -1, 22, 4, 1, 0x6},   {KIND_STRING, -1, 69, 4, 1, 0x6},
        {KIND_STRING, -1, 8, 35, 1, 0x6},   {KIND_STRING, -1, 20, 35, 1, 0x6},
        {KIND_STRING, -1, 60, 35, 1, 0x6},  {KIND_STRING, -1, 72, 35, 1, 0x6},
        {KIND_STRING, -1, 11, 51, 1, 0x6},  {KIND_STRING, -1, 23, 51, 1, 0x6},
        {KIND_STRING, -1, 57, 51, 1, 0x6},  {KIND_STRING, -1, 69, 51, 1, 0x6},
        {KIND_SLIDER, 4608, 32, 60, 1, 0x7}, {KIND_SLIDER, 4624, 51, 60, 1, 0x7},
        {KIND_STRING, -1, 12, 71, 1, 0x6},  {KIND_STRING, -1, 58, 71, 1, 0x6},
        {KIND_SLIDER, 4608, 32, 79, 1, 0x7}, {KIND_SLIDER, 4624, 51, 79, 1, 0x7},
        {KIND_STRING, -1, 17, 89, 1, 0x6},  {KIND_STRING, -1, 58, 89, 1, 0x6},
        // Fuel page, below the right oil quantity.
        {KIND_STRING, -1, 70, 14, 21, 0x6}, {KIND_STRING, -1, 88, 14, 21, 0x6},
        {KIND_STRING, -1, 10, 48, 21, 0x6}, {KIND_STRING, -1, 28, 48, 21, 0x6},
        {KIND_STRING, -1, 64, 89, 21, 0x6}, {KIND_STRING, -1, 77, 89, 21, 0x6},
        {KIND_STRING, -1, 114, 48, 21, 0x6}, {KIND_STRING, -1, 132, 48, 21, 0x6},
        {KIND_ICON, 5120, 39, 6, 21, 0x6},  {KIND_ICON, 5120, 100, 6, 21, 0x6},
        {KIND_ICON, 5136, 42, 30, 21, 0x6}, {KIND_ICON, 5152, 42, 42, 21, 0x6},
        {KIND_ICON, 5168, 8, 36, 21, 0x6},  {KIND_ICON, 5168, 8, 59, 21, 0x6},
        {KIND_ICON, 5136, 103, 30, 21, 0x6}, {KIND_ICON, 5152, 103, 42, 21, 0x6},
        {KIND_ICON, 5184, 106, 59, 21, 0x6}, {KIND_ICON, 5184, 106, 36, 21, 0x6},
        {KIND_ICON, 5200, 42, 65, 21, 0x7}, {KIND_ICON, 5376, 45, 36, 21, 0x6},
        {KIND_ICON, 5392, 45, 50, 21, 0x6},
        // Flight-control page, below the aft crossfeed valve.
        {KIND_SLIDER, 4864, 6, 35, 42, 0x7}, {KIND_SLIDER, 4864, 36, 35, 42, 0x7},
        {KIND_SLIDER, 4896, 137, 35, 42, 0x7}, {KIND_SLIDER, 4896, 107, 35, 42, 0x7},
        {KIND_SLIDER, 4864, 49, 81, 42, 0x7}, {KIND_SLIDER, 4896, 94, 81, 42, 0x7},
        {KIND_SLIDER, 4880, 72, 90, 42, 0x7}, {KIND_STRING, -1, 6, 73, 42, 0x6},
        {KIND_STRING, -1, 19, 73, 42, 0x6}, {KIND_ICON, 4912, 21, 14, 42, 0x6},
        // Gear page, below the spoiler symbol; electrical page below the right main gear door.
        {KIND_ICON, 4928, 61, 22, 52, 0x6}, {KIND_ICON, 4928, 17, 88, 52, 0x6},
        {KIND_ICON, 4928, 108, 88, 52, 0x6},
        {KIND_ICON, 4944, 5, 59, 55, 0x6},  {KIND_ICON, 4944, 135, 59, 55, 0x6},
        {KIND_ICON, 4960, 56, 63, 55, 0x6},
        // Checklist icon, hydraulic readouts, door symbol, status readouts.
        {KIND_ICON, 5216, 0, 0, 58, 0x6},
        {KIND_STRING, -1, 8, 93, 59, 0x6},  {KIND_STRING, -1, 123, 93, 59, 0x6},
        {KIND_STRING, -1, 66, 93, 59, 0x6},
        {KIND_ICON, 5408, 62, 11, 62, 0x6},
        {KIND_STRING, -1, 45, 20, 63, 0x6}, {KIND_STRING, -1, 109, 20, 63, 0x6},
        {KIND_STRING, -1, 77, 20, 63, 0x6},
    });
    // ELEMENT_COUNT comes from the fixture's enum and must equal the row count, so the enum order
    // and this table have to change together.
    ASSERT_EQ(g.gauge().elements.size(), size_t{ELEMENT_COUNT});
    // Every element but the background carries the one failure list (1, 3).
    EXPECT_EQ(g.element(BACKGROUND).element->failures, nullptr);
    // Starts at PAGE_IMAGE, index 1, because the background has just been checked on its own.
    for (size_t i = PAGE_IMAGE; i < ELEMENT_COUNT; ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        expect_one_failure(g.element(i).element->failures, 1, 3);
    }
}

// Reads each element back as its concrete record type and checks source tokens, image counts,
// slider scales and string boxes.
TEST(MfdLayout, SourcesAndParameters) {
    Mfd g;
    // The casts follow the kinds in the tree above: icon rows are KIND_ICON, slider rows
    // KIND_SLIDER and string rows KIND_STRING.
    auto icon = [&](El e) -> const Icon& { return *reinterpret_cast<const Icon*>(g.element(e).element); };
    auto slider = [&](El e) -> const Slider& { return *reinterpret_cast<const Slider*>(g.element(e).element); };
    auto string = [&](El e) -> const StringElement& { return string_of(g, e); };

    const struct {
        El e;
        int32_t token, images;
    } icons[] = {
        {PAGE_IMAGE, 0, 10},      {N2_DIAL_L, 135, 28},      {N2_DIAL_R, 170, 28},     {FUEL_VALVE_L, 130, 2},
        {FUEL_VALVE_R, 165, 2},   {FEED_UPPER_L, 307, 2},    {FEED_LOWER_L, 0, 2},     {PUMP_L_UPPER, 0, 2},
        {PUMP_L_LOWER, 0, 2},     {FEED_UPPER_R, 0, 2},      {FEED_LOWER_R, 0, 2},     {PUMP_R_LOWER, 0, 2},
        {PUMP_R_UPPER, 0, 2},     {CENTRE_PUMPS, 0, 2},      {CROSSFEED_FWD, 308, 2},  {CROSSFEED_AFT, 308, 2},
        {SPOILERS, 326, 3},       {DOOR_NOSE, 332, 2},       {DOOR_LEFT, 333, 2},      {DOOR_RIGHT, 334, 2},
        {GEN_CTRL_L, 132, 2},     {GEN_CTRL_R, 167, 2},      {BACKUP_BUS, 0, 2},       {CHECKLIST, 0, 8},
        {DOORS, 60, 2},
    };
    // The image counts match the bitmap runs in the Bitmaps test: 10 page images, 28 dial images,
    // 3 spoiler images and 8 checklist images.
    for (const auto& r : icons) {
        EXPECT_EQ(icon(r.e).source.token, r.token) << r.e;
        EXPECT_EQ(icon(r.e).image_count, r.images) << r.e;
        EXPECT_NE(icon(r.e).callback, nullptr) << r.e;
    }

    // Sliders move on one axis; the other block plays no part.
    constexpr double MARK = 0.00067138671875;
    // The aileron and flaperon pairs carry opposite signs, so equal sources move the two sides in
    // opposite directions. The oil pointer scales here are the ones the oil pointer test
    // multiplies by.
    const struct {
        El e;
        bool on_y;
        int32_t token;
        double scale;
    } sliders[] = {
        {OIL_PRESS_POINTER_L, true, 0, -0.21666666666666667}, {OIL_PRESS_POINTER_R, true, 0, -0.21666666666666667},
        {OIL_TEMP_POINTER_L, true, 0, -0.065},  {OIL_TEMP_POINTER_R, true, 0, -0.065},
        {AILERON_L, true, 313, MARK},  {FLAPERON_L, true, 0, MARK},  {AILERON_R, true, 0, -MARK},
        {FLAPERON_R, true, 0, -MARK},  {ELEVATOR_L, true, 317, -MARK}, {ELEVATOR_R, true, 0, -MARK},
        {RUDDER, false, 316, 0.0008544921875},
    };
    for (const auto& r : sliders) {
        const Slider& s = slider(r.e);
        // on_y picks the block the slider moves on; the rudder alone moves on x.
        const ScaledBlock& used = r.on_y ? s.y : s.x;
        const ScaledBlock& unused = r.on_y ? s.x : s.y;
        EXPECT_EQ(used.source.token, r.token) << r.e;
        EXPECT_NE(used.callback, nullptr) << r.e;
        EXPECT_EQ(used.scale, r.scale) << r.e;
        // The unused block must report no source and no callback through block_used.
        EXPECT_FALSE(block_used(unused.source, unused.callback)) << r.e;
    }

    // Box widths give 5 px per character for the 8 px high readouts (15 for 3, 10 for 2, 5 for 1).
    // The 7 px high hydraulic and status readouts get 4 px per character (16 for 4).
    const struct {
        El e;
        int32_t w, h, chars;
        int32_t first, second, third;
    } strings[] = {
        {N2_L, 15, 8, 3, 0, 0, 0},          {N2_R, 15, 8, 3, 0, 0, 0},
        {FF_L, 10, 8, 2, 138, 0, 0},        {FF_TENTHS_L, 5, 8, 1, 0, 0, 0},
        {FF_R, 10, 8, 2, 173, 0, 0},        {FF_TENTHS_R, 5, 8, 1, 0, 0, 0},
        {OIL_PRESS_L, 10, 8, 2, 148, 0, 0}, {OIL_PRESS_TENTHS_L, 5, 8, 1, 0, 0, 0},
        {OIL_PRESS_R, 10, 8, 2, 183, 0, 0}, {OIL_PRESS_TENTHS_R, 5, 8, 1, 0, 0, 0},
        {OIL_TEMP_L, 15, 8, 3, 147, 0, 0},  {OIL_TEMP_R, 15, 8, 3, 182, 0, 0},
        {OIL_QTY_L, 10, 8, 2, 149, 0, 0},   {OIL_QTY_R, 10, 8, 2, 184, 0, 0},
        {TOTAL_FUEL, 15, 8, 3, 303, 304, 305}, {TOTAL_FUEL_TENTHS, 5, 8, 1, 0, 0, 0},
        {LEFT_MAIN, 15, 8, 3, 0, 0, 0},     {LEFT_MAIN_TENTHS, 5, 8, 1, 0, 0, 0},
        {CENTRE, 10, 8, 2, 0, 0, 0},        {CENTRE_TENTHS, 5, 8, 1, 0, 0, 0},
        {RIGHT_MAIN, 15, 8, 3, 0, 0, 0},    {RIGHT_MAIN_TENTHS, 5, 8, 1, 0, 0, 0},
        {STAB, 10, 8, 2, 318, 0, 0},        {STAB_TENTHS, 5, 8, 1, 0, 0, 0},
        {HYD_L, 16, 7, 4, 150, 0, 0},       {HYD_R, 16, 7, 4, 185, 0, 0},
        {HYD_C, 16, 7, 4, 0, 0, 0},         {STATUS_L, 16, 7, 4, 0, 0, 0},
        {STATUS_R, 16, 7, 4, 0, 0, 0},      {STATUS_C, 16, 7, 4, 0, 0, 0},
    };
    // Only the total fuel readout has all three source slots set; the tank and tenths readouts
    // have none.
    for (const auto& r : strings) {
        const StringElement& s = string(r.e);
        SCOPED_TRACE("string " + std::to_string(r.e));
        EXPECT_EQ(s.box_width, r.w);
        EXPECT_EQ(s.box_height, r.h);
        EXPECT_EQ(s.char_count, r.chars);
        EXPECT_EQ(s.source[0].token, r.first);
        EXPECT_EQ(s.source[1].token, r.second);
        EXPECT_EQ(s.source[2].token, r.third);
        EXPECT_NE(s.callback, nullptr);
        EXPECT_EQ(s.text_colour, 0xC3C3C3u);
        expect_readout_style(s);
    }
}

// Bitmap ids step by 3 within a run. The page images start at 4096, the N2 dial images at 4352 and
// the checklist pages at 5216. Each is the size of its element: the page and checklist images fill
// the 148 x 99 screen.
TEST(MfdLayout, Bitmaps) {
    Mfd g;
    // The background fills the 148 x 99 screen, the same size the host records as the mouse
    // background.
    std::vector<gauge_records::BitmapRow> rows = {{256, 148, 99}};
    for (int k = 0; k < 10; ++k) rows.push_back({4096 + 3 * k, 148, 99});
    for (int k = 0; k < 28; ++k) rows.push_back({4352 + 3 * k, 32, 28});
    const gauge_records::BitmapRow singles[] = {
        {4608, 3, 3},    {4624, 3, 3},    {4864, 4, 3},    {4880, 3, 4},    {4896, 4, 3},    {4912, 105, 10},
        {4915, 105, 10}, {4918, 105, 10}, {4928, 25, 9},   {4931, 25, 9},   {4944, 9, 10},   {4947, 9, 10},
        {4960, 36, 8},   {4963, 36, 8},   {5120, 9, 24},   {5123, 9, 24},   {5136, 3, 12},   {5139, 3, 12},
        {5152, 3, 23},   {5155, 3, 23},   {5168, 34, 10},  {5171, 34, 10},  {5184, 34, 10},  {5187, 34, 10},
        {5200, 64, 23},  {5203, 64, 23},
    };
    rows.insert(rows.end(), std::begin(singles), std::end(singles));
    for (int j = 0; j < 8; ++j) rows.push_back({5216 + 3 * j, 148, 99});
    const gauge_records::BitmapRow last[] = {{5376, 58, 17}, {5379, 58, 17}, {5392, 58, 17},
                                             {5395, 58, 17}, {5408, 23, 72}, {5411, 23, 72}};
    rows.insert(rows.end(), std::begin(last), std::end(last));
    gauge_records::expect_bitmaps(g, rows);
}

// Uses a RecordingHost instead of the harness, so the host calls made during load and the first
// frame can be read back.
TEST(MfdLayout, StandaloneVariablesBoundAndRefreshedInOrder) {
    testing_support::RecordingHost rec;
    host::Host& h = rec.host();
    host::Status st;
    // A null instance fails the test and prints the status message.
    host::GaugeInstance* g = h.add_gauge(testing_support::module_path("TARVIK_MFD"), st);
    ASSERT_TRUE(g) << st.message;
    h.frame(*g);
    EXPECT_EQ(rec.tokens(38), (std::vector<int32_t>{61, 131, 166, 11}));
    EXPECT_EQ(rec.tokens(40), rec.tokens(38));
    // The mouse background equals the background bitmap's 148 x 99, not the spread of the
    // elements, some of which lie above the screen.
    EXPECT_EQ(g->mouse_background.x, 148);
    EXPECT_EQ(g->mouse_background.y, 99);
}

TEST(MfdLayout, MouseAreas) {
    Mfd g;
    // The first ten rows are the page keys in page order, each a 12 x 7 box holding the fixture's
    // PAGE_KEY point. For example, page 0's (180, -258) lies inside 176..187 by -261..-255. The
    // normal tab row then holds (20, 5).
    std::vector<AreaRow> rows = {
        {176, -261, 12, 7, CURSOR_ACTION, CLICK, 0}, {198, -252, 12, 7, CURSOR_ACTION, CLICK, 0},
        {198, -243, 12, 7, CURSOR_ACTION, CLICK, 0}, {169, -252, 12, 7, CURSOR_ACTION, CLICK, 0},
        {184, -243, 12, 7, CURSOR_ACTION, CLICK, 0}, {169, -232, 12, 7, CURSOR_ACTION, CLICK, 0},
        {214, -252, 12, 7, CURSOR_ACTION, CLICK, 0}, {169, -243, 12, 7, CURSOR_ACTION, CLICK, 0},
        {184, -252, 12, 7, CURSOR_ACTION, CLICK, 0}, {210, -261, 12, 7, CURSOR_ACTION, CLICK, 0},
        {1, 2, 47, 7, CURSOR_ACTION, CLICK, 0},
    };
    // The eight menu lines sit 9 px apart, and menu_line(j) at (40, 21 + 9j) lies inside line j's
    // box.
    for (int j = 0; j < 8; ++j) rows.push_back({5, 18 + 9 * j, 76, 7, CURSOR_ACTION, CLICK, 0});
    gauge_records::expect_mouse_areas(g, rows);
    // Every handler answers 1 and no click sends a host event.
    for (size_t i = 1; i <= rows.size(); ++i) {
        const MouseArea& a = g.gauge().mouse_list[i];
        PixelPoint p{a.x, a.y};
        EXPECT_EQ(a.handler(&p, CLICK), 1) << "area " << i;
    }
    // Presses every key, the tab and the first menu line as real clicks, then runs a frame so that
    // any event raised during it would also be queued.
    for (const Point& k : PAGE_KEY) g.press(k);
    g.press(NORMAL_TAB).press(menu_line(0)).update();
    EXPECT_TRUE(g.take_events().empty());
}

}  // namespace
