#!/usr/bin/env bash
# Builds the Debian package and checks its file list and dependencies.
set -euo pipefail
build=${KAVO_BUILD_DIR:?}
id=${KAVO_APP_ID:?}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/kavo-zizurizedu-vezidozido_1.0.0_*.deb)

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)
for wanted in \
    ./usr/bin/kavo-zizurizedu-vezidozido \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/48x48/apps/$id.png"; do
    grep -qxF "$wanted" <<<"$files" || { echo "missing from package: $wanted" >&2; exit 1; }
done
if grep -v -e '^./usr/bin/' -e '^./usr/share/' <<<"$files"; then
    echo "files outside /usr/bin and /usr/share" >&2
    exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for wanted in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-core; do
    grep -q "$wanted" <<<"$depends" || { echo "Depends lacks $wanted: $depends" >&2; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Version)" = "1.0.0" ]
[ "$(dpkg-deb -f "$deb" Package)" = "kavo-zizurizedu-vezidozido" ]
echo "package: $(basename "$deb"), Depends: $depends"
