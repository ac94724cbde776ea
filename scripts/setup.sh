#!/usr/bin/env bash
# Installs the Debian packages that are missing, if any. Runs as root, or
# through sudo.
#
#   scripts/setup.sh run    what building and running the app needs
#   scripts/setup.sh test   that, plus the tools the tests use: a private X
#                           server with a window manager, a session bus, the
#                           packaging checkers, clang for sanitizers and fuzzers,
#                           git and disorderfs to build a commit twice and
#                           compare
#   scripts/setup.sh windows  that, plus what the Windows build needs: the
#                           mingw-w64 cross compiler, Wine to test under,
#                           NSIS to make the installer and Debian's
#                           strip-nondeterminism to make the ZIP the same on
#                           every build; then Qt for Windows, built once per
#                           machine (scripts/windows-qt.sh)
set -euo pipefail

purpose="${1:-run}"

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-dejavu-core fonts-liberation2
)
test_packages=(
    xvfb xauth xdotool x11-utils openbox dbus dbus-x11 at-spi2-core strace
    python3-gi gir1.2-atspi-2.0
    desktop-file-utils appstream dpkg-dev file lintian imagemagick python3
    clang libclang-rt-14-dev llvm
    git disorderfs
)

# Debian's Wine is 64-bit only, as is everything built here for Windows;
# Wine's own fonts stand in for the Windows dialog font in message boxes.
windows_packages=(
    g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis
    dpkg-dev xz-utils perl unzip binutils strip-nondeterminism
)

case "$purpose" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    windows) packages=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}") ;;
    *) echo "usage: scripts/setup.sh [run|test|windows]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    elif command -v sudo >/dev/null 2>&1; then
        sudo=(sudo)
    else
        echo "setup: these packages are missing and I am neither root nor able to sudo: ${missing[*]}" >&2
        exit 1
    fi
    echo "setup: installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$purpose" = windows ]; then
    "$(dirname "$0")/windows-qt.sh" >/dev/null
fi
