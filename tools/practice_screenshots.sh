#!/usr/bin/env bash
# Pictures of the practice dialog in the real window under Xvfb with a
# window manager (openbox), as a user reaches it: Ctrl+U in the window, a
# question, a wrong answer, the other direction, the progress tab.
#   tools/practice_screenshots.sh [OUT_DIR] [POSITION]
# writes practice-window.png, practice-question.png, practice-wrong.png,
# practice-words-number.png and practice-chart.png. Without a sound device
# the hearing directions show as off. The progress goes to a fresh home.
# Needs xvfb, openbox, xdotool, x11-utils and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
position=${2:-0}
program=${PROGRAM:-$PWD/build/bin/zifferlinge}
display=:${DISPLAY_NUMBER:-164}
mkdir -p "$out"
out=$(cd "$out" && pwd)
home=$(mktemp -d)

Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

HOME=$home XDG_DATA_HOME=$home/.local/share QT_QPA_PLATFORM=xcb "$program" &
app=$!
find_window() {
    local found=""
    for _ in $(seq 100); do
        found=$(xdotool search --name "$1" 2>/dev/null | head -1) && [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'; }
shot() { sleep "${2:-0.8}"; import -window root "$out/$1"; echo "wrote $out/$1"; }

window=$(find_window "Zifferlinge in verschiedenen")
sleep 0.5
read -r X Y < <(origin "$window")
xdotool mousemove $((X + 34)) $((Y + 26 + 17 * position + 8)) click 1
xdotool key ctrl+u
dialog=$(find_window "^$(printf '\xc3\x9c')ben$")
read -r DX DY < <(origin "$dialog")
shot practice-question.png
xdotool type --delay 20 "falsch"
xdotool key Return
shot practice-wrong.png
xdotool key Return
xdotool mousemove $((DX + 168)) $((DY + 104)) click 1   # "Woerter -> Zahl"
sleep 0.5
xdotool type --delay 20 "12"
xdotool key Return
shot practice-words-number.png
xdotool mousemove $((DX + 110)) $((DY + 23)) click 1    # the tab "Fortschritt"
sleep 0.3
xdotool mousemove $((DX + 330)) $((DY + 56)) click 1    # its direction
xdotool key Up Return
shot practice-chart.png
xdotool key Escape
sleep 0.5
shot practice-window.png
ls "$home/.local/share/Zifferlinge/"
