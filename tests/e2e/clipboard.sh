#!/usr/bin/env bash
# Copied text survives Close: handed to a clipboard manager where one runs,
# kept by the program's own helper where none does, until someone else
# copies.  Usage: clipboard.sh PATH-TO-QUORVEL PATH-TO-TEST-MANAGER
set -euo pipefail
program=${1:?usage: clipboard.sh PATH-TO-QUORVEL PATH-TO-TEST-MANAGER}
manager=${2:?usage: clipboard.sh PATH-TO-QUORVEL PATH-TO-TEST-MANAGER}
source "$(dirname "$0")/lib.sh"

keeper_pids() {
    pgrep -f '^/.*/quorvel-keep-clipboard$' || true
}

start_x

case_name="without a clipboard manager the helper keeps the code"
start_program "$program"
key End
expect_code rgb '"#FF0000"'
close_program
clipboard_is '"#FF0000"' || fail "$case_name: pasted '$(clipboard)' after Close"
keeper=$(keeper_pids)
[ -n "$keeper" ] || fail "$case_name: no helper runs"
! xdotool search --onlyvisible --pid "$keeper" >/dev/null 2>&1 || fail "$case_name: the helper shows a window"
echo "ok - $case_name (Close to exit: $close_ms ms)"

case_name="the helper ends once another client copies"
echo -n "someone else" | xclip -selection clipboard
wait_for 15 sh -c "! kill -0 $keeper 2>/dev/null" || fail "$case_name: helper $keeper still runs"
clipboard_is "someone else" || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="no helper when the program does not own the clipboard at exit"
start_program "$program"
close_program
[ -z "$(keeper_pids)" ] || fail "$case_name: a helper started"
echo "ok - $case_name"

case_name="with a clipboard manager the code is handed to it"
"$manager" >"$workdir/manager.log" 2>&1 &
pids+=($!)
wait_for 15 grep -q ready "$workdir/manager.log" || fail "$case_name: the test manager did not start"
start_program "$program"
key End
expect_code safe '"#FF0000"'
close_program
grep -q 'saved "#FF0000"' "$workdir/manager.log" || fail "$case_name: manager log: $(cat "$workdir/manager.log")"
clipboard_is '"#FF0000"' || fail "$case_name: pasted '$(clipboard)' after Close"
[ -z "$(keeper_pids)" ] || fail "$case_name: a helper started although a manager runs"
echo "ok - $case_name (Close to exit: $close_ms ms)"
