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
echo "package checks passed: $(basename "$deb")"
