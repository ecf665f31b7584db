#!/usr/bin/env bash
# The song on screen: selection → Merry Christmas → end screen → menu, clicked with xdotool.
# Run from the repository under a display of 1280×800, e.g.
#   SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x800x24" docs/screenshots/merry_christmas/onscreen.sh OUT
# (needs xvfb, xdotool and imagemagick's import).
set -u
. "$(dirname "$0")/../onscreen_steps.sh"
onscreen_open "${1:-/tmp/onscreen}"
onscreen_tap 257 415
onscreen_shot 40 song_40s
onscreen_shot 93 end_screen
onscreen_close 706 402
