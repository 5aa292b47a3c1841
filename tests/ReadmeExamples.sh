#!/bin/sh
# Runs the README's examples as a reader would, right after the set-up
# command: every fenced block whose info string is `sh`, each in a fresh copy
# of the source tree whose build/ is the build under test, under `sh -e`, so
# that any command of a block that fails fails the test.
#
# Blocks that are shown but not run carry another info string:
#   text     a synopsis or output, not a command;
#   console  a command a test cannot run: installing into the home folder,
#            starting the window (needs a desktop), a fuzz search of ten
#            minutes, figures that need Chromium, a benchmark run of minutes.
# A fence without an info string, or one marked bash or shell, fails the test,
# so that no example leaves it unnoticed.
#
# Usage: ReadmeExamples.sh SOURCE_DIR BUILD_DIR
set -eu
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Numbered block files blocks/1.sh, blocks/2.sh ... and, for each, the README
# line its fence opens on.
mkdir "$scratch/blocks"
awk -v out="$scratch/blocks" '
    /^```/ {
        if (inside) { inside = 0; next }
        inside = 1
        info = substr($0, 4)
        sub(/[ \t].*$/, "", info)
        if (info == "" || info == "bash" || info == "shell") {
            printf "README.md:%d: a fenced block needs the info string sh (run by this test), console or text\n", NR > "/dev/stderr"
            bad = 1
        }
        running = (info == "sh")
        if (running) {
            blocks++
            file = out "/" blocks ".sh"
            printf "" > file
            print NR > (out "/" blocks ".line")
        }
        next
    }
    inside && running { print > file }
    END { exit bad }
' "$source_dir/README.md"

count=$(find "$scratch/blocks" -name '*.sh' | wc -l)
if [ "$count" -eq 0 ]; then
    echo "README.md has no block marked sh: has the marker changed?" >&2
    exit 1
fi

# The tree as a fresh clone has it, without builds or history.
mkdir "$scratch/tree"
(cd "$source_dir" && tar -cf - --exclude='./build*' --exclude=./.git .) | (cd "$scratch/tree" && tar -xf -)

failed=0
n=1
while [ "$n" -le "$count" ]; do
    line=$(cat "$scratch/blocks/$n.line")
    run="$scratch/run$n"
    cp -a "$scratch/tree" "$run"
    ln -s "$build_dir" "$run/build"
    mkdir "$run/.home"
    echo "--- README.md:$line"
    cat "$scratch/blocks/$n.sh"
    if (cd "$run" && HOME="$run/.home" sh -e "$scratch/blocks/$n.sh"); then
        :
    else
        echo "README.md:$line: the example failed" >&2
        failed=1
    fi
    n=$((n + 1))
done
exit "$failed"
