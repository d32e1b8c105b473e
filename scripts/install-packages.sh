#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing, saying in one line how many
# packages that takes and how big they are; apt's and dpkg's own output goes to a log that is
# shown only when something fails. Nothing happens when every package is there.
# Usage: scripts/install-packages.sh WHAT-FOR PACKAGE...
set -euo pipefail
purpose=$1
shift
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
log=$(mktemp "${TMPDIR:-/tmp}/tulimora-apt.XXXXXX.log")
apt_get() {
  LC_ALL=C DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=300 "$@"
}
echo "Reading Debian's package lists for $purpose"
apt_get update -qq >>"$log" 2>&1 || { cat "$log" >&2; echo "apt-get update failed (log: $log)" >&2; exit 1; }
# apt's own summary, asked for without installing, gives the count and the sizes.
summary=$(apt_get install --no-install-recommends --assume-no "${missing[@]}" 2>&1 || true)
count=$(sed -n 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\2/p' <<<"$summary")
download=$(sed -n 's/^Need to get \([0-9.,]* [kMG]*B\).*/\1/p' <<<"$summary")
disk=$(sed -n 's/^After this operation, \([0-9.,]* [kMG]*B\) of additional disk space.*/\1/p' <<<"$summary")
echo "Installing ${count:-?} packages for $purpose (${download:-0 B} to download, ${disk:-0 B} on disk):" \
  "${missing[*]} and what they need"
apt_get install -y -q --no-install-recommends "${missing[@]}" >>"$log" 2>&1 ||
  { tail -n 40 "$log" >&2; echo "apt-get install failed (whole log: $log)" >&2; exit 1; }
rm -f "$log"
