#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks it with lintian (no errors, no warnings),
# unpacks it into a throw-away root and runs the installed program headless, so a file missing
# from the package fails here.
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
[ -f "$work/out/lodrex-dbgsym_${version}_amd64.ddeb" ] || { echo "no symbols package"; ls "$work/out"; exit 1; }

# lintian as a Debian user runs it: every error and warning fails (informational tags are shown).
# Overrides, when any are needed, live in packaging/ with a comment saying why.
# A sanitizer build is never shipped (its programs are instrumented, not hardened): no lintian there.
if grep -q "^LODREX_SANITIZE:BOOL=ON" "$build/CMakeCache.txt"; then
  echo "lintian skipped: sanitizer build"
else
  lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 \
    || { echo "lintian on $(basename "$deb"):"; cat "$work/lintian.log"; exit 1; }
  if [ -s "$work/lintian.log" ]; then echo "lintian (informational only):"; cat "$work/lintian.log"; fi
fi

# Dependencies are declared (Qt from shlibdeps, fonts by hand).
depends="$(dpkg-deb -f "$deb" Depends)"
for want in libqt6widgets6 libqt6printsupport6 libqt6svg6 fonts-liberation; do
  grep -q "$want" <<<"$depends" || { echo "Depends lacks $want: $depends"; exit 1; }
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/lodrex usr/libexec/lodrex/lodrex-gui usr/share/applications/lodrex.desktop usr/share/mime/packages/lodrex.xml \
         usr/share/icons/hicolor/scalable/apps/lodrex.svg usr/share/man/man1/lodrex.1.gz \
         usr/share/bash-completion/completions/lodrex usr/share/doc/lodrex/copyright \
         usr/share/doc/lodrex/changelog.gz usr/share/lodrex/Help_Lodrex.chm; do
  [ -e "$root/$f" ] || { echo "missing from package: $f"; exit 1; }
done
ls "$root/usr/share/lodrex/examples/"*.lodrex >/dev/null

# Every program in the package is stripped.
while IFS= read -r -d '' f; do
  if file -b "$f" | grep -q ELF && ! file -b "$f" | grep -q ", stripped"; then
    echo "not stripped: ${f#"$root"}"; exit 1
  fi
done < <(find "$root" -type f -perm -u+x -print0)

# The newest changelog entry is this version; the copyright file names the licence.
zcat "$root/usr/share/doc/lodrex/changelog.gz" | head -1 | grep -q "^lodrex ($version)" \
  || { echo "changelog does not start with $version"; exit 1; }
grep -q "^License: GPL-3+" "$root/usr/share/doc/lodrex/copyright"

# The manual page renders without a complaint and documents every command.
page="$root/usr/share/man/man1/lodrex.1.gz"
warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
[ -z "$warnings" ] || { echo "man lodrex warns: $warnings"; exit 1; }
text="$(MANWIDTH=100 man -l "$page" 2>/dev/null)"
for command in calc new report drawings suggest; do
  grep -q "^ *lodrex $command\$" <<<"$text" || { echo "man lodrex has no section for $command"; exit 1; }
done
for option in --version --screenshot --json --csv --output --top connection_type; do
  grep -q -- "$option" <<<"$text" || { echo "man lodrex does not document $option"; exit 1; }
done

# AppStream data and the desktop entry as the desktop's own tools read them.
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; exit 1; }
grep -q "lodrex.desktop" "$root"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$root/usr/share/applications/lodrex.desktop"

# The installed program answers on the command line without a display.
"$root/usr/bin/lodrex" --version | grep -q "$version"
"$root/usr/bin/lodrex" calc "$root/usr/share/lodrex/examples/type1-truss-node.lodrex" --json \
  | python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["status"]=="ok", d'
# The report runs in the window program, found from the installed lodrex.
"$root/usr/bin/lodrex" report "$root/usr/share/lodrex/examples/type1-truss-node.lodrex" -o "$work/r.pdf"
[ "$(head -c 5 "$work/r.pdf")" = "%PDF-" ]
# So do the drawings, SVG included.
"$root/usr/bin/lodrex" drawings "$root/usr/share/lodrex/examples/type1-truss-node.lodrex" -o "$work/drawings"
grep -q "<svg" "$work/drawings/spacing.svg"
echo "package ok: $(basename "$deb") $(du -k "$deb" | cut -f1) kB"
