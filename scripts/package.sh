#!/usr/bin/env bash
# Builds the Debian package: build/package/tavlora_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/package/tavlora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DTAVLORA_TESTS=OFF -DTAVLORA_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/package -j"$(nproc)"
(cd build/package && cpack -G DEB)
ls -1 "$PWD"/build/package/*.deb
