#!/usr/bin/env bash
# Installs what rowstaking needs, builds it and starts it. Without a display it makes the
# report of the bundled sample project with rowstaking-cli instead, and shows it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/src/app/rowstaking
fi
echo "No display found: making the sample report with rowstaking-cli instead of opening the window."
report=$(./build/src/cli/rowstaking-cli --project "Sample Project" --control "C-0001" --operator "Operator" \
  --all-existing --all-proposed examples/sample_project.txt)
echo "Report written to $report:"
echo
tr -d '\r' < "$report"
