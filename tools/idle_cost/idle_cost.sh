#!/usr/bin/env bash
# What a player's machine pays for the game sitting on a screen: starts the real window under Xvfb on a
# fresh data folder, goes to a few screens with xdotool and prints, per screen, the share of one CPU core
# the program used over the measured seconds and its resident memory (peak over those seconds, and the
# process's high-water mark). A benchmark, not a test.
#
#   idle_cost.sh QUORRIN [--renderer software|opengl|default] [--seconds N] [--out DIR] [--soak SOAK]
#
# --renderer names SDL's render driver (SDL_RENDER_DRIVER); default leaves it to the program.
#
# A fresh data folder opens one sub-game only; for the question with the answer timer the program starts
# on a data folder in which the soak program (built beside quorrin unless given) released every game.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "$1")"
shift
renderer=software
seconds=10
out="$(mktemp -d)"
soak="$(dirname "$program")/../tools/soak"
while [ $# -gt 0 ]; do
  case "$1" in
    --renderer) renderer="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --soak) soak="$2"; shift 2 ;;
    *) echo "usage: idle_cost.sh QUORRIN [--renderer software|opengl|default] [--seconds N] [--out DIR] [--soak SOAK]"; exit 2 ;;
  esac
done
if [ "$renderer" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER="$renderer"; fi
export IDLE_COST_SECONDS="$seconds"
released="$(mktemp -d)"
trap 'rm -rf "$released"' EXIT
"$soak" --frames 1 --start Title --all-games --data-dir "$released/data" > /dev/null 2>&1 ||
  { echo "the soak could not prepare a data folder with every game released"; exit 1; }
export IDLE_COST_RELEASED="$released/data"
echo "renderer: $renderer, $seconds s per screen"
printf "%-34s %8s %10s %10s %8s\n" screen "cpu %" "rss MiB" "hwm MiB" threads
"$here/../../tests/window/run_scenario.sh" "$here/screens.scenario" "$out" "$program"
