#!/usr/bin/env bash
# Writes N project files (default 10000) into FOLDER for measuring `lodrex calc` over many files:
# 100 different joints made with `lodrex new` (every connection type, bolt, count, connector and
# load), each copied to N / 100 names.
#   bash tests/bench/make_projects.sh build/lodrex /tmp/projects [N]
set -euo pipefail
lodrex="$1"
dir="$2"
n="${3:-10000}"
mkdir -p "$dir"
for i in $(seq 0 99); do
  type=$((i % 5 + 1))
  fields=(connection_type=$type bolt_index=$((i % 8)) bolt_count_index=$((i / 8 % 5)) load_p=$(((i * 7) % 60 - 20)).5
          spacing_index=$((i % 16)) layout_alt=$([ $((i % 3)) = 0 ] && echo b || echo a))
  if [ $((i % 4)) = 0 ]; then fields+=(with_connectors=true connector_index=$((i / 4 % 5))); fi
  if [ $((i % 6)) = 0 ]; then fields+=(member_kind=lam_bjelke); fi
  "$lodrex" new -o "$dir/joint-$i-0.lodrex" "${fields[@]}" 2>/dev/null
done
copies=$((n / 100))
for i in $(seq 0 99); do
  for c in $(seq 1 $((copies - 1))); do cp "$dir/joint-$i-0.lodrex" "$dir/joint-$i-$c.lodrex"; done
done
ls "$dir" | wc -l
