#!/usr/bin/env bash
# Runs the Windows build's tests (scripts/windows.sh made them) under Wine,
# on a private X server with a private Wine prefix: the logic and window
# tests, the installed program driven from outside, and the installer.
#   scripts/windows-test.sh               everything
#   scripts/windows-test.sh -R tst_die    what follows goes to ctest
set -euo pipefail
cd "$(dirname "$0")/.."
export KAVO_APP="$PWD/build-windows/kavo-zizurizedu-vezidozido.exe"
source tests/windows/winesession.sh
# The prefix is warmed once with a test of the build before the tests
# count: the first Windows program started in a new prefix now and then
# ended at once without a word.
ctest --test-dir build-windows --timeout 600 -R '^tst_codec$' >/dev/null 2>&1 || true
ctest --test-dir build-windows --output-on-failure --timeout 600 "$@"
