#!/usr/bin/env bash
# The Windows installer under Wine, as a user without administrator rights
# meets it: it installs silently into the user's profile, with the files of
# the zip, a Start-menu entry and an entry under Apps; the installed window
# starts and makes its working folder where it may; the uninstaller that
# Apps names takes everything away again, the working folder's tiles
# included, and leaves the profile and the user's registry as they were,
# but for what the user made: files saved into the working folder stay, and
# with them their folders.
#   Installer.sh CASE SETUP_EXE ZIP VERSION WINEPREFIX
# CASE "beside": the working folder is made beside the program.
# CASE "blocked": a file named _tmp stands there, which the program and its
# uninstaller leave alone; the working folder goes to %LOCALAPPDATA%\Orbelle.
# WINEPREFIX is the test's own, made on the first run and kept for the next
# ones; a failed run deletes it, as it may hold what that run left. Runs on
# an X server of its own (tests/gui/OnOwnDisplay.sh).
set -euo pipefail
case_name=$1 setup=$2 zip=$3 version=$4
export WINEPREFIX=$5 WINEDEBUG=-all
# No menu entries and icons in this machine's own desktop, and no question
# about installing Wine's Mono or Gecko.
export WINEDLLOVERRIDES='winemenubuilder.exe=d;mscoree,mshtml='
scratch=$(mktemp -d)
passed=false
window=
cleanup() {
  # Only the programs of this test's own prefix.
  if [ -n "$window" ]; then kill "$window" 2>/dev/null || true; fi
  bash "$(dirname "$0")/EndWineServer.sh" "$WINEPREFIX"
  if ! $passed; then rm -rf "$WINEPREFIX"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($case_name): $*" >&2
  exit 1
}

# Waits, at most SECONDS, for every Windows program of the prefix to end.
wait_for_wine() {
  timeout "$1" wineserver -w || fail "Wine's programs still ran after $1 s"
}

bash "$(dirname "$0")/MakeWinePrefix.sh" "$WINEPREFIX" || fail "no Wine prefix"

windows_path() { winepath -u "$1" 2>/dev/null; }
local_app_data=$(windows_path "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
profile=$(windows_path "$(wine cmd /c echo %USERPROFILE% | tr -d '\r')")
start_menu=$(windows_path "$(wine cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
install_folder=$local_app_data/Programs/Orbelle
user_folder=$local_app_data/Orbelle
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbelle'
[ -d "$profile" ] && [ -d "$local_app_data" ] || fail "no user profile in $WINEPREFIX"

# What is in the profile, without following its links into this machine's
# home, and the user's registry.
snapshot() {
  (cd "$profile" && find . -printf '%p %y\n' | LC_ALL=C sort) >"$scratch/$1.files"
  wine reg export 'HKCU\Software' "$(winepath -w "$scratch/$1.reg")" /y >/dev/null ||
    fail "reg export"
  iconv -f UTF-16 -t UTF-8 "$scratch/$1.reg" | tr -d '\r' >"$scratch/$1.registry"
}
snapshot before

# --- Install, as the user would from a script: silently.
timeout 120 wine "$(winepath -w "$setup")" /S || fail "the installer failed"
wait_for_wine 60

# Exactly the zip's files, with the same bytes, and the uninstaller.
mkdir "$scratch/zip"
(cd "$scratch/zip" && cmake -E tar xf "$zip")
for file in "$scratch"/zip/*; do
  cmp "$file" "$install_folder/${file##*/}" || fail "${file##*/} is not installed as the zip has it"
done
expected_files=$( (cd "$scratch/zip" && ls; echo uninstall.exe) | LC_ALL=C sort)
installed_files=$(cd "$install_folder" && ls | LC_ALL=C sort)
[ "$installed_files" = "$expected_files" ] ||
  fail "installed: ${installed_files//$'\n'/ }; wanted: ${expected_files//$'\n'/ }"
[ -f "$install_folder/orbelle.exe" ] || fail "no orbelle.exe installed"

# The Start-menu entry starts the window, with the window's icon.
shortcut=$start_menu/Orbelle.lnk
[ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
windows_install_folder=$(winepath -w "$install_folder")
grep -aqF "$windows_install_folder\\orbelle.exe" "$shortcut" || fail "Orbelle.lnk does not start orbelle.exe"
iconv -f UTF-16LE -t UTF-8 -c "$shortcut" | grep -aqF "$windows_install_folder\\orbelle.exe" ||
  fail "Orbelle.lnk takes its icon from elsewhere"

# The entry under Apps, value by value.
value() {
  wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *\(REG_[A-Z]*\) *\(.*\)$/\1 \2/p"
}
size_in_kib=$(( ($(cat "$install_folder"/* | wc -c) + 1023) / 1024 ))
while read -r name wanted; do
  [ "$(value "$name")" = "$wanted" ] || fail "$uninstall_key $name is \"$(value "$name")\", wanted \"$wanted\""
done <<EOF
DisplayName REG_SZ Orbelle
DisplayVersion REG_SZ $version
Publisher REG_SZ The Orbelle developers
DisplayIcon REG_SZ $windows_install_folder\\orbelle.exe,0
InstallLocation REG_SZ $windows_install_folder
UninstallString REG_SZ "$windows_install_folder\\uninstall.exe"
QuietUninstallString REG_SZ "$windows_install_folder\\uninstall.exe" /S
NoModify REG_DWORD 0x1
NoRepair REG_DWORD 0x1
EOF
# NSIS counts whole KiB of each file.
estimated=$(value EstimatedSize | sed -n 's/^REG_DWORD //p')
[ -n "$estimated" ] && [ $((estimated)) -ge $((size_in_kib - 10)) ] && [ $((estimated)) -le $((size_in_kib + 10)) ] ||
  fail "EstimatedSize is $estimated KiB for $size_in_kib KiB of files"

# --- Start the installed window, with the working folder beside it free or
# taken by a file.
case $case_name in
  beside) working_folder=$install_folder/_tmp unused=$user_folder ;;
  blocked)
    echo "the user's" >"$install_folder/_tmp"
    working_folder=$user_folder/_tmp unused=$install_folder/_tmp ;;
  *) fail "unknown case" ;;
esac
tiles_made() {
  local tile
  for tile in corner1 corner2 corner3 corner4 side1 side2 side3 side4; do
    compgen -G "$working_folder/$tile.*" >/dev/null || return 1
  done
}
# Its main window, by its title, on this test's X server.
window_shown() { xwininfo -root -tree | grep -qF '"Orbelle": '; }
(cd "$install_folder" && exec wine orbelle.exe) >"$scratch/window.log" 2>&1 &
window=$!
for _ in $(seq 600); do
  tiles_made && window_shown && break
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
window_shown || { cat "$scratch/window.log" >&2; fail "orbelle.exe showed no window \"Orbelle\""; }
tiles_made || { cat "$scratch/window.log" >&2; fail "orbelle.exe made no preview tiles in $working_folder"; }
kill -0 "$window" 2>/dev/null || fail "orbelle.exe ended by itself"
echo "orbelle.exe made in $working_folder: $(cd "$working_folder" && echo *)"
if [ "$case_name" = beside ]; then
  [ ! -e "$unused" ] || fail "orbelle.exe made $unused though it could write beside itself"
else
  [ -f "$unused" ] && [ "$(cat "$unused")" = "the user's" ] || fail "orbelle.exe changed the user's file _tmp"
fi
# Closed as a user closes it. Wine makes the window's X window, which the
# wait above sees, before the program shows it and takes messages, and a
# close asked for in that moment may find nothing to close: asked again
# each second.
for try in $(seq 100); do
  kill -0 "$window" 2>/dev/null || break
  if [ $((try % 10)) -eq 1 ]; then wine taskkill /im orbelle.exe >/dev/null 2>&1 || true; fi
  sleep 0.1
done
if kill -0 "$window" 2>/dev/null; then
  fail "orbelle.exe was asked to close and did not within 10 s"
fi
window=
wait_for_wine 60
# What a user saves into the working folder: a page, and tiles of a kind the
# window does not make there.
users_files=("$working_folder/my table.html" "$working_folder/corner1.png")
for file in "${users_files[@]}"; do echo "the user's" >"$file"; done

# --- Uninstall as Apps does, with the command it registered. The uninstaller
# copies itself into %TEMP%, runs from there, and has its copy deleted when
# it ends: wait for all of it.
quiet_uninstall=$(value QuietUninstallString | sed -n 's/^REG_SZ //p')
[[ $quiet_uninstall =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "QuietUninstallString: $quiet_uninstall"
uninstaller=${BASH_REMATCH[1]}
read -ra arguments <<<"${BASH_REMATCH[2]}"
timeout 120 wine "$uninstaller" "${arguments[@]}" || fail "the uninstaller failed"
wait_for_wine 60

snapshot after
# What the user made stays: the files saved into the working folder, the
# file _tmp, and with them their folders.
users=("$working_folder/my table.html f" "$working_folder/corner1.png f" "$working_folder d")
case $case_name in
  beside) users+=("$install_folder d" "$local_app_data/Programs d") ;;
  blocked) users+=("$user_folder d" "$install_folder/_tmp f" "$install_folder d" "$local_app_data/Programs d") ;;
esac
for made in "${users[@]}"; do echo "./${made#"$profile"/}"; done >>"$scratch/before.files"
LC_ALL=C sort -o "$scratch/before.files" "$scratch/before.files"
diff -u "$scratch/before.files" "$scratch/after.files" || fail "the profile's files are not as they were"
for file in "${users_files[@]}"; do
  [ "$(cat "$file")" = "the user's" ] || fail "the uninstaller changed ${file##*/}"
done
diff -u "$scratch/before.registry" "$scratch/after.registry" || fail "HKCU\\Software is not as it was"
# The next run starts from the profile as it was.
rm -r "$working_folder"
case $case_name in
  beside) rmdir "$install_folder" "$local_app_data/Programs" ;;
  blocked) rm "$install_folder/_tmp" && rmdir "$user_folder" "$install_folder" "$local_app_data/Programs" ;;
esac
passed=true
echo "PASS ($case_name): installed, started, working folder $working_folder, uninstalled leaving only the user's files"
