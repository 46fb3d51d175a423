#!/usr/bin/env bash
# Drives the real program on a private X server as a user does: real clicks
# and keys, the clipboard read by another client, pixels read off the screen.
set -euo pipefail
program=${1:?usage: main_window.sh PATH-TO-QUORVEL}
source "$(dirname "$0")/lib.sh"

start_x

# group_box_lines: the top line of each group box's frame lies inside its
# caption's band (6 px below the box's top), right of the caption; above
# and below it is the window's background.
group_box_lines() {
    local x y background
    for point in "300 8" "150 168" "420 168"; do
        read -r x y <<<"$point"
        background=$(pixel "$x" "$((y - 4))")
        [ "$(pixel "$x" "$((y + 6))")" != "$background" ] || fail "$case_name: no line at $x,$((y + 6))"
        [ "$(pixel "$x" "$((y + 4))")" = "$background" ] || fail "$case_name: $(pixel "$x" "$((y + 4))") above the line at $x,$((y + 4))"
        [ "$(pixel "$x" "$((y + 9))")" = "$background" ] || fail "$case_name: $(pixel "$x" "$((y + 9))") below the line at $x,$((y + 9))"
    done
}
# bar_look Y: a checksum of the scroll bar at window row Y.
bar_look() {
    timeout 30 import -silent -window root -crop "272x25+$((win_x + 73))+$((win_y + $1))" -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-12
}

case_name="group box frames under the Windows style"
QT_STYLE_OVERRIDE=windows start_program "$program"
group_box_lines
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
wait_for 30 sh -c "! xdotool search --onlyvisible --name '^Quorvel$'" || fail "$case_name: the window stays"
echo "ok - $case_name"

start_program "$program"

case_name="window"
[ "$win_w $win_h" = "455 325" ] || fail "window is ${win_w}x${win_h}"
[ "$win_x $win_y" = "$(((1024 - 455) / 2)) $(((768 - 325) / 2))" ] || fail "window at $win_x,$win_y, not centred"
[ "$(xprop -id "$window" _NET_WM_NAME | sed 's/.*= //')" = '"Quorvel"' ] || fail "title is $(xprop -id "$window" _NET_WM_NAME)"

case_name="group box frames run through their captions"
group_box_lines
echo "ok - $case_name"

case_name="the focused scroll bar is marked, the others look alike"
focus "$window"
bars_marked() {
    local red green blue
    red=$(bar_look 24) green=$(bar_look 56) blue=$(bar_look 88)
    [ "$red" != "$green" ] && [ "$green" = "$blue" ]
}
wait_for 30 bars_marked || fail "$case_name: red $(bar_look 24), green $(bar_look 56), blue $(bar_look 88)"
echo "ok - $case_name"

# name | action | RGB code | safe code | RGB panel colour
cases=(
    "start|:|\"#000000\"|\"#000000\"|000000"
    "arrow key right moves red by 1|key Right|\"#010000\"|\"#000000\"|010000"
    "page down adds 16|key Next|\"#110000\"|\"#000000\"|110000"
    "end key goes to 255|key End|\"#FF0000\"|\"#FF0000\"|FF0000"
    "arrow key left|key Left|\"#FE0000\"|\"#FF0000\"|FE0000"
    "home key goes to 0|key Home|\"#000000\"|\"#000000\"|000000"
    "click on the right arrow|click_on red_right_arrow|\"#010000\"|\"#000000\"|010000"
    "click in the groove pages by 16|click_on red_groove_far|\"#110000\"|\"#000000\"|110000"
    "click on the left arrow|click_on red_left_arrow|\"#100000\"|\"#000000\"|100000"
    "tab to green and page|key Tab Next Next|\"#102000\"|\"#003300\"|102000"
)
# The eight colour buttons, left to right.
colours=(000000 0000FF 00FF00 00FFFF FF0000 FF00FF FFFF00 FFFFFF)
for i in "${!colours[@]}"; do
    c=${colours[$i]}
    cases+=("colour button $c|click $(colour_button "$i")|\"#$c\"|\"#$c\"|$c")
done
cases+=("the button of the colour shown|click $(colour_button 0)|\"#000000\"|\"#000000\"|000000")

for row in "${cases[@]}"; do
    IFS='|' read -r case_name action code_rgb code_safe panel <<<"$row"
    $action
    expect_code rgb "$code_rgb"
    expect_code safe "$code_safe"
    wait_for 15 panel_is rgb "$panel" || fail "$case_name: RGB panel shows $(panel_colour rgb), expected $panel"
    echo "ok - $case_name"
    # Copy took the focus; Tab goes on past About and Close, wrapping to red.
    key Tab Tab Tab
done

case_name="drag the blue thumb to the end"
read -r _ blue_y <<<"${spot[blue_bar]}"
xdotool mousemove "$((win_x + 100))" "$((win_y + blue_y))" mousedown 1
for x in 150 200 250 300 400; do xdotool mousemove "$((win_x + x))" "$((win_y + blue_y))"; done
wait_for 15 panel_is safe 0000FF || fail "$case_name: safe panel shows $(panel_colour safe) during the drag"
xdotool mouseup 1
expect_code rgb '"#0000FF"'
echo "ok - $case_name"

case_name="About opens centred on the screen"
open_about
[ "$(window_geometry "$about")" = "271 240 482 288" ] || fail "$case_name: at $(window_geometry "$about")"
echo "ok - $case_name"

# about_round_trip: copies the memo's first line, so every key sent before
# it has been handled when the clipboard shows it.
about_round_trip() {
    set_clipboard stale
    key ctrl+Home shift+End ctrl+c
    wait_for 15 clipboard_is Quorvel || fail "$case_name: no round trip: clipboard '$(clipboard)'"
}

case_name="Escape leaves the About window open"
key Escape Tab
about_round_trip
about_visible || fail "$case_name"
echo "ok - $case_name"

case_name="Enter in the memo leaves it open"
key Return
about_round_trip
about_visible || fail "$case_name"
echo "ok - $case_name"

case_name="Enter on OK closes it"
key shift+Tab Return
wait_for 15 about_gone || fail "$case_name"
echo "ok - $case_name"

case_name="a second showing opens where the window was left"
open_about
xdotool windowmove "$about" 100 50
wait_for 15 eval '[ "$(window_geometry "$about")" = "100 50 482 288" ]' || fail "$case_name: move did not take"
key Return
wait_for 15 about_gone || fail "$case_name: Enter did not close it"
open_about
[ "$(window_geometry "$about")" = "100 50 482 288" ] || fail "$case_name: at $(window_geometry "$about")"
key Return
wait_for 15 about_gone || fail "$case_name: Enter did not close it"
echo "ok - $case_name"

case_name="both windows carry the program icon"
open_about
for w in "$window" "$about"; do
    icon=$(xprop -id "$w" _NET_WM_ICON)
    grep -q 'Icon (32 x 32)' <<<"$icon" || fail "$case_name: window $w: ${icon:0:200}"
done
key Return
wait_for 30 about_gone || fail "$case_name: Enter did not close About"
echo "ok - $case_name"

click $(colour_button 0) # black: all channels 0
wheel() { # wheel BAR BUTTON [MODIFIER]
    point_at "$1"
    if [ -n "${3:-}" ]; then xdotool keydown "$3" click "$2" keyup "$3"; else xdotool click "$2"; fi
}
# name | wheel arguments | RGB code
wheel_cases=(
    "wheel down on red adds 1|red_bar 5|\"#010000\""
    "wheel up on red takes 1|red_bar 4|\"#000000\""
    "shift and wheel down add 16|red_bar 5 shift|\"#100000\""
    "ctrl and wheel down add 16|red_bar 5 ctrl|\"#200000\""
    "wheel right on green adds 1|green_bar 7|\"#200100\""
    "wheel left on green takes 1|green_bar 6|\"#200000\""
)
for row in "${wheel_cases[@]}"; do
    IFS='|' read -r case_name action code <<<"$row"
    # shellcheck disable=SC2086
    wheel $action
    expect_code rgb "$code"
    echo "ok - $case_name"
done

case_name="Enter on a scroll bar changes nothing"
key shift+Tab Return # from Copy back to the blue bar
expect_code rgb '"#200000"'
echo "ok - $case_name"

case_name="Tab to Copy Safe and Enter copies the safe code"
set_clipboard stale
key Tab Return
wait_for 30 clipboard_is '"#330000"' || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="Tab to About and Enter opens it, Enter closes it"
key Tab Return
wait_for 30 about_visible || fail "$case_name: the About window did not open"
key Return
wait_for 30 about_gone || fail "$case_name: Enter did not close it"
echo "ok - $case_name"

case_name="Ctrl+Home, Shift+End and Ctrl+C in the memo copy the first line"
open_about
key Tab ctrl+Home shift+End ctrl+c
wait_for 30 clipboard_is "Quorvel" || fail "$case_name: pasted '$(clipboard)'"
key shift+Tab Return
wait_for 30 about_gone || fail "$case_name: Enter on OK did not close it"
echo "ok - $case_name"

case_name="close ends the program with exit code 0"
close_program
echo "ok - $case_name"
