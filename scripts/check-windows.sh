#!/usr/bin/env bash
# Proves the Windows build under Wine on a virtual X screen of its own (a free display, or the
# one TULIMORA_WINE_DISPLAY names, e.g. :95): the zip, unpacked
# into a folder with Czech letters in its name and run by a Windows user with Czech letters in
# theirs, shows the menu as the Linux build does (screenshots compared), plays the opening
# clip (SDL's disk audio driver writes what the mixer plays to a file, which must hold sound),
# and Esc ends it without writing cells no game changed; a second run reads ratings stored in
# %APPDATA%\Tulimora\settings.ini back and leaves them whole. The zip's README is for Notepad
# (a byte-order mark, Windows' line ends) and its shortcut file opens the teacher's board. The
# installer then installs silently for the user, both Start menu entries start the program (the games' menu, the teacher's board), the
# class commands print, and the uninstaller removes the program and its entries but keeps the
# ratings and the class. Builds the zip, the installer and the Linux program first when they
# are missing.
# Run as root or as a user with sudo. Results land in build-windows/wine-check/.
# Usage: scripts/check-windows.sh [work folder of build-windows.sh, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
work=$(realpath -m "${1:-build-windows}")
out=$work/wine-check
started=$(date +%s)

packages=(wine wine64 xvfb openbox imagemagick xdotool x11-utils unzip)
scripts/install-packages.sh "the Windows check" "${packages[@]}"

version=$(sed -n 's/^project(tulimora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zipfile=$work/tulimora-$version-windows-x64.zip
setup=$work/tulimora-$version-setup.exe
[ -f "$zipfile" ] && [ -f "$setup" ] || scripts/build-windows.sh "$work"
[ -x build/tulimora ] || { scripts/install-run-deps.sh && scripts/build.sh; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Waits until the command succeeds, at most the given seconds.
wait_until() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.2
  done
}

rm -rf "$out"
mkdir -p "$out"
pids=()
cleanup() {
  [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
  # The screen goes last, after everything drawing on it.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

# ---- the screen (kept from resetting when its first client, the probe below, leaves), with a
# window manager so that full-screen windows cover it
# A display given by the caller is taken as it is; otherwise Xvfb picks a free one and writes its
# number when it is ready, so a machine that already runs a screen on :93 does not stop the check.
if [ -n "${TULIMORA_WINE_DISPLAY:-}" ]; then
  display=$TULIMORA_WINE_DISPLAY
  [ ! -e "/tmp/.X${display#:}-lock" ] || fail "display $display is in use (/tmp/.X${display#:}-lock)"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
  pids+=($!)
else
  rm -f "$out/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 3>"$out/display" &
  pids+=($!)
  wait_until 20 test -s "$out/display" || fail "Xvfb gave no display number: $(cat "$out/xvfb.log")"
  display=:$(head -n1 "$out/display")
fi
echo "X display $display"
export DISPLAY=$display
wait_until 20 xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
openbox >"$out/openbox.log" 2>&1 &
pids+=($!)
wait_until 20 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

# Esc to the program's window, raised and focused first; then it must end by itself.
press_escape_and_wait() {  # <pid> <log>
  local wid status=0
  wid=$(xdotool search --onlyvisible --name '^Tulimora$' | head -n 1)
  [ -n "$wid" ] || fail "no window of the program"
  xdotool windowactivate --sync "$wid" key Escape
  wait_until 30 bash -c '! kill -0 "$1" 2>/dev/null' _ "$1" || fail "Esc did not end the program"
  wait "$1" || status=$?
  [ $status -eq 0 ] || { cat "$2"; fail "the program ended with status $status"; }
}

screenshot() { import -window root "$1"; }
# Two screenshots in a row alike and the screen not of one colour: the program has drawn.
settled() {
  local next=${1%.png}-next.png
  screenshot "$next"
  if [ "$(identify -format '%k' "$next")" -gt 16 ] && [ -f "$1" ] &&
    [ "$(compare -metric AE "$1" "$next" null: 2>&1)" = 0 ]; then
    rm "$next"
    return 0
  fi
  mv "$next" "$1"
  return 1
}
# How many pixels of the Wine screen differ visibly from the Linux one.
differing() {  # <screenshot> [Linux screenshot to compare with, default the menu's]
  compare -metric AE -fuzz 5% "${2:-$out/linux.png}" "$1" "$out/diff.png" 2>&1 || true
}
limit=$((1024 * 768 * 2 / 100))

# ---- the Linux program's menu, the picture to compare with
mkdir -p "$out/linux-config"
XDG_CONFIG_HOME=$out/linux-config SDL_AUDIODRIVER=dummy build/tulimora --verbose >"$out/linux.log" 2>&1 &
linux=$!
pids+=($linux)
wait_until 20 grep -q "^show frmUvod" "$out/linux.log" || fail "the Linux program did not show its menu"
wait_until 20 settled "$out/linux.png" || fail "the Linux program's screen did not settle"
press_escape_and_wait "$linux" "$out/linux.log"

# ... and its teacher's board (the question's two digits are drawn at random: a few pixels)
mkdir -p "$out/linux-teacher-config"
XDG_CONFIG_HOME=$out/linux-teacher-config SDL_AUDIODRIVER=dummy build/tulimora --teacher --verbose \
  >"$out/linux-teacher.log" 2>&1 &
linux=$!
pids+=($linux)
wait_until 20 grep -q "^show " "$out/linux-teacher.log" || fail "the Linux program did not show the teacher's board"
wait_until 20 settled "$out/linux-teacher.png" || fail "the Linux teacher's board did not settle"
press_escape_and_wait "$linux" "$out/linux-teacher.log"

# ---- a fresh Wine with a Czech user name, and the zip unpacked into a Czech folder name
export WINEPREFIX=$out/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" USER=žák LOGNAME=žák
t0=$(date +%s)
wineboot -i >"$out/wineboot.log" 2>&1
wineserver -w
echo "Wine prefix made in $(($(date +%s) - t0)) s"
app="$out/Učebna 1.A/Tulimora"
mkdir -p "$app"
unzip -q "$zipfile" -d "$app"
settings=$WINEPREFIX/drive_c/users/žák/AppData/Roaming/Tulimora/settings.ini

run_wine() {  # <log> [environment...]: starts the program and waits for its menu
  local log=$1
  shift
  (cd "$app" && exec env "$@" wine tulimora.exe --verbose >"$log" 2>&1) &
  wine_pid=$!
  pids+=($wine_pid)
  wait_until 90 grep -q "^show frmUvod" "$log" || { cat "$log"; fail "no menu under Wine"; }
}
end_wine() {  # <log>
  press_escape_and_wait "$wine_pid" "$1"
  sed -i 's/\r$//' "$1"  # standard error in text mode ends lines as Windows does
  if grep -v "^CRITICAL: " "$1" | grep -i "warning"; then fail "the program warned under Wine"; fi
}
# Samples of the disk driver's output (signed 16 bit) louder than the quietest hiss.
loud_samples() { od -An -v -td2 -w2 "$out/audio.raw" 2>/dev/null | awk '$1 > 300 || $1 < -300 {n++} END {print n + 0}'; }
enough_sound() { [ "$(loud_samples)" -ge $((22050 * 2 * 2)) ]; }

# ---- first run: the menu, the clip, and Esc ends it (nothing was played, so no cell changed
# and nothing is written)
t0=$(date +%s)
run_wine "$out/wine.log" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$(winepath -w "$out/audio.raw")"
echo "Menu under Wine after $(($(date +%s) - t0)) s"
close_to_linux() {
  screenshot "$out/wine.png"
  [ "$(differing "$out/wine.png")" -lt $limit ]
}
wait_until 30 close_to_linux || fail "the Wine screen differs from the Linux one in $(differing "$out/wine.png") pixels"
wait_until 30 enough_sound || fail "no clip was heard: $(loud_samples) loud samples"
end_wine "$out/wine.log"
grep -q -x -F 'play \sound\vstup.mp3' "$out/wine.log" || fail "the opening clip was not played"
grep -q -x -F "settings C:\\users\\žák\\AppData\\Roaming\\Tulimora\\settings.ini" "$out/wine.log" ||
  fail "the settings file is not in %APPDATA%"
[ ! -e "$settings" ] || [ "$(grep -c '^t[0-9]*=' "$settings")" -eq 0 ] || fail "Esc wrote cells that no game changed"

# ---- second run: ratings stored in %APPDATA% (written here as a Windows editor would, with
# Windows' line ends) are read back, and Esc leaves the file whole
mkdir -p "$(dirname "$settings")"
printf '[1.1]\r\nt11=1\r\nt52=0\r\nt104=0\r\n' >"$settings"
run_wine "$out/wine2.log" SDL_AUDIODRIVER=dummy
end_wine "$out/wine2.log"
grep -q "^save t11=1 .* t52=0 .* t104=0$" "$out/wine2.log" || fail "the stored ratings were not read back"
grep -q "^t11=1" "$settings" && grep -q "^t52=0" "$settings" && grep -q "^t104=0" "$settings" ||
  fail "the stored ratings did not stay in the file"
[ ! -e "$settings.tmp" ] || fail "a temporary settings file was left behind"

# ---- the zip's README opens in Notepad with its Czech letters, and mentions the class
readme=$app/README.txt
[ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "README.txt has no byte-order mark"
[ "$(grep -c $'\r$' "$readme")" -eq "$(wc -l <"$readme")" ] || fail "README.txt has lines without Windows' line end"
grep -q "třídu" "$readme" && grep -q -- "--add-pupil" "$readme" || fail "README.txt says nothing of the class"

# Started otherwise than from a terminal (a shortcut, a shortcut file, the Start menu): Esc to its
# window, then its window goes and Wine's processes end.
escape_window() {
  local wid
  wid=$(xdotool search --onlyvisible --name '^Tulimora$' | head -n 1)
  [ -n "$wid" ] || fail "no window of the program"
  xdotool windowactivate --sync "$wid" key Escape
  wait_until 30 bash -c '[ -z "$(xdotool search --onlyvisible --name "^Tulimora\$")" ]' ||
    fail "Esc did not end the program"
  timeout 60 wineserver -w || fail "Wine's processes did not end"
}
shows() {  # <Linux screenshot> <name of the Wine one>
  screenshot "$out/$2"
  [ "$(differing "$out/$2" "$1")" -lt $limit ]
}

# ---- the zip's shortcut file opens the teacher's board
(cd "$app" && wine cmd /c "Tulimora - ucitel.cmd" >"$out/cmd.log" 2>&1)
wait_until 60 shows "$out/linux-teacher.png" wine-cmd-teacher.png ||
  fail "the shortcut file did not open the teacher's board: $(differing "$out/wine-cmd-teacher.png" "$out/linux-teacher.png") pixels differ"
escape_window

# ---- the installer, silently, for this user only
t0=$(date +%s)
wine "$setup" /S
timeout 120 wineserver -w || fail "the installer did not end"
echo "Installed in $(($(date +%s) - t0)) s"
user_dir=$WINEPREFIX/drive_c/users/žák
installed=$user_dir/AppData/Local/Programs/Tulimora
start_menu=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tulimora'
for f in tulimora.exe SDL2.dll media/sound/vstup.mp3 README.txt LICENSE.txt uninstall.exe; do
  [ -f "$installed/$f" ] || fail "the installer did not install $f"
done
[ ! -e "$installed/Tulimora - ucitel.cmd" ] || fail "the installer installed the zip's shortcut file"
games_link="$start_menu/Tulimora.lnk"
teacher_link="$start_menu/Tulimora – učitel.lnk"
[ -f "$games_link" ] && [ -f "$teacher_link" ] || fail "the Start menu entries are missing: $(ls "$start_menu")"
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "the program is not listed for uninstalling"

# Both Start menu entries start the program: the games' menu and the teacher's board.
LC_ALL=C.UTF-8 wine start /unix "$games_link" >"$out/start-games.log" 2>&1
wait_until 60 shows "$out/linux.png" wine-start-games.png ||
  fail "the Start menu's Tulimora did not show the menu: $(differing "$out/wine-start-games.png") pixels differ"
escape_window
LC_ALL=C.UTF-8 wine start /unix "$teacher_link" >"$out/start-teacher.log" 2>&1
wait_until 60 shows "$out/linux-teacher.png" wine-start-teacher.png ||
  fail "the Start menu's Tulimora – učitel did not show the teacher's board:" \
    "$(differing "$out/wine-start-teacher.png" "$out/linux-teacher.png") pixels differ"
escape_window

# The class commands of the installed program print where they are sent.
exe=$(winepath -w "$installed/tulimora.exe")
LC_ALL=C.UTF-8 wine "$exe" --add-pupil "Anička Nováková" --picture fox >"$out/add.log" 2>&1 ||
  { cat "$out/add.log"; fail "--add-pupil"; }
wine "$exe" --list-pupils >"$out/list.log" 2>&1 || { cat "$out/list.log"; fail "--list-pupils"; }
grep -q "fox.*Anička Nováková" "$out/list.log" || fail "--list-pupils printed: $(cat "$out/list.log")"
wine "$exe" --help >"$out/help.log" 2>&1
grep -q -- "--add-pupil" "$out/help.log" || fail "--help printed: $(cat "$out/help.log")"
class_file=$WINEPREFIX/drive_c/users/žák/AppData/Roaming/Tulimora/class.ini
[ -f "$class_file" ] || fail "no class file"

# ---- uninstalled silently: the program and its entries go, the ratings and the class stay
cp "$settings" "$out/settings-before-uninstall.ini"
wine "$installed/uninstall.exe" /S
timeout 120 wineserver -w || fail "the uninstaller did not end"
wait_until 30 bash -c '[ ! -e "$1" ]' _ "$installed" || fail "left after uninstalling: $(find "$installed" | head)"
[ ! -e "$games_link" ] && [ ! -e "$teacher_link" ] || fail "the Start menu entries were left"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstall entry was left"; fi
cmp -s "$settings" "$out/settings-before-uninstall.ini" || fail "uninstalling changed the ratings"
grep -q "Anička Nováková" "$class_file" || fail "uninstalling removed the class"

echo "Wine check passed in $(($(date +%s) - started)) s:"
echo "  zip: $zipfile ($(stat -c %s "$zipfile") bytes)"
echo "  screen: $(differing "$out/wine.png") of $((1024 * 768)) pixels differ from Linux by more than 5%" \
  "($out/wine.png, $out/linux.png, $out/diff.png)"
echo "  clip: $(loud_samples) loud samples of $(($(stat -c %s "$out/audio.raw") / 2)) played through the disk driver"
echo "  settings: $settings"
echo "  installer: $setup ($(stat -c %s "$setup") bytes), both Start menu entries started, uninstalled with" \
  "the ratings and the class kept"
