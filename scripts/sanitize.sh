#!/usr/bin/env bash
# Builds everything with AddressSanitizer, LeakSanitizer and UBSan into
# build-asan and runs the whole test suite there, the desktop tests with
# the sanitized app included. Any report fails the test it comes from.
# Leaks are suppressed only inside system libraries, never in the
# project's code: see tests/sanitizers/lsan.supp.
#   scripts/sanitize.sh                  everything
#   scripts/sanitize.sh -R tst_codec     what follows goes to ctest
# (Under ASan, QSettings' INI writer takes time that grows with the square
# of a value's length; the hostile-settings test keeps its huge value at
# 64K characters so it stays quick here too.)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-asan
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVO_HARDENING=OFF \
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
cmake --build "$dir" --parallel 2

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

ctest --test-dir "$dir" --output-on-failure --timeout 600 "$@"
