#!/usr/bin/env bash
# lodrex calc over several files in one process: JSON Lines and CSV agree with the one-file
# answers, a bad file gets its own line or row and the others go on, the exit status is the worst.
#   bash calc_batch.sh <path-to-lodrex> <source-dir>
source "$(dirname "$0")/common.bash"

files=("$src"/examples/*.lodrex)
head -c 100 "${files[0]}" >"$tmp/short.lodrex"
"$lodrex" new -o "$tmp/refused.lodrex" with_connectors=true connector_index=0 bolt_index=6 2>/dev/null
"$lodrex" new -o "$tmp/with,comma.lodrex" 'project_name=Hall "A", node 1' >/dev/null
all=("${files[@]}" "$tmp/missing.lodrex" "$tmp/short.lodrex" "$tmp/refused.lodrex" "$tmp/with,comma.lodrex")

"$lodrex" calc "${all[@]}" --json >"$tmp/lines" 2>"$tmp/err"
check '[ $? = 2 ]' "JSON Lines: the worst exit status is 2"
"$lodrex" calc "${all[@]}" --csv >"$tmp/rows" 2>>"$tmp/err"
check '[ $? = 2 ]' "CSV: the worst exit status is 2"
check '[ ! -s "$tmp/err" ]' "errors belong in their line or row, not on stderr: $(cat "$tmp/err")"
for f in "${all[@]}"; do
  "$lodrex" calc "$f" --json >"$tmp/one-$(basename "$f").json" 2>/dev/null
  echo $? >"$tmp/one-$(basename "$f").code"
done
python3 - "$tmp" "${all[@]}" <<'PY' || fail=1
import csv, json, os, sys
tmp, files = sys.argv[1], sys.argv[2:]
problems = []
lines = open(os.path.join(tmp, "lines")).read().splitlines()
if len(lines) != len(files):
    problems.append(f"{len(lines)} JSON lines for {len(files)} files")
rows = list(csv.reader(open(os.path.join(tmp, "rows"), newline="")))
header, rows = rows[0], rows[1:]
if len(rows) != len(files):
    problems.append(f"{len(rows)} CSV rows for {len(files)} files")
for line, row, f in zip(lines, rows, files):
    j = json.loads(line)
    name = os.path.basename(f)
    r = dict(zip(header, row))
    if len(row) != len(header):
        problems.append(f"{name}: {len(row)} CSV fields, header has {len(header)}")
    if j.get("file") != f or r["file"] != f:
        problems.append(f"{name}: file named {j.get('file')!r} / {r['file']!r}")
    code = int(open(os.path.join(tmp, f"one-{name}.code")).read())
    if name in ("missing.lodrex", "short.lodrex"):
        if j["status"] != "error" or not j.get("message") or r["status"] != "error" or not r["message"]:
            problems.append(f"{name}: no error in its line/row: {j} {r}")
        continue
    one = json.load(open(os.path.join(tmp, f"one-{name}.json")))
    del j["file"]
    if j != one:
        problems.append(f"{name}: the JSON line differs from the one-file answer")
    verdict = {0: "pass", 1: "fail", 2: "not_calculated"}[code]
    if r["verdict"] != verdict or r["status"] != one["status"]:
        problems.append(f"{name}: CSV verdict {r['verdict']}/{r['status']}, one file exit {code}")
    if one["status"] == "ok":
        res = one["results"]
        for key in ("utilisation", "rd_bolts", "splitting_ratio"):
            if res[key] is not None and abs(float(r[key]) - res[key]) > 1e-6 * max(1, abs(res[key])):
                problems.append(f"{name}: CSV {key} {r[key]} vs JSON {res[key]}")
        if r["utilisation_ok"] != ("yes" if one["checks"]["utilisation_ok"] else "no"):
            problems.append(f"{name}: CSV utilisation_ok {r['utilisation_ok']}")
for p in problems:
    print("FAIL", p)
sys.exit(1 if problems else 0)
PY

# Without the bad files the worst is that of the examples (overloaded.lodrex fails a check).
"$lodrex" calc "${files[@]}" --csv >/dev/null 2>&1
check '[ $? = 1 ]' "worst of the examples is 1"
"$lodrex" calc "$src/examples/type1-truss-node.lodrex" "$src/examples/glulam.lodrex" --json >/dev/null
check '[ $? = 0 ]' "two passing files give 0"
# Plain text: every file's answer under its name, errors on stderr, the others go on.
"$lodrex" calc "$tmp/missing.lodrex" "$src/examples/glulam.lodrex" >"$tmp/text" 2>"$tmp/err"
check '[ $? = 2 ] && grep -q "Cannot find file" "$tmp/err" && grep -q "glulam.lodrex" "$tmp/text" && grep -q "All checks pass" "$tmp/text"' \
  "plain text over several files"
exit $fail
