#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh run
./scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display found (DISPLAY is not set); the app is built at build/kavo-zizurizedu-vezidozido but needs a desktop session to open its window." >&2
    exit 1
fi
exec ./build/kavo-zizurizedu-vezidozido
