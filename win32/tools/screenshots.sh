#!/usr/bin/env bash
# Pictures of the Windows window under Xvfb and Wine (openbox for a frame):
# German, Greek, Japanese signs and Russian listings, 25,000 rows scrolled,
# the lists' context menu and the save dialog.
#   win32/tools/screenshots.sh OUT_DIR [x64|x86]
# Needs ./build.sh windows first.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$1 arch=${2:-x64}
mkdir -p "$out"
run=win32/tests/wine_run.sh
bin=build-win/$arch/bin
exec {fd}< <(exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp 2>/dev/null)
read -r -u "$fd" display
export DISPLAY=:$display
openbox >/dev/null 2>&1 &
openbox=$!
"$run" "$bin/zifferlinge.exe" >/dev/null 2>&1 &
window=$!
trap 'kill $window $openbox 2>/dev/null || true; pkill -P $$ Xvfb 2>/dev/null || true' EXIT
probe() { timeout 60 "$run" "$bin/zifferlinge-probe.exe" "$@"; }
probe wait 30 >/dev/null
shot() { sleep 0.7; import -window root -crop 1000x520+170+95 +repage "$out/$1"; echo "$out/$1"; }
value() { probe state | sed -n "s/^$1 //p"; }

probe list 1 200 0 >/dev/null; shot win-german.png
probe list 1 200 5 >/dev/null; shot win-greek.png
probe list 1 200 7 >/dev/null; shot win-japanese-signs.png
probe list 999999000 999999999 13 >/dev/null; shot win-russian.png
probe list 1 25000 0 >/dev/null
elapsed=$(value label4)
read -r l t r b <<<"$(value rect1)"
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2))
for _ in $(seq 40); do xdotool click 5; done
shot win-25000-scrolled.png
echo "25000 rows: $elapsed"
xdotool click 3
shot win-context-menu.png
xdotool key Escape
xdotool click 3; sleep 0.5; xdotool key s
sleep 1.5
shot win-save-dialog.png
xdotool key Escape
probe close >/dev/null
