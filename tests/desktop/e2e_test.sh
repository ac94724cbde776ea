#!/usr/bin/env bash
# A whole run as a person makes it, driven from outside with keys on a real
# X server: first start, a reading, a help page, the closing screen with a
# refused and an accepted referral, Exit; then a start whose reminder is
# due, and a second copy refused. A stub browser records every address.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
box_title="Kavo Zizurizedu Vezidozido"
settings="$XDG_CONFIG_HOME/kavo-zizurizedu-vezidozido.conf"
shot="${KAVO_BUILD_DIR:-$work}/e2e-failure.png"
stub_browser

fail() {
    echo "e2e: $*" >&2
    import -window root "$shot" 2>/dev/null && echo "e2e: screenshot in $shot" >&2
    exit 1
}
trap 'fail "step failed at line $LINENO"' ERR

# 1. First start: two encoded settings.
"$app" & pid=$!
main=$(wait_for_windows "$main_title" 1)
[ -f "$settings" ] || fail "no settings file after the first start"
[ "$(grep -c '=' "$settings")" -eq 2 ] || fail "expected two settings: $(cat "$settings")"
if grep -q -e Duration -e Install "$settings"; then fail "setting names stored in plain text"; fi

# 2. A whole reading from the keyboard: the button has the focus. Having
#    answered the keys, the app is past its start, so a question the first
#    start asked would be on the screen by now.
expect_reading "$main"
if xdotool search --onlyvisible --name "^${box_title}\$" >/dev/null 2>&1; then fail "first start asked a question"; fi

# 3. Help, Online Help opens its page.
press_keys "$main" alt+h o
[ "$(wait_for_address 1)" = "$(catalogue online-help "$domain")" ] || fail "wrong help page: $(cat "$opened")"

# 4. File, Exit: the closing screen, and the process carries on.
press_keys "$main" alt+f x
closing=$(wait_for_window_of_width "$main_title" 741) || fail "no closing screen after File, Exit"
kill -0 "$pid" || fail "the process ended with the main window"

# The closing screen's name field as a picture: its frame's place and
# its own, 205,3600 and 3375x285 in twips, clear of the message boxes
# the screen raises in its middle.
name_field() {  # picture
    import -window "$closing" "$work/closing.png"
    convert "$work/closing.png" -crop 225x19+14+240 +repage "$1"
}
name_field_changed() {
    name_field "$work/name-now.png"
    [ "$(compare -metric AE "$work/name-prompted.png" "$work/name-now.png" null: 2>&1 || true)" != 0 ]
}

# 5. A refused referral: both address fields still show their prompts.
press_keys "$closing" alt+n
box=$(wait_for_windows "$box_title" 1)
press_keys "$box" Return
wait_for_windows "$box_title" 0 >/dev/null || fail "the refusal's box did not close"

# 6. An accepted referral: a click into the name field, which takes its
#    prompt away, then the fields in tab order.
name_field "$work/name-prompted.png"
xdotool windowfocus --sync "$closing"
xdotool mousemove --window "$closing" 60 249 click 1
wait_until 5 name_field_changed || fail "a click into the name field left its prompt there"
# The app has answered the click, which came after the refusal: any
# address the refusal handed to the browser has been handed over.
wait_for_browsers
[ "$(grep -c . "$opened")" -eq 1 ] || fail "a refused referral opened an address"
xdotool type --delay 30 "Ann & Lee #1"
xdotool key Tab Tab
xdotool type --delay 30 "ann@home.example"
xdotool key Tab
xdotool type --delay 30 "bob@work.example"
xdotool key Tab
xdotool type --delay 30 "Bob+Co"
xdotool key alt+n
address=$(wait_for_address 2)
python3 - "$address" "$(catalogue refer "$domain")" <<'PY' || fail "referral address wrong: $address"
import sys, urllib.parse
address, page = sys.argv[1], sys.argv[2]
base, _, query = address.partition("?")
assert base == page, base
assert "#" not in address
pairs = urllib.parse.parse_qsl(query, keep_blank_values=True)
keys = [k for k, _ in pairs]
assert keys == ["taf1", "taf2", "taf3", "taf4", "taf5", "taf6"], keys
values = dict(pairs)
assert values["taf1"] == "Ann & Lee #1", values
assert values["taf2"] == "ann@home.example", values
assert values["taf3"] == "Your Message\r\n", values
assert values["taf4"] == "Bob+Co", values
assert values["taf5"] == "bob@work.example", values
PY

# 7. Exit ends the process with code 0.
press_keys "$closing" alt+x
expect_exit "$pid" 0 || fail "Exit did not end the process with 0"

# 8. A start with the last question 15 days back asks again; Yes opens the
#    download page.
write_settings_asked_days_ago "$settings" 15
"$app" & pid=$!
box=$(wait_for_windows "$box_title" 1)
if xdotool search --onlyvisible --name "^${main_title}\$" >/dev/null 2>&1; then fail "main window shown before the question was answered"; fi
press_keys "$box" Return
[ "$(wait_for_address 3)" = "$(catalogue download "$domain")" ] || fail "Yes did not open the download page"
main=$(wait_for_windows "$main_title" 1)

# 9. A second copy is refused while this one runs.
"$app" & second=$!
box=$(wait_for_windows "$box_title" 1)
press_keys "$box" Return
expect_exit "$second" 0 || fail "the refused copy did not end with 0"
kill "$pid"
trap - ERR
echo "e2e: first start, reading, help page, closing screen, refused and accepted referral, Exit 0, due reminder, second copy refused"
