#!/usr/bin/env bash
# Builds the Windows program on Debian 12: cross-compiles SDL2, SDL2_mixer, SDL2_image,
# SDL2_ttf and FreeType from Debian's own source packages with mingw-w64 (64-bit), then
# Tulimora against them, and packs tulimora.exe, its DLLs, media/ and the free fonts into
# build-windows/tulimora-<version>-windows-x64.zip and, with NSIS, into the installer
# build-windows/tulimora-<version>-setup.exe. Run as root or as a user with sudo; it
# installs what it needs. Debian's source packages are fetched through an apt setup of the
# work folder's own (the machine's archives as deb-src), so the machine's apt sources and
# package lists stay as they were.
# Usage: scripts/build-windows.sh [work folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
work=$(realpath -m "${1:-build-windows}")
jobs=$(nproc)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $SUDO apt-get -qq -o DPkg::Lock::Timeout=300 "$@"; }

# ---- the tools
packages=(cmake make dpkg-dev zip nsis binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-posix
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev fonts-liberation2 fonts-comic-neue)
"$project/scripts/install-packages.sh" "the Windows build" "${packages[@]}"

# ---- the sources, exactly as Debian ships them. Every file apt fetches is checked against
# these sums before anything reads it; a newer Debian revision means new pins, on purpose.
sources=(libsdl2=2.26.5+dfsg-1 libsdl2-mixer=2.6.2+dfsg-2 libsdl2-image=2.6.3+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2 freetype=2.12.1+dfsg-5+deb12u4)
sha256sums='
95b9a18130d98164e7856eca8ac1a2eb65d822ac4872ef8862ceed2cb1662136  libsdl2_2.26.5+dfsg-1.dsc
b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3  libsdl2_2.26.5+dfsg.orig.tar.gz
45a0454e18b1bea85960d090e691c39216442610e600a6aec7cc99de525f4158  libsdl2_2.26.5+dfsg-1.debian.tar.xz
ef16e515917151751644bc9413383864527bbb58707803deb683e0c91b0aacc0  libsdl2-mixer_2.6.2+dfsg-2.dsc
648d9545a92a4839b5edecc775d54608516bc8963d609a8d2193df94518ca072  libsdl2-mixer_2.6.2+dfsg.orig.tar.xz
46b574b7567c8cc682a387f7199cca229d59e6dcfca2a2d8e608b74d4f478b3a  libsdl2-mixer_2.6.2+dfsg-2.debian.tar.xz
185eaaba97a90b71f2c951a60c61b7ea400129b0fefe5b9272cabd709ec0c7ed  libsdl2-image_2.6.3+dfsg-1.dsc
6ab05c624f6c7a5d2701e36d6b16079be8c6445fca29f6f0a85eb8e746b4b3d6  libsdl2-image_2.6.3+dfsg.orig.tar.gz
bb78718c374366c4997698203b8d8658eafe7a7e5097562c2fb56ca74194ef07  libsdl2-image_2.6.3+dfsg-1.debian.tar.xz
46a54b380c3a81ddda5a62d31204621411276cafdebd97011b4ad2c0f085e64b  libsdl2-ttf_2.20.1+dfsg-2.dsc
89a5712f569ef3444b3388561eaa3cfa2ddfe2551c3146efac774a88c2e2e8af  libsdl2-ttf_2.20.1+dfsg.orig.tar.xz
864ae48a3b65f08bd14544ad50718037555c49f775d2622035723dcc629ee546  libsdl2-ttf_2.20.1+dfsg-2.debian.tar.xz
eead829b4bc79107e8e79c4da006110dffe264f9d48b3ba02f76cf7e84b64389  freetype_2.12.1+dfsg-5+deb12u4.dsc
7dedb6b9adf331559daea614a83b8de42a753e685ec8e1c4bdb4529eb880b0d1  freetype_2.12.1+dfsg.orig.tar.xz
ce729d97f166a919a6a3037c949af01d5d6e1783614024d72683153f0bc5ef05  freetype_2.12.1+dfsg.orig-ft2demos.tar.xz
0303e45fe1dc659f14353c276ac0ea1025b30e19ac8138c52d5df79b55726f14  freetype_2.12.1+dfsg.orig-ft2demos.tar.xz.asc
6664a32e4eedaa89f45422c1150e32da46fd301c972cbfd19d2dcc6dd96f07d1  freetype_2.12.1+dfsg.orig-ft2docs.tar.xz
e686683830c782c30cdd83278c8d5ed7ab930ae7d548682565b706322f44007f  freetype_2.12.1+dfsg.orig-ft2docs.tar.xz.asc
c625a97a78e4c74acd32e5b63b3973c9ea8a5c3d7b7f8f7c02def4421589c61b  freetype_2.12.1+dfsg-5+deb12u4.debian.tar.xz
'
# The free fonts shipped for a Windows without the screens' faces (and for Wine): Debian's
# fonts-liberation2 2.1.5 and fonts-comic-neue 2.51, both under the SIL Open Font License 1.1,
# pinned like the sources.
fontsums='
29d12439831b7f59194efec85872f24f54eff05738933f9a860220d2abff88ba  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
446a4421f297698427170fd7db20e59169a4188baaaf940e9bea58af6341a723  /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
8d91388f1d3604b3b8ae0e3ee2d140e50cd6122f9214514f4aca772540a4076d  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
ba0e0dc3f7aca5b0afbc31e800531ee43be3aa79ae35b2ef1f6470a9547765c4  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
2728ee8f303e31934e62bf27b044fd7657b0613412d51f7444db1078cc3a7cb2  /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
0637fea8f858cd1d9a6e0ff786bed3d8cc2dc59b871a28e268a5a0106f052a92  /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
'

mkdir -p "$work/sources"
cd "$work/sources"
printf '%s\n' "$sha256sums" | sed '/^$/d' >SHA256SUMS
if ! sha256sum --quiet -c SHA256SUMS >/dev/null 2>&1; then
  # The machine's archives, as source archives, in a list of the work folder's own.
  apt_src=$work/apt
  mkdir -p "$apt_src/sources.list.d" "$apt_src/lists/partial" "$apt_src/cache/archives/partial"
  rm -f "$apt_src/sources.list.d/"*
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_src/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && { grep '^deb ' "$f" | sed 's/^deb /deb-src /' >>"$apt_src/sources.list.d/machine.list" || true; }
  done
  apt_src_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_src/sources.list.d"
    -o "Dir::State::Lists=$apt_src/lists" -o "Dir::Cache=$apt_src/cache" -o "APT::Sandbox::User=root")
  echo "Reading Debian's source package lists (kept in $apt_src)"
  apt-get -qq "${apt_src_options[@]}" update >"$work/apt-update.log" 2>&1 || {
    cat "$work/apt-update.log" >&2
    exit 1
  }
  # Run as root, apt warns that its unprivileged downloader cannot write here; the sums above
  # are what the files are trusted by, whoever fetched them.
  apt-get source --download-only -qq "${apt_src_options[@]}" "${sources[@]}" >"$work/apt-source.log" 2>&1 || {
    grep -v "unsandboxed" "$work/apt-source.log" >&2
    echo "apt could not fetch the pinned sources; if Debian has replaced one by a newer revision," \
      "pin that one here after checking it" >&2
    exit 1
  }
fi
sha256sum --strict --quiet -c SHA256SUMS || { echo "A source file does not match its pinned sha256" >&2; exit 1; }

# ---- unpacked with Debian's patches applied (dpkg-source checks the files against the .dsc too)
rm -rf "$work/src"
mkdir -p "$work/src"
cd "$work/src"
for dsc in $(awk '/\.dsc$/ {print $2}' "$work/sources/SHA256SUMS"); do
  dpkg-source -x "$work/sources/$dsc" >/dev/null 2>"$work/dpkg-source.log" || { cat "$work/dpkg-source.log"; exit 1; }
done
# Our own few fixes on top, each explained at its head.
patch -s -p1 -d libsdl2-image-2.6.3+dfsg <"$project/packaging/windows/patches/sdl2-image-stb-needs-no-libpng.patch"

# ---- the libraries, as DLLs in one prefix
prefix=$work/prefix
toolchain=$project/packaging/windows/mingw-w64-x86_64.cmake
cross=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_SHARED_LINKER_FLAGS="-static-libgcc")
build_dep() {
  local name=$1 dir=$2
  shift 2
  echo "== $name"
  cmake -S "$work/src/$dir" -B "$work/deps/$name" "${cross[@]}" "$@" >"$work/deps-$name.log" 2>&1 ||
    { tail -40 "$work/deps-$name.log"; exit 1; }
  cmake --build "$work/deps/$name" -j"$jobs" >>"$work/deps-$name.log" 2>&1 ||
    { tail -40 "$work/deps-$name.log"; exit 1; }
  cmake --install "$work/deps/$name" >>"$work/deps-$name.log" 2>&1 || { tail -40 "$work/deps-$name.log"; exit 1; }
}
# Built again only when the pinned sources or the way they are built change.
stamp=$( (cat "$work/sources/SHA256SUMS" "$toolchain" "$project"/packaging/windows/patches/*; sed -n '/^# ---- the libraries/,/^# ---- the program/p' "$project/scripts/build-windows.sh") |
  sha256sum | cut -d' ' -f1)
if [ "$(cat "$prefix/.stamp" 2>/dev/null)" != "$stamp" ]; then
rm -rf "$prefix" "$work/deps"
build_dep freetype freetype-2.12.1+dfsg -DBUILD_SHARED_LIBS=OFF \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_dep sdl2 libsdl2-2.26.5+dfsg -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
build_dep sdl2_mixer libsdl2-mixer-2.6.2+dfsg -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
build_dep sdl2_image libsdl2-image-2.6.3+dfsg -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_GIF=ON -DSDL2IMAGE_PNG=ON
build_dep sdl2_ttf libsdl2-ttf-2.20.1+dfsg -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
echo "$stamp" >"$prefix/.stamp"
fi

# ---- the program, installed into the folder that becomes the zip
echo "== tulimora"
stage=$work/stage
# The program's build tree is kept, so that a second run compiles only what changed.
rm -rf "$stage"
program=("${cross[@]}")
program[2]=-DCMAKE_INSTALL_PREFIX="$stage"
cmake -S "$project" -B "$work/tulimora" "${program[@]}" -DTULIMORA_TESTS=OFF -DTULIMORA_VOICE=OFF >"$work/tulimora.log" 2>&1 &&
  cmake --build "$work/tulimora" -j"$jobs" >>"$work/tulimora.log" 2>&1 &&
  cmake --install "$work/tulimora" --strip >>"$work/tulimora.log" 2>&1 || { tail -40 "$work/tulimora.log"; exit 1; }

# Every DLL the program loads, and every DLL those load, travels with it unless Windows
# itself has it; one that is found nowhere stops the build rather than the child's PC.
declare -A system_dlls
for dll in advapi32 comdlg32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 setupapi shell32 user32 version winmm; do
  system_dlls[$dll.dll]=1
done
search=("$prefix/bin" /usr/x86_64-w64-mingw32/lib /usr/lib/gcc/x86_64-w64-mingw32/*-posix)
pending=("$stage/tulimora.exe")
while [ ${#pending[@]} -gt 0 ]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    lower=${dll,,}
    [[ -n ${system_dlls[$lower]:-} || $lower == api-ms-win-* ]] && continue
    [ -e "$stage/$dll" ] && continue
    found=""
    for dir in "${search[@]}"; do
      [ -e "$dir/$dll" ] && found="$dir/$dll" && break
    done
    [ -n "$found" ] || { echo "$(basename "$file") needs $dll, which is nowhere to be found" >&2; exit 1; }
    cp "$found" "$stage/$dll"
    x86_64-w64-mingw32-strip --strip-unneeded "$stage/$dll"
    pending+=("$stage/$dll")
  done
done

# The free fonts, checked against their pins, with their licences; the program takes them only
# where the Windows fonts folder lacks the screens' own faces.
mkdir -p "$stage/fonts" "$stage/licences"
printf '%s\n' "$fontsums" | sed '/^$/d' | sha256sum --strict --quiet -c ||
  { echo "A font file does not match its pinned sha256" >&2; exit 1; }
printf '%s\n' "$fontsums" | awk 'NF == 2 {print $2}' | xargs cp -t "$stage/fonts"
cp /usr/share/doc/fonts-liberation2/copyright "$stage/licences/fonts-Liberation.txt"
cp /usr/share/doc/fonts-comic-neue/copyright "$stage/licences/fonts-ComicNeue.txt"
cp "$work/src/libsdl2-2.26.5+dfsg/LICENSE.txt" "$stage/licences/SDL2.txt"
cp "$work/src/libsdl2-mixer-2.6.2+dfsg/LICENSE.txt" "$stage/licences/SDL2_mixer.txt"
cp "$work/src/libsdl2-image-2.6.3+dfsg/LICENSE.txt" "$stage/licences/SDL2_image.txt"
cp "$work/src/libsdl2-ttf-2.20.1+dfsg/LICENSE.txt" "$stage/licences/SDL2_ttf.txt"
cp "$work/src/freetype-2.12.1+dfsg/docs/FTL.TXT" "$stage/licences/FreeType.txt"
if [ -e "$stage/libwinpthread-1.dll" ]; then
  cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64.txt"
fi
version=$(sed -n 's/^project(tulimora VERSION \([0-9.]*\).*/\1/p' "$project/CMakeLists.txt")
# The texts a teacher opens in Notepad: a byte-order mark, so that an older Notepad reads the
# Czech letters as UTF-8 rather than in the ANSI code page, and Windows' line ends.
windows_text() {  # <from> <to>
  { printf '\xef\xbb\xbf'; sed "s/@VERSION@/$version/g; s/\r\?\$/\r/" "$1"; } >"$2"
}
windows_text "$project/packaging/windows/README.txt" "$stage/README.txt"
windows_text "$project/LICENSE" "$stage/LICENSE.txt"
windows_text "$project/LICENSE-media" "$stage/LICENSE-media.txt"
# The zip's way to the teacher's class board; its name is plain ASCII, which every unzipper
# gets right.
teacher_cmd="Tulimora - ucitel.cmd"
printf '@start "" "%%~dp0tulimora.exe" --teacher\r\n' >"$stage/$teacher_cmd"

zipfile=$work/tulimora-$version-windows-x64.zip
rm -f "$zipfile"
(cd "$stage" && zip -q -r -X -9 "$zipfile" .)
echo "$zipfile: $(stat -c %s "$zipfile") bytes"
(cd "$stage" && find . -maxdepth 1 ! -name . -printf '  %P\n' | sort)

# ---- the installer: the zip's files but the shortcut file, which the Start menu replaces
echo "== installer"
nsis=$work/nsis
rm -rf "$nsis"
mkdir -p "$nsis"
(cd "$stage" && find . -type f ! -name "$teacher_cmd" -printf '%P\n' | LC_ALL=C sort) >"$nsis/files.txt"
awk -v stage="$stage" '
  { n = split($0, part, "/"); dir = ""; for (i = 1; i < n; i++) dir = dir "\\" part[i]
    if (dir != last) { print "SetOutPath \"$INSTDIR" dir "\""; last = dir }
    print "File \"" stage "/" $0 "\"" }' "$nsis/files.txt" >"$nsis/files.nsh"
{
  sed 's|/|\\|g; s|.*|Delete "$INSTDIR\\&"|' "$nsis/files.txt"
  # Folders deepest first; each goes only if nothing else was put in it.
  (cd "$stage" && find . -mindepth 1 -type d -printf '%P\n') | awk -F/ '{print NF "\t" $0}' |
    sort -rn | cut -f2 | sed 's|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
} >"$nsis/remove.nsh"
setup=$work/tulimora-$version-setup.exe
makensis -INPUTCHARSET UTF8 -V2 -DVERSION="$version" -DICON="$project/packaging/windows/tulimora.ico" \
  -DFILES="$nsis/files.nsh" -DREMOVE="$nsis/remove.nsh" -DOUTFILE="$setup" \
  -DSIZE_KB="$(du -sk --exclude="$teacher_cmd" "$stage" | cut -f1)" \
  "$project/packaging/windows/tulimora.nsi" >"$work/nsis.log" 2>&1 || { cat "$work/nsis.log"; exit 1; }
echo "$setup: $(stat -c %s "$setup") bytes"
