# Sourced by the tests that run a program as an ordinary user:
#   . OrdinaryUser.sh NAME
# skips the test (exit 77) unless run as root, creates the user NAME unless
# there is one, and makes $scratch, a folder everyone may read, which is
# removed on exit together with a user it created.
[ "$(id -u)" -eq 0 ] || { echo "needs root to run as another user"; exit 77; }
user=$1
created_user=false
if ! id "$user" >/dev/null 2>&1; then
  useradd --no-create-home --shell /usr/sbin/nologin "$user"
  created_user=true
fi
scratch=$(mktemp -d)
cleanup() {
  rm -rf "$scratch"
  if $created_user; then userdel "$user"; fi
}
trap cleanup EXIT
chmod 755 "$scratch"
