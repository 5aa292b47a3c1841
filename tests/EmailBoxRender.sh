#!/bin/sh
# Runs EmailBoxRender.mjs with the Chromium found here.
# Usage: EmailBoxRender.sh ORBELLE_MAKE BOX_CHECK [FIGURES_DIR]
# Exits 77 (skipped) when there is no Chromium or Node.js.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/Browsers.sh"
[ -n "$chromium" ] || { echo "no Chromium: skipped"; exit 77; }
command -v node >/dev/null 2>&1 || { echo "no Node.js: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Chromium's profile in $work too, so that it goes with it even where the
# run is cut short.
TMPDIR=$work node "$here/EmailBoxRender.mjs" "$1" "$2" "$chromium" "$work" ${3:+"$3"}
