#!/usr/bin/env bash
# The program as a Wayland client of weston, which draws into a window of a
# private Xvfb: the screen is read back from the X server, and the pointer
# moved there reaches weston as a pointer of its own.  Qt draws the window's
# frame here: its maximize button must change nothing.
set -euo pipefail
program=${1:?usage: wayland.sh PATH-TO-QUORVEL PATH-TO-PORTAL-BACKEND}
backend=${2:?usage: wayland.sh PATH-TO-QUORVEL PATH-TO-PORTAL-BACKEND}
source "$(dirname "$0")/lib.sh"

start_x
background=204060
start_weston 800 600 --use-pixman <<EOF
background-color=0xff$background
panel-position=none
EOF

colour_count() {
    convert "$workdir/$1.png" -alpha off -depth 8 -format %c histogram:info:- |
        awk -v c="$2" 'index($0, c) { sum += $1 } END { print sum + 0 }'
}
# frame_geometry SHOT: where the window with its frame is, as WxH+X+Y.
frame_geometry() {
    convert "$workdir/$1.png" -alpha off -fill black -fuzz 0 -opaque "#$background" -trim -format '%wx%h%O' info:-
}

QT_QPA_PLATFORM=wayland "$program" >"$workdir/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# Both panels start black with their code in white.
painted() {
    weston_shot now && [ "$(colour_count now "#000000")" -gt $((2 * 150 * 80)) ] && [ "$(colour_count now "#FFFFFF")" -gt 200 ]
}
wait_for 20 painted || fail "the window was not painted (weston log: $(tail -n 3 "$workdir/weston.log"))"
kill -0 "$program_pid" || fail "the program ended: $(cat "$workdir/program.log")"
echo "ok - starts and paints as a Wayland client"

case_name="the frame's maximize button changes nothing"
frame=$(frame_geometry now)
read -r width height x y < <(echo "$frame" | tr 'x+' '   ')
# The reference is the window once it has the focus: its title bar then
# draws the buttons in the text's colour, black, not greyed.
active() {
    weston_shot before &&
        [ "$(convert "$workdir/before.png" -crop "70x30+$((x + width - 75))+$y" +repage -alpha off -depth 8 \
            -format %c histogram:info:- | awk '/#000000/ { sum += $1 } END { print sum + 0 }')" -gt 20 ]
}
wait_for 15 active || fail "$case_name: the window never shows as active"
# Qt's frame: a 30-pixel title bar, its buttons 18 pixels wide, 5 apart,
# 8 from the right edge: close, maximize, minimize.
xdotool mousemove "$(( x + width - 8 - 18 - 5 - 9 ))" "$(( y + 15 ))" click 1
wait_for 15 grep -q 'set_maximized' "$workdir/proto.log" || fail "$case_name: no maximize request reached weston"
wait_for 15 grep -q 'unset_maximized' "$workdir/proto.log" || fail "$case_name: the window stays maximized"
# Qt lays the title's text out anew now and then, a pixel higher or lower:
# the text is left out of the comparison, the buttons beside it are not.
title_masked() {
    convert "$workdir/$1.png" -fill "#$background" \
        -draw "rectangle $((x + 30)),$y $((x + width - 75)),$((y + 29))" "$workdir/$1-masked.png"
}
same_as_before() {
    weston_shot after && title_masked before && title_masked after &&
        [ "$(compare -metric AE "$workdir/before-masked.png" "$workdir/after-masked.png" null: 2>&1)" = 0 ]
}
wait_for 15 same_as_before ||
    fail "$case_name: the window now shows as $(frame_geometry after), was $frame; $(compare -metric AE "$workdir/before-masked.png" "$workdir/after-masked.png" null: 2>&1) pixels differ"
kill -0 "$program_pid" || fail "$case_name: the program ended: $(cat "$workdir/program.log")"
echo "ok - $case_name ($frame)"

case_name="after a maximize request the window still draws"
# A frame drawn while the compositor held the window maximized, in a size
# other than the screen's, would end the program with a protocol error.
win_x=$((x + 3)) win_y=$((y + 30)) # inside Qt's frame
click $(colour_button 2) # green
green_shown() {
    weston_shot now && [ "$(colour_count now "#00FF00")" -gt $((2 * 150 * 80)) ]
}
wait_for 15 green_shown || fail "$case_name: the panels do not show green"
kill -0 "$program_pid" || fail "$case_name: the program ended: $(cat "$workdir/program.log")"
echo "ok - $case_name"

# Qt on Wayland has no bell: a refusal shows over the window instead, in
# the tooltip's colours, and goes again.
case_name="a paste of no colour shows a sign in the window, where no bell rings"
tooltip=FFFFDC # the tooltip base of Qt's own palette
sign_shown() {
    weston_shot now && [ "$(colour_count now "#$tooltip")" -gt 2000 ]
}
! sign_shown || fail "$case_name: a sign shows before any refusal"
xdotool mousemove "$((win_x + 100))" "$((win_y + 150))"
xdotool key ctrl+v
wait_for 15 sign_shown || fail "$case_name: no sign after Ctrl+V of an empty clipboard"
wait_for 15 green_shown || fail "$case_name: the colour changed"
wait_for 15 eval '! sign_shown' || fail "$case_name: the sign stays"
echo "ok - $case_name"

kill -TERM "$program_pid"
end_of "$program_pid"
[ "$status" -eq 0 ] || fail "exit code $status on a request to end: $(cat "$workdir/program.log")"
if grep -v -e '^$' "$workdir/program.log" >/dev/null; then
    fail "the program complained: $(cat "$workdir/program.log")"
fi
echo "ok - ends cleanly, exit code 0, nothing on standard error"

# weston offers no data-control: the code goes on the clipboard of the X
# server that answers at DISPLAY (XWayland's, in a real session; here the
# Xvfb weston draws into), which Wayland programs read too.
case_name="--pick --copy where the compositor lacks data-control: on the X server's clipboard"
start_session_bus
start_portal "$backend"
set_clipboard "another program's"
steer SetMode '#3a7bd5'
status=0
out=$(QT_QPA_PLATFORM=wayland "$program" --pick --copy 2>"$workdir/pick.err") || status=$?
[ "$status" -eq 0 ] && [ "$out" = '#3A7BD5' ] && [ ! -s "$workdir/pick.err" ] ||
    fail "$case_name: status $status, printed '$out': $(cat "$workdir/pick.err")"
wait_for 15 clipboard_is '#3A7BD5' || fail "$case_name: the X clipboard holds '$(clipboard)'"
echo "ok - $case_name"

# With no X server in reach there is no XWayland clipboard either: the
# picked code cannot be kept, and the line says why, both halves.
case_name="--pick --copy where nothing can keep the code: printed, one line on why, status 3"
steer SetMode '#3a7bd5'
status=0
out=$(env -u DISPLAY QT_QPA_PLATFORM=wayland "$program" --pick --copy \
    2>"$workdir/pick.err") || status=$?
[ "$status" -eq 3 ] && [ "$out" = '#3A7BD5' ] ||
    fail "$case_name: status $status, printed '$out': $(cat "$workdir/pick.err")"
[ "$(cat "$workdir/pick.err")" = \
    "quorvel: the code is not on the clipboard: the compositor offers no data-control, and no X server answers" ] ||
    fail "$case_name: said $(cat "$workdir/pick.err")"
echo "ok - $case_name"
