#!/usr/bin/env bash
# Fills the seed corpus of every fuzz target from the real assets, the shared save fixtures and
# the scripted runs of the tests, leaving out files too large to mutate quickly.
#   fuzz/make_seeds.sh SOURCE_DIR FIXTURES_DIR OUT_DIR
set -euo pipefail
src=$1 fixtures=$2 out=$3
rm -rf "$out"
mkdir -p "$out"/{save,scene,script,text,project,obj,picture,sound,font}
# Copies the files given, skipping any over MAX bytes.
take() {
  local kind=$1 max=$2
  shift 2
  for f in "$@"; do
    [ -f "$f" ] || continue
    [ "$(stat -c %s "$f")" -le "$max" ] || continue
    cp "$f" "$out/$kind/$(basename "$f")"
  done
}
shopt -s nullglob
take save 65536 "$fixtures"/saves/*.dat
take scene 65536 "$src"/assets/scenes/*.json
take script 65536 "$src"/tests/scripts/*.txt "$src"/tests/determinism/*.txt
take text 65536 "$src"/assets/text/*
take project 65536 "$src"/assets/project.json "$src"/assets/audio/mixers.json
printf '{"prefsLanguage": "en", "volumenMusica": "0.5"}\n' > "$out/project/settings.json"
take obj 65536 "$src"/assets/models/*.obj "$src"/assets/models/generated/*.obj
# Corners of the painted textures: a whole 512 x 512 picture would take the decoder most of
# each run. The smallest sounds say the most per byte.
n=0
for png in $(ls "$src"/assets/textures/generated/*.png 2>/dev/null | head -n 6); do
  n=$((n + 1))
  python3 "$(dirname "$0")/crop_png.py" "$png" "$out/picture/$(basename "$png" .png)_$((8 * n)).png" $((8 * n))
done
take sound 200000 $(ls -S -r "$src"/assets/audio/generated/*.{ogg,wav} 2>/dev/null | head -n 8)
take font 2000000 /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
for kind in "$out"/*; do
  if [ -z "$(ls -A "$kind")" ]; then
    echo "make_seeds: no seeds for $(basename "$kind")" >&2
    exit 1
  fi
done
