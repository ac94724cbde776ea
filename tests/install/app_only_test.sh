#!/usr/bin/env bash
# What a packager builds: the app alone, with -DBUILD_TESTING=OFF. The
# build must not ask for Qt Test (it is made unfindable here) and must make
# no test and no benchmark, only a working program.
set -euo pipefail
source_dir=${KAVO_SOURCE_DIR:?}
build=${KAVO_BUILD_DIR:?}/app-only
rm -rf "$build"
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="${KAVO_CXX_COMPILER:?}" -DCMAKE_CXX_FLAGS="${KAVO_CXX_FLAGS:-}" \
    -DCMAKE_EXE_LINKER_FLAGS="${KAVO_EXE_LINKER_FLAGS:-}" -DKAVO_HARDENING="${KAVO_HARDENING:-ON}" \
    -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=TRUE >/dev/null
cmake --build "$build" >/dev/null
built=$(find "$build" -type f -executable \( -name 'tst_*' -o -name 'kavo-bench-*' -o -name 'kavo-screenshots' \
    -o -name 'kavo-claim-holder' \) | sed "s|^$build/||")
[ -z "$built" ] || { echo "app-only: tests or benchmarks were built: $built" >&2; exit 1; }
[ "$(env -u DISPLAY "$build/kavo-zizurizedu-vezidozido" --version)" = "kavo-zizurizedu-vezidozido 1.0.0" ]
[ ! -f "$build/CTestTestfile.cmake" ] || ! grep -q add_test "$build/CTestTestfile.cmake" "$build"/*/CTestTestfile.cmake 2>/dev/null ||
    { echo "app-only: tests were registered" >&2; exit 1; }
rm -rf "$build"
echo "app-only: built without Qt Test, no test or benchmark, a working program"
