#!/usr/bin/env bash
# The catalogues in resources/translations/ are current and whole: lupdate
# run over the code again finds no text that a catalogue lacks and none
# that the code no longer has, and every entry has its translation.
set -euo pipefail
source_dir=${KAVO_SOURCE_DIR:?}
lupdate=${KAVO_LUPDATE:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "catalogues: $*" >&2; exit 1; }

mapfile -t sources < <(find "$source_dir"/divination "$source_dir"/web "$source_dir"/ui "$source_dir"/app \
    \( -name '*.cpp' -o -name '*.h' \) | sort)
count=0
for catalogue in "$source_dir"/resources/translations/kavo_*.ts; do
    name=$(basename "$catalogue")
    cp "$catalogue" "$work/$name"
    "$lupdate" -locations none -I "$source_dir" "${sources[@]}" -ts "$work/$name" >"$work/$name.log" 2>&1 \
        || fail "lupdate failed on $name: $(cat "$work/$name.log")"
    diff -u "$catalogue" "$work/$name" >&2 \
        || fail "$name is not current with the code: cmake --build build --target update_translations, then translate"
    if grep -nE 'type="(unfinished|obsolete|vanished)"' "$catalogue" >&2; then
        fail "$name has entries without a finished translation"
    fi
    count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no catalogue in $source_dir/resources/translations"
echo "catalogues: $count current and whole"
