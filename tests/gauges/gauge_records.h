// Checks shared by the gauge tests: an element tree, a module's bitmaps and a mouse-area list
// compared row by row with the tables they were built from, and a stand-in services table for the
// handlers whose result is the service's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gauge_harness.h"
#include "host/host.h"
#include "host/module.h"

namespace gauge_records {

// One element in drawing order: its kind, bitmap, position, parent's index and image flags at load.
struct ElementRow {
    int32_t kind;
    int32_t resource;
    int32_t x, y;
    int parent;
    uint32_t flags;
};

inline void expect_tree(testing_support::GaugeHarness& g, const std::vector<ElementRow>& rows) {
    ASSERT_EQ(g.gauge().elements.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& s = g.element(i);
        const auto& r = rows[i];
        SCOPED_TRACE("element " + std::to_string(i));
        EXPECT_EQ(s.element->kind, r.kind);
        EXPECT_EQ(s.element->resource, r.resource);
        EXPECT_EQ(s.element->position.x, r.x);
        EXPECT_EQ(s.element->position.y, r.y);
        EXPECT_EQ(s.parent, r.parent);
        EXPECT_EQ(s.element->image_flags, r.flags);
        EXPECT_EQ(s.element->gauge, g.gauge().header);
    }
}

// The module holds exactly these bitmaps, each of this pixel size.
struct BitmapRow {
    int32_t number;
    int width, height;
};

inline void expect_bitmaps(testing_support::GaugeHarness& g, const std::vector<BitmapRow>& rows) {
    host::Module& m = *g.gauge().module;
    std::vector<int32_t> numbers;
    for (const auto& r : rows) {
        numbers.push_back(r.number);
        const host::Bitmap* b = m.bitmap(r.number);
        ASSERT_NE(b, nullptr) << "bitmap " << r.number;
        EXPECT_EQ(b->width, r.width) << "bitmap " << r.number;
        EXPECT_EQ(b->height, r.height) << "bitmap " << r.number;
    }
    EXPECT_EQ(m.bitmap_numbers(), numbers);
}

// An element that draws a string, by its index in drawing order.
inline const tarvik::StringElement& string_of(testing_support::GaugeHarness& g, size_t index) {
    return *reinterpret_cast<const tarvik::StringElement*>(g.element(index).element);
}

// The look every plain readout shares: light-off background, grey highlight, the small face at
// normal weight, and no highlight list.
inline void expect_readout_style(const tarvik::StringElement& s) {
    EXPECT_EQ(s.background_colour, 0x800000u);
    EXPECT_EQ(s.highlight_colour, 0x5C5C5Cu);
    EXPECT_STREQ(s.font_face, "Small Fonts");
    EXPECT_EQ(s.weight, 400);
    EXPECT_EQ(s.charset, 1);
    EXPECT_EQ(s.draw_flags, 0x25u);
    EXPECT_EQ(s.highlights, nullptr);
}

// A highlight list holds exactly these entries, then the zero entry that ends it.
inline void expect_highlight_list(const tarvik::HighlightEntry* list,
                                  const std::vector<tarvik::HighlightEntry>& rows) {
    ASSERT_NE(list, nullptr);
    size_t n = 0;
    for (; list[n].selection != 0; ++n) {
        ASSERT_LT(n, rows.size());
        EXPECT_EQ(list[n].selection, rows[n].selection);
        EXPECT_EQ(list[n].first, rows[n].first);
        EXPECT_EQ(list[n].last, rows[n].last);
    }
    EXPECT_EQ(n, rows.size());
    EXPECT_EQ(list[n].first | list[n].last, 0);
}

// A failure list holds the one entry (key, action), then the zero entry that ends it.
inline void expect_one_failure(const tarvik::FailureEntry* list, int32_t key, int32_t action) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0].key, key);
    EXPECT_EQ(list[0].action, action);
    EXPECT_EQ(list[1].key | list[1].action, 0);
}

// One child area. A null handler expectation means an event area; otherwise the area must call a
// handler and send no event of its own.
struct AreaRow {
    int32_t x, y, w, h;
    int32_t cursor;
    uint32_t kinds;
    uint32_t event;  // 0 for a handler area
};

inline void expect_mouse_areas(testing_support::GaugeHarness& g, const std::vector<AreaRow>& children) {
    const tarvik::MouseArea* a = g.gauge().mouse_list;
    ASSERT_NE(a, nullptr);
    auto framing = [](const tarvik::MouseArea& m, int32_t type) {
        EXPECT_EQ(m.type, type);
        EXPECT_EQ(m.x | m.y | m.width | m.height, 0);
        EXPECT_EQ(m.cursor, tarvik::CURSOR_NONE);
        EXPECT_EQ(m.click_kinds | m.event_id | m.help_id | m.handler_data, 0u);
        EXPECT_EQ(m.handler, nullptr);
    };
    framing(a[0], tarvik::AREA_PARENT);
    for (size_t i = 0; i < children.size(); ++i) {
        const auto& m = a[1 + i];
        const auto& r = children[i];
        SCOPED_TRACE("area " + std::to_string(i + 1));
        ASSERT_EQ(m.type, tarvik::AREA_CHILD);
        EXPECT_EQ(m.x, r.x);
        EXPECT_EQ(m.y, r.y);
        EXPECT_EQ(m.width, r.w);
        EXPECT_EQ(m.height, r.h);
        EXPECT_EQ(m.cursor, r.cursor);
        EXPECT_EQ(m.click_kinds, r.kinds);
        EXPECT_EQ(m.event_id, r.event);
        EXPECT_EQ(m.handler == nullptr, r.event != 0);  // exactly one action
        EXPECT_EQ(m.help_id | m.handler_data, 0u);
    }
    framing(a[1 + children.size()], tarvik::AREA_END_PARENT);
    framing(a[2 + children.size()], tarvik::AREA_LIST_END);
}

// Replaces a module's services table for as long as it lives, so that a handler can be called
// directly and its result compared with what panel_window_toggle answered.
class WindowToggleStandIn {
public:
    explicit WindowToggleStandIn(testing_support::GaugeHarness& g, int32_t answer)
        : imports_(g.gauge().module->imports()), saved_(imports_.entries[0].pointer) {
        table_ = *static_cast<tarvik::PanelServices*>(saved_);
        table_.panel_window_toggle = &toggle;
        imports_.entries[0].pointer = &table_;
        answer_ = answer;
        ids_.clear();
    }
    ~WindowToggleStandIn() { imports_.entries[0].pointer = saved_; }
    const std::vector<uint32_t>& ids() const { return ids_; }

private:
    static int32_t toggle(uint32_t id) {
        ids_.push_back(id);
        return answer_;
    }
    tarvik::ImportTable& imports_;
    void* saved_;
    tarvik::PanelServices table_{};
    static inline int32_t answer_ = 0;
    static inline std::vector<uint32_t> ids_;
};

}  // namespace gauge_records
