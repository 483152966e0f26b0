#!/usr/bin/env bash
# How the programs answer their command lines, and what they can't start with.
# Usage: tests/programs_test.sh FOLDER_OF_THE_PROGRAMS
set -uo pipefail
bin=$1
assets=$(dirname "$0")/../assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
faults=0

fault() {
    echo "$*" >&2
    faults=$((faults + 1))
}

# succeeds TEXT COMMAND...: the status is 0, and the output holds the text.
succeeds() {
    local output
    output=$(timeout 60 "${@:2}" 2>&1) && [[ $output == *"$1"* ]] || fault "${*:2}: no success with '$1': $output"
}

# refuses TEXT COMMAND...: the status is $wanted or else 1, and standard error is one line that holds the text.
refuses() {
    local errors
    errors=$(timeout 60 "${@:2}" 2>&1 >/dev/null)
    local status=$?
    [[ $status == "${wanted:-1}" && $errors == *"$1"* && $errors != *$'\n'* ]] ||
        fault "${*:2}: status $status, and not one line with '$1': $errors"
}

driver=("$bin/cinch-playtest" --quiet --data-dir "$data")
windowed=(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)
game=("${windowed[@]}" "$bin/cinch")
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR)

for program in cinch cinch-editor cinch-playtest; do
    succeeds Usage "$bin/$program" --help
    refuses --dance "$bin/$program" --dance
done
succeeds Usage "$bin/cinch-baker" --help
wanted=2 refuses --dance "$bin/cinch-baker" --dance
refuses WxH "$bin/cinch" --size 540
refuses display "${no_display[@]}" "$bin/cinch" --data-dir "$data"

succeeds undo "${driver[@]}" <<<$'settle\nwidgets'
succeeds "" "${driver[@]}" <<<$'kill\ndance'
refuses "line 2 (tap nothing)" "${driver[@]}" <<<$'settle\ntap nothing'
refuses no_script "${driver[@]}" "$work/no_script"

touch "$work/file"
refuses "$work/file/data" "$bin/cinch-playtest" --data-dir "$work/file/data" </dev/null
refuses "$work/file/data" "${game[@]}" --data-dir "$work/file/data"

cp -r "$assets" "$work/assets"
echo '{"fetch_timeout_seconds": ' >"$work/assets/configs/start_up/remote_configs.json"
refuses remote_configs.json "${driver[@]}" --assets "$work/assets" <<<settle
refuses remote_configs.json "${game[@]}" --data-dir "$data" --assets "$work/assets"
echo "[]" >"$work/assets/editor/settings.json"
refuses editor/settings.json "${windowed[@]}" "$bin/cinch-editor" --data-dir "$data" --assets "$work/assets"

echo '{"ads": "always"}' >"$data/services.json"
refuses 'services.json: "ads"' "${driver[@]}" </dev/null
echo '{"ads"' >"$data/services.json"
refuses services.json "${game[@]}" --data-dir "$data"

exit $((faults > 0))
