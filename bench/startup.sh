#!/usr/bin/env bash
# Start-up of the app against a bare Qt Widgets program: time from exec
# until the main window is mapped on the X server, and the peak resident
# memory (VmHWM) at that moment; between the two, the look-alike (the app's
# main window without its start-up logic) shows what the look costs and
# what the logic does. The programs run in turn, each run a
# first start in fresh config and runtime folders, or with -l a later start:
# the app finds the settings a first start of its own wrote, and asks
# nothing.
#
#   bench/startup.sh [-b BUILD_DIR] [-n RUNS] [-w WARMUP_RUNS] [-a APP] [-l]
#
# BUILD_DIR defaults to build (as made by scripts/build.sh build), RUNS to
# 15 per program, WARMUP_RUNS (not counted) to 1 per program, APP to the
# app in BUILD_DIR (give another build of it to compare a change). Uses
# the X server in DISPLAY, or a private Xvfb when DISPLAY is unset.
# Per run it prints the wall time to the map (ms), VmHWM (kB) and the CPU
# time the process used until then (ms); then the medians and the ratios.
set -euo pipefail

# A session bus of the run's own, ended with it: without one, every start
# of a Qt program would autolaunch a bus daemon that outlives the run.
if [ -z "${KAVO_BENCH_BUS:-}" ] && command -v dbus-run-session >/dev/null; then
    KAVO_BENCH_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=build
runs=15
warmup=1
app=
later=0
while getopts "b:n:w:a:lh" option; do
    case $option in
    a) app=$OPTARG ;;
    l) later=1 ;;
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    w) warmup=$OPTARG ;;
    *) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
case $build in /*) ;; *) build=$root/$build ;; esac
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 10 ]; then
    echo "startup: at least 10 runs per program, got '$runs'" >&2
    exit 2
fi

app=${app:-$build/kavo-zizurizedu-vezidozido}
case $app in /*) ;; *) app=$PWD/$app ;; esac
bare=$build/bench/kavo-bench-bare
look=$build/bench/kavo-bench-lookalike
probe=$build/bench/kavo-bench-maptime
for program in "$app" "$bare" "$look" "$probe"; do
    if [ ! -x "$program" ]; then
        echo "startup: $program is missing; build first: scripts/build.sh $(basename "$build")" >&2
        exit 1
    fi
done
app_title="Kavo Zizurizedu Vezidozido v1.0"
bare_title="Kavo Bench Bare Qt Widgets v1.0"
# The app names its settings file after its executable.
settings_file=$(basename "$app").conf

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    [ "${runtime_base:-$work}" != "$work" ] && rm -rf "$runtime_base"
    return 0
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "startup: DISPLAY is unset and Xvfb is missing (apt install xvfb)" >&2; exit 1; }
    # Xvfb picks a free display itself and writes its number once ready.
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    [ -s "$work/display" ] || { echo "startup: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
fi

# The same surroundings for both programs; only config and runtime change
# per run. The config folder lies on disk like ~/.config; the runtime folder
# on a tmpfs like /run/user/<uid>, when /dev/shm offers one.
export HOME=$work/home XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
runtime_base=$work
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    runtime_base=$(mktemp -d /dev/shm/kavo-bench.XXXXXX)
fi
export QT_QPA_PLATFORM=xcb
unset QT_DEBUG_PLUGINS QT_LOGGING_RULES QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_FONT_DPI

# measure NAME PROGRAM TITLE: one first start; prints "map_ms hwm_kb cpu_ms".
measure() {
    local name=$1 program=$2 title=$3 line dir runtime
    dir=$(mktemp -d "$work/run.XXXXXX")
    runtime=$(mktemp -d "$runtime_base/runtime.XXXXXX")  # mode 700, as Qt wants
    mkdir -p "$dir/config"
    if [ "$name" = app ] && [ "$later" = 1 ]; then
        cp "$work/seed/config/$settings_file" "$dir/config/"
    fi
    line=$(XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$runtime \
        "$probe" --timeout-ms 30000 "$title" -- "$program") || {
        echo "startup: a run of $name failed" >&2
        return 1
    }
    if [ "$name" = app ] && [ ! -s "$dir/config/$settings_file" ]; then
        echo "startup: the app mapped its window without writing $settings_file" >&2
        return 1
    fi
    rm -rf "$dir" "$runtime"
    sed -E 's/^map_ms=([0-9.]+) hwm_kb=([0-9]+) rss_kb=[0-9-]+ cpu_ms=([0-9.]+).*/\1 \2 \3/' <<<"$line"
}

median() {  # of the numbers on stdin
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
memory=$(awk '/^MemTotal:/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
echo "machine: $(nproc) CPUs, ${cpu:-unknown CPU}, $memory; display $DISPLAY${xvfb_pid:+ (private Xvfb)}"
echo "app:  $app"
echo "bare: $bare"
echo "look: $look"
echo "runs: $runs per program, in turn bare/look/app, after $warmup uncounted warm-up run(s) each"

if [ "$later" = 1 ]; then
    # The settings of one first start, which every later start finds.
    mkdir -p "$work/seed/config" "$work/seed/runtime"
    chmod 700 "$work/seed/runtime"
    XDG_CONFIG_HOME=$work/seed/config XDG_RUNTIME_DIR=$work/seed/runtime \
        "$probe" --timeout-ms 30000 "$app_title" -- "$app" >/dev/null
    [ -s "$work/seed/config/$settings_file" ] || { echo "startup: the first start wrote no settings" >&2; exit 1; }
    echo "start: later (the settings of a first start in place)"
else
    echo "start: first (no settings)"
fi

for _ in $(seq "$warmup"); do
    measure bare "$bare" "$bare_title" >/dev/null
    measure look "$look" "$app_title" >/dev/null
    measure app "$app" "$app_title" >/dev/null
done

: >"$work/bare" && : >"$work/look" && : >"$work/app"
row() { printf '%6s  %9s %11s %8s  %9s %11s %8s  %9s %11s %8s\n' "$@"; }
row run "bare ms" "bare HWM kB" "bare CPU" "look ms" "look HWM kB" "look CPU" "app ms" "app HWM kB" "app CPU"
for i in $(seq "$runs"); do
    read -r bare_ms bare_kb bare_cpu < <(measure bare "$bare" "$bare_title")
    read -r look_ms look_kb look_cpu < <(measure look "$look" "$app_title")
    read -r app_ms app_kb app_cpu < <(measure app "$app" "$app_title")
    [ -n "${bare_cpu:-}" ] && [ -n "${look_cpu:-}" ] && [ -n "${app_cpu:-}" ] || exit 1
    echo "$bare_ms $bare_kb $bare_cpu" >>"$work/bare"
    echo "$look_ms $look_kb $look_cpu" >>"$work/look"
    echo "$app_ms $app_kb $app_cpu" >>"$work/app"
    row "$i" "$bare_ms" "$bare_kb" "$bare_cpu" "$look_ms" "$look_kb" "$look_cpu" "$app_ms" "$app_kb" "$app_cpu"
    sleep 0.1
done

column_median() { cut -d' ' -f"$2" "$work/$1" | median; }
bare_ms=$(column_median bare 1) bare_kb=$(column_median bare 2) bare_cpu=$(column_median bare 3)
look_ms=$(column_median look 1) look_kb=$(column_median look 2) look_cpu=$(column_median look 3)
app_ms=$(column_median app 1) app_kb=$(column_median app 2) app_cpu=$(column_median app 3)
row median "$bare_ms" "$bare_kb" "$bare_cpu" "$look_ms" "$look_kb" "$look_cpu" "$app_ms" "$app_kb" "$app_cpu"
awk -v bt="$bare_ms" -v bm="$bare_kb" -v bc="$bare_cpu" -v at="$app_ms" -v am="$app_kb" -v ac="$app_cpu" 'BEGIN {
    # Judged on the figures as printed.
    rt = sprintf("%.3f", at / bt) + 0; rm = sprintf("%.3f", am / bm) + 0; rc = ac / bc
    printf "ratio app/bare of the medians: start-up %.3f (target <= 1.10, %s), memory %.3f (target <= 1.15, %s)\n",
        rt, rt <= 1.10 ? "met" : "ABOVE", rm, rm <= 1.15 ? "met" : "ABOVE"
    printf "                               CPU time to the map %.3f (for reference; steadier on a busy machine)\n", rc
}'
awk -v bt="$bare_ms" -v lt="$look_ms" -v at="$app_ms" -v bc="$bare_cpu" -v lc="$look_cpu" -v ac="$app_cpu" 'BEGIN {
    printf "the look (look-alike/bare): start-up %.3f, CPU %.3f; the logic (app/look-alike): start-up %.3f, CPU %.3f\n",
        lt / bt, lc / bc, at / lt, ac / lc
}'
