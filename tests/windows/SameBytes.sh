#!/bin/sh
# orbelle-make.exe under Wine writes the same bytes as the Linux build, for a
# table of settings, each into a folder named in a way of Windows' own:
# backslashes, slashes, a name outside ASCII, a bare name in the current
# folder.
#   SameBytes.sh WINDOWS_MAKE LINUX_MAKE WINEPREFIX
set -eu
windows=$1 linux=$2
export WINEPREFIX=$3 WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/linux" "$work/windows"

n=0
# The Windows run's page as typed in each of the four ways, by turns.
windows_page() {
  case $((n % 4)) in
    0) printf 'Z:%s\\%s\\p.html' "$(echo "$work/windows" | tr / '\\')" "$1" ;;
    1) printf 'Z:%s/%s/p.html' "$work/windows" "$1" ;;
    2) printf 'Z:%s\\%s\\größe ñ.html' "$(echo "$work/windows" | tr / '\\')" "$1" ;;
    3) printf 'p.html' ;;
  esac
}
linux_page() {
  case $((n % 4)) in
    2) printf '%s/%s/größe ñ.html' "$work/linux" "$1" ;;
    *) printf '%s/%s/p.html' "$work/linux" "$1" ;;
  esac
}
both() {
  n=$((n + 1))
  mkdir "$work/linux/$n" "$work/windows/$n"
  (cd "$work/linux/$n" && "$linux" "$@" "$(linux_page $n)" >/dev/null)
  (cd "$work/windows/$n" && wine "$windows" "$@" "$(windows_page $n)" >/dev/null)
}

for size in large small; do both --size $size --corner '#336699' --background C03060; done
for size in 4 16 58 116; do
  for density in 1 2; do
    [ $((size * density)) -le 116 ] || continue
    both --size $size --density $density --corner '#336699'
  done
done
for size in large 16; do both --size $size --format png --corner 2040A0; done
for style in hybrid images; do
  for format in png jpeg; do
    both --snippet https://example.com/mail/ --snippet-style $style --format $format --size 16 \
      --border 2 --border-colour '#102030' --round top-left,bottom-right --preview look.html
  done
done
if ! diff -r "$work/linux" "$work/windows"; then
  echo "FAIL: the Windows build wrote other bytes"
  exit 1
fi
echo "PASS: $n runs, $(find "$work/linux" -type f | wc -l) files the same"
