// The builders the display's element records are written with (see tarvik/records.h): every element
// belongs to pfd_gauge and carries the gauge's failure list unless its row says otherwise.
#pragma once

#include "pfd.h"
#include "tarvik/records.h"

// The gauge header, defined by the standard lifecycle at the end of pfd.cpp.
extern tarvik::GaugeHeader pfd_gauge;

namespace pfd {

extern const FailureEntry failures[];

namespace rec {

using namespace tarvik::records;

inline constexpr Owner OWNER{&pfd_gauge, failures};

inline constexpr StaticImages<OWNER> image{};
inline constexpr Needles<OWNER> needle{};
inline constexpr Strings<OWNER> text{};
inline constexpr Sliders<OWNER> slider{};
inline constexpr Icons<OWNER> icon{};
// Every moving image of the display moves on its y axis only, and every sprite turns about the
// texture's centre.
inline constexpr YMovingImages<OWNER> moving_y{};
inline constexpr Sprites<OWNER> sprite{};

}  // namespace rec
}  // namespace pfd
