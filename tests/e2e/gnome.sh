#!/usr/bin/env bash
# GNOME's compositor, mutter, headless on a session bus of the test's own,
# typed into through its remote desktop session.  A modal window is told
# to it through gtk_shell1: About, shown twice, asks for the protocol once,
# marks each of its surfaces once and releases the mark when it goes; the
# main window and the Contrast window are never marked.
set -euo pipefail
program=${1:?usage: gnome.sh PATH-TO-QUORVEL}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
command -v mutter >/dev/null || fail "no mutter (Debian package mutter)"

workdir=$(mktemp -d)
export XDG_RUNTIME_DIR="$workdir/runtime" HOME="$workdir/home"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
unset DISPLAY
export WAYLAND_DISPLAY=quorvel-gnome XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland
start_session_bus
mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display "$WAYLAND_DISPLAY" \
    >"$workdir/mutter.log" 2>&1 &
pids+=($!)
wait_for 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "mutter did not start: $(tail -n 5 "$workdir/mutter.log")"
wait_for 30 has_owner org.gnome.Mutter.RemoteDesktop || fail "mutter offers no remote desktop session"

mkfifo "$workdir/keys.in"
/usr/bin/python3 "$here/mutter_keys.py" <"$workdir/keys.in" >"$workdir/keys.out" 2>&1 &
pids+=($!)
exec {keys}>"$workdir/keys.in"
wait_for 15 grep -q ready "$workdir/keys.out" || fail "no remote desktop session: $(cat "$workdir/keys.out")"
# type KEYS...: each hexadecimal X key symbol, or chord of them, pressed in turn.
type_keys() {
    local sent
    sent=$(grep -c sent "$workdir/keys.out" || true)
    echo "$*" >&"$keys"
    wait_for 15 eval '[ "$(grep -c sent "$workdir/keys.out" || true)" -gt '"$sent"' ]' || fail "$case_name: the keys were not sent"
}

# The program's requests and events, as libwayland writes them.
WAYLAND_DEBUG=client "$program" >"$workdir/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
count() { grep -c -- "$1" "$workdir/program.log" || true; }
focused() { count 'wl_keyboard@[0-9]*\.enter('; }
titled() { count "xdg_toplevel@[0-9]*\.set_title(\"$1\")"; }
marks() { count 'gtk_shell1@[0-9]*\.get_gtk_surface('; }
modal() { count 'gtk_surface1@[0-9]*\.set_modal()'; }
released() { count 'gtk_surface1@[0-9]*\.release()'; }
alive() { kill -0 "$program_pid" 2>/dev/null || fail "$case_name: the program ended: $(grep -i -m 3 'error' "$workdir/program.log")"; }

case_name="About, shown twice, is marked modal once for each showing, and released"
wait_for 30 eval '[ "$(count "xdg_surface@[0-9]*\.ack_configure(")" -ge 1 ]' || fail "$case_name: no main window"
# mutter's seat has a keyboard once the session has typed a first key.
type_keys ffe1
wait_for 30 eval '[ "$(focused)" -ge 1 ]' || fail "$case_name: the main window never has the keyboard"
[ "$(marks)" = 0 ] || fail "$case_name: the main window is marked modal"
for showing in 1 2; do
    before=$(focused)
    # From the red bar, Tab goes to About (as on sway); it keeps the focus after.
    if [ "$showing" = 1 ]; then type_keys ff1b ff09 ff09 ff09 ff09 ff09 20; else type_keys 20; fi
    wait_for 15 eval '[ "$(titled "About Quorvel")" -ge '"$showing"' ]' || fail "$case_name: showing $showing: no About window"
    wait_for 15 eval '[ "$(modal)" -ge '"$showing"' ]' || fail "$case_name: showing $showing: About is not marked modal"
    [ "$(marks)" = "$showing" ] || fail "$case_name: showing $showing: $(marks) marks"
    wait_for 15 eval '[ "$(focused)" -gt '"$before"' ]' || fail "$case_name: showing $showing: About never has the keyboard"
    before=$(focused)
    type_keys ff0d
    wait_for 15 eval '[ "$(released)" -ge '"$showing"' ]' || fail "$case_name: showing $showing: the mark is not released"
    wait_for 15 eval '[ "$(focused)" -gt '"$before"' ]' || fail "$case_name: showing $showing: the keyboard never comes back"
    alive
done
binds=$(count 'bind([0-9]*, "gtk_shell1"')
[ "$binds" = 1 ] || fail "$case_name: gtk_shell1 bound $binds times"
echo "ok - $case_name"

case_name="the Contrast window is no modal dialog"
before=$(focused)
type_keys ffe3+74
wait_for 15 eval '[ "$(titled "Contrast — Quorvel")" -ge 1 ]' || fail "$case_name: no Contrast window"
# A mark would come before the window's first frame, so before it has the keyboard.
wait_for 15 eval '[ "$(focused)" -gt '"$before"' ]' || fail "$case_name: the Contrast window never has the keyboard"
alive
[ "$(marks)" = 2 ] || fail "$case_name: it is marked modal"
echo "ok - $case_name"
