#!/usr/bin/env bash
# Installs what rowstaking needs, builds it and runs the whole test suite (ctest), with a real
# CUPS print queue for the printing tests. In CI it also runs the core tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
./scripts/with-cups-printer.sh ctest --test-dir build --output-on-failure -j "$(nproc)"
if [ "${CI:-}" = "true" ] || [ "${ROWSTAKING_SANITIZE:-}" = "1" ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROWSTAKING_SANITIZE=ON \
    -DROWSTAKING_BENCHMARKS=OFF >/dev/null
  cmake --build build-sanitize -j "$(nproc)" --target core_tests
  (cd build-sanitize && LANG=C.UTF-8 ./tests/core_tests --gtest_brief=1)
fi
