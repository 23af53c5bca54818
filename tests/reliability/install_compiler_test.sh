#!/usr/bin/env bash
# The installed package with a build whose flags only its own compiler knows
# (as clang's -fsanitize=...,integer): the consumer project must be built with
# that compiler, not the default one. A wrapper stands in for such a compiler:
# it accepts one flag that no real compiler knows, drops it and calls the
# build's compiler.
set -euo pipefail
build_dir=$1
real_compiler=$2
cxx_flags=${3:-}
linker_flags=${4:-}
own_flag=-fzifferlinge-own-flag
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrapper=$work/own-c++
cat > "$wrapper" <<EOF
#!/bin/sh
for arg do
  shift
  [ "\$arg" = "$own_flag" ] || set -- "\$@" "\$arg"
done
exec "$real_compiler" "\$@"
EOF
chmod +x "$wrapper"
"$(dirname "$0")/../install_test.sh" "$build_dir" "$cxx_flags $own_flag" "$linker_flags" "$wrapper"
