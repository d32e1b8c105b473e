#!/usr/bin/env bash
# Renders the program's icon from icons/tulimora.svg: the PNG sizes of the desktop's icon theme
# and the Windows icon embedded in tulimora.exe. Needs librsvg2-bin and imagemagick; the
# results are committed, so building needs neither.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 16 24 32 48 128 256; do
  rsvg-convert -w "$size" -h "$size" icons/tulimora.svg -o "$tmp/$size.png"
done
for size in 48 128 256; do
  # Stripped of the time stamps ImageMagick would add, so a re-render changes no committed byte.
  /usr/bin/convert "$tmp/$size.png" -strip "icons/tulimora-$size.png"
done
/usr/bin/convert "$tmp"/{16,24,32,48,256}.png windows/tulimora.ico
