#!/usr/bin/env bash
# Picking from the screen on X11 as a user does it: one-pixel lines taken
# exactly at every scale, the loupe beside the pointer, the keyboard, a
# pick refused or ended by the desktop, a second X screen; and the panel
# menu that never waits on the clipboard's owner.
# Usage: pick.sh PATH-TO-QUORVEL PATH-TO-X11-PROBE
set -euo pipefail
program=${1:?usage: pick.sh PATH-TO-QUORVEL PATH-TO-X11-PROBE}
x11=${2:?usage: pick.sh PATH-TO-QUORVEL PATH-TO-X11-PROBE}
source "$(dirname "$0")/lib.sh"

SECOND_SCREEN=640x480x24 start_x
unset QT_SCALE_FACTOR

# One-pixel red lines on the root, in every 16-pixel tile at x = 5 (odd)
# and x = 10 (even): at x = 325 and 330 near the middle of the screen.
line=FF0000
ground=3A7BD5
cat >"$workdir/lines.xbm" <<'EOF'
#define lines_width 16
#define lines_height 16
static unsigned char lines_bits[] = {
 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04,
 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04,
 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04 };
EOF
xsetroot -bitmap "$workdir/lines.xbm" -fg "#$line" -bg "#$ground"
[ "$(screen_pixel 325 300)$(screen_pixel 326 300)$(screen_pixel 330 300)" = "$line$ground$line" ] ||
    fail "the lines are not on the root"


# name | environment | Xft.dpi
scales=(
    "scale 1|QT_SCALE_FACTOR=1|"
    "scale 1.25|QT_SCALE_FACTOR=1.25|"
    "scale 1.5|QT_SCALE_FACTOR=1.5|"
    "scale 2|QT_SCALE_FACTOR=2|"
    "Xft.dpi 144|QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough|144"
)
for row in "${scales[@]}"; do
    IFS='|' read -r scale environment dpi <<<"$row"
    case_name="$scale: each line taken at its device pixel, its neighbours not"
    if [ -n "$dpi" ]; then echo "Xft.dpi: $dpi" | xrdb -merge; fi
    export "${environment?}"
    for at in "325|$line" "326|$ground" "324|$ground" "330|$line" "329|$ground" "331|$ground"; do
        x=${at%|*}
        start_pick
        xdotool mousemove "$x" 300 click 1
        end_pick
        [ "$pick_status" -eq 0 ] && [ "$(cat "$workdir/pick")" = "#${at#*|}" ] ||
            fail "$case_name: at x = $x status $pick_status, took '$(cat "$workdir/pick")', expected #${at#*|}"
    done
    unset "${environment%%=*}"
    if [ -n "$dpi" ]; then xrdb -load /dev/null; fi
    echo "ok - $case_name"
done

# The loupe ------------------------------------------------------------------

loupe_window() {
    xdotool search --onlyvisible --name '^Quorvel loupe$' 2>/dev/null | awk 'NR == 1'
}
loupe_shown() {
    [ -n "$(loupe_window)" ]
}
# longest_run X Y W H COLOUR: the longest row of COLOUR in that part of the
# screen, in pixels.
longest_run() {
    timeout 30 import -silent -window root -crop "$3x$4+$1+$2" -depth 8 ppm:- 2>/dev/null | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace(): at += 1
    if data[at:at + 1] == b"#":
        at = data.index(b"\n", at)
        continue
    end = at
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[at:end]); at = end
at += 1
width, height = int(fields[1]), int(fields[2])
want = bytes.fromhex(sys.argv[1])
best = 0
for y in range(height):
    run = 0
    for x in range(width):
        o = at + 3 * (y * width + x)
        run = run + 1 if data[o:o + 3] == want else 0
        best = max(best, run)
print(best)' "$5"
}
# loupe_run: the widest cell of line colour in the loupe, shown whole.
loupe_run() {
    local id x y w h
    id=$(loupe_window)
    [ -n "$id" ] || return 1
    read -r x y w h < <(window_geometry "$id")
    longest_run "$x" "$y" "$w" "$h" "$line"
}
# loupe_code_shown: white text in the strip at the loupe's foot, so the
# loupe is drawn whole where it stands.
loupe_code_shown() {
    local id x y w h strip
    id=$(loupe_window)
    [ -n "$id" ] || return 1
    read -r x y w h < <(window_geometry "$id")
    strip=$(scaled 20)
    [ "$(longest_run "$x" "$((y + h - strip))" "$w" "$((strip - 1))" FFFFFF)" -gt 0 ]
}
loupe_wider_than() {
    [ "$(loupe_run)" -gt "$1" ]
}
loupe_narrower_than() {
    local run
    run=$(loupe_run) && [ "$run" -gt 0 ] && [ "$run" -lt "$1" ]
}

for scale in 1 2; do
    case_name="scale $scale: the loupe magnifies the line beside the pointer and the wheel zooms it"
    QT_SCALE_FACTOR=$scale start_pick
    xdotool mousemove 325 300
    # Cells of 9 logical pixels or more: a run of the line's colour at least
    # that wide, where on the screen the line is one pixel.
    wait_for 15 loupe_wider_than $((9 * scale - 1)) || fail "$case_name: no magnified line: run $(loupe_run)"
    QT_SCALE_FACTOR=$scale wait_for 15 loupe_code_shown || fail "$case_name: no code under the cells"
    read -r lx ly lw lh < <(window_geometry "$(loupe_window)")
    [ "$(screen_pixel 324 300)$(screen_pixel 325 300)$(screen_pixel 326 300)" = "$ground$line$ground" ] ||
        fail "$case_name: the loupe at $lx,$ly ${lw}x$lh covers the pixel or its neighbours"
    before=$(loupe_run)
    xdotool click 4
    wait_for 15 loupe_wider_than "$before" || fail "$case_name: the wheel did not zoom in: $before, $(loupe_run)"
    xdotool click 5 click 5
    wait_for 15 loupe_narrower_than "$before" || fail "$case_name: the wheel did not zoom out: $before, $(loupe_run)"
    QT_SCALE_FACTOR=$scale wait_for 15 loupe_code_shown || fail "$case_name: no code under the cells once zoomed"
    xdotool key Escape
    end_pick
    wait_for 15 eval '! loupe_shown' || fail "$case_name: the loupe stays after the pick"
    echo "ok - $case_name"
done

# name | pointer | monitors set with xrandr: left of 512 and right of 512 |
# two arrows that go and come back
edges=(
    "the loupe stays wholly on the screen in its corner|1023 767||Left Right"
    "the loupe stays on the monitor the pointer is on|505 300|split|Left Right"
    "the loupe near the top left corner|0 0||Right Left"
)
for row in "${edges[@]}"; do
    IFS='|' read -r case_name at monitors arrows <<<"$row"
    read -r px py <<<"$at"
    right=1024
    if [ -n "$monitors" ]; then
        xrandr --setmonitor quorvel-left 512/135x768/203+0+0 none >/dev/null
        xrandr --setmonitor quorvel-right 512/135x768/203+512+0 none >/dev/null
        right=512
    fi
    start_pick
    xdotool mousemove "$px" "$py"
    wait_for 15 pointer_at "$px $py" || fail "$case_name: the pointer is not at $at"
    wait_for 15 loupe_shown || fail "$case_name: no loupe"
    # Placed once the pointer got there: a key round trip through the pick.
    # shellcheck disable=SC2086
    xdotool key $arrows
    wait_for 15 pointer_at "$px $py" || fail "$case_name: the arrows did not come back"
    wait_for 15 loupe_code_shown || fail "$case_name: no code under the cells"
    read -r lx ly lw lh < <(window_geometry "$(loupe_window)")
    [ "$lx" -ge 0 ] && [ "$ly" -ge 0 ] && [ $((lx + lw)) -le "$right" ] && [ $((ly + lh)) -le 768 ] ||
        fail "$case_name: the loupe at $lx,$ly ${lw}x$lh is not wholly on the screen"
    [ $((px + 1)) -lt "$lx" ] || [ $((px - 1)) -ge $((lx + lw)) ] || [ $((py + 1)) -lt "$ly" ] ||
        [ $((py - 1)) -ge $((ly + lh)) ] || fail "$case_name: the loupe at $lx,$ly ${lw}x$lh covers the pointer"
    xdotool key Escape
    end_pick
    if [ -n "$monitors" ]; then
        xrandr --delmonitor quorvel-left >/dev/null
        xrandr --delmonitor quorvel-right >/dev/null
    fi
    echo "ok - $case_name"
done

case_name="a second X screen: the pixel is read off the screen the pointer is on"
xsetroot -display "$DISPLAY.1" -solid '#00C000'
start_pick
xdotool mousemove --screen 1 100 100
wait_for 15 loupe_shown || fail "$case_name: no loupe on the second screen"
xdotool click 1
end_pick
[ "$pick_status" -eq 0 ] && [ "$(cat "$workdir/pick")" = "#00C000" ] ||
    fail "$case_name: status $pick_status, took '$(cat "$workdir/pick")'"
xdotool mousemove --screen 0 500 500
echo "ok - $case_name"

case_name="a grab the server breaks ends the pick"
# Ctrl+Alt+keypad / is the key that breaks grabs, once this option is on.
setxkbmap -option grab:break_actions
start_pick
xdotool key ctrl+alt+KP_Divide
end_pick
[ "$pick_status" -eq 1 ] && [ ! -s "$workdir/pick" ] || fail "$case_name: status $pick_status, '$(cat "$workdir/pick")'"
! "$x11" held || fail "$case_name: a grab stays"
setxkbmap -option ''
echo "ok - $case_name"

# In the window ----------------------------------------------------------------

count_bells "$x11"
# menu_window: the program's window shown that is not its main window.
menu_window() {
    xdotool search --onlyvisible --class quorvel 2>/dev/null | grep -vx "$window" | awk 'NR == 1'
}
menu_shown() {
    [ -n "$(menu_window)" ]
}
stop_program() {
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
}

# Enter takes the colour at one scale, Space at the other.
for row in "1.5|Return|Enter" "2|space|Space"; do
    IFS='|' read -r scale take take_name <<<"$row"
    export QT_SCALE_FACTOR=$scale
    case_name="scale $scale: the preview follows the arrows by one device pixel, $take_name takes"
    start_program "$program"
    focus "$window"
    pick_from_menu
    wait_for 15 "$x11" held || fail "$case_name: no pick"
    xdotool mousemove 329 20 # above the window
    wait_for 15 panel_is rgb "$ground" || fail "$case_name: the panel shows $(panel_colour rgb) at 329"
    key Right
    wait_for 15 panel_is rgb "$line" || fail "$case_name: the panel shows $(panel_colour rgb) at 330"
    key Right
    wait_for 15 panel_is rgb "$ground" || fail "$case_name: the panel shows $(panel_colour rgb) at 331"
    key shift+Left
    wait_for 15 pointer_at "321 20" || fail "$case_name: Shift+Left took the pointer to $(xdotool getmouselocation)"
    key Right Right Right Right
    wait_for 15 panel_is rgb "$line" || fail "$case_name: the panel shows $(panel_colour rgb) at 325"
    key "$take"
    wait_for 15 eval '! "$x11" held' || fail "$case_name: $take_name did not end the pick"
    expect_code rgb "\"#$line\""
    stop_program
    echo "ok - $case_name"
done
unset QT_SCALE_FACTOR

start_program "$program"

case_name="a pick refused while another program holds the keyboard beeps and changes nothing"
hold_keyboard "$x11" || fail "$case_name: the test could not take the keyboard"
rung=$(bells)
# The menu's own keys cannot reach the window while the keyboard is held:
# it is opened and chosen with the pointer.
xdotool mousemove "$((win_x + 100))" "$((win_y + 200))" click 3
wait_for 15 menu_shown || fail "$case_name: no menu"
read -r mx my mw mh < <(window_geometry "$(menu_window)")
# The last item, "Pick colour from screen", clicked once it shows the
# pointer over it.
xdotool mousemove "$((mx + mw / 2))" "$((my + mh - 12))"
highlighted() {
    [ "$(screen_pixel "$((mx + 4))" "$((my + mh - 12))")" != "$(screen_pixel "$((mx + 4))" "$((my + 8))")" ]
}
wait_for 15 highlighted || fail "$case_name: the item is not highlighted"
xdotool click 1
wait_for 15 eval '[ "$(bells)" -gt "$rung" ]' || fail "$case_name: no bell"
release_keyboard
wait_for 15 eval '! "$x11" held' || fail "$case_name: a grab stays"
expect_code rgb '"#000000"'
echo "ok - $case_name"

case_name="the panel menu opens at once while the clipboard's owner never answers"
focus "$window"
"$x11" hang CLIPBOARD >"$workdir/hang.log" 2>&1 &
pids+=($!)
wait_for 15 grep -q owning "$workdir/hang.log" || fail "$case_name: the test could not own the clipboard"
started=$(date +%s%N)
point_at background
key shift+F10 c
# Nothing may read the clipboard before the copy has taken it over: the
# reader would hang on the owner.
wait_for 15 grep -q lost "$workdir/hang.log" || fail "$case_name: the menu did not copy"
menu_ms=$(( ($(date +%s%N) - started) / 1000000 ))
! grep -q request "$workdir/hang.log" || fail "$case_name: the menu asked the clipboard's owner"
wait_for 15 clipboard_is '"#000000"' || fail "$case_name: the menu copied '$(clipboard)'"
echo "ok - $case_name ($menu_ms ms from the key to the clipboard taken over)"
stop_program

case_name="a pick ends when the window is minimised under a window manager"
openbox --sm-disable --config-file /dev/null >"$workdir/openbox.log" 2>&1 &
pids+=($!)
wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep "window id" >/dev/null' ||
    fail "openbox did not start: $(tail -n 5 "$workdir/openbox.log")"
start_program "$program" '#102030'
focus "$window"
wait_for 15 panel_is rgb 102030 || fail "$case_name: the start colour is not shown"
pick_from_menu
wait_for 15 "$x11" held || fail "$case_name: no pick"
xdotool mousemove 1013 750 # on a line, clear of the window
wait_for 15 panel_is rgb "$line" || fail "$case_name: no preview"
xdotool windowminimize "$window"
wait_for 15 eval '! "$x11" held' || fail "$case_name: the pick goes on after the window was minimised"
wait_for 15 eval '! loupe_shown' || fail "$case_name: the loupe stays"
# Activating restores it; the window manager then puts it back in its
# frame, so where it stands is read again at every look, and it counts as
# back once it is mapped, no longer hidden, and where it was at the last look.
focus "$window"
restored_panel_is() {
    local before="$win_x $win_y"
    xwininfo -id "$window" | grep -q 'Map State: IsViewable' || return 1
    ! xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || return 1
    read -r win_x win_y _ _ < <(window_geometry "$window")
    [ "$win_x $win_y" = "$before" ] && panel_is rgb "$1"
}
wait_for 15 restored_panel_is 102030 || fail "$case_name: the preview was not undone: $(panel_colour rgb)"
expect_code rgb '"#102030"'
echo "ok - $case_name"
close_program

# open_contrast: Ctrl+T in the main window; the Contrast window's id, its
# place, and the point of its sample where the background shows.
open_contrast() {
    focus "$window"
    key ctrl+t
    wait_for 15 xdotool search --onlyvisible --name '^Contrast' || fail "$case_name: Ctrl+T opened no Contrast window"
    contrast=$(xdotool search --onlyvisible --name '^Contrast' | awk 'NR == 1')
    read -r c_x c_y c_w _ < <(window_geometry "$contrast")
    sample_at="$((c_x + 330)) $((c_y + 215))"
}

# The Contrast window picks as the main window does, for the colour whose
# Pick was pressed.  Its background shows in the sample frame's empty
# right-hand part, beside its first line.
case_name="the Contrast window: Ctrl+T opens it, its background picked from the screen, Swap"
start_program "$program" '#777777'
open_contrast
sample_is() {
    [ "$(screen_pixel $sample_at)" = "$1" ]
}
wait_for 15 sample_is FFFFFF || fail "$case_name: the background is not white: $(screen_pixel $sample_at)"
focus "$contrast"
key alt+c
wait_for 15 "$x11" held || fail "$case_name: the background's Pick started no pick"
xdotool mousemove 2 760 click 1 # the ground, clear of both windows
wait_for 15 eval '! "$x11" held' || fail "$case_name: the pick did not end"
wait_for 15 sample_is "$ground" || fail "$case_name: the background is not the picked $ground"
key alt+w
wait_for 15 sample_is 777777 || fail "$case_name: Swap did not make the text colour the background"
key Escape
wait_for 15 eval '! xdotool search --onlyvisible --name "^Contrast"' || fail "$case_name: Escape left the window open"
echo "ok - $case_name"

# Colours typed into its fields, a translucent background over what lies
# beneath it, and a vision: the sample shows what each gives, as the
# command line computes it.
case_name="the Contrast window: colours typed in, a translucent background over Beneath, a vision"
open_contrast
focus "$contrast"
# type_into X Y TEXT: the field at that point of the window, its text replaced.
type_into() {
    xdotool mousemove "$((c_x + $1))" "$((c_y + $2))" click 1
    key ctrl+a
    xdotool type --delay 20 "$3"
}
type_into 600 117 '#FF0000'
wait_for 15 sample_is FF0000 || fail "$case_name: the typed background shows $(screen_pixel $sample_at)"
type_into 600 117 'rgb(255 0 0 / 50%)'
type_into 650 145 'black'
# Half red over black: 127.5 of 255, shown as 80.
wait_for 15 sample_is 800000 || fail "$case_name: half red over black shows $(screen_pixel $sample_at)"
seen=$("$program" --contrast --beneath black --vision protanopia white 'rgb(255 0 0 / 50%)' |
    awk '/^shown-background/ { print substr($2, 2) }') || true
key alt+v
key Down
wait_for 15 sample_is "$seen" || fail "$case_name: a protanope's sample shows $(screen_pixel $sample_at), not $seen"
key Escape
wait_for 15 eval '! xdotool search --onlyvisible --name "^Contrast"' || fail "$case_name: Escape left the window open"
echo "ok - $case_name"
