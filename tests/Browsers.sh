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

# as_home FOLDER COMMAND...: COMMAND with FOLDER for the user's home.
as_home() {
  home=$1
  shift
  env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$home" "$@"
}

# shoot BROWSER PAGE OUT.png WIDTH HEIGHT [SCALE]: a window of WIDTH x
# HEIGHT CSS pixels (SCALE device pixels to one, Chromium only), each run in
# a profile of its own, which is its home folder too: the browsers keep
# crash reports and caches there whatever profile they run; the browser's
# words shown only when it fails.
shoot() {
  profile=$(mktemp -d "$work/profile.XXXXXX")
  case $1 in
    chromium)
      # Root needs --no-sandbox; the rest keeps a run quiet, offline and alone.
      as_home "$profile" "$chromium" --headless --no-sandbox --disable-gpu --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" --hide-scrollbars --force-device-scale-factor="${6:-1}" \
        --window-size="$4,$5" --screenshot="$3" "file://$2" >"$work/browser.log" 2>&1 ;;
    firefox)
      as_home "$profile" "$firefox" --headless --no-remote --profile "$profile" --window-size "$4,$5" \
        --screenshot "$3" "file://$2" >"$work/browser.log" 2>&1 ;;
  esac || { cat "$work/browser.log" >&2; return 1; }
  [ -s "$3" ] || { echo "no screenshot of $2" >&2; cat "$work/browser.log" >&2; return 1; }
  rm -rf "$profile"
}
