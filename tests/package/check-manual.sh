#!/usr/bin/env bash
# Checks the built manual as it prints: its Japanese text with the font
# embedded, the pictures of the window with their captions, the type size
# measured on the page (also when the builder writes at other resolutions),
# page numbers, the contents, the version and the help section.
#   check-manual.sh BUILD/riyou.pdf
set -euo pipefail
export LC_ALL=C
pdf="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source_md="$here/../../docs/riyou.md"
builder="$(dirname "$pdf")/tools/tavik-manual"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# One line per word: page, xMin, yMin, xMax, height, text (points).
words() {
    pdftotext -bbox "$1" - | awk '
        function attr(name) {
            if (!match($0, name "=\"[0-9.]+\""))
                return 0
            return substr($0, RSTART + length(name) + 2, RLENGTH - length(name) - 3) + 0
        }
        /<page / { page++ }
        /<word / {
            text = $0
            sub(/^.*">/, "", text)
            sub(/<\/word>.*$/, "", text)
            printf "%d\t%.2f\t%.2f\t%.2f\t%.2f\t%s\n", page, attr("xMin"), attr("yMin"), attr("xMax"),
                attr("yMax") - attr("yMin"), text
        }'
}

# One line per printed line, top to bottom: page, yMin, height, xMin, xMax,
# the words left to right run together (spaces, which the captions and
# headings may hold, dropped). pdftotext gives the contents' page numbers
# after all the titles, so the words are sorted into lines by position.
lines() {
    sort -t "$(printf '\t')" -k1,1n -k3,3n -k2,2n "$1" | awk -F '\t' '
        function flush() { if (text != "") print page "\t" y "\t" h "\t" x0 "\t" x1 "\t" text; text = "" }
        $1 != page || $3 != y { flush(); page = $1; y = $3; h = $5; x0 = $2 }
        { text = text $6; x1 = $4 }
        END { flush() }'
}

# pdftotext's box for a word runs from the font's ascent to its descent. For
# IPA P Gothic they add up to exactly one em (measured: a manual set at 6.72
# points gave boxes 6.72 points high, its title at 13.44 boxes 13.44 high),
# so a box's height is the type size. The body is the commonest size.
body_size() {
    awk -F '\t' '{ n[$5]++ } END { for (h in n) if (n[h] > best) { best = n[h]; size = h } print size }' "$1"
}

near() { # value wanted tolerance
    awk -v v="$1" -v w="$2" -v t="$3" 'BEGIN { exit !(v >= w - t && v <= w + t) }'
}

[ -s "$pdf" ] || fail "no manual at $pdf"
pages="$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')"
[ "$pages" -ge 2 ] || fail "the manual has $pages page(s)"
text="$(pdftotext -enc UTF-8 "$pdf" -)"
for phrase in 教科別文例 総合所見文例 指導要録・調査書所見文例 ダブルクリック Ctrl 全てのチェックを解除 ○○ 「教科名」 保存しません; do
    grep -qF "$phrase" <<< "$text" || fail "the manual does not say $phrase"
done
pdffonts "$pdf" | awk 'NR > 2 && $(NF-4) != "yes" { bad = 1 } END { exit bad }' ||
    fail "a font is not embedded"
pdfimages -list "$pdf" | awk 'NR > 2 && $3 == "image" && $4 >= 900 && $5 >= 600 { print $1 }' \
    > "$work/picture-pages"
pictures="$(wc -l < "$work/picture-pages")"
[ "$pictures" -ge 5 ] || fail "the manual has $pictures pictures of the window, 5 wanted"

words "$pdf" > "$work/words"
lines "$work/words" > "$work/lines"
line_on() { # page text: the lines of that page that read exactly text
    awk -F '\t' -v p="$1" -v t="$2" '$1 == p && $6 == t' "$work/lines"
}

# Type sizes: the body at 10.5 points, here and at other resolutions of the
# writer; the headings in proportion to it.
body="$(body_size "$work/words")"
near "$body" 10.5 0.1 || fail "the body is set at $body points, 10.5 wanted"
sentence="$(awk -F '\t' 'index($6, "保存しません") { print $5; exit }' "$work/words")"
near "${sentence:-0}" 10.5 0.1 || fail "the first paragraphs are set at ${sentence:-no} points"
for resolution in 72 600; do
    env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "$builder" "$source_md" "$work/at-$resolution.pdf" 0.0.0 "$resolution" 2> /dev/null ||
        fail "the builder fails at $resolution dpi"
    words "$work/at-$resolution.pdf" > "$work/words-$resolution"
    size="$(body_size "$work/words-$resolution")"
    near "$size" 10.5 0.1 || fail "written at $resolution dpi the body is $size points"
done
title="$(awk -F '\t' 'NR == 1 { print $3 }' "$work/lines")"
near "$title" "$(awk -v b="$body" 'BEGIN { print 2 * b }')" 0.1 ||
    fail "the title is $title points, twice the body wanted"

# Version and licence on the title page.
version="$(sed -n 's/^project(Tavik VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")"
awk -F '\t' -v v="バージョン$version" '$1 == 1 && index($6, v)' "$work/lines" | grep -q . ||
    fail "the title page does not give version $version"
awk -F '\t' '$1 == 1 && index($6, "MITライセンス")' "$work/lines" | grep -q . ||
    fail "the title page does not name the licence"

# Every page numbered "n/total" on its lowest line, centred.
for ((page = 1; page <= pages; page++)); do
    last="$(awk -F '\t' -v p="$page" '$1 == p { l = $0 } END { print l }' "$work/lines")"
    [ "$(cut -f6 <<< "$last")" = "$page/$pages" ] ||
        fail "page $page ends with \"$(cut -f6 <<< "$last")\", not its number"
    near "$(awk -F '\t' '{ print ($4 + $5) / 2 }' <<< "$last")" 297.5 3 ||
        fail "the number of page $page is not centred"
done

# Captions: "図n caption" for every picture, in order, from the pictures'
# alt texts, each on a page with as many pictures as captions.
figure=0
: > "$work/caption-pages"
while IFS= read -r caption; do
    figure=$((figure + 1))
    # The PDF's word boxes drop both kinds of space.
    joined="${caption// /}"
    joined="${joined//　/}"
    found="$(awk -F '\t' -v t="図$figure$joined" '$6 == t { print $1 }' "$work/lines")"
    [ -n "$found" ] || fail "no caption \"図$figure $caption\""
    echo "$found" >> "$work/caption-pages"
done < <(sed -n 's/^!\[\([^]]*\)\](shot:.*/\1/p' "$source_md")
[ "$figure" -eq "$pictures" ] || fail "$pictures pictures but $figure captions in the source"
diff <(sort "$work/picture-pages") <(sort "$work/caption-pages") > /dev/null ||
    fail "the captions are not on the pages of their pictures"

# Contents on the title page: every section with the page where its heading
# is set, at one and a half times the body size.
sections=0
while IFS= read -r section; do
    section="${section// /}"
    [ "$section" = 目次 ] && continue
    sections=$((sections + 1))
    entry="$(awk -F '\t' -v t="$section" '$1 == 1 && index($6, t) == 1 &&
        substr($6, length(t) + 1) ~ /^[0-9]+$/ { print substr($6, length(t) + 1) }' "$work/lines")"
    [ -n "$entry" ] || fail "the contents do not list $section"
    heading="$(line_on "$entry" "$section" | cut -f3)"
    [ -n "$heading" ] || fail "the contents put $section on page $entry, where it is not"
    near "$heading" "$(awk -v b="$body" 'BEGIN { print 1.5 * b }')" 0.1 ||
        fail "the heading $section is $heading points"
done < <(sed -n 's/^## //p' "$source_md")
[ -n "$(line_on 1 目次)" ] || fail "no contents on the title page"

# Help for when something goes wrong.
for phrase in 困ったときは xdg-utils /usr/lib/tavik/riyou.pdf fonts-ipafont-gothic 992 669 \
    "sudo apt remove tavik"; do
    grep -qF -- "$phrase" <<< "$text" || fail "the help section does not say $phrase"
done
echo "manual ok: $pages pages, $pictures pictures with captions, $sections sections, body $body pt"
