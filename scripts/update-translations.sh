#!/usr/bin/env bash
# Collects every Tr("...") of the game into po/hamletry.pot, and merges it into each language's catalogue.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."

find src -name '*.cpp' | LC_ALL=C sort |
    xgettext --files-from=- --from-code=UTF-8 --c++ --keyword=Tr --no-location --no-wrap \
        --package-name=Hamletry --foreign-user --output=po/hamletry.pot
sed -i '/^"POT-Creation-Date/d' po/hamletry.pot
for catalogue in po/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap "$catalogue" po/hamletry.pot
done
