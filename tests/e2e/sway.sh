#!/usr/bin/env bash
# The copied code outlives the program on a wlroots desktop: a headless
# sway, with its own runtime folder and session bus, wl-clipboard as the
# other programs that copy and paste, wtype as the keyboard.  --pick --copy
# picks through the real xdg-desktop-portal with the tests' own backend.
# sway refuses to run as root: as root, the script runs it as a user of
# its own, which it makes if it is missing and removes when it ends.
# Usage: sway.sh PATH-TO-QUORVEL PATH-TO-PORTAL-BACKEND
set -euo pipefail
usage="usage: sway.sh PATH-TO-QUORVEL PATH-TO-PORTAL-BACKEND"
program=${1:?$usage}
backend=${2:?$usage}
source "$(dirname "$0")/lib.sh"

workdir=$(mktemp -d)
chmod 711 "$workdir"
unset DISPLAY
export QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland
export XDG_RUNTIME_DIR="$workdir/runtime"
sway_user
cat >"$workdir/sway.config" <<EOF
output HEADLESS-1 resolution 1024x768
xwayland disable
EOF
chmod 644 "$workdir/sway.config"

start_sway
start_session_bus
start_portal "$backend"

own_program "$program"
use_plain_helper
clipboard() {
    wl-paste --no-newline 2>/dev/null
}
clipboard_is() {
    [ "$(clipboard)" = "$1" ]
}
# set_clipboard TEXT: another program copies TEXT (wl-copy serves it until
# someone else copies).
set_clipboard() {
    printf '%s' "$1" | wl-copy
    wait_for 15 clipboard_is "$1" || fail "${case_name:-}: wl-copy did not copy '$1'"
}
# shown: the program's window is on the screen, and has the focus.
shown() {
    local tree
    tree=$(swaymsg -t get_tree) || return 1
    grep -q '"app_id": "org.quorvel.Quorvel"' <<<"$tree" &&
        [[ $(awk '/"focused": true/ { f = 1 } f && /"app_id"/ { print; exit }' <<<"$tree") == *org.quorvel.Quorvel* ]]
}
start_program() {
    "$here/quorvel" "$@" >"$workdir/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    wait_for 30 shown || fail "$case_name: the window did not show: $(cat "$workdir/program.log")"
}
# copy_from_menu CODE: the RGB panel's menu (Shift+F10), its first item.
# The virtual keyboard's first keys may reach the window before the
# keyboard's layout does and be lost: asked again until the copy shows.
copy_from_menu() {
    local try
    set_clipboard stale
    for try in 1 2 3 4 5; do
        wtype -s 50 -k Escape -M shift -k F10 -m shift -k c
        if wait_for 5 clipboard_is "$1"; then
            return 0
        fi
    done
    fail "$case_name: the menu did not copy $1: the clipboard holds '$(clipboard)'"
}
# close_program: the window's close request, as its close box sends it.
close_program() {
    swaymsg '[app_id="org.quorvel.Quorvel"] kill' >/dev/null
    end_of "$program_pid"
    [ "$status" -eq 0 ] || fail "$case_name: exit code $status: $(cat "$workdir/program.log")"
}

# window_is TITLE floating|tiled: sway shows a window of that title so.
window_is() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("app_id") == "org.quorvel.Quorvel" and node.get("name") == sys.argv[1]:
        sys.exit(0 if floating == (sys.argv[2] == "floating") else 1)
    for child in node.get("nodes", []):
        walk(child, floating)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin), False)
sys.exit(1)' "$1" "$2"
}
# Read whole before grep looks: grep -q ending the pipe early would fail
# swaymsg under pipefail.
shows() {
    local tree
    tree=$(swaymsg -t get_tree) && grep -qF "\"name\": \"$1\"" <<<"$tree"
}
# keys_until TITLE WTYPE-ARG...: types until a window of that title shows;
# the virtual keyboard's first keys may be lost, as copy_from_menu says.
keys_until() {
    local title=$1 try
    shift
    for try in 1 2 3 4 5; do
        wtype -s 50 "$@"
        if wait_for 5 shows "$title"; then
            return 0
        fi
    done
    fail "$case_name: no window '$title' showed"
}

case_name="sway draws the frames: the program readies no OpenGL for them, and says nothing of it"
start_program '#3A7BD5'
! grep -q -e 'libEGL_mesa' -e 'plugin-wayland-egl' "/proc/$program_pid/maps" || fail "$case_name: EGL is loaded"
[ ! -s "$workdir/program.log" ] || fail "$case_name: it said: $(cat "$workdir/program.log")"
echo "ok - $case_name"

case_name="the About and the Contrast window float over the main window, as dialogs of it"
# Tab to About from the red bar, and press it.
keys_until "About Quorvel" -k Escape -k Tab -k Tab -k Tab -k Tab -k Tab -k space
wait_for 15 window_is "About Quorvel" floating || fail "$case_name: the About window is tiled"
wtype -s 50 -k Return
wait_for 15 eval '! shows "About Quorvel"' || fail "$case_name: Enter left the About window open"
keys_until "Contrast — Quorvel" -M ctrl -k t -m ctrl
wait_for 15 window_is "Contrast — Quorvel" floating || fail "$case_name: the Contrast window is tiled"
wtype -s 50 -k Escape
wait_for 15 eval '! shows "Contrast — Quorvel"' || fail "$case_name: Escape left the Contrast window open"
close_program
echo "ok - $case_name"

# window_state TITLE: the program's window of that title, its size and
# whether it is full screen, as sway holds them: "WxH F".
window_state() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "org.quorvel.Quorvel" and node.get("name") == sys.argv[1]:
        r = node["window_rect"]
        print("%dx%d %d" % (r["width"], r["height"], node.get("fullscreen_mode", 0)))
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$1"
}

# window_shot TITLE FILE: that window's pixels as sway shows them.
window_shot() {
    local area
    area=$(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "org.quorvel.Quorvel" and node.get("name") == sys.argv[1]:
        r, w = node["rect"], node["window_rect"]
        print("%d,%d %dx%d" % (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]))
        sys.exit(0)
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$1") && timeout 30 grim -g "$area" "$2"
}
same_pixels() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
# settled_shot TITLE FILE: the window as it stays, two shots in a row alike.
settled_next() {
    window_shot "$1" "$2.next" && same_pixels "$2" "$2.next" && rm "$2.next" && return 0
    mv -f "$2.next" "$2" 2>/dev/null
    return 1
}
settled_shot() {
    window_shot "$1" "$2" || return 1
    wait_for 15 settled_next "$1" "$2"
}

# leaves_full_screen TITLE: full screen, asked of sway twice, is left at
# once each time: the window keeps its size and its looks, and the program lives.
leaves_full_screen() {
    local title=$1 before events try
    wait_for 15 window_state "$title" || fail "$case_name: no window $title in sway's tree"
    before=$(window_state "$title")
    settled_shot "$title" "$workdir/before.png" || fail "$case_name: the window never stops changing"
    # sway tells each change of a window's full screen state.
    : >"$workdir/window_events.log"
    stdbuf -oL swaymsg -m -t subscribe '["window"]' >"$workdir/window_events.log" 2>&1 &
    events=$!
    pids+=("$events")
    # A mark on the window is an event too: once it is told, the subscription runs.
    subscribed() {
        swaymsg "[app_id=\"org.quorvel.Quorvel\" title=\"^$title\$\"] mark --add quorvel" >/dev/null &&
            grep -q '"change": "mark"' "$workdir/window_events.log"
    }
    wait_for 15 subscribed || fail "$case_name: no subscription to sway's window events"
    fullscreen_changes() {
        grep -c '"change": "fullscreen_mode"' "$workdir/window_events.log" || true
    }
    for try in 1 2; do
        swaymsg "[app_id=\"org.quorvel.Quorvel\" title=\"^$title\$\"] fullscreen enable" >/dev/null
        # Into full screen and out again.
        wait_for 15 eval '[ "$(fullscreen_changes)" -ge $((2 * try)) ]' ||
            fail "$case_name: $(fullscreen_changes) changes of full screen after request $try"
        wait_for 15 eval '[ "$(window_state "$title")" = "$before" ]' ||
            fail "$case_name: the window is $(window_state "$title") after full screen, was $before"
        # Back in its own size the window has new buffers: every control is
        # drawn into them again.
        wait_for 15 eval 'window_shot "$title" "$workdir/after.png" && same_pixels "$workdir/before.png" "$workdir/after.png"' ||
            fail "$case_name: after full screen $try the window shows $(compare -metric AE "$workdir/before.png" \
                "$workdir/after.png" null: 2>&1) pixels otherwise"
        kill -0 "$program_pid" || fail "$case_name: the program ended: $(cat "$workdir/program.log")"
    done
    kill "$events" 2>/dev/null || true
    echo "ok - $case_name ($before)"
}

case_name="full screen, asked of sway, is left at once: the main window keeps its size, its looks and lives"
start_program '#3A7BD5'
# Drawn in full once the panels show the colour: the code's white text.
drawn() {
    window_shot Quorvel "$workdir/drawn.png" &&
        [ "$(convert "$workdir/drawn.png" -alpha off -fill black +opaque white -fill white -opaque white \
            -format '%[fx:int(mean*w*h)]' info:-)" -gt 100 ]
}
wait_for 15 drawn || fail "$case_name: the window never shows its panels"
leaves_full_screen Quorvel
case_name="full screen, asked of sway, is left at once: the Contrast window keeps its size, its looks and lives"
keys_until "Contrast — Quorvel" -M ctrl -k t -m ctrl
leaves_full_screen "Contrast — Quorvel"
close_program

case_name="the code copied stays on the clipboard after Close, kept by the helper"
start_program '#3A7BD5'
copy_from_menu '"#3A7BD5"'
close_program
clipboard_is '"#3A7BD5"' || fail "$case_name: pasted '$(clipboard)' after Close"
keeper=$(keeper_pids)
[ -n "$keeper" ] || fail "$case_name: no helper runs"
echo "ok - $case_name"

case_name="another program copies: the helper ends and the old code never comes back"
set_clipboard "someone else"
wait_for 15 no_keeper || fail "$case_name: helper $keeper still runs"
clipboard_is "someone else" || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="the helper ends on SIGTERM"
start_program '#102030'
copy_from_menu '"#102030"'
close_program
keeper_ends_on_term

case_name="no helper when another program copied last"
start_program '#405060'
copy_from_menu '"#405060"'
set_clipboard "newer"
close_program
no_keeper || fail "$case_name: a helper started"
clipboard_is "newer" || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="a copy made while the helper starts is not overwritten"
use_held_helper
start_program '#506070'
copy_from_menu '"#506070"'
swaymsg '[app_id="org.quorvel.Quorvel"] kill' >/dev/null
wait_for 15 test -e "$workdir/helper-started" || fail "$case_name: the helper did not start"
set_clipboard "newer"
: >"$workdir/helper-go"
end_of "$program_pid"
[ "$status" -eq 0 ] || fail "$case_name: exit code $status"
wait_for 15 no_keeper || fail "$case_name: the helper stays"
clipboard_is "newer" || fail "$case_name: pasted '$(clipboard)'"
use_plain_helper
echo "ok - $case_name"

case_name="--pick --copy leaves the code on the clipboard"
steer SetMode '#3a7bd5'
status=0
out=$("$here/quorvel" --pick --copy --format quoted 2>"$workdir/pick.err") || status=$?
[ "$status" -eq 0 ] && [ "$out" = '"#3A7BD5"' ] ||
    fail "$case_name: status $status, printed '$out': $(cat "$workdir/pick.err")"
wait_for 15 clipboard_is '"#3A7BD5"' || fail "$case_name: the clipboard holds '$(clipboard)'"
[ -n "$(keeper_pids)" ] || fail "$case_name: no helper keeps it"
echo "ok - $case_name"

case_name="--pick --copy cancelled leaves another program's text alone"
set_clipboard "another program's"
wait_for 15 no_keeper || fail "$case_name: the helper of the last case stays"
steer SetMode cancel
status=0
out=$("$here/quorvel" --pick --copy 2>"$workdir/pick.err") || status=$?
[ "$status" -eq 1 ] && [ -z "$out" ] || fail "$case_name: status $status, printed '$out'"
clipboard_is "another program's" || fail "$case_name: the clipboard holds '$(clipboard)'"
no_keeper || fail "$case_name: a helper started"
echo "ok - $case_name"

case_name="the helper ends when the compositor does"
start_program '#708090'
copy_from_menu '"#708090"'
close_program
keeper=$(keeper_pids)
[ -n "$keeper" ] || fail "$case_name: no helper runs"
stop_sway
wait_for 15 no_keeper || fail "$case_name: helper $keeper outlives the compositor"
echo "ok - $case_name"

# Through XWayland: a second sway with XWayland, the program on it as an X
# client.  The helper keeps the code on the Wayland clipboard too, and ends
# when a Wayland program copies.  (sway hands the clipboard to X programs
# only while one has the focus, so the X side is not read here.)
if command -v Xwayland >/dev/null; then
    case_name="through XWayland the code kept after Close reaches Wayland programs, until another copies"
    sed -i 's/^xwayland disable$/xwayland enable/' "$workdir/sway.config"
    start_sway
    # The display is sway's word, not a new name in /tmp/.X11-unix: an X
    # server of another test may appear there meanwhile.
    swaymsg exec 'echo "$DISPLAY" >"$XDG_RUNTIME_DIR/x-display"' >/dev/null || fail "$case_name: sway runs nothing"
    wait_for 30 eval 'x_display=$(cat "$XDG_RUNTIME_DIR/x-display" 2>/dev/null) && [[ $x_display == :* ]]' ||
        fail "$case_name: sway started no XWayland"
    # XWayland lets in its own user alone; the test's programs run as this one.
    if [ ${#as_compositor[@]} -gt 0 ]; then
        wait_for 30 "${as_compositor[@]}" env DISPLAY="$x_display" xhost "+si:localuser:$(id -un)" ||
            fail "$case_name: XWayland does not let the test in"
    fi
    # sway names an X window by its class.
    x_shown() {
        local tree
        tree=$(swaymsg -t get_tree) || return 1
        grep -q '"class": "org.quorvel.Quorvel"' <<<"$tree"
    }
    DISPLAY=$x_display QT_QPA_PLATFORM=xcb "$here/quorvel" '#2E8B57' >"$workdir/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    wait_for 30 x_shown || fail "$case_name: the window did not show: $(cat "$workdir/program.log")"
    copy_from_menu '"#2E8B57"'
    swaymsg '[class="org.quorvel.Quorvel"] kill' >/dev/null
    end_of "$program_pid"
    [ "$status" -eq 0 ] || fail "$case_name: exit code $status: $(cat "$workdir/program.log")"
    keeper=$(keeper_pids)
    [ -n "$keeper" ] || fail "$case_name: no helper keeps the code"
    wait_for 15 clipboard_is '"#2E8B57"' || fail "$case_name: Wayland programs paste '$(clipboard)'"
    # sway's own bridge would carry the X clipboard over as well; that the
    # helper offers it itself (as KWin needs) shows in its connections: to
    # the X server and to the compositor.
    [ "$(find "/proc/$keeper/fd" -lname 'socket:*' | wc -l)" -ge 2 ] ||
        fail "$case_name: the helper keeps the X clipboard alone"
    set_clipboard "a Wayland program's"
    wait_for 15 no_keeper || fail "$case_name: the helper outlives a newer copy"
    echo "ok - $case_name"
fi
