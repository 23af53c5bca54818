#!/usr/bin/env bash
# Installs the JavaScript package of a build into a temporary prefix, then
# installs that with npm into a project of its own, as a user would, and
# imports it there by name.
#   install_test.sh BUILD_DIR CLI
set -euo pipefail
build_dir=$1
cli=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build_dir" --prefix "$root/usr" --component javascript >/dev/null
package="$root/usr/share/nodejs/zifferlinge"
test -f "$package/index.d.ts"

mkdir "$root/app"
echo '{"name": "app", "private": true, "type": "module"}' >"$root/app/package.json"
npm install --prefix "$root/app" --offline --no-audit --no-fund --loglevel=error "$package" >/dev/null
got=$(cd "$root/app" && node --input-type=module -e '
import { load } from "zifferlinge";
import { loadPractice } from "zifferlinge/practice";
console.log((await load()).spell(1234, "ru"));
console.log((await loadPractice()).check(1234, "x", "ru", "number-words").verdict);')
want=$("$cli" spell ru 1234 | cut -f2; echo wrong)
[ "$got" = "$want" ] || { echo "installed package: '$got', the tool and practice: '$want'" >&2; exit 1; }
echo "installed JavaScript package works"
