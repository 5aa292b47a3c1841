#!/usr/bin/env bash
# Reads the window over AT-SPI, as a screen reader does: on an X server
# (Xvfb) and a session bus of their own, where the accessibility bus starts
# on demand, with Qt's bridge switched on.
# Usage: run.sh ORBELLE_PROGRAM [CHECKS], where CHECKS is one of the Python
# scripts here (read-window.py unless named). Skips (77) without the AT-SPI
# tools, or without xdotool for checks that press keys.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$1" = --inside ]; then
  # -B: no __pycache__ beside the checks.
  exec /usr/bin/python3 -B "$here/$3" "$2"
fi
checks=${2:-read-window.py}
if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! command -v dbus-run-session >/dev/null ||
   ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || ! command -v xdotool >/dev/null; then
  echo "skipped: needs at-spi2-core, dbus, python3-pyatspi and xdotool"
  exit 77
fi
# A runtime folder of the run's own: the accessibility bus and dconf put
# their sockets and files there, and without one in the user's home
# (~/.cache/at-spi, ~/.cache/dconf) and Qt in /tmp/runtime-USER.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime "$here/../OnOwnDisplay.sh" dbus-run-session -- "$0" --inside "$(realpath "$1")" "$checks"
