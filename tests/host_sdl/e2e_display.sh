# Sourced by the tests that drive a real window: checks the X tools the test names (exits 77,
# skipped, when one is missing), runs the test again on its own virtual X display, and gives it an
# empty working folder, removed at the end with the program it started ($pid).
# Usage: source e2e_display.sh "tool ..." "$@"
for tool_name in xvfb-run $1; do
    command -v "$tool_name" > /dev/null || { echo "skipped: $tool_name is not installed"; exit 77; }
done
shift
# -noreset: the server would reset when the last window closes, and a program started during the
# reset finds no display.
if [[ -z "${MARIVANE_E2E_DISPLAY:-}" ]]; then
    MARIVANE_E2E_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2> /dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1

# Frame pixel (x, y) in the game's window: the frame is 640 x 400 below the 19-pixel strip.
at() { echo $((2 * $1 + 1)) $((19 + 2 * $2 + 1)); }
# Waits up to 10 s for a window whose name matches the pattern; its id into $win.
find_window() {
    win=
    for _ in $(seq 200); do
        win=$(xdotool search --name "$1" 2> /dev/null | head -1)
        [[ -n "$win" ]] && return 0
        sleep 0.05
    done
    return 1
}
