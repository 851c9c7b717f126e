#!/usr/bin/env bash
# Installs the Debian packages of scripts/debian-packages.txt (when any is missing), then
# configures and builds the project: everything, or only the targets given with --target.
#   scripts/setup.sh [--target <target>]... <build folder> [extra cmake arguments...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(dirname "$here")"
targets=()
while [ "${1:-}" = "--target" ]; do
    targets+=(--target "${2:?--target needs a target name}")
    shift 2
done
build="${1:?usage: setup.sh [--target <target>]... <build folder> [cmake arguments...]}"
shift

mapfile -t packages < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/debian-packages.txt")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing Debian packages: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S "$top" -B "$top/$build" "$@"
cmake --build "$top/$build" -j2 "${targets[@]}"
