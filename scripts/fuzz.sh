#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for SECONDS (600 unless
# given), a few at a time, then prints what each found.
#   bash scripts/fuzz.sh [SECONDS]
#   VIGILIA_FUZZ_JOBS=N     targets run at once (default: 4, at most the cores there are)
#   VIGILIA_FUZZ_TARGETS="scene font"   only these targets
# Each target keeps the inputs it found in build-fuzz/fuzz/corpus/NAME/ (so a second run goes
# on from there) and writes what broke it to build-fuzz/fuzz/crashes/NAME/. A crash that is
# mended goes, under a name that says what it was, to fuzz/regressions/NAME/, which
# scripts/test.sh --fuzz replays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 2
fi
build=${VIGILIA_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${VIGILIA_FUZZ_JOBS:-4}
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
"$root/scripts/install-deps.sh"
# The seeds come from the generated assets, which only the normal build writes.
VIGILIA_BUILD_DIR=$root/build "$root/scripts/build.sh" --target generated_sounds generated_textures generated_models
VIGILIA_BUILD_DIR=$build CC=clang CXX=clang++ \
  VIGILIA_CMAKE_ARGS="-DVIGILIA_FUZZ=ON -DVIGILIA_BUILD_TESTS=OFF -DVIGILIA_BUILD_BENCH=OFF ${VIGILIA_CMAKE_ARGS:-}" \
  "$root/scripts/build.sh" -j "$jobs"
targets=${VIGILIA_FUZZ_TARGETS:-$(cd "$root/fuzz" && ls fuzz_*.cpp | sed 's/^fuzz_//; s/\.cpp$//')}
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy VIGILIA_ASSETS=$root/assets
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp:print_suppressions=0
run_one() {
  local kind=$1
  local corpus=$build/fuzz/corpus/$kind crashes=$build/fuzz/crashes/$kind log=$build/fuzz/logs/$kind.log
  mkdir -p "$corpus" "$crashes" "$(dirname "$log")"
  local regressions=""
  [ -d "$root/fuzz/regressions/$kind" ] && regressions=$root/fuzz/regressions/$kind
  # New inputs go to the first folder; the seeds and the regressions are only read. A child
  # process does the fuzzing (-fork=1), so a crash is saved and the run goes on to the next.
  "$build/fuzz/fuzz_$kind" -max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$corpus" "$build/fuzz/seeds/$kind" $regressions >"$log" 2>&1 || true
}
export -f run_one
export build seconds root
echo "fuzz: $(echo $targets | wc -w) targets for $seconds s each, $jobs at a time; logs in $build/fuzz/logs/"
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one {}'
status=0
for kind in $targets; do
  log=$build/fuzz/logs/$kind.log
  runs=$(grep -o '^#[0-9]*' "$log" | tail -n 1 | tr -d '#' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || echo '?')
  found=$(find "$build/fuzz/crashes/$kind" -type f | wc -l)
  printf 'fuzz %-8s %10s runs, coverage %6s, corpus %5s inputs, %s crash file(s)\n' "$kind" "$runs" "$cov" \
    "$(find "$build/fuzz/corpus/$kind" -type f | wc -l)" "$found"
  [ "$found" -eq 0 ] || status=1
done
exit $status
