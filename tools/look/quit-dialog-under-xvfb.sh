#!/usr/bin/env bash
# Plays the quit dialog in the real program under Xvfb at 1024 x 768, the way a player would:
# Esc on the main menu (after a first Esc has closed the credits shown at start), the mouse over
# "Menu Principale", then a click on "Esci dal Gioco".
# Takes a screenshot at each step into the given folder and checks that the program ends.
#   tools/look/quit-dialog-under-xvfb.sh [build folder, default build] [shots folder, default /tmp]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$top/${1:-build}"
shots="${2:-/tmp}"
mkdir -p "$shots"
cd "$build/bin"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    shots="$1"
    ./quirzo & game=$!
    sleep 2
    import -window root "$shots/quirzo-1-start.png"
    xdotool key Escape
    sleep 1
    xdotool key Escape
    sleep 1
    # "Menu Principale" and "Esci dal Gioco": centres of their captions on the 1024 x 768 canvas.
    xdotool mousemove 504 552
    sleep 0.5
    import -window root "$shots/quirzo-2-quit-dialog.png"
    xdotool mousemove 504 660 click 1
    for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$game" 2>/dev/null; then
        echo "the game did not end after Esci dal Gioco" >&2
        kill "$game"
        exit 1
    fi
    wait "$game"
    echo "the game ended with exit code $?"
' _ "$shots"
echo "screenshots: $shots/quirzo-1-start.png $shots/quirzo-2-quit-dialog.png"
