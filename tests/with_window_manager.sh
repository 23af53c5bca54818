#!/usr/bin/env bash
# Runs a command on a screen of its own under a window manager, as a user's
# desktop: Xvfb on a free display with openbox.
#   tests/with_window_manager.sh WIDTHxHEIGHT COMMAND [ARGUMENT ...]
# Needs xvfb and openbox; the command's exit status is the script's.
set -euo pipefail
size=$1
shift
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
xvfb=$!
wm=
trap 'kill $wm $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 100); do [ -s "$ready" ] && break; sleep 0.05; done
[ -s "$ready" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$ready")
started=$(mktemp)
trap 'kill $wm $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -f "$ready" "$started"' EXIT
# openbox runs its startup command once it manages the screen.
openbox --sm-disable --startup "touch $started.done" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 200); do [ -e "$started.done" ] && break; sleep 0.05; done
[ -e "$started.done" ] || { echo "openbox did not start" >&2; exit 1; }
rm -f "$started.done"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$@"
