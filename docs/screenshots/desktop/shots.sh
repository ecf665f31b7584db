#!/usr/bin/env bash
# The desktop screenshots here, taken under Xvfb with the pointer drawn in (scrot -p):
#   xvfb-run -a -s "-screen 0 1280x800x24" docs/screenshots/desktop/shots.sh
# app_home_large_pointer.png: the app full screen, the large pointer after a mouse move.
# pointer_after_mouse_move.png, pointer_after_touch.png: the pointer test's two states.
# help_faq_quit_and_settings.png: the FAQ on how to quit and where the settings are (headless).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD:-$here/../../../build}
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$(mktemp -d)
"$build/app/hollyhop" & app=$!
xdotool search --sync --onlyvisible --pid "$app" >/dev/null
sleep 4  # past the splash
xdotool mousemove 500 300 && sleep 0.3 && xdotool mousemove 640 420 && sleep 0.5
scrot -o -p "$here/app_home_large_pointer.png"
kill -TERM "$app" && wait "$app"
HH_SHOTS=$here "$build/tests/platform/backend/sdl/sdl_screen_run_test" \
  --gtest_filter='OnXvfb.TheLargePointer*' >/dev/null
cd "$here/../../.." && "$build/app/hollyhop" --headless --seed 1 --script docs/screenshots/desktop/faq.txt
