#!/usr/bin/env bash
# Closing the main window through the window manager while its roll button
# is held down ends the run at once: exit code 0 and no closing screen. The
# next start then runs as the only copy.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
box_title="Kavo Zizurizedu Vezidozido"
trap 'xdotool keyup space 2>/dev/null; fail "step failed at line $LINENO"' ERR

pixels_changed() {  # two pictures
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]
}

closing_screen_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name "^${main_title}\$" 2>/dev/null || true); do
        [ "$(window_width "$id" 2>/dev/null)" = 741 ] && return 0
    done
    return 1
}

"$app" & pid=$!
main=$(wait_for_window_of_width "$main_title" 597)
activate "$main"
import -window "$main" "$work/up.png"
# The roll button has the focus: a held space holds it down.
xdotool keydown space
for _ in $(seq 30); do
    import -window "$main" "$work/down.png"
    pixels_changed "$work/up.png" "$work/down.png" && break
    sleep 0.1
done
pixels_changed "$work/up.png" "$work/down.png" || fail "the roll button was not drawn pressed under a held space"
# Openbox's own key for closing the active window.
xdotool key alt+F4
xdotool keyup space

for _ in $(seq 50); do
    closing_screen_shown && fail "a closing screen appeared"
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then fail "the process still ran 5 s after the close"; fi
expect_exit "$pid" 0 || fail "the close did not end the process with 0"

"$app" & next=$!
wait_for_window_of_width "$main_title" 597 >/dev/null || fail "the next start showed no main window"
if xdotool search --onlyvisible --name "^${box_title}\$" >/dev/null 2>&1; then fail "the next start was refused"; fi
kill "$next"
trap - ERR
echo "close held: closed with the roll button down, the run ended with 0 and no closing screen; the next start ran"
