#!/usr/bin/env bash
# The bash completion made at build time completes commands, options, the field names of `new`
# and their fixed values, as a user pressing Tab on these lines would see them.
set -euo pipefail
lodrex="$(realpath "$1")"
build="$(dirname "$lodrex")"
script="$build/packaging/lodrex"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
touch hall.lodrex roof.lodrex notes.txt out.pdf shot.png
# shellcheck source=/dev/null
source "$script"
complete -p lodrex | grep -q -- "-F _lodrex lodrex"

# Completes LINE (cursor at its end) and prints the candidates sorted on one line.
candidates() {
  COMP_LINE="$1"
  COMP_POINT=${#COMP_LINE}
  # Split as bash does: "=" is a word of its own.
  local -a words
  read -r -a words <<<"${COMP_LINE//=/ = }"
  [[ $COMP_LINE == *" " ]] && words+=("")
  COMP_WORDS=("${words[@]}")
  COMP_CWORD=$((${#words[@]} - 1))
  COMPREPLY=()
  _lodrex
  if ((${#COMPREPLY[@]})); then printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' ' -; fi
}

fails=0
expect() {  # LINE EXPECTED
  local got
  got="$(candidates "$1")"
  if [[ $got != "$2" ]]; then
    echo "completing \"$1\": got \"$got\", expected \"$2\""
    fails=1
  fi
}

expect "lodrex " "calc drawings hall.lodrex new report roof.lodrex suggest"
expect "lodrex --v" "--version"
expect "lodrex -" "--help --screenshot --version -V -h -s"
expect "lodrex ca" "calc"
expect "lodrex --screenshot " "shot.png"
expect "lodrex -s shot.png " "hall.lodrex roof.lodrex"
expect "lodrex hall.lodrex " ""
expect "lodrex calc " "hall.lodrex roof.lodrex"
expect "lodrex calc hall.lodrex h" "hall.lodrex"
expect "lodrex calc --" "--csv --help --json"
expect "lodrex suggest --" "--help --json --top"
expect "lodrex suggest --top " ""
expect "lodrex report hall.lodrex roof.lodrex -o " "out.pdf"
expect "lodrex report -o out.pdf " "hall.lodrex roof.lodrex"
expect "lodrex new -o " "hall.lodrex roof.lodrex"
expect "lodrex new --" "--help --output"
expect "lodrex new load_" "load_duration_class= load_duration_text= load_p="
expect "lodrex new connection_type=2 spacing" "spacing_index="
expect "lodrex new manual_he=" "false true"
expect "lodrex new manual_he=t" "true"
expect "lodrex new member_kind=" "lam_bjelke tre_bjelke"
expect "lodrex new language=E" "Eng"
expect "lodrex new load_p=" ""
expect "lodrex new =" ""
expect "lodrex drawings --" "--help --output"
expect "lodrex drawings " "hall.lodrex roof.lodrex"
mkdir pictures
expect "lodrex drawings hall.lodrex -o " "pictures"
expect "lodrex drawings -o pictures " "hall.lodrex pictures roof.lodrex"

# Every option offered is one the program takes: its --help names it.
for command in calc new report drawings suggest; do
  help="$("$lodrex" "$command" --help)"
  for option in ${_lodrex_options[$command]}; do
    grep -q -- "$option\b" <<<"$help" || { echo "completion offers $command $option, --help does not name it"; fails=1; }
  done
done

# Every field the program accepts is offered, and no other.
fields="$(candidates "lodrex new " | tr ' ' '\n' | sed 's/=$//' | sort | paste -sd" " -)"
for f in $fields; do
  "$lodrex" new -o "$work/f.lodrex" "$f=1" 2>"$work/err" || true
  if grep -q "unknown field" "$work/err"; then echo "completion offers $f, lodrex new refuses it"; fails=1; fi
done
[[ $(wc -w <<<"$fields") -ge 30 ]] || { echo "too few fields: $fields"; fails=1; }
exit $fails
