// Global memory blocks and the fault injection the tests use on every service here.
#include <array>
#include <cstdlib>
#include <cstring>

#include "internal.h"

namespace {

struct Armed {
    uint32_t countdown = 0;  // 0: disarmed; else the number of calls until the failing one
};

std::array<Armed, TARVIK_FAULT_COUNT>& faults() {
    static std::array<Armed, TARVIK_FAULT_COUNT> f{};
    return f;
}

size_t live_blocks = 0;

}  // namespace

namespace win32_internal {

bool fault_hit(TarvikFault service) {
    if (service >= TARVIK_FAULT_COUNT) return false;
    Armed& a = faults()[service];
    if (a.countdown == 0) return false;
    return --a.countdown == 0;
}

}  // namespace win32_internal

TARVIK_WIN32_API void tarvik_fail_call(TarvikFault service, uint32_t nth) {
    if (service < TARVIK_FAULT_COUNT) faults()[service].countdown = nth;
}

TARVIK_WIN32_API HGLOBAL GlobalAlloc(UINT flags, size_t bytes) {
    if ((flags & ~GMEM_ZEROINIT) != GMEM_FIXED) return nullptr;
    if (win32_internal::fault_hit(TARVIK_FAULT_GLOBAL_ALLOC)) return nullptr;
    if (bytes == 0) bytes = 1;
    void* p = (flags & GMEM_ZEROINIT) ? calloc(1, bytes) : malloc(bytes);
    if (p) ++live_blocks;
    return p;
}

TARVIK_WIN32_API HGLOBAL GlobalFree(HGLOBAL block) {
    if (block) --live_blocks;
    free(block);
    return nullptr;
}

TARVIK_WIN32_API size_t tarvik_global_blocks() { return live_blocks; }
