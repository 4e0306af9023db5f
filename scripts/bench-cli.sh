#!/usr/bin/env bash
# Times rowstaking-cli on a 32,767-point station-ordered raw data file, side by side with GNU sort
# on the same file, best of RUNS runs each. Needs a built tree (./scripts/build.sh, or BUILD_DIR=...).
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-7}
BUILD_DIR=${BUILD_DIR:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 scripts/make-large-raw-file.py "$work/BIG.TXT" 32767

best() { # best wall time in ms of RUNS runs of "$@"
  local best_ms=999999 start end ms
  for _ in $(seq "$RUNS"); do
    start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 )); (( ms < best_ms )) && best_ms=$ms
  done
  echo "$best_ms"
}

cli_ms=$(best "$BUILD_DIR"/src/cli/rowstaking-cli --all-existing --all-proposed "$work/BIG.TXT")
sort_ms=$(best sort -t, -k4,4 "$work/BIG.TXT")
rows=$(( $(wc -l < "$work/BIG.row") - 10 ))
echo "32,767 points, station-ordered, best of $RUNS runs:"
echo "  rowstaking-cli (report of $rows rows): ${cli_ms} ms"
echo "  sort -t, -k4,4:                        ${sort_ms} ms"
