#!/usr/bin/env bash
# Measures Quorvel side by side with a bare Qt window of the same size and
# with a program showing QColorDialog, in one run:
#   start-up to the first mapped window and to its first paint (median of
#     RUNS, on a private Xvfb), resident memory once painted,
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
runs=${RUNS:-15}
changes=${CHANGES:-2000}
source "$(dirname "$0")/../tests/e2e/lib.sh"
start_x

programs=(quorvel bare colordialog)
declare -A command=([quorvel]="$build/quorvel" [bare]="$build/bench/bench_window bare"
                    [colordialog]="$build/bench/bench_window colordialog")
declare -A mapped_ms painted_ms rss_kb us ir

for p in "${programs[@]}"; do
    # shellcheck disable=SC2086
    read -r mapped_ms[$p] painted_ms[$p] rss_kb[$p] < <("$build/bench/bench_startup" "$runs" ${command[$p]} 2>/dev/null)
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

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "met" : "missed") }'; }
row() { printf '%-34s %12s %12s %14s\n' "$@"; }

row "" quorvel bare colordialog
row "start-up to mapped (ms)" "${mapped_ms[quorvel]}" "${mapped_ms[bare]}" "${mapped_ms[colordialog]}"
row "start-up to first paint (ms)" "${painted_ms[quorvel]}" "${painted_ms[bare]}" "${painted_ms[colordialog]}"
row "resident after start (kB)" "${rss_kb[quorvel]}" "${rss_kb[bare]}" "${rss_kb[colordialog]}"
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
check "start-up, first paint: quorvel / bare" "$(ratio "${painted_ms[quorvel]}" "${painted_ms[bare]}")" 1.25
check "start-up, mapped: quorvel / bare" "$(ratio "${mapped_ms[quorvel]}" "${mapped_ms[bare]}")" 1.25
check "memory: quorvel - bare (kB)" "$((rss_kb[quorvel] - rss_kb[bare]))" 3072
echo
printf '%-40s %8s ns\n' "refusing a 5 MB paste (median)" "$("$build/bench/bench_parse" 101)"
echo
echo "colour text, one read or one write (median):"
"$build/bench/bench_text" 21
echo
# The suite checks every third colour; all 16,777,216 here.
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
