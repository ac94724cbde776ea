#!/usr/bin/env bash
# The closing screen stays above other windows, so a message box it raises
# is only seen if the window manager keeps the box above the screen: the box
# must be transient for it. Both ways the screen refuses input raise such a
# box; each must stand above the screen when it appears and still after a
# click on the screen, which makes the manager raise the screen.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
box_title="Kavo Zizurizedu Vezidozido"
trap 'fail "step failed at line $LINENO"' ERR

# A client's place in the window manager's stacking order, bottom first;
# -1 when the manager does not list it.
stacking_place() {
    local place=0 client
    for client in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do
        if [ "$((client))" = "$1" ]; then
            echo "$place"
            return 0
        fi
        place=$((place + 1))
    done
    echo -1
}

transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p' | { read -r id && echo $((id)); } || true
}

expect_box_above() {  # box, closing screen, what was done
    local box=$1 closing=$2 what=$3
    [ "$(transient_for "$box")" = "$closing" ] \
        || fail "$what: the box is not transient for the closing screen: $(xprop -id "$box" WM_TRANSIENT_FOR)"
    for _ in $(seq 20); do
        [ "$(stacking_place "$box")" -gt "$(stacking_place "$closing")" ] && return 0
        sleep 0.1
    done
    fail "$what: the box ($box) is not above the closing screen ($closing): $(xprop -root _NET_CLIENT_LIST_STACKING)"
}

"$app" & pid=$!
main=$(wait_for_window_of_width "$main_title" 597)
press_keys "$main" alt+f x
closing=$(wait_for_window_of_width "$main_title" 741)

for refusal in "Send with both address fields empty" "A space typed in an address field"; do
    case $refusal in
    "Send with both"*)
        press_keys "$closing" alt+n
        ;;
    "A space"*)
        # Into the sender's address field, beside the name field.
        activate "$closing"
        xdotool mousemove --window "$closing" 300 249 click 1
        xdotool key space
        ;;
    esac
    box=$(wait_for_windows "$box_title" 1) || fail "$refusal: no message box"
    expect_box_above "$box" "$closing" "$refusal"
    # On the list of other programs: nothing there reacts to a click.
    xdotool mousemove --window "$closing" 600 100 click 1
    expect_box_above "$box" "$closing" "$refusal, then a click on the closing screen"
    press_keys "$box" Return
    wait_for_windows "$box_title" 0 >/dev/null || fail "$refusal: the box did not close"
done

press_keys "$closing" alt+x
expect_exit "$pid" 0 || fail "Exit did not end the process with 0"
trap - ERR
echo "stacking: both refusal boxes stand above the closing screen, transient for it, also after a click on it"
