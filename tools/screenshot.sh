#!/usr/bin/env bash
# Starts the real window under Xvfb, lists a range in one language by typing
# into it as a user would, and writes a PNG screenshot.
#   tools/screenshot.sh [POSITION] [FROM] [TO] [OUT.png] [SCROLL]
# POSITION is the radio position (as `zifferlinge-cli languages` lists them); SCROLL (optional) turns the mouse
# wheel over the words list that many notches down before the picture.
# Needs xvfb, xdotool and imagemagick (apt-get install xvfb xdotool imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
position=${1:-0}
from=${2:-1}
to=${3:-200}
out=${4:-screenshot.png}
scroll=${5:-0}
program=${PROGRAM:-build/bin/zifferlinge}
display=:${DISPLAY_NUMBER:-97}

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$program" &
app=$!
for _ in $(seq 100); do xdotool search --name "Zifferlinge in verschiedenen" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5

# The window's client area starts at 172,113 (no window manager under Xvfb).
click() { xdotool mousemove $((172 + $1)) $((113 + $2)) click 1; }
type_into() { click "$1" "$2"; xdotool key ctrl+a BackSpace; xdotool type --delay 5 -- "$3"; }

type_into 260 28 "$from"
type_into 450 28 "$to"
click 34 $((26 + 17 * position + 8))
sleep 0.2
click 450 28
xdotool key Return
sleep 1
for _ in $(seq "$scroll"); do xdotool mousemove 600 250 click 5; sleep 0.05; done
sleep 0.5
import -window root -crop 1000x490+170+110 +repage "$out"
echo "wrote $out"
