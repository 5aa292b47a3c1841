#!/usr/bin/env bash
# Runs the window's working-folder test as an ordinary user, from a folder
# that user cannot write, as for a copy (not an install) shared by all: once with
# no "_tmp" there, once with one that belongs to root, and once with one of
# the user's own that holds a tile of root's. Needs root to create the user;
# skipped (exit 77) otherwise.
set -euo pipefail
. "$(dirname "$0")/../OrdinaryUser.sh" orbelle-test-user
program=$(runnable_copy "$1")
program_folder=$(dirname "$program")

run_as_user() {
  local home=$scratch/home-$1
  mkdir -m 700 "$home"
  chown "$user" "$home"
  (cd "$home" && runuser -u "$user" -- env -u XDG_CACHE_HOME HOME="$home" \
     QT_QPA_PLATFORM=offscreen "$program" folderBesideTheProgramThatThisUserCannotWrite) |
    tee "$scratch/output"
  # A skip would pass without checking anything.
  grep -q '^PASS   : WorkingFolderTest::folderBesideTheProgramThatThisUserCannotWrite()' \
    "$scratch/output"
}

run_as_user nothing-beside
mkdir -m 755 "$program_folder/_tmp"
run_as_user root-folder-beside
chown "$user" "$program_folder/_tmp"
echo "left by root" >"$program_folder/_tmp/corner1.jpg"
chmod 644 "$program_folder/_tmp/corner1.jpg"
run_as_user tile-of-root-beside
