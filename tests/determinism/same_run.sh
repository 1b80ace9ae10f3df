#!/usr/bin/env bash
# Runs a script twice with one seed and fails unless both runs print the same, to the last digit.
# usage: same_run.sh VIGILIA SCRIPT WORKDIR
set -euo pipefail
vigilia=$1 script=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir"
for run in 1 2; do
  ALSOFT_DRIVERS=null "$vigilia" --headless --seed 11 --data-dir "$dir/data$run" --script "$script" >"$dir/run$run.txt" 2>"$dir/log$run.txt"
done
test -s "$dir/run1.txt"
cmp "$dir/run1.txt" "$dir/run2.txt"
