#!/bin/sh
# A tab (only its top corners rounded, so no padding at its bottom) pasted
# straight above a box, both holding paragraphs with their default margins,
# in each style, rendered as modern clients read them in headless Chromium
# and Firefox: box_check looks at the rows between the two, where no pixel of
# the page may show, as it would if a paragraph's margin passed out of the
# tab. One planted fault must be seen in each browser: the boxes without
# their overflow:hidden.
# Usage: EmailBoxJoined.sh ORBELLE_MAKE BOX_CHECK
# Exits 77 (skipped) when there is neither Chromium nor Firefox.
set -eu
make=$1
check=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/Browsers.sh"

browsers=
[ -n "$chromium" ] && browsers="$browsers chromium"
[ -n "$firefox" ] && browsers="$browsers firefox"
[ -n "$browsers" ] || { echo "no Chromium and no Firefox: skipped"; exit 77; }
[ -n "$chromium" ] || echo "no Chromium: rendered in Firefox only"
[ -n "$firefox" ] || echo "no Firefox: rendered in Chromium only"

n=12
tab=2040A0
box=C03060
page=FFFFFF
# Pale yellow text: no blend of it with either box is the page's white.
text=F0E040

# page STYLE: $work/STYLE.html, the tab's fragment, then the box's, each
# with two paragraphs in place of the content and its tiles, in the folder
# STYLE, by their address relative to the page.
base=https://orbelle.test/tiles/
page() {
  mkdir -p "$work/$1"
  "$make" --snippet $base --snippet-style "$1" --size $n --corner "#$tab" --round top-left,top-right \
    "$work/$1/tab.html" >/dev/null
  "$make" --snippet $base --snippet-style "$1" --size $n --corner "#$box" "$work/$1/box.html" >/dev/null
  paragraphs='<p>A paragraph, with its margins.</p><p>Another one.</p>'
  {
    printf '<!DOCTYPE html><html><head><meta charset="utf-8"><style>'
    printf 'html,body{background:#%s}body{margin:8px;font-family:sans-serif;color:#%s}' $page $text
    printf '</style></head><body>'
    cat "$work/$1/tab.html" "$work/$1/box.html" |
      sed -e "s|<!-- your content here -->|$paragraphs|" -e "s|$base|$1/|g"
    printf '</body></html>'
  } >"$work/$1.html"
}

failed=0
# verdict NAME SHOT EXPECTED(pass|fail)
verdict() {
  if "$check" joined "$2" "#$page" $tab $box $n 1 >"$work/check.log" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" = "$3" ]; then
    echo "ok   $1 ($got)"
  else
    echo "FAIL $1: expected $3, got $got"
    cat "$work/check.log"
    failed=1
  fi
}

for style in hybrid images; do
  page $style
done
# The fault: margins pass out of the tab, whose bottom has no padding.
sed 's/;overflow:hidden//g' "$work/hybrid.html" >"$work/planted.html"
cmp -s "$work/hybrid.html" "$work/planted.html" && { echo "FAIL planted: the boxes have no overflow:hidden"; failed=1; }

for browser in $browsers; do
  for style in hybrid images; do
    shoot $browser "$work/$style.html" "$work/$style-$browser.png" 640 400
    verdict "$browser, $style: the tab and the box joined" "$work/$style-$browser.png" pass
  done
  shoot $browser "$work/planted.html" "$work/planted-$browser.png" 640 400
  verdict "$browser, planted fault seen: no overflow:hidden" "$work/planted-$browser.png" fail
done
exit $failed
