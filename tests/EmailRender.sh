#!/bin/sh
# Renders pages of PNG tiles in headless Chromium over a white, a black and a
# patterned background, each once with the box and once with it hidden, and
# has render_check compare the two screenshots. (The e-mail snippet has its
# own test, EmailBoxRender.)
# Usage: EmailRender.sh BUILD_DIR RENDER_CHECK
# Exits 77 (skipped) when there is no Chromium.
set -eu
build=$1
check=$2
make=$build/orbelle-make

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/Browsers.sh"
if [ -z "$chromium" ]; then
  echo "no Chromium: skipped"
  exit 77
fi
corner=C03060

background_css() {
  case $1 in
    white) echo '#FFFFFF' ;;
    black) echo '#000000' ;;
    pattern) echo 'repeating-linear-gradient(45deg,#208020 0 6px,#F0E040 6px 12px)' ;;
  esac
}

failed=0
# The screenshot without the box, or for a flat background its colour.
without() {
  case $2 in
    white) echo '#FFFFFF' ;;
    black) echo '#000000' ;;
    *) echo "$1" ;;
  esac
}
# verdict NAME WITH.png WITHOUT.png WIDTH HEIGHT SLACK EXPECTED(pass|fail)
verdict() {
  if "$check" "$2" "$3" "$corner" "$4" "$5" "$6" >"$work/check.log" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" = "$7" ]; then
    echo "ok   $1 ($got)"
  else
    echo "FAIL $1: expected $7, got $got"
    cat "$work/check.log"
    failed=1
  fi
}

# The transparent margin round the box: 16 of a window's 136 pixels, rounded
# up, and a pixel of blend, on both sides; in screenshot pixels.
slack() { echo $(( 2 * ((16 * $1 + 135) / 136 + 1) * $2 )); }

# Pages of the program's own for PNG tiles: their background on the body, the
# pattern laid over it; the text in the box hidden in both screenshots.
for setting in "16 1" "41 1" "58 2"; do
  set -- $setting
  n=$1 density=$2
  for background in white black pattern; do
    dir=$work/page-$n-$density-$background
    mkdir -p "$dir"
    colour=FFFFFF; [ "$background" = black ] && colour=000000
    "$make" --size "$n" --density "$density" --format png --background "#$colour" --corner "#$corner" \
      "$dir/page.html" >/dev/null
    for shown in with without; do
      style="p{visibility:hidden}"
      [ "$background" = pattern ] && style="$style body{background:$(background_css pattern)}"
      [ "$shown" = without ] && style="$style table{visibility:hidden}"
      sed "s|<head>|<head><style>$style</style>|" "$dir/page.html" >"$dir/$shown.html"
      [ "$shown" = without ] && [ "$background" != pattern ] && continue
      # Narrow enough that the table is as wide as its images, not 43%.
      shoot chromium "$dir/$shown.html" "$dir/$shown.png" 700 400 "$density"
    done
    verdict "page $n px, density $density, $background" "$dir/with.png" "$(without "$dir/without.png" "$background")" \
      "$(( (2 * n + 442) * density ))" "$(( (2 * n + 154) * density ))" "$(slack "$n" "$density")" pass
  done
done

exit $failed
