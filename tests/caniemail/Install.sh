#!/bin/sh
# Installs the caniemail data at the version package-lock.json pins into
# DEST, once: a later run with the same lock file finds it there.
# Usage: Install.sh DEST
# Exits 77 (skipped) when there is no Node.js or npm.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
dest=$1
for tool in node npm; do
  command -v "$tool" >/dev/null 2>&1 || { echo "no $tool: skipped"; exit 77; }
done
data=$dest/node_modules/caniemail/data/caniemail.json
if [ -s "$data" ] && cmp -s "$here/package-lock.json" "$dest/package-lock.json"; then
  echo "caniemail data already in $dest"
  exit 0
fi
mkdir -p "$dest"
cp "$here/package.json" "$here/package-lock.json" "$dest/"
# The package asks for a newer Node.js than Debian 12's only for its own
# code; the check reads its data file alone.
# Where the registry cannot be reached, npm's pages of retries and stack say
# no more than one line does. Its cache and logs go beside the data, not
# into the user's home.
if ! (cd "$dest" && npm ci --cache "$dest/npm-cache" --ignore-scripts --no-audit --no-fund --loglevel=error) \
  >"$dest/npm.log" 2>&1; then
  if npm ping --cache "$dest/npm-cache" --fetch-retries=0 >/dev/null 2>&1; then
    cat "$dest/npm.log" >&2
  else
    echo "cannot reach the npm registry $(npm config get registry) to install the caniemail data" >&2
  fi
  exit 1
fi
[ -s "$data" ] || { echo "no $data after npm ci" >&2; exit 1; }
echo "caniemail $(node -p "require('$dest/node_modules/caniemail/package.json').version") in $dest"
