#!/usr/bin/env bash
# Checks the built manual: its pages, its Japanese text with the font
# embedded, and the pictures of the window.
set -euo pipefail
pdf="$1"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ -s "$pdf" ] || fail "no manual at $pdf"
pages="$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')"
[ "$pages" -ge 2 ] || fail "the manual has $pages page(s)"
text="$(pdftotext -enc UTF-8 "$pdf" -)"
for phrase in 教科別文例 総合所見文例 指導要録・調査書所見文例 ダブルクリック Ctrl 全てのチェックを解除 ○○ 「教科名」 保存しません; do
    grep -q "$phrase" <<< "$text" || fail "the manual does not say $phrase"
done
pdffonts "$pdf" | awk 'NR > 2 && $(NF-4) != "yes" { bad = 1 } END { exit bad }' ||
    fail "a font is not embedded"
pictures="$(pdfimages -list "$pdf" | awk 'NR > 2 && $3 == "image" && $4 >= 900 && $5 >= 600' | wc -l)"
[ "$pictures" -ge 5 ] || fail "the manual has $pictures pictures of the window, 5 wanted"
echo "manual ok: $pages pages, $pictures pictures"
