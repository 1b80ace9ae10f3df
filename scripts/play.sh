#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Extra arguments go to vigilia.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target vigilia
exec "${VIGILIA_BUILD_DIR:-$root/build}/vigilia" "$@"
