#!/usr/bin/env bash
# Without a display the program says so in one line and exits non-zero,
# without a core dump, whatever it was asked to do that needs one.
set -uo pipefail
program=${1:?usage: no_display.sh PATH-TO-QUORVEL}
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT
cd "$workdir"
ulimit -c unlimited 2>/dev/null || true

for args in "" "-platform xcb" "--print #FF0000" "--pick"; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args >out.txt 2>err.txt
    status=$?
    [ "$status" -eq 1 ] || { echo "FAIL: exit status $status with '$args'"; cat err.txt; exit 1; }
    [ "$(wc -l <err.txt)" -eq 1 ] || { echo "FAIL: expected one line with '$args':"; cat err.txt; exit 1; }
    grep -q "cannot open a display" err.txt || { echo "FAIL: unclear message"; cat err.txt; exit 1; }
    [ ! -s out.txt ] || { echo "FAIL: wrote to standard output"; exit 1; }
    echo "ok - no display, arguments '$args'"
done
! ls core* >/dev/null 2>&1 || { echo "FAIL: core dump left behind"; exit 1; }
