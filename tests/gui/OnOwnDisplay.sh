#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1280 x 1024 at 24 bits).
# The server chooses a free display number itself and writes it once it is
# ready (-displayfd), so tests started side by side (ctest -j) never meet on
# one display. xvfb-run --auto-servernum instead picks the first number
# without a lock file and starts the server later, and two runs can pick the
# same one: the second server then fails and its test "could not connect to
# display".
#   OnOwnDisplay.sh COMMAND [ARGUMENT]...
set -euo pipefail
scratch=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# -noreset: by default the server starts afresh whenever its last client
# leaves, and a client that connects meanwhile (the next program a test
# starts) is turned away, "cannot open display".
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/log" &
server=$!
for _ in $(seq 300); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$scratch/log" >&2
    exit 1
fi
display=:$(head -n 1 "$scratch/display")
status=0
DISPLAY=$display "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "The X server $display said:" >&2
    cat "$scratch/log" >&2
fi
exit "$status"
