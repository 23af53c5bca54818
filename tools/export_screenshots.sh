#!/usr/bin/env bash
# Pictures of the lists' context menu, the save dialog and a printed page,
# taken from the real window under Xvfb with a window manager (openbox):
#   tools/export_screenshots.sh [OUT_DIR] [POSITION] [FROM] [TO]
# writes menu.png, save-dialog.png, print-dialog.png and page-1.png (the first
# page of the PDF that "Drucken..." wrote, rendered with pdftoppm).
# Needs xvfb, openbox, xdotool, x11-utils, imagemagick and poppler-utils.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
position=${2:-2}
from=${3:-1}
to=${4:-25000}
program=${PROGRAM:-$PWD/build/bin/zifferlinge}
display=:${DISPLAY_NUMBER:-163}
mkdir -p "$out"
out=$(cd "$out" && pwd)
home=$(mktemp -d)  # the dialogs propose files in the home folder

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

HOME=$home QT_QPA_PLATFORM=xcb "$program" &
app=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name "Zifferlinge in verschiedenen" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
sleep 0.5
# Positions inside the window's client area.
X=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
Y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"; }
type_into() { click "$1" "$2"; xdotool key ctrl+a BackSpace; xdotool type --delay 5 -- "$3"; }
shot() { sleep "${2:-0.8}"; import -window root "$out/$1"; echo "wrote $out/$1"; }

type_into 260 28 "$from"
type_into 450 28 "$to"
click 34 $((26 + 17 * position + 8))
xdotool key Return
sleep 1.5
click 600 120          # selects a row of the words list
click 600 120 3        # and opens its menu
shot menu.png
xdotool key Escape
sleep 0.3

click 600 120 3
sleep 0.5
xdotool key s          # "Speichern unter..."
shot save-dialog.png 1.5
xdotool key Escape
sleep 0.5

click 600 120 3
sleep 0.5
xdotool key d          # "Drucken..."
shot print-dialog.png 1.5
xdotool key Return     # prints to the proposed PDF file
for _ in $(seq 300); do
    pdf=$(ls "$home"/*.pdf 2>/dev/null | head -1) && [ -n "$pdf" ] && pdfinfo "$pdf" >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 1
pdfinfo "$pdf" | grep -E 'Pages|Page size'
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$pdf" "$out/page-1"
echo "wrote $out/page-1.png"
