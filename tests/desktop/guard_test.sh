#!/usr/bin/env bash
# Ten copies started at once: exactly one main window, nine refusals that
# end with exit code 0. A copy killed with SIGKILL does not block the next.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
box_title="Kavo Zizurizedu Vezidozido"

pids=()
for _ in $(seq 10); do
    "$app" & pids+=($!)
done

wait_for_windows "$main_title" 1 >/dev/null
boxes=$(wait_for_windows "$box_title" 9)
for box in $boxes; do
    press_keys "$box" Return
done

running=()
for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        running+=("$pid")
    else
        expect_exit "$pid" 0
    fi
done
[ "${#running[@]}" -eq 1 ] || { echo "expected one copy left running, found ${#running[@]}" >&2; exit 1; }
wait_for_windows "$main_title" 1 >/dev/null

kill -KILL "${running[0]}"
wait "${running[0]}" 2>/dev/null || true
"$app" & next=$!
wait_for_windows "$main_title" 1 >/dev/null
if xdotool search --onlyvisible --name "^${box_title}\$" >/dev/null 2>&1; then
    echo "the start after SIGKILL was refused" >&2
    exit 1
fi
kill "$next"
echo "guard: 1 of 10 copies ran, 9 refused with exit 0; a start after SIGKILL ran"
