#!/usr/bin/env bash
# Runs the window program with --help and --version as from a terminal with
# no display at all: each must answer on standard output and exit 0 without
# opening a window or making a working folder, beside the program or in the
# cache. It runs where it was built, and as a copy in a folder of its own,
# where anything made beside it is seen whatever the build folder holds.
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
    # arguments | what is printed: "help" or "version"
    while IFS='|' read -r arguments answer; do
        status=0
        # shellcheck disable=SC2086 # the arguments are split as a shell would
        (cd "$scratch/work" &&
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home" \
                XDG_CACHE_HOME="$scratch/cache" "$program" $arguments \
                >"$scratch/out" 2>"$scratch/err") || status=$?
        out=$(cat "$scratch/out")
        [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$scratch/err")"
        [ ! -s "$scratch/err" ] || fail "wrote on standard error: $(cat "$scratch/err")"
        case $answer in
            help)
                [[ $out == "Usage: orbelle "* ]] || fail "printed no usage: $out"
                [[ $out == *$'\n  --help '* && $out == *$'\n  --version '* ]] ||
                    fail "the usage names not both options: $out"
                ;;
            version)
                [ "$out" = "$version_text" ] || fail "printed: $out" ;;
        esac
        rm -f "$scratch/out" "$scratch/err"
        after=$(cd "$scratch" && find . -not -name started | sort)
        [ "$after" = "$before" ] || fail "made files: $(comm -13 <(echo "$before") <(echo "$after"))"
    done <<'CASES'
--help|help
--version|version
--help --version|help
--version --help|version
-platform offscreen --version|version
--help -- --version|help
CASES

    # Standard output full: the answer is lost, and the status says so.
    arguments='--help >/dev/full'
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help \
        >/dev/full 2>"$scratch/err" || status=$?
    [ "$status" -eq 1 ] || fail "exit status $status"
    [ "$(cat "$scratch/err")" = "orbelle: cannot write to standard output." ] ||
        fail "said: $(cat "$scratch/err")"
    rm -f "$scratch/err"
done

program=$built arguments='(all of the above)'
[ -e "$beside" ] && beside_after=true || beside_after=false
[ "$beside_after" = "$beside_before" ] || fail "made $beside"
if $beside_after && [ -n "$(find "$beside" -newer "$scratch/started")" ]; then
    fail "wrote into $beside: $(find "$beside" -newer "$scratch/started")"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "orbelle answered --help and --version with no display and made nothing"
