#!/usr/bin/env bash
# On a screen smaller than a window, centring would give negative
# coordinates: they become 0.
set -euo pipefail
program=${1:?usage: small_screen.sh PATH-TO-QUORVEL}
source "$(dirname "$0")/lib.sh"

SCREEN_SIZE=400x300x24 start_x
start_program "$program"

case_name="the main window starts at the left and top edges"
[ "$win_x $win_y" = "0 0" ] || fail "$case_name: at $win_x,$win_y"
echo "ok - $case_name"

case_name="the About window is centred only where it fits"
open_about
# 482 x 288 on 400 x 300: too wide to centre, high enough.
wait_for 15 eval '[ "$(window_geometry "$about")" = "0 6 482 288" ]' || fail "$case_name: at $(window_geometry "$about")"
key Return
wait_for 15 about_gone || fail "$case_name: Enter did not close it"
echo "ok - $case_name"
close_program
