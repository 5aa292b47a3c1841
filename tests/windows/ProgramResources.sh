#!/bin/sh
# What Explorer, the taskbar and a file's properties show of each program,
# read back under Wine by read_resources.exe as Windows reads it: the
# version, the worker's icon at every size Windows asks for (the 256-pixel
# one as a PNG) with each picture decoded at its size, and a manifest that
# asks for long paths and the rights of whoever starts it.
#   ProgramResources.sh READ_RESOURCES VERSION FILE_VERSION WINEPREFIX PROGRAM.exe...
set -eu
reader=$1 version=$2 file_version=$3
export WINEPREFIX=$4 WINEDEBUG=-all
shift 4
failed=0
for program in "$@"; do
  name=${program##*/}
  fail() { echo "FAIL ($name): $*"; failed=1; }
  if ! read=$(wine "$reader" "$program" | tr -d '\r'); then
    fail "$read"
    continue
  fi
  has() { printf '%s\n' "$read" | grep -qxF -- "$1" || fail "$2"; }
  has "version $file_version $version $name" "not version $version of $name: $(echo "$read" | grep '^version')"
  for size in 16 24 32 48; do
    has "icon $size 32 bitmap decoded ${size}x$size" "no $size x $size icon"
  done
  has "icon 256 32 png decoded 256x256" "no 256 x 256 icon as a PNG"
  manifest=$(printf '%s\n' "$read" | sed -n 's/^manifest //p')
  printf '%s\n' "$manifest" | grep -q '<longPathAware [^>]*>true</longPathAware>' || fail "the manifest asks for no long paths"
  printf '%s\n' "$manifest" | grep -q '<requestedExecutionLevel level="asInvoker"' ||
    fail "the manifest does not run it as its invoker"
  echo "$read" | grep -v '^manifest'
done
[ "$failed" = 0 ] && echo "PASS: the programs' version, icon and manifest"
exit "$failed"
