#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every
# test headless: the Linux build's, then the Windows build's under Wine.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh test
./scripts/build.sh build -DKAVO_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 300
# Two clean builds of this commit in other folders make the same .deb
# (scripts/reproducible.sh --windows compares the Windows files too).
./scripts/reproducible.sh
# The same tests again with AddressSanitizer and UBSan, and a short run of
# each fuzz target (scripts/fuzz.sh 600 runs them longer).
./scripts/sanitize.sh
./scripts/fuzz.sh 15
# The Windows program, its installer and ZIP, built on this machine (Qt for
# Windows once per machine), and their tests under Wine.
./scripts/setup.sh windows
./scripts/windows.sh -DKAVO_WERROR=ON
./scripts/windows-test.sh
