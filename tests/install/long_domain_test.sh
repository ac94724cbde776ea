#!/usr/bin/env bash
# The windows show the forum's domain in their texts. Builds the windows'
# tests for the longest domain the build accepts (40 characters) and runs
# the ones that check that every caption, label and button text shows
# whole and that no address breaks across lines; a domain one character
# longer must be refused when configuring.
# The same build leaves out the update reminder, as distributions build the
# app, and must still make a working program.
set -euo pipefail
source_dir=${KAVO_SOURCE_DIR:?}
build=${KAVO_BUILD_DIR:?}/long-domain
longest=numerology-forum-for-all-readers.example   # 40 characters
[ ${#longest} -eq 40 ]

configure() {  # build folder, domain
    cmake -S "$source_dir" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="${KAVO_CXX_COMPILER:?}" -DCMAKE_CXX_FLAGS="${KAVO_CXX_FLAGS:-}" \
        -DCMAKE_EXE_LINKER_FLAGS="${KAVO_EXE_LINKER_FLAGS:-}" -DKAVO_HARDENING="${KAVO_HARDENING:-ON}" \
        -DKAVO_UPDATE_REMINDER=OFF -DKAVO_FORUM_DOMAIN="$2"
}

too_long=$(mktemp -d)
trap 'rm -rf "$too_long"' EXIT
if refusal=$(configure "$too_long" "x$longest" 2>&1); then
    echo "long-domain: a 41-character domain was accepted" >&2
    exit 1
fi
grep -q "has 41 characters" <<<"$refusal" || { echo "long-domain: unclear refusal: $refusal" >&2; exit 1; }

configure "$build" "$longest" >/dev/null
cmake --build "$build" --target tst_mainwindow tst_closing kavo-zizurizedu-vezidozido >/dev/null
[ "$(env -u DISPLAY "$build/kavo-zizurizedu-vezidozido" --version)" = "kavo-zizurizedu-vezidozido 1.0.0" ]
export QT_QPA_PLATFORM=offscreen
"$build/tests/tst_mainwindow" captionsFit everyReadingFitsItsLabels addressesStayWhole
"$build/tests/tst_closing"
echo "long-domain: every text and address whole with the forum at $longest; a longer domain refused; built without the reminder"
