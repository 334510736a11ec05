#!/usr/bin/env bash
# The core library is standard C++: no file under src/core may include a Qt
# header or anything of the Qt side.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(grep -rnE '#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|gui/)' src/core || true)
if [ -n "$bad" ]; then
  echo "The core includes Qt or gui headers:"
  echo "$bad"
  exit 1
fi
echo "The core is free of Qt and gui includes."
