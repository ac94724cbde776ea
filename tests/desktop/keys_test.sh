#!/usr/bin/env bash
# Alt+D belongs to two things on the main window: the "&Do It Once Again"
# button and the "&Donate" item of the menu bar. With a reading shown, one
# Alt+D starts over at once; the menu bar's Donate stays reachable from the
# keyboard: a lone Alt or F10 brings the keys into the menu bar, where D
# opens the donation page at once and gives the keys back, F and H open
# File and Help, and Escape leads back out. F10 highlights the first menu;
# the arrows walk on from there, Down opens a menu and Return chooses.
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

# A lone Alt hands the keys to the menu bar: D there opens the donation
# page at once, not the window's button; the reading stays.
activate "$main"
xdotool key alt
xdotool key d
[ "$(wait_for_address 1)" = "$donation" ] || fail "Alt, then D did not open the donation page: $(cat "$opened")"
expect_red "$main" $((shown * 9 / 10)) "$all" "Alt, then D"

# One Alt+D starts over: the menu bar gave the keys back (in the menu bar,
# D would choose Donate again).
press_keys "$main" alt+d
expect_red "$main" 0 $((blank + blank / 10)) "one Alt+D with the reading shown, after Alt, then D"

# F10, then D does the same; the roll button has the keys again after it.
press_keys "$main" F10
xdotool key d
[ "$(wait_for_address 2)" = "$donation" ] || fail "F10, then D did not open the donation page: $(cat "$opened")"
press_keys "$main" space space space space
expect_red "$main" $((blank * 2)) "$all" "four presses of space after F10, then D"

# Alt, then F or H opens File or Help; Escape closes the drop-down and a
# second Escape leaves the menu bar, so that Alt+D starts over again.
for letter in f h; do
    press_keys "$main" alt
    xdotool key "$letter"
    expect_drop_downs 1 "Alt, then $letter"
    xdotool key Escape
    expect_drop_downs 0 "Alt, then $letter, Escape"
    xdotool key Escape
done
press_keys "$main" alt+d
expect_red "$main" 0 $((blank + blank / 10)) "one Alt+D after leaving the menu bar with Escape"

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
[ "$(wait_for_address 3)" = "$donation" ] || fail "F10, Right, Right, Return did not open the donation page: $(cat "$opened")"

# Each of the three ways opened its page once. Once the app has answered
# later keys (F10, Down opens File again), it has handed the browser every
# page those keys would open.
press_keys "$main" F10
xdotool key Down
expect_drop_downs 1 "F10, Down after Donate"
xdotool key Escape Escape
expect_drop_downs 0 "F10, Down, Escape, Escape after Donate"
wait_for_browsers
[ "$(grep -c . "$opened")" -eq 3 ] && [ "$(grep -cxF "$donation" "$opened")" -eq 3 ] \
    || fail "the donation page was not opened exactly once for each of the three ways: $(cat "$opened")"
kill "$pid"
trap - ERR
echo "keys: one Alt+D starts over; Alt, then D and F10, then D open Donate once each, as F10 with arrows and Return does; Alt, then F or H opens its menu; Escape leads out"
