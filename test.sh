#!/usr/bin/env bash
# test.sh [PRESET [CTEST OPTION...]]: builds everything and runs the tests. It needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
