#!/usr/bin/env bash
# Renders every window into docs/screenshots for the README, in English and
# in each language the app ships (docs/screenshots/<language>/).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build >/dev/null
QT_QPA_PLATFORM=offscreen ./build/tests/kavo-screenshots docs/screenshots 2>/dev/null
for catalogue in resources/translations/kavo_*.ts; do
    language=$(basename "$catalogue" .ts)
    language=${language#kavo_}
    QT_QPA_PLATFORM=offscreen ./build/tests/kavo-screenshots "docs/screenshots/$language" "$language" 2>/dev/null
done
ls -R docs/screenshots
