#!/usr/bin/env bash
# The song on screen: selection → Merry Christmas → end screen → menu, clicked with xdotool.
# Run from the repository under a display of 1280×800, e.g.
#   SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x800x24" docs/screenshots/merry_christmas/onscreen.sh OUT
# (needs xvfb, xdotool and imagemagick's import).
set -u
out=${1:-/tmp/onscreen}
mkdir -p $out
cd "$(dirname "$0")/../../.."
build/app/hollyhop --window 1280x800 &
pid=$!
sleep 9
xdotool mousemove 640 488 click 1; sleep 1.5
import -window root $out/selection.png
xdotool mousemove 257 415 click 1; sleep 40
import -window root $out/song_40s.png
sleep 93
import -window root $out/end_screen.png
xdotool mousemove 706 402 click 1; sleep 2
import -window root $out/back_to_menu.png
xdotool key ctrl+q
wait $pid
echo "exit $?"
