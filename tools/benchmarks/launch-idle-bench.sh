#!/usr/bin/env bash
# Launch time, memory at the menu and idle wakeups of the game, under Xvfb at 1024 x 768.
#   tools/benchmarks/launch-idle-bench.sh [build folder, default build] [runs, default 7] [idle seconds, default 5]
# Prints, in one X session:
#  1. launch to first frame of the game (QUIRZO_LAUNCH_PROBE) and of the bare SDL program,
#     alternating, each run and the medians, and their ratio;
#  2. peak RSS (VmHWM) of the game at the menu with SDL_RENDER_DRIVER=software;
#  3. wakeups per thread (voluntary + involuntary context switches) while the game waits at
#     the menu, and while a screen waits after a sound has played (quirzo_idle_bench, on
#     SDL's dummy audio driver, since Xvfb has no sound card), and the same with a paused
#     device kept open for comparison.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

if [ "${1:-}" != "--inside" ]; then
    build="$top/${1:-build}"
    for program in quirzo quirzo_bare_sdl_frame quirzo_idle_bench; do
        [ -x "$build/bin/$program" ] || { echo "build first: $build/bin/$program is missing" >&2; exit 1; }
    done
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$build" "${2:-7}" "${3:-5}"
fi
build="$2"
runs="$3"
idle="$4"
cd "$build/bin"
# The game's remembered sound setting must not change the figures, nor be changed by them.
export XDG_CONFIG_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
figure() { sed -n "s/^$1: \\([0-9.]*\\) ms.*/\\1/p"; }

echo "== launch to first frame (ms), $runs runs each, alternating"
echo "   (game after: when the work left for after the first frame is done)"
game_times=()
work_times=()
bare_times=()
for ((i = 1; i <= runs; i++)); do
    out="$(QUIRZO_LAUNCH_PROBE="$(date +%s%N)" ./quirzo)"
    g="$(figure "first frame" <<<"$out")"
    w="$(figure "start-up work done" <<<"$out")"
    b="$(QUIRZO_LAUNCH_PROBE="$(date +%s%N)" ./quirzo_bare_sdl_frame | figure "first frame")"
    echo "run $i: game $g (after: $w), bare SDL $b"
    game_times+=("$g")
    work_times+=("$w")
    bare_times+=("$b")
done
game_median="$(printf '%s\n' "${game_times[@]}" | median)"
work_median="$(printf '%s\n' "${work_times[@]}" | median)"
bare_median="$(printf '%s\n' "${bare_times[@]}" | median)"
ratio() { awk -v g="$1" -v b="$2" 'BEGIN { printf "%.2f", g / b }'; }
echo "median: game $game_median ms (after: $work_median ms), bare SDL $bare_median ms"
echo "ratio to the bare program: first frame $(ratio "$game_median" "$bare_median")," \
    "with the start-up work before it $(ratio "$work_median" "$bare_median")"

# Context switches of every thread of process $1 over $2 seconds, one line per thread.
wakeups() {
    local pid="$1" seconds="$2" task
    declare -A before names
    for task in /proc/"$pid"/task/*; do
        local t="${task##*/}"
        names[$t]="$(cat "$task/comm" 2>/dev/null || echo '?')"
        before[$t]="$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status" 2>/dev/null || echo 0)"
    done
    sleep "$seconds"
    local total=0
    for task in /proc/"$pid"/task/*; do
        local t="${task##*/}"
        local now
        now="$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$task/status" 2>/dev/null || echo 0)"
        local d=$((now - ${before[$t]:-0}))
        total=$((total + d))
        printf '  thread %-7s %-16s %6d wakeups, %7.1f a second\n' "$t" "${names[$t]:-$(cat "$task/comm")}" "$d" \
            "$(awk -v d="$d" -v s="$seconds" 'BEGIN { print d / s }')"
    done
    printf '  whole process: %d wakeups in %d s\n' "$total" "$seconds"
}

echo "== the game at the menu, SDL_RENDER_DRIVER=software"
out="$(mktemp)"
SDL_RENDER_DRIVER=software ./quirzo >"$out" 2>&1 &
pid=$!
sleep 4 # the first frame, then the question bank opened behind it
echo "peak RSS: $(awk '/VmHWM/ { printf "%.1f MiB", $2 / 1024 }' /proc/$pid/status)," \
    "now $(awk '/VmRSS/ { printf "%.1f MiB", $2 / 1024 }' /proc/$pid/status)"
echo "wakeups over $idle s, waiting at the menu:"
wakeups "$pid" "$idle"
kill -TERM "$pid"
wait "$pid" || true
rm -f "$out"

for mode in "" --paused-device; do
    echo "== a screen waiting after a sound, SDL_AUDIODRIVER=dummy ${mode:+($mode)}"
    fifo="$(mktemp -u)"
    mkfifo "$fifo"
    SDL_AUDIODRIVER=dummy ./quirzo_idle_bench $mode >"$fifo" 2>&1 &
    pid=$!
    read -r line <"$fifo" || true
    echo "$line"
    wakeups "$pid" "$idle"
    kill -TERM "$pid"
    wait "$pid" || true
    rm -f "$fifo"
done
