#!/bin/sh
# The campaign report played by several worker processes lists the same jobs, in the same
# order, with the same results as a serial run (levels across a restaurant's border).
tool="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
"$tool" --quiet --levels 20-21 --workers 1 --out "$dir/serial.csv" >/dev/null 2>&1; serial=$?
"$tool" --quiet --levels 20-21 --workers 2 --out "$dir/workers.csv" >/dev/null 2>&1; workers=$?
fail=0
if [ "$serial" -ne "$workers" ]; then echo "FAIL: exit status $serial serially, $workers with workers"; fail=1; fi
# The summary line carries the wall time; the job lines must match exactly.
grep -v '^#' "$dir/serial.csv" >"$dir/serial.jobs"
grep -v '^#' "$dir/workers.csv" >"$dir/workers.jobs"
if [ "$(wc -l <"$dir/serial.jobs")" -ne 7 ]; then echo "FAIL: the serial report has not 6 jobs"; cat "$dir/serial.jobs"; fail=1; fi
if ! diff "$dir/serial.jobs" "$dir/workers.jobs"; then echo "FAIL: the reports differ"; fail=1; fi
[ $fail -eq 0 ] && echo "same report"
rm -rf "$dir"
exit $fail
