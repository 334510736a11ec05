#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTAVLORA_TESTS=OFF -DTAVLORA_BENCH=OFF >/dev/null
cmake --build build/release --target tavlora -j"$(nproc)"
exec build/release/bin/tavlora
