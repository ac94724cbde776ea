#!/usr/bin/env bash
# Builds the Debian package as a packager would and checks what a
# distribution checks: lintian finds nothing, even pedantic and
# informational; the control fields read well; the files sit where Debian
# puts a game; the binary is hardened and stripped and answers --help and
# --version without a display; the package unpacks into and purges from a
# scratch root without leaving a file behind.
set -euo pipefail
# (grep -q would stop reading a pipe early and, under pipefail, fail the
# command that writes into it; the checks below grep into /dev/null.)
build=${KAVO_BUILD_DIR:?}
id=${KAVO_APP_ID:?}
name=kavo-zizurizedu-vezidozido
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/${name}_1.0.0_*.deb)
if ls "$out"/*.ddeb 2>/dev/null; then fail "a package of debugging symbols was made, which lintian refuses"; fi

# lintian, every tag it knows of shown.
report=$(lintian --pedantic --info --display-experimental --tag-display-limit 0 "$deb" 2>&1 |
    grep -v '^running with root privileges' || true)
[ -z "$report" ] || fail "lintian reports:"$'\n'"$report"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package: $(field Package)"
[ "$(field Version)" = "1.0.0" ] || fail "Version: $(field Version)"
[ "$(field Section)" = "games" ] || fail "Section: $(field Section)"
[ -n "$(field Homepage)" ] || fail "no Homepage field"
[[ "$(field Maintainer)" =~ ^[^\<\>]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
if grep -n '^ *;' <<<"$description"; then fail "a description line starts with ';'"; fi
if awk 'length > 80' <<<"$description" | grep .; then fail "description lines over 80 columns"; fi
[ "$(sed -n 1p <<<"$description")" = "Numerology reading from three throws of a die" ] ||
    fail "summary: $(sed -n 1p <<<"$description")"
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "no long description: $description"
depends=$(field Depends)
for wanted in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-core fonts-liberation2; do
    grep -q "$wanted" <<<"$depends" || fail "Depends lacks $wanted: $depends"
done

# Files: a game in /usr/games, its manual page in section 6, the licence
# and changelog in its doc folder, the desktop's files under /usr/share.
files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)
for wanted in \
    "./usr/games/$name" \
    "./usr/share/man/man6/$name.6.gz" \
    "./usr/share/doc/$name/copyright" \
    "./usr/share/doc/$name/changelog.gz" \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png"; do
    grep -qxF "$wanted" <<<"$files" || fail "missing from package: $wanted"
done
if grep -v -e '^./usr/games/' -e '^./usr/share/' <<<"$files"; then fail "files outside /usr/games and /usr/share"; fi

dpkg-deb -x "$deb" "$out/tree"
binary="$out/tree/usr/games/$name"
file -b "$binary" | grep 'pie executable.*, stripped$' >/dev/null || fail "not a stripped PIE: $(file -b "$binary")"
# The sanitizer build leaves the hardening out (KAVO_HARDENING=OFF).
if [ "${KAVO_HARDENING:-ON}" = ON ]; then
    readelf -lW "$binary" | grep GNU_RELRO >/dev/null || fail "no read-only relocations"
    readelf -dW "$binary" | grep 'BIND_NOW' >/dev/null || fail "symbols not bound at start"
    readelf -sW --dyn-syms "$binary" | grep __stack_chk_fail >/dev/null || fail "no stack protector"
fi
if readelf -SW "$binary" | grep -e '\.comment' -e '\.debug_' >/dev/null; then fail "unneeded sections left in"; fi
zcat "$out/tree/usr/share/man/man6/$name.6.gz" | grep '^\.TH KAVO' >/dev/null || fail "manual page has no .TH"
man_warnings=$(zcat "$out/tree/usr/share/man/man6/$name.6.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -Tutf8 -ww -z 2>&1 || true)
[ -z "$man_warnings" ] || fail "manual page warnings: $man_warnings"

# The packaged program answers on a terminal, with no display at all.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --help) || fail "--help ended with $?"
grep -q "^Usage: $name" <<<"$help" || fail "--help printed: $help"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --version) || fail "--version ended with $?"
[ "$version" = "$name 1.0.0" ] || fail "--version printed: $version"
set +e
refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" --no-such-option 2>&1 >/dev/null)
status=$?
set -e
[ "$status" -eq 2 ] && [ "$(wc -l <<<"$refusal")" -eq 1 ] || fail "unknown option: exit $status, '$refusal'"
# A start with no display says so in one line and ends with 1, instead of
# Qt's abort.
set +e
refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" 2>&1 >/dev/null)
status=$?
set -e
[ "$status" -eq 1 ] && [ "$(wc -l <<<"$refusal")" -eq 1 ] && grep -q "desktop session" <<<"$refusal" ||
    fail "a start without a display: exit $status, '$refusal'"

# Installs and purges cleanly, into a scratch root of dpkg's own.
root="$out/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --force-not-root --force-depends --root="$root" -i "$deb" >"$out/dpkg.log" 2>&1 ||
    fail "dpkg -i failed: $(cat "$out/dpkg.log")"
[ -x "$root/usr/games/$name" ] || fail "dpkg -i left no program"
dpkg --force-not-root --root="$root" --purge "$name" >"$out/dpkg.log" 2>&1 ||
    fail "dpkg --purge failed: $(cat "$out/dpkg.log")"
left=$(find "$root" -path "$root/var" -prune -o -print | grep -v "^$root\$" || true)
[ -z "$left" ] || fail "left behind after purge: $left"

echo "package: $(basename "$deb"), lintian clean, hardened and stripped, installs and purges cleanly"
