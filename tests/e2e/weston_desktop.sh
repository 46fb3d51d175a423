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
background=204060
start_weston 1280 800 <<EOF
background-color=0xff$background
EOF
eval "$(xdotool getwindowgeometry --shell "$output")"
output_x=$X output_y=$Y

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
    weston_shot before && frame=$(frame_geometry before) && read -r width height x y < <(echo "$frame" | tr 'x+' '   ') &&
        [ "$(convert "$workdir/before-desktop.png" -crop "70x30+$((x + width - 75))+$y" +repage -alpha off -depth 8 \
            -format %c histogram:info:- | awk '/#000000/ { sum += $1 } END { print sum + 0 }')" -gt 20 ]
}
wait_for 20 active || fail "the window never shows as active (weston log: $(tail -n 3 "$workdir/weston.log"))"
read -r width height x y < <(echo "$frame" | tr 'x+' '   ')

title_masked() {
    convert "$workdir/$1-desktop.png" -fill "#$background" \
        -draw "rectangle $((x + 30)),$y $((x + width - 75)),$((y + 29))" "$workdir/$1-masked.png"
}
same_as_before() {
    weston_shot after && desktop after && title_masked before && title_masked after &&
        [ "$(compare -metric AE "$workdir/before-masked.png" "$workdir/after-masked.png" null: 2>&1)" = 0 ]
}
count() { grep -c "$1" "$workdir/proto.log" || true; }
events() { count "ev xdg_toplevel@[0-9]*\.configure($1"; }
requests() { count "rq xdg_toplevel@[0-9]*\.$1()"; }
away() { xdotool mousemove "$((output_x + 20))" "$((output_y + 32 + 700))"; }

# fixed_window_cases NAME: the window whose frame is $x $y $width $height
# on weston's desktop, and whose picture is before.png, neither maximizes
# nor ends the program by any way weston or Qt's frame offers.
fixed_window_cases() {
    local name=$1 press asked_maximize taken_back moved keys asked undone configured
    case_name="$name: the maximize button, pressed again and again, changes nothing and ends nothing"
    # Qt's frame: a 30-pixel title bar, its buttons 18 pixels wide, 5 apart,
    # 8 from the right edge: close, maximize, minimize.
    local button_x=$((output_x + x + width - 8 - 18 - 5 - 9)) button_y=$((output_y + 32 + y + 15))
    asked_maximize=$(count "xdg_toplevel@[0-9]*\.set_maximized") taken_back=$(count "xdg_toplevel@[0-9]*\.unset_maximized")
    for press in 1 2 3; do
        xdotool mousemove "$button_x" "$button_y" click 1
        wait_for 15 eval '[ "$(count "xdg_toplevel@[0-9]*\.set_maximized")" -ge $((asked_maximize + press)) ]' ||
            fail "$case_name: press $press reached weston as no maximize request"
        wait_for 15 eval '[ "$(count "xdg_toplevel@[0-9]*\.unset_maximized")" -ge $((taken_back + press)) ]' ||
            fail "$case_name: press $press was not taken back"
        # The pointer leaves the window, whose button then draws as it did before.
        away
        wait_for 15 same_as_before ||
            fail "$case_name: after press $press the desktop differs from before in" \
                "$(compare -metric AE "$workdir/before-masked.png" "$workdir/after-masked.png" null: 2>&1) pixels"
        kill -0 "$program_pid" || fail "$case_name: the program ended after press $press: $(cat "$workdir/program.log")"
    done
    echo "ok - $case_name (${width}x$height+$x+$y)"

    case_name="$name: a double click on the title bar changes nothing and ends nothing"
    # Each press on Qt's title bar hands the pointer to weston for a move, so
    # Qt sees no double click: weston is asked twice to move the window.
    moved=$(count "xdg_toplevel@[0-9]*\.move")
    xdotool mousemove "$((output_x + x + width / 2))" "$((output_y + 32 + y + 15))" click --repeat 2 --delay 100 1
    wait_for 15 eval '[ "$(count "xdg_toplevel@[0-9]*\.move")" -ge $((moved + 2)) ]' ||
        fail "$case_name: weston was asked for $(count "xdg_toplevel@[0-9]*\.move") moves"
    away
    wait_for 15 same_as_before || fail "$case_name: the desktop differs from before"
    kill -0 "$program_pid" || fail "$case_name: the program ended: $(cat "$workdir/program.log")"
    echo "ok - $case_name"

    # weston's own keys (weston-bindings(7), mod is Super): Shift+M maximizes
    # the active window, with the output's size, at once; Shift+F makes it full
    # screen.  weston holds a client to a maximized size from the frame after.
    for keys in super+shift+m super+shift+f; do
        case_name="$name: weston's $keys changes nothing and ends nothing"
        if [ "$keys" = super+shift+m ]; then asked="1280, 768" undone=unset_maximized; else asked="1280, 800" undone=unset_fullscreen; fi
        configured=$(events "$asked") taken_back=$(requests "$undone")
        xdotool mousemove "$((output_x + x + width / 2))" "$((output_y + 32 + y + height / 2))" key "$keys"
        wait_for 15 eval '[ "$(events "$asked")" -gt "$configured" ]' || fail "$case_name: weston configured no window for it"
        wait_for 15 eval '[ "$(requests "$undone")" -gt "$taken_back" ]' || fail "$case_name: the program never asked back"
        away
        wait_for 15 eval '! kill -0 "$program_pid" 2>/dev/null || same_as_before' || true
        kill -0 "$program_pid" || fail "$case_name: the program ended: $(cat "$workdir/program.log")"
        same_as_before || fail "$case_name: the desktop (the window ${width}x$height+$x+$y) differs in" \
            "$(compare -metric AE "$workdir/before-masked.png" "$workdir/after-masked.png" null: 2>&1) pixels"
        echo "ok - $case_name"
    done
}

fixed_window_cases "the main window"

# The Contrast window, larger than the main one, over it where weston puts
# it: its frame is where the desktop changed when it came, outside the main
# window (which changes too, as it loses the focus).  Each of its edges is
# longer than the main window's, so part of each lies outside it.
main_frame="$((x - 1)),$((y - 1)) $((x + width)),$((y + height))"
cp "$workdir/before.png" "$workdir/main.png"
desktop main
outside_main() { convert "$workdir/$1-desktop.png" -fill black -draw "rectangle $main_frame" "$workdir/$1-outside.png"; }
outside_main main
xdotool mousemove "$((output_x + x + width / 2))" "$((output_y + 32 + y + height / 2))" key ctrl+t
contrast_frame() {
    weston_shot before && desktop before && outside_main before &&
        frame=$(compare -metric AE "$workdir/main-outside.png" "$workdir/before-outside.png" \
            -compose src -highlight-color white -lowlight-color black "$workdir/changed.png" 2>/dev/null;
            convert "$workdir/changed.png" -trim -format '%wx%h%O' info:-) &&
        read -r width height x y < <(echo "$frame" | tr 'x+' '   ') && [ "$width" -gt 600 ] && [ "$height" -gt 400 ]
}
# Its title bar draws the buttons in black once it has the focus.
contrast_active() {
    contrast_frame &&
        [ "$(convert "$workdir/before-desktop.png" -crop "70x30+$((x + width - 75))+$y" +repage -alpha off -depth 8 \
            -format %c histogram:info:- | awk '/#000000/ { sum += $1 } END { print sum + 0 }')" -gt 20 ]
}
wait_for 20 contrast_active || fail "the Contrast window never shows as active (${frame:-no frame})"
# Settled: the same picture twice.
settled() { cp "$workdir/before.png" "$workdir/previous.png" && contrast_active && compare -metric AE "$workdir/previous.png" "$workdir/before.png" null: 2>/dev/null; }
wait_for 15 settled || fail "the Contrast window never stops changing"
fixed_window_cases "the Contrast window"
