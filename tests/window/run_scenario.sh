#!/usr/bin/env bash
# Plays a scenario on the game's programs in real windows: a virtual X display, the mouse and keys
# through xdotool, screenshots of the window. Skips (exit 77) where no X server or xdotool is installed.
#
#   run_scenario.sh SCENARIO OUT_DIR PROGRAM...
#
# The programs (quorrin, question_screen_window) are named in the scenario by their file names. The
# scenario is a bash file sourced here. It may use:
#   start NAME [ARGS]  starts the program on the scenario's data folder (kept across starts) with its
#                      log on, and waits for its window
#   stop               the back key on Title, which ends the program; waits for it to end
#   tap X Y            a click at a point of the 640 x 1136 screen (origin top left)
#   drag X1 Y1 X2 Y2   a press at the first point, a move in steps, a release at the second
#   stroke X Y X Y ... a pen stroke through the points, a mouse sample every 6 pixels; with JITTER set
#                      to a number of pixels, each sample is shaken by up to that much and the stroke
#                      drifts a little, as a hand does (the shake drawn from SEED, which then moves on)
#   write CHAR X Y [SIZE]  draws a character of the stroke table below in a box of SIZE pixels (400)
#                      centred at X, Y; a kana missing from the table is taken from the kana model's
#                      table when the program kana_samples is given
#   key NAME           a key press and release (xdotool key names: Escape, Return ...)
#   pause SECONDS      lets the program run
#   shot NAME          saves the window as OUT_DIR/NAME.png
#   wait_log TEXT [S]  waits until the program's log holds TEXT (default 10 s), else fails
#   wait_count TEXT N [S]  waits until the log holds TEXT N times (default 10 s), else fails
#   count_log TEXT     prints how often the log holds TEXT
#   last_log PREFIX    prints what follows PREFIX on the log's last line that starts with it
#   fail MESSAGE       ends the scenario as failed
set -euo pipefail
export LC_ALL=C.UTF-8 # the scenarios count and cut text by characters
# In a sanitizer build the X, audio and D-Bus libraries under SDL leave allocations at exit that are not the
# program's; the headless tests look for the program's own leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

scenario="$1"
out="$2"
shift 2
programs=("$@")
for tool in Xvfb xdotool import; do
  command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.log
work="$(mktemp -d)"
log=/dev/null
starts=0
cleanup() {
  # The program may still be saving when it is told to end: let it finish before its folder goes.
  if [ -n "${app:-}" ] && kill "$app" 2> /dev/null; then
    for _ in $(seq 100); do kill -0 "$app" 2> /dev/null || break; sleep 0.05; done
  fi
  [ -n "${xserver:-}" ] && kill "$xserver" 2> /dev/null || true
  rm -rf "$work" 2> /dev/null || true
}
trap cleanup EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
unset SDL_VIDEODRIVER

fail() { echo "$*"; exit 1; }

start() {
  local name="$1" path=""
  shift
  for candidate in "${programs[@]}"; do [ "$(basename "$candidate")" = "$name" ] && path="$candidate"; done
  [ -n "$path" ] || fail "no program $name was given"
  starts=$((starts + 1))
  log="$out/$name-$starts.log"
  SDL_AUDIODRIVER=dummy "$path" --data-dir "$work/data" --verbose "$@" > "$log" 2>&1 &
  app=$!
  window="$(xdotool search --sync --name '^Quorrin2' | head -n1)"
  xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

stop() {
  key Escape
  for _ in $(seq 100); do kill -0 "$app" 2> /dev/null || break; sleep 0.05; done
  kill -0 "$app" 2> /dev/null && fail "the program did not end"
  wait "$app" 2> /dev/null || fail "the program ended with an error"
  app=""
}

# Screen points of the game to points of the window, which shows the screen scaled to fit (its size
# taken once per start).
point() {
  awk -v x="$1" -v y="$2" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 640 < h / 1136 ? w / 640 : h / 1136; printf "%d %d\n", x * s + (w - 640 * s) / 2, y * s + (h - 1136 * s) / 2 }'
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
JITTER=0
SEED=1
stroke() {
  local samples first=1
  samples=$(echo "$@" | awk -v jitter="$JITTER" -v seed="$SEED" 'function put(x, y) {
      t += 0.15
      printf "%d %d\n", x + jitter * (2 * rand() - 1 + 2 * sin(t + phase)), y + jitter * (2 * rand() - 1 + 2 * cos(t * 0.7 + phase))
    }
    BEGIN { srand(seed); phase = 6.28 * rand() }
    {
    put($1, $2)
    for (i = 3; i <= NF; i += 2) {
      dx = $i - $(i - 2); dy = $(i + 1) - $(i - 1); n = int(sqrt(dx * dx + dy * dy) / 6); if (n < 1) n = 1
      for (k = 1; k <= n; k++) put($(i - 2) + dx * k / n, $(i - 1) + dy * k / n)
    }
  }')
  SEED=$((SEED + 1))
  while read -r px py; do
    xdotool mousemove --window "$window" $(point "$px" "$py")
    if [ $first = 1 ]; then xdotool mousedown 1; first=0; fi
    sleep 0.01
  done <<< "$samples"
  xdotool mouseup 1
  sleep 0.1
}
# Strokes through corner points in a 100 x 100 box, y downwards, one "|"-separated stroke after another.
declare -A strokes=(
  [一]="12 52 88 49"
  [二]="26 30 74 29|12 72 88 71"
  [十]="12 45 88 44|50 10 50 92"
  [口]="22 22 22 80|22 22 78 22 78 80|22 78 78 78"
  [人]="48 10 46 42 32 70 10 90|48 44 68 70 92 90"
)
kana_table="$(cd "$(dirname "$0")/../.." && pwd)/tools/kana_model/kana_strokes.txt"
write() {
  local table="${strokes[$1]:-}" part candidate
  if [ -z "$table" ]; then
    for candidate in "${programs[@]}"; do
      [ "$(basename "$candidate")" = kana_samples ] && table="$("$candidate" --path "$kana_table" "$1")"
    done
  fi
  [ -n "$table" ] || fail "no strokes for $1"
  IFS='|' read -ra parts <<< "$table"
  for part in "${parts[@]}"; do
    stroke $(echo "$part" | awk -v cx="$2" -v cy="$3" -v s="${4:-400}" '{
      for (i = 1; i <= NF; i += 2) printf "%d %d ", cx + ($i - 50) * s / 100, cy + ($(i + 1) - 50) * s / 100 }')
  done
}
key() { xdotool key --window "$window" "$1"; sleep 0.1; }
pause() { sleep "$1"; }
shot() { import -window "$window" "$out/$1.png"; }
count_log() { grep -cF -- "$1" "$log" || true; }
last_log() { grep -F -- "$1" "$log" | tail -n1 | awk -v p="$1" '{ print substr($0, index($0, p) + length(p)) }'; }
wait_count() {
  local limit="${3:-10}"
  for _ in $(seq $((limit * 20))); do
    [ "$(count_log "$1")" -ge "$2" ] && return 0
    kill -0 "$app" 2> /dev/null || fail "the program ended while waiting for: $1"
    sleep 0.05
  done
  fail "not $2 times in the log after ${limit} s: $1"
}
wait_log() { wait_count "$1" 1 "${2:-10}"; }

# shellcheck source=/dev/null
source "$scenario"
echo "scenario $(basename "$scenario") passed; screenshots in $out"
