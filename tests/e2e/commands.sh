#!/usr/bin/env bash
# The command line's other commands: --help, --version, new and report.
#   bash commands.sh <path-to-lodrex> <source-dir>
source "$(dirname "$0")/common.bash"

help="$("$lodrex" --help)"
check '[ $? = 0 ]' "--help exit"
for word in "lodrex calc FILE... [--json|--csv]" "lodrex new -o FILE" "lodrex report FILE... -o OUT.pdf" "lodrex drawings FILE -o DIR" "--version"; do
  check 'grep -qF -- "$word" <<<"$help"' "--help lacks $word"
done
check '[ "$("$lodrex" --version)" = "lodrex 1.1.0" ]' "--version"

# Every command answers --help; a wrong option gives its usage and 2; nothing needs a display.
for cmd in calc new report drawings suggest; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$lodrex" $cmd --help 2>&1)"
  check '[ $? = 0 ] && grep -q "Usage: lodrex $cmd" <<<"$out"' "$cmd --help"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$lodrex" $cmd --no-such-option >"$tmp/out" 2>"$tmp/err"
  check '[ $? = 2 ] && [ ! -s "$tmp/out" ] && grep -q "Usage: lodrex $cmd" "$tmp/err"' "$cmd with an unknown option"
done
for args in "-V" "--version" "-h" "--no-such-option" "a b"; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$lodrex" $args >/dev/null 2>&1
  code=$?
  check '[ $code = 0 ] || [ $code = 2 ]' "lodrex $args without a display: exit $code"
done
# Without a display the window says so and exits 2 (Qt would abort).
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$lodrex" >/dev/null 2>"$tmp/err"
code=$?
check '[ $code = 2 ] && grep -q "could not be started" "$tmp/err"' "window without a display: exit $code"

# The command line itself does not load Qt; the window program beside it does.
if command -v ldd >/dev/null; then
  # grep reads the whole list: with pipefail, grep -q leaving early could end ldd by SIGPIPE.
  check '! ldd "$lodrex" | grep libQt >/dev/null' "lodrex links Qt"
  check 'ldd "$(dirname "$lodrex")/lodrex-gui" | grep libQt6Widgets >/dev/null' "lodrex-gui without Qt Widgets"
fi
LD_DEBUG=libs "$lodrex" calc "$src/examples/glulam.lodrex" >/dev/null 2>"$tmp/libs"
check '! grep -q "libQt" "$tmp/libs"' "calc loads a Qt library"

"$lodrex" report "$tmp/none.lodrex" -o "$tmp/x.pdf" >"$tmp/out" 2>"$tmp/err"
check '[ $? = 2 ] && grep -q "Cannot find file" "$tmp/err" && [ ! -s "$tmp/out" ] && [ ! -e "$tmp/x.pdf" ]' \
  "report of a missing file"
"$lodrex" report "$src/examples/connectors.lodrex" -o "$tmp/r.pdf" >/dev/null 2>&1
check '[ $? = 0 ] && [ "$(head -c 5 "$tmp/r.pdf")" = "%PDF-" ]' "report writes a PDF"

# new -> calc: the fields arrive in the file.
"$lodrex" new -o "$tmp/n.lodrex" connection_type=3 alpha=35 load_p=-12 "project_name=Bru ÆØÅ" bolt_count_index=2
check '[ $? = 0 ] && [ "$(stat -c %s "$tmp/n.lodrex")" = 1456 ]' "new writes 1456 bytes"
check '[ "$(od -An -tx1 -j5 -N6 "$tmp/n.lodrex" | tr -d " ")" = "42727520c6d8" ]' "project name in Windows-1252"
"$lodrex" calc "$tmp/n.lodrex" --json >"$tmp/n.json"
python3 -c '
import json, sys
j = json.load(open(sys.argv[1]))
i, r = j["inputs"], j["results"]
assert i["connection_type"] == 3 and i["alpha"] == 35.0 and i["load_p"] == -12.0, i
assert i["project_name"].rstrip() == "Bru ÆØÅ", i["project_name"]
assert r["bolt_count"] == 3 and r["shear_code"] == "3.1", r
' "$tmp/n.json" || { echo "FAIL: new -> calc"; fail=1; }

"$lodrex" new -o "$tmp/bad.lodrex" no_such_field=1 2>"$tmp/err"
check '[ $? = 2 ] && grep -q "unknown field no_such_field" "$tmp/err" && [ ! -e "$tmp/bad.lodrex" ]' "new refuses unknown fields"
"$lodrex" new -o "$tmp/dir/missing/x.lodrex" 2>"$tmp/err"
check '[ $? = 2 ] && [ -s "$tmp/err" ]' "new into a missing folder"
exit $fail
