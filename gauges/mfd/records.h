// The builders the display's element records are written with (see tarvik/records.h): every element
// belongs to mfd_gauge, and every element but the background carries the gauge's one failure list.
#pragma once

#include "mfd.h"
#include "tarvik/records.h"

// The gauge header, defined by the standard lifecycle at the end of mfd.cpp.
extern tarvik::GaugeHeader mfd_gauge;

namespace mfd {

extern const FailureEntry failures[];

namespace rec {

using namespace tarvik::records;

inline constexpr Owner OWNER{&mfd_gauge, failures};

// Grey on navy: the style of every string of the display.
constexpr uint32_t GREY = 0xC3C3C3;

inline constexpr StaticImages<OWNER> image{};
inline constexpr Icons<OWNER> icon{};
inline constexpr Strings<OWNER> text{};
// The display's sliders move along one axis each.
inline constexpr XSliders<OWNER> slider_x{};
inline constexpr YSliders<OWNER> slider_y{};

}  // namespace rec
}  // namespace mfd
