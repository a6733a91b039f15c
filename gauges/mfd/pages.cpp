// Page selection and the checklist page: the page gate every element passes, the page image, the ten
// page keys, and the checklist menu with its NORMAL tab.
//
// Inputs:  none of the host's: mfd_page and checklist_selection only.
// Outputs: the page image and checklist images; the keys change mfd_page, the tab and the menu lines
//          checklist_selection. No key sends a host event.
#include "mfd.h"

namespace mfd {

// [SECTION] Page gate

bool on_page(Element& e, int32_t page) {
    if (mfd_page != page) {
        hide(e);
        return false;
    }
    show(e);
    return true;
}

int32_t tenths_digit(double v) { return static_cast<int32_t>(static_cast<uint32_t>(to_int32(10.0 * v)) % 10u); }

// [SECTION] Page image and checklist icon

// The blank page, -1, becomes 4294967295 as an unsigned number: beyond the icon's ten images, so only
// the background shows.
double page_image(TokenVar*) { return static_cast<double>(static_cast<uint32_t>(mfd_page)); }

// The menu (-1) draws no checklist and leaves the menu of the page image in view.
double checklist_image(TokenVar*) {
    if (!on_page(checklist_icon, CHECKLIST_PAGE)) return -1.0;
    return checklist_selection;
}

// [SECTION] Keys

// The key of the page on view blanks the display; any other key shows its page at once.
template <int32_t K>
int32_t page_key(PixelPoint*, uint32_t) {
    mfd_page = mfd_page == K ? BLANK : K;
    return 1;
}

// The checklist areas overlap other pages' artwork, so they act only while the checklist page is shown.
int32_t normal_tab(PixelPoint*, uint32_t) {
    if (mfd_page == CHECKLIST_PAGE) checklist_selection = CHECKLIST_MENU;
    return 1;
}

// A menu line picks its checklist only while the menu itself is on view.
template <int32_t J>
int32_t checklist_line(PixelPoint*, uint32_t) {
    if (mfd_page == CHECKLIST_PAGE && checklist_selection == CHECKLIST_MENU) checklist_selection = J;
    return 1;
}

template int32_t page_key<ENGINE_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<FUEL_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<FLIGHT_CONTROL_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<ELECTRICAL_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<GEAR_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<CHECKLIST_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<AIR_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<DOOR_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<HYDRAULIC_PAGE>(PixelPoint*, uint32_t);
template int32_t page_key<STATUS_PAGE>(PixelPoint*, uint32_t);
template int32_t checklist_line<0>(PixelPoint*, uint32_t);
template int32_t checklist_line<1>(PixelPoint*, uint32_t);
template int32_t checklist_line<2>(PixelPoint*, uint32_t);
template int32_t checklist_line<3>(PixelPoint*, uint32_t);
template int32_t checklist_line<4>(PixelPoint*, uint32_t);
template int32_t checklist_line<5>(PixelPoint*, uint32_t);
template int32_t checklist_line<6>(PixelPoint*, uint32_t);
template int32_t checklist_line<7>(PixelPoint*, uint32_t);

}  // namespace mfd
