#!/usr/bin/env bash
# Builds one commit twice from clean copies and compares what is shipped:
# the Linux program and its Debian package, and with --windows the Windows
# program, its installer and its ZIP. Prints each file's SHA-256 from both
# builds and fails when one differs, keeping both builds to look into
# (diffoscope, Debian's package of that name, shows where two files differ).
#
#   scripts/reproducible.sh [--windows | --windows-only] [--keep] [commit]
#
# The commit defaults to HEAD; what is not committed takes no part. Both
# builds get the same SOURCE_DATE_EPOCH, the commit's date, as Debian's
# builds get their changelog's. What differs between them, as Debian's
# reproducible-builds checks vary it: the folder (its name and length), the
# time the copy was made (the files' times), the time zone, and, where
# Debian's disorderfs is installed and FUSE may be used, the order in which
# folders list their files: the second build lies on a disorderfs mount
# that lists them in reverse. The umask stays 022 in both: the Debian
# package's outer archive records the modes CPack's own files got from
# it. The packages are built with the tests off, as a packager builds
# them.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=yes windows=no keep=no commit=HEAD
for argument in "$@"; do
    case "$argument" in
        --windows) windows=yes ;;
        --windows-only) windows=yes deb=no ;;
        --keep) keep=yes ;;
        -*) echo "usage: scripts/reproducible.sh [--windows | --windows-only] [--keep] [commit]" >&2; exit 2 ;;
        *) commit=$argument ;;
    esac
done
commit=$(git rev-parse --verify "$commit^{commit}")
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH
umask 022

first_root=$(mktemp -d "${TMPDIR:-/tmp}/kavo-reproducible.XXXXXX")
second_root=$first_root/second
mkdir "$second_root"
reversed=
# Where the builds stay when the script ends: the second's files outlive
# its mount in the folder beneath it.
kept=("$first_root/first" "$second_root/the-second-build")

# The mount ends with the script; a failed build or a difference keeps
# both builds. Ended from outside, it ends the build under way and keeps
# nothing. (Bash runs a trap only once the command in the foreground has
# ended, so each build runs in the background and is waited for.)
interrupted=no
finish() {
    local status=$?
    if [ -n "$reversed" ]; then
        fusermount -u "$reversed" 2>/dev/null || umount --lazy "$reversed"
    fi
    if [ "$interrupted" = no ] && { [ "$status" -ne 0 ] || [ "$keep" = yes ]; }; then
        echo "reproducible: both builds are kept in ${kept[0]} and ${kept[1]} (logs: build.log, windows.log)" >&2
    else
        rm -rf "$first_root"
    fi
}
end_descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        end_descendants "$child"
        kill "$child" 2>/dev/null || true
    done
}
interrupt() {
    interrupted=yes
    end_descendants $$
    exit "$1"
}
trap finish EXIT
trap 'interrupt 143' TERM HUP
trap 'interrupt 130' INT

if command -v disorderfs >/dev/null && mkdir "$first_root/reversed" &&
    disorderfs --quiet --reverse-dirents=yes --shuffle-dirents=no "$second_root" "$first_root/reversed" 2>/dev/null; then
    reversed=$first_root/reversed
fi
builds=("$first_root/first" "${reversed:-$second_root}/the-second-build")
# Fourteen hours apart, written as POSIX rules that need no zone data.
zones=(UTC0 '<+14>-14')

# One build of the commit in a fresh copy at $1, in time zone $2. What is
# compared is listed in $1/files, the seconds each part took in $1/timings.
build() {
    local dir=$1
    mkdir -p "$dir"
    git archive --format=tar "$commit" | tar -x -m -C "$dir"
    (
        export TZ=$2
        cd "$dir"
        : >files
        if [ "$deb" = yes ]; then
            start=$SECONDS
            ./scripts/build.sh build -DBUILD_TESTING=OFF >build.log 2>&1
            cpack -G DEB --config build/CPackConfig.cmake -B build >>build.log 2>&1
            echo "deb $((SECONDS - start))" >>timings
            printf '%s\n' build/kavo-zizurizedu-vezidozido build/kavo-zizurizedu-vezidozido_*.deb >>files
        fi
        if [ "$windows" = yes ]; then
            start=$SECONDS
            ./scripts/windows.sh -DBUILD_TESTING=OFF >windows.log 2>&1
            echo "windows $((SECONDS - start))" >>timings
            printf '%s\n' build-windows/kavo-zizurizedu-vezidozido.exe build-windows/*-win64-setup.exe \
                build-windows/*-win64.zip >>files
        fi
    )
}

echo "reproducible: building $(git log -1 --format='%h "%s"' "$commit") twice, SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH"
[ -n "$reversed" ] || echo "reproducible: disorderfs is not installed or FUSE is not allowed here:" \
    "both builds' folders list their files in the same order"
for i in 0 1; do
    build "${builds[$i]}" "${zones[$i]}" &
    wait $!
    echo "reproducible: build $((i + 1)) in ${builds[$i]} (TZ=${zones[$i]}) took" \
        "$(awk '{ printf "%s%s %d s", (NR > 1 ? ", " : ""), $1, $2 }' "${builds[$i]}/timings")"
done

different=0
while read -r file; do
    first=$(cd "${builds[0]}" && sha256sum "$file" | cut -d' ' -f1)
    second=$(cd "${builds[1]}" && sha256sum "$file" | cut -d' ' -f1)
    if [ "$first" = "$second" ]; then
        echo "same       $first  $file"
    else
        echo "DIFFERENT  $first  $file (first build)"
        echo "           $second  $file (second build)"
        echo "           diffoscope ${kept[0]}/$file ${kept[1]}/$file"
        different=1
    fi
done <"${builds[0]}/files"
if [ "$different" -ne 0 ]; then
    echo "reproducible: the builds differ" >&2
    exit 1
fi
echo "reproducible: every file is the same in both builds"
