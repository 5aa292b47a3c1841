# Sourced by the tests that run a program as an ordinary user:
#   . OrdinaryUser.sh NAME [OTHER]
# skips the test (exit 77) unless run as root, creates the user NAME ($user),
# and OTHER ($other) if given, unless there is one, and makes $scratch, a
# folder everyone may read, which is removed on exit together with the users
# it created and what they left in the temporary folder. The test goes on in
# $scratch, so that what the user runs starts in a folder the user may enter
# wherever the build lies.
[ "$(id -u)" -eq 0 ] || { echo "needs root to run as another user"; exit 77; }
user=$1
other=${2:-}
created_users=()
for name in "$user" $other; do
  if ! id "$name" >/dev/null 2>&1; then
    useradd --no-create-home --shell /usr/sbin/nologin "$name"
    created_users+=("$name")
  fi
done
scratch=$(mktemp -d)
# A user made here owns nothing in the temporary folder but what the test's
# runs left there, such as the runtime folder Qt makes where
# XDG_RUNTIME_DIR is unset (runtime-NAME).
cleanup() {
  rm -rf "$scratch"
  for name in "${created_users[@]}"; do
    find /tmp "${TMPDIR:-/tmp}" -mindepth 1 -maxdepth 1 -user "$name" -exec rm -rf {} +
    userdel "$name"
  done
}
trap cleanup EXIT
chmod 755 "$scratch"
# Where even the temporary folder lies inside one the user cannot enter
# (TMPDIR under /root), there is nowhere to put what the user runs.
if ! runuser -u "$user" -- test -x "$scratch"; then
  echo "$user cannot enter the temporary folder $scratch, so nothing can be run as $user"
  exit 77
fi
cd "$scratch"

# runnable_copy PROGRAM: prints the path of a copy of PROGRAM that the user
# may run, in a folder of root's that the user may enter but not write. The
# build itself may lie where only root can enter, as a checkout under /root.
runnable_copy() {
  local folder=$scratch/bin
  mkdir -p -m 755 "$folder"
  cp "$1" "$folder/"
  echo "$folder/$(basename "$1")"
}
