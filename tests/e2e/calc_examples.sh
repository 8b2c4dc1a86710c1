#!/usr/bin/env bash
# lodrex calc on every example project: exit codes agree with the verdicts, the JSON parses and
# carries every key of its contract, and the plain text gives the same exit code.
#   bash calc_examples.sh <path-to-lodrex> <source-dir>
source "$(dirname "$0")/common.bash"
shopt -s nullglob
examples=("$src"/examples/*.lodrex)
if [ ${#examples[@]} -lt 9 ]; then
  echo "FAIL: expected the example projects in $src/examples"
  exit 1
fi

for f in "${examples[@]}"; do
  name="$(basename "$f")"
  "$lodrex" calc "$f" --json >"$tmp/out.json" 2>"$tmp/err"
  code=$?
  "$lodrex" calc "$f" >"$tmp/out.txt" 2>/dev/null
  text_code=$?
  if [ "$code" != "$text_code" ]; then
    echo "FAIL $name: --json exit $code, text exit $text_code"
    fail=1
  fi
  if [ ! -s "$tmp/out.txt" ]; then
    echo "FAIL $name: no text answer"
    fail=1
  fi
  if ! python3 - "$tmp/out.json" "$code" "$name" <<'PY'
import json, sys

path, code, name = sys.argv[1], int(sys.argv[2]), sys.argv[3]
j = json.load(open(path))
problems = []

def need(obj, keys, where):
    for k in keys:
        if k not in obj:
            problems.append(f"{where} lacks {k}")

need(j, ["status", "inputs", "results", "spacing_table", "checks"], "answer")
inputs = ("file_version project_name identification language load_duration_class load_duration_text "
          "service_class gamma_m bolts_only with_connectors bolt_index connector_index bolt_count_index "
          "member_kind standard_dims sawn_class_index sawn_dim_index_1 sawn_dim_index_2 glulam_class_index "
          "glulam_dim_index_1 glulam_dim_index_2 b1 h1 b2 h2 load_p alpha connection_type double_shear_1 "
          "double_shear_2 single_shear_1 single_shear_2 layout_alt spacing_index manual_he "
          "he_manual_value").split()
results = ("kmod bolt_count connector_diameter shear_code layout_code alternatives_available bolt_diameter "
           "bolt_fuk washer_diameter washer_thickness density fc90k b1 h1 b2 h2 k90 fh0k fh1k fh2k beta "
           "angle_1 angle_2 t1 t2 t1_label t2_label my_rk bolt_tensile washer_bearing fax_rk rk_a rk_b rk_c "
           "rk_d rk_e rk_f rk_g rk_h rk_j rk_k fv_rk connector_height connector_rk nef_spacing rows "
           "fasteners_per_row nef_applies nef_bolt_row nef_bolts nef_connector_row nef_connectors rd_bolts "
           "rd_connectors utilisation he f90_rd f_perp splitting_ratio").split()
need(j.get("inputs", {}), inputs, "inputs")
need(j.get("results", {}), results, "results")
if len(j.get("inputs", {})) != len(inputs):
    problems.append(f"inputs has {len(j['inputs'])} keys, expected {len(inputs)}")
t = j.get("spacing_table", {})
need(t, ["rows", "sum_1", "sum_2"], "spacing_table")
for row in t.get("rows", []):
    need(row, ["label", "bolt_text", "bolt_min", "connector_text", "connector_min"], "row")
    if not row.get("label"):
        problems.append("a row without a label")
for s in ("sum_1", "sum_2"):
    need(t.get(s, {}), ["label", "bolt_sum", "connector_sum", "depth", "bolt_fits", "connector_fits"], s)
checks = j.get("checks", {})
need(checks, ["utilisation_ok", "splitting_ok", "spacing_ok"], "checks")
if len(j["inputs"]["project_name"]) != 60 or len(j["inputs"]["identification"]) != 60:
    problems.append("texts are not kept at their full width")
if j["status"] == "ok":
    if "message" in j:
        problems.append("message with status ok")
    passes = checks["utilisation_ok"] is True and checks["splitting_ok"] is True and checks["spacing_ok"] is True
    if code != (0 if passes else 1):
        problems.append(f"exit {code} but checks {checks}")
    if not t["rows"]:
        problems.append("no spacing rows")
else:
    problems.append(f"not computed: {j['status']} {j.get('message')}")
if name == "overloaded.lodrex" and (code != 1 or checks.get("utilisation_ok") is not False):
    problems.append("the overloaded example should fail its utilisation check")
for p in problems:
    print(f"FAIL {name}: {p}")
sys.exit(1 if problems else 0)
PY
  then
    fail=1
  fi
  if [ -s "$tmp/err" ]; then
    echo "FAIL $name: complaints on stderr: $(cat "$tmp/err")"
    fail=1
  fi
done
exit $fail
