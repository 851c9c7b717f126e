#!/usr/bin/env bash
# Sets up everything and starts the game. Arguments go to the game (e.g. --windowed).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/setup.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRZO_SANITIZE=OFF
exec "$top/build/bin/quirzo" "$@"
