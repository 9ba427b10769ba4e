#!/bin/sh
# Temporaries of saves killed mid-write are removed at the next start; other files stay.
prog="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
touch "$dir/.CookingAchievements.json.tmp-999999-0" "$dir/.prefs.json.tmp-12-7" "$dir/.write-probe-4242" \
      "$dir/.notes.tmp-x" "$dir/keep.txt"
"$prog" --headless --data-dir "$dir" --screenshot "$dir.png" >/dev/null 2>&1 || { echo "FAIL: the start failed"; exit 1; }
fail=0
for f in .CookingAchievements.json.tmp-999999-0 .prefs.json.tmp-12-7 .write-probe-4242; do
    [ -e "$dir/$f" ] && { echo "FAIL: $f stayed"; fail=1; }
done
for f in .notes.tmp-x keep.txt; do
    [ -e "$dir/$f" ] || { echo "FAIL: $f was removed"; fail=1; }
done
[ $fail -eq 0 ] && echo "stale temporaries removed"
rm -rf "$dir" "$dir.png"
exit $fail
