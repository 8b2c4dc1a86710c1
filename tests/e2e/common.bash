# The start every end-to-end script shares (sourced, not run): the program and the source folder
# from the arguments, a throw-away folder removed on exit, and `check CONDITION MESSAGE`, which
# evaluates CONDITION in the script and counts a failure with its message. The script ends with
# `exit "$fail"`.
#   source "$(dirname "$0")/common.bash"      (arguments: <path-to-lodrex> <source-dir>)
set -uo pipefail
lodrex="$1"
src="${2:-}"
if [ ! -x "$lodrex" ]; then echo "FAIL: no program at $lodrex"; exit 1; fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$1"; then echo "FAIL: $2"; fail=1; fi; }
