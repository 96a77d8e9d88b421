#!/usr/bin/env bash
# End-to-end test of the game program in a real window on a virtual X display, played as a person
# with a quick hand would play it, with the keyboard and the pointer: the intro skipped by a click and
# the space bar, a saved game loaded at the start by typing its ten-letter name 12 ms a key and
# clicking the requester's OK at once (the click must wait for the keys typed before it); Save As
# with the file field left empty, which writes nothing; the clock started and stopped by taps on
# the run button made the moment the pointer arrives from the map, with no hold; a press on the run
# button dragged out of the window and let go there, which must not start the clock; the game saved,
# and the game quit through its own Quit: the question, the ranking list, the offer of statistics,
# the farewell box's OK; then the window closes and the program ends with status 0.
# A second start without a font shows the window's box naming it and ends with status 1 once it
# is closed. Also reports the CPU the game takes at the main screen with the clock running.
# Usage: game_e2e.sh marivane-en data-dir game_file_tool. Exits 77 when the X tools are missing.
set -u
game=$1
data=$2
tool=$3
source "$(dirname "$0")/e2e_display.sh" xdotool "$@"
for f in "$data"/*; do ln -s "$f" .; done
mkdir games
"$tool" --write games/qwertyuiop.trp || { echo "FAIL: no game file"; exit 1; }

fail() {
    echo "FAIL: $*"
    echo "--- game errors:"; head -20 err
    exit 1
}
tap() {  # frame x y: pressed and let go at once
    read -r wx wy < <(at "$1" "$2")
    xdotool mousemove --window "$win" "$wx" "$wy" click 1
}
key() { xdotool key "$@"; }  # to the focused window: events sent to a window are ignored
inode() { stat -c %i games/qwertyuiop.trp; }
saved_since() {  # inode: waits up to 5 s for the file to be written anew
    for _ in $(seq 100); do [[ $(inode) != "$1" ]] && return 0; sleep 0.05; done
    return 1
}
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

"$game" > out 2> err &
pid=$!
find_window '^Marivane' || fail "no window"
# The space bar skips the intro: at once when the title takes it, else after the intro's two
# shortest phases (1.6 s each). Then the question whether to load a game. A click on the picture
# first (the one that gives the window its focus), which nothing reads, holds the space up no more
# than it would alone: the intro ends and the question waits for its own answer.
sleep 3
tap 160 100 && sleep 0.15
key space && sleep 6
key y && sleep 1  # the file requester, in its drawer field
key Return && sleep 0.5
# The name typed fast, and OK clicked the moment the last key is typed.
xdotool type --delay 12 'Qwertyuiop'
tap 45 105
sleep 2
before=$(inode)
key S  # saves under the loaded name without asking: only at the main screen of the loaded game
saved_since "$before" || fail "the game was not loaded: a click on the title held the space up until the question, or the click on OK overtook the typed name"
day=$("$tool" --day games/qwertyuiop.trp) || fail "the saved game cannot be read"
# Save As with the file field left empty: the drawer field ended, then OK. No file is written, and
# the game keeps its name (the saves below go to it).
key N && sleep 1
key Return && sleep 0.5
tap 45 105
sleep 1
[[ $(ls -A games) == qwertyuiop.trp ]] || fail "Save As with an empty file field wrote a file: $(ls -A games | tr '\n' ' ')"

# Saves and says the day the saved game has reached.
day_now() {
    local before
    before=$(inode)
    key S
    saved_since "$before" || fail "a save at the main screen did not happen"
    "$tool" --day games/qwertyuiop.trp || fail "the saved game cannot be read"
}
# The pointer rests on the map, then goes to the run button and clicks there at once.
tap_run_from_map() {
    read -r mx my < <(at 120 80)
    xdotool mousemove --window "$win" "$mx" "$my"
    sleep 0.3
    tap 39 179
}

# Three times: a tap as the pointer arrives starts the clock, another stops it.
for try in 1 2 3; do
    tap_run_from_map
    sleep 1.5
    tap_run_from_map
    sleep 0.5
    started=$(day_now)
    (( started > day )) || fail "try $try: a tap made as the pointer arrived did not start the clock (day $day)"
    sleep 1.5
    stopped=$(day_now)
    (( stopped == started )) || fail "try $try: a tap made as the pointer arrived did not stop the clock"
    echo "try $try: the clock ran from day $day to day $started and stopped"
    day=$started
done

# Pressed on the run button, dragged out of the window and let go there: nothing fires.
read -r rx ry < <(at 39 179)
xdotool mousemove --window "$win" "$rx" "$ry" mousedown 1 mousemove --window "$win" 900 "$ry" mouseup 1
sleep 1.5
(( $(day_now) == day )) || fail "a press dragged out of the window and let go there started the clock"

tap 39 179  # the run button: the clock runs
sleep 1
t0=$(ticks); sleep 4; t1=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU at the main screen with the clock running: $(( (t1 - t0) * 1000 / (4 * hz) / 10 )).$(( (t1 - t0) * 1000 / (4 * hz) % 10 ))%"
tap 39 179  # stops it
sleep 1
(( $(day_now) > day )) || fail "the clock did not run"

# The game's own Quit: the question (yes), the ranking list (OK), the offer of statistics (no), the
# farewell's OK.
key Q && sleep 1
key y && sleep 2
key Return && sleep 2
key n && sleep 2
key Return
for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.05; done
kill -0 "$pid" 2> /dev/null && fail "the program did not end after the farewell"
wait "$pid"; rc=$?
pid=
(( rc == 0 )) || fail "exit status $rc after the game's Quit"
xdotool search --name '^Marivane' > /dev/null 2>&1 && fail "a window stayed"

# Without a font the game cannot start: the window's box names it; closing it ends with status 1.
rm sys13.fnt
"$game" > out 2> err &
pid=$!
find_window '^Marivane$' || fail "no box saying why the game cannot start"
sleep 0.5
kill -0 "$pid" 2> /dev/null || fail "the program ended before the box was closed"
xdotool key Return
for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.05; done
kill -0 "$pid" 2> /dev/null && fail "closing the box did not end the program"
wait "$pid"; rc=$?
pid=
(( rc == 1 )) || fail "exit status $rc without a font, not 1"
grep -q sys13.fnt err || fail "the missing font was not named on stderr"
echo "game end to end: all checks passed"
