#!/usr/bin/env bash
# End-to-end test of the click rule in the game program's real window, on a virtual X display: the
# set-up's playing-time dialog answered by OK, then what the hand does next, and whether the
# difficulty dialog that comes up at once still waits (its screen unchanged) or was answered (the
# remark after it). Quick hands must answer nothing there; a player's click once the dialog is
# seen must act, whatever the desktop's double-click time. Prints when the difficulty dialog was
# drawn whole after the first press.
# Usage: clicks_e2e.sh marivane-en data-dir. Exits 77 when the X tools are missing.
set -u
game=$1
data=$2
source "$(dirname "$0")/e2e_display.sh" "xdotool import compare" "$@"
for f in "$data"/*; do ln -s "$f" .; done

# One row a hand. taps: presses on the playing-time dialog's OK, one every pace ms (xdotool's own
# clicks, so the desktop counts them as one multi-click). then: "late" for one more press at the
# same spot 0.25 s after both the difficulty dialog is drawn whole and the last tap, else "-".
# dct: SDL's double-click time in ms ("-" for its own). want: waits or acts.
rows=(
    "12 taps 0.1 s apart|12|100|-|-|waits"
    "10 taps 0.08 s apart|10|80|-|-|waits"
    "6 taps 0.15 s apart|6|150|-|-|waits"
    "a double click, 0.12 s|2|120|-|-|waits"
    "a double click, 0.15 s|2|150|-|-|waits"
    "OK, then OK 0.25 s after the next dialog is drawn whole|1|0|late|-|acts"
    "the same with a double-click time of 1 s|1|0|late|1000|acts"
    "12 taps 0.1 s apart, then a click 0.25 s after the last|12|100|late|-|acts"
    "the same with a double-click time of 1 s|12|100|late|1000|acts"
)

fail() {
    echo "FAIL: $*"
    echo "--- game errors:"; head -20 err
    exit 1
}
ms() { echo $(( $(date +%s%N) / 1000000 )); }
shot() { import -window "$win" "$1" 2> /dev/null; }
differs() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) != 0 ]]; }
stop_game() {
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    pid=
}
# Waits up to 10 s for the window to show what the picture shows.
shows() {
    for _ in $(seq 100); do
        shot now.png
        differs now.png "$1" || return 0
        sleep 0.05
    done
    fail "the window never showed $1"
}
# Starts the game and brings it to the playing-time dialog: a click on the title (which gives the
# window its focus), the space bar, no to loading a game. The first time by the clock, and the
# question and the dialog kept to be waited for after that.
to_playing_time() {  # double-click time or "-"
    if [[ $1 == - ]]; then
        "$game" > out 2> err &
    else
        SDL_MOUSE_DOUBLE_CLICK_TIME=$1 "$game" > out 2> err &
    fi
    pid=$!
    find_window '^Marivane' || fail "no window"
    sleep 1
    read -r wx wy < <(at 160 100)
    xdotool mousemove --window "$win" "$wx" "$wy" click 1
    sleep 0.15
    xdotool key space
    if [[ -f question.png ]]; then shows question.png; else sleep 8; shot question.png; fi
    xdotool key n
    if [[ -f playing_time.png ]]; then shows playing_time.png; else sleep 2; shot playing_time.png; fi
    read -r okx oky < <(at 20 194)
    xdotool mousemove --window "$win" "$okx" "$oky"
    sleep 0.3
}
# Waits up to 3 s for the difficulty dialog to be drawn whole; prints when, in ms.
drawn_whole() {
    for _ in $(seq 60); do
        shot now.png
        differs now.png difficulty.png || { ms; return 0; }
        sleep 0.02
    done
    fail "the difficulty dialog did not come up"
}

# The difficulty dialog as it waits: after one OK and a long pause.
to_playing_time -
xdotool click 1
sleep 2
shot difficulty.png
sleep 1
shot again.png
differs difficulty.png again.png && fail "the difficulty dialog does not stand still"
stop_game

for row in "${rows[@]}"; do
    IFS='|' read -r what taps pace then dct want <<< "$row"
    to_playing_time "$dct"
    first=$(ms)
    xdotool click --repeat "$taps" --delay "$pace" 1 &
    clicker=$!
    up=$(drawn_whole)
    wait "$clicker"
    if [[ $then == late ]]; then
        sleep 0.25
        xdotool click 1
    fi
    sleep 1.5
    kill -0 "$pid" 2> /dev/null || fail "$what: the game ended"
    rm -f after.png
    shot after.png
    if differs after.png difficulty.png; then got=acts; else got=waits; fi
    echo "$what: the difficulty dialog drawn whole $((up - first)) ms after the first press; it $got"
    [[ $got == "$want" ]] || fail "$what: the difficulty dialog $got, it should have $( [[ $want == waits ]] && echo waited || echo been answered)"
    stop_game
done
echo "clicks end to end: all checks passed"
