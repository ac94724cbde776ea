#!/usr/bin/env bash
# The real app, started in a German and then in a Spanish session
# (LANG=de_DE.UTF-8, es_ES.UTF-8), speaks that language: the roll button
# that a screen reader finds on the accessibility bus carries the
# catalogue's translation of its first caption. Needs python3-gi and
# gir1.2-atspi-2.0.
source "$(dirname "$0")/xsession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
catalogues="$(cd "$(dirname "$0")/../../resources/translations" && pwd)"
start_accessibility_bus

for language in de es; do
    LANG=${language}_$(tr a-z A-Z <<<"$language").UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" & pid=$!
    wait_for_window_of_width "$main_title" 597 >/dev/null
    /usr/bin/python3 - "$catalogues/kavo_$language.ts" <<'PY' || fail "the app did not speak $language"
import sys, time
import xml.etree.ElementTree as ET
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

expected = next(m.findtext("translation") for m in ET.parse(sys.argv[1]).iter("message")
                if m.findtext("source") == "Roll Dice 1 For Past")
def buttons(node):
    if node.get_role() == Atspi.Role.PUSH_BUTTON:
        yield node.get_name()
    for i in range(node.get_child_count()):
        yield from buttons(node.get_child_at_index(i))
deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    desktop = Atspi.get_desktop(0)
    apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
    names = [name for app in apps if app and app.get_name() == "kavo-zizurizedu-vezidozido" for name in buttons(app)]
    if expected in names:
        print(f"language: the roll button reads {expected!r}")
        sys.exit(0)
    time.sleep(0.2)
sys.exit(f"the roll button's caption {expected!r} is not among {names}")
PY
    stop "$pid"
done
echo "language: the app speaks German and Spanish where the session does"
