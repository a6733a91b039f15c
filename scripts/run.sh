#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job; its outputs go to ./out.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVIK_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
mkdir -p out
# The ILS approach to runway 27 with the whole panel: frames of the panel at each capture, the
# contact sheet, the variable log, the key-event log and the autopilot-disconnect alert.
"$build/bin/tarvik" fly scenarios/ils_approach.toml --out out
