#!/usr/bin/env bash
# Runs each fuzz target over its seed corpus.
#   run.sh --built BUILD-DIR    the targets the build made (the test suite),
#                               then a fixed, seeded number of new inputs,
#                               the same every time
#   run.sh BUILD-DIR SECONDS    builds them with clang first, then new
#                               inputs for that long (./build.sh fuzz)
# What a target finds is left in BUILD-DIR/fuzz/findings/.  Where clang or
# libFuzzer is missing, says so and ends with 77, which CTest counts as
# skipped.
set -euo pipefail
usage="usage: run.sh --built BUILD-DIR | run.sh BUILD-DIR SECONDS"
built=
if [ "${1:-}" = --built ]; then
    built=1
    shift
fi
build=${1:?$usage}
seconds=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
no_fuzzer="skipped: no clang++ with libFuzzer (Debian packages clang and libfuzzer-14-dev)"

if [ -n "$built" ]; then
    [ -x "$build/fuzz/fuzz_colortext" ] || { echo "$no_fuzzer"; exit 77; }
else
    compiler=$(command -v clang++-14 || command -v clang++ || true)
    if [ -z "$compiler" ] || ! "$compiler" -fsanitize=fuzzer -x c++ -o /dev/null - <<<'
        #include <cstddef>
        #include <cstdint>
        extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *, std::size_t) { return 0; }' 2>/dev/null; then
        echo "$no_fuzzer"
        exit 77
    fi
    cmake -S "$here" -B "$build/fuzz" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$build/fuzz" --parallel "$(nproc)" >/dev/null
fi

findings="$build/fuzz/findings"
mkdir -p "$findings"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
# target RUNS MAX-LEN: new inputs go to a scratch corpus, never into the
# repository's seeds.
fuzz() {
    local target=$1 runs=$2 max_len=$3 scratch
    scratch=$(mktemp -d)
    local budget=(-runs="$runs")
    [ -n "$seconds" ] && budget=(-max_total_time="$seconds")
    if ! "$build/fuzz/$target" "${budget[@]}" -seed=1 -max_len="$max_len" -timeout=30 \
        -artifact_prefix="$findings/$target-" -print_final_stats=1 \
        "$scratch" "$here/corpus/${target#fuzz_}" >"$build/fuzz/$target.log" 2>&1; then
        tail -40 "$build/fuzz/$target.log"
        rm -rf "$scratch"
        echo "not ok - $target: see $build/fuzz/$target.log and $findings"
        return 1
    fi
    rm -rf "$scratch"
    echo "ok - $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz/$target.log" |
        grep -o '[0-9]*$') inputs"
}
status=0
fuzz fuzz_colortext 200000 5000 || status=1
fuzz fuzz_commandline 200000 600 || status=1
fuzz fuzz_portal 50000 400 || status=1
exit $status
