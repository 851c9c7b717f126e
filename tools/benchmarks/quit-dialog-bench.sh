#!/usr/bin/env bash
# Runs the quit-dialog benchmark under Xvfb at 1024 x 768 and prints its figures.
#   tools/benchmarks/quit-dialog-bench.sh [build folder, default build] [idle seconds, default 10]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$top/${1:-build}"
idle="${2:-10}"
bench="$build/bin/quirzo_quit_dialog_bench"
[ -x "$bench" ] || { echo "build first: $bench is missing" >&2; exit 1; }
[ -f "$build/bin/Immagini/Schermi/sfondo_menu.jpg" ] ||
    { echo "the menu background $build/bin/Immagini/Schermi/sfondo_menu.jpg is missing" >&2; exit 1; }
cd "$build/bin"
# The launch time is taken just before the program starts, inside the X session.
exec xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c 'exec "$1" --launched-at-ns "$(date +%s%N)" --idle-seconds "$2"' _ "$bench" "$idle"
