#!/usr/bin/env bash
# Starts that must succeed whatever an earlier run or another program left
# in the way, and second copies refused whatever their surroundings.
# Nothing at the copy guard's lock place costs a start or the guard; with
# no folder to lock in, the app runs and says so. Settings that cannot
# be read or written cost the user nothing more than the settings: the main
# window is up within 5 seconds, with no box and no hang, although a first
# start writes its settings before it shows the window.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
box_title="Kavo Zizurizedu Vezidozido"
name=kavo-zizurizedu-vezidozido
lock=$(lock_place)
trap 'fail "step failed at line $LINENO"' ERR

# Starts the app and expects its main window within 5 seconds and no box;
# leaves the process id in $pid.
expect_start() {  # what the case is
    local started elapsed
    started=$(date +%s%N)
    "$app" 2>"$work/app.log" & pid=$!
    wait_for_window_of_width "$main_title" 597 >/dev/null || fail "$1: no main window"
    elapsed=$((($(date +%s%N) - started) / 1000000))
    [ "$elapsed" -le 5000 ] || fail "$1: the main window took $elapsed ms"
    if xdotool search --onlyvisible --name "^${box_title}\$" >/dev/null 2>&1; then fail "$1: a box came up"; fi
    echo "start: $1: main window in $elapsed ms"
}

# A second copy is refused while the first runs: exactly one main
# window, and the refused copy ends with 0 once its box is answered.
expect_one_window() {  # what the case is
    local windows
    box=$(wait_for_windows "$box_title" 1) || fail "$1: the second copy was not refused"
    windows=$(xdotool search --onlyvisible --name "^${main_title}\$" 2>/dev/null | grep -c . || true)
    [ "$windows" -eq 1 ] || fail "$1: $windows main windows"
    press_keys "$box" Return
    expect_exit "$second" 0 || fail "$1: the refused copy did not end with 0"
}

end_app() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Whatever lies where the claim's lock file goes costs no start: only a
# plain file of the user's is ever opened, anything else is moved aside.
# The things are those of the in-process tests (kavo-plant).
plant=${KAVO_PLANT:?KAVO_PLANT must name kavo-plant}
while read -r what; do
    rm -rf "$lock" "$lock".moved-aside-* "$lock".nowhere
    "$plant" lock "$what" "$lock" || { echo "start: skipped '$what' at the lock's place: this machine cannot make it"; continue; }
    expect_start "$what at the lock's place"
    # The claim holds: a second copy is refused.
    "$app" & second=$!
    expect_one_window "$what at the lock's place, then a second copy"
    end_app
done < <("$plant" --list lock)
rm -rf "$lock" "$lock".moved-aside-*

# A copy started without the runtime folder's variable, as from some
# terminals, meets the same claim.
expect_start "the first copy"
env -u XDG_RUNTIME_DIR "$app" & second=$!
expect_one_window "a second copy without XDG_RUNTIME_DIR"
end_app

# A save killed at its rename leaves Qt's temporary file beside the store
# (Qt renames only over a store that is there: the answer to a due
# question); the next start clears it, though it saves nothing.
export XDG_CONFIG_HOME="$work/config-killed-save"
mkdir -p "$XDG_CONFIG_HOME"
store="$XDG_CONFIG_HOME/$name.conf"
expect_start "a first start"
end_app
cp "$store" "$work/quiet.conf"
write_settings_asked_days_ago "$store" 15
strace -f -qq -o /dev/null -e trace=rename,renameat,renameat2 -e inject=rename,renameat,renameat2:signal=KILL \
    "$app" 2>/dev/null & killed=$!
box=$(wait_for_windows "$box_title" 1) || fail "no update question for a store 15 days old"
press_keys "$box" Escape
wait "$killed" 2>/dev/null || true
leftovers=("$store".??????)
[ -e "${leftovers[0]}" ] || fail "a save killed at its rename left no temporary file: $(ls -A "$XDG_CONFIG_HOME")"
cp "$work/quiet.conf" "$store"
touch -d '1 minute ago' "${leftovers[@]}"
expect_start "a later start after a save killed at its rename"
end_app
for leftover in "${leftovers[@]}"; do
    [ ! -e "$leftover" ] || fail "the temporary file of a killed save is still there: $leftover"
done

# Folders are made read-only with their mode, or where that does not stop
# the user (root), as immutable; the EXIT trap lifts that again.
immutable=
writable() {
    touch "$1/.probe" 2>/dev/null && rm -f "$1/.probe"
}
make_read_only() {
    chmod a-w "$1"
    writable "$1" || return 0
    chattr +i "$1" 2>/dev/null || return 1
    immutable=$1
    ! writable "$1"
}
release_read_only() {
    local status=$?
    [ -z "$immutable" ] || chattr -i "$immutable"
    immutable=
    return "$status"
}
trap 'release_read_only; cleanup' EXIT

# Whatever lies where the settings store or its own lock goes costs no
# start and no hang; neither does a folder the app may not write to.
row=0
settings_case() {  # what, where (store, store-lock, config, runtime or nothing), what lies there
    local what=$1 where=$2 hazard=${3:-}
    row=$((row + 1))
    export XDG_CONFIG_HOME="$work/config-$row"
    mkdir -p "$XDG_CONFIG_HOME"
    settings="$XDG_CONFIG_HOME/$name.conf"
    case $where in
    store) "$plant" store "$hazard" "$settings" ;;
    store-lock) "$plant" store-lock "$hazard" "$settings.lock" ;;
    config) make_read_only "$XDG_CONFIG_HOME" ;;
    runtime) make_read_only "$XDG_RUNTIME_DIR" ;;
    esac || { echo "start: skipped '$what': this machine cannot make it"; return 0; }
    expect_start "$what"
    # The first start's settings prove that the start writes before the
    # window shows.
    if [ "$where" = nothing ] && [ "$(grep -c '=' "$settings" 2>/dev/null)" != 2 ]; then
        fail "$what: the first start did not write its two settings"
    fi
    # Where the lock goes beside the settings, a read-only folder leaves
    # the app unguarded, and it says so.
    if [ "$where" = config ] && [ "$(dirname "$(lock_place)")" = "$XDG_CONFIG_HOME" ] \
        && ! grep -q "running without one" "$work/app.log"; then
        fail "$what: no word in the log of a start without the guard: $(cat "$work/app.log")"
    fi
    end_app
    release_read_only
}
settings_case "nothing there yet" nothing
while read -r what; do
    settings_case "the store is $what" store "$what"
done < <("$plant" --list store)
while read -r what; do
    settings_case "the store's lock is $what" store-lock "$what"
done < <("$plant" --list store-lock)
settings_case "the config folder is read-only" config
settings_case "the runtime folder is read-only" runtime
# A window system that cannot be opened ends the app with exit code 1 and
# one line that says what is wrong, instead of Qt's abort.
silent_display=:$((300 + RANDOM % 700))
while [ -e "/tmp/.X${silent_display#:}-lock" ]; do silent_display=:$((300 + RANDOM % 700)); done
while IFS='|' read -r what expected settings; do
    status=0
    env -u WAYLAND_DISPLAY $settings "$app" >"$work/out.log" 2>"$work/err.log" || status=$?
    [ "$status" -eq 1 ] || fail "$what: exit code $status, expected 1"
    [ "$(wc -l <"$work/err.log")" -eq 1 ] || fail "$what: not one line: $(cat "$work/err.log")"
    grep -qF "$expected" "$work/err.log" || fail "$what: the line does not say '$expected': $(cat "$work/err.log")"
    [ ! -s "$work/out.log" ] || fail "$what: wrote to standard output: $(cat "$work/out.log")"
    echo "start: $what: $(cat "$work/err.log")"
done <<CASES
a display that does not answer|cannot open its window: could not connect to display $silent_display|DISPLAY=$silent_display
a platform plugin that is not there|Qt has no plugin for the window system "bogus"|QT_QPA_PLATFORM=bogus
no display at all|needs a desktop session to open its window|DISPLAY=
CASES

trap - ERR
echo "start: nothing at the copy guard's lock place stops a start or the guard; a second copy without XDG_RUNTIME_DIR is refused; a killed save's file is cleared at the next start; hostile settings paths cost no start and no hang; a window system that cannot be opened is one line and exit 1"
