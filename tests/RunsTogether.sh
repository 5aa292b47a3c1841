#!/usr/bin/env bash
# Runs that meet in their folders: none waits for ever, and one that has to
# wait says so. Two hundred pairs of runs, each of a pair holding a folder
# that the other writes into too (named for --preview, or reached through
# links at the tile names), all finish; a folder held by another program is
# waited for, said once, and given up after one holder has kept it ten
# seconds, naming the holder; a folder held for the run by the program that
# started it is no wait; a named pipe that takes nothing more fails, naming
# it, instead of holding the run.
set -euo pipefail
make=$1
scratch=$(mktemp -d)
holders=()
cleanup() {
  for pid in "${holders[@]}"; do
    pkill -P "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd "$scratch"
mkdir X Y

# run_pairs FIRST SECOND: 200 of each at once; every one ends, each exit 0.
# Each run waits for all those ahead of it, which under a sanitizer on a
# busy machine takes a minute: a hang is told from that by a longer bound.
run_pairs() {
  local pids=() status=0
  for _ in $(seq 200); do
    timeout 240 $1 >/dev/null 2>>pairs.err & pids+=($!)
    timeout 240 $2 >/dev/null 2>>pairs.err & pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
  [ "$status" -eq 0 ] ||
    fail "a run of \"$1\" or \"$2\" ended with $status (124: it hung), saying: $(grep -v waiting pairs.err | sort -u)"
  rm pairs.err
}
run_pairs "$make --snippet https://x.test/ --preview Y/prev.html X/s.html" \
          "$make --snippet https://x.test/ --preview X/prev.html Y/s.html"
rm -f X/* Y/*
for tile in corner1 side4; do
  ln -s "../Y/$tile-of-x.jpg" "X/$tile.jpg"
  ln -s "../X/$tile-of-y.jpg" "Y/$tile.jpg"
done
run_pairs "$make X/p.html" "$make Y/p.html"
[ -f Y/corner1-of-x.jpg ] && [ -f X/side4-of-y.jpg ] || fail "the links were not followed"

# A folder held by another program: one waiting line, then exit 1 naming it.
mkdir held pipe
# Its output goes elsewhere: a sleep left holding the test's would keep
# the test from ending.
flock held sleep 60 >/dev/null 2>&1 & holders+=($!)
holder=$!
# A named pipe whose reader has stopped reading, its buffer full.
mkfifo pipe/corner1.jpg
sleep 60 <>pipe/corner1.jpg >/dev/null 2>&1 & holders+=($!)
sleep 0.2
head -c 1048576 /dev/zero >pipe/corner1.jpg &
filler=$!
sleep 0.5
kill "$filler" 2>/dev/null || true  # the pipe is full: the rest stays unwritten
# A queue of holders that each keep a folder six seconds: a run behind them
# waits past the bound, which is for one holder, and writes its files.
mkdir queue
flock queue sleep 6 >/dev/null 2>&1 & holders+=($!)
sleep 0.2
flock queue sleep 6 >/dev/null 2>&1 & holders+=($!)
sleep 0.2
"$make" queue/p.html >queue.out 2>queue.err & queued=$!
status=0
"$make" held/p.html >held.out 2>held.err & waiting=$!
"$make" pipe/p.html >pipe.out 2>pipe.err || status=$?
[ "$status" -eq 1 ] || fail "the run into a full pipe ended with $status"
grep -qx "orbelle-make: cannot write $scratch/pipe/corner1.jpg: Nothing has taken its bytes for 10 seconds" pipe.err ||
  fail "the full pipe's message: $(cat pipe.err)"
status=0
wait "$waiting" || status=$?
[ "$status" -eq 1 ] || fail "the run into a held folder ended with $status"
cat >held.expected <<TEXT
orbelle-make: waiting for another run writing into "$scratch/held"
orbelle-make: Cannot create file "$scratch/held/p.html". The folder "$scratch/held" has been held by process $holder (flock) for 10 seconds.
TEXT
diff held.expected held.err || fail "what the waiting run said"
[ -z "$(ls -A held)" ] && [ ! -s held.out ] || fail "the waiting run wrote into the held folder"
wait "$queued" || fail "the run behind a queue of holders: $(cat queue.err)"
[ -f queue/p.html ] && [ "$(cat queue.err)" = "orbelle-make: waiting for another run writing into \"$scratch/queue\"" ] ||
  fail "the run behind a queue of holders said: $(cat queue.err)"

# Held for the run by the program that starts it: no wait at all.
timeout 5 flock X "$make" X/p.html >/dev/null 2>x.err || fail "a run under flock of its own folder did not finish at once"
[ ! -s x.err ] || fail "the run under flock said: $(cat x.err)"
echo PASS
