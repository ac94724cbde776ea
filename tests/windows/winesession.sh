# Sourced by the Windows tests: the private desktop of
# tests/desktop/xsession.sh with a private Wine prefix on it. Wine is told
# to ask for no Mono or Gecko and to write no menu entries; whatever it
# started is ended with the prefix's own server shut-down when the test
# ends, before the desktop goes, and nothing else on the machine is touched.
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/xsession.sh"

export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

end_session_programs() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# Waits until every program in the prefix has ended (Wine's own services
# included) and the prefix's server has written the registry to disk.
wine_settle() {
    timeout 120 wineserver -w
}

# The prefix, made afresh: a few seconds.
timeout 300 wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
wine_settle

# The Unix path of a Windows folder of the prefix's user, such as
# %LOCALAPPDATA% or %APPDATA%.
wine_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null
}

# Exports a registry key with everything under it as UTF-8 text (regedit
# writes UTF-16); prints nothing when the key is not there.
wine_export() {
    local file="$work/export-$RANDOM.reg"
    wine regedit /E "$(winepath -w "$file")" "$1" >/dev/null 2>&1 || true
    [ -s "$file" ] && iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
    rm -f "$file"
}
