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
for path in ./usr/share/doc/tavik/copyright ./usr/share/doc/tavik/changelog.gz \
    ./usr/share/man/man1/tavik.1.gz ./usr/share/metainfo/org.example.tavik.metainfo.xml; do
    grep -q " $path\$" <<< "$contents" || fail "$path is not in the package"
done

# Debian's own checkers: the package, its menu entry and its AppStream data.
report="$(lintian --fail-on error,warning --no-tag-display-limit "$deb" 2>&1)" ||
    fail "lintian: $report"
grep -E '^[EW]: ' <<< "$report" && fail "lintian reports errors or warnings"
unpacked="$out/root"
dpkg-deb -x "$deb" "$unpacked"
desktop="$(desktop-file-validate "$unpacked/usr/share/applications/tavik.desktop" 2>&1)" ||
    fail "desktop-file-validate: $desktop"
[ -z "$desktop" ] || fail "desktop-file-validate: $desktop"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.example.tavik.metainfo.xml" ||
    fail "appstreamcli does not accept the metadata"
man --warnings -l "$unpacked/usr/share/man/man1/tavik.1.gz" > /dev/null 2> "$out/man.err" ||
    fail "the manual page does not format"
[ ! -s "$out/man.err" ] || fail "the manual page: $(cat "$out/man.err")"
echo "debian package ok: $(basename "$deb")"
