#!/usr/bin/env bash
# Runs scripts/setup, and scripts/run through it, as an ordinary user while
# packages are missing: where sudo is absent or cannot be used without a
# password, each names the missing packages in one apt-get line and exits 1
# before building anything; where sudo serves, setup installs them through
# it. dpkg-query and sudo are stand-ins, so nothing is installed. Needs root
# to create the user; skipped (exit 77) otherwise.
#   SetupAsUser.sh SOURCE_FOLDER
set -euo pipefail
source_folder=$(cd "$1" && pwd)
. "$(dirname "$0")/OrdinaryUser.sh" orbelle-test-setup
fail() { echo "FAIL: $*"; exit 1; }

# A copy of the scripts, in a checkout the user may enter but not write.
checkout=$scratch/checkout
mkdir -p "$checkout/scripts"
cp "$source_folder"/scripts/{setup,build,run} "$checkout/scripts/"
chmod -R a+rX "$checkout"

# Stand-ins: dpkg-query knows every package as installed but those in
# $scratch/missing; one sudo asks for a password it cannot get, another
# runs nothing and writes down what it was asked to run.
missing=(cmake qt6-base-dev)
printf '%s\n' "${missing[@]}" >"$scratch/missing"
mkdir -p "$scratch/fake/none" "$scratch/fake/refusing" "$scratch/fake/serving"
cat >"$scratch/fake/dpkg-query" <<FAKE
#!/bin/sh
for package; do :; done
grep -qx "\$package" "$scratch/missing" && exit 1
printf 'install ok installed'
FAKE
cat >"$scratch/fake/refusing/sudo" <<'FAKE'
#!/bin/sh
echo "sudo: a password is required" >&2
exit 1
FAKE
touch "$scratch/sudo.log" && chown "$user" "$scratch/sudo.log"
cat >"$scratch/fake/serving/sudo" <<FAKE
#!/bin/sh
[ "\$*" = "-n true" ] || echo "\$*" >>"$scratch/sudo.log"
FAKE
chmod -R a+rx "$scratch/fake"

# as_user SUDO COMMAND...: runs COMMAND in the checkout as the user, with
# the stand-in dpkg-query and the sudo named (none: no sudo but the
# system's, which does not serve this user); its output in $scratch/output.
as_user() {
  local sudo=$1
  shift
  (cd "$checkout" && runuser -u "$user" -- env \
     PATH="$scratch/fake/$sudo:$scratch/fake:/usr/sbin:/usr/bin:/sbin:/bin" \
     HOME="$scratch" QT_QPA_PLATFORM=offscreen "$@") >"$scratch/output" 2>&1
}
install_line="  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"

#  sudo      command
cases=(
  "none     scripts/setup run"
  "refusing scripts/setup run"
  "refusing scripts/setup"
  "none     scripts/run"
  "refusing scripts/run"
)
for case in "${cases[@]}"; do
  read -r sudo command <<<"$case"
  # shellcheck disable=SC2086
  if as_user "$sudo" $command; then fail "$case: succeeded"; fi
  grep -qxF "$install_line" "$scratch/output" || fail "$case: no install line in: $(cat "$scratch/output")"
  if grep -q "password is required" "$scratch/output"; then fail "$case: sudo's refusal shown"; fi
  [ ! -e "$checkout/build" ] || fail "$case: built anyway"
done

# A sudo that serves installs the missing packages, and only those.
as_user serving scripts/setup run || fail "with sudo: $(cat "$scratch/output")"
grep -q "apt-get .* install -y --no-install-recommends ${missing[*]}\$" "$scratch/sudo.log" ||
  fail "with sudo, ran: $(cat "$scratch/sudo.log")"
echo "PASS"
