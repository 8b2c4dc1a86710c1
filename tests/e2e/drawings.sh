#!/usr/bin/env bash
# lodrex drawings FILE -o DIR: the four files without a display, their formats read back; the
# refusals write nothing.
#   bash drawings.sh <path-to-lodrex> <source-dir>
source "$(dirname "$0")/common.bash"
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$lodrex" "$@"; }

"$lodrex" new -o "$tmp/joint.lodrex" language=Eng connection_type=2 bolt_count_index=3 load_p=-25 >/dev/null
# A folder that is not there yet, two levels deep.
headless drawings "$tmp/joint.lodrex" -o "$tmp/out/pictures" >"$tmp/out.txt" 2>"$tmp/err"
code=$?
check '[ $code = 0 ] && [ ! -s "$tmp/out.txt" ] && ! grep -q "lodrex" "$tmp/err"' "drawings of a good file: $(cat "$tmp/err")"
check '[ "$(ls "$tmp/out/pictures" | sort | paste -sd" " -)" = "connection.png connection.svg spacing.png spacing.svg" ]' \
  "the four files, no others: $(ls "$tmp/out/pictures" 2>&1)"
for name in connection spacing; do
  check '[ "$(head -c 8 "$tmp/out/pictures/$name.png" | od -An -tx1 | tr -d " \n")" = "89504e470d0a1a0a" ]' "$name.png is a PNG"
done
# Well-formed SVG with the drawing's texts as text: the members' numbers and P on the connection,
# dimension names on the spacing diagram.
texts() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag.endswith("svg"), root.tag
print("\n".join(t.text for t in root.iter() if t.tag.endswith("}text") and t.text and t.text.strip()))
PY
}
connection="$(texts "$tmp/out/pictures/connection.svg")"
check '[ $? = 0 ] && grep -qx "P" <<<"$connection" && grep -qx "1" <<<"$connection" && grep -qx "2" <<<"$connection"' \
  "connection.svg texts: $connection"
spacing="$(texts "$tmp/out/pictures/spacing.svg")"
check '[ $? = 0 ] && grep -q "^a1" <<<"$spacing" && grep -q "^a3" <<<"$spacing" && grep -qx "P" <<<"$spacing"' \
  "spacing.svg texts: $spacing"

# Again into the same folder: replaced, byte for byte the same drawing.
cp "$tmp/out/pictures/spacing.svg" "$tmp/first.svg"
headless drawings "$tmp/joint.lodrex" --output "$tmp/out/pictures" 2>"$tmp/err"
code=$?
check '[ $code = 0 ] && cmp -s "$tmp/first.svg" "$tmp/out/pictures/spacing.svg"' "a second run into the same folder"

# Refusals: exit 2, a message naming the file, no folder made and nothing written.
refused() {  # DESCRIPTION WORD-IN-MESSAGE ARGS...
  local what="$1" word="$2"
  shift 2
  rm -rf "$tmp/never"
  headless drawings "$@" >"$tmp/out.txt" 2>"$tmp/err"
  local code=$?
  check '[ $code = 2 ] && grep -qF -- "$word" "$tmp/err" && [ ! -s "$tmp/out.txt" ] && [ ! -e "$tmp/never" ]' \
    "$what: exit $code, $(cat "$tmp/err")"
}
refused "missing project file" "none.lodrex" "$tmp/none.lodrex" -o "$tmp/never"
head -c 100 "$tmp/joint.lodrex" >"$tmp/short.lodrex"
refused "short project file" "too short" "$tmp/short.lodrex" -o "$tmp/never"
mkdir "$tmp/folder.lodrex"
refused "a folder as project file" "folder.lodrex" "$tmp/folder.lodrex" -o "$tmp/never"
"$lodrex" new -o "$tmp/refused.lodrex" language=Eng with_connectors=true bolts_only=false connector_index=0 bolt_index=6 >/dev/null 2>&1
refused "refused connector and bolt" "larger connector" "$tmp/refused.lodrex" -o "$tmp/never"
refused "no output folder" "--output is required" "$tmp/joint.lodrex"
refused "no project file" "FILE is required" -o "$tmp/never"
# An output that is a file: not replaced by a folder.
echo keep >"$tmp/taken"
headless drawings "$tmp/joint.lodrex" -o "$tmp/taken" 2>"$tmp/err"
code=$?
check '[ $code = 2 ] && grep -qF "taken" "$tmp/err" && [ "$(cat "$tmp/taken")" = keep ]' "a file as output folder: $(cat "$tmp/err")"
# The project file is never overwritten by a drawing of the same name.
cp "$tmp/joint.lodrex" "$tmp/out/pictures/spacing.png"
headless drawings "$tmp/out/pictures/spacing.png" -o "$tmp/out/pictures" 2>"$tmp/err"
code=$?
check '[ $code = 2 ] && cmp -s "$tmp/joint.lodrex" "$tmp/out/pictures/spacing.png"' "the project file as an output: $(cat "$tmp/err")"

help="$("$lodrex" drawings --help)"
check '[ $? = 0 ] && grep -q "Usage: lodrex drawings" <<<"$help" && grep -q "connection.svg" <<<"$help"' "drawings --help"
exit $fail
