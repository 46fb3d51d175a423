#!/usr/bin/env bash
# Drives the real program on a private X server as a user does: real clicks
# and keys, the clipboard read by another client, pixels read off the screen.
set -euo pipefail
program=${1:?usage: main_window.sh PATH-TO-QUORVEL}
source "$(dirname "$0")/lib.sh"

start_x
start_program "$program"

case_name="window"
[ "$win_w $win_h" = "455 325" ] || fail "window is ${win_w}x${win_h}"
[ "$win_x $win_y" = "$(((1024 - 455) / 2)) $(((768 - 325) / 2))" ] || fail "window at $win_x,$win_y, not centred"
[ "$(xprop -id "$window" _NET_WM_NAME | sed 's/.*= //')" = '"Quorvel"' ] || fail "title is $(xprop -id "$window" _NET_WM_NAME)"

# Panel interiors, and a point on each red scroll bar part, in window coordinates.
rgb_panel="19 187"
safe_panel="243 187"
red_right_arrow="339 36"
red_left_arrow="78 36"
red_groove_far="300 36"

# name | action | RGB code | safe code | RGB panel colour
cases=(
    "start|:|\"#000000\"|\"#000000\"|000000"
    "arrow key right moves red by 1|key Right|\"#010000\"|\"#000000\"|010000"
    "page down adds 16|key Next|\"#110000\"|\"#000000\"|110000"
    "end key goes to 255|key End|\"#FF0000\"|\"#FF0000\"|FF0000"
    "arrow key left|key Left|\"#FE0000\"|\"#FF0000\"|FE0000"
    "home key goes to 0|key Home|\"#000000\"|\"#000000\"|000000"
    "click on the right arrow|click $red_right_arrow|\"#010000\"|\"#000000\"|010000"
    "click in the groove pages by 16|click $red_groove_far|\"#110000\"|\"#000000\"|110000"
    "click on the left arrow|click $red_left_arrow|\"#100000\"|\"#000000\"|100000"
    "tab to green and page|key Tab Next Next|\"#102000\"|\"#003300\"|102000"
)
# The eight colour buttons, left to right.
colours=(000000 0000FF 00FF00 00FFFF FF0000 FF00FF FFFF00 FFFFFF)
for i in "${!colours[@]}"; do
    c=${colours[$i]}
    cases+=("colour button $c|click $((91 + 34 * i)) 139|\"#$c\"|\"#$c\"|$c")
done
cases+=("the button of the colour shown|click 91 139|\"#000000\"|\"#000000\"|000000")

for row in "${cases[@]}"; do
    IFS='|' read -r case_name action code_rgb code_safe panel <<<"$row"
    $action
    expect_code rgb "$code_rgb"
    expect_code safe "$code_safe"
    wait_for 5 pixel_is $rgb_panel "$panel" || fail "$case_name: RGB panel shows $(pixel $rgb_panel), expected $panel"
    echo "ok - $case_name"
    # Copy took the focus; Tab goes on past About and Close, wrapping to red.
    key Tab Tab Tab
done

case_name="drag the blue thumb to the end"
blue_thumb_y=100
xdotool mousemove "$((win_x + 100))" "$((win_y + blue_thumb_y))" mousedown 1
for x in 150 200 250 300 400; do xdotool mousemove "$((win_x + x))" "$((win_y + blue_thumb_y))"; done
wait_for 5 pixel_is $safe_panel "0000FF" || fail "$case_name: safe panel shows $(pixel $safe_panel) during the drag"
xdotool mouseup 1
expect_code rgb '"#0000FF"'
echo "ok - $case_name"

case_name="About opens centred on the screen"
open_about
[ "$(window_geometry "$about")" = "271 240 482 288" ] || fail "$case_name: at $(window_geometry "$about")"
echo "ok - $case_name"

case_name="Escape leaves the About window open"
key Escape
! wait_for 0.5 about_gone || fail "$case_name"
echo "ok - $case_name"

case_name="Enter in the memo leaves it open"
key Tab Return
! wait_for 0.5 about_gone || fail "$case_name"
echo "ok - $case_name"

case_name="Enter on OK closes it"
key shift+Tab Return
wait_for 5 about_gone || fail "$case_name"
echo "ok - $case_name"

case_name="a second showing opens where the window was left"
open_about
xdotool windowmove "$about" 100 50
wait_for 5 test "$(window_geometry "$about")" = "100 50 482 288" || fail "$case_name: move did not take"
key Return
wait_for 5 about_gone || fail "$case_name: Enter did not close it"
open_about
[ "$(window_geometry "$about")" = "100 50 482 288" ] || fail "$case_name: at $(window_geometry "$about")"
key Return
wait_for 5 about_gone || fail "$case_name: Enter did not close it"
echo "ok - $case_name"

case_name="close ends the program with exit code 0"
close_program
echo "ok - $case_name"
