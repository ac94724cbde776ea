#!/usr/bin/env bash
# Renders every window into docs/screenshots for the README.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build >/dev/null
QT_QPA_PLATFORM=offscreen ./build/tests/kavo-screenshots docs/screenshots 2>/dev/null
ls docs/screenshots
