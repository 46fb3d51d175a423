#!/usr/bin/env bash
# The command line as scripts use it: help and version without a display,
# errors before any window, a colour to start with, --print and --pick.
# Usage: command_line.sh PATH-TO-QUORVEL PATH-TO-X11-PROBE PATH-TO-PORTAL-BACKEND
set -euo pipefail
usage="usage: command_line.sh PATH-TO-QUORVEL PATH-TO-X11-PROBE PATH-TO-PORTAL-BACKEND"
program=${1:?$usage}
x11=${2:?$usage}
backend=${3:?$usage}
source "$(dirname "$0")/lib.sh"
start_x

# run_without_display ARG...: leaves the status in $status, the output in
# $workdir/out and $workdir/err.
run_without_display() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$workdir/out" 2>"$workdir/err" || status=$?
}

case_name="--help and --version need no display"
for arg in --help -h; do
    run_without_display "$arg"
    [ "$status" -eq 0 ] || fail "$case_name: $arg gave status $status: $(cat "$workdir/err")"
    grep -q '^Usage: quorvel' "$workdir/out" || fail "$case_name: $arg printed $(cat "$workdir/out")"
    [ ! -s "$workdir/err" ] || fail "$case_name: $arg wrote to standard error"
done
for arg in --version -v; do
    run_without_display "$arg"
    [ "$status" -eq 0 ] && [ "$(cat "$workdir/out")" = "quorvel 1.0" ] ||
        fail "$case_name: $arg gave status $status, '$(cat "$workdir/out")'"
done
echo "ok - $case_name"

# Refused before Qt starts: without a display the status is still 2, not
# the no-display 1.
case_name="a bad option or colour is refused with status 2 and no window"
while IFS='|' read -r args names; do
    # shellcheck disable=SC2086
    run_without_display $args
    [ "$status" -eq 2 ] || fail "$case_name: '$args' gave status $status"
    [ "$(wc -l <"$workdir/err")" -eq 1 ] && grep -qF -- "$names" "$workdir/err" && grep -q -- "--help" "$workdir/err" ||
        fail "$case_name: '$args' said: $(cat "$workdir/err")"
    [ ! -s "$workdir/out" ] || fail "$case_name: '$args' wrote to standard output"
done <<'ROWS'
--frobnicate|'--frobnicate'
#12345|'#12345'
--format hsv --print|'hsv'
#3a7bd580|is transparent
currentcolor|not a fixed colour
--format rgb|'--format'
--copy|'--copy'
#000000 #FFFFFF|one colour
--contrast #777 nocolour|'nocolour' is no colour
--contrast red|two colours
--suggest red|'--suggest'
ROWS
echo "ok - $case_name"

# The figures themselves are the unit tests'; here the program as a script
# runs it: no display, one figure a line, the status the verdict.
case_name="--contrast prints the figures with no display, its status AA for normal text"
while IFS='|' read -r args status_expected first last; do
    # shellcheck disable=SC2086
    run_without_display $args
    [ "$status" -eq "$status_expected" ] || fail "$case_name: '$args' gave status $status: $(cat "$workdir/err")"
    [ "$(head -n 1 "$workdir/out")" = "$first" ] && [ "$(tail -n 1 "$workdir/out")" = "$last" ] ||
        fail "$case_name: '$args' printed $(cat "$workdir/out")"
    [ ! -s "$workdir/err" ] || fail "$case_name: '$args' wrote to standard error"
done <<'ROWS'
--contrast #777 white|1|ratio 4.47:1|apca-lc 71.1
--contrast #767676 white|0|ratio 4.54:1|apca-lc 71.6
--contrast --suggest --format rgb #777 white|1|ratio 4.47:1|suggest-aaa rgb(89, 89, 89)
--contrast --suggest #303030 #777777|1|ratio 2.94:1|suggest-aaa none
ROWS
echo "ok - $case_name"

case_name="a colour to start with shows in both panels"
start_program "$program" '#3A7BD5'
wait_for 15 panel_is rgb 3A7BD5 || fail "$case_name: RGB panel $(panel_colour rgb)"
wait_for 15 panel_is safe 3366CC || fail "$case_name: safe panel $(panel_colour safe)"
expect_code rgb '"#3A7BD5"'
close_program
echo "ok - $case_name"

case_name="--print prints the colour shown when the window closes, not its safe colour"
# Started at #3A7BD5; Right on the red bar, which has the focus, makes it
# #3B7BD5, whose browser-safe colour is #3366CC.
for format in "hex|#3B7BD5" "quoted|\"#3B7BD5\"" "rgb|rgb(59, 123, 213)" "hsl|hsl(215 65% 53.4%)" \
    "hwb|hwb(215 23% 16.4%)" "oklch|oklch(58.7% 0.153 257.4)"; do
    start_program "$program" --print --format "${format%%|*}" '#3A7BD5'
    focus "$window"
    key Right
    wait_for 15 panel_is rgb 3B7BD5 || fail "$case_name: Right did not move red: $(panel_colour rgb)"
    close_program
    [ "$(cat "$workdir/program.log")" = "${format#*|}" ] || fail "$case_name: printed '$(cat "$workdir/program.log")'"
done
echo "ok - $case_name ($close_ms ms)"


case_name="--pick prints the colour under a click, in each format"
xsetroot -solid '#3A7BD5'
for format in "hex|#3A7BD5" "quoted|\"#3A7BD5\"" "rgb|rgb(58, 123, 213)"; do
    start_pick --format "${format%%|*}"
    xdotool mousemove 500 400 click 1
    end_pick
    [ "$pick_status" -eq 0 ] && [ "$(cat "$workdir/pick")" = "${format#*|}" ] ||
        fail "$case_name: status $pick_status, printed '$(cat "$workdir/pick")' $(cat "$workdir/pick.err")"
done
echo "ok - $case_name"

case_name="--pick cancelled by Escape prints nothing, status 1"
start_pick
xdotool key Escape
end_pick
[ "$pick_status" -eq 1 ] && [ ! -s "$workdir/pick" ] || fail "$case_name: status $pick_status, '$(cat "$workdir/pick")'"
echo "ok - $case_name"

case_name="--pick cancelled by the right button prints nothing, status 1"
start_pick
xdotool click 3
end_pick
[ "$pick_status" -eq 1 ] && [ ! -s "$workdir/pick" ] || fail "$case_name: status $pick_status, '$(cat "$workdir/pick")'"
echo "ok - $case_name"

case_name="--pick by the keyboard: arrows move the pointer, Enter takes"
xdotool mousemove 100 100
wait_for 15 pointer_at "100 100" || fail "$case_name: the pointer is not at 100,100"
start_pick
key Right Right Down shift+Right
wait_for 15 pointer_at "112 101" || fail "$case_name: the pointer is at $(xdotool getmouselocation)"
key Return
end_pick
[ "$pick_status" -eq 0 ] && [ "$(cat "$workdir/pick")" = "#3A7BD5" ] ||
    fail "$case_name: status $pick_status, printed '$(cat "$workdir/pick")'"
echo "ok - $case_name"

case_name="--pick --copy leaves the code on the clipboard after it ends"
xsetroot -solid '#102030'
start_pick --copy --format quoted
xdotool mousemove 10 10 click 1
end_pick
[ "$pick_status" -eq 0 ] || fail "$case_name: status $pick_status"
wait_for 15 clipboard_is '"#102030"' || fail "$case_name: the clipboard holds '$(clipboard)'"
echo "ok - $case_name"

case_name="--pick is refused while another program holds the keyboard"
hold_keyboard "$x11" || fail "$case_name: the test could not take the keyboard"
status=0
"$program" --pick >"$workdir/pick" 2>"$workdir/pick.err" || status=$?
[ "$status" -eq 4 ] && [ ! -s "$workdir/pick" ] && grep -q 'holds the pointer or the keyboard' "$workdir/pick.err" ||
    fail "$case_name: status $status, said $(cat "$workdir/pick.err")"
release_keyboard
echo "ok - $case_name"

case_name="a platform that cannot start keeps Qt's reason, not 'cannot open a display'"
status=0
QT_QPA_PLATFORM=nosuchplatform "$program" >"$workdir/out" 2>"$workdir/err" || status=$?
[ "$status" -ne 0 ] || fail "$case_name: status 0"
grep -q 'nosuchplatform' "$workdir/err" || fail "$case_name: said $(cat "$workdir/err")"
! grep -q 'cannot open a display' "$workdir/err" || fail "$case_name: said $(cat "$workdir/err")"
echo "ok - $case_name (status $status)"

case_name="the code stays with the pick's caller only: \$(quorvel --pick --copy 2>&1) returns when the pick ends"
xsetroot -solid '#203040'
rm -f "$workdir/substituted"
( captured=$("$program" --pick --copy 2>&1); printf '%s\n' "$captured" >"$workdir/substituted" ) &
pids+=($!)
wait_for 15 "$x11" held || fail "$case_name: no pick"
xdotool mousemove 10 10 click 1
wait_for 10 test -s "$workdir/substituted" || fail "$case_name: the command substitution still waits"
[ "$(cat "$workdir/substituted")" = "#203040" ] || fail "$case_name: captured '$(cat "$workdir/substituted")'"
wait_for 15 clipboard_is '#203040' || fail "$case_name: the clipboard holds '$(clipboard)'"
echo "ok - $case_name"

# Each signal that asks the program to end ends it at once, in each phase:
# as Close does with the window up (--print prints, the copied code stays),
# and as a cancelled pick does without a window.
start_session_bus
"$backend" org.freedesktop.portal.Desktop "$workdir/mute.log" mute 2>"$workdir/mute.err" &
pids+=($!)
wait_for 15 has_owner org.freedesktop.portal.Desktop || fail "the portal that never answers did not start"
# phase NAME: starts the program in that phase; its process in $victim.
phase() {
    case $1 in
    window)
        start_program "$program" --print '#3A7BD5'
        expect_code rgb '"#3A7BD5"'
        victim=$program_pid ;;
    about)
        start_program "$program" --print '#3A7BD5'
        open_about
        victim=$program_pid ;;
    x11-pick)
        start_pick
        victim=$pick_pid ;;
    portal-question)
        # Asked of a portal that never answers: the bus would give up only
        # after 25 seconds.
        XDG_SESSION_TYPE=wayland "$program" --pick >"$workdir/pick" 2>"$workdir/pick.err" &
        victim=$!
        pids+=("$victim")
        wait_for 15 eval '[ -n "$(bus_name_of "$victim")" ]' || fail "$case_name: the pick is not on the bus"
        ;;
    esac
}
# bus_name_of PID: its connection's unique name on the session bus, if any.
bus_name_of() {
    local name
    for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        [ "$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '/uint32/ { print $2 }')" = "$1" ] && { echo "$name"; return 0; }
    done
    return 0
}
for signal in TERM INT HUP; do
    for phase_name in window about x11-pick portal-question; do
        case_name="SIG$signal while $phase_name ends the program at once"
        phase "$phase_name"
        kill -s "$signal" "$victim"
        wait_for 5 ended "$victim" || fail "$case_name: it still runs"
        status=0
        wait "$victim" || status=$?
        case $phase_name in
        window | about)
            [ "$status" -eq 0 ] && [ "$(cat "$workdir/program.log")" = "#3A7BD5" ] ||
                fail "$case_name: status $status, printed '$(cat "$workdir/program.log")'"
            wait_for 15 clipboard_is '"#3A7BD5"' || fail "$case_name: the copied code is gone: '$(clipboard)'" ;;
        *)
            [ "$status" -eq 1 ] && [ ! -s "$workdir/pick" ] || fail "$case_name: status $status, '$(cat "$workdir/pick")'"
            ! "$x11" held || fail "$case_name: a grab stays" ;;
        esac
    done
    echo "ok - SIG$signal ends the window, the About window, an X11 pick and a pick asking the portal, at once"
done

case_name="a signal at any moment after the program catches it ends --print as Close does"
# catches_term PID: the program has its handler for SIGTERM (bit 15 of SigCgt).
catches_term() {
    local caught
    caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) && [ -n "$caught" ] &&
        (( (16#$caught >> 14) & 1 ))
}
for run in $(seq 40); do
    "$program" --print '#123456' >"$workdir/early.out" 2>"$workdir/early.err" &
    victim=$!
    pids+=("$victim")
    wait_for 15 catches_term "$victim" || fail "$case_name: run $run never caught SIGTERM"
    # From at once to well after the first paint, a moment a run.
    sleep "$(awk -v r="$run" 'BEGIN { printf "%.3f", (r % 10) * 0.03 }')"
    kill -TERM "$victim"
    end_of "$victim" 10
    [ "$status" -eq 0 ] && [ "$(cat "$workdir/early.out")" = "#123456" ] ||
        fail "$case_name: run $run: status $status, printed '$(cat "$workdir/early.out")' $(head -c 300 "$workdir/early.err")"
done
echo "ok - $case_name (40 runs)"

