#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as .clang-format says.
#   tools/check_format.sh          list the files that differ and how many lines
#                                  would change; exit status 1 when any would
#   tools/check_format.sh --fix    format them in place instead
# Needs clang-format 19 (Debian 12: apt install clang-format-19); CLANG_FORMAT
# names another binary of version 18 or later.
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format-19}
command -v "$format" >/dev/null || { echo "$format is missing (apt install clang-format-19)" >&2; exit 2; }

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 8 "$format" -i
    exit 0
fi

changed=0
lines=0
for f in "${files[@]}"; do
    n=$("$format" "$f" | diff -U0 "$f" - | grep -c '^-[^-]' || true)
    if [ "$n" -gt 0 ]; then
        echo "$f: $n lines"
        changed=$((changed + 1))
        lines=$((lines + n))
    fi
done
if [ "$changed" -gt 0 ]; then
    echo "$changed of ${#files[@]} files are not formatted ($lines lines); tools/check_format.sh --fix formats them" >&2
    exit 1
fi
echo "all ${#files[@]} files formatted"
