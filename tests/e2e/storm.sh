#!/usr/bin/env bash
# Thousands of random real input events on the program: clicks anywhere on
# the window but Close, drags across the scroll bars, keys, Copy, and the
# About window opened and closed.  Afterwards the program must be alive,
# its panels must show the codes it copies, and its memory must not have
# grown beyond a small bound.
set -euo pipefail
program=${1:?usage: storm.sh PATH-TO-QUORVEL}
source "$(dirname "$0")/lib.sh"

events=${STORM_EVENTS:-3000}    # input events in all
seconds=${STORM_SECONDS:-150}   # and a bound on the time they may take
growth_kb=${STORM_GROWTH_KB:-4096}
RANDOM=${STORM_SEED:-20261215}

start_x
start_program "$program"

rss_kb() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status"
}
about_round_trip() {
    open_about
    key Return
    wait_for 15 about_gone || fail "the About window did not close"
}
# A random point on the window outside the Close and About buttons.
random_point() {
    local x y
    while :; do
        x=$((RANDOM % 455))
        y=$((RANDOM % 325))
        ((x >= 356 && y < 93)) || break
    done
    echo "$((win_x + x)) $((win_y + y))"
}
keys=(Left Right Up Down Prior Next Home End Tab shift+Tab Escape)
bars=(red_bar green_bar blue_bar)
copies=(copy_rgb copy_safe)

case_name="warm-up"
# Warm up every path once, so that first-use allocations are not counted.
about_round_trip
expect_code rgb '"#000000"'
baseline=$(rss_kb)

sent=0
deadline=$((SECONDS + seconds))
while ((sent < events && SECONDS < deadline)); do
    batch=()
    for _ in $(seq 40); do
        case $((RANDOM % 10)) in
        0 | 1 | 2)
            read -r x y < <(random_point)
            batch+=(mousemove "$x" "$y" click 1)
            sent=$((sent + 3))
            ;;
        3 | 4)
            read -r _ row <<<"${spot[${bars[$((RANDOM % 3))]}]}"
            batch+=(mousemove "$((win_x + 80 + RANDOM % 260))" "$((win_y + row))" mousedown 1)
            for _ in 1 2 3; do batch+=(mousemove "$((win_x + 60 + RANDOM % 300))" "$((win_y + row))"); done
            batch+=(mouseup 1)
            sent=$((sent + 6))
            ;;
        5 | 6 | 7)
            batch+=(key "${keys[$((RANDOM % ${#keys[@]}))]}")
            sent=$((sent + 1))
            ;;
        8)
            read -r x y <<<"${spot[${copies[$((RANDOM % 2))]}]}"
            batch+=(mousemove "$((win_x + x))" "$((win_y + y))" click 1)
            sent=$((sent + 3))
            ;;
        9)
            read -r x y < <(colour_button $((RANDOM % 8)))
            batch+=(mousemove "$((win_x + x))" "$((win_y + y))" click 1)
            sent=$((sent + 3))
            ;;
        esac
    done
    xdotool "${batch[@]}"
    kill -0 "$program_pid" 2>/dev/null || fail "the program died after $sent events"
    if ((RANDOM % 4 == 0)); then
        about_round_trip
        sent=$((sent + 4))
    fi
done
xdotool mouseup 1 2>/dev/null || true
echo "ok - $sent events in $((seconds - (deadline - SECONDS))) s, the program is alive"

# The panels show the codes Copy gives: the code read back from the
# clipboard is the colour on screen.
case_name="after the storm"
for which in rgb safe; do
    set_clipboard stale
    click_on "copy_$which"
    wait_for 15 eval '! clipboard_is stale' || fail "$which Copy gave nothing"
    code=$(clipboard)
    [[ "$code" =~ ^\"#[0-9A-F]{6}\"$ ]] || fail "$which Copy gave '$code'"
    hex=${code:2:6}
    panel_is "$which" "$hex" || fail "$which panel shows $(panel_colour "$which"), its code is $code"
    echo "ok - the $which panel shows $code"
done

after=$(rss_kb)
echo "resident memory: $baseline kB after warm-up, $after kB after the storm"
((after - baseline <= growth_kb)) || fail "memory grew by $((after - baseline)) kB (bound $growth_kb kB)"
echo "ok - memory grew by $((after - baseline)) kB (bound $growth_kb kB)"
