#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   bash scripts/test.sh              the normal build, in build/
#   bash scripts/test.sh --sanitize   the whole suite under AddressSanitizer and
#                                     UndefinedBehaviorSanitizer, in build-sanitize/
# Further arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
fi
"$root/scripts/install-deps.sh"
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
