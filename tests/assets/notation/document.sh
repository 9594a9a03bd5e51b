# The notation document in the distribution: A4 pages, every font embedded, Japanese text that can
# be selected and found, the examples taken from the program.
set -euo pipefail
pdf=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -s "$pdf" ] || fail "no document at $pdf"
info=$(pdfinfo "$pdf")
grep -q '^Page size: *595\(\.[0-9]*\)\? x 842\(\.[0-9]*\)\? pts (A4)' <<<"$info" || fail "pages are not A4"
pages=$(awk '/^Pages:/ { print $2 }' <<<"$info")
[ "$pages" -ge 2 ] || fail "only $pages page(s)"

fonts=$(pdffonts "$pdf" | tail -n +3)
[ -n "$fonts" ] || fail "no fonts"
# The last columns are emb sub uni object ID: every font embedded and mapped back to Unicode.
while read -r name emb uni; do
    [ "$emb" = yes ] || fail "font $name is not embedded"
    [ "$uni" = yes ] || fail "font $name has no Unicode map: its text could not be selected"
done < <(awk '{ print $1, $(NF-4), $(NF-2) }' <<<"$fonts")
# IPAGothic draws ' and " slanted, like ’ and ”: the signs need a face that keeps them straight.
grep -q '^DejaVuSansMono ' <<<"$fonts" || fail "the signs are not set in DejaVu Sans Mono, whose ' and \" stay straight"

text=$(pdftotext -layout "$pdf" -)
# The signs as a Japanese input method types them are in the table of signs beside the ASCII ones.
for phrase in "音声記号列仕様" "アクセント句の区切り" "おに'に/かな'ぼー" "たび'わみちずれ、よ'わなさけ" "ひかれものの/こうた" "mironea-say" \
    "' ’ ＇" "/ ／" "空白では句は分かれません"; do
    grep -qF "$phrase" <<<"$text" || fail "the text \"$phrase\" is not found in the document"
done
echo "ok: $pages A4 pages, fonts embedded, text selectable"
