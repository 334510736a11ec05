#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation sources (translations/*.ts) up to date with the code:
# each area of the program has its own file, so that work on one window never
# touches another's translations. Run by the "update_translations" target.
#   update_translations.sh [LUPDATE [AREA...]]   (all areas when none is named)
# TS_DIR names another folder to write the sources into (the check uses one).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
shift || true
languages=(de)
ts_dir=${TS_DIR:-translations}

# area: the files and folders whose texts it holds
declare -A areas=(
  [shell]="src/gui/shell src/app"
  [settings]="src/gui/settings"
  [chips]="src/gui/chips"
  [table]="src/gui/table src/gui/cards src/gui/assistant $(ls src/gui/common/*.cpp src/gui/common/*.h | grep -v '/CorePhrases' | tr '\n' ' ')"
  [training]="src/gui/training"
  [core]="$(ls src/gui/common/CorePhrases* 2>/dev/null | tr '\n' ' ')"
)

chosen=("$@")
[ ${#chosen[@]} -gt 0 ] || chosen=("${!areas[@]}")
for area in "${chosen[@]}"; do
  [ -n "${areas[$area]+x}" ] || { echo "update_translations.sh: no area \"$area\" (${!areas[*]})" >&2; exit 2; }
  sources=${areas[$area]}
  [ -n "${sources// }" ] || continue
  for lang in "${languages[@]}"; do
    # shellcheck disable=SC2086
    "$lupdate" -silent -I src -locations none -no-obsolete -source-language en -target-language "$lang" \
      $sources -ts "$ts_dir/tavlora_${area}_${lang}.ts"
  done
done
