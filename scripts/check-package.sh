#!/usr/bin/env bash
# Checks the built Debian package the way a distribution would: the desktop entry, the AppStream
# data (offline) and lintian, each failing the run on an error.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(ls -t "${BUILD:-build}"/package/sinelaya_*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || { echo "no package in ${BUILD:-build}/package; run make package" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error,warning --suppress-tags-from-file /dev/null "$deb"
# Informational notes lintian would not fail on: a hardened build and a stripped program.
notes=$(lintian -I --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro,hardening-no-pie,binary-has-unneeded-section "$deb" 2>/dev/null)
[[ -z $notes ]] || { echo "$notes" >&2; exit 1; }
# The man page names its date and the folders the program writes.
man_page=$(zcat "$root"/usr/share/man/man1/sinelaya.1.gz)
grep -qE '^\.TH SINELAYA 1 "[0-9]{4}-[0-9]{2}-[0-9]{2}"' <<<"$man_page" || { echo "man page without a date" >&2; exit 1; }
grep -q '^\.SH FILES' <<<"$man_page" || { echo "man page without FILES" >&2; exit 1; }
echo "package checks passed: $(basename "$deb")"
