#!/usr/bin/env bash
# Ends the Wine server of the prefix PREFIX and removes the folder it kept
# its socket and lock in, which it leaves behind. Debian's Wine makes that
# folder in the temporary folder, as wine-XXXXXX/server-DEVICE-INODE, where
# the prefix's file "wineserver" keeps the wine-XXXXXX part; copies of a
# prefix share that part, removed with the last of its server folders.
#   EndWineServer.sh PREFIX
set -euo pipefail
prefix=$1
[ -d "$prefix" ] || exit 0
export WINEPREFIX=$prefix WINEDEBUG=-all
timeout 30 wineserver -k 2>/dev/null || true
server=server-$(printf '%x-%x' "0x$(stat -c %D "$prefix")" "$(stat -c %i "$prefix")")
name=$(cat "$prefix/wineserver" 2>/dev/null || true)
if [[ $name =~ ^wine-[A-Za-z0-9]{6}$ ]]; then
  parent=${TMPDIR:-/tmp}/$name
  rm -rf "${parent:?}/$server"
  rmdir "$parent" 2>/dev/null || true
fi
# Where the user has a runtime folder, Wine's own build puts it there.
rm -rf "/run/user/$(id -u)/wine/$server"
