#!/usr/bin/env bash
# weston as it starts by default, its desktop shell with the panel and its
# default renderer, in a window of a private Xvfb.  Qt draws the frame: its
# maximize button must change nothing, and never end the connection (weston
# ends a client whose maximised window does not fill the screen).
set -euo pipefail
program=${1:?usage: weston_desktop.sh PATH-TO-QUORVEL}
SCREEN_SIZE=1400x900x24
source "$(dirname "$0")/lib.sh"

start_x
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=quorvel-test
background=204060
blank_cursor_theme
cat >"$workdir/weston.ini" <<INI
[core]
idle-time=0
[shell]
cursor-theme=blank
cursor-size=24
background-color=0xff$background
animation=none
startup-animation=none
INI
weston --config="$workdir/weston.ini" --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" \
       --width=1280 --height=800 --debug >"$workdir/weston.log" 2>&1 &
pids+=($!)
wait_for 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(tail -n 5 "$workdir/weston.log")"
wait_for 30 eval 'output=$(xdotool search --class "^Weston Compositor$")' || fail "weston shows no window"
weston-debug proto >"$workdir/proto.log" 2>&1 &
pids+=($!)
eval "$(xdotool getwindowgeometry --shell "$output")"
output_x=$X output_y=$Y

shot() {
    import -window "$output" "$workdir/$1.png" 2>/dev/null
}
# The desktop below weston's panel, where the windows are.
desktop() {
    convert "$workdir/$1.png" -crop 1280x768+0+32 +repage "$workdir/$1-desktop.png"
}
frame_geometry() {
    desktop "$1" && convert "$workdir/$1-desktop.png" -alpha off -fill black -fuzz 0 -opaque "#$background" -trim \
        -format '%wx%h%O' info:-
}

QT_QPA_PLATFORM=wayland "$program" '#3A7BD5' >"$workdir/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# Its title bar draws the buttons in black once it has the focus.
frame=
active() {
    shot before && frame=$(frame_geometry before) && read -r width height x y < <(echo "$frame" | tr 'x+' '   ') &&
        [ "$(convert "$workdir/before-desktop.png" -crop "70x30+$((x + width - 75))+$y" +repage -alpha off -depth 8 \
            -format %c histogram:info:- | awk '/#000000/ { sum += $1 } END { print sum + 0 }')" -gt 20 ]
}
wait_for 20 active || fail "the window never shows as active (weston log: $(tail -n 3 "$workdir/weston.log"))"
read -r width height x y < <(echo "$frame" | tr 'x+' '   ')

case_name="the maximize button, pressed again and again, changes nothing and ends nothing"
# Qt's frame: a 30-pixel title bar, its buttons 18 pixels wide, 5 apart,
# 8 from the right edge: close, maximize, minimize.
button_x=$((output_x + x + width - 8 - 18 - 5 - 9)) button_y=$((output_y + 32 + y + 15))
title_masked() {
    convert "$workdir/$1-desktop.png" -fill "#$background" \
        -draw "rectangle $((x + 30)),$y $((x + width - 75)),$((y + 29))" "$workdir/$1-masked.png"
}
same_as_before() {
    shot after && desktop after && title_masked before && title_masked after &&
        [ "$(compare -metric AE "$workdir/before-masked.png" "$workdir/after-masked.png" null: 2>&1)" = 0 ]
}
for press in 1 2 3; do
    xdotool mousemove "$button_x" "$button_y" click 1
    wait_for 15 eval '[ "$(grep -c "xdg_toplevel@[0-9]*\.set_maximized" "$workdir/proto.log")" -ge '$press' ]' ||
        fail "$case_name: press $press reached weston as no maximize request"
    wait_for 15 eval '[ "$(grep -c "xdg_toplevel@[0-9]*\.unset_maximized" "$workdir/proto.log")" -ge '$press' ]' ||
        fail "$case_name: press $press was not taken back"
    # The pointer leaves the window, whose button then draws as it did before.
    xdotool mousemove "$((output_x + 20))" "$((output_y + 32 + 700))"
    wait_for 15 same_as_before ||
        fail "$case_name: after press $press the window shows as $(frame_geometry after), was $frame"
    kill -0 "$program_pid" || fail "$case_name: the program ended after press $press: $(cat "$workdir/program.log")"
done
echo "ok - $case_name ($frame)"
