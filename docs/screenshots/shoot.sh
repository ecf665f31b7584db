#!/usr/bin/env bash
# Takes the committed headless screenshots again, after a build: each scenario below runs at
# 1280x800 under the names it gives and at the other sizes with the size added to each name
# (scene1.png becomes scene1_1920x1080.png).
#   docs/screenshots/shoot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
scenarios=(docs/screenshots/screens/screens.txt docs/screenshots/merry_christmas/scenes.txt
  docs/screenshots/jingle_bells/scenes.txt docs/screenshots/twelve_days/scenes.txt)
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
for scenario in "${scenarios[@]}"; do
  for size in 1280x800 1920x1080 2048x1536; do
    if [ "$size" = 1280x800 ]; then
      cp "$scenario" "$tmp"
    else
      sed "s/\.png\$/_${size}.png/" "$scenario" >"$tmp"
    fi
    SDL_AUDIODRIVER=dummy "$build/app/hollyhop" --headless --seed 1 --size "$size" --script "$tmp"
  done
done
