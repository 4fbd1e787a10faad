#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs the packages that are missing, then builds what is out of date.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: build.sh PRESET [TARGET...]}
shift

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: scripts/packages.txt lists what the build needs." >&2
        return
    fi
    local missing=() package as_root=()
    while read -r package; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || missing+=("$package")
    done <scripts/packages.txt
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing_packages
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" ${1:+--target "$@"}
