// `tarvik fly`: a scenario flown with a whole panel, headless and as fast as the machine goes.
//
// [SECTION] The default panel and scenario
// [SECTION] Logs
// [SECTION] Contact sheet
// [SECTION] Flying
// [SECTION] Command
#include "fly.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "font/pixel_font.h"
#include "host/catalogue.h"
#include "host/compositor.h"
#include "host/host.h"
#include "host/panel.h"
#include "host/panel_config.h"
#include "module_lookup.h"
#include "tarvik/audio.h"

namespace apps {

namespace {

// Exit statuses of fly_main: EXIT_USAGE for a command line or scenario that cannot be read,
// EXIT_REFUSED when the flight itself fails; a finished flight exits 0.
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_REFUSED = 3;

// [SECTION] The default panel and scenario

const char EMBEDDED_SCENARIO[] =
#include "embedded_scenario.inc"
    ;

// The panel flown when the panel root has no default panel: the gauges of the flight deck's centre
// that a flight needs to show, with the aural alert.
const char FALLBACK_PANEL[] = R"(
[Window Titles]
Window00=Flight instruments

[Window00]
position=0,0
size=560,300
background_color=40,45,50
visible=1
gauge00=TARVIK_AUTOPILOT!TARVIK_AUTOPILOT, 126, 4
gauge01=TARVIK_PFD!TARVIK_PFD, 20, 70, 312
gauge02=TARVIK_BU_SPEED!TARVIK_BU_SPEED, 350, 70
gauge03=TARVIK_BU_ATTITUDE!TARVIK_BU_ATTITUDE, 351, 142
gauge04=TARVIK_BU_ALTIMETER!TARVIK_BU_ALTIMETER, 350, 210
gauge05=TARVIK_GEAR!TARVIK_GEAR, 440, 70
gauge06=TARVIK_COMPASS!TARVIK_COMPASS, 126, 60
gauge07=QEMT_Talvern_AP_Sound!TARVIK_AP_SOUND, 4, 4
)";

// [SECTION] Logs

// One logged value in its catalogue form: doubles with enough digits to read back exactly, BCD
// words in hex, integers as integers.
std::string csv_value(const sim::Simulation& s, int32_t token) {
    // A token the catalogue does not know has no form and is printed as a double.
    const host::VariableInfo* info = host::find_variable(token);
    char buf[64];
    switch (info ? info->form : tarvik::VarForm::DOUBLE) {
        // The cast makes the word print as unsigned hex, zero-padded to at least four digits, e.g.
        // 0x0123.
        case tarvik::VarForm::BCD: snprintf(buf, sizeof buf, "0x%04X", static_cast<uint32_t>(s.get_int(token))); break;
        case tarvik::VarForm::INT32: snprintf(buf, sizeof buf, "%d", s.get_int(token)); break;
        case tarvik::VarForm::TEXT: {
            std::string t = s.get_text(token);
            // Commas inside a text value become spaces so that the row keeps one column per logged
            // token.
            std::replace(t.begin(), t.end(), ',', ' ');
            return t;
        }
        default: snprintf(buf, sizeof buf, "%.10g", s.get(token)); break;
    }
    return buf;
}

// Key events on their way to the simulation, with the simulated time and who sent them.
class KeyRecorder : public host::KeySink {
public:
    // Both references are held, not owned: the simulation and the log stream must outlive the
    // recorder.
    KeyRecorder(sim::Simulation& s, std::ostream& log) : sim_(s), log_(log) {}
    // Each event is written to the log, counted, then passed on to the simulation; an id the
    // catalogue does not know is logged as five hex digits, and the parameter is printed as
    // signed, so 0xFFFFFFFF shows as -1.
    void key_event(uint32_t id, uint32_t parameter) override {
        const host::KeyEventInfo* info = host::find_key_event(id);
        char line[160];
        if (info)
            snprintf(line, sizeof line, "%9.3f %-8s %s %d\n", sim_.time_s(), source, std::string(info->name).c_str(), static_cast<int32_t>(parameter));
        else
            snprintf(line, sizeof line, "%9.3f %-8s 0x%05X %d\n", sim_.time_s(), source, id, static_cast<int32_t>(parameter));
        log_ << line;
        ++count;
        sim_.key_event(id, parameter);
    }
    // The tag printed in the log's second column; ScenarioKeys changes it only for the length of
    // one forwarded event.
    const char* source = "panel";
    // Key events recorded from both sources; fly reports this as key_events.
    size_t count = 0;

private:
    sim::Simulation& sim_;
    std::ostream& log_;
};

// The scenario's own key events, marked as such in the log.
class ScenarioKeys : public host::KeySink {
public:
    explicit ScenarioKeys(KeyRecorder& r) : r_(r) {}
    void key_event(uint32_t id, uint32_t parameter) override {
        // The tag is set, the event forwarded and the tag put back to "panel", so any event the
        // recorder logs outside this call is marked as the panel's.
        r_.source = "scenario";
        r_.key_event(id, parameter);
        r_.source = "panel";
    }

private:
    KeyRecorder& r_;
};

// [SECTION] Contact sheet

struct Thumb {
    std::string label;
    host::Framebuffer image;
};

// Thumbnail width cap in pixels, columns per sheet row, spacing around and between cells, and the
// height reserved under each thumbnail for its label.
constexpr int THUMB_WIDTH = 600, SHEET_COLUMNS = 3, GAP = 8, LABEL_H = 12;

// Writes into out a bilinear copy of in at most width pixels wide, keeping the aspect ratio.
void shrink_to(const host::Framebuffer& in, int width, host::Framebuffer& out) {
    // The scale is capped at 1, so a narrower frame keeps its own size and is never enlarged; e.g.
    // a 1120x600 capture and width 600 give scale 0.536 and a 600x321 thumbnail.
    const double scale = std::min(1.0, static_cast<double>(width) / std::max(1, in.width));
    out.origin_x = out.origin_y = 0;
    out.resize(std::max(1, static_cast<int32_t>(std::lround(in.width * scale))), std::max(1, static_cast<int32_t>(std::lround(in.height * scale))));
    // Any pixel the scaled blit does not cover is opaque black.
    out.clear(0xFF000000u);
    // The source is copied so its origin can be zeroed for the blit without changing the caller's
    // frame.
    host::Framebuffer src = in;
    src.origin_x = src.origin_y = 0;
    host::blit_scaled(src, 0, 0, scale, host::Filter::BILINEAR, out.frame_rect(), out);
}

// Lays the thumbnails on a grid over a dark grey background, each with its label underneath, and
// writes the sheet to file as a PNG.
host::Status write_contact_sheet(const std::vector<Thumb>& thumbs, const std::filesystem::path& file) {
    // With no captures no sheet file is written at all.
    if (thumbs.empty()) return host::Status::success();
    int cell_w = 0, cell_h = 0;
    // Every cell takes the size of the largest thumbnail, so each image fits its cell.
    for (auto& t : thumbs) cell_w = std::max(cell_w, t.image.width), cell_h = std::max(cell_h, t.image.height);
    const int columns = std::min<int>(SHEET_COLUMNS, static_cast<int>(thumbs.size()));
    // Example: 4 thumbnails of 600x321 give 3 columns and 2 rows, a sheet of 8 + 3*608 = 1832 by 8
    // + 2*(321+12+8) = 690 pixels.
    const int rows = (static_cast<int>(thumbs.size()) + columns - 1) / columns;
    host::Framebuffer sheet;
    sheet.resize(GAP + columns * (cell_w + GAP), GAP + rows * (cell_h + LABEL_H + GAP));
    sheet.clear(0xFF202020u);
    // Thumbnail k goes to column k % columns and row k / columns, filling the grid row by row.
    for (size_t k = 0; k < thumbs.size(); ++k) {
        const int x0 = GAP + static_cast<int>(k % columns) * (cell_w + GAP);
        const int y0 = GAP + static_cast<int>(k / columns) * (cell_h + LABEL_H + GAP);
        const host::Framebuffer& img = thumbs[k].image;
        // Rows are copied pixel for pixel with no blending, relying on img's pixels being stored
        // as consecutive rows of width pixels.
        for (int y = 0; y < img.height; ++y)
            std::copy(img.pixels.begin() + static_cast<ptrdiff_t>(y) * img.width, img.pixels.begin() + static_cast<ptrdiff_t>(y + 1) * img.width,
                      sheet.row(y0 + y) + x0);
        // The label sits 2 pixels below its image inside the LABEL_H band; glyph pixels outside
        // the sheet are dropped.
        font::render(font::face_5x8(), x0, y0 + img.height + 2, thumbs[k].label, [&](int px, int py, size_t) {
            if (px >= 0 && py >= 0 && px < sheet.width && py < sheet.height) sheet.row(py)[px] = 0xFFE0E0E0u;
        });
    }
    return host::write_png(sheet, file);
}

// [SECTION] Flying

class Progress {
public:
    // With on false every call does nothing and no line is ever printed.
    explicit Progress(bool on) : on_(on) {}
    // Redraws only when the whole-number percentage changes, so most calls print nothing; e.g. t =
    // 450 of 900 s gives 50% and 20 of 40 marks, and a total of zero or less shows 100%.
    void show(double t, double total) {
        if (!on_) return;
        const int pct = total > 0 ? static_cast<int>(100 * t / total) : 100;
        if (pct == last_) return;
        last_ = pct;
        constexpr int WIDTH = 40;
        const int filled = pct * WIDTH / 100;
        // The carriage return rewrites the same line; %.*s takes filled marks from the 40-mark
        // string and %*s pads the rest with spaces.
        fprintf(stderr, "\r[%.*s%*s] %3d%%  %6.0f s simulated", filled, "########################################", WIDTH - filled, "", pct, t);
        fflush(stderr);
    }
    ~Progress() {
        // Ends the bar's line only if it was drawn at least once, so later output starts on a
        // fresh line.
        if (on_ && last_ >= 0) fprintf(stderr, "\n");
    }

private:
    bool on_;
    int last_ = -1;
};

// Keeps the process's working folder and puts it back: the host works in the panel root.
struct WorkingFolder {
    std::filesystem::path saved;
    WorkingFolder() {
        std::error_code ec;
        // On failure saved stays empty and the destructor restores nothing.
        saved = std::filesystem::current_path(ec);
    }
    ~WorkingFolder() {
        std::error_code ec;
        if (!saved.empty()) std::filesystem::current_path(saved, ec);
    }
};

host::Status load_panel_file(const FlyOptions& o, host::PanelConfig& config) {
    std::error_code ec;
    // Search order: an explicit panel file (its load result is final, with no fallback), then
    // default.cfg under the root's panels folder, then the one in TARVIK_SOURCE_PANELS, then the
    // built-in panel text.
    if (!o.panel.empty()) return host::load_panel_config(o.panel, config);
    const std::filesystem::path candidates[] = {o.root / "panels" / "default.cfg", std::filesystem::path(TARVIK_SOURCE_PANELS) / "default.cfg"};
    for (auto& c : candidates)
        if (std::filesystem::is_regular_file(c, ec)) return host::load_panel_config(c, config);
    return host::parse_panel_config(FALLBACK_PANEL, "built-in panel", config);
}

}  // namespace

// The view points into a static array, so it stays valid for the whole run.
std::string_view embedded_scenario_text() { return EMBEDDED_SCENARIO; }

host::Status fly(const sim::Scenario& sc, const FlyOptions& o, FlyResult& result) {
    // Reset first so every count starts at zero even when the flight stops early.
    result = FlyResult{};
    std::error_code ec;
    // Made absolute before the working folder moves to the panel root, so out and root name the
    // same places afterwards.
    const std::filesystem::path out = std::filesystem::absolute(o.out, ec);
    const std::filesystem::path root = std::filesystem::absolute(o.root, ec);
    // Makes out and out/frames in one call; the frames folder exists even with --no-frames.
    std::filesystem::create_directories(out / "frames", ec);
    if (ec) return host::Status::error(out.string() + ": cannot make the output folder (" + ec.message() + ")");
    // Binary mode writes each "\n" as it stands on every platform.
    std::ofstream csv(out / "flight.csv", std::ios::binary), events(out / "events.log", std::ios::binary);
    if (!csv || !events) return host::Status::error(out.string() + ": cannot write the logs");

    FlyOptions opts = o;
    opts.root = root;
    if (!opts.panel.empty()) opts.panel = std::filesystem::absolute(opts.panel, ec);
    host::PanelConfig config;
    if (auto st = load_panel_file(opts, config); !st) return st;
    result.panel = config.file;

    auto sim = std::make_unique<sim::Simulation>();
    if (auto st = sim::prepare(sc, *sim); !st) return st;
    KeyRecorder recorder(*sim, events);
    ScenarioKeys scenario_keys(recorder);

    std::string sound_error;
    const std::string wav = (out / "alerts.wav").string();
    // The WAV sink is opened before any gauge loads, so the panel's sounds go into alerts.wav; if
    // it cannot be opened the flight does not start.
    if (!tarvik::audio::open_sink(tarvik::audio::WAV_SINK, wav.c_str(), sound_error))
        return host::Status::error(wav + ": " + sound_error);
    (void)tarvik::audio::take_plays();

    // Declared outside the block so the caller's working folder comes back only at return, after
    // the host and panel below are gone.
    WorkingFolder keep_cwd;
    host::Status outcome;
    {
        // The host and panel live in this block, so they are destroyed before the audio sink
        // closes and the key count and logs are finalised.
        host::Host h(*sim, recorder);
        h.set_declared_windows_only(true);
        host::Panel panel;
        if (std::filesystem::is_directory(root, ec)) std::filesystem::current_path(root, ec);
        // A panel that fails to load skips the flight, but the CSV header is still written, the
        // sink closed and the error returned.
        outcome = panel.load(config, h, [&](const std::string& module, std::filesystem::path& file) { return find_module(module, root, file); });

        std::vector<Thumb> thumbs;
        host::Framebuffer frame;
        csv << "time_s";
        // Header columns follow sc.log_tokens in order, and log_row writes values in that same
        // order, so header and rows line up.
        for (int32_t t : sc.log_tokens) csv << "," << host::find_variable(t)->name;
        csv << "\n";

        sim::ScenarioRun::Hooks hooks;
        // Each call passes the simulation's radio selection to the host, then frames every gauge.
        hooks.host_tick = [&] {
            h.set_selection(sim->selection());
            h.frame_all();
            // Only sound is recorded: the silence between alerts is left out, so the file holds the
            // alerts one after another (events.log says when each was set off).
            if (tarvik::audio::playing_buffers() > 0) tarvik::audio::advance(1.0 / sim::TICK_HZ);
        };
        // The first placed gauge whose header name equals the action's gauge gets the click at its
        // x, y; no match is an error, which ends the flight.
        hooks.click = [&](const sim::ScenarioAction& a) -> host::Status {
            for (const host::PlacedGauge& p : panel.placements())
                if (p.gauge->header && p.gauge->header->name && a.gauge == p.gauge->header->name) {
                    h.click(*p.gauge, a.x, a.y, tarvik::CLICK);
                    return host::Status::success();
                }
            return host::Status::error("no gauge " + a.gauge + " on the panel " + config.file);
        };
        hooks.acted = [&](const sim::ScenarioAction& a) {
            // Key actions are left out here; their key events are logged by the recorder.
            if (a.kind == sim::ScenarioAction::Kind::KEY) return;
            char line[64];
            snprintf(line, sizeof line, "%9.3f %-8s ", sim->time_s(), "scenario");
            events << line << a.describe() << "\n";
        };
        hooks.capture = [&](const sim::ScenarioCapture& c) -> host::Status {
            // Counted even with frames off, so captures reports the scenario's captures either way
            // and file numbers follow capture order.
            ++result.captures;
            if (!opts.frames) return host::Status::success();
            panel.draw(h, host::Filter::NEAREST, frame, opts.scale);
            char name[96];
            // Numbered from 01 in capture order, e.g. the third capture, named approach, becomes
            // 03_approach.png.
            snprintf(name, sizeof name, "%02zu_%s.png", result.captures, c.name.c_str());
            if (auto st = host::write_png(frame, out / "frames" / name); !st) return st;
            Thumb t;
            char label[96];
            // The label carries the capture's name and the simulated time to one decimal.
            snprintf(label, sizeof label, "%s  %.1f s", c.name.c_str(), sim->time_s());
            t.label = label;
            shrink_to(frame, THUMB_WIDTH, t.image);
            thumbs.push_back(std::move(t));
            return host::Status::success();
        };
        hooks.log_row = [&] {
            char t[32];
            // Time to the millisecond, then one value per logged token in header order.
            snprintf(t, sizeof t, "%.3f", sim->time_s());
            csv << t;
            for (int32_t token : sc.log_tokens) csv << "," << csv_value(*sim, token);
            csv << "\n";
            ++result.rows;
        };

        if (outcome) {
            sim::ScenarioRun run(sc, *sim, scenario_keys, hooks);
            Progress progress(opts.progress);
            bool done = false;
            // A failed step or click sets outcome and ends the loop with that error; done alone
            // ends it with success.
            while (!done && outcome) {
                outcome = run.step(done);
                // Progress is refreshed every 64 steps and at the last one, keeping terminal
                // writes few.
                if (run.steps() % 64 == 0 || done) progress.show(run.time_s(), sc.duration_s());
            }
            result.simulated_s = run.time_s();
        }
        // take_plays empties the queue, so this counts the sounds started since the discard before
        // the flight.
        result.alerts = tarvik::audio::take_plays().size();
        // The contact sheet is written only after a flight that succeeded.
        if (outcome && opts.frames) outcome = write_contact_sheet(thumbs, out / "contact_sheet.png");
    }
    tarvik::audio::close_sink();
    result.key_events = recorder.count;
    // A flush failure on either log is returned in place of the flight's own outcome.
    if (!csv.flush() || !events.flush()) return host::Status::error(out.string() + ": cannot write the logs");
    return outcome;
}

// [SECTION] Command

int fly_main(int argc, char** argv) {
    CLI::App app{"Flies a scenario with the whole panel, headless and faster than real time, and writes\n"
                 "the panel at the captures, a contact sheet, the variable log, the key-event log and the\n"
                 "aural alerts into the output folder. Without a scenario it flies the built-in ILS approach.",
                 "tarvik fly"};
    std::string scenario_file;
    FlyOptions o;
    o.root = default_panel_root();
    bool no_frames = false, quiet = false;
    app.add_option("SCENARIO", scenario_file, "the scenario file (default: the built-in ILS approach)");
    app.add_option("--out", o.out, "the output folder")->required();
    app.add_option("--panel", o.panel, "the panel file (default: <root>/panels/default.cfg)");
    app.add_option("--root", o.root, "the panel root, where modules are found");
    app.add_flag("--no-frames", no_frames, "skip the pictures (logs and sound only)");
    app.add_option("--scale", o.scale, "draw the captures this many times the panel's size (nearest pixel)")
        ->capture_default_str()
        ->check(CLI::Range(0.25, 8.0));
    app.add_flag("--quiet", quiet, "no progress bar");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help makes app.exit return 0 and the command exits 0; any other parse error exits with
        // EXIT_USAGE.
        return app.exit(e) == 0 ? 0 : EXIT_USAGE;
    }
    o.frames = !no_frames;
    // The bar is drawn only when stderr is a terminal and --quiet is absent, so redirected output
    // gets no carriage-return lines.
    o.progress = !quiet && isatty(fileno(stderr));

    sim::Scenario sc;
    // With no file the embedded scenario is parsed under the name "built-in ils_approach.toml".
    const host::Status parsed = scenario_file.empty() ? sim::parse_scenario(embedded_scenario_text(), "built-in ils_approach.toml", sc)
                                                      : sim::load_scenario(scenario_file, sc);
    if (!parsed) {
        fprintf(stderr, "tarvik fly: %s\n", parsed.message.c_str());
        return EXIT_USAGE;
    }
    FlyResult r;
    if (host::Status st = fly(sc, o, r); !st) {
        fprintf(stderr, "tarvik fly: %s\n", st.message.c_str());
        return EXIT_REFUSED;
    }
    printf("flew %.0f s of %s with %s: %zu captures, %zu log rows, %zu key events, %zu alerts -> %s\n", r.simulated_s,
           sc.source.c_str(), r.panel.c_str(), r.captures, r.rows, r.key_events, r.alerts, o.out.string().c_str());
    return 0;
}

}  // namespace apps
