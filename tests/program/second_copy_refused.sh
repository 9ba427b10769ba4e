#!/bin/sh
# A second copy of the game on the same data folder says so and exits without touching it;
# the first one goes on and ends normally on SIGTERM.
prog="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
"$prog" --headless --data-dir "$dir" >"$dir.first.log" 2>&1 &
first=$!
i=0
while [ ! -e "$dir/prefs.sqlite" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
sleep 1
before=$(ls -l --time-style=+%s.%N "$dir" | grep -v prefs.sqlite | md5sum)
out=$("$prog" --headless --data-dir "$dir" --screenshot "$dir.png" 2>&1)
status=$?
after=$(ls -l --time-style=+%s.%N "$dir" | grep -v prefs.sqlite | md5sum)
kill -TERM $first
wait $first
firstStatus=$?
fail=0
[ "$status" -eq 3 ] || { echo "FAIL: the second copy exited $status, not 3"; fail=1; }
case "$out" in *"another copy of the game is running"*) ;; *) echo "FAIL: the second copy said: $out"; fail=1 ;; esac
[ -e "$dir.png" ] && { echo "FAIL: the second copy ran"; fail=1; }
[ "$before" = "$after" ] || { echo "FAIL: the second copy changed the data folder"; fail=1; }
[ "$firstStatus" -eq 0 ] || { echo "FAIL: the first copy exited $firstStatus on SIGTERM"; fail=1; }
[ $fail -eq 0 ] && echo "second copy refused"
rm -rf "$dir" "$dir.png" "$dir.first.log"
exit $fail
