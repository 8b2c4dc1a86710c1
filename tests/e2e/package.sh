#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a throw-away root and runs the
# installed program headless, so a file missing from the package fails here.
set -euo pipefail
lodrex="$1"
src="$2"
lodrex="$(realpath "$lodrex")"
build="$(dirname "$lodrex")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log"; exit 1; }
version="$("$lodrex" --version | awk '{print $2}')"
deb="$work/out/lodrex_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no package $deb"; ls "$work/out"; exit 1; }

# Dependencies are declared (Qt from shlibdeps, fonts by hand).
depends="$(dpkg-deb -f "$deb" Depends)"
for want in libqt6widgets6 libqt6printsupport6 fonts-liberation; do
  grep -q "$want" <<<"$depends" || { echo "Depends lacks $want: $depends"; exit 1; }
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/lodrex usr/libexec/lodrex/lodrex-gui usr/share/applications/lodrex.desktop usr/share/mime/packages/lodrex.xml \
         usr/share/icons/hicolor/scalable/apps/lodrex.svg; do
  [ -e "$root/$f" ] || { echo "missing from package: $f"; exit 1; }
done
ls "$root/usr/share/lodrex/examples/"*.lodrex >/dev/null

# The installed program answers on the command line without a display.
"$root/usr/bin/lodrex" --version | grep -q "$version"
"$root/usr/bin/lodrex" calc "$root/usr/share/lodrex/examples/type1-truss-node.lodrex" --json \
  | python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["status"]=="ok", d'
# The report runs in the window program, found from the installed lodrex.
"$root/usr/bin/lodrex" report "$root/usr/share/lodrex/examples/type1-truss-node.lodrex" -o "$work/r.pdf"
[ "$(head -c 5 "$work/r.pdf")" = "%PDF-" ]
echo "package ok: $(basename "$deb")"
