#!/usr/bin/env bash
# Alt+D belongs to two things on the main window: the "&Do It Once Again"
# button and the "&Donate" item of the menu bar. With a reading shown, one
# Alt+D starts over at once; the menu bar's Donate stays reachable from the
# keyboard, by Alt and then D, or by F10 and the arrow keys. F10, like a
# lone Alt, highlights the first menu; Return or Down opens it, Escape
# closes it again.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
donation=$(catalogue donation "$domain")
stub_browser
trap 'fail "step failed at line $LINENO"' ERR

# The app's drop-down menus on screen: its windows that the window manager
# leaves alone (Qt does not always mark a drop-down's window type).
drop_downs() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^kavo-zizurizedu-vezidozido$' 2>/dev/null || true); do
        if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            echo "$id"
        fi
    done
}

expect_drop_downs() {  # how many, what was done
    for _ in $(seq 30); do
        [ "$(drop_downs | grep -c .)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: expected $1 drop-down menus, found $(drop_downs | grep -c .)"
}

# Waits until the window's count of red pixels is within a range.
expect_red() {  # window, least, most, what was done
    local red
    for _ in $(seq 30); do
        red=$(red_pixels "$1")
        [ "$red" -ge "$2" ] && [ "$red" -le "$3" ] && return 0
        sleep 0.1
    done
    fail "$4: $red red pixels, expected $2 to $3"
}

"$app" & pid=$!
main=$(wait_for_window_of_width "$main_title" 597)
blank=$(red_pixels "$main")
all=$((597 * 397))  # every pixel of the window
press_keys "$main" space space space space
expect_red "$main" $((blank * 2)) "$all" "four presses of space"
shown=$(red_pixels "$main")

# Alt alone hands the keys to the menu bar: D picks Donate there, not the
# window's button, and Return opens its page; the reading stays.
activate "$main"
xdotool key alt
xdotool key --delay 80 d Return
[ "$(wait_for_address 1)" = "$donation" ] || fail "Alt, D, Return did not open the donation page: $(cat "$opened")"
expect_red "$main" $((shown * 9 / 10)) "$all" "Alt, D, Return"

# One Alt+D starts over.
press_keys "$main" alt+d
expect_red "$main" 0 $((blank + blank / 10)) "one Alt+D with the reading shown"

# F10 highlights File; Down opens its drop-down and Escape closes it.
press_keys "$main" F10
xdotool key Down
expect_drop_downs 1 "F10, Down"
xdotool key Escape
expect_drop_downs 0 "F10, Down, Escape"
xdotool key Escape

# F10 and the arrows walk the menu bar to Donate, which has no drop-down;
# Return opens its page.
press_keys "$main" F10
expect_drop_downs 0 "F10 again"
xdotool key Right Right
expect_drop_downs 0 "F10, Right, Right"
xdotool key Return
[ "$(wait_for_address 2)" = "$donation" ] || fail "F10, Right, Right, Return did not open the donation page: $(cat "$opened")"

# Each of the two ways opened its page once. Once the app has answered
# later keys (F10, Down opens File again), it has handed the browser every
# page those Returns would open.
press_keys "$main" F10
xdotool key Down
expect_drop_downs 1 "F10, Down after Donate"
xdotool key Escape Escape
expect_drop_downs 0 "F10, Down, Escape, Escape after Donate"
wait_for_browsers
[ "$(grep -c . "$opened")" -eq 2 ] || fail "pages opened more than once: $(cat "$opened")"
kill "$pid"
trap - ERR
echo "keys: one Alt+D starts over; Alt then D, and F10 with arrows, reach Donate; F10, Down opens File and Escape closes it"
