#!/usr/bin/env bash
# Runs one of the Windows build's test programs under Wine: the build's
# cross-compiling emulator. The prefix and desktop come from
# scripts/windows-test.sh; the folders of the libraries the program loads
# (Qt's, the compiler's runtime) from KAVO_WINE_DLL_DIRS, colon-separated
# as in PATH.
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through scripts/windows-test.sh, which gives them a private Wine prefix and desktop}"
dll_path=""
IFS=: read -ra folders <<<"${KAVO_WINE_DLL_DIRS:-}"
for folder in "${folders[@]}"; do
    [ -n "$folder" ] && dll_path+="Z:${folder//\//\\};"
done
export WINEPATH="$dll_path${WINEPATH:-}"
# Wine keeps Qt's variables (QT_QPA_PLATFORM, QT_FATAL_WARNINGS, ...) from
# Windows programs, as they are meant for the Qt of the host; the same
# name after WINE reaches the program under its own name.
while IFS='=' read -r name value; do
    [ -n "$name" ] && export "WINE$name=$value"
done < <(env | grep '^QT_' || true)
# What the program writes goes on to the caller as it comes, both streams
# in one as ctest takes them, so a test that hangs shows how far it got.
exec wine "$@" 2>&1
