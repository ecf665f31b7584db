#!/usr/bin/env bash
# The song on screen: selection → The Twelve Days of Christmas → end screen → menu, clicked with
# xdotool. Run from the repository under a display of 1280×800, e.g.
#   SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x800x24" docs/screenshots/twelve_days/onscreen.sh OUT
# (needs xvfb, xdotool and imagemagick's import). The song is 271 s long.
set -u
out=${1:-/tmp/onscreen}
mkdir -p $out
cd "$(dirname "$0")/../../.."
build/app/hollyhop --window 1280x800 &
pid=$!
sleep 9
xdotool mousemove 640 488 click 1; sleep 1.5
import -window root $out/selection.png
xdotool mousemove 641 446 click 1; sleep 90
import -window root $out/song_90s.png
sleep 95
import -window root $out/song_185s.png
sleep 92
import -window root $out/end_screen.png
xdotool mousemove 730 400 click 1; sleep 2
import -window root $out/back_to_menu.png
xdotool key ctrl+q
wait $pid
echo "exit $?"
