#!/usr/bin/env bash
# Picking in a Wayland session through the real xdg-desktop-portal, on a
# private session bus, with a desktop backend of the tests' own behind it.
# The program draws on Xvfb, as under XWayland, with XDG_SESSION_TYPE=wayland:
# there it must ask the portal, not read the X server.
# Usage: portal.sh PATH-TO-QUORVEL PATH-TO-PORTAL-BACKEND PATH-TO-X11-PROBE
set -euo pipefail
usage="usage: portal.sh PATH-TO-QUORVEL PATH-TO-PORTAL-BACKEND PATH-TO-X11-PROBE"
program=${1:?$usage}
backend=${2:?$usage}
x11=${3:?$usage}
source "$(dirname "$0")/lib.sh"
start_x
count_bells "$x11"
export XDG_SESSION_TYPE=wayland
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_session_bus
start_portal "$backend"

# The responses the portal sends, as the bus routes them.
dbus-monitor --session "type='signal',interface='org.freedesktop.portal.Request',member='Response'" \
    >"$workdir/responses.log" 2>&1 &
pids+=($!)
wait_for 15 grep -q NameAcquired "$workdir/responses.log" || fail "no bus monitor"
responses() {
    grep -c 'member=Response' "$workdir/responses.log" || true
}
# The questions asked of the portal's properties, and every answer.
dbus-monitor --session "type='method_call',member='Get'" "type='error'" "type='method_return'" \
    >"$workdir/calls.log" 2>&1 &
pids+=($!)
wait_for 15 grep -q NameAcquired "$workdir/calls.log" || fail "no bus monitor for calls"
# bus_name_of PID: the unique name of that process's connection to the bus.
bus_name_of() {
    local name
    for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        if [ "$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '/uint32/ { print $2 }')" = "$1" ]; then
            echo "$name"
            return 0
        fi
    done
    return 1
}
# version_answered NAME: a property question that NAME asked has been
# answered, with a value or an error.
version_answered() {
    awk -v me="$1" '
        function field(name,   i, kv) {
            for (i = 1; i <= NF; i++) if (index($i, name "=") == 1) { split($i, kv, "="); return kv[2] }
        }
        /^method call / && index($0, " sender=" me " ") && / member=Get$/ { asked[field("serial")] = 1 }
        /^(error|method return) / && index($0, " destination=" me " ") && (field("reply_serial") in asked) { found = 1 }
        END { exit !found }' "$workdir/calls.log"
}
picks() {
    grep -c '^pick ' "$workdir/backend.log" || true
}
# last_pick FIELD: 2 the parent window, 3 the request handle.
last_pick() {
    awk -v f="$1" '/^pick / { v = $f } END { gsub(/^\[|\]$/, "", v); print v }' "$workdir/backend.log"
}
# wait_pick N: the backend has been asked N times in all.
wait_pick() {
    local want=$1
    wait_for 15 eval '[ "$(picks)" -ge "$want" ]' || fail "$case_name: the portal was asked $(picks) times, not $1"
}
# wait_response N: the portal has answered N times in all, and the program
# has handled the answer: two round trips through its window come after.
wait_response() {
    local want=$1
    wait_for 15 eval '[ "$(responses)" -ge "$want" ]' || fail "$case_name: $(responses) answers, not $1"
    round_trips
}
# round_trips: twice through the program's window, so that what reached it
# before has been handled.
round_trips() {
    local trip
    for trip in 1 2; do
        set_clipboard stale
        click_on copy_rgb
        wait_for 15 eval '! clipboard_is stale' || fail "$case_name: Copy did nothing"
    done
}

# pick_fails_with LINE: --pick prints nothing, says LINE alone and ends with 4.
pick_fails_with() {
    local status=0 out
    out=$("$program" --pick 2>"$workdir/pick.err") || status=$?
    [ "$status" -eq 4 ] && [ -z "$out" ] && [ "$(cat "$workdir/pick.err")" = "$1" ] ||
        fail "$case_name: status $status, '$out' $(cat "$workdir/pick.err")"
}

case_name="--pick prints the colour the portal answers, with no parent window"
steer SetMode '#3a7bd5'
status=0
out=$("$program" --pick 2>"$workdir/pick.err") || status=$?
[ "$status" -eq 0 ] && [ "$out" = "#3A7BD5" ] || fail "$case_name: status $status, '$out' $(cat "$workdir/pick.err")"
[ "$(last_pick 2)" = "" ] || fail "$case_name: parent '$(last_pick 2)'"
echo "ok - $case_name"

case_name="--pick cancelled in the portal prints nothing, status 1"
steer SetMode cancel
status=0
out=$("$program" --pick 2>"$workdir/pick.err") || status=$?
[ "$status" -eq 1 ] && [ -z "$out" ] && [ ! -s "$workdir/pick.err" ] ||
    fail "$case_name: status $status, '$out' $(cat "$workdir/pick.err")"
echo "ok - $case_name"

case_name="--pick failed by the desktop says so in one line, status 4, and names this desktop's picker"
steer SetMode fail
# As where GNOME's backend answers on sway: the hint is sway's.
XDG_CURRENT_DESKTOP=sway pick_fails_with "quorvel: the desktop's picker failed, or an earlier pick is still open \
(on sway and the other wlroots desktops the picker needs xdg-desktop-portal-wlr with pipewire, and xdg-desktop-portal-gtk)"
echo "ok - $case_name"

start_program "$program"
focus "$window"

case_name="a pick from the window names it as the parent and takes the answer"
steer SetMode hold
asked=$(picks)
pick_from_menu
wait_pick $((asked + 1))
parent=$(printf 'x11:%x' "$window")
[ "$(last_pick 2)" = "$parent" ] || fail "$case_name: parent '$(last_pick 2)', expected '$parent'"
answered=$(responses)
steer Release '#c86432'
wait_response $((answered + 1))
expect_code rgb '"#C86432"'
expect_code safe '"#CC6633"'
echo "ok - $case_name"

case_name="a pick the desktop fails beeps and changes nothing"
steer SetMode fail
rung=$(bells)
answered=$(responses)
pick_from_menu
wait_response $((answered + 1))
wait_for 15 eval '[ "$(bells)" -gt "$rung" ]' || fail "$case_name: no bell"
expect_code rgb '"#C86432"'
steer SetMode hold
echo "ok - $case_name"

case_name="what the user sets while the portal picks stays when it is cancelled"
asked=$(picks)
pick_from_menu
wait_pick $((asked + 1))
click $(colour_button 5) # magenta
expect_code rgb '"#FF00FF"'
answered=$(responses)
steer Release cancel
wait_response $((answered + 1))
expect_code rgb '"#FF00FF"'
echo "ok - $case_name"

case_name="a pick never answered: the menus still open, a second pick closes it and asks again"
asked=$(picks)
pick_from_menu
wait_pick $((asked + 1))
first=$(last_pick 3)
key shift+F10 c # the menu opens while the portal still picks
wait_for 15 clipboard_is '"#FF00FF"' || fail "$case_name: the menu did not copy: '$(clipboard)'"
pick_from_menu
wait_pick $((asked + 2))
wait_for 15 grep -qx "closed $first" "$workdir/backend.log" || fail "$case_name: the first request was not closed"
[ "$(last_pick 3)" != "$first" ] || fail "$case_name: the same request twice"
answered=$(responses)
steer Release '#102030'
wait_response $((answered + 1))
expect_code rgb '"#102030"'
echo "ok - $case_name"

case_name="a picker that stays up fails the next pick at once: the old request's answer is the pick"
steer SetMode stuck
asked=$(picks)
pick_from_menu
wait_pick $((asked + 1))
first=$(last_pick 3)
rung=$(bells)
answered=$(responses)
pick_from_menu
wait_pick $((asked + 2))
wait_for 15 grep -qx "refused to close $first" "$workdir/backend.log" || fail "$case_name: no Close reached the backend"
wait_response $((answered + 1)) # the second, failed at once
steer Release '#405060'
wait_response $((answered + 2))
expect_code rgb '"#405060"'
[ "$(bells)" -eq "$rung" ] || fail "$case_name: the failure of the second pick rang the bell"
steer SetMode hold
echo "ok - $case_name"

case_name="a pick the program leaves is closed: by a signal to --pick, and by the window's end"
asked=$(picks)
"$program" --pick >/dev/null 2>"$workdir/pick.err" &
pick_pid=$!
wait_pick $((asked + 1))
request=$(last_pick 3)
kill -TERM "$pick_pid"
end_of "$pick_pid"
[ "$status" -eq 1 ] || fail "$case_name: --pick ended with $status: $(cat "$workdir/pick.err")"
wait_for 15 grep -qx "closed $request" "$workdir/backend.log" || fail "$case_name: --pick left $request open"
pick_from_menu
wait_pick $((asked + 2))
request=$(last_pick 3)
kill "$program_pid"
end_of "$program_pid"
wait_for 15 grep -qx "closed $request" "$workdir/backend.log" || fail "$case_name: the window left $request open"
echo "ok - $case_name"

case_name="with no desktop backend behind the portal the item is disabled"
stop_frontend
start_frontend "$workdir/no-portals"
start_program "$program"
focus "$window"
# The menu opens only once the program has had the portal's answer to its
# question (an error, with no backend): before it, the item is disabled
# whatever the program makes of the answer.
wait_for 15 eval 'ours=$(bus_name_of "$program_pid")' || fail "$case_name: the program is not on the bus"
wait_for 15 version_answered "$ours" || fail "$case_name: the portal never answered $ours: $(tail "$workdir/calls.log")"
round_trips
set_clipboard stale
asked=$(picks)
# K on a disabled item leaves the menu open: C then copies.
pick_from_menu
key c
wait_for 15 clipboard_is '"#000000"' || fail "$case_name: K was taken: the clipboard holds '$(clipboard)'"
[ "$(picks)" -eq "$asked" ] || fail "$case_name: the backend was asked"
status=0
"$program" --pick >"$workdir/pick" 2>"$workdir/pick.err" || status=$?
[ "$status" -eq 4 ] && grep -q 'does not work on this desktop: .*no Screenshot backend' "$workdir/pick.err" ||
    fail "$case_name: --pick gave status $status: $(cat "$workdir/pick.err")"
echo "ok - $case_name"

case_name="--pick names what is missing where no portal runs, or no bus"
stop_frontend
# Each ends at once: well before the bus's own limit of 25 s for an answer.
status=0
timeout 10 "$program" --pick >"$workdir/pick" 2>"$workdir/pick.err" || status=$?
[ "$status" -eq 4 ] && grep -q 'does not work on this desktop: no desktop portal answers' "$workdir/pick.err" ||
    fail "$case_name: with no portal, status $status: $(cat "$workdir/pick.err")"
status=0
DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/no-bus" timeout 10 "$program" --pick >"$workdir/pick" 2>"$workdir/pick.err" ||
    status=$?
[ "$status" -eq 4 ] && grep -q 'does not work on this desktop: there is no session bus' "$workdir/pick.err" ||
    fail "$case_name: with no bus, status $status: $(cat "$workdir/pick.err")"
[ "$(wc -l <"$workdir/pick.err")" -eq 1 ] || fail "$case_name: more than one line: $(cat "$workdir/pick.err")"
echo "ok - $case_name"

# A portal that answers what the real one never passes on: the program
# stands in for nothing of it, beeps and keeps its colour.
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
backend_name=org.freedesktop.portal.Desktop
: >"$workdir/backend.log"
"$backend" "$backend_name" "$workdir/backend.log" hold 2>"$workdir/hostile.err" &
hostile_pid=$!
pids+=("$hostile_pid")
wait_for 15 has_owner "$backend_name" || fail "the hostile portal did not start: $(cat "$workdir/hostile.err")"
start_program "$program" '#123456'
focus "$window"
wait_for 15 eval 'ours=$(bus_name_of "$program_pid")' || fail "the program is not on the bus"
wait_for 15 version_answered "$ours" || fail "the hostile portal never answered $ours"
for mode in wrongtype nested nan huge hangup; do
    case_name="a portal answering '$mode' changes nothing, beeps, and the window goes on"
    steer SetMode "$mode"
    rung=$(bells)
    asked=$(picks)
    pick_from_menu
    wait_pick $((asked + 1))
    wait_for 15 eval '[ "$(bells)" -gt "$rung" ]' || fail "$case_name: no bell"
    round_trips
    expect_code rgb '"#123456"'
    kill -0 "$program_pid" || fail "$case_name: the program ended"
    echo "ok - $case_name"
done
wait "$hostile_pid" || fail "the hostile portal did not leave cleanly: $(cat "$workdir/hostile.err")"

case_name="--pick answered with no colour says so in one line, status 4"
"$backend" "$backend_name" "$workdir/backend.log" nan 2>"$workdir/hostile.err" &
pids+=($!)
wait_for 15 has_owner "$backend_name" || fail "the hostile portal did not start again"
pick_fails_with 'quorvel: the desktop answered with no colour it could show'
echo "ok - $case_name"
