#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the code is missing from the translation sources, or
# one of them is left without its translation.
#   check_translations.sh [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/*.ts "$work/"
TS_DIR="$work" bash scripts/update_translations.sh "$lupdate" >/dev/null
status=0
for ts in translations/*.ts; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$work/$name"; then
    echo "$name: not in step with the code; run the update_translations target and translate what it adds:"
    diff "$ts" "$work/$name" | grep '^>.*<source>' | sed 's/^> */  /' | head -20
    status=1
  fi
  if grep -q 'type="unfinished"' "$work/$name"; then
    echo "$name: texts without a translation:"
    grep -B1 'type="unfinished"' "$work/$name" | grep '<source>' | sed 's/^ */  /' | head -20
    status=1
  fi
done
[ $status -eq 0 ] && echo "every text has its translation"
exit $status
