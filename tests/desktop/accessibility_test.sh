#!/usr/bin/env bash
# What screen readers learn, with Qt's bridge to them on: the window tests
# of tst_accessibility on a private X server with the session's
# accessibility bus, as a desktop session starts it. Offscreen, Qt never
# turns the bridge on, and the tests of the events it passes on are
# skipped; here none may be.
source "$(dirname "$0")/xsession.sh"

start_accessibility_bus

tests=${KAVO_ACCESSIBILITY_TESTS:?KAVO_ACCESSIBILITY_TESTS must name tst_accessibility}
log="$work/accessibility.log"
if ! QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$tests" >"$log" 2>&1; then
    grep -E "^(FAIL|   )" "$log" >&2 || cat "$log" >&2
    fail "tst_accessibility failed with the accessibility bridge on"
fi
totals=$(grep '^Totals:' "$log")
case $totals in
*" 0 skipped"*) ;;
*) grep '^SKIP' "$log" >&2; fail "tests skipped with the bridge on: $totals" ;;
esac
echo "accessibility: $totals, with the bridge to screen readers on"
