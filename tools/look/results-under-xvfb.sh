#!/usr/bin/env bash
# Shows the round summary, the final ranking and the top ten under Xvfb at 1024 x 768 for 1, 4
# and 6 players, moving on with a click on each banner as a player would, and takes a
# screenshot of each screen into the given folder.
#   tools/look/results-under-xvfb.sh [build folder, default build] [shots folder, default /tmp]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$top/${1:-build}"
shots="${2:-/tmp}"
mkdir -p "$shots"
cd "$build/bin"
for players in 1 4 6; do
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        set -u
        shots="$1"; players="$2"
        ./quirzo_results_look "$players" & look=$!
        sleep 2
        import -window root "$shots/results-$players-1-riepilogo.png"
        # The banners: centre of the summary'"'"'s at (522, 656), of the top ten'"'"'s at (514, 624).
        xdotool mousemove 522 656 click 1
        sleep 1.5
        import -window root "$shots/results-$players-2-classifica.png"
        xdotool mousemove 522 656 click 1
        sleep 1.5
        import -window root "$shots/results-$players-3-topten-rounds.png"
        sleep 6
        import -window root "$shots/results-$players-4-topten-bandiere.png"
        xdotool mousemove 514 624 click 1
        for _ in $(seq 50); do kill -0 "$look" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$look" 2>/dev/null; then
            echo "the top ten did not close on its banner" >&2
            kill "$look"
            exit 1
        fi
        wait "$look"
    ' _ "$shots" "$players"
done
echo "screenshots in $shots: results-<players>-<step>.png"
