# Sourced by the render tests (sh): the browsers this machine has, and a
# screenshot in each. Needs $work, a scratch folder of the test's own.

# The first of the commands this machine has, or nothing.
first_command() {
  for name; do
    if command -v "$name" >/dev/null 2>&1; then echo "$name"; return; fi
  done
}
chromium=$(first_command chromium chromium-browser google-chrome)
firefox=$(first_command firefox-esr firefox)

# shoot BROWSER PAGE OUT.png WIDTH HEIGHT [SCALE]: a window of WIDTH x
# HEIGHT CSS pixels (SCALE device pixels to one, Chromium only), each run in
# a profile of its own; the browser's words shown only when it fails.
shoot() {
  profile=$(mktemp -d "$work/profile.XXXXXX")
  case $1 in
    chromium)
      # Root needs --no-sandbox; the rest keeps a run quiet, offline and alone.
      "$chromium" --headless --no-sandbox --disable-gpu --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" --hide-scrollbars --force-device-scale-factor="${6:-1}" \
        --window-size="$4,$5" --screenshot="$3" "file://$2" >"$work/browser.log" 2>&1 ;;
    firefox)
      "$firefox" --headless --no-remote --profile "$profile" --window-size "$4,$5" \
        --screenshot "$3" "file://$2" >"$work/browser.log" 2>&1 ;;
  esac || { cat "$work/browser.log" >&2; return 1; }
  [ -s "$3" ] || { echo "no screenshot of $2" >&2; cat "$work/browser.log" >&2; return 1; }
  rm -rf "$profile"
}
