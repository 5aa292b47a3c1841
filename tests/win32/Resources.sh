#!/bin/sh
# What Explorer, the taskbar and a file's properties show of orbelle.exe,
# read from its resources as windres reads them back: the worker's icon at
# 16, 40 and 48 pixels, the version information with the product's name,
# version and licence, a manifest that declares the DPI awareness and the
# common controls, and a window program that opens no console.
#   Resources.sh ORBELLE.EXE VERSION
set -eu
exe=$1 version=$2
fail() { echo "FAIL: $*"; exit 1; }
rc=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)
has() { printf '%s\n' "$rc" | grep -qF -- "$1" || fail "$2"; }

has '"\020\020\000\000", 1, 32' "no 16 x 16 icon"
has '"\050\050\000\000", 1, 32' "no 40 x 40 icon"
has '"\060\060\000\000", 1, 32' "no 48 x 48 icon"
has 'VALUE "ProductName", "Orbelle"' "no product name"
has "VALUE \"ProductVersion\", \"$version\"" "not version $version"
has 'VALUE "LegalCopyright", "Copyright (C) ' "no copyright"
has '. MIT License"' "the licence is not named"
has 'dpiAware' "the manifest declares no DPI awareness"
has 'Microsoft.Windows.Common-Controls' "the manifest asks for no common controls"
x86_64-w64-mingw32-objdump -p "$exe" | grep -q 'Subsystem.*(Windows GUI)' || fail "it would open a console"
echo "PASS: orbelle.exe's icon, version, manifest and subsystem"
