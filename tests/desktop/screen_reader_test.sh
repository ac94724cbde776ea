#!/usr/bin/env bash
# The app as a screen reader that caches what it sees meets it: the reading
# reaches it after four presses, and focus names the referral fields.
# screen_reader_client.py is the reader; this script gives it the
# session's accessibility bus and the app. Needs python3-gi and
# gir1.2-atspi-2.0.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
start_accessibility_bus

# The toolkit's bridge comes on as it would for a screen reader running
# from the start of the session.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" & pid=$!
main=$(wait_for_window_of_width "$main_title" 597)
/usr/bin/python3 "$(dirname "$0")/screen_reader_client.py" "$main" || fail "the screen reader did not get what it should"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "screen reader: the reading and the referral fields reach a reader that caches what it sees"
