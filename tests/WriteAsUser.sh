#!/usr/bin/env bash
# Runs orbelle-make as an ordinary user where it may not replace a file: a
# read-only tile of the user's own, and a folder of root's that holds a page
# the user may write. Each run exits 1 naming the file and leaves every file
# as it was, with nothing beside it; a page of the user's own with its own
# permissions keeps them when replaced. Needs root to create the user;
# skipped (exit 77) otherwise.
set -euo pipefail
. "$(dirname "$0")/OrdinaryUser.sh" orbelle-test-writer
make=$(runnable_copy "$1")

as_user() { runuser -u "$user" -- "$make" "$@"; }
listing() { (cd "$1" && ls -la --time-style=+ . && md5sum ./*); }
fail() { echo "FAIL: $*"; exit 1; }

# The user's own folder and tiles, one of them made read-only.
own=$scratch/own
mkdir "$own" && chown "$user" "$own"
as_user "$own/page.html" >/dev/null
chmod 444 "$own/side2.jpg"
cp -a "$own" "$scratch/own-before"
if as_user --corner '#C03060' "$own/page.html" >/dev/null 2>"$scratch/err"; then fail "read-only tile replaced"; fi
grep -qx "orbelle-make: Cannot create file \"$own/side2.jpg\". Permission denied." "$scratch/err" ||
  fail "message: $(cat "$scratch/err")"
# The tiles before side2 are new; side2 and everything after it are as they were.
for file in side2.jpg side3.jpg side4.jpg page.html; do
  cmp -s "$own/$file" "$scratch/own-before/$file" || fail "$file changed"
done
cmp -s "$own/side1.jpg" "$scratch/own-before/side1.jpg" && fail "side1.jpg not replaced"
[ "$(stat -c %a "$own/side2.jpg")" = 444 ] || fail "side2.jpg's permissions changed"
[ -z "$(find "$own" -name '.orbelle-unfinished-*')" ] || fail "a file was left beside the tiles"

# Root's folder with a page the user may write: it may not be replaced.
roots=$scratch/roots
mkdir -m 755 "$roots"
"$make" "$roots/page.html" >/dev/null
chmod 666 "$roots"/*
before=$(listing "$roots")
if as_user "$roots/page.html" >/dev/null 2>"$scratch/err"; then fail "file in root's folder replaced"; fi
grep -qx "orbelle-make: Cannot create file \"$roots/corner1.jpg\". Permission denied." "$scratch/err" ||
  fail "message: $(cat "$scratch/err")"
[ "$(listing "$roots")" = "$before" ] || fail "root's folder changed"

# A folder of root's that the user may write and enter but not list takes
# the user's files, unlocked.
dropbox=$scratch/dropbox
mkdir -m 733 "$dropbox"
as_user "$dropbox/page.html" >/dev/null 2>"$scratch/err" || fail "into a folder that cannot be listed: $(cat "$scratch/err")"
[ -f "$dropbox/page.html" ] && [ -f "$dropbox/side4.jpg" ] || fail "the files did not land in the folder that cannot be listed"

# A page of the user's own, readable only by them, stays so when replaced.
chmod 644 "$own/side2.jpg"
chmod 600 "$own/page.html"
as_user --corner '#336699' "$own/page.html" >/dev/null
[ "$(stat -c '%a %U' "$own/page.html")" = "600 $user" ] || fail "page's permissions: $(stat -c '%a %U' "$own/page.html")"
echo "PASS"
