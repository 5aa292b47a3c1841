#!/bin/sh
# Runs console_code_page.exe (ConsoleCodePage.cpp) in a console: Wine gives
# a program one when it runs on a terminal, here the pseudo-terminal of
# script(1).
#   ConsoleCodePage.sh CONSOLE_CODE_PAGE ORBELLE_MAKE WINEPREFIX
set -eu
export WINEPREFIX=$3 WINEDEBUG=-all
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
windows() { winepath -w "$1" 2>/dev/null; }
status=0
script -qec "wine '$1' '$(windows "$2")' '$(windows "$scratch")' '$(windows "$scratch/report")'" \
  /dev/null </dev/null >/dev/null || status=$?
tr -d '\r' <"$scratch/report" 2>/dev/null || true
if [ "$status" != 0 ]; then
  echo "FAIL: the console's code page was not given back (850 wanted), or the check could not run ($status)"
  exit 1
fi
echo "PASS: the console keeps its code page"
