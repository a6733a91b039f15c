// Where the drawing of the dials and the flap slot meets the element records: shared by the module
// and its artwork, so that the pointers, the thrust lever markers and the flap marks agree.
#pragma once

namespace eicas {

constexpr int DIAL_IMAGES = 28;
constexpr double DIAL_STEP_DEG = 8.5;  // pointer turn from one dial image to the next
// The dial's centre in the dial bitmap: the EPR dials at (3,7) and (49,7) have their thrust lever
// markers' pivots at (19,20) and (65,20).
constexpr int DIAL_CENTRE_X = 16, DIAL_CENTRE_Y = 13;
// The flap bar's window (118,92) inside the flap indication bitmap at (108,90).
constexpr int FLAP_WINDOW_X = 10, FLAP_WINDOW_Y = 2;

}  // namespace eicas
