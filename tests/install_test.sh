#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and builds a project that
# finds the library with find_package(Zifferlinge). The second and third
# arguments are the compiler and linker flags of the build (a sanitizer
# build's library needs them in the consumer too).
set -euo pipefail
build_dir=$1
cxx_flags=${2:-}
linker_flags=${3:-}
source_dir=$(dirname "$0")/consumer
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix/usr" >/dev/null
test -x "$prefix/usr/bin/zifferlinge-cli"
cmake -S "$source_dir" -B "$prefix/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/usr" \
    -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" >/dev/null
cmake --build "$prefix/consumer" >/dev/null
output=$("$prefix/consumer/consumer")
[ "$output" = "dreißig" ] || { echo "consumer printed '$output'" >&2; exit 1; }
echo "installed package works"
