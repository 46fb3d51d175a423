#!/usr/bin/env bash
# Copied text survives Close: handed to a clipboard manager where one runs,
# kept by the program's own helper where none does, until someone else
# copies; a newer copy made while the helper starts is never overwritten.
# Usage: clipboard.sh PATH-TO-QUORVEL PATH-TO-TEST-MANAGER
set -euo pipefail
program=${1:?usage: clipboard.sh PATH-TO-QUORVEL PATH-TO-TEST-MANAGER}
manager=${2:?usage: clipboard.sh PATH-TO-QUORVEL PATH-TO-TEST-MANAGER}
source "$(dirname "$0")/lib.sh"
start_x

own_program "$program"
# sig_blocked PID: the signals the process blocks, as /proc shows them.
sig_blocked() {
    awk '/^SigBlk:/ { print $2 }' "/proc/$1/status"
}
copy_red_and_close() {
    start_program "$here/quorvel"
    [ "$(sig_blocked "$program_pid")" = 0000000000000000 ] ||
        fail "$case_name: the program blocks signals $(sig_blocked "$program_pid")"
    key End
    expect_code rgb '"#FF0000"'
}

case_name="without a clipboard manager the helper keeps the code"
use_plain_helper
copy_red_and_close
close_program
clipboard_is '"#FF0000"' || fail "$case_name: pasted '$(clipboard)' after Close"
keeper=$(keeper_pids)
[ -n "$keeper" ] || fail "$case_name: no helper runs"
! xdotool search --onlyvisible --pid "$keeper" >/dev/null 2>&1 || fail "$case_name: the helper shows a window"
[ "$(sig_blocked "$keeper")" = 0000000000000000 ] || fail "$case_name: the helper blocks $(sig_blocked "$keeper")"
echo "ok - $case_name (Close to exit: $close_ms ms), nothing blocked"

case_name="the helper ends once another client copies"
echo -n "someone else" | xclip -selection clipboard
wait_for 15 no_keeper || fail "$case_name: helper $keeper still runs"
clipboard_is "someone else" || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="the helper ends on SIGTERM"
copy_red_and_close
close_program
keeper_ends_on_term

case_name="no helper when the program does not own the clipboard at exit"
echo -n "not ours" | xclip -selection clipboard
start_program "$here/quorvel"
close_program
no_keeper || fail "$case_name: a helper started"
clipboard_is "not ours" || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="a copy made while the helper starts is not overwritten"
use_held_helper
copy_red_and_close
click_on close # the program waits for its helper
wait_for 15 test -e "$workdir/helper-started" || fail "$case_name: the helper did not start"
echo -n "newer" | xclip -selection clipboard
wait_for 15 clipboard_is newer || fail "$case_name: the newer copy did not take"
: >"$workdir/helper-go"
end_of "$program_pid"
[ "$status" -eq 0 ] || fail "$case_name: exit code $status"
wait_for 15 no_keeper || fail "$case_name: the helper stays"
clipboard_is newer || fail "$case_name: pasted '$(clipboard)'"
echo "ok - $case_name"

case_name="a slow helper is waited for, not killed"
use_held_helper
copy_red_and_close
click_on close
wait_for 15 test -e "$workdir/helper-started" || fail "$case_name: the helper did not start"
sleep 1 # slower than any helper should ever be
: >"$workdir/helper-go"
end_of "$program_pid"
[ "$status" -eq 0 ] || fail "$case_name: exit code $status"
[ -n "$(keeper_pids)" ] || fail "$case_name: no helper runs"
clipboard_is '"#FF0000"' || fail "$case_name: pasted '$(clipboard)'"
echo -n "someone else" | xclip -selection clipboard
wait_for 15 no_keeper || fail "$case_name: the helper stays"
echo "ok - $case_name"

case_name="a signal ends the wait for a slow helper at once"
use_held_helper
copy_red_and_close
click_on close
wait_for 15 test -e "$workdir/helper-started" || fail "$case_name: the helper did not start"
kill -TERM "$program_pid"
wait_for 5 ended "$program_pid" || fail "$case_name: the program still waits for its helper"
: >"$workdir/helper-go"
end_of "$program_pid"
[ "$status" -eq 0 ] || fail "$case_name: exit code $status"
echo -n "someone else" | xclip -selection clipboard
wait_for 15 no_keeper || fail "$case_name: the helper stays"
echo "ok - $case_name"

case_name="with a clipboard manager the code is handed to it, no helper starts"
use_plain_helper
"$manager" >"$workdir/manager.log" 2>&1 &
manager_pid=$!
pids+=("$manager_pid")
wait_for 15 grep -q ready "$workdir/manager.log" || fail "$case_name: the test manager did not start"
start_program "$here/quorvel"
key End
expect_code safe '"#FF0000"'
close_program
grep -q 'saved "#FF0000"' "$workdir/manager.log" || fail "$case_name: manager log: $(cat "$workdir/manager.log")"
clipboard_is '"#FF0000"' || fail "$case_name: pasted '$(clipboard)' after Close"
no_keeper || fail "$case_name: a helper started although a manager runs"
echo "ok - $case_name (Close to exit: $close_ms ms)"
kill "$manager_pid"
wait "$manager_pid" 2>/dev/null || true
wait_for 15 test -z "$(xclip -o -selection CLIPBOARD_MANAGER -t TARGETS 2>/dev/null)" ||
    fail "the test manager did not let go"

# A manager that does not save is no manager: the helper keeps the code.
for mode in refuse pretend; do
    case_name="a clipboard manager that answers '$mode' leaves the code to the helper"
    echo -n "someone else" | xclip -selection clipboard
    wait_for 15 no_keeper || fail "$case_name: a helper of an earlier case stays"
    "$manager" "$mode" >"$workdir/manager.log" 2>&1 &
    manager_pid=$!
    pids+=("$manager_pid")
    wait_for 15 grep -q ready "$workdir/manager.log" || fail "$case_name: the test manager did not start"
    copy_red_and_close
    close_program
    grep -q "asked to save" "$workdir/manager.log" || fail "$case_name: manager log: $(cat "$workdir/manager.log")"
    [ -n "$(keeper_pids)" ] || fail "$case_name: no helper runs"
    clipboard_is '"#FF0000"' || fail "$case_name: pasted '$(clipboard)' after Close"
    kill "$manager_pid"
    wait "$manager_pid" 2>/dev/null || true
    echo "ok - $case_name (Close to exit: $close_ms ms)"
done
