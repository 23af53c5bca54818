#!/usr/bin/env bash
# Builds the Debian packages and checks them as a user's machine sees them:
# lintian, the desktop entry and metainfo validators; then installs them with
# apt, uses each one (the tool, a program built against the library through
# pkg-config and through CMake, the manual pages, the completion, the Python
# module with its byte code, the window offscreen), removes them again and
# checks that no file of theirs is left, byte code included.
set -euo pipefail
cd "$(dirname "$0")/.."

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt_get() { "${as_root[@]}" flock /tmp/apt.lock env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"; }
step() { echo "== $*"; }

./build.sh package
debs=(build-pkg/*.deb)
packages=()
for deb in "${debs[@]}"; do packages+=("$(dpkg-deb -f "$deb" Package)"); done
version=$(dpkg-deb -f "${debs[0]}" Version)
soversion=$(sed -n 's/^set(NUMBERWORDS_SOVERSION \([0-9]*\))$/\1/p' CMakeLists.txt)
[ -n "$soversion" ]

step "lintian (errors and warnings fail)"
lintian --fail-on error,warning "${debs[@]}"

step "the command-line tool needs no Qt"
# (No grep -q on a pipe: with pipefail, the writer's SIGPIPE would fail it.)
cli_depends=$(dpkg-deb -f build-pkg/zifferlinge-cli_*.deb Depends)
if grep -i qt <<<"$cli_depends"; then
    echo "zifferlinge-cli depends on Qt" >&2
    exit 1
fi

step "install: ${packages[*]}"
listed=$(mktemp)
work=$(mktemp -d)
installed=0
# A failing check must not leave the packages on the machine.
cleanup() {
    [ "$installed" -eq 0 ] || apt_get purge "${packages[@]}" >/dev/null
    rm -rf "$listed" "$work"
}
trap cleanup EXIT
installed=1
apt_get install ./build-pkg/*.deb >/dev/null
for p in "${packages[@]}"; do dpkg -L "$p"; done | sort -u >"$listed"

step "desktop entry and metainfo, as installed"
desktop-file-validate "$(grep '^/usr/share/applications/.*\.desktop$' "$listed")"
appstreamcli validate --no-net "$(grep '^/usr/share/metainfo/.*\.xml$' "$listed")"

step "the installed tool"
[ "$(zifferlinge-cli spell de 21)" = "$(printf '21\teinundzwanzig')" ]
[ "$(zifferlinge-cli --version)" = "zifferlinge-cli $version" ]
[ "$(zifferlinge --version)" = "zifferlinge $version" ]
if ldd /usr/bin/zifferlinge-cli | grep -i qt; then exit 1; fi
packaging/completion_test.sh /usr/bin /usr/share/bash-completion/completions/zifferlinge-cli

# Python as a user runs it, writing byte code (CI's environment may not).
user_python() (cd / && env -u PYTHONDONTWRITEBYTECODE /usr/bin/python3 "$@")
python_package=/usr/lib/python3/dist-packages/zifferlinge
if [ -e build-pkg/python3-zifferlinge_*.deb ]; then
    step "the installed Python module, its byte code compiled on installing"
    ls "$python_package"/__pycache__/__init__.*.pyc >/dev/null
    user_python -c 'import zifferlinge; assert zifferlinge.spell(21, "de") == "einundzwanzig"'
fi

step "manual pages"
man -w zifferlinge zifferlinge-cli

step "a program against the installed library: pkg-config, then CMake"
# shellcheck disable=SC2046
g++ -std=c++20 tests/consumer/main.cpp $(pkg-config --cflags --libs zifferlinge) -o "$work/pkg-config-consumer"
cmake -S tests/consumer -B "$work/cmake-consumer" -G Ninja >/dev/null
cmake --build "$work/cmake-consumer" >/dev/null
for consumer in "$work/pkg-config-consumer" "$work/cmake-consumer/consumer"; do
    [ "$("$consumer")" = "drei$(printf '\xc3\x9f')ig" ]
    ldd "$consumer" | grep -E "libnumberwords.so.$soversion => (/usr)?/lib/"
done

step "the installed window, offscreen, closed by SIGTERM"
QT_QPA_PLATFORM=offscreen zifferlinge &
window=$!
sleep 2
kill -0 "$window"
kill -TERM "$window"
wait "$window"

step "remove: nothing of theirs is left"
apt_get purge "${packages[@]}" >/dev/null
installed=0
left=0
while read -r path; do
    [ "$path" != "/." ] || continue  # the root, which a package built by dpkg-deb lists
    [ -e "$path" ] || [ -L "$path" ] || continue
    # A folder may stay when another package owns it too.
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
    echo "left behind: $path" >&2
    left=1
done <"$listed"
# Byte code belongs to no package; left behind, it would keep the module's
# folder and make "import zifferlinge" find an empty namespace package.
if [ -e build-pkg/python3-zifferlinge_*.deb ]; then
    if [ -e "$python_package" ]; then
        echo "left behind: $python_package" >&2
        left=1
    fi
    if user_python -c 'import zifferlinge' 2>/dev/null; then
        echo "zifferlinge can still be imported" >&2
        left=1
    fi
fi
exit "$left"
