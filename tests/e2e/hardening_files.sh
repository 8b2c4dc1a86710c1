#!/usr/bin/env bash
# The built program on damaged and absurd copies of every example: calc, report and suggest
# answer each with a message or a result, never a crash, never "nan" or "inf" in their text.
#   bash hardening_files.sh <path-to-lodrex> <source-dir>
source "$(dirname "$0")/common.bash"

# Spoiled copies: name__what.lodrex, and a list of what each should give.
python3 - "$src/examples" "$tmp" <<'PY'
import glob, os, struct, sys
examples, tmp = sys.argv[1], sys.argv[2]
floats = {"gamma_m": 147, "b1": 185, "h1": 189, "b2": 193, "h2": 197, "load_p": 201, "alpha": 205,
          "he_manual_value": 224}
cuts = [0, 5, 65, 125, 128, 130, 145, 147, 151, 161, 171, 185, 201, 209, 219, 220, 222, 224, 228,
        852, 1054, 1254, 1455]
expect = open(f"{tmp}/expect.txt", "w")
def put(name, data, outcome):
    open(f"{tmp}/{name}.lodrex", "wb").write(data)
    expect.write(f"{name} {outcome}\n")
for path in sorted(glob.glob(f"{examples}/*.lodrex")):
    ex = os.path.basename(path)[:-len(".lodrex")]
    good = open(path, "rb").read()
    put(f"{ex}__as_is", good, "same")
    put(f"{ex}__trailing_bytes", good + b"\xff" * 3000, "same")
    if ex == "type1-truss-node":           # where the file ends does not depend on its content
        for cut in cuts:
            put(f"{ex}__cut_{cut}", good[:cut], f"refused:{cut}_bytes")
    free = bytearray(good)
    free[171:173] = b"\0\0"                 # free sections
    free[222:224] = b"\xff\xff"             # he entered by hand
    free[224:228] = struct.pack("<f", 100)
    for field, at in floats.items():
        for word, value in (("nan", float("nan")), ("inf", float("inf")), ("-inf", float("-inf"))):
            b = bytearray(free); b[at:at + 4] = struct.pack("<f", value)
            put(f"{ex}__{field}_{word}", bytes(b), f"refused:{field}")
        for word, value in (("negative", -50.0), ("huge", 3.4e38), ("-huge", -3.4e38), ("tiny", 1e-40)):
            b = bytearray(free); b[at:at + 4] = struct.pack("<f", value)
            if field == "gamma_m" and value < 1.0:
                outcome = "refused:gamma_m"
            elif field in ("b1", "h1", "b2", "h2", "he_manual_value") and not 0 <= value <= 5000:
                outcome = f"refused:{field}"   # beyond the physical bounds of a size
            elif field == "load_p" and abs(value) > 1e5:
                outcome = "refused:load_p"
            elif field in ("b1", "h1", "b2", "h2", "he_manual_value"):
                outcome = "fails"          # a size next to nothing: computed, never a pass
            else:
                outcome = "computed"
            put(f"{ex}__{field}_{word}", bytes(b), outcome)
put("all_ff", b"\xff" * 1456, "refused:not_compatible")
put("all_zero", b"\0" * 1456, "refused:load_duration_class")
PY

calc() {  # calc FILE [--json] -> sets code, writes $tmp/out and $tmp/err
  "$lodrex" calc "$@" >"$tmp/out" 2>"$tmp/err"
  code=$?
}

declare -A base_out base_code
while read -r name outcome; do
  file="$tmp/$name.lodrex"
  calc "$file"
  if [ "$code" -gt 2 ]; then echo "FAIL $name: exit $code (crash?) $(head -c 300 "$tmp/err")"; fail=1; continue; fi
  if grep -qiE 'nan|inf' "$tmp/out"; then echo "FAIL $name: nan or inf in the answer"; fail=1; fi
  ex="${name%%__*}"
  case "$outcome" in
    same)
      if [ "$name" = "${ex}__as_is" ]; then
        base_out[$ex]="$(cat "$tmp/out")"; base_code[$ex]=$code
      elif [ "$(cat "$tmp/out")" != "${base_out[$ex]}" ] || [ "$code" != "${base_code[$ex]}" ]; then
        echo "FAIL $name: answer differs from the file without the extra bytes"; fail=1
      fi ;;
    refused:*)
      words="${outcome#refused:}"
      case "$words" in
        *_bytes) words="${words%_bytes} bytes" ;;
        not_compatible) words="not compatible" ;;
        *) words="field $words holds" ;;
      esac
      if [ "$code" != 2 ] || [ -s "$tmp/out" ] || ! grep -qF -- "$words" "$tmp/err"; then
        echo "FAIL $name: expected exit 2 with '$words', got $code: $(head -c 200 "$tmp/err")"; fail=1
      fi ;;
    fails)
      if [ "$code" != 1 ] || ! grep -q "A check fails." "$tmp/out"; then
        echo "FAIL $name: a size next to nothing must compute and fail, got exit $code"; fail=1
      fi ;;
    computed)
      if [ "$code" -gt 2 ]; then echo "FAIL $name: exit $code"; fail=1; fi ;;
  esac
  if [ "$outcome" != "${outcome#refused}" ]; then continue; fi
  "$lodrex" calc "$file" --json >"$tmp/$name.json" 2>/dev/null
done <"$tmp/expect.txt"
# Every calculated answer is also one JSON object.
python3 - "$tmp" <<'PY' || fail=1
import glob, json, sys
bad = 0
for path in glob.glob(f"{sys.argv[1]}/*.json"):
    try:
        json.load(open(path))
    except ValueError as e:
        print(f"FAIL {path}: not JSON: {e}")
        bad = 1
sys.exit(bad)
PY

# The readers of a calculated design on the most absurd numbers: the PDF report and the
# arrangement search end normally and print no NaN.
for name in type1-truss-node__b1_tiny type2-beam-hanging-column__h1_tiny \
            type4-hanger__load_p_negative connectors__alpha_huge glulam__he_manual_value_tiny \
            tension__gamma_m_huge; do
  file="$tmp/$name.lodrex"
  "$lodrex" report "$file" -o "$tmp/r.pdf" >/dev/null 2>"$tmp/err"
  code=$?
  if [ "$code" != 0 ] || [ ! -s "$tmp/r.pdf" ]; then
    echo "FAIL report $name: exit $code $(head -c 200 "$tmp/err")"; fail=1
  elif command -v pdftotext >/dev/null && pdftotext "$tmp/r.pdf" - | grep -qiwE 'nan|-?inf'; then
    echo "FAIL report $name: nan or inf in the PDF text"; fail=1
  fi
  "$lodrex" suggest "$file" >"$tmp/out" 2>"$tmp/err"
  code=$?
  if [ "$code" -gt 2 ]; then echo "FAIL suggest $name: exit $code $(head -c 200 "$tmp/err")"; fail=1; fi
  if grep -qiwE 'nan|-?inf' "$tmp/out"; then echo "FAIL suggest $name: nan or inf in the answer"; fail=1; fi
done
exit $fail
