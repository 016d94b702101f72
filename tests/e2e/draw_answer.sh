#!/usr/bin/env bash
# Scripted run under Xvfb: opens a write question in a window, draws its answer 人口 with the mouse
# (xdotool) and checks that the screen judged it right. Screenshots of the question and of the judged
# state go to the folder given (default /tmp/question-window). Needs Xvfb and xdotool.
set -euo pipefail
build=${BUILD_DIR:-build/test}
out=${1:-/tmp/question-window}
mkdir -p "$out"
rm -f "$out"/shot*.png

Xvfb :97 -screen 0 640x1136x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
export DISPLAY=:97 SDL_AUDIODRIVER=dummy
log="$out/run.log"
"$build/tests/question_screen_window" "$out" > "$log" 2>&1 &
app=$!
trap 'kill $app $xvfb 2> /dev/null || true' EXIT

for _ in $(seq 100); do grep -q '^ready' "$log" 2> /dev/null && break; sleep 0.1; done
grep -q '^ready' "$log" || { echo "the question screen did not open"; exit 1; }
wid=$(xdotool search --sync --name 'Quorrin2 question screen' | head -1)
sleep 0.5

# A stroke through corner points of a 100 x 100 box drawn 400 pixels wide on the pad (its centre is
# at 320, 864 of the 640 x 1136 window), a mouse sample every 6 pixels.
stroke() {
  local points
  points=$(echo "$@" | awk '{
    for (i = 1; i <= NF; i += 2) { x[i] = 320 + ($i - 50) * 4; y[i] = 864 + ($(i + 1) - 50) * 4 }
    printf "%d %d\n", x[1], y[1]
    for (i = 3; i <= NF; i += 2) {
      dx = x[i] - x[i - 2]; dy = y[i] - y[i - 2]; n = int(sqrt(dx * dx + dy * dy) / 6); if (n < 1) n = 1
      for (k = 1; k <= n; k++) printf "%d %d\n", x[i - 2] + dx * k / n, y[i - 2] + dy * k / n
    }
  }')
  local first=1
  while read -r px py; do
    xdotool mousemove --window "$wid" "$px" "$py"
    if [ $first = 1 ]; then xdotool mousedown 1; first=0; fi
    sleep 0.01
  done <<< "$points"
  xdotool mouseup 1
  sleep 0.1
}

shot() { xdotool key --window "$wid" s; sleep 0.3; }

shot # the question with its furigana and placeholders
stroke 48 10 46 42 32 70 10 90
stroke 48 44 68 70 92 90
sleep 1.0
shot # 人 entered, the underline on the second placeholder
stroke 22 22 22 80
stroke 22 22 78 22 78 80
stroke 22 78 78 78
sleep 0.85
shot # judged right: the circle over the sentence
sleep 1.5
cat "$log" | grep '^state' || true
grep -q 'state JudgeView answer 人口 right 1' "$log" && echo "judged right" || { echo "not judged right"; exit 1; }
