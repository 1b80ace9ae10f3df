#!/usr/bin/env bash
# Runs a fuzz target once over every file of the given folders (its seeds and its saved
# regressions); fails when any input breaks it.
#   fuzz/replay.sh TARGET DIR...
set -euo pipefail
target=$1
shift
files=()
for dir in "$@"; do
  [ -d "$dir" ] || continue
  while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$dir" -type f ! -name '*.md' -print0 | sort -z)
done
if [ ${#files[@]} -eq 0 ]; then
  echo "replay: no inputs for $target in $*" >&2
  exit 1
fi
echo "replay: $(basename "$target") over ${#files[@]} inputs"
# Given files, libFuzzer runs each once and stops; a fault ends it non-zero.
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0
exec "$target" -rss_limit_mb=2048 -timeout=60 "${files[@]}"
