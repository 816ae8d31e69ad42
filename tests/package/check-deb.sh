#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its contents and dependencies.
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" > /dev/null)
deb="$(ls "$out"/*.deb)"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
contents="$(dpkg-deb -c "$deb")"
for path in ./usr/lib/tavik/tavik ./usr/lib/tavik/riyou.pdf ./usr/share/applications/tavik.desktop \
    ./usr/share/icons/hicolor/256x256/apps/tavik.png ./usr/share/icons/hicolor/16x16/apps/tavik.png; do
    grep -q " $path\$" <<< "$contents" || fail "$path is not in the package"
done
grep -q ' ./usr/bin/tavik -> ../lib/tavik/tavik$' <<< "$contents" || fail "no link usr/bin/tavik"
[ "$(dpkg-deb -f "$deb" Package)" = tavik ] || fail "the package is not named tavik"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-ipafont-gothic; do
    grep -q "$package" <<< "$depends" || fail "the package does not depend on $package"
done
echo "debian package ok: $(basename "$deb")"
