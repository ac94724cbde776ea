#!/usr/bin/env bash
# The catalogues are current and whole: lupdate run over the code again
# finds no text that a catalogue lacks and none that the code no longer
# has, and every entry has its translation. The catalogues and the code
# are the lists the build makes them from (CMakeLists.txt).
#   catalogue_test.sh CATALOGUE... -- SOURCE...
set -euo pipefail
source_dir=${KAVO_SOURCE_DIR:?}
lupdate=${KAVO_LUPDATE:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "catalogues: $*" >&2; exit 1; }

catalogues=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    catalogues+=("$1")
    shift
done
[ $# -gt 0 ] && shift
sources=("$@")
[ "${#catalogues[@]}" -gt 0 ] || fail "no catalogue given"
[ "${#sources[@]}" -gt 0 ] || fail "no source given"

for catalogue in "${catalogues[@]}"; do
    name=$(basename "$catalogue")
    cp "$catalogue" "$work/$name"
    "$lupdate" -locations none -I "$source_dir" "${sources[@]}" -ts "$work/$name" >"$work/$name.log" 2>&1 \
        || fail "lupdate failed on $name: $(cat "$work/$name.log")"
    diff -u "$catalogue" "$work/$name" >&2 \
        || fail "$name is not current with the code: cmake --build build --target update_translations, then translate"
    if grep -nE 'type="(unfinished|obsolete|vanished)"' "$catalogue" >&2; then
        fail "$name has entries without a finished translation"
    fi
done
echo "catalogues: ${#catalogues[@]} current and whole, from ${#sources[@]} source files"
