#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once per machine, from Debian's own qt6-base
# source (the same version as the Linux build's Qt) with the mingw-w64 cross
# compiler, into a versioned folder outside the repository:
#   ${XDG_CACHE_HOME:-~/.cache}/kavo-zizurizedu-vezidozido/qt-<version>-win64-<recipe>
# where <recipe> is a hash of the source version, the options and the
# toolchain file, so that a changed recipe builds afresh and an unchanged
# one is reused. Prints the
# folder on its last line. Needs the packages of `scripts/setup.sh windows`.
#
# Only what the app needs: Core, Gui, Widgets, Test, the Windows platform
# plugin, the Windows styles, and the offscreen plugin the tests use; zlib,
# PNG, FreeType, HarfBuzz and PCRE2 from Qt's own copies. The app loads PNG
# pictures only, which QtGui reads itself, so no image-format plugins.
set -euo pipefail
cd "$(dirname "$0")/.."

# What decides the build: Debian's source of the host tools' version, the
# toolchain file and these options. Tablet events are off because Debian's
# source drops the header the Windows platform plugin includes for them.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_icu=OFF -DFEATURE_dbus=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)
source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
upstream_version=${source_version%%+*}
recipe=$( (echo "$source_version"; printf '%s\n' "${options[@]}"; cat cmake/mingw-w64-x86_64.cmake) | sha256sum | cut -c1-10)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/kavo-zizurizedu-vezidozido
prefix=$cache/qt-$upstream_version-win64-$recipe

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/qt-build-$recipe
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
log=$work/build.log
trap 'echo "windows-qt: the build failed; the end of $log:" >&2; tail -n 30 "$log" >&2' ERR
echo "windows-qt: building Qt $source_version for Windows into $prefix (about 20 minutes on 2 cores; log in $log)" >&2

# The source package comes through a private source list, state and cache
# folder: the machine's own apt configuration and package lists are left
# as they were, and no root rights are needed. Every deb entry
# the machine has is offered as a deb-src entry.
for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] && sed 's/^Types:.*/Types: deb-src/' "$sources" >"$work/apt/sources.list.d/$(basename "$sources")"
done
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] && sed -n 's/^deb[[:space:]]/deb-src /p' "$list" >>"$work/apt/sources.list"
done
touch "$work/apt/sources.list"
apt_private=(-o Dir::Etc::SourceList="$work/apt/sources.list"
             -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
             -o Dir::State::Lists="$work/apt/lists"
             -o Dir::Cache="$work/apt/cache"
             -o Debug::NoLocking=1)
apt-get "${apt_private[@]}" update -qq >>"$log" 2>&1
(cd "$work" && apt-get "${apt_private[@]}" source -qq "qt6-base=$source_version") >>"$log" 2>&1
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

# Qt keeps the toolchain file's path in its own CMake files, so it gets a
# copy that lives as long as this Qt does.
mkdir -p "$prefix"
cp cmake/mingw-w64-x86_64.cmake "$prefix/mingw-w64-x86_64.cmake"

cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >>"$log" 2>&1
cmake --build "$work/build" --parallel "$(nproc)" >>"$log" 2>&1
cmake --install "$work/build" >>"$log" 2>&1

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
