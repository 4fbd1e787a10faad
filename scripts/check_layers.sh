#!/usr/bin/env bash
# Fails when a folder of src/ includes one that stands on it, or when a library is used outside its folder.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0

complain() {
    [[ -n $2 ]] || return 0
    printf '%s:\n%s\n' "$1" "$2" >&2
    status=1
}

layers=(engine state world addons placement characters persistence interface content devtools app)
for i in "${!layers[@]}"; do
    later=$(IFS='|' && echo "\.\.|${layers[*]:i+1}")
    complain "${layers[i]} includes a later layer" "$(grep -rnE "#include \"($later)/" "${layers[i]}" || true)"
done
complain "The game includes the developer tools" "$(grep -rn '#include "devtools/' app || true)"

while read -r header folder; do
    complain "$header belongs in $folder" "$(grep -rnE "#include <$header" . | grep -v "^\./$folder/" || true)"
done <<'HOMES'
(SDL2/)?SDL(_[^t].*)?\.h engine/platform
(SDL2/)?SDL_ttf engine/text
boost/locale engine/text
boost/multi_index engine/core
epoxy engine/render
(bullet/|bt|Bullet|LinearMath) engine/physics
AL/ engine/audio
(recastnavigation/)?Recast engine/navigation
assimp engine/models
HOMES
exit $status
