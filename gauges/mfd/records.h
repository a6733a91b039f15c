// Builders for the display's element records, so that each record reads as one row of the page
// tables: kind and bitmap, position, flags, source and callback, children. Every element but the
// background carries the gauge's one failure list, and every string the display's one style.
#pragma once

#include "mfd.h"

// The gauge header, defined by the standard lifecycle at the end of mfd.cpp.
extern tarvik::GaugeHeader mfd_gauge;

namespace mfd {

extern const FailureEntry failures[];

namespace rec {

constexpr TokenVar var(int32_t token) {
    TokenVar v{};
    v.token = token;
    return v;
}

constexpr Element head(ElementKind kind, int32_t bitmap, PixelPoint at, uint32_t flags, Element** children,
                       const FailureEntry* fail) {
    Element e{};
    e.kind = kind;
    e.resource = bitmap;
    e.position = at;
    e.gauge = &mfd_gauge;
    e.children = children;
    e.failures = fail;
    e.image_flags = flags;
    return e;
}

constexpr StaticImage image(int32_t bitmap, PixelPoint at, uint32_t flags, Element** children) {
    StaticImage s{};
    static_cast<Element&>(s) = head(KIND_STATIC_IMAGE, bitmap, at, flags, children, nullptr);
    return s;
}

constexpr Icon icon(int32_t bitmap, PixelPoint at, uint32_t flags, int32_t image_count, int32_t source,
                    ValueCallback callback, Element** children = nullptr) {
    Icon i{};
    static_cast<Element&>(i) = head(KIND_ICON, bitmap, at, flags, children, failures);
    i.source = var(source);
    i.callback = callback;
    i.image_count = image_count;
    return i;
}

struct Box {
    int32_t width, height, chars;
};

struct Sources {
    int32_t first = 0, second = 0, third = 0;
};

// Grey on navy in Small Fonts, centred on one line, with no highlight list: the style of every string
// of the display.
constexpr StringElement text(PixelPoint at, Box box, uint32_t flags, Sources sources, StringCallback callback,
                             Element** children = nullptr) {
    StringElement s{};
    static_cast<Element&>(s) = head(KIND_STRING, -1, at, flags, children, failures);
    s.source[0] = var(sources.first);
    s.source[1] = var(sources.second);
    s.source[2] = var(sources.third);
    s.callback = callback;
    s.box_width = box.width;
    s.box_height = box.height;
    s.text_colour = 0xC3C3C3;
    s.background_colour = 0x800000;
    s.highlight_colour = 0x5C5C5C;
    constexpr char face[] = "Small Fonts";
    for (size_t i = 0; i < sizeof face; ++i) s.font_face[i] = face[i];
    s.weight = 400;
    s.charset = 1;
    s.draw_flags = 0x25;  // centred both ways, single line
    s.char_count = box.chars;
    s.highlights = nullptr;
    return s;
}

// The display's sliders move along one axis each.
constexpr Slider slider_x(int32_t bitmap, PixelPoint at, uint32_t flags, int32_t source, ValueCallback callback,
                          double scale, Element** children = nullptr) {
    Slider s{};
    static_cast<Element&>(s) = head(KIND_SLIDER, bitmap, at, flags, children, failures);
    s.x = {var(source), callback, scale};
    return s;
}

constexpr Slider slider_y(int32_t bitmap, PixelPoint at, uint32_t flags, int32_t source, ValueCallback callback,
                          double scale, Element** children = nullptr) {
    Slider s{};
    static_cast<Element&>(s) = head(KIND_SLIDER, bitmap, at, flags, children, failures);
    s.y = {var(source), callback, scale};
    return s;
}

}  // namespace rec
}  // namespace mfd
