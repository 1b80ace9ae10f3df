#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   bash scripts/test.sh              the normal build, in build/
#   bash scripts/test.sh --sanitize   the whole suite under AddressSanitizer and
#                                     UndefinedBehaviorSanitizer, in build-sanitize/, then two
#                                     minutes of the monkey (vigilia --monkey) under them
#   bash scripts/test.sh --fuzz       the fuzz targets (clang), each run once over its seeds and
#                                     its saved regressions, in build-fuzz/ (scripts/fuzz.sh
#                                     runs them for longer)
# Further arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=0 fuzz=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
elif [ "${1:-}" = "--fuzz" ]; then
  fuzz=1
  shift
fi
"$root/scripts/install-deps.sh"
if [ $fuzz = 1 ]; then
  # The seeds come from the generated assets, which only the normal build writes.
  VIGILIA_BUILD_DIR=$root/build "$root/scripts/build.sh" --target generated_sounds generated_textures generated_models
  build=${VIGILIA_BUILD_DIR:-$root/build-fuzz}
  export VIGILIA_BUILD_DIR=$build CC=clang CXX=clang++
  export VIGILIA_CMAKE_ARGS="-DVIGILIA_FUZZ=ON -DVIGILIA_BUILD_TESTS=OFF -DVIGILIA_BUILD_BENCH=OFF ${VIGILIA_CMAKE_ARGS:-}"
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  "$root/scripts/build.sh"
  cd "$build"
  ctest --output-on-failure -L fuzz -j "$(nproc)" "$@"
  exit
fi
if [ $sanitize = 1 ]; then
  build=${VIGILIA_BUILD_DIR:-$root/build-sanitize}
  export VIGILIA_BUILD_DIR=$build VIGILIA_CMAKE_ARGS="-DVIGILIA_SANITIZE=ON -DVIGILIA_BUILD_BENCH=OFF"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
  # The software GL driver is unloaded when a window closes, and what it allocated once then
  # reads as a leak from an unknown module that no suppression can name. Keeping the driver
  # loaded for the whole run lets the leak check see those blocks for what they are.
  driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)
  if [ -n "$driver" ]; then
    export LD_PRELOAD=$driver ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0
  fi
else
  build=${VIGILIA_BUILD_DIR:-$root/build}
fi
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
if [ $sanitize = 1 ]; then
  # Two minutes of random play across every scene, under the same checks as the suite.
  monkey_data=$build/test-data/monkey
  rm -rf "$monkey_data"
  ALSOFT_DRIVERS=null "$build/vigilia" --headless --monkey 120 --seed 1 --data-dir "$monkey_data" \
    --monkey-known "$root/tests/monkey/known-faults.txt"
fi
