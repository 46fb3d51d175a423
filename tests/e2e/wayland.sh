#!/usr/bin/env bash
# The program as a Wayland client of a headless weston: it starts, paints
# its window (read back with weston's screenshooter) and ends cleanly.
set -euo pipefail
program=${1:?usage: wayland.sh PATH-TO-QUORVEL}
source "$(dirname "$0")/lib.sh"

workdir=$(mktemp -d)
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
export WAYLAND_DISPLAY=quorvel-test
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
       --idle-time=0 --debug >"$workdir/weston.log" 2>&1 &
pids+=($!)
wait_for 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"

QT_QPA_PLATFORM=wayland "$program" >"$workdir/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# Both panels start black with their code in white: the screenshot holds
# at least two panels' worth of black and some white text.
colour_count() {
    convert "$1" -alpha off -depth 8 -format %c histogram:info:- |
        awk -v c="$2" 'index($0, c) { sum += $1 } END { print sum + 0 }'
}
painted() {
    rm -f "$workdir"/wayland-screenshot*.png
    (cd "$workdir" && timeout 5 weston-screenshooter) >/dev/null 2>&1 || return 1
    local shot
    shot=$(ls "$workdir"/wayland-screenshot*.png 2>/dev/null | awk 'NR == 1')
    [ -n "$shot" ] || return 1
    [ "$(colour_count "$shot" "#000000")" -gt $((2 * 150 * 80)) ] && [ "$(colour_count "$shot" "#FFFFFF")" -gt 200 ]
}
wait_for 20 painted || fail "the window was not painted (weston log: $(tail -n 3 "$workdir/weston.log"))"
kill -0 "$program_pid" || fail "the program ended: $(cat "$workdir/program.log")"
echo "ok - starts and paints as a Wayland client"

kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status on a request to end: $(cat "$workdir/program.log")"
if grep -v -e '^$' "$workdir/program.log" >/dev/null; then
    fail "the program complained: $(cat "$workdir/program.log")"
fi
echo "ok - ends cleanly, exit code 0, nothing on standard error"
