#!/bin/sh
# Energy 2 with its countdown running, the program ended by SIGTERM: the next start still has
# energy 2 and the countdown, not a full bar.
prog="$1"; dir="$2"; scenarios="$3"
rm -rf "$dir"
"$prog" --headless --data-dir "$dir" --script "$scenarios/energy_two_of_five.txt" >/dev/null || { echo "FAIL: setup"; exit 1; }
"$prog" --headless --data-dir "$dir" --scene "Main Menu" >/dev/null 2>&1 &
pid=$!
sleep 3
kill -TERM $pid
wait $pid
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: SIGTERM ended the program with status $status"; exit 1; }
"$prog" --headless --data-dir "$dir" --script "$scenarios/energy_countdown_after_restart.txt"
status=$?
rm -rf "$dir"
exit $status
