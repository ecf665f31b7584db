#!/usr/bin/env bash
# The song on screen: selection → Jingle Bells → end screen → menu, clicked with xdotool.
# Run from the repository under a display of 1280×800, e.g.
#   SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x800x24" docs/screenshots/jingle_bells/onscreen.sh OUT
# (needs xvfb, xdotool and imagemagick's import).
set -u
. "$(dirname "$0")/../onscreen_steps.sh"
onscreen_open "${1:-/tmp/onscreen}"
onscreen_tap 1030 415
onscreen_shot 55 song_55s
onscreen_shot 137 end_screen
onscreen_close 725 400
