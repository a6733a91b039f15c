// Our stand-ins for the few Windows services the gauge modules call. They live in one shared library,
// as the real ones live in the system's libraries, so that every module and the host see one state.
//
// [SECTION] Types
// [SECTION] Module entry
// [SECTION] Text formatting
// [SECTION] Windows
// [SECTION] Global memory
// [SECTION] Fault injection
//
// The multimedia file services are in tarvik/mmio.h, the sound device in tarvik/dsound.h, and the
// host's side of the sound (mixer, audio sinks, the log of plays) in tarvik/audio.h.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#define TARVIK_WIN32_API extern "C" __attribute__((visibility("default")))

// [SECTION] Types

using BOOL = int32_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using HANDLE = void*;
using HMODULE = void*;
using HINSTANCE = void*;
using HWND = void*;
using HGLOBAL = void*;
using WORD = uint16_t;
using ULONG = uint32_t;
using LPSTR = char*;
using LPCSTR = const char*;

// [SECTION] Module entry

// Records that the module asked for no thread notifications; returns 1 for any non-null handle.
TARVIK_WIN32_API BOOL DisableThreadLibraryCalls(HMODULE module);

// How many modules have made that call since the library was loaded (the host and tests read it).
TARVIK_WIN32_API uint32_t tarvik_thread_library_calls_disabled();

// The calling module's own handle: its shared object's unique address.
// Declared as the compiler itself declares it (C++ linkage), so that either may come first.
extern void* __dso_handle;
inline HMODULE tarvik_module_self() { return &__dso_handle; }

// [SECTION] Text formatting

// The Windows formatter: %c %d %i %u %x %X %s with the flags '-', '0' and '#', widths and
// precisions, the size prefixes h and l; no floating point and no '+' or ' ' flag (such a
// conversion is copied out as text). A null %s argument prints nothing. The output is cut at 1023
// characters, as the Windows routine's, and always terminated.
TARVIK_WIN32_API int wsprintfA(LPSTR out, LPCSTR format, ...) __attribute__((format(printf, 2, 3)));
TARVIK_WIN32_API int wvsprintfA(LPSTR out, LPCSTR format, va_list args);

// The same rules with a bound: never writes more than `capacity` bytes, terminator included.
// Returns the number of characters written.
TARVIK_WIN32_API int tarvik_wvsnprintf(LPSTR out, size_t capacity, LPCSTR format, va_list args);

// [SECTION] Windows

// The window of the given class (compared without regard to case, as Windows does) and, when
// `window_name` is not null, that title; the most recently registered one if several match. A class
// given as an atom (a pointer value below 0x10000) matches nothing, since no class is registered by
// atom here. Null when none matches.
TARVIK_WIN32_API HWND FindWindowA(LPCSTR class_name, LPCSTR window_name);

// The host's side: it registers its main window under the class "FS98MAIN" while it runs, so that
// FindWindowA finds it, and unregisters it when it goes. Names longer than 255 characters are cut.
// A handle registered twice keeps its latest names.
TARVIK_WIN32_API void tarvik_register_window(HWND window, LPCSTR class_name, LPCSTR window_name);
TARVIK_WIN32_API void tarvik_unregister_window(HWND window);
// Whether a handle is a registered window (IsWindow).
TARVIK_WIN32_API BOOL tarvik_is_window(HWND window);

// [SECTION] Global memory

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_ZEROINIT = 0x0040;

// A fixed block (the handle is its address), zero-filled with GMEM_ZEROINIT. Other flags (movable
// blocks and the like) are not offered: the call fails with null. A size of 0 gives a 1-byte block.
TARVIK_WIN32_API HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
// Frees a block from GlobalAlloc; returns null on success. Null is accepted and does nothing.
TARVIK_WIN32_API HGLOBAL GlobalFree(HGLOBAL block);
// How many blocks are allocated and not yet freed, for tests that look for leaks.
TARVIK_WIN32_API size_t tarvik_global_blocks();

// [SECTION] Fault injection

// Tests make a chosen call of a service fail, as an exhausted system or a failing disk would:
// after tarvik_fail_call(service, n) the n-th next call of that service fails (n = 1: the next one)
// and later calls succeed again; n = 0 disarms.
enum TarvikFault : uint32_t {
    TARVIK_FAULT_GLOBAL_ALLOC,       // GlobalAlloc returns null
    TARVIK_FAULT_MMIO_OPEN,          // mmioOpenA returns null (MMIOERR_CANNOTOPEN)
    TARVIK_FAULT_MMIO_READ,          // a read of the file fails (mmioRead -1, mmioAdvance MMIOERR_CANNOTREAD)
    TARVIK_FAULT_MMIO_GET_INFO,      // mmioGetInfo fails
    TARVIK_FAULT_MMIO_SET_INFO,      // mmioSetInfo fails
    TARVIK_FAULT_SOUND_DEVICE,       // DirectSoundCreate finds no device (DSERR_NODRIVER)
    TARVIK_FAULT_SOUND_BUFFER,       // CreateSoundBuffer runs out of memory (DSERR_OUTOFMEMORY)
    TARVIK_FAULT_SOUND_LOCK,         // Lock fails (DSERR_BUFFERLOST)
    TARVIK_FAULT_COUNT
};
TARVIK_WIN32_API void tarvik_fail_call(TarvikFault service, uint32_t nth);
