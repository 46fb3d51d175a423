#!/usr/bin/env bash
# Runs the X11 pick's QtTest cases on a private Xvfb.
# Usage: x11_pick.sh PATH-TO-TST-X11PICK
set -euo pipefail
test_binary=${1:?usage: x11_pick.sh PATH-TO-TST-X11PICK}
source "$(dirname "$0")/lib.sh"
start_x
"$test_binary"
