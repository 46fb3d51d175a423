#!/usr/bin/env bash
# The program under a real window manager: what its frame allows, and the
# ways a user closes windows through it (close box, Alt+F4).
set -euo pipefail
program=${1:?usage: window_manager.sh PATH-TO-QUORVEL}
source "$(dirname "$0")/lib.sh"

start_x
openbox --sm-disable --config-file /dev/null >"$workdir/openbox.log" 2>&1 &
pids+=($!)
wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep "window id" >/dev/null' || fail "openbox did not start: $(tail -n 5 "$workdir/openbox.log")"
start_program "$program"

allowed() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS
}
has_frame() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep '=' >/dev/null
}

case_name="the main window can be minimised, not maximised or resized"
wait_for 15 has_frame "$window" || fail "$case_name: no frame"
actions=$(allowed "$window")
grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "$case_name: $actions"
grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "$case_name: $actions"
! grep -q -e _NET_WM_ACTION_MAXIMIZE -e _NET_WM_ACTION_RESIZE <<<"$actions" || fail "$case_name: $actions"
read -r _ _ w h < <(window_geometry "$window")
[ "$w $h" = "455 325" ] || fail "$case_name: client area ${w}x${h}"
echo "ok - $case_name"

# outer_geometry WINDOW: left top width height of the window with its frame.
outer_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(window_geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
centred() {
    local x y w h
    read -r x y w h < <(outer_geometry "$1")
    [ "$x $y" = "$(((1024 - w) / 2)) $(((768 - h) / 2))" ]
}

case_name="the main window is centred with its frame"
wait_for 15 centred "$window" || fail "$case_name: at $(outer_geometry "$window")"
echo "ok - $case_name"

case_name="a window moved by the user stays where it was put"
centred_at=$(outer_geometry "$window")
xdotool windowmove "$window" 40 30
wait_for 15 test "$(outer_geometry "$window")" != "$centred_at" || fail "$case_name: still at $centred_at"
moved=$(outer_geometry "$window")
! wait_for 1 test "$(outer_geometry "$window")" != "$moved" || fail "$case_name: moved on from $moved to $(outer_geometry "$window")"
echo "ok - $case_name"

open_framed_about() {
    # The window manager moved the main window into its frame.
    read -r win_x win_y _ _ < <(window_geometry "$window")
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    open_about
    wait_for 15 has_frame "$about" || fail "$case_name: the About window has no frame"
}

case_name="the About window is sizeable, its outer size 482 x 288"
open_framed_about
actions=$(allowed "$about")
grep -q _NET_WM_ACTION_RESIZE <<<"$actions" || fail "$case_name: $actions"
outer_is() {
    [ "$(outer_geometry "$about" | cut -d' ' -f3-)" = "482 288" ]
}
wait_for 15 outer_is || fail "$case_name: $(outer_geometry "$about")"
wait_for 15 centred "$about" || fail "$case_name: not centred: $(outer_geometry "$about")"
echo "ok - $case_name"

case_name="Alt+F4 closes the About window"
xdotool windowactivate --sync "$about" 2>/dev/null || true
key alt+F4
wait_for 15 about_gone || fail "$case_name"
echo "ok - $case_name"

case_name="the close box ends the program with exit code 0"
wmctrl -c Quorvel -x 2>/dev/null || wmctrl -i -c "$window"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "$case_name: exit code $status"
echo "ok - $case_name"
