#!/usr/bin/env bash
# The single-instance guard as a hasty or hostile user meets it: 10 and 30
# copies started at once give exactly one main window, the others are
# refused and end with exit code 0; a copy killed with SIGKILL does not
# block the next; a frozen copy refuses every later one at once; a copy in
# a network namespace of its own is refused like any other.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
box_title="Kavo Zizurizedu Vezidozido"
trap 'fail "step failed at line $LINENO"' ERR

# No main window but the one: counted on the X server.
expect_main_windows() {  # count, what the case is
    local windows
    windows=$(xdotool search --onlyvisible --name "^${main_title}\$" 2>/dev/null | grep -c . || true)
    [ "$windows" -eq "$1" ] || fail "$2: $windows main windows, expected $1"
}

# Answers the refusal of a copy and expects it to end with 0.
answer_refusal() {  # pid, what the case is
    local box
    box=$(wait_for_windows "$box_title" 1) || fail "$2: the copy was not refused"
    press_keys "$box" Return
    expect_exit "$1" 0 || fail "$2: the refused copy did not end with 0"
}

many_at_once() {  # how many
    local count=$1 pids=() running=() box boxes
    for _ in $(seq "$count"); do
        "$app" & pids+=($!)
    done
    wait_for_windows "$main_title" 1 >/dev/null || fail "$count at once: no main window"
    boxes=$(wait_for_windows "$box_title" $((count - 1))) || fail "$count at once: not every other copy was refused"
    expect_main_windows 1 "$count at once"
    for box in $boxes; do
        press_keys "$box" Return
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$pid" 2>/dev/null; then
            running+=("$pid")
        else
            expect_exit "$pid" 0 || fail "$count at once: a refused copy did not end with 0"
        fi
    done
    [ "${#running[@]}" -eq 1 ] || fail "$count at once: ${#running[@]} copies left running, expected one"
    first=${running[0]}
    echo "guard: $count copies at once: one main window, $((count - 1)) refused with exit 0"
}

many_at_once 10
kill "$first"
wait "$first" 2>/dev/null || true
many_at_once 30

# The holder killed outright leaves nothing that refuses the next start.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
"$app" & first=$!
wait_for_windows "$main_title" 1 >/dev/null || fail "after SIGKILL: no main window"
if xdotool search --onlyvisible --name "^${box_title}\$" >/dev/null 2>&1; then
    fail "the start after SIGKILL was refused"
fi
echo "guard: a start after SIGKILL ran"

# A frozen holder keeps its claim; each later copy is refused at once,
# however many come.
kill -STOP "$first"
slowest=0
for i in $(seq 20); do
    started=${EPOCHREALTIME//[!0-9]/}
    "$app" & copy=$!
    box=$(wait_for_windows "$box_title" 1) || fail "frozen holder: copy $i was not refused"
    waited=$(((${EPOCHREALTIME//[!0-9]/} - started) / 1000))
    [ "$waited" -lt 3000 ] || fail "frozen holder: copy $i waited $waited ms for its refusal"
    [ "$waited" -le "$slowest" ] || slowest=$waited
    expect_main_windows 1 "frozen holder, copy $i"
    press_keys "$box" Return
    expect_exit "$copy" 0 || fail "frozen holder: copy $i did not end with 0"
    sleep 0.5
done
kill -CONT "$first"
echo "guard: a frozen holder refused 20 copies, started one by one, each box up within $slowest ms"

# A copy without the network (a sandbox's own network namespace) meets the
# same claim. Only where this user may make such a namespace.
if unshare --net true 2>/dev/null; then
    unshare --net "$app" & copy=$!
    answer_refusal "$copy" "a copy in a network namespace of its own"
    expect_main_windows 1 "a copy in a network namespace of its own"
    echo "guard: a copy in a network namespace of its own was refused"
else
    echo "guard: skipped the copy in a network namespace of its own: unshare --net is not allowed here"
fi

kill "$first"
wait "$first" 2>/dev/null || true
trap - ERR
