#!/usr/bin/env bash
# Runs the built program headless under valgrind's memcheck: it starts on SDL's dummy drivers
# with a damaged settings file, shows the menu, is ended by SIGTERM and saves. Fails on any
# invalid read or write, use of uninitialised memory, or leak but those listed in
# tests/sanitizer/valgrind.supp (data SDL keeps for threads it did not start). The report
# is left in build/memcheck.log.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v valgrind >/dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq -o DPkg::Lock::Timeout=300
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=300 valgrind
fi
[ -x build/tulimora ] || scripts/build.sh

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/config/Tulimora"
printf '\xef\xbb\xbf[1.1]\nt11=1\nt1\x002=0\ngarbage\nt14=0\n' >"$work/config/Tulimora/settings.ini"

report=build/memcheck.log
# Started apart from this shell's job control, so that SIGTERM is not ignored by inheritance.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
  setsid valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
  --show-leak-kinds=definite --errors-for-leak-kinds=definite --track-origins=yes \
  --num-callers=40 --suppressions=tests/sanitizer/valgrind.supp --log-file="$report" \
  build/tulimora --verbose >"$work/out.log" 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -q "show frmUvod" "$work/out.log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "show frmUvod" "$work/out.log" || { cat "$work/out.log" "$report"; echo "memcheck: the menu never came"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
grep -q "^save t11=1 t12= t13= t14=0 " "$work/out.log" || { cat "$work/out.log"; echo "memcheck: no save"; exit 1; }
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:" "$report" | sed 's/^==[0-9]*== *//'
if [ "$status" -ne 0 ]; then
  cat "$report"
  echo "memcheck: the program ended with $status"
  exit 1
fi
echo "memcheck: clean"
