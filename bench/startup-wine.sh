#!/usr/bin/env bash
# Start-up of the Windows program under Wine against the bare Qt program
# built the same way: time from exec until the main window is mapped on the
# X server, and the CPU time the process used until then. Both run from a
# copy of the portable ZIP's folder, so they load the same stripped Qt
# libraries and plugins; each app run is a first start (its settings are
# removed from the registry before it). A private Xvfb and a private Wine
# prefix whose server stays up for the whole run; everything ends with it.
#
#   bench/startup-wine.sh [-b WINDOWS_BUILD] [-p LINUX_BUILD] [-n RUNS] [-w WARMUP_RUNS]
#
# WINDOWS_BUILD defaults to build-windows (scripts/windows.sh), LINUX_BUILD
# to build, whose bench/kavo-bench-maptime times the map; RUNS to 15 per
# program, WARMUP_RUNS (not counted) to 2 per program.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
windows_build=$root/build-windows
linux_build=$root/build
runs=15
warmup=2
while getopts "b:p:n:w:h" option; do
    case $option in
    b) windows_build=$(realpath "$OPTARG") ;;
    p) linux_build=$(realpath "$OPTARG") ;;
    n) runs=$OPTARG ;;
    w) warmup=$OPTARG ;;
    *) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 10 ]; then
    echo "startup-wine: at least 10 runs per program, got '$runs'" >&2
    exit 2
fi
probe=$linux_build/bench/kavo-bench-maptime
zip=$(ls "$windows_build"/kavo-zizurizedu-vezidozido-*-win64.zip 2>/dev/null | head -n 1)
for file in "$probe" "$zip" "$windows_build/bench/kavo-bench-bare.exe"; do
    if [ ! -f "$file" ]; then
        echo "startup-wine: $file is missing; build first: scripts/build.sh build and scripts/windows.sh" >&2
        exit 1
    fi
done
app_title="Kavo Zizurizedu Vezidozido v1.0"
bare_title="Kavo Bench Bare Qt Widgets v1.0"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true
    WINEPREFIX=$work/wine wineserver -w 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    return 0
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "startup-wine: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export HOME=$work/home WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME" "$WINEPREFIX"
# The prefix's server, and with it Wine's own services, stays up between
# runs, as they do on a Windows desktop.
wineserver -p
wineboot -i >/dev/null 2>&1

unzip -q "$zip" -d "$work/program"
folder=$(dirname "$(find "$work/program" -name kavo-zizurizedu-vezidozido.exe)")
cp "$windows_build/bench/kavo-bench-bare.exe" "$folder/"
app=$folder/kavo-zizurizedu-vezidozido.exe
bare=$folder/kavo-bench-bare.exe
settings='HKCU\Software\Tessaline Software'

# measure NAME PROGRAM TITLE: one start; prints "map_ms cpu_ms".
measure() {
    local name=$1 program=$2 title=$3 line
    [ "$name" = app ] && wine reg delete "$settings" /f >/dev/null 2>&1 || true
    line=$("$probe" --timeout-ms 60000 "$title" -- wine "$program") || {
        echo "startup-wine: a run of $name failed" >&2
        return 1
    }
    if [ "$name" = app ] && ! wine reg query "$settings\\kavo-zizurizedu-vezidozido\\Settings" >/dev/null 2>&1; then
        echo "startup-wine: the app mapped its window without writing its settings" >&2
        return 1
    fi
    sed -E 's/^map_ms=([0-9.]+) hwm_kb=[0-9-]+ rss_kb=[0-9-]+ cpu_ms=([0-9.]+).*/\1 \2/' <<<"$line"
}

median() {  # of the numbers on stdin
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "machine: $(nproc) CPUs, ${cpu:-unknown CPU}; $(wine --version), display $DISPLAY (private Xvfb)"
echo "app:  $app"
echo "bare: $bare"
echo "runs: $runs per program, alternating bare/app, after $warmup uncounted warm-up run(s) each"
for _ in $(seq "$warmup"); do
    measure bare "$bare" "$bare_title" >/dev/null
    measure app "$app" "$app_title" >/dev/null
done

: >"$work/bare" && : >"$work/app"
row() { printf '%6s  %9s %8s  %9s %8s\n' "$@"; }
row run "bare ms" "bare CPU" "app ms" "app CPU"
for i in $(seq "$runs"); do
    read -r bare_ms bare_cpu < <(measure bare "$bare" "$bare_title")
    read -r app_ms app_cpu < <(measure app "$app" "$app_title")
    [ -n "${bare_cpu:-}" ] && [ -n "${app_cpu:-}" ] || exit 1
    echo "$bare_ms $bare_cpu" >>"$work/bare"
    echo "$app_ms $app_cpu" >>"$work/app"
    row "$i" "$bare_ms" "$bare_cpu" "$app_ms" "$app_cpu"
done

column_median() { cut -d' ' -f"$2" "$work/$1" | median; }
bare_ms=$(column_median bare 1) bare_cpu=$(column_median bare 2)
app_ms=$(column_median app 1) app_cpu=$(column_median app 2)
row median "$bare_ms" "$bare_cpu" "$app_ms" "$app_cpu"
awk -v bt="$bare_ms" -v bc="$bare_cpu" -v at="$app_ms" -v ac="$app_cpu" 'BEGIN {
    printf "ratio app/bare of the medians: start-up %.3f, CPU time to the map %.3f\n", at / bt, ac / bc
}'
