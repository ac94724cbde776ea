#!/usr/bin/env bash
# Each window opens in the middle of the screen as a whole: the frame the
# window manager puts round it included, not only the part the app draws.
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
trap - ERR
echo "placement: the main window, the About box and the closing screen open centred, frame included"
