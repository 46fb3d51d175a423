#!/usr/bin/env bash
# The program's accessible tree as a screen reader reads it: through the
# AT-SPI bus of a private D-Bus session, with the screen readers' library.
set -euo pipefail
program=${1:?usage: accessibility.sh PATH-TO-QUORVEL}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${QUORVEL_A11Y_SESSION:-}" ]; then
    export QUORVEL_A11Y_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$here/lib.sh"
start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/atspi.log" 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program"
py=/usr/bin/python3

case_name="the tree"
"$py" "$here/read_tree.py" check || { "$py" "$here/read_tree.py" dump >&2; fail "$case_name"; }

case_name="a key press changes the value a screen reader reads"
focus "$window"
key Right Right Right
read_value() {
    "$py" -c 'import pyatspi,sys
for app in pyatspi.Registry.getDesktop(0):
    if app and app.name in ("Quorvel", "org.quorvel.Quorvel"):
        for n in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "scroll bar" and n.name == "Red"):
            print(int(n.queryValue().currentValue))
        for n in pyatspi.findAllDescendants(app, lambda n: n.getRoleName() == "image" and n.name == "RGB colour"):
            print(n.description)'
}
value_is() { [ "$(read_value | tr '\n' ' ')" = "$1" ]; }
wait_for 30 value_is '3 "#030000" ' || fail "$case_name: read $(read_value | tr '\n' ' ')"
echo "ok - $case_name"
close_program
