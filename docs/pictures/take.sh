#!/bin/sh
# Takes the README's pictures anew. Needs a built game and ImageMagick.
set -eu
pictures=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
cd "$scratch"

echo '{"ads": "no_fill"}' >services.json
"$pictures/../../build/bin/cinch-playtest" --quiet --data-dir . --size 1080x1920 "$pictures/shots.txt"
mogrify -path "$pictures" -resize 270x480 -alpha off -strip -depth 8 -dither FloydSteinberg -colors 255 ./*.png
