// The viewer's window: SDL2 video, input, cursors and sound around a ViewerSession.
//
// [SECTION] Options and scripts
// [SECTION] Fitting the panel to the window
// [SECTION] Cursors
// [SECTION] Keys
// [SECTION] The loop
#include "view.h"

#include <SDL.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "module_lookup.h"
#include "tarvik/audio.h"
#include "tarvik/audio_sdl.h"
#include "tarvik/numeric.h"
#include "viewer.h"

namespace apps {

namespace {

// [SECTION] Options and scripts

// A scripted input: at a frame, a press or release of the mouse at a panel pixel, or a key.
struct ScriptLine {
    // The frame at which the action is injected. The loop consumes lines in file order only, so a
    // line whose frame is smaller than an earlier line's waits and fires together with that
    // earlier line.
    uint64_t frame;
    std::string what;  // "click", "press", "release", "key"
    // Set only for mouse actions. These are panel pixels, turned into window points when injected.
    int32_t x = 0, y = 0;
    std::string key;
    // Left-side modifier bits; `command_for` tests the `KMOD_CTRL` / `KMOD_SHIFT` masks, which
    // include both sides, so these still match.
    int mod = KMOD_NONE;  // Shift+, Ctrl+ before the key's name
};

// Appends every good line to `out` and stops at the first bad one with a "file:line: message"
// status, so `out` may already hold the lines before the error.
host::Status read_script(const std::string& file, std::vector<ScriptLine>& out) {
    std::ifstream in(file);
    if (!in) return host::Status::error(file + ": cannot read the script");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // Everything from '#' on is dropped, so "10 key G # gear" reads as "10 key G".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream s(line);
        ScriptLine l;
        // A line without a leading number is allowed only if nothing but spaces, tabs or a CRLF
        // file's '\r' is left after the comment is stripped.
        if (!(s >> l.frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            return host::Status::error(file + ":" + std::to_string(n) + ": a line starts with its frame number");
        }
        if (!(s >> l.what)) return host::Status::error(file + ":" + std::to_string(n) + ": what happens at frame " + std::to_string(l.frame) + "?");
        if (l.what == "click" || l.what == "press" || l.what == "release") {
            // Anything after X Y on the line is ignored.
            if (!(s >> l.x >> l.y)) return host::Status::error(file + ":" + std::to_string(n) + ": " + l.what + " wants X Y in panel pixels");
        } else if (l.what == "key") {
            // Prefixes are peeled repeatedly and in any order: "Ctrl+Shift+R" gives mod `LCTRL |
            // LSHIFT` and key "R".
            if (s >> l.key)
                for (;;) {
                    // The length check keeps at least one character after the prefix, so "Shift++"
                    // leaves the key "+".
                    if (l.key.rfind("Shift+", 0) == 0 && l.key.size() > 6) l.mod |= KMOD_LSHIFT, l.key.erase(0, 6);
                    else if (l.key.rfind("Ctrl+", 0) == 0 && l.key.size() > 5) l.mod |= KMOD_LCTRL, l.key.erase(0, 5);
                    else break;
                }
            // An empty key means nothing followed "key". Checking the name here means injection
            // later never yields `SDLK_UNKNOWN`.
            if (l.key.empty() || SDL_GetKeyFromName(l.key.c_str()) == SDLK_UNKNOWN)
                return host::Status::error(file + ":" + std::to_string(n) + ": key wants an SDL key name, after Shift+ or Ctrl+ if held (G, F7, Shift+Tab, ...)");
        } else {
            return host::Status::error(file + ":" + std::to_string(n) + ": unknown action '" + l.what + "' (click, press, release, key)");
        }
        out.push_back(l);
    }
    return host::Status::success();
}

// [SECTION] Fitting the panel to the window

// Where the panel lies in the window's drawable area: scaled by one factor to fit, centred. Mouse
// points come in window coordinates, which on a high-density display differ from the drawable's.
struct Fit {
    // Drawable pixels per panel pixel, the same on both axes so the panel keeps its shape.
    double scale = 1;
    SDL_Rect dst{0, 0, 0, 0};  // in drawable pixels
    // Example: an 800x600 window with a 1600x1200 drawable gives 2 on each axis.
    double drawable_per_window_x = 1, drawable_per_window_y = 1;
    // Kept so the conversions add the framebuffer's panel offset back.
    int32_t origin_x = 0, origin_y = 0;  // the panel point at the framebuffer's corner

    // Called each frame after `draw`, since either the framebuffer or the window may have changed
    // size.
    void update(SDL_Window* window, SDL_Renderer* renderer, const host::Framebuffer& fb) {
        int ow = 0, oh = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        SDL_GetWindowSize(window, &ww, &wh);
        // A zero window size falls back to 1 to avoid dividing by zero.
        drawable_per_window_x = ww > 0 ? static_cast<double>(ow) / ww : 1.0;
        drawable_per_window_y = wh > 0 ? static_cast<double>(oh) / wh : 1.0;
        origin_x = fb.origin_x, origin_y = fb.origin_y;
        // An empty framebuffer or output leaves `dst` zero-sized, and `Presenter::present` then
        // draws nothing but the clear.
        if (fb.width <= 0 || fb.height <= 0 || ow <= 0 || oh <= 0) {
            scale = 1, dst = {0, 0, 0, 0};
            return;
        }
        // The smaller ratio is the largest factor that fits both axes. Example: a 400x300 panel in
        // a 1000x900 drawable gives min(2.5, 3) = 2.5, so `dst` is 1000x750 at x 0, y (900-750)/2
        // = 75.
        scale = std::min(static_cast<double>(ow) / fb.width, static_cast<double>(oh) / fb.height);
        // At least 1 so a tiny result still covers a pixel.
        dst.w = std::max(1, tarvik::to_int32(std::round(fb.width * scale)));
        dst.h = std::max(1, tarvik::to_int32(std::round(fb.height * scale)));
        dst.x = (ow - dst.w) / 2, dst.y = (oh - dst.h) / 2;
    }
    // A window point to the panel pixel under it.
    void to_panel(int wx, int wy, int32_t& px, int32_t& py) const {
        // Window to drawable by the ratio, minus the letterbox offset, divided by scale. `floor`
        // rather than truncation keeps points just left of or above the panel at -1, not 0.
        // Example: scale 2.5, `dst.x` 0, ratio 1, wx 6 gives floor(2.4) = 2.
        px = origin_x + tarvik::to_int32(std::floor((wx * drawable_per_window_x - dst.x) / scale));
        py = origin_y + tarvik::to_int32(std::floor((wy * drawable_per_window_y - dst.y) / scale));
    }
    // A panel pixel's centre to the window point over it.
    void to_window(int32_t px, int32_t py, int& wx, int& wy) const {
        // The +0.5 aims at the pixel's centre so `to_panel` maps the point back to the same pixel.
        // Example: px 2, scale 2.5 gives floor(6.25) = 6, and `to_panel(6)` gives 2.
        wx = tarvik::to_int32(std::floor((dst.x + (px - origin_x + 0.5) * scale) / drawable_per_window_x));
        wy = tarvik::to_int32(std::floor((dst.y + (py - origin_y + 0.5) * scale) / drawable_per_window_y));
    }
};

// Crisp at any size: the panel is first enlarged by the largest whole factor that fits, pixel for
// pixel, and only the rest of the way (less than one panel pixel's worth) is filtered. At a whole
// factor nothing is filtered at all; below 1 the panel is filtered down directly.
class Presenter {
public:
    // The renderer is borrowed; the two textures are owned and must be freed before the renderer
    // goes, which the loop's inner block ensures.
    explicit Presenter(SDL_Renderer* r) : renderer_(r) {}
    ~Presenter() {
        if (native_) SDL_DestroyTexture(native_);
        if (sharp_) SDL_DestroyTexture(sharp_);
    }

    void present(const host::Framebuffer& fb, const Fit& fit) {
        // Draws to the window itself; the black clear fills the letterbox bars around `dst`.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (fb.width > 0 && fb.height > 0 && fit.dst.w > 0) {
            // The streaming texture is recreated only when the framebuffer's size changes,
            // otherwise it is reused every frame.
            if (fb.width != native_w_ || fb.height != native_h_) {
                if (native_) SDL_DestroyTexture(native_);
                native_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, fb.width, fb.height);
                native_w_ = fb.width, native_h_ = fb.height;
            }
            if (native_) {
                // Pitch `width * 4`: ARGB8888 is four bytes a pixel, with `fb.pixels` rows packed.
                SDL_UpdateTexture(native_, nullptr, fb.pixels.data(), fb.width * 4);
                // Example: scale 2.5 gives whole 2, so the panel is copied pixel for pixel at 2x
                // and then stretched linearly to 2.5x. Scale 3 gives `dst` exactly 3x, which takes
                // the direct nearest path.
                const int whole = std::max(1, tarvik::to_int32(std::floor(fit.scale)));
                // Sizes are compared rather than `scale`, because `dst` was rounded.
                const bool exact = fit.dst.w == fb.width * whole && fit.dst.h == fb.height * whole;
                // Below 1 the whole factor is clamped to 1, so an intermediate texture would add
                // nothing.
                if (exact || fit.scale < 1) {
                    SDL_SetTextureScaleMode(native_, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
                    SDL_RenderCopy(renderer_, native_, nullptr, &fit.dst);
                } else {
                    SDL_Texture* sharp = sharp_for(fb.width * whole, fb.height * whole);
                    SDL_SetTextureScaleMode(native_, SDL_ScaleModeNearest);
                    // The target must be set back to the window before the final copy, or that
                    // copy would land in `sharp` itself.
                    if (sharp && SDL_SetRenderTarget(renderer_, sharp) == 0) {
                        SDL_RenderCopy(renderer_, native_, nullptr, nullptr);
                        SDL_SetRenderTarget(renderer_, nullptr);
                        SDL_RenderCopy(renderer_, sharp, nullptr, &fit.dst);
                    } else {
                        SDL_RenderCopy(renderer_, native_, nullptr, &fit.dst);  // no render targets: plain nearest
                    }
                }
            }
        }
        SDL_RenderPresent(renderer_);
    }

private:
    // Cached by size. It is null when render targets are unsupported, and the size is recorded
    // even then, so creation is not retried every frame until the size changes.
    SDL_Texture* sharp_for(int w, int h) {
        if (w != sharp_w_ || h != sharp_h_) {
            if (sharp_) SDL_DestroyTexture(sharp_);
            sharp_ = SDL_RenderTargetSupported(renderer_)
                         ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)
                         : nullptr;
            // Linear on the intermediate only, so the last, sub-pixel step is the only filtered
            // one.
            if (sharp_) SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
            sharp_w_ = w, sharp_h_ = h;
        }
        return sharp_;
    }

    SDL_Renderer* renderer_;
    SDL_Texture* native_ = nullptr;
    SDL_Texture* sharp_ = nullptr;
    // Zero sizes make the first `present` create both textures.
    int native_w_ = 0, native_h_ = 0, sharp_w_ = 0, sharp_h_ = 0;
};

// [SECTION] Cursors

// A 16 x 16 cursor drawn from rows of text: '#' black, '.' white, ' ' clear.
SDL_Cursor* cursor_from(const char* const rows[16], int hot_x, int hot_y) {
    // SDL's monochrome cursor format: 16 pixels a row is 2 bytes, so 32 bytes. Data and mask set
    // means black, mask alone means white, neither means clear. Each row must hold 16 characters.
    Uint8 data[32] = {}, mask[32] = {};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = rows[y][x];
            // The leftmost pixel is the byte's top bit. Example: x 9 in row y is byte y*2+1, bit
            // 0x40.
            const int byte = y * 2 + x / 8, bit = 0x80 >> (x % 8);
            if (c == '#') data[byte] |= bit, mask[byte] |= bit;
            if (c == '.') mask[byte] |= bit;
        }
    return SDL_CreateCursor(data, mask, 16, 16, hot_x, hot_y);
}

// Black shapes outlined in white so they show on dark and light gauges; the hot spot (7,7) sits in
// the middle.
const char* const PLUS_ROWS[16] = {
    "     ......     ", "     .####.     ", "     .####.     ", "     .####.     ", "     .####.     ",
    "......####......", ".##############.", ".##############.", ".##############.", ".##############.",
    "......####......", "     .####.     ", "     .####.     ", "     .####.     ", "     .####.     ",
    "     ......     ",
};
const char* const MINUS_ROWS[16] = {
    "                ", "                ", "                ", "                ", "                ",
    "................", ".##############.", ".##############.", ".##############.", ".##############.",
    "................", "                ", "                ", "                ", "                ",
    "                ",
};

// Built after video is initialised; any member may be null if creation failed, which `show` and
// the destructor both skip. `shown` only points at one of the four, so it is not freed itself.
struct Cursors {
    SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* action = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    SDL_Cursor* increment = cursor_from(PLUS_ROWS, 7, 7);
    SDL_Cursor* decrement = cursor_from(MINUS_ROWS, 7, 7);
    SDL_Cursor* shown = nullptr;
    ~Cursors() {
        for (SDL_Cursor* c : {arrow, action, increment, decrement})
            if (c) SDL_FreeCursor(c);
    }
    // Every code other than the three named, including `CURSOR_NONE`, falls back to the arrow.
    // `SDL_SetCursor` runs only on a change.
    void show(int32_t code) {
        SDL_Cursor* want = code == tarvik::CURSOR_INCREMENT   ? increment
                           : code == tarvik::CURSOR_DECREMENT ? decrement
                           : code == tarvik::CURSOR_ACTION    ? action
                                                              : arrow;
        if (want && want != shown) SDL_SetCursor(shown = want);
    }
};

// [SECTION] Keys

bool command_for(const SDL_Keysym& k, Command& c) {
    // Modifiers matter only for '.', R, the digits and Tab; other keys ignore them, so Ctrl+G
    // still toggles the gear. False means no command, with `c` left untouched.
    const bool ctrl = (k.mod & KMOD_CTRL) != 0, shift = (k.mod & KMOD_SHIFT) != 0;
    switch (k.sym) {
        case SDLK_g: c = Command::GEAR_TOGGLE; return true;
        case SDLK_F5: c = Command::FLAPS_UP_FULL; return true;
        case SDLK_F6: c = Command::FLAPS_UP_ONE; return true;
        case SDLK_F7: c = Command::FLAPS_DOWN_ONE; return true;
        case SDLK_F8: c = Command::FLAPS_DOWN_FULL; return true;
        case SDLK_F1: c = Command::THROTTLE_CUT; return true;
        case SDLK_F2: c = Command::THROTTLE_DECREASE; return true;
        case SDLK_F3: c = Command::THROTTLE_INCREASE; return true;
        case SDLK_F4: c = Command::THROTTLE_FULL; return true;
        case SDLK_PERIOD: c = ctrl ? Command::PARKING_BRAKE : Command::BRAKES; return true;
        case SDLK_SLASH: c = Command::SPOILERS_TOGGLE; return true;
        case SDLK_z: c = Command::AUTOPILOT_MASTER; return true;
        case SDLK_p: c = Command::PAUSE; return true;
        case SDLK_r:
            if (ctrl) c = shift ? Command::SIM_RATE_DOWN : Command::SIM_RATE_UP;
            else c = Command::SELECT_SIM_RATE;
            return true;
        case SDLK_c: c = Command::SELECT_COM; return true;
        case SDLK_n: c = Command::SELECT_NAV; return true;
        case SDLK_a: c = Command::SELECT_ADF; return true;
        case SDLK_t: c = Command::SELECT_TRANSPONDER; return true;
        // Only Shift+digit is mapped; a digit alone returns false. `sym` is the unshifted key, so
        // Shift+1 arrives as `SDLK_1`.
        case SDLK_1: case SDLK_2: case SDLK_3:
            if (!shift) return false;
            c = k.sym == SDLK_1 ? Command::WINDOW_10 : k.sym == SDLK_2 ? Command::WINDOW_20 : Command::WINDOW_30;
            return true;
        case SDLK_TAB: c = shift ? Command::SELECTION_PREVIOUS : Command::SELECTION_NEXT; return true;
        // `SDLK_EQUALS` also tunes up, so '+' works without Shift where it shares the '=' key.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: c = Command::SELECTION_UP; return true;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: c = Command::SELECTION_DOWN; return true;
        case SDLK_F12: c = Command::AREAS_OVERLAY; return true;
        default: return false;
    }
}

// [SECTION] The loop

struct Sdl {
    // `SDL_Quit` runs in the destructor whether or not init succeeded; declared first in
    // `view_main`, it outlives the window and renderer.
    bool ok = false;
    explicit Sdl(Uint32 flags) { ok = SDL_Init(flags) == 0; }
    ~Sdl() { SDL_Quit(); }
};

}  // namespace

// Exit codes: 0 fine; 1 no display or window, or a scenario or recording error; 2 a bad script; 3
// a panel that fails to load or draws nothing. Parse errors go through `app.exit`.
int view_main(int argc, char** argv) {
    CLI::App app{"Shows the panel in a window, flown by the built-in simulation in real time.\n"
                 "Click the gauges; the keys below fly the aircraft.",
                 "tarvik view"};
    app.footer(command_help());
    std::filesystem::path panel_file, state_file, scenario_file, root = default_panel_root(), record_dir;
    std::string script_file, events_file, sound = "sdl";
    uint64_t frames = 0;
    double fixed_dt = 0, scale = 2.0;
    app.add_option("PANEL_FILE", panel_file, "the panel file (default: the build's default panel)");
    app.add_option("--state", state_file, "a state file to start from");
    app.add_option("--scenario", scenario_file, "a scenario to fly: its initial state (after --state's) and timed actions");
    app.add_option("--root", root, "the panel root, where modules are found");
    app.add_option("--frames", frames, "quit after this many frames (0: run until closed)");
    app.add_option("--fixed-dt", fixed_dt, "advance exactly this many seconds per frame, without waiting (recordings, tests)");
    // Sets only the window's first size; the fit is recomputed every frame.
    app.add_option("--scale", scale, "initial window scale (default 2)")->check(CLI::Range(0.25, 8.0));
    app.add_option("--record", record_dir, "write every frame shown as a PNG into this folder");
    app.add_option("--script", script_file, "scripted input, one action a line: 'FRAME click X Y', 'FRAME press X Y', 'FRAME release X Y' (panel pixels), 'FRAME key [Shift+|Ctrl+]NAME'");
    app.add_option("--events", events_file, "write the key events sent, one JSON object a line, on exit");
    app.add_option("--sound", sound, "sdl (default), wav:FILE, or silent");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    // Defaulted after parsing, so `--root` also moves the default panel.
    if (panel_file.empty()) panel_file = root / "panels" / "default.cfg";

    std::vector<ScriptLine> script;
    // Read before SDL starts, so a bad script fails without opening a display.
    if (!script_file.empty())
        if (host::Status st = read_script(script_file, script); !st) {
            fprintf(stderr, "tarvik view: %s\n", st.message.c_str());
            return 2;
        }

    Sdl sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.ok) {
        fprintf(stderr, "tarvik view: no display (%s)\n", SDL_GetError());
        return 1;
    }
    // Errors are swallowed. Paths become absolute here because the working directory changes to
    // `root` below; otherwise command-line relative paths would resolve against the panel root.
    std::error_code ec;
    panel_file = std::filesystem::absolute(panel_file, ec);
    if (!state_file.empty()) state_file = std::filesystem::absolute(state_file, ec);
    if (!scenario_file.empty()) scenario_file = std::filesystem::absolute(scenario_file, ec);
    if (!record_dir.empty()) {
        record_dir = std::filesystem::absolute(record_dir, ec);
        std::filesystem::create_directories(record_dir, ec);
    }
    if (!events_file.empty()) events_file = std::filesystem::absolute(events_file, ec).string();
    // The panel root is the host's working folder: relative resource paths (the sound files) resolve there.
    std::filesystem::current_path(root, ec);

    std::string error;
    if (sound == "sdl") {
        // The audio subsystem starts only for the SDL sink. "silent" or any other unmatched value
        // opens no sink, and a failed sink only warns.
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (!tarvik::audio::open_sink(tarvik::audio::SDL_SINK, nullptr, error))
            fprintf(stderr, "tarvik view: no sound (%s)\n", error.c_str());
    } else if (sound.rfind("wav:", 0) == 0) {
        if (!tarvik::audio::open_sink(tarvik::audio::WAV_SINK, sound.substr(4).c_str(), error))
            fprintf(stderr, "tarvik view: no sound recording (%s)\n", error.c_str());
    }

    ViewerSession session;
    // Load failures, including scenario preparation, end the run with code 3.
    if (host::Status st = session.load(panel_file, root, state_file, scenario_file); !st) {
        fprintf(stderr, "tarvik view: %s\n", st.message.c_str());
        return 3;
    }
    for (const std::string& w : session.warnings()) fprintf(stderr, "tarvik view: warning: %s\n", w.c_str());

    host::Framebuffer fb;
    // The first draw sizes the framebuffer, which sets the window: for example, 400x300 at scale 2
    // opens 800x600.
    session.draw(fb);
    if (fb.width <= 0 || fb.height <= 0) {
        fprintf(stderr, "tarvik view: the panel shows no window\n");
        return 3;
    }
    SDL_Window* window = SDL_CreateWindow("Tarvik panel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, tarvik::to_int32(fb.width * scale)), std::max(1, tarvik::to_int32(fb.height * scale)),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Timed runs (recordings, tests) must not wait for the display's refresh.
    const Uint32 renderer_flags = fixed_dt > 0 ? 0 : SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, renderer_flags) : nullptr;
    // A failed accelerated renderer falls back to the software one.
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!window || !renderer) {
        fprintf(stderr, "tarvik view: cannot open the window (%s)\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return 1;
    }
    // Keeps the window from shrinking to a size where `Fit` has almost nothing to work with.
    SDL_SetWindowMinimumSize(window, 64, 48);
    int exit_code = 0;
    {
        // Presenter and cursors live in this block so their textures and cursors are freed before
        // the renderer and window are destroyed.
        Presenter presenter(renderer);
        Fit fit;
        fit.update(window, renderer, fb);
        Cursors cursors;

        bool running = true;
        uint64_t frame = 0;
        size_t next_script = 0;
        Uint64 last = SDL_GetPerformanceCounter();
        const double counter_hz = static_cast<double>(SDL_GetPerformanceFrequency());
        // `frames` 0 runs until closed or Esc.
        while (running && (frames == 0 || frame < frames)) {
            // Scripted input goes through SDL's queue as a user's would, at the window point over the
            // panel pixel it names.
            for (; next_script < script.size() && script[next_script].frame <= frame; ++next_script) {
                // Every due line is pushed before the poll below, so it is handled in this same
                // iteration.
                const ScriptLine& l = script[next_script];
                SDL_Event e{};
                if (l.what == "key") {
                    e.type = SDL_KEYDOWN;
                    // Only `sym` and `mod` are filled, which is all `command_for` reads.
                    e.key.keysym.sym = SDL_GetKeyFromName(l.key.c_str());
                    e.key.keysym.mod = static_cast<Uint16>(l.mod);
                    SDL_PushEvent(&e);
                    continue;
                }
                int wx = 0, wy = 0;
                // Uses the current fit, the same one `to_panel` applies when the event is polled,
                // so the pixel round-trips.
                fit.to_window(l.x, l.y, wx, wy);
                // A click pushes down and up before the poll, so `mouse_up` clears the hold before
                // `tick` runs and a stepping area steps once, without repeating.
                if (l.what == "click" || l.what == "press") {
                    e.type = SDL_MOUSEBUTTONDOWN;
                    e.button.button = SDL_BUTTON_LEFT;
                    e.button.x = wx, e.button.y = wy;
                    SDL_PushEvent(&e);
                }
                if (l.what == "click" || l.what == "release") {
                    SDL_Event u{};
                    u.type = SDL_MOUSEBUTTONUP;
                    u.button.button = SDL_BUTTON_LEFT;
                    u.button.x = wx, u.button.y = wy;
                    SDL_PushEvent(&u);
                }
            }
            SDL_Event e;
            int32_t px = 0, py = 0;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_KEYDOWN: {
                        // Esc quits before command mapping, so it can never become a command.
                        if (e.key.keysym.sym == SDLK_ESCAPE) {
                            running = false;
                            break;
                        }
                        // SDL also sends repeated `KEYDOWN` events for a held key, so holding F3
                        // keeps raising the throttle.
                        Command c;
                        if (command_for(e.key.keysym, c)) session.command(c);
                        break;
                    }
                    case SDL_MOUSEBUTTONDOWN:
                        if (e.button.button == SDL_BUTTON_LEFT) {
                            fit.to_panel(e.button.x, e.button.y, px, py);
                            session.mouse_down(px, py);
                        }
                        break;
                    case SDL_MOUSEBUTTONUP:
                        // The release position is ignored: letting go anywhere ends a hold.
                        if (e.button.button == SDL_BUTTON_LEFT) session.mouse_up();
                        break;
                    case SDL_MOUSEMOTION:
                        // The cursor changes only on motion, so a window shown under a still mouse
                        // keeps the old cursor until it moves.
                        fit.to_panel(e.motion.x, e.motion.y, px, py);
                        cursors.show(session.cursor_at(px, py));
                        break;
                    default: break;
                }
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            // Real time comes from the performance counter, measured from just before the loop.
            // `session.tick` caps it at 1 s.
            const double dt = fixed_dt > 0 ? fixed_dt : static_cast<double>(now - last) / counter_hz;
            last = now;
            session.tick(dt);
            // A scenario error sets exit code 1 but the window keeps running.
            if (std::string error = session.take_scenario_error(); !error.empty()) {
                fprintf(stderr, "tarvik view: the scenario stopped: %s\n", error.c_str());
                exit_code = 1;
            }
            // Audio advances by the same `dt` as the simulation, so fixed-dt recordings stay in
            // step.
            tarvik::audio::advance(dt);

            // The framebuffer follows the visible windows; the fit follows it and the window's size.
            session.draw(fb);
            // Updated after the draw so a framebuffer size change is fitted in the same frame.
            fit.update(window, renderer, fb);
            presenter.present(fb, fit);
            // After a failed write, recording stops for the rest of the run.
            if (!record_dir.empty()) {
                char name[32];
                // Six-digit zero padding keeps names in frame order up to frame 999999.
                snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(frame));
                if (host::Status st = host::write_png(fb, record_dir / name); !st) {
                    fprintf(stderr, "tarvik view: %s\n", st.message.c_str());
                    record_dir.clear();
                    exit_code = 1;
                }
            }
            ++frame;
            // In real time the 1 ms sleep yields between frames; fixed-dt runs go flat out.
            if (fixed_dt <= 0) SDL_Delay(1);
        }
    }

    // Written once after the loop, from the session's key log.
    if (!events_file.empty()) {
        std::ofstream out(events_file);
        for (auto& ev : session.key_log()) out << "{\"id\": " << ev.id << ", \"param\": " << static_cast<int32_t>(ev.parameter) << "}\n";
    }
    // The sink closes before the renderer, window and SDL itself are torn down.
    tarvik::audio::close_sink();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return exit_code;
}

}  // namespace apps
