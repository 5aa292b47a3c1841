#!/bin/sh
# Makes snippets of each style, with and without a border, square corners and
# JPEG tiles, and checks every reading of each against the caniemail data.
# Usage: CanIEmailSupport.sh ORBELLE_MAKE DATA_DIR
# DATA_DIR is where Install.sh put the data. Exits 77 (skipped) without it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
make=$1
data=$2/node_modules/caniemail/data/caniemail.json
[ -s "$data" ] || { echo "no caniemail data: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
base=https://example.com/mail/
# snippet NAME OPTIONS...: makes NAME/box.html.
snippet() {
  name=$1
  shift
  mkdir "$work/$name"
  "$make" --snippet "$base" "$@" "$work/$name/box.html" >/dev/null
}
snippet plain --size 12
snippet border --size 16 --density 2 --border 3 --border-colour '#2040A0'
snippet wide-border --size 20 --border 9 --round top-left,top-right --width 320
snippet images --size 12 --snippet-style images --border 2 --round top-left,bottom-right
snippet jpeg --size 30 --snippet-style images --format jpeg --background '#202124'
status=0
node "$here/CanIEmailCheck.mjs" "$data" "$work"/*/box.html || status=1

# Faults planted in a snippet, each of which the check must see.
mkdir "$work/planted"
# planted NAME SNIPPET SED_SCRIPT
planted() {
  sed "$3" "$work/$2/box.html" >"$work/planted/$1.html"
  cmp -s "$work/$2/box.html" "$work/planted/$1.html" && { echo "FAIL planted $1: nothing changed"; status=1; return; }
  if node "$here/CanIEmailCheck.mjs" "$data" "$work/planted/$1.html" >"$work/planted/$1.log"; then
    echo "FAIL planted $1: not seen"
    status=1
  else
    echo "ok   planted $1 seen: $(grep -m1 '^  ' "$work/planted/$1.log")"
  fi
}
planted box-sizing plain 's/max-width:/box-sizing:border-box;max-width:/'
planted padded-div-in-outlook images 's/<div style="max-width:/<div style="padding:12px;max-width:/'
planted wide-css-border-in-outlook images 's/style="border-collapse:collapse"/style="border-collapse:collapse;border:9px solid #000000"/'
planted display-flex plain 's/max-width:/display:flex;max-width:/'
exit $status
