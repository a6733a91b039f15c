// `tarvik view`: the panel in a window, flown by the built-in simulation in real time.
#pragma once

namespace apps {
int view_main(int argc, char** argv);
}
