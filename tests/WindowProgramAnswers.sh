#!/usr/bin/env bash
# Runs the window program with --help (-h) and --version as from a terminal with
# no display at all: each must answer on standard output and exit 0 without
# opening a window or making a working folder, beside the program or in the
# cache. Asked for the window instead, it must say in one line what the
# window needs and exit 1, again making nothing. It runs where it was built,
# and as a copy in a folder of its own, where anything made beside it is
# seen whatever the build folder holds. Last, "--" must hand a "--version"
# after it to Qt: the window opens (on the offscreen platform).
#   WindowProgramAnswers.sh ORBELLE VERSION
set -euo pipefail
built=$(realpath "$1")
version=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/work" "$scratch/home"
cp "$built" "$scratch/bin/orbelle"

failures=0
fail() {
    echo "$program $arguments: $*"
    failures=$((failures + 1))
}

version_text="orbelle $version
Copyright (C) 2026 The Orbelle developers
License: MIT <https://opensource.org/licenses/MIT>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law."

# Beside the built program, a "_tmp" may be there from an earlier run of the
# window: none may be made, nor anything in it written.
beside=$(dirname "$built")/_tmp
[ -e "$beside" ] && beside_before=true || beside_before=false
touch "$scratch/started"
sleep 0.01

for program in "$built" "$scratch/bin/orbelle"; do
    before=$(cd "$scratch" && find . -not -name started | sort)
    # arguments | environment | the answer: "help", "version", or a line on
    # standard error and exit status 1 where no window can be opened
    while IFS='|' read -r arguments environment answer; do
        status=0
        # shellcheck disable=SC2086 # the arguments are split as a shell would
        (cd "$scratch/work" &&
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" \
                XDG_CACHE_HOME="$scratch/cache" $environment \
                "$program" $arguments >"$scratch/out" 2>"$scratch/err") || status=$?
        out=$(cat "$scratch/out")
        case $answer in
            help | version)
                [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$scratch/err")"
                [ ! -s "$scratch/err" ] || fail "wrote on standard error: $(cat "$scratch/err")"
                ;;
            *)
                [ "$status" -eq 1 ] || fail "exit status $status, not 1"
                [ -z "$out" ] || fail "printed: $out"
                [ "$(cat "$scratch/err")" = "orbelle: cannot open a window $answer; run it in a desktop session, or as xvfb-run orbelle" ] ||
                    fail "said: $(cat "$scratch/err")"
                ;;
        esac
        case $answer in
            help)
                [[ $out == "Usage: orbelle "* ]] || fail "printed no usage: $out"
                [[ $out == *$'\n  -h, --help '* && $out == *$'\n  --version '* ]] ||
                    fail "the usage names not both options: $out"
                ;;
            version)
                [ "$out" = "$version_text" ] || fail "printed: $out" ;;
        esac
        rm -f "$scratch/out" "$scratch/err"
        after=$(cd "$scratch" && find . -not -name started | sort)
        [ "$after" = "$before" ] || fail "made files: $(comm -13 <(echo "$before") <(echo "$after"))"
    done <<'CASES'
--help||help
-h||help
--version||version
-platform offscreen -h||help
--help --version||help
--version --help||version
-platform offscreen --version||version
--help -- --version||help
||without a display
-platform xcb||without a display
-- --version||without a display
|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=/nonexistent/wayland-0|on the display "/nonexistent/wayland-0"
CASES

    # Standard output full: the answer is lost, and the status says so.
    arguments='--help >/dev/full'
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help \
        >/dev/full 2>"$scratch/err" || status=$?
    [ "$status" -eq 1 ] || fail "exit status $status"
    [ "$(cat "$scratch/err")" = "orbelle: cannot write standard output: No space left on device" ] ||
        fail "said: $(cat "$scratch/err")"
    rm -f "$scratch/err"
done

program=$built arguments='(all of the above)'
[ -e "$beside" ] && beside_after=true || beside_after=false
[ "$beside_after" = "$beside_before" ] || fail "made $beside"
if $beside_after && [ -n "$(find "$beside" -newer "$scratch/started")" ]; then
    fail "wrote into $beside: $(find "$beside" -newer "$scratch/started")"
fi

# After "--" a --version is Qt's: the window opens and writes its first
# preview, and nothing is printed.
program=$scratch/window/orbelle arguments='-platform offscreen -- --version'
mkdir "$scratch/window"
cp "$built" "$program"
# shellcheck disable=SC2086
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" \
    XDG_CACHE_HOME="$scratch/cache" "$program" $arguments >"$scratch/out" 2>"$scratch/err" &
window=$!
for _ in $(seq 200); do
    [ -e "$scratch/window/_tmp/side4.jpg" ] || ! kill -0 "$window" 2>/dev/null && break
    sleep 0.1
done
if kill -0 "$window" 2>/dev/null; then
    [ -e "$scratch/window/_tmp/side4.jpg" ] || fail "wrote no preview"
    kill "$window"
    wait "$window" 2>/dev/null || true
else
    status=0
    wait "$window" || status=$?
    fail "ended at once, status $status: $(cat "$scratch/err")"
fi
[ ! -s "$scratch/out" ] || fail "printed: $(cat "$scratch/out")"

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "orbelle answered --help and --version with no display and made nothing, said what the window needs, and opened it past --"
