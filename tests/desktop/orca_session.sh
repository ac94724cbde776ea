#!/usr/bin/env bash
# Orca itself, from the start of a session to its end, on a private
# desktop: the main window, Tab to the covered "Do It Once Again", Space
# on it and Orca started again there, four presses of Space, a flat review
# of the window line by line, then File, Exit and Tab through the closing
# screen.
# Speech Dispatcher, set up for this run only, writes each utterance to a
# file instead of speaking it; what was said after each step is printed,
# and Orca's debug log stays in the build folder beside it.
# Orca's timing varies from run to run, so this is a script to run by hand,
# not a CTest test:
#
#   KAVO_APP=build/kavo-zizurizedu-vezidozido KAVO_BUILD_DIR=build \
#       tests/desktop/orca_session.sh
#
# Needs Debian's orca (apt-get install orca), besides what the desktop
# tests need.
source "$(dirname "$0")/xsession.sh"

command -v orca >/dev/null || fail "no orca (apt-get install orca)"
main_title="Kavo Zizurizedu Vezidozido v1.0"

log="${KAVO_BUILD_DIR:-$work}/orca-session.log"
speech="${KAVO_BUILD_DIR:-$work}/orca-session.speech"
spoken="$work/spoken.txt"
: >"$spoken"

# Speech Dispatcher's generic module with a command that appends the text
# to a file; it still opens an audio device, ALSA's null one.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$work"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$spoken"
AddVoice "en" "MALE1" "default"
GenericLanguage "en" "en" "utf-8"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF

start_accessibility_bus

# Orca refuses to start while another Orca of this user runs; its
# --replace would end that one, which may belong to another session.
start_orca() {  # debug log
    orca --debug-file "$1" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    wait_until 20 grep -q "Screen reader on" "$spoken" \
        || fail "Orca did not start speaking: $(tail -5 "$work/orca.out" "$work/speech-dispatcher.log" 2>&1)"
}
# Orca ends on a signal once its main loop turns, which a call into the
# app can hold up for a while; after ten seconds it is ended outright.
end_orca() {
    kill "$orca_pid" 2>/dev/null || true
    wait_until 10 orca_ended || kill -KILL "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
}
orca_ended() {  # gone, or a zombie waiting to be reaped
    case $(ps -o stat= -p "$orca_pid" 2>/dev/null) in "" | Z*) return 0 ;; *) return 1 ;; esac
}
start_orca "$log"
: >"$speech"

step() {  # a pause for Orca to speak, then what it said since the last step
    sleep 1.5
    echo "--- $*" >>"$speech"
    sed 's/^/    /' "$spoken" >>"$speech"
    : >"$spoken"
}

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" &
app_pid=$!
main=$(wait_for_window_of_width "$main_title" 597)
activate "$main"
step "the app started"
# Tab reaches "Do It Once Again" under the roll panel; Space on it starts
# over and leaves the focus there. Orca, started again, looks for the
# focus in the window's tree and must find the button.
xdotool key Tab
step "Tab: Do It Once Again, under the roll panel"
xdotool key space
step "Space on it: the reading starts over, the focus stays"
xdotool key KP_Enter
step "where am I (keypad Enter)"
end_orca
start_orca "${log%.log}-restarted.log"
step "Orca started again"
sed -n '/^--- Orca started again/,$p' "$speech" | grep -q "Do It Once Again push button" \
    || fail "Orca, started again, did not find the focus on Do It Once Again"
xdotool key shift+Tab
step "Shift+Tab: back to the roll button"
for press in 1 2 3 4; do
    xdotool key space
    step "Space, press $press"
done
# Flat review, desktop layout: KP_Up reads the line under review, KP_Page_Up
# goes to the next line and reads it.
xdotool key KP_Up
step "flat review: this line"
for line in $(seq 12); do
    xdotool key KP_Page_Up
    step "flat review: next line"
done
xdotool key Escape
xdotool key alt+f x
closing=$(wait_for_window_of_width "$main_title" 741)
step "File, Exit: the closing screen"
for tab in 1 2 3 4 5; do
    xdotool key Tab
    step "Tab $tab"
done

kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
end_orca
# Orca's speech library started Speech Dispatcher, which keeps its process
# id in this run's runtime folder.
speechd_pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
[ -z "$speechd_pid" ] || kill "$speechd_pid" 2>/dev/null || true
kill "$accessibility_bus_pid" 2>/dev/null || true
wait "$accessibility_bus_pid" 2>/dev/null || true

cat "$speech"
