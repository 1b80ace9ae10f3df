#!/usr/bin/env bash
# Configures and builds Vigilia into build/ (or $VIGILIA_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VIGILIA_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${VIGILIA_BUILD_TYPE:-RelWithDebInfo} ${VIGILIA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" "$@"
