#!/usr/bin/env bash
# Each window opens in the middle of the screen as a whole: the frame the
# window manager puts round it included, not only the part the app draws;
# and none can be resized or maximised.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
trap 'fail "step failed at line $LINENO"' ERR
wait_until_gone() {  # window, what it is
    for _ in $(seq 30); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "$2 did not close"
}

"$app" & pid=$!
main=$(wait_for_window_of_width "$main_title" 597)
# What each window is, the keys on the main window that open it, its
# width, and the keys on it that close it.
while IFS='|' read -r what opening width closing; do
    # shellcheck disable=SC2086
    [ -z "$opening" ] || press_keys "$main" $opening
    window=$(wait_for_window_of_width "$main_title" "$width")
    expect_centred "$window" "$what"
    expect_fixed_frame "$window" "$what"
    if [ -n "$closing" ]; then
        # shellcheck disable=SC2086
        press_keys "$window" $closing
        wait_until_gone "$window" "$what"
    fi
done <<'WINDOWS'
main window||597|
About box|alt+h a|358|Escape
closing screen|alt+f x|741|alt+x
WINDOWS
expect_exit "$pid" 0 || fail "Exit on the closing screen did not end the process with 0"

# Three times as large as designed, the main window is wider and taller
# than this 1280x1024 screen: its frame starts at the screen's top-left
# corner (within a pixel, a third of the scaled frame's border), so its
# title bar and menus stay on the screen.
QT_SCALE_FACTOR=3 "$app" & pid=$!
main=$(wait_for_window_of_width "$main_title" 1791)
for _ in $(seq 30); do
    read -r x y _ _ < <(frame_geometry "$main")
    [ "${x#-}" -le 1 ] && [ "${y#-}" -le 1 ] && break
    sleep 0.1
done
[ "${x#-}" -le 1 ] && [ "${y#-}" -le 1 ] || fail "the main window larger than the screen has its frame at $x,$y, not at the top-left"
kill "$pid"
wait "$pid" 2>/dev/null || true
trap - ERR
echo "placement: the main window, the About box and the closing screen open centred, frame included, and stay their size; a window larger than the screen at its top-left"
