// The tarvik command: probe, render, fly, view.
#include <cstdio>
#include <cstring>
#include <string>

#include "fly.h"
#include "probe.h"
#include "render.h"
#include "view.h"

namespace {

// Prints the command list to f: stderr after a mistake, stdout when help is asked for.
void usage(FILE* f) {
    fprintf(f,
            "usage: tarvik COMMAND [ARGS...]\n"
            "\n"
            "commands:\n"
            "  probe MODULE [STEP...]   drive one gauge step by step and print its state as JSON\n"
            "  render MODULE_OR_PANEL_FILE --out FILE.png [--scale S]   draw a gauge or a panel to PNG\n"
            "  fly [SCENARIO] --out DIR  fly a scenario headless; frames, contact sheet, logs, alert sound\n"
            "  view [PANEL_FILE]        the panel in a window, flown by the built-in simulation\n"
            "\n"
            "Run 'tarvik COMMAND --help' for a command's options.\n");
}

}  // namespace

int main(int argc, char** argv) {
    // No command at all is a usage error with status 2, as is an unknown command below.
    if (argc < 2) {
        usage(stderr);
        return 2;
    }
    const std::string cmd = argv[1];
    // Only these three spellings print this help; 'tarvik COMMAND --help' is handled by the
    // command itself.
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        usage(stdout);
        return 0;
    }
    // Each command gets the arguments from its own name on, so its parser sees argv[0] as the
    // command and the rest as if called alone.
    if (cmd == "probe") return apps::probe_main(argc - 1, argv + 1);
    if (cmd == "render") return apps::render_main(argc - 1, argv + 1);
    if (cmd == "fly") return apps::fly_main(argc - 1, argv + 1);
    if (cmd == "view") return apps::view_main(argc - 1, argv + 1);
    fprintf(stderr, "tarvik: unknown command '%s'\n", cmd.c_str());
    usage(stderr);
    return 2;
}
