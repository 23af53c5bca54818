#!/usr/bin/env bash
# Makes a program's manual page from its --help and --version with help2man.
#   make_manpage.sh PROGRAM "SHORT DESCRIPTION" RELEASE-DATE OUT.1.gz
# The page's date is the release date, so the same sources give the same page.
set -euo pipefail
program=$1
description=$2
release_date=$3
out=$4
here=$(cd "$(dirname "$0")" && pwd)
# In UTF-8, as the window's help holds an umlaut; help2man writes "?" for
# such letters unless it is told the locale too.
LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=$(date -u -d "$release_date" +%s) ZIFFERLINGE_PROGRAM=$program \
    help2man --locale=C.UTF-8 --no-info --section=1 --name="$description" --output="$out.tmp" "$here/help_for_manpage.sh"
gzip -9n <"$out.tmp" >"$out"
rm -f "$out.tmp"
