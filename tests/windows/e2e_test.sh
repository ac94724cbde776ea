#!/usr/bin/env bash
# The Windows program as a Windows user meets it, under Wine on a private X
# server and prefix: installed by its installer, then a first start, a
# centred main window of a fixed size, a reading, its settings in the
# registry, a help page handed to the browser, a second copy refused, the
# closing screen centred, fixed and above other windows, and Exit; and
# --version, --help
# and a wrong option from a terminal. Under Wine the shell hands web
# addresses to the host's xdg-open, so the stand-in browser of the Linux
# tests records them.
source "$(dirname "$0")/winesession.sh"

main_title="Kavo Zizurizedu Vezidozido v1.0"
box_title="Kavo Zizurizedu Vezidozido"
settings_key='HKEY_CURRENT_USER\Software\Tessaline Software\kavo-zizurizedu-vezidozido\Settings'
installer=${KAVO_INSTALLER:?KAVO_INSTALLER must name the installer}
stub_browser
trap 'fail "step failed at line $LINENO"' ERR

# The registry's settings of the app, decoded: "name=value" lines, sorted.
decoded_settings() {
    wine_export "$settings_key" | python3 -c '
import re, sys
def code(c):
    try:
        return c.encode("cp1252")[0]
    except UnicodeEncodeError:
        return ord(c) if ord(c) < 256 else 63
def decode(text):
    return bytes(code(c) - 85 for c in text).decode("cp1252", errors="replace")
def unescape(text):
    return re.sub(r"\\(.)", r"\1", text)
pairs = re.findall(r"^\"((?:[^\"\\]|\\.)*)\"=\"((?:[^\"\\]|\\.)*)\"$", sys.stdin.read(), re.M)
print("\n".join(sorted(f"{decode(unescape(name))}={decode(unescape(value))}" for name, value in pairs)))
'
}

# 1. The installer, silently, as a user without administrator rights.
wine "$installer" /S
wine_settle
exe="$(wine_folder LOCALAPPDATA)/Programs/Kavo Zizurizedu Vezidozido/kavo-zizurizedu-vezidozido.exe"
[ -f "$exe" ] || fail "the installer did not install the program at $exe"

# 2. The command line, answered in the terminal the program was started from.
[ "$(wine "$exe" --version | tr -d '\r')" = "kavo-zizurizedu-vezidozido 1.0.0" ] || fail "--version answered wrongly"
wine "$exe" --help | grep -q '^Usage: kavo-zizurizedu-vezidozido' || fail "--help printed no usage"
status=0
refusal=$(wine "$exe" --no-such-option 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "a wrong option ended with $status, not 2"
grep -q "no-such-option" <<<"$refusal" || fail "the refusal did not name the option: $refusal"
# Started as from its icon, with no console to write to, it answers in a
# message box.
wine start /wait /unix "$exe" --version </dev/null >"$work/start.txt" 2>&1 & started=$!
box=$(wait_for_windows "$box_title" 1) || fail "--version without a console showed no message box"
press_keys "$box" Return
wait_for_windows "$box_title" 0 >/dev/null || fail "the --version box stayed open after Return"
# Wine ends a program and the start that waits for it in a few steps,
# which take seconds on a busy machine.
expect_exit "$started" 0 30 || fail "--version in a message box did not end with 0"

# 3. First start: the main window, no question, two encoded settings.
wine "$exe" & pid=$!
main=$(wait_for_windows "$main_title" 1)
# Wine reports Windows' own frame sizes to the program, which differ from
# the window manager's by a few pixels.
expect_centred "$main" "main window" 5
# Wine frames the window as its styles say: a fixed border without a
# maximise box gives the window manager a window it may not resize or
# maximise.
expect_fixed_frame "$main" "main window"
if xdotool search --onlyvisible --name "^${box_title}\$" >/dev/null 2>&1; then fail "first start asked a question"; fi
expected="Duration=$(date +%F)
Install=1"
[ "$(decoded_settings)" = "$expected" ] || fail "settings in the registry are not as expected: $(decoded_settings)"
if wine_export "$settings_key" | grep -q -e Duration -e Install; then fail "setting names stored in plain text"; fi

# 4. A reading from the keyboard: the roll button has the focus.
expect_reading "$main"

# 5. Help, Online Help: the page reaches the browser through the shell.
press_keys "$main" alt+h o
[ "$(wait_for_address 1)" = "$(catalogue online-help "$domain")" ] || fail "wrong help page: $(cat "$opened")"

# 6. A second copy is refused while this one runs, and ends with 0.
wine "$exe" & second=$!
box=$(wait_for_windows "$box_title" 1)
press_keys "$box" Return
expect_exit "$second" 0 || fail "the refused copy did not end with 0"
kill -0 "$pid" || fail "the first copy ended with the second"

# 7. File, Exit: the closing screen, the process carries on; its Exit ends
#    it with 0.
press_keys "$main" alt+f x
closing=$(wait_for_window_of_width "$main_title" 741) || fail "no closing screen after File, Exit"
expect_centred "$closing" "closing screen" 5
expect_fixed_frame "$closing" "closing screen"
[ "$(xprop -id "$closing" _NET_WM_STATE)" = "_NET_WM_STATE(ATOM) = _NET_WM_STATE_ABOVE" ] || fail "the closing screen is not kept above other windows"
kill -0 "$pid" || fail "the process ended with the main window"
press_keys "$closing" alt+x
expect_exit "$pid" 0 || fail "Exit did not end the process with 0"

trap - ERR
echo "wine e2e: installed, --version, --help and a refused option, first start with its two settings in the registry, windows of a fixed size, reading, help page through the shell, second copy refused, closing screen, Exit 0"
