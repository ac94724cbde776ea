"""A screen reader's view of the app, as Orca keeps it: connected before
the first press, it caches what it has seen and learns of changes only
from the events the app sends. Drives the app with xdotool and checks that
the reading reaches it, and that focus entering the referral fields names
them. Run by screen_reader_test.sh on its private desktop."""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APP_NAME = "kavo-zizurizedu-vezidozido"
RESULTS = "Kavo Zizurizedu Vezidozido Results"
FIELDS = ["Your Name", "Your Email Address"]
ROLL = "Roll Dice 1 For Past"

events = []  # (type, the source's name), as they came


def on_event(event):
    if event.type.startswith("object:state-changed") and event.detail1 != 1:
        return
    events.append((event.type, event.source.get_name() or ""))


def pump(seconds):
    """Lets the events that arrived reach the cache, as a reader's main loop would."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def fail(message):
    print(f"screen reader: {message}", file=sys.stderr)
    sys.exit(1)


def find(node, predicate, depth=0):
    if predicate(node):
        return node
    if depth > 8:
        return None
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        found = child and find(child, predicate, depth + 1)
        if found:
            return found
    return None


def app():
    desktop = Atspi.get_desktop(0)
    for _ in range(100):
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child and child.get_name() == APP_NAME:
                return child
        time.sleep(0.1)
    fail("the app never appeared on the accessibility bus")


def states(node):
    state_set = node.get_state_set()
    return {name for name, state in (("showing", Atspi.StateType.SHOWING), ("visible", Atspi.StateType.VISIBLE))
            if state_set.contains(state)}


def texts(node):
    return [node.get_child_at_index(i).get_name() or "" for i in range(node.get_child_count())]


def keys(*names):
    """Types into the window that has the focus, as a user does."""
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)
    pump(0.3)


def main():
    main_window = sys.argv[1]
    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed", "object:children-changed", "object:text-changed",
                 "object:text-caret-moved", "object:property-change", "window:activate"):
        listener.register(kind)
    pump(0.5)

    root = app()
    # What the reader has learnt, it answers from its cache from now on, as
    # Orca's does; only events tell it of changes.
    root.set_cache_mask(Atspi.Cache.DEFAULT)
    is_results = lambda node: node.get_role() == Atspi.Role.PANEL and node.get_name() == RESULTS  # noqa: E731
    # Walking the window, as a reader does when it meets it, caches all it
    # meets: the roll button in front, the result panel nowhere.
    roll = find(root, lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == ROLL)
    if not roll or states(roll) != {"showing", "visible"}:
        fail(f"the roll button is not in view before the reading: {roll and states(roll)}")
    if find(root, is_results):
        fail("the result panel is met before the reading, behind the roll panel")

    subprocess.run(["xdotool", "windowfocus", "--sync", main_window], check=True)
    keys("space", "space", "space", "space")
    pump(1.0)
    panel = find(root, is_results)
    if not panel:
        fail("after the reading a reader that had walked the window before does not meet the result panel")
    after = states(panel)
    if after != {"showing", "visible"}:
        fail(f"after the reading the result panel is {after or 'neither showing nor visible'} to a reader "
             "that had walked the window before")
    if "showing" in states(roll):
        fail("after the reading the covered roll button is still showing to the reader")
    shown = texts(panel)
    if not any(text.startswith("Your Zizurizedu Vezidozido Number is") for text in shown):
        fail(f"the result panel does not hold the reading: {shown}")
    print(f"screen reader: the reading reached a caching reader: {shown[1] if len(shown) > 1 else shown}")

    # File, Exit: the closing screen; Tab from its Exit button, past the
    # forum button and the icon, to "Your Name", then past the send button
    # to "Your Email Address".
    keys("alt+f", "x")
    pump(1.0)
    events.clear()
    keys("Tab", "Tab", "Tab", "Tab", "Tab")
    pump(0.5)
    for field in FIELDS:
        # Orca takes the first event of a control it moves to for the news:
        # when the prompt's removal comes first, the focus is old news and
        # it names nothing.
        first = next((kind for kind, name in events if name == field), None)
        if first is None or not first.startswith("object:state-changed:focused"):
            fail(f"entering {field!r} a reader heard first {first!r}: {events}")
    print(f"screen reader: focus named {FIELDS} before their prompts went")

main()
