// The navigation display's records, bitmaps and keys, its state at load, and the mode gate that
// leaves only the picture and the selector levers outside compass mode.
#include <gtest/gtest.h>

#include <cstring>

#include "../gauge_records.h"
#include "host/compositor.h"
#include "nd_fixture.h"
#include "tarvik/vars.h"

namespace {

using namespace nd_test;
using namespace gauge_records;
using namespace tarvik;

// Everything of the compass mode made to show: airborne and fast, a station with distance on both
// receivers, glideslope received, both bearing pointers selected, a TO signal.
void everything_on(Nd& g) {
    // Airspeed 250 with ON_GROUND exactly 0 lets the wind readout and arrow show (the wind test
    // hides both at 1 and at 0.5), and 250 is above the 100 that TAS needs. Glideslope available
    // makes the blank icon draw nothing.
    g.set("AIRSPEED", 250).set("ON_GROUND", 0).set("NAV1_GLIDESLOPE_AVAILABLE", 1);
    // TO/FROM 1 is the signal that hides the failure cross in the pictures test.
    g.set_int("NAV1_TO_FROM", 1);
    // Code 9 shows both identifier and distance; the receiver one test shows 8 hiding both, and 0
    // and 4 hiding only the distance.
    g.set_int("NAV1_STATION_CODE", 9);
    g.set_int("NAV2_STATION_CODE", 9);
    g.set_text("NAV1_IDENTIFIER", "ITV");
    g.set_text("NAV2_IDENTIFIER", "ELM");
    g.set_text("ADF_IDENTIFIER", "TV");
    // At load both pointers are off, so one press of each selector turns both bearing pointers and
    // their legends on.
    g.press(LEFT_SELECTOR).press(RIGHT_SELECTOR);
}

TEST(NdLayout, RecordsBitmapsAndKeys) {
    Nd g;
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_ND");
    EXPECT_EQ(g.gauge().header->nominal_width, 153);
    EXPECT_EQ(g.gauge().header->nominal_height, 0);
    // Rows must stay in El order, since each row is matched to the element at that position in the
    // depth-first walk. A row holds the kind, the bitmap id (-1 for strings, which have none), the
    // position and two more fields compared as given.
    expect_tree(g, {
                       {KIND_STATIC_IMAGE, 256, 0, 0, -1, 0x4},           // background
                       {KIND_ICON, 5120, 2, 2, 0, 0x7},                   // mode image
                       {KIND_NEEDLE, 4112, 74, 90, 1, 0x7},               // rose
                       {KIND_NEEDLE, 4144, 74, 90, 2, 0x7},               // deviation scale
                       {KIND_NEEDLE, 4128, 74, 90, 3, 0x7},               // course pointer
                       {KIND_NEEDLE, 4160, 74, 90, 4, 0x7},               // to/from arrow
                       {KIND_SPRITE, 4176, 38, 51, 5, 0x7},               // deviation bar
                       {KIND_NEEDLE, 4192, 74, 90, 6, 0x7},               // selected-heading marker
                       {KIND_STATIC_IMAGE, 4224, 60, 75, 7, 0x40000007},  // failure cross
                       {KIND_NEEDLE, 4208, 74, 90, 8, 0x7},               // right bearing pointer
                       {KIND_NEEDLE, 4240, 74, 90, 9, 0x7},               // left bearing pointer
                       {KIND_STRING, -1, 67, 24, 10, 0x6},                // heading readout
                       {KIND_STATIC_IMAGE, 4368, 130, 35, 11, 0x6},       // glideslope scale
                       {KIND_SLIDER, 4384, 132, 85, 11, 0x7},             // glideslope pointer
                       {KIND_ICON, 4352, 130, 35, 11, 0x4},               // glideslope blank
                       {KIND_STRING, -1, 2, 2, 14, 0x6},                  // ground speed
                       {KIND_STRING, -1, 32, 2, 14, 0x6},                 // true airspeed
                       {KIND_STRING, -1, 1, 10, 16, 0x6},                 // wind readout
                       {KIND_NEEDLE, 4608, 14, 30, 17, 0x7},              // wind arrow
                       {KIND_ICON, 4864, 109, -68, 18, 0x3},              // right selector lever
                       {KIND_ICON, 4864, 25, -68, 18, 0x3},               // left selector lever
                       {KIND_STRING, -1, 99, 18, 20, 0x6},                // receiver 1 distance legend
                       {KIND_STRING, -1, 121, 18, 21, 0x6},               // receiver 1 distance
                       {KIND_STRING, -1, 121, 10, 22, 0x6},               // course
                       {KIND_STRING, -1, 121, 2, 23, 0x6},                // receiver 1 frequency
                       {KIND_STRING, -1, 98, 2, 24, 0x6},                 // receiver 1 identifier
                       {KIND_ICON, 5136, 4, 134, 25, 0x6},                // left pointer legend
                       {KIND_STRING, -1, 1, 141, 26, 0x6},                // ADF identifier
                       {KIND_ICON, 5152, 113, 134, 27, 0x6},              // right pointer legend
                       {KIND_STRING, -1, 111, 141, 28, 0x6},              // receiver 2 identifier
                       {KIND_ICON, 5168, 113, 152, 29, 0x6},              // receiver 2 distance legend
                       {KIND_STRING, -1, 128, 150, 30, 0x6},              // receiver 2 distance
                   });
    // Each row is a bitmap id with its width and height. The frames of one multi-image icon sit
    // three ids apart: the mode image's six frames run 5120 to 5135, one per mode key, and each
    // two-frame icon has ids n and n+3.
    expect_bitmaps(g, {{256, 153, 159},  {4112, 95, 95},   {4128, 73, 11},   {4144, 5, 51},    {4160, 8, 15},
                       {4176, 256, 256}, {4179, 76, 76},   {4192, 9, 4},     {4208, 7, 103},   {4224, 30, 30},
                       {4240, 7, 103},   {4352, 12, 99},   {4368, 12, 99},   {4384, 6, 10},    {4608, 7, 21},
                       {4864, 3, 5},     {4867, 3, 5},     {5120, 148, 155}, {5123, 148, 155}, {5126, 148, 155},
                       {5129, 148, 155}, {5132, 148, 155}, {5135, 148, 155}, {5136, 18, 5},    {5139, 18, 5},
                       {5152, 19, 5},    {5155, 19, 5},    {5168, 13, 5},    {5171, 13, 5}});
    // Selector keys are 11 by 11 boxes. LEFT_SELECTOR's point (26,-63) lies inside the first,
    // whose x runs 21 to 31 and y -68 to -58. The last field is 0, so no key carries an event.
    std::vector<AreaRow> keys = {{21, -68, 11, 11, CURSOR_ACTION, CLICK, 0}, {105, -68, 11, 11, CURSOR_ACTION, CLICK, 0}};
    // Key k spans x 18+17k to 31+17k, and mode_key(k) clicks at 25+17k, near the middle; for k=2
    // that is 59 in 52..65, with y -45 in -52..-39.
    for (int k = 0; k < 6; ++k) keys.push_back({18 + 17 * k, -52, 14, 14, CURSOR_ACTION, CLICK, 0});
    expect_mouse_areas(g, keys);
    // Entry 0 of mouse_list is skipped. Each key's handler must accept a null point and return 0.
    for (size_t i = 1; i <= keys.size(); ++i) EXPECT_EQ(g.gauge().mouse_list[i].handler(nullptr, CLICK), 0) << i;

    // Every element but the two levers carries the failure list (1, 3).
    for (size_t i = 0; i < ELEMENT_COUNT; ++i) {
        const FailureEntry* f = g.element(i).element->failures;
        // The two levers carry no failure list, which is why the pictures test can still show
        // them.
        if (i == RIGHT_LEVER || i == LEFT_LEVER) {
            EXPECT_EQ(f, nullptr) << i;
            continue;
        }
        SCOPED_TRACE("element " + std::to_string(i));
        expect_one_failure(f, 1, 3);
    }
}

TEST(NdLayout, NeedlesSpriteSliderAndIcons) {
    Nd g;
    struct NeedleRow {
        El e;
        int32_t source;
        int32_t ox, oy;
    };
    // Each row gives the needle's source token and its offset, which may lie outside the bitmap
    // (TO_FROM's x is -19 with an 8-wide bitmap). DEVIATION_SCALE has token 0, so only its
    // callback can give it a value.
    const NeedleRow needles[] = {
        {ROSE, HEADING, 47, 47},          {DEVIATION_SCALE, 0, 2, 25},    {COURSE_POINTER, NAV1_COURSE, 37, 5},
        {TO_FROM, NAV1_TO_FROM, -19, 7},  {HEADING_MARKER, AUTOPILOT_SELECTED_HEADING, 4, 46},
        {RIGHT_BEARING, NAV2_BEARING, 3, 51}, {LEFT_BEARING, ADF_BEARING, 3, 51}, {WIND_ARROW, WIND_DIRECTION, 3, 11},
    };
    for (const auto& r : needles) {
        const auto& n = *reinterpret_cast<const Needle*>(g.element(r.e).element);
        SCOPED_TRACE(r.e);
        EXPECT_EQ(n.source.token, r.source);
        EXPECT_NE(n.callback, nullptr);
        EXPECT_EQ(n.offset.x, r.ox);
        EXPECT_EQ(n.offset.y, r.oy);
        EXPECT_EQ(n.table, nullptr);
        EXPECT_EQ(n.max_degrees_per_update, 0);
    }

    const auto& bar = *reinterpret_cast<const Sprite*>(g.element(DEVIATION_BAR).element);
    EXPECT_EQ(bar.offset.x, 74);
    EXPECT_EQ(bar.offset.y, 90);
    // The x axis takes neither source nor callback, so the bar moves along y only.
    EXPECT_FALSE(block_used(bar.x.source, bar.x.callback));
    EXPECT_EQ(bar.y.source.token, NAV1_LOCALIZER_DEVIATION);
    // A deviation of 127 moves the bar 25 pixels, and 63.5 moves it 12.5.
    EXPECT_DOUBLE_EQ(bar.y.scale, 25.0 / 127.0);
    // The bar also turns with the course at scale 1, the same token the course pointer reads.
    EXPECT_EQ(bar.angle.source.token, NAV1_COURSE);
    EXPECT_EQ(bar.angle.scale, 1.0);
    EXPECT_EQ(bar.texture_scale_x, 1.0f);
    EXPECT_EQ(bar.texture_scale_y, 1.0f);
    // The reference is the middle of the 256 by 256 sprite bitmap 4176.
    EXPECT_EQ(bar.texture_ref_x, 128);
    EXPECT_EQ(bar.texture_ref_y, 128);

    const auto& gs = *reinterpret_cast<const Slider*>(g.element(GS_POINTER).element);
    EXPECT_FALSE(block_used(gs.x.source, gs.x.callback));
    EXPECT_EQ(gs.y.source.token, NAV1_GLIDESLOPE_DEVIATION);
    // A glideslope deviation of 120 moves the pointer 41 pixels, and 60 moves it 20.5.
    EXPECT_DOUBLE_EQ(gs.y.scale, 41.0 / 120.0);

    struct IconRow {
        El e;
        int32_t images, source;
    };
    // Only RIGHT_LEGEND reads a variable directly, receiver 2's station code; the others have
    // token 0.
    for (const auto& r : {IconRow{MODE_IMAGE, 6, 0}, IconRow{GS_BLANK, 1, 0}, IconRow{RIGHT_LEVER, 2, 0},
                          IconRow{LEFT_LEVER, 2, 0}, IconRow{LEFT_LEGEND, 2, 0}, IconRow{RIGHT_LEGEND, 2, NAV2_STATION_CODE},
                          IconRow{DME_LEGEND, 2, 0}}) {
        const auto& i = *reinterpret_cast<const Icon*>(g.element(r.e).element);
        EXPECT_EQ(i.image_count, r.images) << r.e;
        EXPECT_EQ(i.source.token, r.source) << r.e;
    }
}

TEST(NdLayout, StringBoxesColoursAndSources) {
    Nd g;
    constexpr uint32_t GREY = 0xC3C3C3, GREEN = 0x40FF40, CYAN = 0xFFFF00;
    struct Row {
        El e;
        int32_t w, h, chars;
        uint32_t colour;
        int32_t first, second;
    };
    // Fields are box size, character count, colour and the first two source tokens. GROUND_SPEED
    // is fed altitude and airspeed while TAS has no source of its own, yet the speeds test shows
    // TAS changing with altitude. The ground speed readout comes before TAS in the walk.
    const Row rows[] = {
        {HEADING_READOUT, 15, 8, 3, GREY, 0, 0},
        {GROUND_SPEED, 25, 8, 5, GREY, ALTITUDE_METRES, AIRSPEED},
        {TAS, 30, 8, 6, GREY, 0, 0},
        {WIND, 40, 8, 8, GREY, WIND_DIRECTION, WIND_SPEED},
        {NAV1_DME_LEGEND, 21, 8, 3, GREY, NAV1_STATION_CODE, 0},
        {NAV1_DME, 20, 8, 4, GREY, NAV1_DME_DISTANCE, 0},
        {COURSE, 15, 8, 3, GREY, 0, 0},
        {NAV1_FREQ, 30, 8, 6, GREY, NAV1_FREQUENCY, 0},
        {NAV1_IDENT, 20, 8, 3, GREEN, NAV1_IDENTIFIER, 0},
        {ADF_IDENT, 20, 8, 3, CYAN, ADF_IDENTIFIER, 0},
        {NAV2_IDENT, 20, 8, 3, GREEN, NAV2_IDENTIFIER, 0},
        {NAV2_DME, 25, 8, 5, GREEN, NAV2_DME_DISTANCE, 0},
    };
    for (const Row& r : rows) {
        const auto& s = string_of(g, r.e);
        SCOPED_TRACE(r.e);
        EXPECT_EQ(s.box_width, r.w);
        EXPECT_EQ(s.box_height, r.h);
        EXPECT_EQ(s.char_count, r.chars);
        EXPECT_EQ(s.text_colour, r.colour);
        expect_readout_style(s);
        EXPECT_EQ(s.source[0].token, r.first);
        EXPECT_EQ(s.source[1].token, r.second);
        // The third source slot is empty for every readout.
        EXPECT_EQ(s.source[2].token, 0);
    }
}

TEST(NdModes, AtLoadCompassModeWithBothPointersOff) {
    Nd g;
    // One update runs the callbacks, so the images and hidden flags show the state at load.
    g.update();
    EXPECT_EQ(g.image(MODE_IMAGE), 0);
    EXPECT_FALSE(g.hidden(ROSE));
    EXPECT_TRUE(g.hidden(RIGHT_BEARING));
    EXPECT_TRUE(g.hidden(LEFT_BEARING));
    EXPECT_EQ(g.image(RIGHT_LEVER), 0);
    EXPECT_EQ(g.image(LEFT_LEVER), 0);
    EXPECT_EQ(g.image(LEFT_LEGEND), 0);
    EXPECT_EQ(g.image(RIGHT_LEGEND), 0);
    EXPECT_EQ(g.image(DME_LEGEND), 0);
}

TEST(NdModes, KeysSelectTheModeAndToggleTheSelectors) {
    Nd g;
    // Repeated and out-of-order keys show that a key sets its mode outright rather than stepping,
    // and that the image index equals the key number.
    for (int k : {3, 3, 5, 1, 0, 4, 2}) {
        g.mode(k).update();
        EXPECT_EQ(g.image(MODE_IMAGE), k);
    }
    // Each selector key toggles its own pointer and lever; twice leaves it off again.
    g.mode(0).press(LEFT_SELECTOR).update();
    // Mode 0 is restored first, because bearing pointers show only in compass mode.
    EXPECT_FALSE(g.hidden(LEFT_BEARING));
    EXPECT_TRUE(g.hidden(RIGHT_BEARING));
    EXPECT_EQ(g.image(LEFT_LEVER), 1);
    EXPECT_EQ(g.image(RIGHT_LEVER), 0);
    // Right on and left off again: each key toggles only its own pointer and lever.
    g.press(RIGHT_SELECTOR).press(LEFT_SELECTOR).update();
    EXPECT_TRUE(g.hidden(LEFT_BEARING));
    EXPECT_FALSE(g.hidden(RIGHT_BEARING));
    EXPECT_EQ(g.image(LEFT_LEVER), 0);
    EXPECT_EQ(g.image(RIGHT_LEVER), 1);

    // Clicks beside the keys do nothing; nothing is ever sent to the host.
    for (auto [x, y] : {std::pair{20, -63}, {32, -63}, {26, -69}, {17, -45}, {121, -45}, {60, -53}, {60, -38}, {74, 90}}) {
        // Each point lies just outside a box. x 20 and 32 flank the left selector's 21..31, y -69
        // is above its top at -68, x 17 and 121 lie outside mode keys 0 (18..31) and 5 (103..116),
        // y -53 and -38 fall outside the mode keys' -52..-39, and (74,90) is the rose's pivot
        // point.
        g.GaugeHarness::click(x, y);
    }
    g.update();
    EXPECT_EQ(g.image(MODE_IMAGE), 0);
    EXPECT_EQ(g.image(LEFT_LEVER), 0);
    EXPECT_EQ(g.image(RIGHT_LEVER), 1);
    // No press or click anywhere in this test queued an event.
    EXPECT_TRUE(g.take_events().empty());
}

TEST(NdModes, PicturesLeaveOnlyTheImageAndTheLevers) {
    // Each mode starts from a fresh gauge, so the state left by one mode cannot carry into the
    // next.
    for (int k = 1; k <= 5; ++k) {
        Nd g;
        everything_on(g);
        g.update();
        // With a signal the failure cross is hidden, and with the glideslope received the blank draws nothing.
        for (size_t i = 0; i < ELEMENT_COUNT; ++i)
            EXPECT_EQ(host::element_rect(g.element(i)).empty(), i == FAILURE_CROSS || i == GS_BLANK) << i;

        g.mode(k).update();
        EXPECT_EQ(g.image(MODE_IMAGE), k);
        for (size_t i = 0; i < ELEMENT_COUNT; ++i) {
            // Outside mode 0 every element but these four has an empty rect, strings and needles
            // included.
            const bool stays = i == BACKGROUND || i == MODE_IMAGE || i == RIGHT_LEVER || i == LEFT_LEVER;
            EXPECT_EQ(host::element_rect(g.element(i)).empty(), !stays) << "mode " << k << ", element " << i;
        }
        // The selectors still work, and compass mode comes back as it was left.
        g.press(LEFT_SELECTOR).update();
        // The left pointer was on from everything_on. One press turns it off even outside compass
        // mode, so the toggle state is kept apart from the mode.
        EXPECT_EQ(g.image(LEFT_LEVER), 0);
        EXPECT_EQ(g.image(RIGHT_LEVER), 1);
        g.mode(0).update();
        // Compass mode returns with the left pointer off, as toggled in picture mode, and
        // everything else showing again.
        EXPECT_TRUE(g.hidden(LEFT_BEARING));
        EXPECT_FALSE(g.hidden(RIGHT_BEARING));
        EXPECT_FALSE(g.hidden(ROSE));
        EXPECT_FALSE(g.hidden(NAV1_IDENT));
    }
}

}  // namespace
