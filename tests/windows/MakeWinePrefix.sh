#!/usr/bin/env bash
# Makes the Wine prefix PREFIX for the Windows tests unless it is there, and
# waits until Wine has written it whole. Tests that ctest starts together
# make it once: the first takes a lock and makes it, the others wait for it.
# Wine neither offers to install Mono or Gecko nor writes menu entries into
# this machine's own desktop. A prefix that could not be made is removed.
#   MakeWinePrefix.sh PREFIX
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree,mshtml='
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(
  flock 9
  [ -f "$prefix/system.reg" ] && exit 0
  echo "Making the Wine prefix $prefix (about a minute)"
  rm -rf "$prefix"
  if ! (timeout 240 wineboot --init && timeout 120 wineserver -w) >"$log" 2>&1; then
    cat "$log" >&2
    rm -rf "$prefix"
    echo "Wine could not make the prefix $prefix" >&2
    exit 1
  fi
  bash "$(dirname "$0")/EndWineServer.sh" "$prefix"
) 9>"$prefix.lock"
