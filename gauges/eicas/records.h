// The builders the display's element records are written with (see tarvik/records.h): every element
// belongs to eicas_gauge and carries the gauge's failure list unless its row says otherwise, and every
// string stands on the display's navy background.
#pragma once

#include "eicas.h"
#include "tarvik/records.h"

// The gauge header, defined by the lifecycle at the end of eicas.cpp.
extern tarvik::GaugeHeader eicas_gauge;

namespace eicas {

extern const FailureEntry failures[];

namespace rec {

using namespace tarvik::records;

inline constexpr Owner OWNER{&eicas_gauge, failures};

inline constexpr StaticImages<OWNER> image{};
inline constexpr Needles<OWNER> needle{};
inline constexpr Strings<OWNER> text{};
inline constexpr Icons<OWNER> icon{};
// The flap bar moves on its y axis only.
inline constexpr YMovingImages<OWNER> moving_y{};

}  // namespace rec
}  // namespace eicas
