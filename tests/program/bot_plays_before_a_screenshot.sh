#!/bin/sh
# `--bot` plays the frames before a headless screenshot: the kitchen it leaves differs from
# the one nobody touched.
prog="$1"; dir="$2"
rm -rf "$dir" "$dir-idle"
"$prog" --headless --data-dir "$dir" --level 1 --job 1 --bot --frames 600 --screenshot "$dir.png" >/dev/null 2>&1 ||
    { echo "FAIL: the bot's run failed"; exit 1; }
"$prog" --headless --data-dir "$dir-idle" --level 1 --job 1 --frames 600 --screenshot "$dir-idle.png" >/dev/null 2>&1 ||
    { echo "FAIL: the idle run failed"; exit 1; }
if cmp -s "$dir.png" "$dir-idle.png"; then
    echo "FAIL: with --bot the screenshot shows an untouched kitchen"; exit 1
fi
echo "the bot played before the screenshot"
rm -rf "$dir" "$dir-idle" "$dir.png" "$dir-idle.png"
