# Sourced by the desktop tests: a private X server (unless one is given in
# KAVO_TEST_DISPLAY), a private config and runtime folder, and helpers to
# find and drive the app's windows from outside.

set -euo pipefail
app=${KAVO_APP:?KAVO_APP must name the executable}
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
xvfb_pid=

cleanup() {
    local pids
    pids=$(jobs -p) || true
    [ -n "$pids" ] && kill $pids 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true  # gone before the next test starts its own
    fi
    rm -rf "$work"
}
trap cleanup EXIT

start_x() {
    # A random display well away from :0, which a desktop or another test
    # run may hold, possibly only as an abstract socket with no lock file
    # to warn us.
    local number attempt
    for attempt in $(seq 20); do
        number=$((300 + RANDOM % 700))
        [ -e "/tmp/.X$number-lock" ] && continue
        # -noreset: without it the server resets when its last client (our
        # probe) leaves, and refuses connections while it does.
        Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$number"
        for _ in $(seq 100); do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            xdpyinfo >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    done
    echo "could not start Xvfb: $(cat "$work/xvfb.log")" >&2
    return 1
}

# Waits until `count` visible windows have exactly this title; prints their ids.
wait_for_windows() {
    local title=$1 count=$2 ids=""
    for _ in $(seq 150); do
        ids=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true)
        if [ "$(printf '%s' "$ids" | grep -c .)" -eq "$count" ]; then
            printf '%s\n' "$ids"
            return 0
        fi
        sleep 0.1
    done
    echo "expected $count windows titled '$title', found: $(printf '%s' "$ids" | grep -c .)" >&2
    return 1
}

press_keys() {  # window id, then key names
    local window=$1
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool key --delay 80 "$@"
}

# Waits for a process to end and checks its exit code.
expect_exit() {
    local pid=$1 expected=$2 status=0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    wait "$pid" || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "process $pid ended with $status, expected $expected" >&2
        return 1
    fi
}

if [ -z "${KAVO_TEST_DISPLAY:-}" ]; then
    start_x
else
    export DISPLAY=$KAVO_TEST_DISPLAY
fi
