#!/usr/bin/env bash
# bench.sh [GROUP...]: measures the game against its budgets of time and memory. Run it on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh release hamletry-bench >&2
exec build/release/bin/hamletry-bench "$@"
