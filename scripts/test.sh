#!/usr/bin/env bash
# Sets up everything and runs every test headless, twice: built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then optimized as a packager builds it. Both builds treat compiler
# warnings as errors, so a warning that only the optimizer sees cannot come back unnoticed.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$top/scripts/setup.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DQUIRZO_SANITIZE=ON \
    -DQUIRZO_WERROR=ON
ctest --test-dir "$top/build-asan" -j2 --output-on-failure

"$top/scripts/setup.sh" build-release -DCMAKE_BUILD_TYPE=Release -DQUIRZO_SANITIZE=OFF \
    -DQUIRZO_WERROR=ON
ctest --test-dir "$top/build-release" -j2 --output-on-failure
