// The mode picture, the compass rose, the course pointer with its deviation scale, bar and to/from
// arrow, the selected-heading marker, the bearing pointers, the glideslope, the selector levers, and
// the mode and selector keys.
//
// Inputs:  HEADING, NAV1_COURSE, AUTOPILOT_SELECTED_HEADING, NAV2_BEARING and ADF_BEARING (degrees),
//          NAV1_TO_FROM (32-bit: 0 no signal, 1 TO, 2 FROM), NAV1_LOCALIZER_DEVIATION and
//          NAV1_GLIDESLOPE_DEVIATION (-127 .. 127 full scale), element sources;
//          NAV1_GLIDESLOPE_AVAILABLE, standalone.
// Outputs: needle angles, the deviation bar's shift and turn, hidden flags; nd_heading, course_angle,
//          nd_course and to_from_state for the elements after them.
#include "nd.h"

namespace nd {

namespace {
void gate(Element& e) { set_hidden(e, !compass_mode()); }
}  // namespace

// [SECTION] Mode picture and compass

double mode_image(TokenVar*) { return nd_mode; }

// The card is turned by 359 - heading, not 360 - heading: the mark of the current heading stands one
// degree left of the top, as the display has always drawn it.
double rose_angle(TokenVar* heading) {
    nd_heading = heading->value.d;
    gate(compass_rose);
    return 359.0 - nd_heading;
}

// Comes before the course pointer, so it turns with the course angle of the previous update.
double deviation_scale_angle(TokenVar*) {
    gate(deviation_scale);
    return course_angle;
}

// The bitmap points along +x, hence the 90. One turn is added to a negative angle, once only: a course
// of 0 at heading 359 leaves -89, which still points where it should.
double course_pointer_angle(TokenVar* course) {
    nd_course = course->value.d;
    double c = nd_course - nd_heading - 90.0;
    if (c < 0.0) c += 360.0;
    course_angle = c;
    gate(course_pointer);
    return c;
}

// The triangle lies 19 px out from the rose centre, along the course for TO and opposite for FROM.
double to_from_angle(TokenVar* to_from) {
    const int32_t t = to_from->value.i;
    double angle = course_angle;
    if (t == 1 && compass_mode()) {
        to_from_state = 1;
        show(to_from_arrow);
    } else if (t == 2 && compass_mode()) {
        to_from_state = 2;
        show(to_from_arrow);
        angle += 180.0;
    } else {
        to_from_state = 0;
        hide(to_from_arrow);
    }
    if (angle >= 360.0) angle -= 360.0;
    return angle;
}

// Decides between the bar and the red failure cross: without a to/from signal the course deviation
// means nothing.
double deviation_bar_y(TokenVar* deviation) {
    if (!compass_mode()) {
        hide(deviation_bar);
        hide(failure_cross);
    } else if (to_from_state != 0.0) {
        show(deviation_bar);
        hide(failure_cross);
    } else {
        hide(deviation_bar);
        show(failure_cross);
    }
    return deviation->value.d;
}

// The bar turns clockwise by c, with the course pointer, so it lies in the pointer's gap at every
// course; upright for a course equal to the heading (c = 270), where the shift along the texture's
// turned y axis moves it sideways across the course.
double deviation_bar_angle(TokenVar*) { return course_angle; }

double heading_marker_angle(TokenVar* selected_heading) {
    double a = selected_heading->value.d - nd_heading;
    if (a < 0.0) a += 360.0;
    gate(heading_marker);
    return a;
}

// [SECTION] Bearing pointers

double right_bearing_angle(TokenVar* bearing) {
    set_hidden(right_bearing_pointer, !(compass_mode() && nd_right_pointer == 1.0));
    return bearing->value.d;
}

double left_bearing_angle(TokenVar* bearing) {
    set_hidden(left_bearing_pointer, !(compass_mode() && nd_left_pointer == 1.0));
    return bearing->value.d;
}

// [SECTION] Glideslope

double glideslope_pointer_y(TokenVar* deviation) {
    const bool shown = compass_mode() && nav1_glideslope_available.value.d != 0.0;
    set_hidden(glideslope_pointer, !shown);
    set_hidden(glideslope_scale, !shown);
    return deviation->value.d;
}

// The navy strip covers scale and pointer unless the glideslope is received exactly (1.0).
double glideslope_blank_image(TokenVar*) {
    gate(glideslope_blank);
    return nav1_glideslope_available.value.d == 1.0 ? -1.0 : 0.0;
}

// [SECTION] Selector levers and keys

double right_lever_image(TokenVar*) { return nd_right_pointer; }
double left_lever_image(TokenVar*) { return nd_left_pointer; }

int32_t left_selector_key(PixelPoint*, uint32_t) {
    nd_left_pointer = nd_left_pointer == 0.0 ? 1.0 : 0.0;
    return 0;
}

int32_t right_selector_key(PixelPoint*, uint32_t) {
    nd_right_pointer = nd_right_pointer == 0.0 ? 1.0 : 0.0;
    return 0;
}

int32_t mode_key_0(PixelPoint*, uint32_t) { nd_mode = 0.0; return 0; }
int32_t mode_key_1(PixelPoint*, uint32_t) { nd_mode = 1.0; return 0; }
int32_t mode_key_2(PixelPoint*, uint32_t) { nd_mode = 2.0; return 0; }
int32_t mode_key_3(PixelPoint*, uint32_t) { nd_mode = 3.0; return 0; }
int32_t mode_key_4(PixelPoint*, uint32_t) { nd_mode = 4.0; return 0; }
int32_t mode_key_5(PixelPoint*, uint32_t) { nd_mode = 5.0; return 0; }

}  // namespace nd
