#!/usr/bin/env bash
# Prints the screen of a real consultation of "abacate" as a terminal shows
# it: runs quiravel in an 80 x 25 tmux pane, types the word and Enter, waits
# for the answer and captures the pane (add -e to keep the colours).
#   bench/capture-screen.sh [-e] [PATH-TO-QUIRAVEL]
set -euo pipefail

colours=
if [[ ${1:-} == -e ]]; then
    colours=-e
    shift
fi
bin=$(realpath "${1:-build/release/consultation/quiravel}")
socket=quiravel-capture-$$
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true' EXIT

# The pane outlives the program so that its last screen can be read.
tmux_ new-session -d -x 80 -y 25 -s capture "$(printf '%q' "$bin"); exec sleep 60"

wait_for() {
    for _ in $(seq 200); do
        tmux_ capture-pane -p -t capture | grep -Fq "$1" && return 0
        sleep 0.05
    done
    echo "capture-screen: \"$1\" never appeared" >&2
    exit 1
}

wait_for 'Digite o objeto com o qual você sonhou'
tmux_ send-keys -t capture -l abacate
tmux_ send-keys -t capture Enter
wait_for 'Maduro: prosperidade. Verde: contrariedade.'
sleep 0.2
# shellcheck disable=SC2086
tmux_ capture-pane -p $colours -t capture | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
