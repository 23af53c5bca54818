#!/usr/bin/env bash
# Installs the Python package of a build into temporary prefixes and imports
# it from where Debian's Python looks for each: lib/python3/dist-packages
# below /usr, lib/python3.X/dist-packages below any other prefix.
#   install_test.sh BUILD_DIR CLI
set -euo pipefail
build_dir=$1
cli=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
version=$(/usr/bin/python3 -c 'import sys; print(f"{sys.version_info[0]}.{sys.version_info[1]}")')
want=$("$cli" spell ru 1234 | cut -f2)

for case in "usr lib/python3/dist-packages" "usr/local lib/python$version/dist-packages"; do
    read -r prefix site <<<"$case"
    cmake --install "$build_dir" --prefix "$root/$prefix" --component python >/dev/null
    dir="$root/$prefix/$site"
    test -f "$dir/zifferlinge/__init__.pyi" && test -f "$dir/zifferlinge/py.typed"
    got=$(cd / && PYTHONPATH="$dir" /usr/bin/python3 -c '
import sys, zifferlinge
assert zifferlinge.__file__.startswith(sys.argv[1]), zifferlinge.__file__
print(zifferlinge.spell(1234, "ru"))' "$dir")
    [ "$got" = "$want" ] || { echo "installed below $prefix: '$got', the tool: '$want'" >&2; exit 1; }
done
echo "installed Python package works"
