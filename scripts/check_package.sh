#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a Debian reviewer would: made by CPack (its
# library dependencies by dpkg-shlibdeps), its control fields and contents,
# unpacked into a temporary root and checked there like an installed tree
# (desktop-file-validate, appstreamcli, the manual pages, the command lines, a
# first start), its programs hardened and stripped, and lintian --pedantic
# with no error and no warning.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR [PACKAGE.deb]
#   Without PACKAGE.deb, the package is made from BUILD_DIR into a temporary folder.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tavlora-package-XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail=0
problem() { echo "FAIL: $*"; fail=1; }
. "$build/packaging/layout.sh"
. "$src/scripts/installed_tree.sh"

if [ $# -ge 3 ]; then
  deb=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
else
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack") >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; exit 1; }
  deb=$(ls "$work"/cpack/*.deb)
fi
echo "Checking $deb"

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || problem "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || problem "Version: $(field Version), not $version"
[ "$(field Section)" = games ] || problem "Section: $(field Section)"
[ "$(field Homepage)" = "$homepage" ] || problem "Homepage: $(field Homepage)"
depends=$(field Depends)
recommends=$(field Recommends)
# Libraries from dpkg-shlibdeps; plugins and fonts the program needs.
for d in libc6 libqt6core6 libqt6widgets6 libqt6charts6 qt6-qpa-plugins fonts-dejavu-core fonts-liberation2; do
  grep -qE "(^|, )$d( |,|$)" <<<"$depends" || problem "Depends lacks $d: $depends"
done
# What the program does without: its own cards, no speech, X11 on Wayland,
# Qt's own texts in English.
for r in kdegames-card-data-kf5 qt6-speech-flite-plugin qt6-wayland qt6-translations-l10n; do
  grep -qE "(^|, )$r( |,|$)" <<<"$recommends" || problem "Recommends lacks $r: $recommends"
  ! grep -qE "(^|, )$r( |,|$)" <<<"$depends" || problem "$r is a dependency, not a recommendation"
done

# Contents: owned by root, in the places of Debian's policy.
dpkg-deb --contents "$deb" >"$work/contents"
awk '$2 != "root/root"' "$work/contents" | grep . && problem "files not owned by root"
grep -q " \./usr/games/tavlora$" "$work/contents" || problem "the game is not in /usr/games"
for p in $programs; do
  grep -q " \./usr/bin/$p$" "$work/contents" || problem "$p is not in /usr/bin"
done

# Unpacked into a temporary root: the same checks as an installed tree.
root="$work/root"
dpkg-deb -x "$deb" "$root"
check_installed_files "$root/usr"
check_desktop_data "$root/usr"
check_command_lines "$root/usr"
check_first_start "$root/usr" "$root"

# The programs: position independent, read-only relocations bound at once,
# stripped of symbols and of the compiler's notes.
for f in "$games_dir/tavlora" $(for p in $programs; do echo "bin/$p"; done); do
  elf="$root/usr/$f"
  [ -f "$elf" ] || continue
  readelf -h "$elf" | grep -q 'Type:.*DYN' || problem "$f is not position independent"
  readelf -lW "$elf" | grep -q GNU_RELRO || problem "$f has no read-only relocations"
  readelf -dW "$elf" | grep -qE 'BIND_NOW|FLAGS.*NOW' || problem "$f does not bind at once"
  readelf -SW "$elf" | grep -qE ' \.(comment|symtab) ' && problem "$f is not stripped (.comment or .symtab)"
done

# lintian, as the archive would run it.
status=0
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 --fail-on error,warning "$deb" \
  >"$work/lintian" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[ $status -eq 0 ] || problem "lintian finds errors or warnings (status $status)"
# Hardening is only "informational" to lintian; here it counts.
! grep -q 'hardening-' "$work/lintian" || problem "lintian finds the programs not hardened"

[ $fail -eq 0 ] && echo "The Debian package is complete, valid and clean."
exit $fail
