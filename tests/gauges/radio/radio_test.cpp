// The radio tuning panel driven through the real loader: its records, the readouts decoded from the
// host's BCD digits, the gauge-held standby frequencies with their wrapping knobs, the transfers, the
// event areas, the highlight lists and the drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "gauge_harness.h"
#include "../gauge_records.h"
#include "host/compositor.h"
#include "recording_host.h"
#include "sim/simulation.h"
#include "tarvik/selection.h"
#include "tarvik/vars.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;
using namespace tarvik;

// Elements in drawing order.
enum : size_t {
    BACKGROUND, FRQ, OBS, ADF, SIM_RATE_LINE, VIEWS,
    NAV1_ACTIVE, NAV1_STBY, NAV2_ACTIVE, NAV2_STBY, COM_ACTIVE, COM_STBY, XPDR,
    NAV1_OFF_ON, NAV2_OFF_ON,
};

struct Point {
    int32_t x, y;
};

// One head's click points (box centres) and its windows and set event.
struct Head {
    const char* name;
    const char* variable;
    size_t active, standby;
    uint32_t set_event;
    Point transfer, mhz_down, mhz_up, fine_down, fine_up;
};
const Head NAV1_HEAD{"NAV 1", "NAV1_FREQUENCY", NAV1_ACTIVE, NAV1_STBY, KEY_NAV1_RADIO_SET,
                     {91, 65}, {122, 80}, {130, 80}, {122, 88}, {130, 88}};
const Head NAV2_HEAD{"NAV 2", "NAV2_FREQUENCY", NAV2_ACTIVE, NAV2_STBY, KEY_NAV2_RADIO_SET,
                     {91, 103}, {122, 118}, {130, 118}, {122, 126}, {130, 126}};
const Head COM_HEAD{"COM", "COM_FREQUENCY", COM_ACTIVE, COM_STBY, KEY_COM_RADIO_SET,
                    {318, 65}, {349, 80}, {357, 80}, {349, 88}, {357, 88}};
const Head* const HEADS[] = {&NAV1_HEAD, &NAV2_HEAD, &COM_HEAD};

struct Event {
    uint32_t id, parameter;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << std::hex << "{0x" << e.id << ", 0x" << e.parameter << "}";
}

std::vector<Event> events_of(GaugeHarness& g) {
    std::vector<Event> out;
    for (auto& e : g.take_events()) out.push_back({e.id, e.parameter});
    return out;
}

void click(GaugeHarness& g, Point p, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(g.click(p.x, p.y)) << "no area at " << p.x << "," << p.y;
}

// Brings a head's standby frequency to `bcd` (four digits of MHz - 100) the way a pilot could: tune
// the active frequency there and transfer it. Standby frequencies are module state that outlives a
// gauge instance while the module stays loaded, so tests set them rather than assume them.
void set_standby(GaugeHarness& g, const Head& h, int32_t bcd) {
    g.set_int(h.variable, bcd).update();
    click(g, h.transfer);
    g.update();
    g.take_events();
}

// [SECTION] Records

TEST(RadioRecords, ElementTreeBitmapsAndAreasAsThePanelLaysThemOut) {
    GaugeHarness g("TARVIK_RADIO");
    EXPECT_STREQ(g.gauge().header->name, "TRAVIK_RADIO");
    EXPECT_EQ(g.gauge().header->nominal_width, 367);
    EXPECT_EQ(g.gauge().header->nominal_height, 0);
    expect_tree(g, {
                       {KIND_STATIC_IMAGE, 256, 0, 16, -1, 0x5},
                       {KIND_STRING, -1, 182, 71, 0, 0x4},
                       {KIND_STRING, -1, 182, 80, 0, 0x4},
                       {KIND_STRING, -1, 182, 89, 0, 0x4},
                       {KIND_STRING, -1, 202, 107, 0, 0x4},
                       {KIND_STRING, -1, 184, 116, 0, 0x4},
                       {KIND_STRING, -1, 51, 60, 5, 0x4},
                       {KIND_STRING, -1, 100, 60, 5, 0x4},
                       {KIND_STRING, -1, 51, 98, 5, 0x4},
                       {KIND_STRING, -1, 100, 98, 5, 0x4},
                       {KIND_STRING, -1, 278, 60, 5, 0x4},
                       {KIND_STRING, -1, 327, 60, 5, 0x4},
                       {KIND_STRING, -1, 307, 103, 5, 0x4},
                       {KIND_ICON, 4096, 56, 84, 12, 0x7},
                       {KIND_ICON, 4096, 56, 122, 12, 0x7},
                   });
    expect_bitmaps(g, {{256, 367, 113}, {4096, 11, 7}, {4099, 11, 7}});
    EXPECT_EQ(g.gauge().mouse_background.x, 367);
    EXPECT_EQ(g.gauge().mouse_background.y, 113);

    EXPECT_EQ(g.element(BACKGROUND).element->failures, nullptr);
    for (size_t i = FRQ; i <= NAV2_OFF_ON; ++i) {
        SCOPED_TRACE("element " + std::to_string(i));
        expect_one_failure(g.element(i).element->failures, 1, 3);
    }
    for (size_t i : {NAV1_OFF_ON, NAV2_OFF_ON}) {
        const auto& icon = *reinterpret_cast<const Icon*>(g.element(i).element);
        EXPECT_EQ(icon.source.token, i == NAV1_OFF_ON ? NAV1_SWITCH : NAV2_SWITCH);
        EXPECT_EQ(icon.image_count, 2);
        EXPECT_NE(icon.callback, nullptr);
    }

    const uint32_t STEP = CLICK | CLICK_STEP;
    expect_mouse_areas(g, {
                              {84, 58, 14, 15, CURSOR_ACTION, CLICK, 0},
                              {118, 76, 8, 8, CURSOR_DECREMENT, STEP, 0},
                              {126, 76, 8, 8, CURSOR_INCREMENT, STEP, 0},
                              {118, 84, 8, 8, CURSOR_DECREMENT, STEP, 0},
                              {126, 84, 8, 8, CURSOR_INCREMENT, STEP, 0},
                              {56, 84, 11, 7, CURSOR_ACTION, CLICK, KEY_NAV1_SWITCH_TOGGLE},
                              {84, 96, 14, 15, CURSOR_ACTION, CLICK, 0},
                              {118, 114, 8, 8, CURSOR_DECREMENT, STEP, 0},
                              {126, 114, 8, 8, CURSOR_INCREMENT, STEP, 0},
                              {118, 122, 8, 8, CURSOR_DECREMENT, STEP, 0},
                              {126, 122, 8, 8, CURSOR_INCREMENT, STEP, 0},
                              {56, 122, 11, 7, CURSOR_ACTION, CLICK, KEY_NAV2_SWITCH_TOGGLE},
                              {311, 58, 14, 15, CURSOR_ACTION, CLICK, 0},
                              {345, 76, 8, 8, CURSOR_DECREMENT, STEP, 0},
                              {353, 76, 8, 8, CURSOR_INCREMENT, STEP, 0},
                              {345, 84, 8, 8, CURSOR_DECREMENT, STEP, 0},
                              {353, 84, 8, 8, CURSOR_INCREMENT, STEP, 0},
                              {146, 81, 9, 6, CURSOR_DECREMENT, STEP, KEY_NAV1_COURSE_DEC},
                              {255, 81, 9, 6, CURSOR_INCREMENT, STEP, KEY_NAV1_COURSE_INC},
                              {146, 108, 9, 6, CURSOR_DECREMENT, STEP, KEY_SIM_RATE_DEC},
                              {255, 108, 9, 6, CURSOR_INCREMENT, STEP, KEY_SIM_RATE_INC},
                              {146, 117, 9, 6, CURSOR_DECREMENT, STEP, KEY_VIEW_ZOOM_DEC},
                              {255, 117, 9, 6, CURSOR_INCREMENT, STEP, KEY_VIEW_ZOOM_INC},
                              {293, 113, 8, 16, CURSOR_INCREMENT, STEP, KEY_TRANSPONDER_1000_INC},
                              {301, 113, 8, 16, CURSOR_INCREMENT, STEP, KEY_TRANSPONDER_100_INC},
                              {328, 113, 8, 16, CURSOR_INCREMENT, STEP, KEY_TRANSPONDER_10_INC},
                              {336, 113, 8, 16, CURSOR_INCREMENT, STEP, KEY_TRANSPONDER_1_INC},
                              {182, 89, 5, 8, CURSOR_INCREMENT, STEP, KEY_ADF_100_INC},
                              {187, 89, 5, 8, CURSOR_INCREMENT, STEP, KEY_ADF_10_INC},
                              {192, 89, 5, 8, CURSOR_INCREMENT, STEP, KEY_ADF_1_INC},
                          });
}

// The standard lifecycle with no standalone variable: no initialize_var or lookup_var, the mouse list
// installed after the elements (with the loaded background's size) and unregistered before they go.
TEST(RadioRecords, LifecycleCallsTheStandardServicesInOrder) {
    testing_support::RecordingHost rec;
    host::Host& h = rec.host();
    host::Status st;
    host::GaugeInstance* g = h.add_gauge(testing_support::module_path("TARVIK_RADIO"), st);
    ASSERT_TRUE(g) << st.message;
    h.frame(*g);
    EXPECT_EQ(g->mouse_background.x, 367);
    EXPECT_EQ(g->mouse_background.y, 113);
    h.remove_gauge(g);
    std::vector<int> lifecycle;  // the calls the routines make, without any query pass the host runs
    for (int s : rec.slots())
        if (s != 24) lifecycle.push_back(s);
    EXPECT_EQ(lifecycle, (std::vector<int>{25, 32, 33, 26, 27, 28, 29, 34, 31}));
}

TEST(RadioRecords, StringsFontsColoursAndHighlightLists) {
    GaugeHarness g("TARVIK_RADIO");
    const uint32_t GREY = 0xC3C3C3, NAVY = 0x800000, YELLOW = 0x00FFFF;
    const uint32_t AMBER = 0x0080FF, DARK_RED = 0x000080, NO_HIGHLIGHT = 0x5C5C5C;
    struct Row {
        size_t element;
        int32_t token;
        int32_t w, h, chars;
        uint32_t text, background, highlight;
        std::vector<HighlightEntry> highlights;  // empty: no list
    };
    const Row rows[] = {
        {FRQ, NAV1_FREQUENCY, 30, 8, 6, GREY, NAVY, YELLOW, {{SELECTION_NAV1_MHZ, 0, 2}, {SELECTION_NAV1_KHZ, 4, 5}}},
        {OBS, NAV1_COURSE, 15, 8, 3, GREY, NAVY, YELLOW, {{SELECTION_NAV1_COURSE, 0, 2}}},
        {ADF, ADF_FREQUENCY, 15, 8, 3, GREY, NAVY, YELLOW,
         {{SELECTION_ADF_100, 0, 0}, {SELECTION_ADF_10, 1, 1}, {SELECTION_ADF_1, 2, 2}}},
        {SIM_RATE_LINE, SIM_RATE, 24, 7, 6, GREY, NAVY, YELLOW, {{SELECTION_SIM_RATE, 0, 5}}},
        {VIEWS, VIEW_ZOOM, 24, 7, 6, GREY, NAVY, YELLOW, {{SELECTION_VIEW_ZOOM, 0, 5}}},
        {NAV1_ACTIVE, 0, 30, 8, 6, AMBER, DARK_RED, NO_HIGHLIGHT, {}},
        {NAV1_STBY, 0, 30, 8, 6, AMBER, DARK_RED, NO_HIGHLIGHT, {}},
        {NAV2_ACTIVE, NAV2_FREQUENCY, 30, 8, 6, AMBER, DARK_RED, NO_HIGHLIGHT, {}},
        {NAV2_STBY, 0, 30, 8, 6, AMBER, DARK_RED, NO_HIGHLIGHT, {}},
        {COM_ACTIVE, COM_FREQUENCY, 30, 8, 6, AMBER, DARK_RED, NO_HIGHLIGHT, {}},
        {COM_STBY, 0, 30, 8, 6, AMBER, DARK_RED, NO_HIGHLIGHT, {}},
        {XPDR, TRANSPONDER_CODE, 20, 8, 4, AMBER, DARK_RED, NO_HIGHLIGHT, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("element " + std::to_string(r.element));
        const StringElement& s = string_of(g, r.element);
        EXPECT_EQ(s.source[0].token, r.token);
        EXPECT_EQ(s.source[1].token | s.source[2].token, 0);
        EXPECT_NE(s.callback, nullptr);
        EXPECT_EQ(s.box_width, r.w);
        EXPECT_EQ(s.box_height, r.h);
        EXPECT_EQ(s.char_count, r.chars);
        EXPECT_EQ(s.text_colour, r.text);
        EXPECT_EQ(s.background_colour, r.background);
        EXPECT_EQ(s.highlight_colour, r.highlight);
        EXPECT_STREQ(s.font_face, "Small Fonts");
        EXPECT_EQ(s.weight, 400);
        EXPECT_EQ(s.charset, 1);
        EXPECT_EQ(s.draw_flags, 0x25u);
        EXPECT_EQ(s.special_code, 0u);
        if (r.highlights.empty()) {
            EXPECT_EQ(s.highlights, nullptr);
            continue;
        }
        expect_highlight_list(s.highlights, r.highlights);
    }
}

// [SECTION] Readouts

// Active frequencies: the four BCD digits of the low 16 bits, as plain nibbles, 100 + 10 d3 + d2 +
// d1 / 10 + d0 / 100 MHz. The NAV 1 active window shows what the FRQ line read in the same update.
TEST(RadioReadouts, ActiveFrequenciesDecodeTheBcdDigits) {
    struct Case {
        const char* variable;
        std::vector<size_t> windows;
        int32_t bcd;
        const char* text;
        double mhz;
    };
    const Case cases[] = {
        {"NAV1_FREQUENCY", {FRQ, NAV1_ACTIVE}, 0x1090, "110.90", 110.90},
        {"NAV1_FREQUENCY", {FRQ, NAV1_ACTIVE}, 0x0805, "108.05", 108.05},
        {"NAV1_FREQUENCY", {FRQ, NAV1_ACTIVE}, 0x0000, "100.00", 100.0},
        {"NAV2_FREQUENCY", {NAV2_ACTIVE}, 0x1795, "117.95", 117.95},
        {"COM_FREQUENCY", {COM_ACTIVE}, 0x2345, "123.45", 123.45},
        {"COM_FREQUENCY", {COM_ACTIVE}, 0x3697, "136.97", 136.97},
        // Digits that are not decimal count their nibble's value: 0xAF is 1.15 MHz above 100.
        {"COM_FREQUENCY", {COM_ACTIVE}, 0x00AF, "101.15", 101.15},
        {"NAV1_FREQUENCY", {FRQ, NAV1_ACTIVE}, 0xFFFF, "266.65", 266.65},
        // Bits above the four digits play no part.
        {"NAV1_FREQUENCY", {FRQ, NAV1_ACTIVE}, static_cast<int32_t>(0xFFFF1090u), "110.90", 110.90},
        {"NAV2_FREQUENCY", {NAV2_ACTIVE}, 0x71450, "114.50", 114.50},
    };
    GaugeHarness g("TARVIK_RADIO");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variable << " = 0x" << std::hex << c.bcd);
        g.set_int(c.variable, c.bcd).update();
        for (size_t w : c.windows) {
            EXPECT_EQ(g.text(w), c.text) << "element " << w;
            EXPECT_NEAR(g.element(w).value, c.mhz, 1e-9) << "element " << w;
        }
    }
}

// The control display's lines and the transponder, each from its own variable.
TEST(RadioReadouts, ControlDisplayLinesAndTransponder) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* variable;
        double value;  // a double, or the whole number for the BCD forms
        size_t element;
        const char* text;
        double returned;
    };
    const Case cases[] = {
        // OBS: the course truncated, three digits.
        {"NAV1_COURSE", 7.0, OBS, "007", 7.0},
        {"NAV1_COURSE", 359.9, OBS, "359", 359.9},
        {"NAV1_COURSE", 0.0, OBS, "000", 0.0},
        {"NAV1_COURSE", 90.99, OBS, "090", 90.99},
        // ADF: three digits of kHz, right-aligned; a fourth digit is not the ADF's.
        {"ADF_FREQUENCY", 0x0344, ADF, "344", 344},
        {"ADF_FREQUENCY", 0x0050, ADF, " 50", 50},
        {"ADF_FREQUENCY", 0x0007, ADF, "  7", 7},
        {"ADF_FREQUENCY", 0x1344, ADF, "344", 344},
        // Transponder: the four digits as a decimal number, leading zeros kept.
        {"TRANSPONDER_CODE", 0x1200, XPDR, "1200", 1200},
        {"TRANSPONDER_CODE", 0x0012, XPDR, "0012", 12},
        {"TRANSPONDER_CODE", 0x7700, XPDR, "7700", 7700},
        // Factors with two decimals.
        {"SIM_RATE", 1.0, SIM_RATE_LINE, "1.00", 1.0},
        {"SIM_RATE", 0.25, SIM_RATE_LINE, "0.25", 0.25},
        {"SIM_RATE", 16.0, SIM_RATE_LINE, "16.00", 16.0},
        {"VIEW_ZOOM", 1.5, VIEWS, "1.50", 1.5},
        {"VIEW_ZOOM", 0.25, VIEWS, "0.25", 0.25},
    };
    GaugeHarness g("TARVIK_RADIO");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variable << " = " << c.value);
        g.set(c.variable, c.value).update();
        EXPECT_EQ(g.text(c.element), c.text);
        EXPECT_NEAR(g.element(c.element).value, c.returned, 1e-9);
    }

    // Values no instrument would give still print defined, bounded text and return what they read.
    g.set("NAV1_COURSE", NaN).set("SIM_RATE", 1e300).set("VIEW_ZOOM", -std::numeric_limits<double>::infinity());
    g.update();
    EXPECT_EQ(g.text(OBS), "-2147483648");  // the integer indefinite, as the conversion instruction gives
    EXPECT_TRUE(std::isnan(g.element(OBS).value));
    EXPECT_LT(g.text(SIM_RATE_LINE).size(), host::TEXT_CAPACITY);
    EXPECT_EQ(g.text(SIM_RATE_LINE).substr(0, 4), "1000");
    EXPECT_EQ(g.text(VIEWS), "-inf");
}

// The OFF/ON indications show their switch's value: 0 OFF, 1 ON, anything else no image.
TEST(RadioReadouts, OffOnIndicationsFollowTheirSwitch) {
    struct Case {
        double value;
        int image;
    };
    const Case cases[] = {{0.0, 0}, {1.0, 1}, {2.0, -1}, {-1.0, -1}, {std::numeric_limits<double>::quiet_NaN(), -1}};
    GaugeHarness g("TARVIK_RADIO");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.value);
        g.set("NAV1_SWITCH", c.value).set("NAV2_SWITCH", 1.0 - (c.value == 1.0)).update();
        EXPECT_EQ(g.element(NAV1_OFF_ON).icon_image, c.image);
        EXPECT_EQ(g.element(NAV2_OFF_ON).icon_image, c.value == 1.0 ? 0 : 1);
    }
}

// [SECTION] Standby frequencies and tuning

// A module loaded afresh (from its own copy, so that no other instance shares its globals) starts
// with the standby frequencies 111.70, 114.50 and 121.70, whatever the host's frequencies are.
TEST(RadioTuning, StandbyFrequenciesStartAtTheirInitialValues) {
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("radio_fresh_" + std::to_string(::getpid()) + ".gau");
    std::filesystem::copy_file(testing_support::module_path("TARVIK_RADIO"), copy,
                               std::filesystem::copy_options::overwrite_existing);
    {
        GaugeHarness g(copy.string());
        g.set_int("NAV1_FREQUENCY", 0x1090).set_int("NAV2_FREQUENCY", 0x1450).set_int("COM_FREQUENCY", 0x2190).update();
        EXPECT_EQ(g.text(NAV1_STBY), "111.70");
        EXPECT_EQ(g.text(NAV2_STBY), "114.50");
        EXPECT_EQ(g.text(COM_STBY), "121.70");
        EXPECT_NEAR(g.element(NAV1_STBY).value, 111.70, 1e-9);
        EXPECT_TRUE(g.take_events().empty());
    }
    std::filesystem::remove(copy);
}

// The knobs step the standby frequency only: nothing goes to the host, and the active window keeps
// the host's frequency.
struct Step {
    const char* what;
    int32_t start;                      // standby frequency, BCD of MHz - 100
    Point Head::*area;
    int clicks;
    const char* after;
};

void run_steps(const Head& h, const std::vector<Step>& steps) {
    GaugeHarness g("TARVIK_RADIO");
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << h.name << ": " << s.what);
        set_standby(g, h, s.start);
        g.set_int(h.variable, 0x0900).update();  // an active frequency unlike any standby here
        click(g, h.*s.area, s.clicks);
        g.update();
        EXPECT_EQ(g.text(h.standby), s.after);
        EXPECT_EQ(g.text(h.active), "109.00");
        EXPECT_TRUE(g.take_events().empty());
    }
}

TEST(RadioTuning, WholeMegahertzWrapsWithinTheNavigationBand) {
    const std::vector<Step> steps = {
        {"117.95 up wraps to 108.95", 0x1795, &Head::mhz_up, 1, "108.95"},
        {"116.95 up", 0x1695, &Head::mhz_up, 1, "117.95"},
        {"108.00 down wraps to 117.00", 0x0800, &Head::mhz_down, 1, "117.00"},
        {"109.00 down", 0x0900, &Head::mhz_down, 1, "108.00"},
        {"ten up from 111.70 comes round to 111.70", 0x1170, &Head::mhz_up, 10, "111.70"},
        {"an off-grid 121.12 brought in above the band", 0x2112, &Head::mhz_up, 1, "112.12"},
    };
    for (const Head* h : {&NAV1_HEAD, &NAV2_HEAD}) run_steps(*h, steps);
}

TEST(RadioTuning, WholeMegahertzWrapsWithinTheCommunicationBand) {
    run_steps(COM_HEAD, {
                            {"136.50 up wraps to 118.50", 0x3650, &Head::mhz_up, 1, "118.50"},
                            {"118.50 down wraps to 136.50", 0x1850, &Head::mhz_down, 1, "136.50"},
                            {"135.25 up", 0x3525, &Head::mhz_up, 1, "136.25"},
                            {"119.00 down", 0x1900, &Head::mhz_down, 1, "118.00"},
                            {"nineteen up from 121.70 comes round", 0x2170, &Head::mhz_up, 19, "121.70"},
                        });
}

// The fine ring cycles the 50 kHz channels of one megahertz; an off-grid value steps from where it is
// and wraps only at exactly .95 or .00.
TEST(RadioTuning, FineStepsCycleWithinTheMegahertz) {
    const std::vector<Step> steps = {
        {"111.95 up wraps to 111.00", 0x1195, &Head::fine_up, 1, "111.00"},
        {"111.00 down wraps to 111.95", 0x1100, &Head::fine_down, 1, "111.95"},
        {"111.70 up", 0x1170, &Head::fine_up, 1, "111.75"},
        {"111.70 down", 0x1170, &Head::fine_down, 1, "111.65"},
        {"twenty up from 111.70 comes round", 0x1170, &Head::fine_up, 20, "111.70"},
        {"121.12 up", 0x2112, &Head::fine_up, 1, "121.17"},
        {"121.12 up twice", 0x2112, &Head::fine_up, 2, "121.22"},
        {"121.97 up passes into the next megahertz", 0x2197, &Head::fine_up, 1, "122.02"},
        {"121.02 down passes into the one below", 0x2102, &Head::fine_down, 1, "120.97"},
    };
    for (const Head* h : HEADS) run_steps(*h, steps);
}

// Transfer: the standby becomes the active frequency, and the old standby goes out as the set event's
// BCD parameter.
TEST(RadioTuning, TransferSwapsThroughTheSetEvent) {
    struct Case {
        int32_t standby, active;
        uint32_t parameter;
        const char* standby_after;
    };
    const Case cases[] = {
        {0x1170, 0x1090, 0x1170, "110.90"},
        {0x0805, 0x1795, 0x0805, "117.95"},
        {0x3697, 0x1800, 0x3697, "118.00"},
        {0x2112, 0x2345, 0x2112, "123.45"},
    };
    for (const Head* h : HEADS)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << h->name << " standby 0x" << std::hex << c.standby << " active 0x"
                                            << c.active);
            GaugeHarness g("TARVIK_RADIO");
            set_standby(g, *h, c.standby);
            g.set_int(h->variable, c.active).update();
            click(g, h->transfer);
            EXPECT_EQ(events_of(g), (std::vector<Event>{{h->set_event, c.parameter}}));
            g.update();
            EXPECT_EQ(g.text(h->standby), c.standby_after);
            // The host has not acted on the event here: the active window still shows its variable.
            EXPECT_EQ(g.text(h->active), g.text(h->standby));
        }
}

// Through the built-in simulation: the set event tunes the receiver, the next update shows the old
// standby as active, and a second transfer swaps back.
TEST(RadioTuning, TransferRoundTripThroughTheSimulation) {
    sim::Simulation s;
    host::Host h(s, s);
    host::Status st;
    host::GaugeInstance* g = h.add_gauge(testing_support::module_path("TARVIK_RADIO"), st);
    ASSERT_NE(g, nullptr) << st.message;
    auto text = [&](size_t i) { return std::string(g->elements.at(i)->text.data()); };
    const std::pair<int32_t, int32_t> tuned[] = {{NAV1_FREQUENCY, 0x1170}, {NAV2_FREQUENCY, 0x1450}, {COM_FREQUENCY, 0x2170}};
    const int32_t other[] = {0x1090, 0x0805, 0x2190};
    for (size_t k = 0; k < 3; ++k) {
        const Head* head = HEADS[k];
        SCOPED_TRACE(head->name);
        // A known in-band standby (the module's may hold anything an earlier test left), then another
        // active frequency.
        s.set_int(tuned[k].first, tuned[k].second);
        h.frame(*g);
        ASSERT_TRUE(h.click(*g, head->transfer.x, head->transfer.y));
        s.set_int(tuned[k].first, other[k]);
        h.frame(*g);
        const std::string active = text(head->active), standby = text(head->standby);
        ASSERT_NE(active, standby);
        ASSERT_TRUE(h.click(*g, head->transfer.x, head->transfer.y));
        h.frame(*g);
        EXPECT_EQ(text(head->active), standby);
        EXPECT_EQ(text(head->standby), active);
        if (head == &NAV1_HEAD) {
            EXPECT_EQ(text(FRQ), standby);
        }
        ASSERT_TRUE(h.click(*g, head->transfer.x, head->transfer.y));
        h.frame(*g);
        EXPECT_EQ(text(head->active), active);
        EXPECT_EQ(text(head->standby), standby);
    }
    h.remove_gauge(g);
}

// [SECTION] Event areas and clicks

// Every event area sends its own key event and changes no standby frequency.
TEST(RadioClicks, EventAreasSendTheirKeyEvents) {
    struct Case {
        Point at;
        uint32_t event;
    };
    const Case cases[] = {
        {{61, 87}, KEY_NAV1_SWITCH_TOGGLE},    {{61, 125}, KEY_NAV2_SWITCH_TOGGLE},
        {{150, 83}, KEY_NAV1_COURSE_DEC},      {{259, 83}, KEY_NAV1_COURSE_INC},
        {{150, 110}, KEY_SIM_RATE_DEC},        {{259, 110}, KEY_SIM_RATE_INC},
        {{150, 119}, KEY_VIEW_ZOOM_DEC},       {{259, 119}, KEY_VIEW_ZOOM_INC},
        {{296, 120}, KEY_TRANSPONDER_1000_INC}, {{304, 120}, KEY_TRANSPONDER_100_INC},
        {{331, 120}, KEY_TRANSPONDER_10_INC},  {{339, 120}, KEY_TRANSPONDER_1_INC},
        {{182, 89}, KEY_ADF_100_INC},          {{186, 96}, KEY_ADF_100_INC},
        {{187, 92}, KEY_ADF_10_INC},           {{196, 92}, KEY_ADF_1_INC},
    };
    GaugeHarness g("TARVIK_RADIO");
    g.update();
    const std::string standby[] = {g.text(NAV1_STBY), g.text(NAV2_STBY), g.text(COM_STBY)};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.at.x << "," << c.at.y);
        click(g, c.at);
        EXPECT_EQ(events_of(g), (std::vector<Event>{{c.event, 0}}));
    }
    g.update();
    EXPECT_EQ(g.text(NAV1_STBY), standby[0]);
    EXPECT_EQ(g.text(NAV2_STBY), standby[1]);
    EXPECT_EQ(g.text(COM_STBY), standby[2]);
}

// Every handler answers 1, whatever it did.
TEST(RadioClicks, HandlersReturnOne) {
    GaugeHarness g("TARVIK_RADIO");
    g.update();
    int handlers = 0;
    for (const MouseArea* a = g.gauge().mouse_list; a->type != AREA_LIST_END; ++a)
        if (a->handler) {
            ++handlers;
            EXPECT_EQ(a->handler(nullptr, a->click_kinds), 1) << "area at " << a->x << "," << a->y;
        }
    EXPECT_EQ(handlers, 15);
}

// Clicks just outside the areas, on the frequency windows and on the bare panel, do nothing.
TEST(RadioClicks, ClicksOutsideEveryAreaDoNothing) {
    const Point misses[] = {
        {83, 65},   {98, 65},   {84, 57},   {84, 73},   // round the NAV 1 transfer button
        {117, 80},  {134, 80},  {126, 75},  {126, 130}, // beside the knobs
        {66, 64},   {115, 64},  {293, 64},  {317, 107}, // on the windows and the code
        {145, 83},  {264, 83},  {150, 90},  {150, 99},  // beside the line keys; the FRQ and SIM lines have none
        {197, 92},  {181, 92},  {309, 120}, {327, 120}, // beside the ADF digits and the transponder keys
        {5, 20},    {366, 128}, {-1, 60},   {200, 10},  // the panel's corners, outside the background
    };
    GaugeHarness g("TARVIK_RADIO");
    g.update();
    const std::string before = g.text(NAV1_STBY) + g.text(NAV2_STBY) + g.text(COM_STBY);
    for (const Point& p : misses) EXPECT_FALSE(g.click(p.x, p.y)) << p.x << "," << p.y;
    g.update();
    EXPECT_TRUE(g.take_events().empty());
    EXPECT_EQ(g.text(NAV1_STBY) + g.text(NAV2_STBY) + g.text(COM_STBY), before);
}

// [SECTION] Highlights and drawing

// While the host tunes an item from the keyboard, the characters its code names are highlighted on
// the control display and nowhere else; the frequency windows are never highlighted.
TEST(RadioDrawing, HighlightsFollowTheHostsSelection) {
    struct Case {
        int32_t selection;
        size_t element;  // 0: none of the gauge's strings
        int32_t first, last;
    };
    const Case cases[] = {
        {SELECTION_NAV1_MHZ, FRQ, 0, 2},   {SELECTION_NAV1_KHZ, FRQ, 4, 5},   {SELECTION_NAV1_COURSE, OBS, 0, 2},
        {SELECTION_ADF_100, ADF, 0, 0},    {SELECTION_ADF_10, ADF, 1, 1},     {SELECTION_ADF_1, ADF, 2, 2},
        {SELECTION_SIM_RATE, SIM_RATE_LINE, 0, 5}, {SELECTION_VIEW_ZOOM, VIEWS, 0, 5},
        {SELECTION_NONE, 0, 0, 0},         {SELECTION_COM_MHZ, 0, 0, 0},      {SELECTION_COM_KHZ, 0, 0, 0},
        {SELECTION_NAV2_MHZ, 0, 0, 0},     {SELECTION_NAV2_KHZ, 0, 0, 0},     {SELECTION_TRANSPONDER_1000, 0, 0, 0},
        {SELECTION_TRANSPONDER_1, 0, 0, 0},
    };
    GaugeHarness g("TARVIK_RADIO");
    g.update();
    for (const Case& c : cases)
        for (size_t e = FRQ; e <= XPDR; ++e) {
            int32_t first = -1, last = -1;
            const bool lit = host::highlight_range(string_of(g, e), c.selection, first, last);
            EXPECT_EQ(lit, e == c.element) << "selection " << c.selection << ", element " << e;
            if (lit) {
                EXPECT_EQ(first, c.first);
                EXPECT_EQ(last, c.last);
            }
        }
}

// Drawn: yellow ink lands only in the selected characters' part of the line; the windows draw amber
// on dark red; the OFF/ON indications draw the image their switch selects.
TEST(RadioDrawing, SelectedDigitsWindowsAndIndicationsAsDrawn) {
    const host::Pixel yellow = host::pixel_of_bgr(0x00FFFF), amber = host::pixel_of_bgr(0x0080FF);
    GaugeHarness g("TARVIK_RADIO");
    g.set_int("NAV1_FREQUENCY", 0x1090).set("NAV1_SWITCH", 1).set("NAV2_SWITCH", 0).update();

    // Yellow columns per selection, within the FRQ line's box (x 182..211, y 71..78), and anywhere else.
    auto yellow_in_frq = [&](int32_t selection, int& left, int& right, int& elsewhere) {
        host::Framebuffer fb;
        host::render_gauge(g.gauge(), selection, fb);
        left = 1000, right = -1, elsewhere = 0;
        for (int y = 16; y < 129; ++y)
            for (int x = 0; x < 367; ++x) {
                if (fb.at_frame(x, y) != yellow) continue;
                if (y >= 71 && y < 79 && x >= 182 && x < 212) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                } else {
                    ++elsewhere;
                }
            }
    };
    int l, r, other;
    yellow_in_frq(SELECTION_NONE, l, r, other);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(other, 0);
    yellow_in_frq(SELECTION_NAV1_MHZ, l, r, other);
    ASSERT_GE(r, l);
    EXPECT_LT(r, 197);  // "110" of "110.90", centred in the 30 px box from x 182
    EXPECT_EQ(other, 0);
    yellow_in_frq(SELECTION_NAV1_KHZ, l, r, other);
    ASSERT_GE(r, l);
    EXPECT_GT(l, 197);
    EXPECT_EQ(other, 0);

    host::Framebuffer fb;
    host::render_gauge(g.gauge(), SELECTION_NONE, fb);
    // Amber digits on dark red in each frequency window.
    for (size_t w : {NAV1_ACTIVE, NAV1_STBY, NAV2_ACTIVE, NAV2_STBY, COM_ACTIVE, COM_STBY, XPDR}) {
        const Element& e = *g.element(w).element;
        const StringElement& s = string_of(g, w);
        int ink = 0, glass = 0;
        for (int y = e.position.y; y < e.position.y + s.box_height; ++y)
            for (int x = e.position.x; x < e.position.x + s.box_width; ++x) {
                ink += fb.at_frame(x, y) == amber;
                glass += fb.at_frame(x, y) == host::pixel_of_bgr(0x000080);
            }
        EXPECT_GT(ink, 20) << "element " << w;
        EXPECT_GT(glass, ink) << "element " << w;
    }
    // The ON image's green bar under NAV 1, the OFF image's (not green) under NAV 2: row 6 of each.
    auto channels = [](host::Pixel p) { return std::array<int, 3>{int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}; };
    const auto on_bar = channels(fb.at_frame(61, 84 + 6)), off_bar = channels(fb.at_frame(61, 122 + 6));
    EXPECT_GT(on_bar[1], on_bar[0] + 64);  // green
    EXPECT_GT(on_bar[1], on_bar[2] + 64);
    EXPECT_LT(off_bar[0], 64);  // dark cyan: green and blue without red
    EXPECT_GT(off_bar[1], 64);
    EXPECT_GT(off_bar[2], 64);
}

}  // namespace
