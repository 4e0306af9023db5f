#!/usr/bin/env bash
# Installs what rowstaking needs, builds it and runs the whole test suite (ctest), with a real
# CUPS print queue for the printing tests. In CI it also runs the core tests under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
tests=(ctest --test-dir build --output-on-failure -j "$(nproc)")
if [ "$(id -u)" -eq 0 ]; then
  ./scripts/with-cups-printer.sh "${tests[@]}"
else
  # The print queue is set up as root; the tests themselves run as this user.
  sudo ./scripts/with-cups-printer.sh \
    sudo -u "$(id -un)" --preserve-env=ROWSTAKING_CUPS_QUEUE,ROWSTAKING_CUPS_PDF_DIR,PATH "${tests[@]}"
fi
if [ "${CI:-}" = "true" ] || [ "${ROWSTAKING_SANITIZE:-}" = "1" ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROWSTAKING_SANITIZE=ON \
    -DROWSTAKING_BENCHMARKS=OFF >/dev/null
  cmake --build build-sanitize -j "$(nproc)" --target core_tests
  (cd build-sanitize && LANG=C.UTF-8 ./tests/core_tests --gtest_brief=1)
fi
