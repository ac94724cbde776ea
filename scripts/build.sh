#!/usr/bin/env bash
# Configures and builds into the given folder:
#   scripts/build.sh build [cmake options...]
# A folder built before is reconfigured only when options are given; they
# are added to what its cache already holds.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
elif [ $# -gt 0 ]; then
    cmake -S . -B "$dir" "$@"
fi
cmake --build "$dir" --parallel
