#!/usr/bin/env bash
# Links in a sticky folder that everyone may write, as /tmp is, with two real
# users. An ordinary user makes the page, and then a tile, a link to a file
# of root's; root's run there is refused naming the link, before anything is
# written, and root's file stays as it was. The user's own link there is
# followed when the user runs it, as the kernel would follow it. Needs root
# to create the user; skipped (exit 77) otherwise.
set -euo pipefail
. "$(dirname "$0")/OrdinaryUser.sh" orbelle-test-linker
make=$(runnable_copy "$1")

as_user() { runuser -u "$user" -- "$@"; }
fail() { echo "FAIL: $*"; exit 1; }
no_leftovers() { [ -z "$(find "$scratch" -name '.orbelle-unfinished-*')" ] || fail "an unfinished file was left"; }

shared=$scratch/shared
mkdir -m 1777 "$shared"
echo "root's own" >"$scratch/roots.txt"

# Another user's link as the page, then as a tile: refused, naming it.
for name in p.html corner1.jpg; do
  as_user ln -s "$scratch/roots.txt" "$shared/$name"
  if "$make" "$shared/p.html" >"$scratch/out" 2>"$scratch/err"; then fail "root's run followed the link at $name"; fi
  grep -qx "orbelle-make: Cannot create file \"$shared/$name\". It is another user's link in a folder that everyone may write, which is not followed." "$scratch/err" ||
    fail "message: $(cat "$scratch/err")"
  [ "$(cat "$scratch/roots.txt")" = "root's own" ] || fail "root's file changed through $name"
  [ -L "$shared/$name" ] || fail "the link at $name went"
  [ "$(ls "$shared")" = "$name" ] || fail "written beside the link at $name: $(ls "$shared")"
  no_leftovers
  rm "$shared/$name"
done

# The user's own link, in the same folder, into a folder of the user's.
mine=$scratch/mine
mkdir "$mine" && chown "$user" "$mine"
as_user ln -s "$mine/page.html" "$shared/own.html"
as_user "$make" --format png "$shared/own.html" >/dev/null
[ -L "$shared/own.html" ] || fail "the user's own link went"
grep -q corner1.png "$mine/page.html" || fail "the page did not land where the user's link leads"
no_leftovers
echo "PASS"
