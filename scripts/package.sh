#!/usr/bin/env bash
# Builds the Debian package: build/package/tavlora_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build/package/tavlora_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh package
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DTAVLORA_TESTS=OFF -DTAVLORA_BENCH=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" >/dev/null
cmake --build build/package -j"$(nproc)"
(cd build/package && cpack -G DEB)
ls -1 "$PWD"/build/package/*.deb
