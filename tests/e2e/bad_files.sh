#!/usr/bin/env bash
# lodrex calc on files it cannot use: exit 2, a message on stderr and nothing on stdout.
#   bash bad_files.sh <path-to-lodrex> <source-dir>
source "$(dirname "$0")/common.bash"
good="$src/examples/type1-truss-node.lodrex"

head -c 1000 "$good" >"$tmp/short.lodrex"
: >"$tmp/empty.lodrex"
mkdir "$tmp/folder.lodrex"
# A bolt index of 9 at offset 155.
python3 - "$good" "$tmp" <<'PY'
import sys
good, tmp = sys.argv[1], sys.argv[2]
b = bytearray(open(good, "rb").read())
bad = bytearray(b); bad[155:157] = (9).to_bytes(2, "little")
open(f"{tmp}/bolt9.lodrex", "wb").write(bad)
grown = bytearray(b); grown[852:854] = (300).to_bytes(2, "little")
open(f"{tmp}/grown.lodrex", "wb").write(grown)
nan = bytearray(b); nan[201:205] = bytes([0, 0, 0xC0, 0x7F])
open(f"{tmp}/nan.lodrex", "wb").write(nan)
PY

expect_refused() {
  local file="$1" words="$2"
  for mode in --json ""; do
    # shellcheck disable=SC2086
    "$lodrex" calc "$file" $mode >"$tmp/out" 2>"$tmp/err"
    local code=$?
    if [ "$code" != 2 ]; then echo "FAIL $file $mode: exit $code, expected 2"; fail=1; fi
    if [ -s "$tmp/out" ]; then echo "FAIL $file $mode: stdout not empty"; fail=1; fi
    if ! grep -qF -- "$words" "$tmp/err"; then
      echo "FAIL $file $mode: stderr lacks '$words': $(cat "$tmp/err")"
      fail=1
    fi
  done
}

expect_refused "$tmp/missing.lodrex" "Cannot find file"
expect_refused "$tmp/short.lodrex" "1000 bytes"
expect_refused "$tmp/empty.lodrex" "0 bytes"
expect_refused "$tmp/folder.lodrex" "it is a folder"
expect_refused "$tmp/bolt9.lodrex" "bolt_index holds 9"
expect_refused "$tmp/grown.lodrex" "Input file not compatible with Lodrex Version  1.1.0"
expect_refused "$tmp/nan.lodrex" "load_p holds NaN"

# A pipe or a device is refused at once by every command that reads a project (a reader that
# waits is stopped by the time limit and fails).
mkfifo "$tmp/pipe.lodrex"
for args in "calc $tmp/pipe.lodrex" "calc /dev/zero --json" "suggest $tmp/pipe.lodrex" \
            "report $tmp/pipe.lodrex -o $tmp/r.pdf" "report /dev/zero -o $tmp/r.pdf"; do
  # shellcheck disable=SC2086
  timeout 20 "$lodrex" $args >"$tmp/out" 2>"$tmp/err"
  code=$?
  file="$(echo "$args" | cut -d' ' -f2)"
  if [ "$code" != 2 ]; then echo "FAIL $args: exit $code, expected 2"; fail=1; fi
  if ! grep -qF -- "$file: it is a" "$tmp/err"; then echo "FAIL $args: message lacks the path: $(cat "$tmp/err")"; fail=1; fi
  if [ -e "$tmp/r.pdf" ]; then echo "FAIL $args: a report was written"; fail=1; rm -f "$tmp/r.pdf"; fi
done

# A design the calculation refuses is still answered, with its status.
"$lodrex" new -o "$tmp/refused.lodrex" with_connectors=true connector_index=0 bolt_index=6 2>/dev/null
"$lodrex" calc "$tmp/refused.lodrex" --json >"$tmp/out"
code=$?
if [ "$code" != 2 ]; then echo "FAIL refused combination: exit $code"; fail=1; fi
python3 -c '
import json, sys
j = json.load(open(sys.argv[1]))
assert j["status"] == "refused_combination", j["status"]
assert j["message"] == "Use larger connector or smaller bolt", j["message"]  # English whatever the language
' "$tmp/out" || { echo "FAIL refused combination JSON"; fail=1; }
exit $fail
