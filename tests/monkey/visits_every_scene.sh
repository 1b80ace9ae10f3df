#!/usr/bin/env bash
# A short monkey run visits every scene of the scene list and ends without a fault.
#   visits_every_scene.sh VIGILIA PROJECT_JSON DATA_DIR
set -euo pipefail
vigilia=$1 project=$2 data=$3
known=$(dirname "$0")/known-faults.txt
rm -rf "$data"
out=$(ALSOFT_DRIVERS=null "$vigilia" --headless --monkey 24 --seed 5 --data-dir "$data" --monkey-known "$known")
echo "$out"
summary=$(grep '^monkey: ' <<<"$out")
grep -q '; 0 faults' <<<"$summary"
for scene in $(python3 -c 'import json, sys; print(" ".join(json.load(open(sys.argv[1]))["scenes"]))' "$project"); do
  grep -qE "visited:.* $scene( |;)" <<<"$summary" || { echo "the monkey never reached $scene"; exit 1; }
done
