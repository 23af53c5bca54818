#!/usr/bin/env bash
# Tab completion of zifferlinge-cli, with the built program first on PATH:
# each case is a command line being typed and what completion must offer.
set -uo pipefail
cli_dir=$1
completion=$2
export PATH="$cli_dir:$PATH"
# shellcheck source=/dev/null
source "$completion"

failures=0
expect() {
    local line=$1 expected=$2
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _zifferlinge_cli
    local got="${COMPREPLY[*]}"
    if [[ $got != "$expected" ]]; then
        echo "'$line': got '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}

codes=$(zifferlinge-cli languages --codes | tr '\n' ' ')
codes=${codes% }
expect "zifferlinge-cli sp" "spell"
expect "zifferlinge-cli l" "languages list"
expect "zifferlinge-cli --v" "--version"
expect "zifferlinge-cli spell --" "--bytes --format --from --to"
expect "zifferlinge-cli list --format j" "json jsonl"
expect "zifferlinge-cli list --format csv" "csv csv-excel"
expect "zifferlinge-cli spell --format csv r" "ru"
expect "zifferlinge-cli say de 21 -" "-o"
expect "zifferlinge-cli say de 21 -o ${completion:0:-3}" "$completion"
expect "zifferlinge-cli languages --" "--codes"
expect "zifferlinge-cli spell " "$codes"
expect "zifferlinge-cli spell --bytes d" "de da"
expect "zifferlinge-cli list ja" "ja ja-Latn"
expect "zifferlinge-cli spell de " ""
expect "zifferlinge-cli spell --from " ""
expect "zifferlinge-cli spell --from 1 r" "ru"
expect "zifferlinge-cli list de 1 " ""
expect "zifferlinge-cli frobnicate " ""
exit $((failures > 0))
