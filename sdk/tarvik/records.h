// Builders for a gauge's element records, so that each record reads as one row of the gauge's layout:
// kind and bitmap, position, offset, flags, sources and parameters, children.
//
// [SECTION] The owner: the gauge a record belongs to and its default failure list
// [SECTION] Row fields: sources, boxes, colours, tables
// [SECTION] Builders, one per element kind
//
// A gauge names its owner once and declares one builder object for each kind it uses:
//
//     inline constexpr tarvik::records::Owner OWNER{&pfd_gauge, failures};
//     inline constexpr tarvik::records::Icons<OWNER> icon{};
//
// after which a record is one call: Icon gear = icon(BMP_GEAR, {109, 68}, 0x4, 4, {0, gear_image});
// Every builder is constexpr and the owner is a constant, so records built this way stay constant
// initialised: no code runs before the host first walks the tree. Every element carries the owner's
// failure list unless its row names another, and every string the one font, weight and draw flags
// the host's text renderer is set up for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tarvik/gauge.h"

namespace tarvik::records {

// [SECTION] The owner: the gauge a record belongs to and its default failure list

struct Owner {
    GaugeHeader* gauge;
    const FailureEntry* failures;
};

// [SECTION] Row fields: sources, boxes, colours, tables

// The displays' common string background, and the highlight colour of a string with no highlight list.
constexpr uint32_t NAVY = 0x800000;
constexpr uint32_t NO_HIGHLIGHT = 0x5C5C5C;

// A host variable (0: none) and the callback that turns it into the element's value.
struct Source {
    int32_t token = 0;
    ValueCallback callback = nullptr;
};

// A source with the factor a slider or sprite multiplies its value by.
struct Scaled {
    int32_t token = 0;
    ValueCallback callback = nullptr;
    double scale = 0;
};

// A source with the value range a moving image spreads over its travel.
struct Range {
    int32_t token = 0;
    ValueCallback callback = nullptr;
    double minimum = 0, maximum = 0;
};

// The up to three host variables a string's callback reads.
struct Sources {
    int32_t first = 0, second = 0, third = 0;
};

// A string's box in pixels and its length in characters.
struct Box {
    int32_t width, height, chars;
};

struct Colours {
    uint32_t text, background;
};

struct NeedleTable {
    const NonlinearityEntry* rows;
    int32_t count;
};

constexpr TokenVar var(int32_t token) {
    TokenVar v{};
    v.token = token;
    return v;
}

constexpr ScaledBlock block(Scaled s) { return {var(s.token), s.callback, s.scale}; }

constexpr Element head(const Owner& owner, ElementKind kind, int32_t bitmap, PixelPoint at, PixelPoint offset,
                       uint32_t flags, Element** children, const FailureEntry* fail) {
    Element e{};
    e.kind = kind;
    e.resource = bitmap;
    e.position = at;
    e.offset = offset;
    e.gauge = owner.gauge;
    e.children = children;
    e.failures = fail;
    e.image_flags = flags;
    return e;
}

// [SECTION] Builders, one per element kind
//
// Each builder is an empty class whose call operators build one kind of record for OWNER; a gauge
// declares an object of it under the name its rows call (image, needle, text...).

template <const Owner& OWNER>
struct StaticImages {
    constexpr StaticImage operator()(int32_t bitmap, PixelPoint at, uint32_t flags, Element** children = nullptr,
                                     const FailureEntry* fail = OWNER.failures) const {
        StaticImage s{};
        static_cast<Element&>(s) = head(OWNER, KIND_STATIC_IMAGE, bitmap, at, {0, 0}, flags, children, fail);
        return s;
    }
};

template <const Owner& OWNER>
struct Needles {
    // A needle that follows a dial table and turns at most max_degrees_per_update each update.
    constexpr Needle operator()(int32_t bitmap, PixelPoint pivot, PixelPoint offset, uint32_t flags, Source src,
                                NeedleTable table, int32_t max_degrees_per_update,
                                Element** children = nullptr) const {
        Needle n{};
        static_cast<Element&>(n) = head(OWNER, KIND_NEEDLE, bitmap, pivot, offset, flags, children, OWNER.failures);
        n.source = var(src.token);
        n.callback = src.callback;
        n.table = table.rows;
        n.table_count = table.count;
        n.max_degrees_per_update = max_degrees_per_update;
        return n;
    }

    // A needle whose callback returns its angle: no table, and it jumps to each new angle at once.
    constexpr Needle operator()(int32_t bitmap, PixelPoint pivot, PixelPoint offset, uint32_t flags, Source src,
                                Element** children = nullptr) const {
        return (*this)(bitmap, pivot, offset, flags, src, {nullptr, 0}, 0, children);
    }
};

template <const Owner& OWNER>
struct Strings {
    // Small Fonts, regular weight, centred both ways on a single line, with no highlight list.
    constexpr StringElement operator()(PixelPoint at, Box box, Colours colours, uint32_t flags, Sources sources,
                                       StringCallback callback, Element** children = nullptr) const {
        StringElement s{};
        static_cast<Element&>(s) = head(OWNER, KIND_STRING, -1, at, {0, 0}, flags, children, OWNER.failures);
        s.source[0] = var(sources.first);
        s.source[1] = var(sources.second);
        s.source[2] = var(sources.third);
        s.callback = callback;
        s.box_width = box.width;
        s.box_height = box.height;
        s.text_colour = colours.text;
        s.background_colour = colours.background;
        s.highlight_colour = NO_HIGHLIGHT;
        constexpr char face[] = "Small Fonts";
        for (size_t i = 0; i < sizeof face; ++i) s.font_face[i] = face[i];
        s.weight = 400;
        s.charset = 1;
        s.draw_flags = 0x25;  // centred both ways, single line
        s.char_count = box.chars;
        s.highlights = nullptr;
        return s;
    }

    // The same on the displays' navy background.
    constexpr StringElement operator()(PixelPoint at, Box box, uint32_t colour, uint32_t flags, Sources sources,
                                       StringCallback callback, Element** children = nullptr) const {
        return (*this)(at, box, Colours{colour, NAVY}, flags, sources, callback, children);
    }
};

// A slider on both axes; an axis left {} stays put.
template <const Owner& OWNER>
struct Sliders {
    constexpr Slider operator()(int32_t bitmap, PixelPoint at, uint32_t flags, Scaled x, Scaled y,
                                Element** children = nullptr, const FailureEntry* fail = OWNER.failures) const {
        Slider s{};
        static_cast<Element&>(s) = head(OWNER, KIND_SLIDER, bitmap, at, {0, 0}, flags, children, fail);
        s.x = block(x);
        s.y = block(y);
        return s;
    }
};

template <const Owner& OWNER>
struct XSliders {
    constexpr Slider operator()(int32_t bitmap, PixelPoint at, uint32_t flags, Scaled x,
                                Element** children = nullptr) const {
        return Sliders<OWNER>{}(bitmap, at, flags, x, {}, children);
    }
};

template <const Owner& OWNER>
struct YSliders {
    constexpr Slider operator()(int32_t bitmap, PixelPoint at, uint32_t flags, Scaled y,
                                Element** children = nullptr) const {
        return Sliders<OWNER>{}(bitmap, at, flags, {}, y, children);
    }
};

template <const Owner& OWNER>
struct Icons {
    constexpr Icon operator()(int32_t bitmap, PixelPoint at, uint32_t flags, int32_t image_count, Source src,
                              Element** children = nullptr, const FailureEntry* fail = OWNER.failures) const {
        Icon i{};
        static_cast<Element&>(i) = head(OWNER, KIND_ICON, bitmap, at, {0, 0}, flags, children, fail);
        i.source = var(src.token);
        i.callback = src.callback;
        i.image_count = image_count;
        return i;
    }
};

// A moving image that moves on its y axis only.
template <const Owner& OWNER>
struct YMovingImages {
    constexpr MovingImage operator()(int32_t bitmap, PixelPoint at, uint32_t flags, Range y,
                                     Element** children = nullptr) const {
        MovingImage m{};
        static_cast<Element&>(m) = head(OWNER, KIND_MOVING_IMAGE, bitmap, at, {0, 0}, flags, children,
                                        OWNER.failures);
        m.y = {var(y.token), y.callback, y.minimum, y.maximum};
        return m;
    }
};

// Texture scale (1,1). The reference point, in texture pixels, defaults to (0,0): the texture's centre.
template <const Owner& OWNER>
struct Sprites {
    constexpr Sprite operator()(int32_t bitmap, PixelPoint at, PixelPoint centre, uint32_t flags, Scaled x, Scaled y,
                                Scaled angle, PixelPoint reference, Element** children = nullptr) const {
        Sprite s{};
        static_cast<Element&>(s) = head(OWNER, KIND_SPRITE, bitmap, at, centre, flags, children, OWNER.failures);
        s.x = block(x);
        s.y = block(y);
        s.angle = block(angle);
        s.texture_scale_x = 1.0f;
        s.texture_scale_y = 1.0f;
        s.texture_ref_x = reference.x;
        s.texture_ref_y = reference.y;
        return s;
    }

    constexpr Sprite operator()(int32_t bitmap, PixelPoint at, PixelPoint centre, uint32_t flags, Scaled x, Scaled y,
                                Scaled angle, Element** children = nullptr) const {
        return (*this)(bitmap, at, centre, flags, x, y, angle, {0, 0}, children);
    }
};

}  // namespace tarvik::records
