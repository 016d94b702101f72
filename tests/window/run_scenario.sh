#!/usr/bin/env bash
# Plays a scenario on the program in a real window: a virtual X display, the mouse and keys through
# xdotool, screenshots of the window. Skips (exit 77) where no X server or xdotool is installed.
#
#   run_scenario.sh QUORRIN SCENARIO OUT_DIR
#
# The scenario is a bash file sourced here. It may use:
#   tap X Y            a click at a point of the 640 x 1136 screen (origin top left)
#   drag X1 Y1 X2 Y2   a press at the first point, a move in steps, a release at the second
#   key NAME           a key press and release (xdotool key names: Escape, Return ...)
#   pause SECONDS      lets the program run
#   shot NAME          saves the window as OUT_DIR/NAME.png
#   wait_log TEXT [S]  waits until the log holds TEXT (default 10 s), else fails
#   count_log TEXT     prints how often the log holds TEXT
set -euo pipefail

quorrin="$1"
scenario="$2"
out="$3"
for tool in Xvfb xdotool import; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
mkdir -p "$out"
work="$(mktemp -d)"
log="$out/quorrin.log"
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2> /dev/null || true
  [ -n "${xserver:-}" ] && kill "$xserver" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

unset SDL_VIDEODRIVER
SDL_AUDIODRIVER=dummy "$quorrin" --data-dir "$work/data" --verbose > "$log" 2>&1 &
app=$!
window="$(xdotool search --sync --name '^Quorrin2$' | head -n1)"
xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"

# Screen points of the game to points of the window, which shows the screen scaled to fit.
point() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local scale_x scale_y
  scale_x=$(awk "BEGIN { print $WIDTH / 640 }")
  scale_y=$(awk "BEGIN { print $HEIGHT / 1136 }")
  awk -v x="$1" -v y="$2" -v sx="$scale_x" -v sy="$scale_y" 'BEGIN {
    s = sx < sy ? sx : sy; printf "%d %d\n", x * s + ('"$WIDTH"' - 640 * s) / 2, y * s + ('"$HEIGHT"' - 1136 * s) / 2 }'
}
tap() { xdotool mousemove --window "$window" $(point "$1" "$2") click 1; sleep 0.1; }
drag() {
  local from to
  from=$(point "$1" "$2"); to=$(point "$3" "$4")
  xdotool mousemove --window "$window" $from mousedown 1
  read -r fx fy <<< "$from"; read -r tx ty <<< "$to"
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$window" $((fx + (tx - fx) * step / 8)) $((fy + (ty - fy) * step / 8))
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 0.1
}
key() { xdotool key --window "$window" "$1"; sleep 0.1; }
pause() { sleep "$1"; }
shot() { import -window "$window" "$out/$1.png"; }
count_log() { grep -cF -- "$1" "$log" || true; }
wait_log() {
  local limit="${2:-10}"
  for _ in $(seq $((limit * 20))); do
    grep -qF -- "$1" "$log" && return 0
    kill -0 "$app" 2> /dev/null || { echo "the program ended while waiting for: $1"; exit 1; }
    sleep 0.05
  done
  echo "not in the log after ${limit} s: $1"
  exit 1
}

# shellcheck source=/dev/null
source "$scenario"
echo "scenario $(basename "$scenario") passed; screenshots in $out"
