#!/usr/bin/env bash
# Fails when a file includes a layer above its own, or uses SDL or GL outside the engine.
set -uo pipefail
cd "$(dirname "$0")/.."

layers=(engine services toolkit framework game devtools)
faults=$(
    for i in "${!layers[@]}"; do
        above=$(IFS='|' && echo "${layers[*]:i+1}|services/local|launch|playtest")
        grep -rnE --exclude-dir=local "#include \"(${above#|})/" "src/${layers[i]}"
    done
    grep -rnE '#include "(framework|game|devtools|launch|playtest)/' src/services/local
    grep -rnE --exclude-dir=engine '#include <(SDL|GLES)' src apps tools
)
[[ -z $faults ]] || {
    printf 'These includes break the layers:\n%s\n' "$faults" >&2
    exit 1
}
