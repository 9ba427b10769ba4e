#!/bin/sh
# Options outside the level table (or malformed) are refused with exit status 2 and a line
# saying why, before anything is saved.
prog="$1"; dir="$2"
rm -rf "$dir"
fail=0
check() {
    want="$1"; shift
    out=$("$prog" --headless --data-dir "$dir" "$@" --screenshot "$dir-shot.png" 2>&1)
    status=$?
    if [ "$status" -ne 2 ]; then echo "FAIL: $* exited $status, not 2"; fail=1; fi
    case "$out" in
        *"$want"*) ;;
        *) echo "FAIL: $* did not say \"$want\": $out"; fail=1 ;;
    esac
}
check "the game has levels 1 to" --level 999
check "the game has levels 1 to" --level 2147483647
check "has jobs 1 to" --level 1 --job 99
check "--job needs --level" --job 2
check "usage" --level 0
check "usage" --level -3
check "usage" --level 12abc
check "usage" --job
if [ -e "$dir/prefs.sqlite" ]; then echo "FAIL: a refused start opened the store"; fail=1; fi
[ $fail -eq 0 ] && echo "all refused"
rm -rf "$dir" "$dir-shot.png"
exit $fail
