#!/usr/bin/env bash
# The check of the floors against a checkout of two floors made here, top/
# above low/: each way an include can run up, or reach a folder it does
# not link, fails it; what runs down through a link passes.
set -euo pipefail
check=${1:?usage: floors.sh PATH-TO-CheckFloors.cmake}
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/top" "$tree/low"
echo '#pragma once' >"$tree/top/Top.h"
echo '#pragma once' >"$tree/low/Low.h"
printf 'set(usable_top "low")\nset(usable_low "")\n' >"$tree/links.cmake"
printf 'set(usable_top "")\nset(usable_low "")\n' >"$tree/nolinks.cmake"

# verdict FILE LINE LINKS: the check's status with LINE alone in FILE.
verdict() {
    printf '%s\n' "$2" >"$tree/$1"
    local status=0
    cmake -DSOURCE="$tree" "-DFLOORS=top;low" -DUSABLE="$tree/$3" -P "$check" >"$tree/out" 2>&1 || status=$?
    rm -f "$tree/$1"
    return $status
}
failed=0
expect() {
    local want=$1 what=$2
    shift 2
    if verdict "$@"; then got=passes; else got=fails; fi
    if [ "$got" = "$want" ]; then echo "ok - $what $want"; else echo "not ok - $what $got: $(cat "$tree/out")"; failed=1; fi
}
expect passes "an include down a floor, relative, of a folder linked" top/a.cpp '#include "../low/Low.h"' links.cmake
expect passes "an include down a floor from the root, of a folder linked" top/a.cpp '#include "low/Low.h"' links.cmake
expect passes "the system's header" top/a.cpp '#include <vector>' nolinks.cmake
expect fails "an include up, relative" low/b.cpp '#include "../top/Top.h"' links.cmake
expect fails "an include up from the root" low/b.cpp '#include "top/Top.h"' links.cmake
expect fails "an include up in angle brackets" low/b.cpp '#include <top/Top.h>' links.cmake
expect fails "an include up, spaced" low/b.cpp '#  include  "top/Top.h"' links.cmake
expect fails "an include of a header nowhere in the checkout" top/a.cpp '#include "Nowhere.h"' links.cmake
expect fails "an include down of a folder not linked" top/a.cpp '#include "low/Low.h"' nolinks.cmake
mkdir -p "$tree/other" && echo "#pragma once" >"$tree/other/Other.h"
expect fails "an include of a folder on no floor" top/a.cpp '#include "../other/Other.h"' links.cmake
exit $failed
