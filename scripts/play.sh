#!/usr/bin/env bash
# Sets up what the game needs, builds only the game (its bank, pictures, sounds and fonts;
# no tests, no benchmarks) and starts it. Arguments go to the game (e.g. --windowed).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh" --target quirzo_game build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIRZO_SANITIZE=OFF
exec "$top/build/bin/quirzo" "$@"
