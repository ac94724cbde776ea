#!/usr/bin/env bash
# Installs into a temporary prefix and checks that every file lands where a
# Linux desktop looks for it, that the desktop entry and the software-centre
# description validate, and that the installed app starts.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=${KAVO_BUILD_DIR:?}
id=${KAVO_APP_ID:?}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    "games/kavo-zizurizedu-vezidozido"
    "share/man/man6/kavo-zizurizedu-vezidozido.6.gz"
    "share/doc/kavo-zizurizedu-vezidozido/copyright"
    "share/doc/kavo-zizurizedu-vezidozido/changelog.gz"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
    echo "installed files differ from the expected list:" >&2
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
    exit 1
fi

for size in 16 32 48 64 128 256; do
    dimensions=$(file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -o '[0-9]* x [0-9]*')
    [ "$dimensions" = "$size x $size" ] || { echo "icon ${size}: $dimensions" >&2; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
    { appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >&2; exit 1; }
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
grep -qx "Exec=kavo-zizurizedu-vezidozido" "$prefix/share/applications/$id.desktop"

# The installed binary runs on its own: pictures and texts are compiled in.
export KAVO_APP="$prefix/games/kavo-zizurizedu-vezidozido"
(
    cd /
    source "$here/../desktop/xsession.sh"
    "$app" & pid=$!
    wait_for_windows "Kavo Zizurizedu Vezidozido v1.0" 1 >/dev/null
    kill "$pid"
)
echo "install: ${#expected[@]} files in place, desktop entry and metainfo valid, installed app starts"
