#!/usr/bin/env bash
# Regenerates every picture under resources/images/ from scratch.
#
# The PNG/ICO/BMP files it writes are committed; the build never runs this
# script. Run it by hand after changing a drawing, then commit the results.
#
# Needs: ImageMagick 6 (/usr/bin/convert) and rsvg-convert (librsvg2-bin).
#
# Output is deterministic: metadata chunks (timestamps, software names)
# are stripped, so re-running on the same tools gives identical files.
#
# Hand cursor hotspot (tip of the index finger):
#   hand-cursor.png    (32x32): x=10, y=0
#   hand-cursor@2x.png (64x64): x=20, y=0
set -euo pipefail

CONVERT=/usr/bin/convert
RSVG=rsvg-convert

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/images"
mkdir -p "$out"

command -v "$RSVG" >/dev/null || { echo "rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
[ -x "$CONVERT" ] || { echo "$CONVERT not found (ImageMagick)" >&2; exit 1; }

# Strip everything that would make the bytes vary between runs.
PNG_OPTS=(-strip -define png:exclude-chunks=date,time,tIME,tEXt,zTXt,iTXt)

# Writes the final PNG from an input image, normalised.
finish_png() {   # finish_png <in> <out.png> <png-type: PNG24|PNG32>
    "$CONVERT" "$1" "${PNG_OPTS[@]}" "$3:$2"
}

# ---------------------------------------------------------------------------
# Dice: 42x42 white faces, 1px dark grey border, square green pips.
# Pips are 6x6 at 1x; the three pip rows/columns start at 8, 18 and 28,
# which leaves the same 7px margin on every side and centres the middle pip.
# The @2x faces are drawn directly at 84x84 with every coordinate doubled.
# ---------------------------------------------------------------------------
DIE_BORDER='#404040'
DIE_FACE='#FFFFFF'
DIE_PIP='#00A000'

die() {   # die <pips 1-6> <scale 1|2> <out.png>
    local n=$1 s=$2 dst=$3
    local size=$((42 * s)) last=$((42 * s - 1))
    local L=8 M=18 R=28 P=6
    local -a pips
    case $n in
        1) pips=("$M $M") ;;
        2) pips=("$L $L" "$R $R") ;;
        3) pips=("$L $L" "$M $M" "$R $R") ;;
        4) pips=("$L $L" "$R $L" "$L $R" "$R $R") ;;
        5) pips=("$L $L" "$R $L" "$M $M" "$L $R" "$R $R") ;;
        6) pips=("$L $L" "$R $L" "$L $M" "$R $M" "$L $R" "$R $R") ;;
        *) echo "bad pip count $n" >&2; return 1 ;;
    esac
    local -a draw=(-fill "$DIE_FACE" -draw "rectangle $s,$s $((last - s)),$((last - s))"
                   -fill "$DIE_PIP")
    local p x y
    for p in "${pips[@]}"; do
        read -r x y <<<"$p"
        draw+=(-draw "rectangle $((x * s)),$((y * s)) $(((x + P) * s - 1)),$(((y + P) * s - 1))")
    done
    "$CONVERT" -size "${size}x${size}" "xc:$DIE_BORDER" +antialias "${draw[@]}" \
        "${PNG_OPTS[@]}" "PNG24:$dst"
}

for n in 1 2 3 4 5 6; do
    die "$n" 1 "$out/dice-$n.png"
    die "$n" 2 "$out/dice-$n@2x.png"
done

# ---------------------------------------------------------------------------
# App icon: a bold red "N" on white, drawn as a polygon so it does not
# depend on any installed font. The letter is point-symmetric about the
# centre (128,128), so it is centred exactly, and all its vertical and
# horizontal edges lie on a 16-unit grid so they stay sharp at 16, 32, 48...
# ---------------------------------------------------------------------------
cat >"$out/app-icon.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="0" y="0" width="256" height="256" fill="#FFFFFF"/>
  <polygon fill="#D00000"
           points="48,224 48,32 96,32 160,144 160,32 208,32 208,224 160,224 96,112 96,224"/>
</svg>
SVG

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

for sz in 16 32 48 64 128 256; do
    "$RSVG" -w "$sz" -h "$sz" -f png -o "$tmp/icon-$sz.png" "$out/app-icon.svg"
    finish_png "$tmp/icon-$sz.png" "$out/app-icon-$sz.png" PNG24
done

# Windows icon with the sizes the shell asks for.
"$CONVERT" "$out/app-icon-16.png" "$out/app-icon-32.png" \
           "$out/app-icon-48.png" "$out/app-icon-256.png" \
           -strip "$out/app-icon.ico"

# ---------------------------------------------------------------------------
# Hand cursor: pointing hand, index finger up, black outline, white fill.
# Drawn on a 32-unit grid; outline vertices sit on pixel centres so the
# 1-unit stroke lands on whole pixels at 32x32 (and on 2px at 64x64).
# Rendered without anti-aliasing, like a classic pixel cursor.
# ---------------------------------------------------------------------------
cat >"$out/hand-cursor.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"
     shape-rendering="crispEdges">
  <g transform="translate(0.5 0.5)" stroke="#000000" stroke-width="1"
     stroke-linejoin="miter" stroke-linecap="square">
    <!-- index finger, folded fingers, palm, thumb -->
    <path fill="#FFFFFF" d="
      M 8,1 L 9,0 L 11,0 L 12,1
      L 12,8 L 13,7 L 15,7 L 16,8
      L 16,9 L 17,8 L 19,8 L 20,9
      L 20,11 L 21,10 L 22,10 L 23,11
      L 23,19 L 21,22 L 21,27
      L 10,27 L 10,23
      L 3,16 L 3,14 L 4,13 L 5,13 L 8,16
      Z"/>
    <!-- creases between the folded fingers -->
    <path fill="none" d="M 12,9 L 12,11 M 16,10 L 16,12 M 20,12 L 20,14"/>
  </g>
</svg>
SVG

"$RSVG" -w 32 -h 32 -f png -o "$tmp/hand-32.png" "$out/hand-cursor.svg"
"$RSVG" -w 64 -h 64 -f png -o "$tmp/hand-64.png" "$out/hand-cursor.svg"
finish_png "$tmp/hand-32.png" "$out/hand-cursor.png" PNG32
finish_png "$tmp/hand-64.png" "$out/hand-cursor@2x.png" PNG32

# ---------------------------------------------------------------------------
# The Windows installer's picture, at the left of its welcome and finish
# pages: 164x314, the size NSIS's Modern UI gives it at 96 dpi, a 24-bit
# BMP as it takes them. The app's icon above three dice (6, 6 and 5, a
# reading of 8) on the main window's black.
# ---------------------------------------------------------------------------
"$CONVERT" -size 164x314 xc:black \
    "$out/app-icon-128.png" -geometry +18+56 -composite \
    "$out/dice-6.png" -geometry +13+216 -composite \
    "$out/dice-6.png" -geometry +61+216 -composite \
    "$out/dice-5.png" -geometry +109+216 -composite \
    -strip -type TrueColor "BMP3:$out/installer-welcome.bmp"

# The macOS bundle icon, from the same PNGs (png2icns comes with icnsutils).
if command -v png2icns >/dev/null 2>&1; then
    png2icns "$out/app-icon.icns" "$out/app-icon-16.png" "$out/app-icon-32.png" \
        "$out/app-icon-48.png" "$out/app-icon-128.png" "$out/app-icon-256.png" >/dev/null
fi

echo "images written to $out"
