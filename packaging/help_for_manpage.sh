#!/usr/bin/env bash
# help2man runs this in place of the program named by ZIFFERLINGE_PROGRAM. It
# passes the program's --help and --version through, written in help2man's
# conventions: "Usage:" begins the synopsis, and a heading that help2man has
# no section name for ("Commands:", "Exit status:") becomes "*Commands*".
set -euo pipefail
"$ZIFFERLINGE_PROGRAM" "$@" |
    sed -e 's/^usage:/Usage:/' -e '/^\(Options\|Examples\):$/!s/^\([A-Z][A-Za-z ]*\):$/*\1*/'
