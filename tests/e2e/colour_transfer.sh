#!/usr/bin/env bash
# Colours in and out beyond the Copy buttons, as a user does it: paste with
# the keyboard, the panels' menus by their mnemonics, picking from the
# screen, dragging between windows and from another program.
set -euo pipefail
usage="usage: colour_transfer.sh PATH-TO-QUORVEL PATH-TO-DRAG-SOURCE PATH-TO-X11-PROBE"
program=${1:?$usage}
drag_source=${2:?$usage}
x11=${3:?$usage}
source "$(dirname "$0")/lib.sh"

SCREEN_SIZE=1400x900x24 start_x
start_program "$program"
focus "$window"

# after_keys KEYS... : presses them with the pointer over the window.
after_keys() {
    point_at background
    key "$@"
}
expect_panels() { # RGB-CODE SAFE-CODE RGB-PANEL-COLOUR
    wait_for 15 panel_is rgb "$3" || fail "$case_name: RGB panel shows $(panel_colour rgb), expected $3"
    expect_code rgb "$1"
    expect_code safe "$2"
}

count_bells "$x11"

# name | clipboard | keys | RGB code | safe code | panel | bells rung
cases=(
    "Ctrl+V pastes rgb()|rgb(200, 100, 50)|ctrl+v|\"#C86432\"|\"#CC6633\"|C86432|0"
    "Shift+Insert pastes a code|  \"#3a7bd5\" |shift+Insert|\"#3A7BD5\"|\"#3366CC\"|3A7BD5|0"
    "text that is no colour changes nothing and beeps|hello|ctrl+v|\"#3A7BD5\"|\"#3366CC\"|3A7BD5|1"
    "oklch() as a CSS framework writes it|oklch(63.7% 0.237 25.331)|ctrl+v|\"#FB2C36\"|\"#FF3333\"|FB2C36|0"
    "hsl() in the space syntax|hsl(215 65% 53.14%)|ctrl+v|\"#3A7BD5\"|\"#3366CC\"|3A7BD5|0"
    "a transparent colour changes nothing and beeps|rgb(200 10 10 / 50%)|ctrl+v|\"#3A7BD5\"|\"#3366CC\"|3A7BD5|1"
    "a colour name|teal|ctrl+v|\"#008080\"|\"#009999\"|008080|0"
)
for row in "${cases[@]}"; do
    IFS='|' read -r case_name text keys code_rgb code_safe panel rung <<<"$row"
    set_clipboard "$text"
    before=$(bells)
    after_keys "$keys"
    expect_panels "$code_rgb" "$code_safe" "$panel"
    # The Copy clicks of expect_panels came after the paste: any bell it rang
    # has reached the counter once they have.
    wait_for 15 eval '[ "$(bells)" -ge $((before + rung)) ]' || fail "$case_name: $(($(bells) - before)) bells"
    [ "$(bells)" -eq $((before + rung)) ] || fail "$case_name: $(($(bells) - before)) bells, expected $rung"
    echo "ok - $case_name"
done

case_name="five megabytes of text change nothing and leave the window answering"
head -c 5242880 /dev/zero | tr '\0' 'a' | xclip -selection clipboard
after_keys ctrl+v
expect_panels '"#008080"' '"#009999"' 008080
echo "ok - $case_name"

case_name="a colour with more space after it than any paste has changes nothing and beeps"
set_clipboard "#123456$(printf '%5000s' '')"
before=$(bells)
after_keys ctrl+v
wait_for 15 eval '[ "$(bells)" -gt "$before" ]' || fail "$case_name: no bell"
expect_panels '"#008080"' '"#009999"' 008080
echo "ok - $case_name"

for how in wrongtype wrongproperty refuse; do
    case_name="a clipboard owner that answers '$how' changes nothing, beeps, and the window goes on"
    "$x11" answer CLIPBOARD "$how" >"$workdir/owner.log" 2>&1 &
    owner_pid=$!
    pids+=("$owner_pid")
    wait_for 15 grep -q owning "$workdir/owner.log" || fail "$case_name: the test could not own the clipboard"
    before=$(bells)
    after_keys ctrl+v
    wait_for 15 grep -q answered "$workdir/owner.log" || fail "$case_name: the paste asked nothing"
    wait_for 15 eval '[ "$(bells)" -gt "$before" ]' || fail "$case_name: no bell"
    expect_panels '"#008080"' '"#009999"' 008080 # whose Copy takes the clipboard over: the owner ends
    wait "$owner_pid" || fail "$case_name: the owner did not end cleanly: $(cat "$workdir/owner.log")"
    echo "ok - $case_name"
done

# name | keys | clipboard after
menu_cases=(
    "Shift+F10 then C copies the quoted code|shift+F10 c|\"#008080\""
    "the Menu key then W copies it without quotes|Menu w|#008080"
    "R copies rgb()|shift+F10 r|rgb(0, 128, 128)"
)
for row in "${menu_cases[@]}"; do
    IFS='|' read -r case_name keys copied <<<"$row"
    set_clipboard stale
    # shellcheck disable=SC2086
    after_keys $keys
    wait_for 15 clipboard_is "$copied" || fail "$case_name: pasted '$(clipboard)'"
    echo "ok - $case_name"
done

case_name="the Menu key on a focused scroll bar opens the panel's menu, not the bar's"
click 100 36 # the red thumb, at 0: the focus, no step
set_clipboard stale
after_keys Menu w
wait_for 15 clipboard_is "#008080" || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="the safe panel's menu copies the safe code"
set_clipboard stale
# The menu opens while the click is handled, before the key arrives.
xdotool mousemove "$((win_x + 340))" "$((win_y + 230))" click 3 key c
wait_for 15 clipboard_is '"#009999"' || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="P pastes a colour from the menu"
set_clipboard "#102030"
after_keys shift+F10 p
expect_panels '"#102030"' '"#003333"' 102030
echo "ok - $case_name"

case_name="K picks a colour from the screen"
xsetroot -solid '#12ab34'
pick_from_menu
xdotool mousemove 20 20
wait_for 15 panel_is rgb 12AB34 || fail "$case_name: the panel shows $(panel_colour rgb) while over the root"
xdotool click 1
expect_panels '"#12AB34"' '"#009933"' 12AB34
echo "ok - $case_name"

case_name="Escape cancels a pick and restores the colour"
set_clipboard "#C86432"
after_keys ctrl+v
expect_panels '"#C86432"' '"#CC6633"' C86432
pick_from_menu
xdotool mousemove 20 20
wait_for 15 panel_is rgb 12AB34 || fail "$case_name: no live colour: $(panel_colour rgb)"
key Escape
expect_panels '"#C86432"' '"#CC6633"' C86432
echo "ok - $case_name"

# drag FROM-X FROM-Y TO-X TO-Y LOG WORD: a left-button drag in screen
# coordinates, let go once the program writing LOG says WORD; the pointer
# nudges meanwhile, each move a new position for the exchange.
drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    local i
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove "$(($1 + ($3 - $1) * i / 8))" "$(($2 + ($4 - $2) * i / 8))"
    done
    for i in $(seq 1 150); do
        wait_for 0.1 grep -q "^$6" "$5" && break
        xdotool mousemove_relative -- $((i % 2 ? 1 : -1)) 0
    done
    xdotool mouseup 1
    grep -q "^$6" "$5" || fail "$case_name: '$6' never came: $(cat "$5")"
}
# A drag that started owns XdndSelection.
drag_started() {
    "$x11" owned XdndSelection
}

case_name="a drop of the window's own panel changes nothing"
drag_started && fail "$case_name: a drag seems to run already"
xdotool mousemove "$((win_x + 243 + 20))" "$((win_y + 230))" mousedown 1
for x in 30 60 120 200 300; do xdotool mousemove "$((win_x + 243 - x))" "$((win_y + 230))"; done
wait_for 15 drag_started || fail "$case_name: no drag started"
xdotool mousemove "$((win_x + 100))" "$((win_y + 200))" mouseup 1
# Copy is handled once the drag has ended: the code is still the RGB one.
expect_code rgb '"#C86432"'
expect_code safe '"#CC6633"'
echo "ok - $case_name"

case_name="a panel dragged to a text-only target gives it the quoted code"
"$drag_source" target >"$workdir/target.log" 2>&1 &
pids+=($!)
target_pid=$!
wait_for 30 xdotool search --onlyvisible --name '^Drop target$' || fail "$case_name: no drop target"
drag "$((win_x + 100))" "$((win_y + 230))" 60 640 "$workdir/target.log" over
wait_for 15 grep -q '^dropped: ' "$workdir/target.log" || fail "$case_name: nothing dropped: $(cat "$workdir/target.log")"
[ "$(sed -n 's/^dropped: //p' "$workdir/target.log")" = '"#C86432"' ] ||
    fail "$case_name: the target got $(cat "$workdir/target.log")"
kill "$target_pid"
echo "ok - $case_name"

case_name="a colour dropped from another program"
"$drag_source" 2ee6a0 >"$workdir/source.log" 2>&1 &
source_pid=$!
pids+=("$source_pid")
wait_for 30 xdotool search --onlyvisible --name '^Drag source$' || fail "$case_name: no drag source"
drag 60 640 "$((win_x + 300))" "$((win_y + 60))" "$workdir/source.log" accepted
wait_for 15 panel_is rgb 2EE6A0 || fail "$case_name: the window shows $(panel_colour rgb)"
expect_code rgb '"#2EE6A0"'
expect_code safe '"#33FF99"'
echo "ok - $case_name"

case_name="megabytes of text dragged in change nothing, and the window goes on"
kill "$source_pid" 2>/dev/null || true
wait_for 15 eval '! xdotool search --onlyvisible --name "^Drag source$"' || fail "$case_name: the last source stays"
"$drag_source" text 123456 4000000 >"$workdir/big.log" 2>&1 &
pids+=($!)
wait_for 30 xdotool search --onlyvisible --name '^Drag source$' || fail "$case_name: no drag source"
xdotool mousemove 60 640 mousedown 1
for i in 1 2 3 4 5 6 7 8; do xdotool mousemove "$((60 + (win_x + 300 - 60) * i / 8))" "$((640 + (win_y + 60 - 640) * i / 8))"; done
xdotool mousemove_relative -- 1 0 mousemove_relative -- -1 0 mouseup 1
wait_for 30 grep -q '^ended' "$workdir/big.log" || fail "$case_name: the drag never ended: $(cat "$workdir/big.log")"
expect_code rgb '"#2EE6A0"'
kill -0 "$program_pid" || fail "$case_name: the program ended"
echo "ok - $case_name"
close_program
