#!/usr/bin/env bash
# Starts that must succeed whatever an earlier run or another program left
# in the way. A copy guard's lock that names no live copy is taken over
# without a word. Settings that cannot be read or written cost the user
# nothing more than the settings: the main window is up within 5 seconds,
# with no box and no hang, although a first start writes its settings
# before it shows the window.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
box_title="Kavo Zizurizedu Vezidozido"
name=kavo-zizurizedu-vezidozido
lock="$XDG_RUNTIME_DIR/$name.lock"
trap 'fail "step failed at line $LINENO"' ERR

# Starts the app and expects its main window within 5 seconds and no box;
# leaves the process id in $pid.
expect_start() {  # what the case is
    local started elapsed
    started=$(date +%s%N)
    "$app" & pid=$!
    wait_for_window_of_width "$main_title" 597 >/dev/null || fail "$1: no main window"
    elapsed=$((($(date +%s%N) - started) / 1000000))
    [ "$elapsed" -le 5000 ] || fail "$1: the main window took $elapsed ms"
    if xdotool search --onlyvisible --name "^${box_title}\$" >/dev/null 2>&1; then fail "$1: a box came up"; fi
}

end_app() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The lines QLockFile writes for an owner (pid, program, host, machine,
# boot), with their breaks as escapes for the table below.
owner() {
    printf '%s\\n' "$1" "$name" "$(hostname)" "$(cat /etc/machine-id 2>/dev/null || true)" \
        "$(cat /proc/sys/kernel/random/boot_id)"
}
sleep 0 & ended=$!
wait "$ended"

while IFS='|' read -r what content; do
    printf '%b' "$content" >"$lock"
    expect_start "a lock naming $what"
    [ "$(head -n1 "$lock")" = "$pid" ] || fail "a lock naming $what: not taken over: $(cat "$lock")"
    end_app
done <<LOCKS
nothing: an empty file|
nothing: garbled text|\\x01\\xfe}{ not a lock\\n\\n
pid 0|0\\n
pid -1|-1\\n
a process that has ended|$(owner "$ended")
a live process of another program|$(owner $$)
LOCKS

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

row=0
while read -r what; do
    row=$((row + 1))
    export XDG_CONFIG_HOME="$work/config-$row"
    mkdir -p "$XDG_CONFIG_HOME"
    settings="$XDG_CONFIG_HOME/$name.conf"
    case $what in
    "nothing there yet") ;;
    "the store is a FIFO") mkfifo "$settings" ;;
    "the store is a link to a FIFO") mkfifo "$work/fifo" && ln -s "$work/fifo" "$settings" ;;
    "the store's lock is a folder") mkdir "$settings.lock" ;;
    "the store's lock is a fresh empty file") : >"$settings.lock" ;;
    "the config folder is read-only")
        if ! make_read_only "$XDG_CONFIG_HOME"; then
            echo "start: skipped '$what': neither its mode nor chattr +i makes a folder read-only here"
            continue
        fi
        ;;
    esac
    rm -f "$lock"
    expect_start "$what"
    # The first start's settings prove that the start writes before the
    # window shows.
    if [ "$what" = "nothing there yet" ] && [ "$(grep -c '=' "$settings" 2>/dev/null)" != 2 ]; then
        fail "$what: the first start did not write its two settings"
    fi
    end_app
    release_read_only
done <<'SETTINGS'
nothing there yet
the store is a FIFO
the store is a link to a FIFO
the store's lock is a folder
the store's lock is a fresh empty file
the config folder is read-only
SETTINGS
trap - ERR
echo "start: stale copy-guard locks taken over; hostile settings paths cost no start and no hang"
