#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a task needs; does nothing when they are all
# present already.
#   deps.sh play     what the game needs to build and run
#   deps.sh package  that, and the tools that build and check the Debian package
#   deps.sh          (or test) everything: also the tests, benchmarks and checks
set -euo pipefail

# qt6-declarative-dev: Qt's speech module asks CMake for its QML parts.
# qt6-tools-dev: CMake's LinguistTools, which needs the lupdate, lrelease and
# lconvert of qt6-l10n-tools; qt6-translations-l10n: Qt's own texts (file
# dialogs, standard buttons) in the player's language, for the game and the
# test of its translations (the package only recommends it). libfontconfig-dev:
# the game sets up the system's fonts on a thread of its own as it starts. The
# fonts are needed to build too: the splash picture is painted then.
play=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-speech-dev qt6-declarative-dev qt6-charts-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-qpa-plugins qt6-speech-flite-plugin libqt6svg6 libqt6charts6 libgl-dev libxcb1-dev
  kdegames-card-data-kf5 libsqlite3-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation2
)
# Building the package (dpkg-buildflags, dpkg-shlibdeps) and checking it
# (file for the icons' sizes, man for the manual pages' warnings).
package=(dpkg-dev file man-db lintian appstream desktop-file-utils)
# The tests and benchmarks; GoogleTest's mocking half is not used. locales: the
# German C locale a file test builds, to see that files keep the point.
test=(libgtest-dev libbenchmark-dev locales)

case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  test) packages=("${play[@]}" "${package[@]}" "${test[@]}") ;;
  *) echo "usage: deps.sh [play|package|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
