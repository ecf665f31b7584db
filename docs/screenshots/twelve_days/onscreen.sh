#!/usr/bin/env bash
# The song on screen: selection → The Twelve Days of Christmas → end screen → menu, clicked with
# xdotool. Run from the repository under a display of 1280×800, e.g.
#   SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x800x24" docs/screenshots/twelve_days/onscreen.sh OUT
# (needs xvfb, xdotool and imagemagick's import). The song is 271 s long.
set -u
. "$(dirname "$0")/../onscreen_steps.sh"
onscreen_open "${1:-/tmp/onscreen}"
onscreen_tap 641 446
onscreen_shot 90 song_90s
onscreen_shot 95 song_185s
onscreen_shot 92 end_screen
onscreen_close 730 400
