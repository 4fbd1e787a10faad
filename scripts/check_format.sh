#!/usr/bin/env bash
# Fails when a source file is not formatted. With --fix it formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ ${1:-} == --fix ]] && action=(-i) || action=(--dry-run --Werror)
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format "${action[@]}"
