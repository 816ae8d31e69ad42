#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands where.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -x "$prefix/lib/tavik/tavik" ] || fail "the program is not in lib/tavik"
[ -f "$prefix/lib/tavik/riyou.pdf" ] || fail "the manual is not beside the program"
[ "$(readlink "$prefix/bin/tavik")" = ../lib/tavik/tavik ] || fail "bin/tavik is not a link to the program"
[ -x "$prefix/bin/tavik" ] || fail "bin/tavik does not lead to an executable"
desktop="$prefix/share/applications/tavik.desktop"
[ -f "$desktop" ] || fail "no menu entry"
grep -qx 'Exec=tavik' "$desktop" || fail "the menu entry does not start tavik"
grep -qx 'Icon=tavik' "$desktop" || fail "the menu entry names no icon"
grep -q '^Name\[ja\]=.*文例' "$desktop" || fail "the menu entry has no Japanese name"
grep -q '^Comment\[ja\]=.*所見' "$desktop" || fail "the menu entry has no Japanese comment"
for size in 16 24 32 48 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/tavik.png" ] || fail "no ${size}px icon"
done
echo "install layout ok"
