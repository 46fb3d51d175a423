#!/usr/bin/env bash
# Measures Quorvel side by side with a bare Qt window of the same size and
# with a program showing QColorDialog, in one run:
#   start-up to the first mapped window and to its first paint, in ROUNDS
#     interleaved rounds on a private Xvfb (minimum and median), the page
#     faults taken by the first paint, resident memory once painted, in C
#     and in German,
#   instructions from exec to the end of the first frame's flush (callgrind,
#     repeatable), on X11, on a headless weston and on a headless sway, and
#     resident memory on both compositors; on weston, start-up to the first
#     frame it is given, in interleaved rounds,
#   one step: a channel change, then Qt repaints what it dirtied,
#   one channel change with a forced repaint of the whole window (an exposure),
#     each of these two in microseconds (offscreen) and in instructions
#     (callgrind, repeatable);
#   refusing five megabytes of pasted text;
#   reading each form of colour text, and writing hsl(), hwb() and oklch();
#   every colour written in each form and read back within the margin;
#   one pointer move of a pick from the screen: the square read, the loupe
#     drawn and moved, until the X server has done it (Quorvel alone).
# Each ratio is printed against its target.
# Usage: bench/run.sh BUILD-DIR   (./build.sh bench builds and runs it)
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD-DIR}" && pwd)
rounds=${ROUNDS:-15}
changes=${CHANGES:-2000}
source "$(dirname "$0")/../tests/e2e/lib.sh"
start_x
echo "load before: $(cut -d" " -f1-3 /proc/loadavg)"

programs=(quorvel bare colordialog)
declare -A command=([quorvel]="$build/quorvel" [bare]="$build/bench/bench_window bare"
                    [colordialog]="$build/bench/bench_window colordialog")
declare -A mapped_ms painted_ms painted_min faults rss_kb rss_de us ir first_ir

# startup ROUNDS PROGRAM...: interleaved rounds; fills the arrays named above.
startup() {
    local n=$1 args=() p name min med mapped flt rss
    shift
    for p in "$@"; do
        # shellcheck disable=SC2206
        args+=(${args[0]:+--} "$p" ${command[$p]})
    done
    while read -r name min med mapped flt rss; do
        painted_min[$name]=$min painted_ms[$name]=$med mapped_ms[$name]=$mapped faults[$name]=$flt rss_kb[$name]=$rss
    done < <(XDG_RUNTIME_DIR="$workdir" "$build/bench/bench_startup" "$n" "${args[@]}" 2>/dev/null)
}
startup "$rounds" "${programs[@]}"
declare -A rss_c=()
for p in quorvel bare; do rss_c[$p]=${rss_kb[$p]}; done
LANG=de_DE.UTF-8 LANGUAGE=de startup "$(( (rounds + 2) / 3 ))" quorvel bare
for p in quorvel bare; do rss_de[$p]=${rss_kb[$p]} rss_kb[$p]=${rss_c[$p]}; done

# first_frame_ir COMMAND...: instructions from exec to the end of the first
# flush of a window's pixels, as callgrind counts them.
first_frame_ir() {
    local out="$workdir/first.$RANDOM" pid
    valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::flush*' --callgrind-out-file="$out" \
        "$@" >/dev/null 2>&1 &
    pid=$!
    wait_for 300 test -s "$out.1" || { kill "$pid"; echo 0; return; }
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk '/^summary:/ { print $2 }' "$out.1"
}
for p in quorvel bare; do
    # shellcheck disable=SC2086
    first_ir[$p]=$(XDG_RUNTIME_DIR="$workdir" first_frame_ir ${command[$p]})
done

# wayland_figures NAME: instructions to the first frame and resident memory,
# Quorvel's and the bare window's, on the compositor at WAYLAND_DISPLAY.
declare -A wayland_ir wayland_rss wayland_ms wayland_min
wayland_figures() {
    local p pid
    for p in quorvel bare; do
        # shellcheck disable=SC2086
        wayland_ir[$1.$p]=$(QT_QPA_PLATFORM=wayland first_frame_ir ${command[$p]})
        # shellcheck disable=SC2086
        QT_QPA_PLATFORM=wayland ${command[$p]} >/dev/null 2>&1 &
        pid=$!
        sleep 2 # a figure, not a test: the window has long been drawn by then
        wayland_rss[$1.$p]=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
}

# On a headless weston Qt draws the frames, and readies EGL for them.
{
    export XDG_RUNTIME_DIR="$workdir/weston" WAYLAND_DISPLAY=bench
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --use-pixman --socket=bench --idle-time=0 --debug \
        >"$workdir/weston.log" 2>&1 &
    weston_pid=$!
    pids+=("$weston_pid")
    wait_for 30 test -S "$XDG_RUNTIME_DIR/bench" || fail "weston did not start: $(tail -n 3 "$workdir/weston.log")"
    wayland_figures weston
    # Start-up to the first frame weston is given (a buffer attached and
    # committed), by weston's clock, in interleaved rounds.
    weston-debug proto >"$workdir/proto.log" 2>&1 &
    pids+=($!)
    # The log shows a client once weston-debug has subscribed.
    wait_for 30 eval 'timeout 5 wl-paste --list-types >/dev/null 2>&1; [ -s "$workdir/proto.log" ]' ||
        fail "weston logs no requests"
    # first_commit LINE: when a client that connected after that line of the
    # log first attached a buffer, in ms.  A program may connect more than
    # once (Quorvel asks how frames are drawn on a connection of its own).
    first_commit() {
        tail -n +"$(($1 + 1))" "$workdir/proto.log" | awk '
            /rq wl_display@1\.get_registry/ { new[$4] = 1 }
            /rq wl_surface@[0-9]*\.attach\(wl_buffer@/ && new[$4] { print substr($1 " " $2, 2, 23); exit }' |
            { read -r when && date -d "$when" +%s%3N; }
    }
    declare -A times=()
    for round in $(seq 1 "$rounds"); do
        order=(quorvel bare)
        [ $((round % 2)) = 0 ] && order=(bare quorvel)
        for p in "${order[@]}"; do
            seen=$(wc -l <"$workdir/proto.log")
            start=$(date +%s%3N)
            # shellcheck disable=SC2086
            QT_QPA_PLATFORM=wayland ${command[$p]} >/dev/null 2>&1 &
            pid=$!
            wait_for 30 eval 'at=$(first_commit "$seen") && [ -n "$at" ]' || fail "$p drew nothing on weston"
            times[$p]+="$((at - start)) "
            kill "$pid"
            wait "$pid" 2>/dev/null || true
        done
    done
    for p in quorvel bare; do
        # shellcheck disable=SC2086
        read -r wayland_min[weston.$p] wayland_ms[weston.$p] < <(printf '%s\n' ${times[$p]} | sort -n |
            awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)] }')
    done
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null || true
}

# On a headless sway the compositor draws the frames: Quorvel starts
# without EGL, the bare window with it.
{
    chmod 711 "$workdir"
    export XDG_RUNTIME_DIR="$workdir/sway"
    sway_user
    printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$workdir/sway.config"
    chmod 644 "$workdir/sway.config"
    start_sway
    wayland_figures sway
    stop_sway
    unset WAYLAND_DISPLAY SWAYSOCK
    export XDG_RUNTIME_DIR="$workdir"
}

for p in "${programs[@]}"; do
    for mode in step repaint; do
        us[$p.$mode]=$(QT_QPA_PLATFORM=offscreen "$build/bench/bench_update" "$p" "$mode" "$changes" 2>/dev/null)
        out="$workdir/callgrind.$p.$mode"
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
            --toggle-collect='measuredChanges*' "$build/bench/bench_update" "$p" "$mode" 200 >/dev/null 2>&1
        total=$(awk '/^summary:/ { print $2 }' "$out")
        # The warm-up's 50 changes are collected too.
        ir[$p.$mode]=$((total / 250))
    done
done

# Three places: a ratio just past its target never shows as on it.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "met" : "missed") }'; }
row() { printf '%-34s %12s %12s %14s\n' "$@"; }

row "" quorvel bare colordialog
row "start-up to mapped (ms, median)" "${mapped_ms[quorvel]}" "${mapped_ms[bare]}" "${mapped_ms[colordialog]}"
row "start-up to first paint (ms, min)" "${painted_min[quorvel]}" "${painted_min[bare]}" "${painted_min[colordialog]}"
row "start-up to first paint (ms, median)" "${painted_ms[quorvel]}" "${painted_ms[bare]}" "${painted_ms[colordialog]}"
row "page faults to first paint" "${faults[quorvel]}" "${faults[bare]}" "${faults[colordialog]}"
row "resident after start (kB)" "${rss_kb[quorvel]}" "${rss_kb[bare]}" "${rss_kb[colordialog]}"
row "resident after start, German (kB)" "${rss_de[quorvel]}" "${rss_de[bare]}" ""
row "instructions to first frame" "${first_ir[quorvel]}" "${first_ir[bare]}" ""
row "weston: start-up to first frame (ms, min)" "${wayland_min[weston.quorvel]}" "${wayland_min[weston.bare]}" ""
row "weston: start-up to first frame (ms, median)" "${wayland_ms[weston.quorvel]}" "${wayland_ms[weston.bare]}" ""
row "weston: instructions to first frame" "${wayland_ir[weston.quorvel]}" "${wayland_ir[weston.bare]}" ""
row "weston: resident after start (kB)" "${wayland_rss[weston.quorvel]}" "${wayland_rss[weston.bare]}" ""
row "sway: instructions to first frame" "${wayland_ir[sway.quorvel]}" "${wayland_ir[sway.bare]}" ""
row "sway: resident after start (kB)" "${wayland_rss[sway.quorvel]}" "${wayland_rss[sway.bare]}" ""
row "one step (instructions)" "${ir[quorvel.step]}" "${ir[bare.step]}" "${ir[colordialog.step]}"
row "one step (us)" "${us[quorvel.step]}" "${us[bare.step]}" "${us[colordialog.step]}"
row "change + full repaint (instr.)" "${ir[quorvel.repaint]}" "${ir[bare.repaint]}" "${ir[colordialog.repaint]}"
row "change + full repaint (us)" "${us[quorvel.repaint]}" "${us[bare.repaint]}" "${us[colordialog.repaint]}"
echo
# check LABEL VALUE TARGET [NOTE]
check() { printf '%-40s %8s   target <= %-6s %s\n' "$1" "$2" "$3" "$(verdict "$2" "$3")${4:+  ($4)}"; }
check "step: quorvel / bare" "$(ratio "${ir[quorvel.step]}" "${ir[bare.step]}")" 2 \
    "time $(ratio "${us[quorvel.step]}" "${us[bare.step]}")"
check "step: quorvel / colordialog" "$(ratio "${ir[quorvel.step]}" "${ir[colordialog.step]}")" 0.3 \
    "time $(ratio "${us[quorvel.step]}" "${us[colordialog.step]}")"
check "full repaint: quorvel / colordialog" "$(ratio "${ir[quorvel.repaint]}" "${ir[colordialog.repaint]}")" 0.25 \
    "time $(ratio "${us[quorvel.repaint]}" "${us[colordialog.repaint]}")"
check "start-up, first paint: quorvel / bare" "$(ratio "${painted_ms[quorvel]}" "${painted_ms[bare]}")" 1.10 \
    "minimum $(ratio "${painted_min[quorvel]}" "${painted_min[bare]}")"
check "instructions to first frame: q / bare" "$(ratio "${first_ir[quorvel]}" "${first_ir[bare]}")" 1.20
check "memory: quorvel - bare (kB)" "$((rss_kb[quorvel] - rss_kb[bare]))" 1536
check "memory, German: quorvel - bare (kB)" "$((rss_de[quorvel] - rss_de[bare]))" 1536
check "weston: instructions, quorvel / bare" "$(ratio "${wayland_ir[weston.quorvel]}" "${wayland_ir[weston.bare]}")" 1.20
check "weston: start-up, quorvel / bare" "$(ratio "${wayland_ms[weston.quorvel]}" "${wayland_ms[weston.bare]}")" 1 \
    "both with EGL: Qt draws the frames"
check "sway: instructions, quorvel / bare" "$(ratio "${wayland_ir[sway.quorvel]}" "${wayland_ir[sway.bare]}")" 1 \
    "the bare window with EGL"
check "sway: memory, quorvel - bare (kB)" "$((wayland_rss[sway.quorvel] - wayland_rss[sway.bare]))" 0 \
    "the bare window with EGL"
echo
printf '%-40s %8s ns\n' "refusing a 5 MB paste (median)" "$("$build/bench/bench_parse" 101)"
echo
echo "colour text, one read or one write (median):"
"$build/bench/bench_text" 21
echo
# The suite checks every 17th colour; all 16,777,216 here, as ctest -L exhaustive does.
start=$(date +%s.%N)
if QUORVEL_EVERY_COLOUR=1 QTEST_FUNCTION_TIMEOUT=3600000 "$build/tests/tst_colorroundtrip" \
    everyColourReadsBackWithinTheMargin >"$workdir/roundtrip.log" 2>&1; then
    verdict_text="all within the margin"
else
    verdict_text="FAILED: $(grep -m1 FAIL "$workdir/roundtrip.log")"
fi
printf '%-40s %8s s  %s\n' "every colour written, read back" \
    "$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')" "$verdict_text"
for scale in 1 2; do
    printf '%-40s %8s us\n' "one pick move, scale $scale (median)" \
        "$(QT_SCALE_FACTOR=$scale "$build/bench/bench_pick" 500 2>/dev/null)"
done
echo "load after: $(cut -d" " -f1-3 /proc/loadavg)"
