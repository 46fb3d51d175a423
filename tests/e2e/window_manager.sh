#!/usr/bin/env bash
# The program under a real window manager: what its frame allows, where
# the windows are placed at every scale, and the ways a user closes windows
# through it (close box, Alt+F4).  Also placement by the frame a window
# manager announces, set by hand where none runs.
set -euo pipefail
program=${1:?usage: window_manager.sh PATH-TO-QUORVEL}
source "$(dirname "$0")/lib.sh"

start_x

# outer_geometry WINDOW: left top width height of the window with its
# frame, in device pixels.
outer_geometry() {
    local x y w h left=0 right=0 top=0 bottom=0 extents
    read -r x y w h < <(window_geometry "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS)
    if [[ $extents == *=* ]]; then
        read -r left right top bottom < <(sed 's/.*= //; s/,//g' <<<"$extents")
    fi
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# near A B: within one device pixel.
near() {
    [ "$1" -ge $(($2 - 1)) ] && [ "$1" -le $(($2 + 1)) ]
}
centred() {
    local x y w h
    read -r x y w h < <(outer_geometry "$1")
    near "$x" $(((1024 - w) / 2)) && near "$y" $(((768 - h) / 2))
}
has_frame() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep '=' >/dev/null
}
# A round trip through the program: a key changes the colour and the panel
# shows it, so every event sent before the key has been handled.
round_trip() {
    read -r win_x win_y _ _ < <(window_geometry "$window")
    key "$1"
    wait_for 15 panel_is rgb "$2" || fail "$case_name: no round trip: panel $(panel_colour rgb)"
}

# Without a window manager, the frame is announced by hand.
case_name="a window moved before its frame is known stays where it was put"
start_program "$program"
xdotool windowmove "$window" 40 30
wait_for 15 eval '[ "$(window_geometry "$window" | cut -d" " -f1-2)" = "40 30" ]' || fail "$case_name: not moved"
xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 4,4,20,4
focus "$window"
round_trip End FF0000
[ "$(window_geometry "$window" | cut -d' ' -f1-2)" = "40 30" ] || fail "$case_name: at $(window_geometry "$window")"
echo "ok - $case_name"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

case_name="placing ends once the frame is known, a frame of zero size too"
start_program "$program"
xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 0,0,0,0
focus "$window"
round_trip End FF0000
placed=$(window_geometry "$window")
xprop -id "$window" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS 10,10,30,10
round_trip Home 000000
[ "$(window_geometry "$window")" = "$placed" ] || fail "$case_name: moved from $placed to $(window_geometry "$window")"
echo "ok - $case_name"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

openbox --sm-disable --config-file /dev/null >"$workdir/openbox.log" 2>&1 &
pids+=($!)
wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep "window id" >/dev/null' ||
    fail "openbox did not start: $(tail -n 5 "$workdir/openbox.log")"

for scale in 1 1.5 2; do
    export QT_SCALE_FACTOR=$scale
    start_program "$program"

    case_name="at scale $scale the main window can be minimised, not maximised or resized"
    wait_for 15 has_frame "$window" || fail "$case_name: no frame"
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "$case_name: $actions"
    grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "$case_name: $actions"
    ! grep -q -e _NET_WM_ACTION_MAXIMIZE -e _NET_WM_ACTION_RESIZE <<<"$actions" || fail "$case_name: $actions"
    read -r _ _ w h < <(window_geometry "$window")
    [ "$w $h" = "$(scaled 455) $(scaled 325)" ] || fail "$case_name: client area ${w}x${h}"
    echo "ok - $case_name"

    case_name="at scale $scale the main window is centred with its frame"
    wait_for 15 centred "$window" || fail "$case_name: at $(outer_geometry "$window")"
    echo "ok - $case_name"

    if [ "$scale" = 1 ]; then
        case_name="a window moved by the user stays where it was put"
        centred_at=$(outer_geometry "$window")
        xdotool windowmove "$window" 40 30
        wait_for 15 eval '[ "$(outer_geometry "$window")" != "$centred_at" ]' || fail "$case_name: still at $centred_at"
        moved=$(outer_geometry "$window")
        focus "$window"
        round_trip End FF0000
        [ "$(outer_geometry "$window")" = "$moved" ] || fail "$case_name: moved on from $moved to $(outer_geometry "$window")"
        echo "ok - $case_name"
    fi

    case_name="at scale $scale the About window is sizeable, centred, its outer size 482 x 288"
    # The window manager moved the main window into its frame.
    read -r win_x win_y _ _ < <(window_geometry "$window")
    focus "$window"
    open_about
    wait_for 15 has_frame "$about" || fail "$case_name: the About window has no frame"
    actions=$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)
    grep -q _NET_WM_ACTION_RESIZE <<<"$actions" || fail "$case_name: $actions"
    outer_is() {
        local w h
        read -r _ _ w h < <(outer_geometry "$about")
        near "$w" "$(scaled 482)" && near "$h" "$(scaled 288)"
    }
    wait_for 15 outer_is || fail "$case_name: $(outer_geometry "$about")"
    wait_for 15 centred "$about" || fail "$case_name: not centred: $(outer_geometry "$about")"
    echo "ok - $case_name"

    case_name="at scale $scale Alt+F4 closes the About window"
    focus "$about"
    key alt+F4
    wait_for 15 about_gone || fail "$case_name"
    echo "ok - $case_name"

    case_name="at scale $scale the close box ends the program with exit code 0"
    wmctrl -i -c "$window"
    end_of "$program_pid"
    [ "$status" -eq 0 ] || fail "$case_name: exit code $status"
    echo "ok - $case_name"
done
