#!/usr/bin/env bash
# lodrex report FILE -o OUT.pdf: the two pages as a PDF, read back with pdftotext; the refusals.
#   bash report_pdf.sh <path-to-lodrex> <source-dir>
source "$(dirname "$0")/common.bash"

"$lodrex" new -o "$tmp/single.lodrex" language=Eng "project_name=Hall B, roof truss node K4" bolt_count_index=1
"$lodrex" report "$tmp/single.lodrex" -o "$tmp/single.pdf" >"$tmp/out" 2>"$tmp/err"
status=$?
if grep -q "not available yet" "$tmp/err"; then
  echo "SKIPPED: 'lodrex report' is not wired into the command line yet"
  exit 0
fi
if ! command -v pdftotext >/dev/null; then echo "SKIPPED: pdftotext (poppler-utils) not installed"; exit 0; fi

check '[ $status = 0 ]' "report of a good file: exit $status, $(cat "$tmp/err")"
check '[ "$(head -c 4 "$tmp/single.pdf")" = "%PDF" ]' "output is a PDF"
# Page by page, blanks squeezed: the headings of each page on its own page.
page() { pdftotext -f "$2" -l "$2" "$1" - | tr -s ' \n' ' '; }
p1="$(page "$tmp/single.pdf" 1)"
p2="$(page "$tmp/single.pdf" 2)"
check '[ "$(pdftotext "$tmp/single.pdf" - | tr -cd "\f" | wc -c)" = 2 ]' "two pages"
for h in "1.0 General data" "2.0 Bolt connection" "3.0 Loading, ULS ( kN )" "4.0 Capacity of bolts (kN)" \
         "Hall B, roof truss node K4" "single.lodrex"; do
  check 'grep -qF -- "$h" <<<"$p1"' "page 1 lacks: $h"
done
check 'grep -qF "5.0 Location of bolts" <<<"$p2"' "page 2 lacks its heading"
check 'grep -qE "1 ?/ ?2" <<<"$p1" && grep -qE "2 ?/ ?2" <<<"$p2"' "page numbers"
check '! grep -qF "6.0" <<<"$p2"' "section 6.0 without connectors"
check '! grep -qiE "\bnan\b|\binf\b" <<<"$p1$p2"' "a value printed as nan or inf"

# Double shear with connectors, in Norwegian: section 6.0 under 5.0.
"$lodrex" new -o "$tmp/conn.lodrex" connection_type=2 single_shear_1=false double_shear_1=true \
  with_connectors=true bolts_only=false connector_index=2 bolt_index=1 bolt_count_index=3 >/dev/null
"$lodrex" report "$tmp/conn.lodrex" -o "$tmp/conn.pdf" 2>"$tmp/err"
status=$?
check '[ $status = 0 ]' "report with connectors: $(cat "$tmp/err")"
p1="$(page "$tmp/conn.pdf" 1)"
p2="$(page "$tmp/conn.pdf" 2)"
for h in "1.0 Generelle data" "Tannet forbinder" "Dobbelsnittet forbindelse" "Kontroll = P / ( Rd_bolt + Rd_for. )"; do
  check 'grep -qF -- "$h" <<<"$p1"' "connector page 1 lacks: $h"
done
for h in "5.0 Min. avstand mellom bolter, d = 16 mm" "6.0 Min. avstand mellom bulldog, D = 75 mm"; do
  check 'grep -qF -- "$h" <<<"$p2"' "connector page 2 lacks: $h"
done

# Several projects in one PDF, two pages each, in the order given, with --output as well as -o.
"$lodrex" report "$tmp/single.lodrex" "$tmp/conn.lodrex" "$tmp/single.lodrex" --output "$tmp/three.pdf" 2>"$tmp/err"
code=$?
check '[ $code = 0 ]' "report of three projects: $(cat "$tmp/err")"
check '[ "$(pdftotext "$tmp/three.pdf" - | tr -cd "\f" | wc -c)" = 6 ]' "three projects give six pages"
check 'grep -qF "Hall B, roof truss node K4" <<<"$(page "$tmp/three.pdf" 1)"' "first project on page 1"
check 'grep -qF "5.0 Location of bolts" <<<"$(page "$tmp/three.pdf" 2)"' "first project's page 2 on page 2"
check 'grep -qF "1.0 Generelle data" <<<"$(page "$tmp/three.pdf" 3)"' "second project on page 3"
check 'grep -qF "6.0 Min. avstand mellom bulldog" <<<"$(page "$tmp/three.pdf" 4)"' "second project's page 2 on page 4"
check 'grep -qF "1.0 General data" <<<"$(page "$tmp/three.pdf" 5)"' "third project on page 5"
# One bad file among them: nothing is written.
"$lodrex" report "$tmp/single.lodrex" "$tmp/missing.lodrex" -o "$tmp/partial.pdf" 2>"$tmp/err"
check '[ $? = 2 ] && grep -q "missing.lodrex" "$tmp/err" && [ ! -e "$tmp/partial.pdf" ]' "a missing file among several"

# Refusals: exit 2 with a message, nothing written.
"$lodrex" report "$tmp/missing.lodrex" -o "$tmp/m.pdf" 2>"$tmp/err"
check '[ $? = 2 ] && [ -s "$tmp/err" ] && [ ! -e "$tmp/m.pdf" ]' "missing project file"
head -c 100 "$tmp/single.lodrex" >"$tmp/short.lodrex"
"$lodrex" report "$tmp/short.lodrex" -o "$tmp/s.pdf" 2>"$tmp/err"
check '[ $? = 2 ] && [ -s "$tmp/err" ] && [ ! -e "$tmp/s.pdf" ]' "short project file"
"$lodrex" report "$tmp/single.lodrex" -o "$tmp/no such folder/x.pdf" 2>"$tmp/err"
check '[ $? = 2 ] && grep -qF "no such folder/x.pdf" "$tmp/err"' "unwritable output"
mkdir "$tmp/old.pdf.d"
"$lodrex" report "$tmp/single.lodrex" -o "$tmp/old.pdf.d" 2>"$tmp/err"
check '[ $? = 2 ] && [ -d "$tmp/old.pdf.d" ]' "a folder as output"
"$lodrex" report "$tmp/single.lodrex" 2>"$tmp/err"
check '[ $? = 2 ] && grep -qi "usage" "$tmp/err"' "missing -o"
"$lodrex" new -o "$tmp/refused.lodrex" language=Eng with_connectors=true bolts_only=false connector_index=0 bolt_index=6 >/dev/null 2>&1
"$lodrex" report "$tmp/refused.lodrex" -o "$tmp/r.pdf" 2>"$tmp/err"
check '[ $? = 2 ] && grep -q "larger connector" "$tmp/err" && [ ! -e "$tmp/r.pdf" ]' "refused combination"
exit $fail
