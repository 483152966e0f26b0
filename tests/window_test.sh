#!/usr/bin/env bash
# Starts the real window, and wins the first level in it with the mouse.
# Usage: xvfb-run tests/window_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

# retry WHAT COMMAND...
retry() {
    local what=$1
    shift
    for _ in $(seq 90); do
        "$@" && return
        kill -0 "$game" 2>/dev/null || break
        sleep 1
    done
    echo "Never happened: $what" >&2
    exit 1
}

drag_across_the_fish() {
    xdotool mousemove --window "$window" 372 350 mousedown 1 sleep 0.2 mousemove --window "$window" 376 690 sleep 0.2 mouseup 1
    grep -q '"current_level": 1' "$data/save.json"
}

# The driver answers the consent dialog, so that the window opens on the level.
"$bin/cinch-playtest" --quiet --data-dir "$data" <<<settle
SDL_AUDIODRIVER=dummy "$bin/cinch" --data-dir "$data" --size 540x960 &
game=$!

retry "the window opened" xdotool search --onlyvisible --name '^Cinch$'
window=$(xdotool search --onlyvisible --name '^Cinch$')
retry "the level was won" drag_across_the_fish

kill -TERM "$game"
wait "$game"
grep -q '"session_number": 2' "$data/save.json"
