#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and builds a project that
# finds the library and the listing with find_package(Zifferlinge). The second and third
# arguments are the compiler and linker flags of the build (a sanitizer
# build's library needs them in the consumer too), the fourth its compiler,
# which the consumer must use as well: those flags may be its own.
set -euo pipefail
build_dir=$1
cxx_flags=${2:-}
linker_flags=${3:-}
cxx_compiler=${4:-}
source_dir=$(dirname "$0")/consumer
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix/usr" >/dev/null
test -x "$prefix/usr/bin/zifferlinge-cli"
# The headers of the build's own use stay out of the package.
for internal in numberwords/glyph_code.h numberwords/language_rows.h; do
    test ! -e "$prefix/usr/include/$internal" || { echo "$internal was installed" >&2; exit 1; }
done
compiler=()
[ -n "$cxx_compiler" ] && compiler=(-DCMAKE_CXX_COMPILER="$cxx_compiler")
cmake -S "$source_dir" -B "$prefix/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/usr" "${compiler[@]}" \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" >/dev/null
cmake --build "$prefix/consumer" >/dev/null
output=$("$prefix/consumer/consumer")  # fails the script unless it exits with 0
[ "$output" = "$(printf 'drei\303\237ig')" ] || { echo "consumer printed '$output'" >&2; exit 1; }
echo "installed package works"
