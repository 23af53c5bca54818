#!/usr/bin/env bash
# One entry point for setting up, building, running and testing.
#   ./build.sh run     install what is missing, build, start the window
#   ./build.sh test    install what is missing, build, run every test
#   ./build.sh sanitize  install what is missing, build with AddressSanitizer
#                        and UBSan (build-asan/), run every test under them
#   ./build.sh bench   install what is missing, build, run the benchmarks
#   ./build.sh web [--no-serve]  build the web page into build/web/ and serve
#                      it on 127.0.0.1 (or only build it)
#   ./build.sh package install what is missing, build the Debian packages
#                      (build-pkg/*.deb) with Debian's compiler flags
#   ./build.sh windows       install what is missing, cross-compile the Windows
#                            programs for x86 and x64 with their zip and MSI (build-win/)
#   ./build.sh windows-test  the same, then their tests under Wine
#   ./build.sh check-format  install clang-format 19 if missing, check that every
#                            C++ file is formatted as .clang-format says
# Programs land in build/bin/ (BUILD_DIR=dir: dir/bin/). Each native command
# builds one preset of CMakePresets.json (release, asan, package), which holds
# its settings; the Windows ones build win32/ with a mingw toolchain file.
# ZIFFERLINGE_WERROR=ON in the environment turns warnings into errors (CI).
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}  # the release preset's folder, or another one
PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
          qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite fonts-dejavu-core xvfb xauth openbox xdotool x11-utils
          libespeak-ng-dev espeak-ng-data espeak-ng libpcaudio-dev poppler-utils
          python3-dev pybind11-dev python3-pybind11 python3-pytest emscripten chromium
          help2man librsvg2-bin dpkg-dev fakeroot file lintian desktop-file-utils appstream man-db)
# Only the benchmarks need these: the peers that the modules are measured
# against, and npm for the JavaScript ones (bench/js). npm comes with a
# Node.js from elsewhere, so its package is only wanted without the command.
BENCH_PACKAGES=(python3-num2words)
BENCH_COMMANDS=(npm:npm)
# The format check needs clang-format 19 (Debian 12's default 14 cannot read
# .clang-format's options).
FORMAT_PACKAGES=(clang-format-19)
# The sanitizer build is compiled by clang, with its sanitizer runtimes.
SANITIZE_PACKAGES=(clang libclang-rt-14-dev)

# install_missing_packages [PACKAGE ...] [COMMAND:PACKAGE ...]: PACKAGES
# and the extra ones given; a COMMAND:PACKAGE only when COMMAND is missing.
install_missing_packages() {
    local missing=()
    for p in "${PACKAGES[@]}" "$@"; do
        if [[ $p == *:* ]]; then
            command -v "${p%%:*}" >/dev/null || missing+=("${p#*:}")
        else
            dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# The web page's npm tools (esbuild bundles it, playwright-core drives
# chromium in its tests), installed from web/package-lock.json.
install_web_tools() {
    command -v npm >/dev/null || install_missing_packages npm:npm
    if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
        npm ci --prefix web --no-audit --no-fund
    fi
}

# build PRESET DIR: configures the preset of that name in DIR and builds it.
build() {
    cmake --preset "$1" -B "$2"
    cmake --build "$2"
}

# The Windows edition: mingw-w64, Wine (32-bit too, for the x86 build), wixl
# for the MSI, zip, and for the window's tests Xvfb, openbox, xdotool and
# ImageMagick's import.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wixl zip
                  xvfb xauth openbox xdotool x11-utils imagemagick)
WINDOWS_ARCHES=(x86:mingw-i686 x64:mingw-x86_64)
export WINEPREFIX=${WINEPREFIX:-$PWD/build-win/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=;mshtml=}

build_windows() {
    install_missing_packages "${WINDOWS_PACKAGES[@]}"
    # Wine's 32-bit half, of the i386 architecture (a name with a colon,
    # which install_missing_packages would take for a command).
    if ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "install ok installed"; then
        local sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        dpkg --print-foreign-architectures | grep -qx i386 || "${sudo[@]}" dpkg --add-architecture i386
        "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq wine32:i386
    fi
    # The Windows programs are compared with the Linux command-line tool.
    [ -f "$BUILD_DIR/CMakeCache.txt" ] || cmake --preset release -B "$BUILD_DIR"
    cmake --build "$BUILD_DIR" --target zifferlinge-cli
    local version
    version=$(sed -n 's/^project(Zifferlinge VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    for entry in "${WINDOWS_ARCHES[@]}"; do
        local arch=${entry%%:*} toolchain=${entry#*:}
        cmake -S win32 -B "build-win/$arch" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            --toolchain "$PWD/cmake/windows/$toolchain.cmake" -DZIFFERLINGE_HOST_CLI="$PWD/$BUILD_DIR/bin/zifferlinge-cli"
        cmake --build "build-win/$arch"
        cp "build-win/$arch/zifferlinge-$version-windows-$arch.zip" "build-win/$arch/zifferlinge-$version-windows-$arch.msi" build-win/
    done
    ls -l build-win/*.zip build-win/*.msi build-win/*/bin/zifferlinge.exe build-win/*/bin/zifferlinge-cli.exe
}

# One Wine prefix and one persistent server for all the tests: a test that
# is the first Wine program of a session would hang on the output pipe
# that Wine's helpers inherit.
test_windows() {
    # One virtual display for the whole run: Wine's desktop stays on the
    # display of the first program that needed one.
    local xvfb display
    exec {xvfb_out}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
    xvfb=$!
    read -r -u "$xvfb_out" display
    export DISPLAY=:$display
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wineserver -k 2>/dev/null || true  # a server of this prefix that is not persistent
    /usr/lib/wine/wineserver -w 2>/dev/null || true
    /usr/lib/wine/wineserver -p
    [ -f "$WINEPREFIX/system.reg" ] || /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 </dev/null
    # Both halves of Wine started once, their output nowhere.
    /usr/lib/wine/wine64 cmd /c exit >/dev/null 2>&1 </dev/null || true
    /usr/lib/wine/wine build-win/x86/bin/zifferlinge-cli.exe --version >/dev/null 2>&1 </dev/null || true
    local status=0
    for entry in "${WINDOWS_ARCHES[@]}"; do
        ctest --test-dir "build-win/${entry%%:*}" --output-on-failure -j 4 --timeout 300 || status=1
    done
    /usr/lib/wine/wineserver -k || true
    kill "$xvfb" 2>/dev/null || true
    return $status
}

command=${1:-run}
case "$command" in
    run)
        install_missing_packages
        install_web_tools
        build release "$BUILD_DIR"
        exec "$BUILD_DIR/bin/zifferlinge"
        ;;
    test)
        install_missing_packages
        install_web_tools
        build release "$BUILD_DIR"
        ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
        ;;
    sanitize)
        install_missing_packages "${SANITIZE_PACKAGES[@]}"
        build asan build-asan
        ctest --preset asan -j "$(nproc)"
        ;;
    bench)
        install_missing_packages "${BENCH_PACKAGES[@]}" "${BENCH_COMMANDS[@]}"
        install_web_tools
        exec bench/run.sh
        ;;
    web)
        install_missing_packages
        install_web_tools
        build release "$BUILD_DIR"
        [ "${2:-}" = "--no-serve" ] && { echo "The page: $BUILD_DIR/web/index.html"; exit 0; }
        port=${PORT:-8023}
        echo "Serving the page at http://127.0.0.1:$port/ (Ctrl+C stops)"
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$BUILD_DIR/web"
        ;;
    package)
        install_missing_packages
        # Debian's flags (hardening, no debug information: the packages are
        # stripped), handed to the package preset, which holds the rest.
        export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
        ZIFFERLINGE_DEB_CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
        ZIFFERLINGE_DEB_LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
        export ZIFFERLINGE_DEB_CXXFLAGS ZIFFERLINGE_DEB_LDFLAGS
        build package build-pkg
        rm -f build-pkg/*.deb
        (cd build-pkg && cpack)
        ls -l build-pkg/*.deb
        ;;
    check-format)
        install_missing_packages "${FORMAT_PACKAGES[@]}"
        exec tools/check_format.sh
        ;;
    windows)
        build_windows
        ;;
    windows-test)
        build_windows
        test_windows
        ;;
    *)
        echo "usage: $0 run|test|sanitize|bench|web [--no-serve]|package|check-format|windows|windows-test" >&2
        exit 2
        ;;
esac
