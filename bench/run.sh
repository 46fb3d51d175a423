#!/usr/bin/env bash
# Measures Quorvel side by side with a bare Qt window of the same size and
# with a program showing QColorDialog, in one run:
#   start-up to the first mapped window (median of RUNS, on a private Xvfb),
#   resident memory once shown,
#   one channel change with a full repaint of the window: microseconds
#   (offscreen) and instructions (callgrind, repeatable).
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
declare -A start_ms rss_kb update_us update_ir

for p in "${programs[@]}"; do
    # shellcheck disable=SC2086
    read -r start_ms[$p] rss_kb[$p] < <("$build/bench/bench_startup" "$runs" ${command[$p]} 2>/dev/null)
    update_us[$p]=$(QT_QPA_PLATFORM=offscreen "$build/bench/bench_update" "$p" "$changes" 2>/dev/null)
    out="$workdir/callgrind.$p"
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect='measuredChanges*' "$build/bench/bench_update" "$p" 200 >/dev/null 2>&1
    total=$(awk '/^summary:/ { print $2 }' "$out")
    # The warm-up's 50 changes are collected too.
    update_ir[$p]=$((total / 250))
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "met" : "missed") }'; }

printf '%-26s %12s %12s %14s\n' "" quorvel bare colordialog
printf '%-26s %12s %12s %14s\n' "start-up to mapped (ms)" "${start_ms[quorvel]}" "${start_ms[bare]}" "${start_ms[colordialog]}"
printf '%-26s %12s %12s %14s\n' "resident after start (kB)" "${rss_kb[quorvel]}" "${rss_kb[bare]}" "${rss_kb[colordialog]}"
printf '%-26s %12s %12s %14s\n' "channel change (us)" "${update_us[quorvel]}" "${update_us[bare]}" "${update_us[colordialog]}"
printf '%-26s %12s %12s %14s\n' "channel change (instr.)" "${update_ir[quorvel]}" "${update_ir[bare]}" "${update_ir[colordialog]}"
echo
s=$(ratio "${start_ms[quorvel]}" "${start_ms[bare]}")
u=$(ratio "${update_ir[quorvel]}" "${update_ir[bare]}")
ut=$(ratio "${update_us[quorvel]}" "${update_us[bare]}")
d=$(ratio "${update_ir[quorvel]}" "${update_ir[colordialog]}")
dt=$(ratio "${update_us[quorvel]}" "${update_us[colordialog]}")
m=$(( (rss_kb[quorvel] - rss_kb[bare]) ))
echo "start-up          quorvel / bare        = $s   (target <= 1.25: $(verdict "$s" 1.25))"
echo "channel change    quorvel / bare        = $u instructions, $ut time   (target <= 2: $(verdict "$u" 2))"
echo "channel change    quorvel / colordialog = $d instructions, $dt time   (target <= 0.25: $(verdict "$d" 0.25))"
echo "memory            quorvel - bare        = $m kB   (target <= 3072 kB: $(verdict "$m" 3072))"
