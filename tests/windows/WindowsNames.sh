#!/bin/sh
# orbelle-make.exe under Wine answers "/?" and "-?" with its help, and
# refuses a page or preview whose path holds a name that Windows cannot
# hold, with nothing written.
#   WindowsNames.sh WINDOWS_MAKE WINEPREFIX
set -eu
make=$1
export WINEPREFIX=$2 WINEDEBUG=-all
scratch=$(mktemp -d)
output=$(mktemp -d)
trap 'rm -rf "$scratch" "$output"' EXIT
failed=0
fail() { printf 'FAIL: %s\n' "$*"; failed=1; }

# The run's exit status; its output and errors are in $output.
run() {
  status=0
  (cd "$scratch" && wine "$make" "$@" >"$output/out" 2>"$output/err") || status=$?
}

wrote_nothing() {
  [ -z "$(ls -A "$scratch")" ] || fail "$1 wrote $(ls -A "$scratch" | tr '\n' ' ')"
}

gave_help() {
  [ "$status" = 0 ] || fail "$1 exits with $status: $(cat "$output/err")"
  head -n 1 "$output/out" | grep -q '^Usage: orbelle-make' || fail "$1 prints no help: $(head -c 200 "$output/out")"
  [ ! -s "$output/err" ] || fail "$1 says on standard error: $(cat "$output/err")"
  wrote_nothing "$1"
}

# A "/?" taken for a page would put the tiles into the root of the drive,
# which under Wine is this machine's own "/". Asked first beside a bad
# option, which as a page it refuses before writing anything, it is run on
# its own only once it has been seen to be the help.
for question in '/?' '-?'; do
  run "$question" --size huge
  gave_help "$question --size huge"
  [ "$failed" = 0 ] || continue
  run "$question"
  gave_help "$question"
done

# Each page, and a preview beside a snippet, is refused for its name.
refused() {
  run "$@"
  shift $(($# - 1))
  [ "$status" = 2 ] || fail "\"$1\" exits with $status, not 2"
  [ ! -s "$output/out" ] || fail "\"$1\" prints $(cat "$output/out")"
  grep -q "that Windows can hold, not " "$output/err" || fail "\"$1\" is refused as $(cat "$output/err")"
  wrote_nothing "\"$1\""
  rm -f "$scratch"/* 2>/dev/null || true
}
for page in CON.html page. 'a*b.html' 'aux\p.html' 'sp2.html '; do refused "$page"; done
refused --snippet https://example.com/m/ s.html --preview 'look?.html'

[ "$failed" = 0 ] && echo "PASS: /? and -? are help; names that Windows cannot hold are refused with nothing written"
exit "$failed"
