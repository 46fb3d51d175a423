#!/usr/bin/env bash
# The bash completion file loads in bash and completes the options and the
# formats.  Usage: completion.sh PATH-TO-COMPLETION-FILE
set -euo pipefail
file=${1:?usage: completion.sh PATH-TO-COMPLETION-FILE}

# complete_line WORD...: what bash offers for the last word.
complete_line() {
    bash --norc --noprofile -c '
        set -u
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _quorvel
        echo "${COMPREPLY[*]}"' _ "$file" "$@"
}

check() {
    local expected=$1
    shift
    local got
    got=$(complete_line "$@")
    [ "$got" = "$expected" ] || { echo "FAIL: '$*' completes to '$got', expected '$expected'"; exit 1; }
}

check "--print --pick --format --copy --contrast --beneath --vision --suggest --simulate --help --version -h -v" quorvel -
check "--copy --contrast" quorvel --c
check "--copy" quorvel --pick --cop
check "--format" quorvel --fo
check "-h" quorvel -h
check "--print --pick" quorvel --p
check "hex quoted rgb hsl hwb oklch" quorvel --pick --format ""
check "hex hsl hwb" quorvel --print --format h
check "rgb" quorvel --print --format r
check "" quorvel -style ""
check "protanopia protanomaly:" quorvel --contrast --vision prot
check "deuteranomaly:" quorvel --simulate deuteranom
[ "$(bash --norc --noprofile -c 'source "$1"; complete -p quorvel' _ "$file")" = "complete -F _quorvel quorvel" ] ||
    { echo "FAIL: the file does not register the completion"; exit 1; }
echo "ok - the completion completes options and formats"
