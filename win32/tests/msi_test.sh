#!/usr/bin/env bash
# The installer under Wine: installs silently into Program Files with a
# Start-menu shortcut, the installed programs answer (the tool as the Linux
# tool does, the window opens and closes), and uninstalling leaves the
# prefix's files as they were before.
#   msi_test.sh RUN INSTALLER.msi LINUX-CLI PROBE.exe
set -euo pipefail
run=$1 msi=$2 linux_cli=$3 probe=$4
# The prefix and Wine's settings, as the tests' wrapper sets them.
while IFS= read -r line; do export "${line?}"; done < <("$run" env | grep -E '^(WINEPREFIX|WINEDEBUG|WINEDLLOVERRIDES)=')
wine=/usr/lib/wine/wine64
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
passed=0
fail() { echo "FAILED: $*"; echo "$passed passed, 1 failed"; exit 1; }
ok() { echo "ok: $*"; passed=$((passed + 1)); }

# All of drive C but Wine's own folder and the installer's cache.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort) > "$1"
}
snapshot "$work/before"
case "$msi" in *x64*) dir="Program Files" ;; *) dir="Program Files (x86)" ;; esac
installed="$WINEPREFIX/drive_c/$dir/Zifferlinge"
# All users' Start menu, where Windows puts a per-machine installation's
# shortcut; Wine 8 puts it into the user's.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zifferlinge.lnk"
           "$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zifferlinge.lnk")
msi_path=$("$wine" winepath -w "$msi" 2>/dev/null | tr -d '\r')

timeout 120 "$wine" msiexec /i "$msi_path" /qn </dev/null >/dev/null 2>&1 || fail "msiexec /i"
for f in zifferlinge.exe zifferlinge-cli.exe LICENSE-DejaVu.txt LICENSE-IPA.txt; do
    [ -f "$installed/$f" ] || fail "$dir/Zifferlinge/$f is not installed"
done
[ -f "${shortcuts[0]}" ] || [ -f "${shortcuts[1]}" ] || fail "no Start-menu shortcut"
ok "installed into $dir with a Start-menu shortcut"

# The installed tool answers as the Linux one does.
for code in de ru ja el; do
    windows=$(timeout 60 "$run" "$installed/zifferlinge-cli.exe" list "$code" 999999000 999999999 | md5sum)
    linux=$("$linux_cli" list "$code" 999999000 999999999 | md5sum)
    [ "$windows" = "$linux" ] || fail "the installed tool lists $code differently"
done
ok "the installed tool lists as the Linux tool does"

# The installed window opens and closes.
if [ -z "${DISPLAY:-}" ]; then
    exec {fd}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
    xvfb=$!
    read -r -u "$fd" display
    export DISPLAY=:$display
fi
already=$(timeout 60 "$run" "$probe" wait 0 || true)
[ "$already" = "no window" ] || fail "a window of the program is already open in the prefix"
timeout 60 "$wine" "$installed/zifferlinge.exe" >/dev/null 2>&1 &
window=$!
opened=$(timeout 90 "$run" "$probe" wait 60 || true)
[ "$opened" = ok ] || fail "the installed window did not open"
timeout 60 "$run" "$probe" list 1 25000 13 >/dev/null
count=$(timeout 60 "$run" "$probe" state | sed -n 's/^count1 //p')
[ "$count" = 25000 ] || fail "the installed window listed $count rows"
closed=$(timeout 60 "$run" "$probe" close || true)
[ "$closed" = closed ] || fail "the installed window did not close"
wait "$window" || true
ok "the installed window lists and closes"

# The program's process may outlive its window for a moment on a busy
# machine, and its files in use make the uninstall fail: tried again a few
# times, as a user would after closing the program.
uninstalled=
for attempt in 1 2 3 4 5; do
    if timeout 120 "$wine" msiexec /x "$msi_path" /qn </dev/null >/dev/null 2>&1; then
        uninstalled=yes
        break
    fi
    sleep 2
done
[ -n "$uninstalled" ] || fail "msiexec /x"
snapshot "$work/after"
if ! diff -u "$work/before" "$work/after" > "$work/diff"; then
    cat "$work/diff"
    fail "uninstalling left files behind or took some away"
fi
ok "uninstalled, the files as before"
echo "$passed passed, 0 failed"
