#!/usr/bin/env bash
# The long runs that are too slow for every test run, on the sanitizer build: the records
# store with its writer killed 1,000 times, and 100,000 events of random input over every
# screen. Set QUIRZO_KILLS, QUIRZO_RANDOM_EVENTS or QUIRZO_RANDOM_SEED to change them.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$top/build-asan"
"$top/scripts/setup.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DQUIRZO_SANITIZE=ON
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp"
export QUIRZO_KILLS="${QUIRZO_KILLS:-1000}"
export QUIRZO_RANDOM_EVENTS="${QUIRZO_RANDOM_EVENTS:-100000}"
cd "$build"
time bin/reliability_tests
time bin/random_input_tests
