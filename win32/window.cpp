// Window lookup: the windows the host has registered, found by class and title.
#include <strings.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tarvik/win32.h"

namespace {

constexpr size_t NAME_LIMIT = 255;

struct Window {
    HWND handle;
    std::string class_name;
    std::string title;
};

// Most recent last; a panel has one or two windows at most, so a list is enough.
std::vector<Window>& windows() {
    static std::vector<Window> w;
    return w;
}

// A class name passed as an atom is a small integer in the pointer, not a text.
bool is_atom(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

std::string bounded(LPCSTR s) {
    if (!s || is_atom(s)) return {};
    size_t n = 0;
    while (n < NAME_LIMIT && s[n]) ++n;
    return std::string(s, n);
}

}  // namespace

TARVIK_WIN32_API HWND FindWindowA(LPCSTR class_name, LPCSTR window_name) {
    if ((class_name && is_atom(class_name)) || (window_name && is_atom(window_name))) return nullptr;
    const std::string want_class = bounded(class_name), want_title = bounded(window_name);
    auto& w = windows();
    for (auto it = w.rbegin(); it != w.rend(); ++it) {
        if (class_name && strcasecmp(it->class_name.c_str(), want_class.c_str()) != 0) continue;
        if (window_name && it->title != want_title) continue;
        return it->handle;
    }
    return nullptr;
}

TARVIK_WIN32_API void tarvik_register_window(HWND window, LPCSTR class_name, LPCSTR window_name) {
    if (!window) return;
    tarvik_unregister_window(window);
    windows().push_back({window, bounded(class_name), bounded(window_name)});
}

TARVIK_WIN32_API void tarvik_unregister_window(HWND window) {
    std::erase_if(windows(), [window](const Window& w) { return w.handle == window; });
}

TARVIK_WIN32_API BOOL tarvik_is_window(HWND window) {
    if (!window) return 0;
    for (auto& w : windows())
        if (w.handle == window) return 1;
    return 0;
}
