#!/usr/bin/env bash
# The installer and the portable ZIP under Wine, on a private prefix: a
# silent install for the user installs exactly the ZIP's files and the
# uninstaller, a Start-menu shortcut to the program and an entry in the
# user's list of apps; the ZIP's program runs from its own folder; a silent
# uninstall leaves the user's folders and registry as they were before.
# Then the installer as a user clicks through it: a welcome page and a
# finish page, each with the app's own picture.
source "$(dirname "$0")/winesession.sh"

installer=${KAVO_INSTALLER:?KAVO_INSTALLER must name the installer}
zip=${KAVO_ZIP:?KAVO_ZIP must name the portable ZIP}
uninstall_key='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\kavo-zizurizedu-vezidozido'
trap 'fail "step failed at line $LINENO"' ERR

users="$WINEPREFIX/drive_c/users"
temporary=$(realpath "$(wine_folder TEMP)")
# The user's folders, but for the temporary one: the uninstaller leaves the
# copy it ran from there, for Windows to delete at the next start.
user_files() {
    find "$(realpath "$users")" -path "$temporary" -prune -o -print | sort
}
# The user's registry keys that name the program.
program_keys() {
    wine_export 'HKEY_CURRENT_USER' | grep -i '^\[.*\(kavo\|tessaline\)' || true
}
# Whether a page of the installer shows the app's picture at its left: the
# red of the app's icon, which the installer tool's stock picture has not.
own_picture_shown() {  # window
    local width height
    import -window "$1" "$work/page.png"
    read -r width height < <(identify -format '%w %h' "$work/page.png")
    [ "$(convert "$work/page.png" -crop "$((width * 3 / 10))x${height}+0+0" +repage -fuzz 15% \
        -fill black +opaque '#D00000' -fill white -opaque '#D00000' -format '%[fx:round(mean*w*h)]' info:)" -gt 1000 ]
}
not() { ! "$@"; }
# A value of the uninstall entry.
entry() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

before_files=$(user_files)
before_keys=$(program_keys)

# 1. A silent install, as the user.
wine "$installer" /S
wine_settle
programs="$(wine_folder LOCALAPPDATA)/Programs"
folder="$programs/Kavo Zizurizedu Vezidozido"
[ -d "$folder" ] || fail "nothing installed in $folder"

# Exactly the ZIP's files, and the uninstaller.
installed=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
shipped=$( (unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||'; echo Uninstall.exe) | sort)
[ "$installed" = "$shipped" ] || fail "installed files differ from the ZIP's: $(diff <(echo "$shipped") <(echo "$installed"))"

# Stripped, and the program says what it is in Explorer's properties.
for binary in $(cd "$folder" && find . -name '*.exe' -o -name '*.dll'); do
    if x86_64-w64-mingw32-objdump -h "$folder/$binary" | grep -q -e '\.debug_' -e '\.stab'; then
        fail "$binary still carries debugging sections"
    fi
done
properties=$(strings -e l "$folder/kavo-zizurizedu-vezidozido.exe" | tr '\n' '|')
for pair in "ProductName|Kavo Zizurizedu Vezidozido" "CompanyName|Tessaline Software" \
    "FileVersion|1.0.0.0" "LegalCopyright|Copyright 2026 Tessaline Software"; do
    grep -qF "|$pair|" <<<"|$properties" || fail "the version resource lacks $pair"
done

# The Start-menu shortcut points at the program.
shortcut="$(wine_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Kavo Zizurizedu Vezidozido.lnk"
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
strings -e l "$shortcut" | grep -q 'kavo-zizurizedu-vezidozido.exe' || fail "the shortcut does not lead to the program"

# The entry in the user's list of apps, with its uninstaller.
[ "$(entry DisplayName)" = "Kavo Zizurizedu Vezidozido" ] || fail "uninstall entry's name: '$(entry DisplayName)'"
[ "$(entry DisplayVersion)" = "1.0.0" ] || fail "uninstall entry's version: '$(entry DisplayVersion)'"
[ "$(entry Publisher)" = "Tessaline Software" ] || fail "uninstall entry's publisher: '$(entry Publisher)'"
uninstaller=$(entry UninstallString | tr -d '"')
[ -f "$(winepath -u "$uninstaller")" ] || fail "the entry's uninstaller is not there: $uninstaller"
[ "$(entry QuietUninstallString)" = "\"$uninstaller\" /S" ] || fail "no silent uninstall in the entry"

# 2. The portable ZIP: its program runs from its own folder, with nothing
#    but what lies beside it.
unzip -q "$zip" -d "$work/portable"
portable=$(find "$work/portable" -name kavo-zizurizedu-vezidozido.exe)
[ "$(wine "$portable" --version | tr -d '\r')" = "kavo-zizurizedu-vezidozido 1.0.0" ] || fail "the ZIP's program did not run"

# 3. A silent uninstall (the uninstaller runs a copy of itself from the
#    temporary folder and returns at once; the prefix's server says when
#    it is done).
expect_uninstalled() {  # how it was installed
    wine "$uninstaller" /S
    wine_settle
    [ ! -e "$folder" ] || fail "$1: the program's folder is still there: $(find "$folder")"
    [ ! -e "$shortcut" ] || fail "$1: the shortcut is still there"
    [ -z "$(entry DisplayName)" ] || fail "$1: the uninstall entry is still there"
    [ "$(user_files)" = "$before_files" ] || fail "$1: the user's folders differ after the uninstall: $(diff <(echo "$before_files") <(user_files))"
    [ "$(program_keys)" = "$before_keys" ] || fail "$1: registry keys left: $(program_keys)"
}
expect_uninstalled "silent install"

# 4. Clicked through from the keyboard: the welcome page and the finish
#    page show the app's picture; between them the licence (I Agree) and
#    the folder (Install). Finish without starting the program (Alt+R
#    unchecks it), which would keep the prefix's server from settling.
wine "$installer" & setup=$!
page=$(wait_for_windows "Kavo Zizurizedu Vezidozido Setup" 1) || fail "the installer showed no window"
wait_until 10 own_picture_shown "$page" || fail "the welcome page does not show the app's picture"
press_keys "$page" Return
wait_until 10 not own_picture_shown "$page" || fail "Next did not leave the welcome page"
press_keys "$page" Return
sleep 1
press_keys "$page" Return
wait_until 60 own_picture_shown "$page" || fail "the finish page does not show the app's picture"
press_keys "$page" alt+r Return
expect_exit "$setup" 0 || fail "the installer did not end with 0"
wine_settle
[ -f "$folder/kavo-zizurizedu-vezidozido.exe" ] || fail "clicked through, the installer installed nothing"
expect_uninstalled "install clicked through"

trap - ERR
echo "wine installer: silent install of the ZIP's files, shortcut and uninstall entry; the ZIP's program runs on its own; silent uninstall leaves nothing; clicked through, a welcome and a finish page with the app's picture"
