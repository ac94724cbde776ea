# Sourced by the desktop tests: the desktop a user has, made private to one
# test run. A private X server (unless one is given in KAVO_TEST_DISPLAY),
# Debian's openbox managing its windows, a private session bus, and private
# config and runtime folders; helpers to find and drive the app's windows
# from outside. When the test ends, everything it started is ended, and a
# process it leaves behind fails the test.

set -euo pipefail
app=${KAVO_APP:?KAVO_APP must name the executable}
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP
# The app speaks its source language, English, unless a test asks for
# another.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# Every process started from here carries this mark in its environment,
# a session bus that the bus itself activated included.
export KAVO_DESKTOP_TEST="$work"
xvfb_pid=
bus_pid=
wm_pid=

# Prints "pid name" for each process that carries this run's mark, other
# than this script and its subshells.
marked_processes() {
    python3 - "$KAVO_DESKTOP_TEST" "$$" <<'PY'
import os, sys
mark = ("KAVO_DESKTOP_TEST=" + sys.argv[1]).encode() + b"\0"
script, me = int(sys.argv[2]), os.getpid()
for entry in os.listdir("/proc"):
    if not entry.isdigit() or int(entry) in (script, me, os.getppid()):
        continue
    try:
        with open(f"/proc/{entry}/environ", "rb") as f:
            environ = f.read() + b"\0"
        with open(f"/proc/{entry}/stat", "rb") as f:
            stat = f.read()
        with open(f"/proc/{entry}/comm") as f:
            name = f.read().strip()
    except OSError:
        continue
    if stat[stat.rindex(b")") + 2:][:1] == b"Z" or (b"\0" + mark) not in (b"\0" + environ):
        continue
    # This script's own subshells are bash processes whose ancestors lead here.
    pid, parent = int(entry), int(stat[stat.rindex(b")") + 2:].split()[1])
    if name == "bash" and parent in (script, me):
        continue
    print(entry, name)
PY
}

stop() {  # pid: ends a process this script started and reaps it
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

cleanup() {
    local status=$? pids left=""
    set +e
    trap - ERR
    # The app's copies and any helper first, then the desktop they ran on.
    pids=$(jobs -p)
    for pid in $pids; do
        case "$pid" in "$wm_pid" | "$bus_pid" | "$xvfb_pid") ;; *) stop "$pid" ;; esac
    done
    # A script that sources this one may have more to end on this desktop
    # (Wine's own processes).
    if declare -F end_session_programs >/dev/null; then end_session_programs; fi
    stop "$wm_pid"
    stop "$bus_pid"
    stop "$xvfb_pid"  # gone before the next test starts its own
    for _ in $(seq 30); do
        left=$(marked_processes)
        [ -z "$left" ] && break
        sleep 0.1
    done
    if [ -n "$left" ]; then
        echo "left behind by this test (a dbus-daemon among them is a session bus that outlived it):" >&2
        printf '  %s\n' "$left" >&2
        for pid in $(printf '%s\n' "$left" | cut -d' ' -f1); do kill -KILL "$pid" 2>/dev/null; done
        [ "$status" -eq 0 ] && status=1
    fi
    rm -rf "$work"
    exit "$status"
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
        stop "$xvfb_pid"
        xvfb_pid=
    done
    echo "could not start Xvfb: $(cat "$work/xvfb.log")" >&2
    return 1
}

# A session bus of this run's own, so that nothing the app asks of the bus
# (accessibility, the desktop's services) autolaunches a bus that outlives
# the test. Whatever the bus activates carries the run's mark.
start_bus() {
    local address=""
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-address=3 3>"$work/bus-address" >"$work/bus.log" 2>&1 &
    bus_pid=$!
    for _ in $(seq 100); do
        address=$(head -n1 "$work/bus-address" 2>/dev/null || true)
        [ -n "$address" ] && break
        kill -0 "$bus_pid" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$address" ] || { echo "could not start a session bus: $(cat "$work/bus.log")" >&2; return 1; }
    export DBUS_SESSION_BUS_ADDRESS="$address"
}

# Debian's openbox with its stock settings, started as a desktop session
# would, and awaited until it manages windows.
start_wm() {
    local check=""
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        kill -0 "$wm_pid" 2>/dev/null || break
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
        if [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'; then
            return 0
        fi
        sleep 0.1
    done
    echo "openbox did not start managing windows: $(cat "$work/openbox.log")" >&2
    return 1
}

# Runs a command every tenth of a second until it succeeds, for at most
# the given whole number of seconds; fails if it never did.
wait_until() {  # seconds, command...
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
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

# The window the window manager has made active, in decimal as xdotool
# prints ids.
active_window() {
    xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p' \
        | { read -r id && printf '%d\n' "$id"; } || true
}

# Asks the window manager to activate the window, as a click on its frame
# would, and waits until it has; a window the manager will not activate
# (one just mapped) gets the input focus directly.
activate() {
    local window=$1
    for _ in $(seq 20); do
        [ "$(active_window)" = "$window" ] && return 0
        timeout 2 xdotool windowactivate --sync "$window" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    xdotool windowfocus --sync "$window"
}

press_keys() {  # window id, then key names
    local window=$1
    shift
    activate "$window"
    xdotool key --delay 80 "$@"
}

# Waits for a process to end, ten seconds unless told, and checks its
# exit code.
expect_exit() {
    local pid=$1 expected=$2 seconds=${3:-10} status=0
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "process $pid is still running, expected it to end with $expected" >&2
        return 1
    fi
    wait "$pid" || status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "process $pid ended with $status, expected $expected" >&2
        return 1
    fi
}

# Where the app's single-instance lock lies for this user: in the runtime
# folder the system keeps for the user, which a copy of the app the user
# has open shares with the tests, or else beside the settings.
lock_place() {
    local runtime name
    runtime=/run/user/$(id -u)
    name=$(basename "$app" .exe)
    if [ -d "$runtime" ] && [ -O "$runtime" ]; then
        echo "$runtime/$name.lock"
    else
        echo "$XDG_CONFIG_HOME/$name-$(hostname).lock"
    fi
}

# Writes a settings store whose update question was last answered the
# given number of days ago, encoded as the app stores it.
write_settings_asked_days_ago() {  # file, days
    python3 - "$1" "$2" <<'PY'
import datetime, sys
def encode(text):
    out = []
    for byte in text.encode("cp1252"):
        code = byte + 85
        if code <= 255:
            out.append(bytes([code]).decode("cp1252", errors="strict") if code not in (0x81, 0x8D, 0x8F, 0x90, 0x9D) else chr(code))
    return "".join(out)
def key(text):
    return "".join(c if c.isascii() and (c.isalnum() or c in "-_.") else (f"%{ord(c):02X}" if ord(c) < 256 else f"%U{ord(c):04X}") for c in encode(text))
def value(text):
    return "".join(f"\\x{ord(c):04x}" for c in encode(text))
day = (datetime.date.today() - datetime.timedelta(days=int(sys.argv[2]))).isoformat()
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write("[Settings]\n")
    f.write(f"{key('Duration')}={value(day)}\n")
    f.write(f"{key('Install')}={value('1')}\n")
PY
}

# Ends the test with a message, leaving a picture of the screen in the build
# folder to look at.
fail() {
    local name shot
    name=$(basename "$0" .sh)
    shot="${KAVO_BUILD_DIR:-$work}/$name-failure.png"
    echo "$name: $*" >&2
    import -window root "$shot" 2>/dev/null && echo "$name: screenshot in $shot" >&2
    exit 1
}

# The width of a window's client area.
window_width() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

# Waits for a visible window with this title and client width; prints its
# id. The main window, the About box and the closing screen share their
# caption and differ in width.
# Starts the session's accessibility bus, as a desktop session does for a
# screen reader, and waits until it answers; its process is
# accessibility_bus_pid.
start_accessibility_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || fail "no $launcher (package at-spi2-core)"
    "$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
    accessibility_bus_pid=$!
    wait_until 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || fail "the accessibility bus did not come up: $(cat "$work/at-spi.log")"
}

wait_for_window_of_width() {
    local title=$1 width=$2 id
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true); do
            if [ "$(window_width "$id" 2>/dev/null)" = "$width" ]; then
                printf '%s\n' "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "no window titled '$title' $width pixels wide" >&2
    return 1
}

# Counts reddish pixels in a window (red above half, green and blue below
# 30%): the reading's texts are red. Thresholds per channel, as -fx would
# take a second for each picture.
red_pixels() {
    import -window "$1" "$work/window.png"
    convert "$work/window.png" -channel R -threshold 50% +channel -channel GB -negate -threshold 70% +channel \
        -separate -evaluate-sequence min -format '%[fx:round(mean*w*h)]' info:
}

# Four presses of Space on the main window, whose roll button has the
# focus, throw the three dice and show the reading in red: at least twice
# the red of before, within 5 seconds.
expect_reading() {  # main window
    local before
    before=$(red_pixels "$1")
    press_keys "$1" space space space space
    wait_until 5 more_red_than "$1" $((before * 2)) \
        || fail "no reading shown after four presses ($before red pixels before, $(red_pixels "$1") after)"
}
more_red_than() {  # window, red pixels
    [ "$(red_pixels "$1")" -gt "$2" ]
}

# A stand-in browser, first on the PATH, that writes each address it is
# given to $opened, one a line, instead of opening it.
stub_browser() {
    opened="$work/opened.txt"
    : >"$opened"
    mkdir -p "$work/bin"
    cat >"$work/bin/xdg-open" <<STUB
#!/bin/sh
printf '%s\n' "\$1" >> "$opened"
STUB
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open"
}

# Waits until no copy of the stand-in browser is running any more, so that
# every address handed to it so far is in $opened. The app starts the
# browser and goes on without waiting for it: a check that an address was
# not opened first has the app answer something that came later, which
# proves it has started every browser it was going to, then waits here.
wait_for_browsers() {
    wait_until 5 no_browser_running \
        || { echo "the stand-in browser still runs: $(pgrep -af -- "$work/bin/xdg-open")" >&2; return 1; }
}
no_browser_running() {
    ! pgrep -f -- "$work/bin/xdg-open" >/dev/null
}

# Waits until the stand-in browser has been given n addresses; prints the
# n-th.
wait_for_address() {
    local n=$1
    for _ in $(seq 100); do
        if [ "$(grep -c . "$opened")" -ge "$n" ]; then
            sed -n "${n}p" "$opened"
            return 0
        fi
        sleep 0.1
    done
    echo "no address number $n was opened; opened: $(cat "$opened")" >&2
    return 1
}

catalogue() {  # prints the address the app uses for a page, from the build
    python3 - "$@" <<'PY'
import sys
domain = sys.argv[2]
product = "kavo-zizurizedu-vezidozido." + domain
print({"online-help": f"http://{product}/kavo-free-numerology-divination-help.html",
       "download": f"http://{product}/download-kavo-free-numerology-divination.html",
       "refer": f"http://www.{domain}/kavolab-refer-a-friend.php",
       "donation": f"http://help.{domain}/donate.html"}[sys.argv[1]])
PY
}
domain=${KAVO_FORUM_DOMAIN:-kavolab.example}

# Prints "x y width height" of the window with its frame.
frame_geometry() {
    local x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# The app moves a window again once its frame is known, so this waits for
# the window to settle within 3 pixels of the middle (or the number given).
expect_centred() {  # window, what it is[, pixels off the middle]
    local x y width height off_x off_y slack=$((2 * ${3:-3})) screen_width screen_height
    read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    for _ in $(seq 30); do
        read -r x y width height < <(frame_geometry "$1")
        # Twice the distance between the frame's middle and the screen's.
        off_x=$((2 * x + width - screen_width))
        off_y=$((2 * y + height - screen_height))
        [ "${off_x#-}" -le "$slack" ] && [ "${off_y#-}" -le "$slack" ] && return 0
        sleep 0.1
    done
    fail "$2: frame ${width}x${height}+${x}+${y} is not in the middle of the ${screen_width}x${screen_height} screen"
}

# A window of a fixed size: the window manager offers neither to resize it
# nor to maximise it (what it reads from the window's size hints and, for
# a Windows program under Wine, from the window's styles), and a
# double-click on its title bar, which maximises a window in Openbox as on
# Windows, leaves its frame as it was.
expect_fixed_frame() {  # window, what it is
    local actions before after x y width
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    case $actions in
    *_NET_WM_ACTION_RESIZE* | *_NET_WM_ACTION_MAXIMIZE*) fail "$2 may be resized or maximised: $actions" ;;
    esac
    before=$(frame_geometry "$1")
    read -r x y width _ <<<"$before"
    xdotool mousemove $((x + width / 2)) $((y + 8)) click --repeat 2 --delay 60 1
    for _ in $(seq 10); do
        sleep 0.1
        after=$(frame_geometry "$1")
        [ "$after" = "$before" ] || fail "$2 changed from $before to $after on a double-click on its title bar"
    done
    if xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED; then fail "$2 was maximised"; fi
}

# A copy the user has open would refuse every start of the tests.
place=$(lock_place)
if [ -f "$place" ] && [ ! -L "$place" ] && ! flock -n "$place" true 2>/dev/null; then
    echo "$(basename "$app") is open under this user (it holds $place): close it before running the desktop tests" >&2
    exit 1
fi

if [ -z "${KAVO_TEST_DISPLAY:-}" ]; then
    start_x
    start_bus
    start_wm
else
    export DISPLAY=$KAVO_TEST_DISPLAY
    start_bus
fi
