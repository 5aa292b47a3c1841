#!/usr/bin/env bash
# orbelle.exe under Wine, on the X server that OnOwnDisplay.sh started, in a
# Wine prefix of its own, driven with xdotool as a user drives it;
# window_texts (WindowTexts.cpp) reads which windows are open and what they
# say, screen_check (ScreenCheck.cpp) the pixels of a screenshot.
#   WindowUnderWine.sh CASE TEMPLATE_PREFIX BUILD ORBELLE ORBELLE_MAKE HELPERS HOLD_OPEN
# CASE: Layout96, Layout144, Layout192, ColourAndSize, SizeByArrows, ToolTips,
# ChangedLayout, CreateCorners, HeldTile, Keys. The
# screenshots are kept in the build's tests/win32/ folder.
set -euo pipefail
case=$1 template=$2 build=$3 orbelle=$4 make=$5 helpers=$6 hold_open=$7
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
cleanup() {
  # Ends this prefix's programs only: the window, hold_open, the helpers.
  bash "$(dirname "$0")/../windows/EndWineServer.sh" "$WINEPREFIX"
  rm -rf "$work"
}
trap cleanup EXIT

# Each case copies a prefix that nothing ever runs in, made by the first
# case that finds none: a copy of one in use, such as the build's own that
# the other Windows tests run in meanwhile, may catch Wine's registry half
# written.
bash "$(dirname "$0")/../windows/MakeWinePrefix.sh" "$template" || { echo "FAIL: no Wine prefix"; exit 1; }
cp -a "$template" "$WINEPREFIX"
mkdir "$work/program" "$work/out"
cp "$orbelle" "$work/program/orbelle.exe"
shots=$build/tests/win32

fail() { echo "FAIL: $*"; echo "Open windows:"; texts || true; exit 1; }
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }
texts() { wine "$helpers/window_texts.exe"; }
# Waits up to 10 seconds until the control with the text has the focus in
# the window with the caption: the window takes it back a moment after it
# is activated.
focus_on() {
  local caption=$1 control=$2 focus=
  for _ in $(seq 20); do
    focus=$(wine "$helpers/window_texts.exe" focus "$caption" | tr -d '\r')
    [ "$focus" = "$control" ] && return 0
    sleep 0.5
  done
  fail "${3:-the focus} is on \"$focus\", not on \"$control\""
}

# Polls up to 60 seconds until a window's line (caption, then its texts)
# holds the text, or until none does.
wait_for() {
  for _ in $(seq 120); do texts | grep -qF -- "$1" && return 0; sleep 0.5; done
  fail "no window says \"$1\""
}
wait_gone() {
  for _ in $(seq 120); do texts | grep -qF -- "$1" || return 0; sleep 0.5; done
  fail "a window still says \"$1\""
}
count_of() { texts | grep -cF -- "$1" || true; }

# Keys to the top-level window with this caption, focused first: without a
# window manager the focus does not come back by itself.
keys_to() {
  local caption=$1 id
  shift
  id=$(xdotool search --name "^$caption\$" | head -n 1)
  [ -n "$id" ] || fail "no window \"$caption\""
  xdotool windowfocus --sync "$id"
  sleep 0.3
  for key in "$@"; do xdotool key "$key"; sleep 0.1; done
}
type_into() { xdotool type --delay 20 "$1"; sleep 0.2; }

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
  wine reg add 'HKCU\Software\Wine\Fonts' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}

# Starts orbelle.exe, or the program named, and waits for its button.
main=
start_window() {
  local program=${1:-orbelle.exe} button=${2:-Create corners}
  (cd "$work/program" && exec wine "$program") &
  for _ in $(seq 120); do
    main=$(xdotool search --name '^Orbelle$' 2>/dev/null | head -n 1) || true
    [ -n "$main" ] && break
    sleep 0.5
  done
  [ -n "$main" ] || fail "the window did not open"
  wait_for "$button"
  sleep 1
}

# The window's client area lies where its X window does (Wine draws no frame
# without a window manager); checks a screenshot of the whole screen.
check_screen() {
  local dpi=$1 background=$2 corner=$3 size=$4 name=$5 focus=${6:-focused} X Y WIDTH HEIGHT SCREEN WINDOW
  # Wine may still be settling the window's size a moment after it shows.
  local tries
  for tries in $(seq 10); do
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$main")"
    [ "$WIDTH" -eq $((402 * dpi / 96)) ] && [ "$HEIGHT" -eq $((390 * dpi / 96)) ] && break
    [ "$tries" -lt 10 ] || fail "the client area is $WIDTH x $HEIGHT at $dpi DPI"
  done
  # The window repaints once the preview's refresh is done: a few tries.
  local try
  for try in $(seq 10); do
    import -window root -depth 8 "$work/shot.ppm"
    convert "$work/shot.ppm" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$shots/$name.png"
    wine "$helpers/screen_check.exe" "$(winpath "$work/shot.ppm")" "$X" "$Y" "$dpi" \
      "$(winpath "$work/program/_tmp")" "$background" "$corner" "$size" "$focus" >"$work/check.log" && break
    [ "$try" -lt 10 ] || { head -n 30 "$work/check.log"; fail "the screenshot $name.png differs"; }
    sleep 1
  done
  cat "$work/check.log"
}

# The colour dialog's own fields: its custom part opened, red typed in, Tab
# to green and to blue (Tab selects a field's text, which typing replaces).
# Alt+B would go to "Basic Colors", which shares its key with "Blue".
type_colour() {
  keys_to Color alt+d alt+r ctrl+a
  type_into "$1"
  xdotool key Tab
  type_into "$2"
  xdotool key Tab
  type_into "$3"
}

# The save dialog's name field, then Save.
save_as() {
  wait_for "Save As | "
  keys_to "Save As" alt+n ctrl+a
  type_into "$1"
  keys_to "Save As" Return
}

same_files() {
  local made=$1 reference=$2 file
  for file in corner1.jpg corner2.jpg corner3.jpg corner4.jpg side1.jpg side2.jpg side3.jpg side4.jpg "${@:3}"; do
    cmp "$reference/$file" "$made/$file" || fail "$file is not orbelle-make's"
  done
}

make_reference() {
  local folder=$1
  shift
  mkdir -p "$folder"
  wine "$make" "$@" "$(winpath "$folder/page.html")" >/dev/null
}

case $case in
  Layout96 | Layout144 | Layout192)
    dpi=${case#Layout}
    set_dpi "$dpi"
    start_window
    check_screen "$dpi" ffffff 0000ff large "$case"
    ;;

  ColourAndSize)
    start_window
    keys_to Orbelle alt+b
    wait_for "Color | "
    type_colour 192 48 96
    keys_to Color Return
    wait_gone "Color | "
    check_screen 96 c03060 0000ff large background-chosen
    # Cancel keeps the colours as they were.
    keys_to Orbelle alt+c
    type_colour 20 40 160
    keys_to Color Escape
    wait_gone "Color | "
    check_screen 96 c03060 0000ff large corner-cancelled
    keys_to Orbelle alt+c
    type_colour 20 40 160
    keys_to Color Return
    wait_gone "Color | "
    check_screen 96 c03060 1428a0 large corner-chosen
    # The size switched by a click on "Small".
    xdotool mousemove --window "$main" 110 288 click 1
    sleep 2
    check_screen 96 c03060 1428a0 small small-chosen unfocused
    ;;

  SizeByArrows)
    # Tab to the size group; Right selects "Small" and Left "Large", Up and
    # Down keep the size and the focus where they are.
    start_window
    keys_to Orbelle Tab Right
    check_screen 96 ffffff 0000ff small right-pressed unfocused
    keys_to Orbelle Up
    check_screen 96 ffffff 0000ff small up-pressed unfocused
    keys_to Orbelle Left Down
    check_screen 96 ffffff 0000ff large left-pressed unfocused
    # The focus stayed in the group: Tab goes back to "Create corners".
    keys_to Orbelle Tab
    check_screen 96 ffffff 0000ff large back-to-create
    ;;

  ToolTips)
    # The mouse resting on a pencil or a link shows what it does and its key.
    start_window
    xdotool mousemove --window "$main" 124 178
    wait_for "Choose the background color (Alt+B)"
    xdotool mousemove --window "$main" 124 234
    wait_for "Choose the corner and side color (Alt+C)"
    xdotool mousemove --window "$main" 60 357
    wait_for "https://developer.mozilla.org/ (Alt+L)"
    ;;

  ChangedLayout)
    # A window whose layout names the button otherwise and starts on
    # another background shows both.
    cp "$helpers/changed_window.exe" "$work/program/"
    start_window changed_window.exe "Make the corners"
    [ "$(count_of "| Create corners |")" -eq 0 ] || fail "the old caption shows"
    check_screen 96 336699 0000ff large changed-layout
    ;;

  CreateCorners)
    # The program for HTML files is a stand-in that notes what it opens.
    cp "$helpers/record_argument.exe" "$work/program/"
    wine reg add 'HKCR\.html' /ve /d OrbelleTestPage /f >/dev/null
    wine reg add 'HKCR\OrbelleTestPage\shell\open\command' /ve \
      /d "\"$(winpath "$work/program/record_argument.exe")\" \"%1\"" /f >/dev/null
    start_window
    xdotool mousemove --window "$main" 110 288 click 1
    sleep 2
    # From the keyboard: Tab from "Small" to "Create corners", Enter presses it.
    keys_to Orbelle Tab Return
    save_as "$(winpath "$work/out/page")"
    wait_for "Do you want to view your table now?"
    keys_to Information n
    wait_gone "Do you want to view your table now?"
    make_reference "$work/reference" --size small
    same_files "$work/out" "$work/reference" page.html
    [ ! -e "$work/program/opened.txt" ] || fail "No opened the page"

    # The same path again: the window's own question, from the dialog.
    touch -d 2000-01-01 "$work/out/page.html"
    keys_to Orbelle Return
    wait_for "Save As | "
    # "No", Escape though the system's Yes-and-No box has no Cancel button,
    # and Enter, which presses No, keep the dialog open and the page as it was.
    for answer in n Escape Return; do
      keys_to "Save As" Return
      wait_for "page.html already exists.\\nDo you want to replace it?"
      keys_to "Save As" "$answer"
      wait_gone "already exists"
      # A Yes would close the dialog and write the page a moment later.
      sleep 2
      [ "$(count_of "Save As | ")" -eq 1 ] || fail "$answer to the question closed the save dialog"
      [ "$(stat -c %Y "$work/out/page.html")" -lt 1000000000 ] || fail "$answer replaced the page"
    done
    keys_to "Save As" Return
    wait_for "already exists"
    keys_to "Save As" y
    wait_for "Do you want to view your table now?"
    [ "$(stat -c %Y "$work/out/page.html")" -gt 1000000000 ] || fail "Yes did not replace the page"
    keys_to Information y
    for _ in $(seq 60); do [ -s "$work/program/opened.txt" ] && break; sleep 0.5; done
    tr -d '\r' <"$work/program/opened.txt" | grep -qixF "$(winpath "$work/out/page.html")" ||
      fail "the page was not opened: $(cat "$work/program/opened.txt" 2>/dev/null)"
    ;;

  HeldTile)
    held=$work/held
    make_reference "$held" --corner 336699
    make_reference "$work/reference"
    cp -r "$held" "$work/before"
    wine "$hold_open" "$(winpath "$held/corner2.jpg")" "$(winpath "$work/release")" >"$work/hold.log" &
    for _ in $(seq 120); do grep -q held "$work/hold.log" && break; sleep 0.5; done
    grep -q held "$work/hold.log" || fail "hold_open did not hold the tile"
    start_window
    keys_to Orbelle Return
    save_as "$(winpath "$held/page.html")"
    wait_for "already exists"
    keys_to "Save As" y
    wait_for "corner2.jpg"
    errors=$(texts | grep -F "corner2.jpg")
    echo "$errors"
    [ "$(echo "$errors" | wc -l)" -eq 1 ] || fail "more than one box names the tile"
    echo "$errors" | grep -q '^Orbelle | ' || fail "the error box has another caption"
    keys_to Orbelle Return
    wait_gone "corner2.jpg"
    touch "$work/release"
    sleep 1
    # What was written before the held tile is whole and new, the held tile
    # and the page as they were, and nothing half-written is left.
    cmp "$work/reference/corner1.jpg" "$held/corner1.jpg" || fail "corner1.jpg is not the new tile"
    for file in corner2.jpg side1.jpg page.html; do
      cmp "$work/before/$file" "$held/$file" || fail "$file changed"
    done
    [ "$(ls -A "$held" | wc -l)" -eq 9 ] || fail "files were left: $(ls -A "$held")"
    [ "$(count_of "Create corners")" -eq 1 ] || fail "the window did not stay"
    ;;

  Keys)
    # The program for web addresses is a stand-in that notes what it opens.
    cp "$helpers/record_argument.exe" "$work/program/"
    for scheme in https http; do
      wine reg add "HKCR\\$scheme\\shell\\open\\command" /ve \
        /d "\"$(winpath "$work/program/record_argument.exe")\" \"%1\"" /f >/dev/null
    done
    start_window
    xdotool mousemove --window "$main" 110 288 click 1
    sleep 2
    focus_on Orbelle Small "after a click on Small the focus"
    # Enter presses "Create corners" only where it has the focus.
    keys_to Orbelle Return
    sleep 3
    [ "$(count_of "Save As | ")" -eq 0 ] || fail "Enter on Small opened the save dialog"
    # A colour dialog closed with Escape gives the focus back where it was.
    keys_to Orbelle alt+b
    wait_for "Color | "
    keys_to Color Escape
    wait_gone "Color | "
    keys_to Orbelle
    focus_on Orbelle Small "after the colour dialog the focus"
    # Alt+L opens the link's address.
    keys_to Orbelle alt+l
    for _ in $(seq 60); do [ -s "$work/program/opened.txt" ] && break; sleep 0.5; done
    opened=$(tr -d '\r' <"$work/program/opened.txt" 2>/dev/null) || opened=nothing
    [ "$opened" = "https://developer.mozilla.org/" ] || fail "Alt+L opened $opened"
    ;;

  *)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
echo "PASS: $case"
