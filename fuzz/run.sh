#!/usr/bin/env bash
# Builds the WAV reader's fuzz target with clang, writes its seed corpus and runs it for a bounded
# time (seconds, default 60). Any crash, sanitizer report, leak or broken check fails the run, and
# the input that did it is left in the build folder as crash-*, leak-* or timeout-*.
#
# usage: fuzz/run.sh [SECONDS]   (the build folder: $TARVIK_FUZZ_BUILD, default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${TARVIK_FUZZ_BUILD:-build-fuzz}
cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -rf "$build/seeds" "$build/corpus"
mkdir -p "$build/corpus"
"$build/wave_seeds" "$build/seeds"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
  "$build/wave_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -dict=fuzz/wave.dict -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus" "$build/seeds"
