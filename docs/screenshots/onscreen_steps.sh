# The steps the songs' onscreen.sh scripts share, sourced by each: the app in a 1280×800 window
# from the selection screen to a song's end screen and back to the menu, clicked with xdotool
# and shot with imagemagick's import.
#   onscreen_open OUT       the app started, the selection screen opened and shot
#   onscreen_tap X Y        a click at (X, Y)
#   onscreen_shot S NAME    S seconds later, the screen as OUT/NAME.png
#   onscreen_close X Y      the end screen's menu button at (X, Y), the menu shot, the app quit

onscreen_open() {
  out=$1
  mkdir -p "$out"
  cd "$(dirname "${BASH_SOURCE[0]}")/../.."
  build/app/hollyhop --window 1280x800 &
  pid=$!
  sleep 9
  onscreen_tap 640 488
  onscreen_shot 1.5 selection
}

onscreen_tap() {
  xdotool mousemove "$1" "$2" click 1
}

onscreen_shot() {
  sleep "$1"
  import -window root "$out/$2.png"
}

onscreen_close() {
  onscreen_tap "$1" "$2"
  onscreen_shot 2 back_to_menu
  xdotool key ctrl+q
  wait "$pid"
  echo "exit $?"
}
