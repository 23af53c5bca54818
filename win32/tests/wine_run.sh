#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own prefix, quietly:
# CTest's emulator for the cross-compiled tests.
#   WINEPREFIX  the prefix (default: wine-prefix beside the build folders)
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build-win/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=;mshtml=}
case "$1" in
    *.exe) ;;
    *) exec "$@" ;;  # not a Windows program
esac
if file -b "$1" | grep -q 'PE32+'; then wine=/usr/lib/wine/wine64; else wine=/usr/lib/wine/wine; fi
exec "$wine" "$@"
