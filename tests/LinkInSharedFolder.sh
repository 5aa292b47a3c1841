#!/usr/bin/env bash
# Links in a sticky folder that everyone may write, as /tmp is, with real
# users. An ordinary user makes the page, and then a tile, a link to a file
# of root's; root's run there is refused naming the link, before anything is
# written, and root's file stays as it was. So is a link that stands for a
# folder on the way to the page, at any depth, whoever runs, and a link
# raced against a folder never leads a run's files elsewhere. The user's own
# link, and one of the folder's owner, are followed, as the kernel would
# follow them. Needs root to create the users; skipped (exit 77) otherwise.
set -euo pipefail
. "$(dirname "$0")/OrdinaryUser.sh" orbelle-test-linker orbelle-test-runner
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

# refused RUNNER PAGE LINK: the run of RUNNER ("root" or a user) into PAGE
# is refused naming LINK, and writes nothing anywhere.
private=$scratch/private
mkdir -m 777 "$private"
refused() {
  local run=("$make" "$2")
  [ "$1" = root ] || run=(runuser -u "$1" -- "${run[@]}")
  if "${run[@]}" >"$scratch/out" 2>"$scratch/err"; then fail "$1's run followed the link $3"; fi
  grep -qx "orbelle-make: Cannot create file \"$2\". \"$3\" is another user's link in a folder that everyone may write, which is not followed." "$scratch/err" ||
    fail "message: $(cat "$scratch/err")"
  [ -z "$(ls -A "$private")" ] || fail "written through the link $3"
  no_leftovers
}
# Another user's link as a folder: at the first level below the shared
# folder, and below a second shared folder in it, reached directly or
# through a link of root's own.
as_user ln -s "$private" "$shared/site"
mkdir -m 1777 "$shared/inner"
as_user ln -s "$private" "$shared/inner/site"
ln -s "$shared/inner" "$scratch/way"
for runner in root "$other"; do
  refused "$runner" "$shared/site/p.html" "$shared/site"
  refused "$runner" "$shared/inner/site/p.html" "$shared/inner/site"
  refused "$runner" "$scratch/way/site/p.html" "$scratch/way/site"
done
rm "$shared/site" "$shared/inner/site"

# A shared folder's owner's link is followed by everyone else.
box=$scratch/box
mkdir -m 1777 "$box" && chown "$user" "$box"
as_user ln -s "$private" "$box/site"
runuser -u "$other" -- "$make" "$box/site/p.html" >/dev/null
"$make" --format png "$box/site/p.html" >/dev/null
[ -f "$private/p.html" ] && [ -f "$private/corner1.png" ] || fail "the folder owner's link was not followed"
rm -f "$private"/*

# A folder raced against a link to root's folder while root's runs go on:
# a run may fail or write into the folder, never through the link. Each step
# may fail while a run writes into the folder; the racer goes on regardless.
as_user sh -c 'cd "$1" && until [ -e "$3" ]; do
    mkdir site; rm -rf site; ln -s "$2" site; rm -f site
  done 2>/dev/null; true' race "$shared" "$private" "$scratch/stop" &
racer=$!
for _ in $(seq 300); do "$make" "$shared/site/p.html" >/dev/null 2>&1 || true; done
touch "$scratch/stop"
wait "$racer"
[ -z "$(ls -A "$private")" ] || fail "a raced run wrote through the link: $(ls "$private")"
echo "PASS"
