#!/usr/bin/env bash
# Configures and builds rowstaking into build/ (Release with debug info).
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROWSTAKING_WERROR="$werror" >/dev/null
cmake --build build -j "$(nproc)"
