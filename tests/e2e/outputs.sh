#!/usr/bin/env bash
# Where outputs go: never over one of the inputs (also through links), exactly at the path given
# (bytes that are not UTF-8 included); a screenshot of a refused file answers on stderr and ends.
#   bash outputs.sh <path-to-lodrex> <source-dir>
source "$(dirname "$0")/common.bash"

cp "$src/examples/glulam.lodrex" "$tmp/p.lodrex"
cp "$src/examples/connectors.lodrex" "$tmp/q.lodrex"
cp "$tmp/p.lodrex" "$tmp/p.orig"
ln -s p.lodrex "$tmp/link.pdf"
ln "$tmp/p.lodrex" "$tmp/hard.pdf"
mkdir "$tmp/sub"
ln -s ../p.lodrex "$tmp/sub/up.pdf"
for out in "$tmp/p.lodrex" "$tmp/link.pdf" "$tmp/hard.pdf" "$tmp/sub/up.pdf" "$tmp/sub/../p.lodrex"; do
  "$lodrex" report "$tmp/q.lodrex" "$tmp/p.lodrex" -o "$out" >"$tmp/out" 2>"$tmp/err"
  code=$?
  check '[ $code = 2 ] && grep -q "is the project file" "$tmp/err" && cmp -s "$tmp/p.lodrex" "$tmp/p.orig"' \
    "report -o $out over an input: exit $code, $(cat "$tmp/err")"
done
check '[ -L "$tmp/link.pdf" ]' "the link stays"

# Paths are bytes: the PDF and the PNG land exactly at a name that is not UTF-8.
odd=$'\xff\xfe report\x01.pdf'
"$lodrex" report "$tmp/q.lodrex" -o "$tmp/$odd" 2>"$tmp/err"
code=$?
check '[ $code = 0 ] && [ "$(head -c 5 "$tmp/$odd")" = "%PDF-" ]' "report to a name that is not UTF-8: $(cat "$tmp/err")"
odd_new=$'new \xff.lodrex'
"$lodrex" new -o "$tmp/$odd_new" load_p=3 2>"$tmp/err"
code=$?
check '[ $code = 0 ] && [ "$(stat -c %s "$tmp/$odd_new")" = 1456 ]' "new to a name that is not UTF-8"
odd_png=$'\xe9t\xe9.png'
"$lodrex" --screenshot "$tmp/$odd_png" "$tmp/q.lodrex" 2>"$tmp/err"
check '[ $? = 0 ] && [ "$(head -c 4 "$tmp/$odd_png" | tail -c 3)" = "PNG" ]' "screenshot to a name that is not UTF-8"
# The picture shows the window at the size it was designed for (PNG width and height at bytes 17..24).
check '[ "$(od -An -tu1 -j16 -N8 "$tmp/$odd_png" | tr -s " ")" = " 0 0 4 0 0 0 2 229" ]' "screenshot is 1024 x 741"
python3 - "$tmp" <<'PY' || { echo "FAIL: files at other names"; fail=1; }
import os, sys
names = sorted(os.listdir(os.fsencode(sys.argv[1])))
expected = sorted([b"p.lodrex", b"q.lodrex", b"p.orig", b"link.pdf", b"hard.pdf", b"sub", b"out", b"err",
                   b"\xff\xfe report\x01.pdf", b"\xe9t\xe9.png", b"new \xff.lodrex"])
if names != expected:
    print("files:", names)
    sys.exit(1)
PY

# A screenshot of a file that is refused: the message on stderr, exit 2, no PNG, no waiting box.
head -c 100 "$tmp/p.lodrex" >"$tmp/short.lodrex"
timeout 60 "$lodrex" --screenshot "$tmp/s.png" "$tmp/short.lodrex" >"$tmp/out" 2>"$tmp/err"
code=$?
check '[ $code = 2 ] && grep -q "too short" "$tmp/err" && [ ! -e "$tmp/s.png" ]' "screenshot of a refused file: exit $code"
timeout 60 "$lodrex" --screenshot "$tmp/s.png" "$tmp/none.lodrex" >"$tmp/out" 2>"$tmp/err"
code=$?
check '[ $code = 2 ] && grep -q "Cannot find file" "$tmp/err"' "screenshot of a missing file: exit $code"

# Messages in English for a Norwegian project.
"$lodrex" new -o "$tmp/nor.lodrex" language=Nor with_connectors=true connector_index=0 bolt_index=6 2>/dev/null
"$lodrex" report "$tmp/nor.lodrex" -o "$tmp/nor.pdf" 2>"$tmp/err"
code=$?
check '[ $code = 2 ] && grep -q "Use larger connector or smaller bolt" "$tmp/err"' "report message in English: $(cat "$tmp/err")"
exit $fail
