#!/usr/bin/env bash
# A replaced file keeps what guarded it: a page readable by its group alone
# and writable by one named user, a tile with an attribute of its own, both
# in a folder whose default ACL new files inherit, and a tile that had no
# ACL there: after a run each has the same ACL and attributes as before,
# and new content.
set -euo pipefail
make=$1
command -v setfacl >/dev/null && command -v setfattr >/dev/null || { echo "needs setfacl and setfattr (Debian: acl, attr)"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
guards() { (cd "$scratch/site" && getfacl -c p.html side1.jpg corner1.jpg && getfattr -d p.html side1.jpg); }

mkdir "$scratch/site"
"$make" "$scratch/site/p.html" >/dev/null
cd "$scratch/site"
chmod 640 p.html
setfacl -m u:nobody:rw p.html
setfattr -n user.note -v "the page of the spring sale" p.html
setfattr -n user.origin -v drawn side1.jpg
setfacl -d -m u:nobody:rwx .
before=$(guards)
old=$(md5sum p.html side1.jpg corner1.jpg)
"$make" --corner '#C03060' "$scratch/site/p.html" >/dev/null
[ "$(guards)" = "$before" ] || fail "what guarded the files changed: $(diff <(echo "$before") <(guards))"
[ "$(md5sum p.html side1.jpg corner1.jpg)" != "$old" ] || fail "the files were not replaced"
# A new file takes the folder's default ACL, as the system gives it.
"$make" "$scratch/site/new.html" >/dev/null
getfacl -c new.html | grep -qx "user:nobody:rwx.*" || fail "a new page did not inherit the folder's ACL"
echo PASS
