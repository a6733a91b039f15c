/*
 * Pins down the auxiliary radio gauge: its element records and bitmaps, and the text its five
 * string rows show for the BCD values behind them. Each test builds a fresh GaugeHarness or reuses
 * one. It sets variables by name or by raw token, calls update(), and then reads the row text, the
 * element value, the highlight ranges or a rendered framebuffer. The last test runs the same gauge
 * through the tarvik probe command and checks its JSON dump. Row indices start at 1 because
 * element 0 is the static background image.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gauge_harness.h"
#include "gauge_records.h"
#include "host/compositor.h"
#include "tarvik/selection.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

// Element indices of the five string rows, in tree order after the background at index 0.
constexpr size_t ATIS = 1, NAV1 = 2, NAV2 = 3, ADF = 4, XPDR = 5;
// Passed to host::pixel_of_bgr below, so this value is read in BGR order.
constexpr uint32_t HIGHLIGHT_YELLOW = 0x00FFFF;

TEST(AuxiliaryRadio, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_SUB_RADIO");
    EXPECT_STREQ(g.gauge().header->name, "TRAVIK_SUB_RADIO");
    EXPECT_EQ(g.gauge().header->nominal_width, 56);
    // One record per element, in tree order: the background and then five strings at x 20, stacked
    // 9 px apart from y 8 to y 44.
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 4096, 0, 0, -1, 0x5},
                       {tarvik::KIND_STRING, -1, 20, 8, 0, 0x4},
                       {tarvik::KIND_STRING, -1, 20, 17, 0, 0x4},
                       {tarvik::KIND_STRING, -1, 20, 26, 0, 0x4},
                       {tarvik::KIND_STRING, -1, 20, 35, 0, 0x4},
                       {tarvik::KIND_STRING, -1, 20, 44, 0, 0x4},
                   });
    // The single bitmap is the 56 x 66 background; the gauge has no mouse areas.
    expect_bitmaps(g, {{4096, 56, 66}});
    expect_mouse_areas(g, {});
    EXPECT_EQ(g.element(0).element->failures, nullptr);

    struct Row {
        size_t element;
        int32_t token;
        int32_t w, chars;
        std::vector<tarvik::HighlightEntry> highlights;
    };
    using namespace tarvik;
    // COM and NAV rows print six characters, "ddd.dd", and highlight 0–2 and 4–5, skipping the
    // point. ADF prints three characters and XPDR four, with one highlighted character per
    // selectable digit.
    const Row rows[] = {
        {ATIS, 23, 30, 6, {{SELECTION_COM_MHZ, 0, 2}, {SELECTION_COM_KHZ, 4, 5}}},
        {NAV1, 24, 30, 6, {{SELECTION_NAV1_MHZ, 0, 2}, {SELECTION_NAV1_KHZ, 4, 5}}},
        {NAV2, 27, 30, 6, {{SELECTION_NAV2_MHZ, 0, 2}, {SELECTION_NAV2_KHZ, 4, 5}}},
        {ADF, 16, 15, 3, {{SELECTION_ADF_100, 0, 0}, {SELECTION_ADF_10, 1, 1}, {SELECTION_ADF_1, 2, 2}}},
        {XPDR, 38, 20, 4,
         {{SELECTION_TRANSPONDER_1000, 0, 0}, {SELECTION_TRANSPONDER_100, 1, 1}, {SELECTION_TRANSPONDER_10, 2, 2},
          {SELECTION_TRANSPONDER_1, 3, 3}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("element " + std::to_string(r.element));
        const auto& s = string_of(g, r.element);
        EXPECT_EQ(s.source[0].token, r.token);
        // Only the first source slot carries a token; OR-ing the other two checks both for zero in
        // one expectation.
        EXPECT_EQ(s.source[1].token | s.source[2].token, 0);
        EXPECT_EQ(s.box_width, r.w);
        EXPECT_EQ(s.box_height, 8);
        EXPECT_EQ(s.char_count, r.chars);
        EXPECT_EQ(s.text_colour, 0xC3C3C3u);
        EXPECT_EQ(s.background_colour, 0x800000u);
        EXPECT_EQ(s.highlight_colour, HIGHLIGHT_YELLOW);
        EXPECT_STREQ(s.font_face, "Small Fonts");
        EXPECT_EQ(s.weight, 400);
        EXPECT_EQ(s.charset, 1);
        EXPECT_EQ(s.draw_flags, 0x25u);
        // Asserted rather than expected, because the next two lines dereference the failures
        // table.
        ASSERT_NE(s.failures, nullptr);
        EXPECT_EQ(s.failures[0].key, 1);
        EXPECT_EQ(s.failures[0].action, 3);
        expect_highlight_list(s.highlights, r.highlights);
    }
}

// The BCD digits decoded as plain nibbles: frequencies 100 + 10 d3 + d2 + d1 / 10 + d0 / 100 MHz,
// the ADF three digits of kHz (bits above 11 ignored), the transponder four digits.
TEST(AuxiliaryRadio, DecodesTheBcdDigits) {
    struct Case {
        const char* variable;
        size_t element;
        int32_t bcd;
        const char* text;
        double value;
    };
    // Decoding works digit by digit. 0x2345 gives 100 + 10·2 + 3 + 4/10 + 5/100 = 123.45. For
    // 0x00AF the nibbles A and F count as 10 and 15, giving 100 + 1.0 + 0.15 = 101.15. For ADF
    // 0x0FFF the result is 15·100 + 15·10 + 15 = 1665. ADF pads on the left with spaces, while the
    // transponder pads with zeros.
    const Case cases[] = {
        {"COM_FREQUENCY", ATIS, 0x2345, "123.45", 123.45},
        {"COM_FREQUENCY", ATIS, 0x0000, "100.00", 100.0},
        {"COM_FREQUENCY", ATIS, 0x3697, "136.97", 136.97},
        {"NAV1_FREQUENCY", NAV1, 0x1090, "110.90", 110.90},
        {"NAV1_FREQUENCY", NAV1, 0x0805, "108.05", 108.05},
        {"NAV2_FREQUENCY", NAV2, 0x1795, "117.95", 117.95},
        {"NAV2_FREQUENCY", NAV2, 0x9999, "199.99", 199.99},
        {"ADF_FREQUENCY", ADF, 0x0050, " 50", 50},
        {"ADF_FREQUENCY", ADF, 0x0344, "344", 344},
        {"ADF_FREQUENCY", ADF, 0x1344, "344", 344},  // a fourth digit is not the ADF's
        {"ADF_FREQUENCY", ADF, 0x0007, "  7", 7},
        {"TRANSPONDER_CODE", XPDR, 0x0012, "0012", 12},
        {"TRANSPONDER_CODE", XPDR, 0x1200, "1200", 1200},
        {"TRANSPONDER_CODE", XPDR, 0x7777, "7777", 7777},
        // Digits that are not decimal still count their nibble's value.
        {"COM_FREQUENCY", ATIS, 0x00AF, "101.15", 101.15},
        {"ADF_FREQUENCY", ADF, 0x0FFF, "1665", 1665},
        {"TRANSPONDER_CODE", XPDR, 0x000A, "0010", 10},
        // Bits above the digits the row reads play no part.
        {"NAV1_FREQUENCY", NAV1, static_cast<int32_t>(0xFFFF1090u), "110.90", 110.90},
        {"TRANSPONDER_CODE", XPDR, static_cast<int32_t>(0x80001200u), "1200", 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variable << " = 0x" << std::hex << c.bcd);
        // A new harness for each case keeps one case's variable from showing in another row.
        GaugeHarness g("TARVIK_SUB_RADIO");
        g.set_int(c.variable, c.bcd).update();
        EXPECT_EQ(g.text(c.element), c.text);
        EXPECT_NEAR(g.element(c.element).value, c.value, 1e-9);
    }
}

// The digits come from the low 32 bits of the 8-byte value field: the upper four bytes, whatever
// they hold, never reach a row.
TEST(AuxiliaryRadio, ReadsOnlyTheLow32BitsOfTheValue) {
    GaugeHarness g("TARVIK_SUB_RADIO");
    tarvik::TokenValue v{};
    // Every byte starts as 0xEE, and v.i then sets the low four. Any read of the upper bytes would
    // change the decoded digits.
    for (int i = 0; i < 8; ++i) v.bytes[i] = 0xEE;
    v.i = 0x2345;
    // 23, 16 and 38 are the ATIS, ADF and XPDR tokens checked in the records test.
    g.vars().set_raw(23, v);
    v.i = 0x0344;
    g.vars().set_raw(16, v);
    v.i = 0x7700;
    g.vars().set_raw(38, v);
    g.update();
    EXPECT_EQ(g.text(ATIS), "123.45");
    EXPECT_EQ(g.text(ADF), "344");
    EXPECT_EQ(g.text(XPDR), "7700");
}

// While the host tunes a digit group from the keyboard, that group of its row is highlighted and
// no other row's.
TEST(AuxiliaryRadio, HighlightsFollowTheHostsSelection) {
    struct Case {
        int32_t selection;
        size_t element;  // 0: no row
        int32_t first, last;
    };
    using namespace tarvik;
    // Selections outside the radio groups, including SELECTION_NONE, use element 0. No row index
    // equals 0, so these cases expect every row to stay unlit.
    const Case cases[] = {
        {SELECTION_COM_MHZ, ATIS, 0, 2},          {SELECTION_COM_KHZ, ATIS, 4, 5},
        {SELECTION_NAV1_MHZ, NAV1, 0, 2},         {SELECTION_NAV1_KHZ, NAV1, 4, 5},
        {SELECTION_NAV2_MHZ, NAV2, 0, 2},         {SELECTION_NAV2_KHZ, NAV2, 4, 5},
        {SELECTION_ADF_100, ADF, 0, 0},           {SELECTION_ADF_10, ADF, 1, 1},
        {SELECTION_ADF_1, ADF, 2, 2},             {SELECTION_TRANSPONDER_1000, XPDR, 0, 0},
        {SELECTION_TRANSPONDER_100, XPDR, 1, 1},  {SELECTION_TRANSPONDER_10, XPDR, 2, 2},
        {SELECTION_TRANSPONDER_1, XPDR, 3, 3},    {SELECTION_NONE, 0, 0, 0},
        {SELECTION_NAV1_COURSE, 0, 0, 0},         {SELECTION_VIEW_ZOOM, 0, 0, 0},
        {SELECTION_SIM_RATE, 0, 0, 0},
    };
    GaugeHarness g("TARVIK_SUB_RADIO");
    g.update();
    for (const Case& c : cases) {
        // Each selection is tried against all five rows, so a group lighting the wrong row fails
        // as surely as one lighting nothing.
        for (size_t row = ATIS; row <= XPDR; ++row) {
            int32_t first = -1, last = -1;
            const bool lit = host::highlight_range(string_of(g, row), c.selection, first, last);
            EXPECT_EQ(lit, row == c.element) << "selection " << c.selection << ", row " << row;
            if (lit) {
                EXPECT_EQ(first, c.first);
                EXPECT_EQ(last, c.last);
            }
        }
    }
}

// Drawn: with the COM megahertz selected, yellow ink appears in the ATIS row's left half only.
TEST(AuxiliaryRadio, SelectedDigitsAreDrawnInYellow) {
    const host::Pixel yellow = host::pixel_of_bgr(HIGHLIGHT_YELLOW);
    // Renders with the given selection and scans every pixel. Yellow pixels inside the ATIS box (x
    // 20–49, y 8–15) widen the left/right column span, and yellow anywhere else is counted. right
    // stays -1 when no yellow falls in the box.
    auto yellow_columns = [&](int32_t selection, int& left, int& right, int& elsewhere) {
        GaugeHarness g("TARVIK_SUB_RADIO");
        g.set_int("COM_FREQUENCY", 0x2345).set_int("NAV1_FREQUENCY", 0x1090).update();
        host::Framebuffer fb;
        host::render_gauge(g.gauge(), selection, fb);
        left = 1000, right = -1, elsewhere = 0;
        for (int y = 0; y < 66; ++y)
            for (int x = 0; x < 56; ++x) {
                if (fb.at_frame(x, y) != yellow) continue;
                if (y >= 8 && y < 16 && x >= 20 && x < 50) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                } else {
                    ++elsewhere;
                }
            }
    };
    int l, r, other;
    yellow_columns(tarvik::SELECTION_NONE, l, r, other);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(other, 0);
    yellow_columns(tarvik::SELECTION_COM_MHZ, l, r, other);
    ASSERT_GE(r, l);
    // The box centre is x 35, so the megahertz digits must end left of it and the kilohertz digits
    // start right of it.
    EXPECT_LT(r, 35);  // "123" of "123.45", centred in the 30 px box from x 20
    EXPECT_EQ(other, 0);
    yellow_columns(tarvik::SELECTION_COM_KHZ, l, r, other);
    ASSERT_GE(r, l);
    EXPECT_GT(l, 35);
    EXPECT_EQ(other, 0);
}

TEST(AuxiliaryRadio, NoClickableArea) {
    GaugeHarness g("TARVIK_SUB_RADIO");
    g.update();
    // Probes every third pixel from 4 px outside the 56 x 66 gauge on all sides; no click may be
    // taken.
    for (int y = -4; y < 70; y += 3)
        for (int x = -4; x < 60; x += 3) EXPECT_FALSE(g.click(x, y)) << x << "," << y;
}

TEST(AuxiliaryRadio, ProbeShowsRowsAndHighlight) {
    std::string out;
    // --selection 4 is expected to highlight ATIS characters 0–2 and no NAV1 characters. NAV2 is
    // never set, so it shows the zero decode "100.00".
    ASSERT_EQ(testing_support::run_tarvik("probe TRAVIK_SUB_RADIO --set COM_FREQUENCY=0x2345 "
                                          "--set NAV1_FREQUENCY=0x1090 --set ADF_FREQUENCY=0x0050 "
                                          "--set TRANSPONDER_CODE=0x0012 --selection 4 --update --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TRAVIK_SUB_RADIO");
    auto& e = j["dumps"][0]["elements"];
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[ATIS]["text"], "123.45");
    EXPECT_EQ(e[ATIS]["highlight"], nlohmann::json::array({0, 2}));
    EXPECT_EQ(e[NAV1]["text"], "110.90");
    EXPECT_TRUE(e[NAV1]["highlight"].is_null());
    EXPECT_EQ(e[NAV2]["text"], "100.00");
    EXPECT_EQ(e[ADF]["text"], " 50");
    EXPECT_EQ(e[XPDR]["text"], "0012");
}

}  // namespace
