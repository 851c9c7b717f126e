#!/usr/bin/env bash
# Sets up everything and runs every test headless, built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DQUIRZO_SANITIZE=ON
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$top/build-asan" -j2 --output-on-failure
