#!/usr/bin/env bash
# Reads the window over AT-SPI, as a screen reader does: on an X server
# (Xvfb) and a session bus of their own, where the accessibility bus starts
# on demand, with Qt's bridge switched on.
# Usage: run.sh ORBELLE_PROGRAM. Skips (77) without the AT-SPI tools.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$1" = --inside ]; then
  exec /usr/bin/python3 "$here/read-window.py" "$2"
fi
if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! command -v dbus-run-session >/dev/null ||
   ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "skipped: needs at-spi2-core, dbus and python3-pyatspi"
  exit 77
fi
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  dbus-run-session -- "$0" --inside "$(realpath "$1")"
