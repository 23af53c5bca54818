#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every C++ source of the
# tree that the build compiles (not the generated ones), in parallel.
#   tools/tidy.sh [FILE-REGEX]   only the sources whose path matches
# Configures the tidy preset (build-tidy/)
# when it is missing; CLANG_TIDY names another clang-tidy binary.
# Exit status 1 when any check warns.
set -euo pipefail
cd "$(dirname "$0")/.."

tidy=${CLANG_TIDY:-clang-tidy}
dir=build-tidy
[ -f "$dir/compile_commands.json" ] || cmake --preset tidy >/dev/null
# The Qt tests include what moc writes for them.
mapfile -t autogen < <(ninja -C "$dir" -t targets all | grep -o '^[A-Za-z0-9_]*_autogen' | sort -u)
ninja -C "$dir" "${autogen[@]}" >/dev/null
root=$(pwd)
mapfile -t files < <(/usr/bin/python3 -c '
import json, re, sys
root, pattern = sys.argv[1], sys.argv[2]
for entry in json.load(open(sys.argv[3])):
    f = entry["file"]
    if f.startswith(root + "/") and "/build" not in f[len(root):] and re.search(pattern, f):
        print(f)
' "$root" "${1:-.}" "$dir/compile_commands.json" | sort -u)

log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 1 "$tidy" -p "$dir" --quiet >"$log" 2>/dev/null || true
grep -E '^/.*(warning|error):' "$log" | sort -u || true
count=$(grep -cE '^/.*(warning|error):' "$log" || true)
echo "${#files[@]} sources, $count findings"
[ "$count" -eq 0 ]
