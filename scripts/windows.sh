#!/usr/bin/env bash
# Builds the Windows program from this repository on Debian, into
# build-windows: the program with the libraries it loads beside it, its
# installer and its portable ZIP.
#   scripts/windows.sh [cmake options...]
# Needs the packages of `scripts/setup.sh windows`; builds Qt for Windows
# first when this machine has none (scripts/windows-qt.sh, once).
#   build-windows/kavo-zizurizedu-vezidozido-<version>-win64-setup.exe
#   build-windows/kavo-zizurizedu-vezidozido-<version>-win64.zip
set -euo pipefail
cd "$(dirname "$0")/.."
qt=$(./scripts/windows-qt.sh | tail -n 1)
dir=build-windows

# A folder configured against another Qt (an older recipe) starts afresh.
if [ -f "$dir/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
fi
if [ ! -f "$dir/CMakeCache.txt" ] || [ $# -gt 0 ]; then
    "$qt/bin/qt-cmake" -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/windows/wine-run.sh" "$@" >/dev/null
fi
cmake --build "$dir" --parallel
(cd "$dir" && cpack -G NSIS64 >/dev/null && cpack -G ZIP >/dev/null)
ls -l "$dir"/*-win64-setup.exe "$dir"/*-win64.zip
