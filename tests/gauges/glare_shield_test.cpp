/*
 * Checks the glare shield gauge from its loaded records through its drawing to its mouse
 * behaviour. Each test builds a fresh GaugeHarness on the module and runs update before drawing or
 * clicking. Results are read back through the harness, the host's window-toggle log and the event
 * queue. The two mouse areas toggle host windows through the window service, so the tests check
 * toggles and visibility and expect no events. The last test drives the same steps through the
 * tarvik probe command and reads its JSON dump.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gauge_harness.h"
#include "gauge_records.h"
#include "host/compositor.h"

namespace {

using namespace gauge_records;
using testing_support::GaugeHarness;

TEST(GlareShield, RecordsAndBitmaps) {
    GaugeHarness g("TARVIK_GLARE_SHIELD");
    EXPECT_STREQ(g.gauge().header->name, "TARVIK_GLARE_SHIELD");
    EXPECT_EQ(g.gauge().header->nominal_width, 105);
    // A chain: each panel the only child of the one before.
    expect_tree(g, {
                       {tarvik::KIND_STATIC_IMAGE, 4096, 0, 0, -1, 0x5},
                       {tarvik::KIND_STATIC_IMAGE, 8192, 410, 1, 0, 0x5},
                       {tarvik::KIND_STATIC_IMAGE, 12288, 0, -2, 1, 0x5},
                   });
    // Each bitmap row is id, width and height; the background's 105 x 54 is the size the mouse
    // list is checked against below.
    expect_bitmaps(g, {{4096, 105, 54}, {8192, 64, 53}, {12288, 474, 3}});
    // An area covers x to x+width-1 and y to y+height-1, so the first key spans 428..440 by
    // 43..50, as the click cases later confirm.
    expect_mouse_areas(g, {
                              {428, 43, 13, 8, tarvik::CURSOR_ACTION, tarvik::CLICK, 0},
                              {443, 43, 13, 8, tarvik::CURSOR_ACTION, tarvik::CLICK, 0},
                          });
    for (size_t i = 0; i < g.gauge().elements.size(); ++i) EXPECT_EQ(g.element(i).element->failures, nullptr);
    // The mouse list was prepared with the background's own size, not the spread of the elements.
    EXPECT_EQ(g.gauge().mouse_background.x, 105);
    EXPECT_EQ(g.gauge().mouse_background.y, 54);
}

TEST(GlareShield, DrawnWholeWithThePanelsOutsideTheBackground) {
    GaugeHarness g("TARVIK_GLARE_SHIELD");
    g.update();
    // Positions are gauge coordinates, not offsets from the parent. The union runs from the edge
    // line's top at y -2 to the second panel's bottom at 1 + 53 = 54, giving height 56, and from x
    // 0 across the edge line's 474 px.
    EXPECT_EQ(host::gauge_bounds(g.gauge()), (host::Rect{0, -2, 474, 56}));
    host::Framebuffer fb;
    host::render_gauge(g.gauge(), 0, fb);
    // Opaque where a panel or the edge line lies, untouched between the two panels.
    EXPECT_NE(fb.at_frame(440, 20) >> 24, 0u);
    EXPECT_NE(fb.at_frame(250, -2) >> 24, 0u);
    EXPECT_EQ(fb.at_frame(250, 20) >> 24, 0u);
}

// Each key toggles its window: the first 10, the second 20; the gap between them and everything
// else answers nothing. No key event is ever sent.
TEST(GlareShield, KeysToggleWindows10And20) {
    struct Case {
        int x, y;
        uint32_t window;  // 0: no area
    };
    const Case cases[] = {
        {428, 43, 10}, {440, 50, 10}, {434, 46, 10}, {427, 46, 0}, {441, 46, 0}, {442, 50, 0},
        {443, 43, 20}, {455, 50, 20}, {456, 46, 0},  {450, 42, 0}, {450, 51, 0}, {50, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // A fresh harness per case makes each click start from the same window state, so one
        // toggle always leaves the window visible.
        GaugeHarness g("TARVIK_GLARE_SHIELD");
        g.update();
        EXPECT_EQ(g.click(c.x, c.y), c.window != 0);
        const auto toggles = g.host().take_window_toggles();
        if (c.window == 0) {
            EXPECT_TRUE(toggles.empty());
        } else {
            ASSERT_EQ(toggles.size(), 1u);
            EXPECT_EQ(toggles[0].id, c.window);
            EXPECT_TRUE(g.host().window_visible(c.window));
        }
        EXPECT_TRUE(g.take_events().empty());
    }
}

TEST(GlareShield, TwoClicksShowAndHideTheWindowAgain) {
    GaugeHarness g("TARVIK_GLARE_SHIELD");
    // Window 10 starts hidden and 20 shown, so one click on each flips both, and a second round
    // puts them back.
    g.host().declare_window(10, false);
    g.host().declare_window(20, true);
    g.update();
    g.click(430, 45);
    g.click(445, 45);
    EXPECT_TRUE(g.host().window_visible(10));
    EXPECT_FALSE(g.host().window_visible(20));
    g.click(430, 45);
    g.click(445, 45);
    EXPECT_FALSE(g.host().window_visible(10));
    EXPECT_TRUE(g.host().window_visible(20));
}

// Both handlers answer whatever panel_window_toggle answered.
TEST(GlareShield, HandlersReturnTheServicesResult) {
    GaugeHarness g("TARVIK_GLARE_SHIELD");
    const std::pair<size_t, uint32_t> areas[] = {{1, 10}, {2, 20}};
    for (auto [index, window] : areas)
        for (int32_t answer : {0, 1, -1, 4242}) {
            WindowToggleStandIn stand_in(g, answer);
            // Entries 1 and 2 are the two keys; each is one past its row's position in the
            // expect_mouse_areas call above.
            const tarvik::MouseArea& area = g.gauge().mouse_list[index];
            ASSERT_NE(area.handler, nullptr);
            tarvik::PixelPoint p{area.x, area.y};
            EXPECT_EQ(area.handler(&p, tarvik::CLICK), answer);
            EXPECT_EQ(stand_in.ids(), std::vector<uint32_t>{window});
        }
}

TEST(GlareShield, ProbeTogglesBothWindows) {
    std::string out;
    // The probe exits 0 on success; its windows list is the toggle log in order, so clicks on 10,
    // 20 and 10 give three entries.
    ASSERT_EQ(testing_support::run_tarvik("probe TARVIK_GLARE_SHIELD --update --click 430,45 --click 445,45 "
                                          "--click 430,45 --dump",
                                          out),
              0);
    auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["gauge"], "TARVIK_GLARE_SHIELD");
    auto& w = j["dumps"][0]["windows"];
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0]["id"], 10);
    EXPECT_EQ(w[0]["visible"], true);
    EXPECT_EQ(w[1]["id"], 20);
    EXPECT_EQ(w[2]["id"], 10);
    EXPECT_EQ(w[2]["visible"], false);
    EXPECT_TRUE(j["dumps"][0]["events"].empty());
}

}  // namespace
