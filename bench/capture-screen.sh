#!/usr/bin/env bash
# Prints the screen of a real consultation of "abacate" as a terminal shows
# it: runs quiravel in an 80 x 25 tmux pane, types the word and Enter once
# the program waits for it, and captures the pane once the program has ended
# (add -e to keep the colours).
#   bench/capture-screen.sh [-e] [PATH-TO-QUIRAVEL]
# The screen's texts live in the program alone: the script waits on the
# cursor and on the pane's end, never on what the screen says.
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

# The pane outlives the program, with nothing written over its last screen,
# so that the screen can be read once the program is gone.
tmux_ new-session -d -x 80 -y 25 -s capture "$(printf '%q' "$bin")" \; \
    set-option -t capture remain-on-exit on \; \
    set-option -t capture remain-on-exit-format ''

# Polls a pane format until it shows the wanted value, for at most 10 s.
wait_until() {
    local format=$1 wanted=$2 what=$3
    for _ in $(seq 200); do
        [[ $(tmux_ display-message -p -t capture "$format") == "$wanted" ]] && return 0
        sleep 0.05
    done
    echo "capture-screen: $what never happened" >&2
    exit 1
}

# Once the screen is laid out, the cursor waits at row 7, column 1 for the word.
wait_until '#{pane_dead} #{cursor_y} #{cursor_x}' '0 6 0' 'the wait for the word'
tmux_ send-keys -t capture -l abacate
tmux_ send-keys -t capture Enter
wait_until '#{pane_dead}' 1 'the end of the program'
# shellcheck disable=SC2086
tmux_ capture-pane -p $colours -t capture | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
