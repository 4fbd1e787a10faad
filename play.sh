#!/usr/bin/env bash
# Builds the game if need be, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh release hamletry
exec build/release/bin/hamletry
