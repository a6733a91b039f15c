// The builders the navigation display's element records are written with (see tarvik/records.h):
// every element belongs to nd_gauge and carries the gauge's failure list unless its row says
// otherwise, and every string stands on the display's navy background.
#pragma once

#include "nd.h"
#include "tarvik/records.h"

// The gauge header, defined by the standard lifecycle at the end of nd.cpp.
extern tarvik::GaugeHeader nd_gauge;

namespace nd {

extern const FailureEntry failures[];

namespace rec {

using namespace tarvik::records;

inline constexpr Owner OWNER{&nd_gauge, failures};

inline constexpr StaticImages<OWNER> image{};
// Every needle of the display has no table and jumps to each new angle.
inline constexpr Needles<OWNER> needle{};
inline constexpr Strings<OWNER> text{};
// The display's one slider moves on its y axis only.
inline constexpr YSliders<OWNER> slider_y{};
inline constexpr Icons<OWNER> icon{};
// The reference point of a sprite is given in texture pixels.
inline constexpr Sprites<OWNER> sprite{};

}  // namespace rec
}  // namespace nd
