#!/usr/bin/env bash
# The screens tool ends a screen whose script is broken: at once, with status 1 and a message naming
# the screen and what the game waits on, instead of spinning until the test's timeout.
# Usage: watchdog_test.sh <screens program> <output dir>
set -u
export MARIVANE_SCREENS_FAULTY=1
failed=0
while IFS='|' read -r screen expected; do
    out=$(timeout 20 "$1" "$2" "$screen" 2>&1)
    status=$?
    if (( status != 1 )); then echo "FAIL: $screen: status $status, not 1"; failed=1; fi
    if ! grep -q "^screens: $screen: $expected" <<< "$out"; then
        echo "FAIL: $screen: no message like: $expected"; echo "$out"; failed=1
    fi
done << 'CASES'
letter_unanswered|its script left the game waiting: .* the game still waits on a letter
harbour_menu_not_left|its script left the game waiting: .* the game still waits on a screen of buttons
harbour_menu_left_early|the screen ended with 1 step of its script left
CASES
exit $failed
