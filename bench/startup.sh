#!/usr/bin/env bash
# Start-up of the app against a bare Qt Widgets program: time from exec
# until the main window is mapped on the X server, and the peak resident
# memory (VmHWM) at that moment; between the two, the look-alike (the app's
# main window without its start-up logic) shows what the look costs and
# what the logic does. The programs run in turn, each run a first start in
# fresh config and runtime folders, or with -l a later start: the app
# finds the settings a first start of its own wrote, and asks nothing.
#
#   bench/startup.sh [-b BUILD_DIR] [-n RUNS] [-w WARMUP_RUNS] [-a APP] [-c OTHER_APP] [-l]
#
# BUILD_DIR defaults to build (as made by scripts/build.sh build), RUNS to
# 20 per program, WARMUP_RUNS (not counted) to 1 per program, APP to the
# app in BUILD_DIR. OTHER_APP, another build of the app, runs in the same
# turns, to judge a change in one run. Uses the X server in DISPLAY, or a
# private Xvfb when DISPLAY is unset. Per run it prints the wall time to
# the map (ms), VmHWM (kB) and the CPU time the process used until then
# (ms); then the medians and the ratios, judged against the targets: app
# over bare at most 1.20 on a first start, 1.05 on a later one, and 1.05
# in memory.
set -euo pipefail

# A session bus of the run's own, ended with it: without one, every start
# of a Qt program would autolaunch a bus daemon that outlives the run.
if [ -z "${KAVO_BENCH_BUS:-}" ] && command -v dbus-run-session >/dev/null; then
    KAVO_BENCH_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=build
runs=20
warmup=1
app=
other=
later=0
while getopts "b:n:w:a:c:lh" option; do
    case $option in
    a) app=$OPTARG ;;
    c) other=$OPTARG ;;
    l) later=1 ;;
    b) build=$OPTARG ;;
    n) runs=$OPTARG ;;
    w) warmup=$OPTARG ;;
    *) sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done
case $build in /*) ;; *) build=$root/$build ;; esac
if ! [[ $runs =~ ^[0-9]+$ ]] || [ "$runs" -lt 10 ]; then
    echo "startup: at least 10 runs per program, got '$runs'" >&2
    exit 2
fi

app=${app:-$build/kavo-zizurizedu-vezidozido}
case $app in /*) ;; *) app=$PWD/$app ;; esac
case $other in /* | "") ;; *) other=$PWD/$other ;; esac
bare=$build/bench/kavo-bench-bare
look=$build/bench/kavo-bench-lookalike
probe=$build/bench/kavo-bench-maptime
for program in "$app" "$bare" "$look" "$probe" ${other:+"$other"}; do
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

# measure NAME PROGRAM TITLE: one start; prints "map_ms hwm_kb cpu_ms".
measure() {
    local name=$1 program=$2 title=$3 line dir runtime
    dir=$(mktemp -d "$work/run.XXXXXX")
    runtime=$(mktemp -d "$runtime_base/runtime.XXXXXX")  # mode 700, as Qt wants
    mkdir -p "$dir/config"
    if [ "$name" != bare ] && [ "$name" != look ] && [ "$later" = 1 ]; then
        cp "$work/seed/config/$settings_file" "$dir/config/"
    fi
    line=$(XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$runtime \
        "$probe" --timeout-ms 30000 "$title" -- "$program") || {
        echo "startup: a run of $name failed" >&2
        return 1
    }
    if [ "$name" != bare ] && [ "$name" != look ] && [ ! -s "$dir/config/$settings_file" ]; then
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
# The programs in their turn; the app's settings file is named after the
# executable, so another build of it has to carry the same name.
names=(bare look app)
programs=("$bare" "$look" "$app")
titles=("$bare_title" "$app_title" "$app_title")
if [ -n "$other" ]; then
    [ "$(basename "$other")" = "$(basename "$app")" ] || { echo "startup: OTHER_APP must be named $(basename "$app")" >&2; exit 2; }
    names+=(other)
    programs+=("$other")
    titles+=("$app_title")
fi
for i in "${!names[@]}"; do
    printf '%-6s %s\n' "${names[$i]}:" "${programs[$i]}"
done
echo "runs: $runs per program, in turns of ${names[*]} that each start one program later, after $warmup uncounted warm-up run(s) each"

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
    for i in "${!names[@]}"; do
        measure "${names[$i]}" "${programs[$i]}" "${titles[$i]}" >/dev/null
    done
done

row() {  # name, then ms, kB and CPU of each program
    printf '%6s' "$1"
    shift
    printf '  %9s %11s %8s' "$@"
    printf '\n'
}
header=()
for name in "${names[@]}"; do
    : >"$work/$name"
    header+=("$name ms" "$name HWM kB" "$name CPU")
done
row run "${header[@]}"
# Each turn starts with the next program, so that every program runs in
# every place of the turn as often as the others: a place's own bias (the
# first after the pause, the one after the app) falls on all alike.
count=${#names[@]}
for run in $(seq "$runs"); do
    declare -A line_of=()
    for step in $(seq 0 $((count - 1))); do
        i=$(((run + step) % count))
        line_of[$i]=$(measure "${names[$i]}" "${programs[$i]}" "${titles[$i]}") || exit 1
    done
    figures=()
    for i in "${!names[@]}"; do
        echo "${line_of[$i]}" >>"$work/${names[$i]}"
        read -r -a measured <<<"${line_of[$i]}"
        figures+=("${measured[@]}")
    done
    row "$run" "${figures[@]}"
    sleep 0.1
done

column_median() { cut -d' ' -f"$2" "$work/$1" | median; }
medians=()
declare -A ms kb cpu
for name in "${names[@]}"; do
    ms[$name]=$(column_median "$name" 1)
    kb[$name]=$(column_median "$name" 2)
    cpu[$name]=$(column_median "$name" 3)
    medians+=("${ms[$name]}" "${kb[$name]}" "${cpu[$name]}")
done
row median "${medians[@]}"
target=1.20
[ "$later" = 1 ] && target=1.05
awk -v bt="${ms[bare]}" -v bm="${kb[bare]}" -v bc="${cpu[bare]}" -v at="${ms[app]}" -v am="${kb[app]}" \
    -v ac="${cpu[app]}" -v target="$target" 'BEGIN {
    # Judged on the figures as printed.
    rt = sprintf("%.3f", at / bt) + 0; rm = sprintf("%.3f", am / bm) + 0; rc = ac / bc
    printf "ratio app/bare of the medians: start-up %.3f (target <= %.2f, %s), memory %.3f (target <= 1.05, %s)\n",
        rt, target, rt <= target ? "met" : "ABOVE", rm, rm <= 1.05 ? "met" : "ABOVE"
    printf "                               CPU time to the map %.3f (for reference; steadier on a busy machine)\n", rc
}'
awk -v bt="${ms[bare]}" -v lt="${ms[look]}" -v at="${ms[app]}" -v bc="${cpu[bare]}" -v lc="${cpu[look]}" \
    -v ac="${cpu[app]}" 'BEGIN {
    printf "the look (look-alike/bare): start-up %.3f, CPU %.3f; the logic (app/look-alike): start-up %.3f, CPU %.3f\n",
        lt / bt, lc / bc, at / lt, ac / lc
}'
if [ -n "$other" ]; then
    awk -v bt="${ms[bare]}" -v at="${ms[app]}" -v ot="${ms[other]}" -v am="${kb[app]}" -v om="${kb[other]}" \
        -v ac="${cpu[app]}" -v oc="${cpu[other]}" 'BEGIN {
        printf "the other app: other/bare start-up %.3f; other/app start-up %.3f, memory %.3f, CPU %.3f\n",
            ot / bt, ot / at, om / am, oc / ac
    }'
fi
