#!/usr/bin/env bash
# The Debian package from end to end: builds it with CPack, checks what it holds and what it
# depends on, has lintian find nothing wrong with it, checks the program's hardening, installs it with dpkg into a throwaway root whose package database knows this
# machine's libraries and fonts, starts the installed program through its menu entry's command
# to the menu on SDL's dummy drivers, ends it, removes the package and sees the ratings stay.
# Usage: deb_test.sh <build folder> <source folder>
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/tulimora-deb.XXXXXX")")
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
app=cz.tulimora.Tulimora

# ---- the package
(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package, got: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# ---- every file it holds, and nothing else
{
  echo ./usr/games/tulimora
  echo ./usr/share/doc/tulimora/copyright
  echo ./usr/share/doc/tulimora/changelog.gz
  echo ./usr/share/man/man6/tulimora.6.gz
  echo ./usr/share/man/cs/man6/tulimora.6.gz
  echo ./usr/share/applications/$app.desktop
  echo ./usr/share/metainfo/$app.metainfo.xml
  echo ./usr/share/icons/hicolor/scalable/apps/tulimora.svg
  for size in 48 128 256; do echo ./usr/share/icons/hicolor/${size}x${size}/apps/tulimora.png; done
  (cd "$source" && find media -type f -printf './usr/share/tulimora/%p\n')
} | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" || fail "the package's file list differs from the expected one"
# Owned by root; only the program is executable.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ && $2 != "root/root" {print "owner: " $0}
  $1 !~ /^d/ && $6 == "./usr/games/tulimora" && $1 != "-rwxr-xr-x" {print "mode: " $0}
  $1 !~ /^d/ && $6 != "./usr/games/tulimora" && $1 != "-rw-r--r--" {print "mode: " $0}' >"$work/modes"
[ ! -s "$work/modes" ] || { cat "$work/modes"; fail "files with unexpected owner or mode"; }
# No maintainer scripts: installing and removing touch nothing but the package's own files.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v -x -e ./ -e ./control -e ./md5sums || true)
[ -z "$scripts" ] || fail "unexpected control files: $scripts"

# Debian's own judgement of the package: no error and no warning (notes pass).
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian"; }
echo "lintian: no error and no warning"

# Built as Debian builds its programs: a position-independent executable, relocations read-only
# and bound at start, the stack protector and the fortified string functions in use.
dpkg-deb -x "$deb" "$work/unpacked"
grep -q -x "License: GPL-3.0+" "$work/unpacked/usr/share/doc/tulimora/copyright" &&
  grep -q -x "License: CC-BY-SA-4.0" "$work/unpacked/usr/share/doc/tulimora/copyright" ||
  fail "the copyright file does not license the code and the media"
binary=$work/unpacked/usr/games/tulimora
grep -q "Type: *DYN" <<<"$(readelf -h "$binary")" || fail "the program is not position-independent"
grep -q GNU_RELRO <<<"$(readelf -lW "$binary")" || fail "the program has no read-only relocations"
grep -q "BIND_NOW\|FLAGS_1.*NOW" <<<"$(readelf -dW "$binary")" || fail "the program's symbols are not bound at start"
symbols=$(readelf --dyn-syms -W "$binary")
grep -q "__stack_chk_fail" <<<"$symbols" || fail "the program has no stack protector"
grep -q "__[a-z]*printf_chk" <<<"$symbols" || fail "the program uses no fortified function"

# The manual pages read without a complaint from man, in English and in Czech.
for page in man6/tulimora.6.gz cs/man6/tulimora.6.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$work/unpacked/usr/share/man/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "manual page $page: $warnings"
done
zcat "$work/unpacked/usr/share/man/cs/man6/tulimora.6.gz" | grep -q "^\.SH VOLBY" || fail "the Czech manual page is not Czech"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for want in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 \
  "fonts-liberation | fonts-liberation2" fonts-comic-neue; do
  grep -q -F "$want" <<<"$depends" || fail "Depends lacks $want"
done

# ---- installed into a throwaway root; its database holds this machine's records of the
# packages depended on, so dpkg checks the dependencies, versions included, against them.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
for p in $(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | sort -u); do
  if dpkg-query -s "$p" >>"$root/var/lib/dpkg/status" 2>/dev/null; then
    echo >>"$root/var/lib/dpkg/status"
    : >"$root/var/lib/dpkg/info/$(dpkg-query -W -f='${binary:Package}' "$p").list"
  fi
done
dpkg_root() { dpkg --root="$root" --force-not-root --log=/dev/null "$@"; }
dpkg_root -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not install the package"; }

desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" || fail "metainfo"
grep -q -x "Name\[cs\]=.*\|Comment\[cs\]=.*" "$root/usr/share/applications/$app.desktop" ||
  fail "the desktop entry has no Czech texts"
# One main category, or menus list the program twice.
categories=$(sed -n 's/^Categories=//p' "$root/usr/share/applications/$app.desktop")
main=$(tr ';' '\n' <<<"$categories" | grep -c -x -E 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main" -eq 1 ] && grep -q "^Game;" <<<"$categories" || fail "the desktop entry's main categories are not just Game: $categories"
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/$app.desktop")
for size in 48 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" | grep -q "$size x $size" ||
    fail "icon $size px"
done

# ---- started by the menu entry's command, from the installed tree only
# The entry's own command; its action opens the teacher's screen.
command=$(sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=//p' "$root/usr/share/applications/$app.desktop")
sed -n '/^\[Desktop Action teacher\]/,/^\[/ s/^Exec=//p' "$root/usr/share/applications/$app.desktop" |
  grep -q -x "tulimora --teacher" || fail "the desktop entry has no action for the teacher's screen"
config=$work/config
mkdir -p "$config/Tulimora"
printf '[1.1]\nt11=1\nt23=0\n' >"$config/Tulimora/settings.ini"
[ "$(PATH="$root/usr/games" $command --version)" = "tulimora 1.1" ] || fail "--version"
# shellcheck disable=SC2086  # the entry's command is split into words as the desktop splits it
PATH="$root/usr/games:/usr/bin:/bin" XDG_CONFIG_HOME="$config" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  $command --verbose >"$work/run.log" 2>&1 &
pid=$!
timeout 20 bash -c 'until grep -q "^show frmUvod$" "$1"; do
  kill -0 "$2" 2>/dev/null || exit 1; sleep 0.1; done' _ "$work/run.log" "$pid" ||
  { cat "$work/run.log"; fail "the installed program did not reach its menu"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
cat "$work/run.log"
[ $status -eq 0 ] || fail "the program ended with status $status"
grep -q -x -F "media $root/usr/share/tulimora/media" "$work/run.log" ||
  fail "the installed program did not take its media from its share folder"
grep -q -x -F 'play \sound\vstup.mp3' "$work/run.log" || fail "no opening clip"
if grep -i "warning" "$work/run.log"; then fail "the installed program warned"; fi
# A run that changed no cell leaves the stored ones as they were.
grep -q "^t11=1$" "$config/Tulimora/settings.ini" && grep -q "^t23=0$" "$config/Tulimora/settings.ini" ||
  fail "the ratings were not saved: $(cat "$config/Tulimora/settings.ini")"

# ---- removed: the package's files go, the user's ratings stay
dpkg_root --purge tulimora >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not remove the package"; }
left=0
[ ! -e "$root/usr" ] || left=$(find "$root/usr" ! -type d | wc -l)
[ "$left" -eq 0 ] || fail "$left files left after removal"
grep -q "^t11=1$" "$config/Tulimora/settings.ini" && grep -q "^t23=0$" "$config/Tulimora/settings.ini" ||
  fail "removing the package touched the ratings"
echo "package test passed"
