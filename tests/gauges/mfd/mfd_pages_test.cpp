// Page selection and the checklist page: which page the keys bring up, the blank display, the page
// gate of every element, and the checklist menu with its tab.
#include <gtest/gtest.h>

#include "mfd_fixture.h"

namespace {

using namespace mfd_test;

// Every element of the page on view is shown and every other one hidden; the background and the page
// image are never hidden.
void expect_only_page(Mfd& g, int page) {
    for (size_t e = 0; e < ELEMENT_COUNT; ++e) {
        const int p = page_of(e);
        EXPECT_EQ(g.hidden(e), p != -2 && p != page) << "element " << e << " on page " << page;
    }
}

TEST(MfdPages, EnginePageRightAfterLoad) {
    Mfd g;
    g.update();
    EXPECT_EQ(g.image(PAGE_IMAGE), 0);
    expect_only_page(g, 0);
}

TEST(MfdPages, EachKeyShowsItsPageDirectly) {
    for (int k = 0; k < 10; ++k) {
        Mfd g;
        g.show_page(k);
        SCOPED_TRACE("page " + std::to_string(k));
        EXPECT_EQ(g.value(PAGE_IMAGE), k);
        EXPECT_EQ(g.image(PAGE_IMAGE), k);
        expect_only_page(g, k);
        // From any page, another key goes straight to its page, without passing through blank.
        const int next = (k + 3) % 10;
        g.page_key(next);
        EXPECT_EQ(g.image(PAGE_IMAGE), next);
        expect_only_page(g, next);
    }
}

TEST(MfdPages, KeyOfThePageOnViewBlanksTheDisplay) {
    Mfd g;
    g.update().page_key(0);
    // The blank value -1 reaches the icon as 4294967295: no page image, only the background.
    EXPECT_EQ(g.value(PAGE_IMAGE), 4294967295.0);
    EXPECT_EQ(g.image(PAGE_IMAGE), -1);
    expect_only_page(g, -1);
    EXPECT_FALSE(g.hidden(BACKGROUND));
    g.page_key(0);
    EXPECT_EQ(g.image(PAGE_IMAGE), 0);
    expect_only_page(g, 0);
    // Blank, then another key: that page at once.
    g.page_key(0).page_key(8);
    expect_only_page(g, 8);
}

TEST(MfdPages, APageChangeHidesTheOldPageOnTheSameFrame) {
    // Every element gates itself on the frame's page: none of the old page survives one frame.
    Mfd g;
    g.update().press(PAGE_KEY[1]).update();
    expect_only_page(g, 1);
    g.press(PAGE_KEY[1]).update();
    expect_only_page(g, -1);
}

TEST(MfdPages, AirPageIsItsImageAlone) {
    Mfd g;
    g.show_page(6);
    EXPECT_EQ(g.image(PAGE_IMAGE), 6);
    for (size_t e = PAGE_IMAGE + 1; e < ELEMENT_COUNT; ++e) EXPECT_TRUE(g.hidden(e)) << e;
}

TEST(MfdChecklist, MenuLinePicksAChecklistAndTheTabBringsTheMenuBack) {
    Mfd g;
    g.show_page(5);
    EXPECT_FALSE(g.hidden(CHECKLIST));
    EXPECT_EQ(g.value(CHECKLIST), -1.0);
    EXPECT_EQ(g.image(CHECKLIST), -1);  // the menu of the page image shows
    EXPECT_EQ(g.image(PAGE_IMAGE), 5);

    g.press(menu_line(2)).update();
    EXPECT_EQ(g.image(CHECKLIST), 2);  // AFTER START, image 5222, over the whole display

    // While a checklist is shown the menu lines do nothing.
    g.press(menu_line(5)).update();
    EXPECT_EQ(g.image(CHECKLIST), 2);

    g.press(NORMAL_TAB).update();
    EXPECT_EQ(g.image(CHECKLIST), -1);
    g.press(NORMAL_TAB).update();  // the tab on the menu keeps the menu
    EXPECT_EQ(g.image(CHECKLIST), -1);
    g.press(menu_line(7)).update();
    EXPECT_EQ(g.image(CHECKLIST), 7);
}

TEST(MfdChecklist, EveryMenuLineSelectsItsChecklist) {
    for (int j = 0; j < 8; ++j) {
        Mfd g;
        g.show_page(5).press(menu_line(j)).update();
        EXPECT_EQ(g.value(CHECKLIST), j);
        EXPECT_EQ(g.image(CHECKLIST), j);
    }
}

TEST(MfdChecklist, LeavingThePageKeepsTheChecklist) {
    Mfd g;
    g.show_page(5).press(menu_line(3)).update();
    g.page_key(1);
    EXPECT_TRUE(g.hidden(CHECKLIST));
    EXPECT_EQ(g.value(CHECKLIST), -1.0);
    g.page_key(5);
    EXPECT_FALSE(g.hidden(CHECKLIST));
    EXPECT_EQ(g.image(CHECKLIST), 3);
    // Blanking the display from the checklist page keeps it too.
    g.page_key(5).page_key(5);
    EXPECT_EQ(g.image(CHECKLIST), 3);
}

TEST(MfdChecklist, AreasDoNothingOnOtherPages) {
    // The tab and the menu lines overlap other pages' artwork; there they change nothing.
    Mfd g;
    g.update();
    for (int j = 0; j < 8; ++j) g.press(menu_line(j));
    g.update().page_key(5);
    EXPECT_EQ(g.image(CHECKLIST), -1);

    g.press(menu_line(4)).update().page_key(2);
    g.press(NORMAL_TAB).update().page_key(5);
    EXPECT_EQ(g.image(CHECKLIST), 4);
    // Blank display: the areas are dead too.
    g.page_key(5);
    g.press(NORMAL_TAB).update().page_key(5);
    EXPECT_EQ(g.image(CHECKLIST), 4);
}

TEST(MfdPages, ClicksOutsideEveryAreaChangeNothing) {
    Mfd g;
    g.update();
    for (const Point p : {Point{175, -258}, Point{188, -261 + 7}, Point{120, 50}, Point{200, -225}}) {
        EXPECT_FALSE(g.click(p.x, p.y)) << p.x << "," << p.y;
    }
    g.update();
    expect_only_page(g, 0);
}

}  // namespace
