#!/usr/bin/env bash
# The program in the user's language: every source text in the catalogues
# and translated, German and French where the user asks for them, and
# English, the source, unchanged where no catalogue answers, down to the
# pixel.
# Usage: translations.sh PATH-TO-QUORVEL SOURCE-DIR FOLDER...
# FOLDER... are the source folders the catalogues' update scans, as the
# build lists them.
set -euo pipefail
usage="usage: translations.sh PATH-TO-QUORVEL SOURCE-DIR FOLDER..."
program=${1:?$usage}
source_dir=${2:?$usage}
folders=("${@:3}")
[ ${#folders[@]} -gt 0 ] || { echo "$usage" >&2; exit 2; }
source "$(dirname "$0")/lib.sh"
workdir=$(mktemp -d)

case_name="the catalogues hold every source text, each translated"
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || fail "$case_name: no $lupdate (Debian package qt6-l10n-tools)"
mkdir "$workdir/ts"
cp "$source_dir"/translations/*.ts "$workdir/ts/"
(cd "$source_dir" && "$lupdate" -silent -locations none -no-obsolete "${folders[@]}" \
    -ts "$workdir"/ts/*.ts) >"$workdir/lupdate.log" 2>&1 ||
    fail "$case_name: lupdate failed: $(cat "$workdir/lupdate.log")"
for ts in "$source_dir"/translations/*.ts; do
    diff -u "$ts" "$workdir/ts/$(basename "$ts")" >"$workdir/ts.diff" ||
        fail "$case_name: $(basename "$ts") is not what the sources give; run lupdate and translate: $(head -40 "$workdir/ts.diff")"
    ! grep -q 'type="unfinished"' "$ts" || fail "$case_name: $(basename "$ts") has unfinished entries"
done
echo "ok - $case_name"

# English is the source text of --help, the same in every locale without
# a catalogue: as the program gives it in the C locale.
english_help=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C "$program" --help)
# name | environment | a line of --help | the error line of 'quorvel nocolour' (French with its
# non-breaking spaces: U+00A0 before a colon and inside guillemets, U+202F before a semicolon)
rows=(
    "German|LANG=de_DE.UTF-8|  -h, --help         diese Hilfe anzeigen und beenden|quorvel: „nocolour“ ist keine Farbe; siehe „quorvel --help“"
    "French|LANG=fr_FR.UTF-8|  -h, --help         afficher cette aide et quitter|quorvel : « nocolour » n’est pas une couleur ; voir « quorvel --help »"
    "LANGUAGE's first choice, French|LANG=de_DE.UTF-8 LANGUAGE=fr:de|  -h, --help         afficher cette aide et quitter|quorvel : « nocolour » n’est pas une couleur ; voir « quorvel --help »"
    "LANGUAGE's first choice, German|LANG=fr_FR.UTF-8 LANGUAGE=de:fr|  -h, --help         diese Hilfe anzeigen und beenden|quorvel: „nocolour“ ist keine Farbe; siehe „quorvel --help“"
)
for english in "LANG=C" "LANG=C.UTF-8" "LANG=en_US.UTF-8" "LANG=ja_JP.UTF-8" "LANG=de_DE.UTF-8 LANGUAGE=en:de"; do
    rows+=("English under $english|$english|  -h, --help         show this help and exit|quorvel: 'nocolour' is no colour; see 'quorvel --help'")
done
for row in "${rows[@]}"; do
    IFS='|' read -r name environment help_line error_line <<<"$row"
    case_name="--help and an error line: $name"
    # shellcheck disable=SC2086
    help=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE $environment "$program" --help) || fail "$case_name: --help failed"
    grep -qxF -- "$help_line" <<<"$help" || fail "$case_name: no line '$help_line' in: $help"
    if [[ $name == English* ]]; then
        [ "$help" = "$english_help" ] || fail "$case_name: the English help is not the source text"
    fi
    status=0
    # shellcheck disable=SC2086
    error=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE $environment "$program" nocolour 2>&1) || status=$?
    [ "$status" -eq 2 ] && [ "$error" = "$error_line" ] || fail "$case_name: status $status, '$error'"
    echo "ok - $case_name"
done

# same_picture A B: the two shots differ in no pixel.
same_picture() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
# settled_next WINDOW FILE: a new shot of WINDOW in FILE; true when it is
# the same as the one FILE held.
settled_next() {
    timeout 30 import -window "$1" "$2.next.png"
    same_picture "$2" "$2.next.png" && rm "$2.next.png" && return 0
    mv "$2.next.png" "$2"
    return 1
}
# settled_shot WINDOW FILE: WINDOW as it stays: two shots in a row alike.
settled_shot() {
    timeout 30 import -window "$1" "$2"
    wait_for 15 settled_next "$1" "$2" || fail "$case_name: the window never stopped changing"
}
main_window_gone() {
    ! xdotool search --onlyvisible --name '^Quorvel$'
}
# The About window, found by its program, not its title: xdotool matches
# titles as bytes.
other_window() {
    xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$window"
}
# shot ENVIRONMENT NAME: the main window and the About window as the
# program draws them under ENVIRONMENT, with the pointer away from both,
# in NAME-main.png and NAME-about.png; the About window's title is left in
# $about_title.
start_x
shot() {
    xdotool mousemove 1000 700
    # shellcheck disable=SC2086
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE $1 "$program" >"$workdir/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    wait_for 30 xdotool search --onlyvisible --name '^Quorvel$' || fail "$case_name: the main window did not appear"
    window=$(xdotool search --onlyvisible --name '^Quorvel$' | awk 'NR == 1')
    read -r win_x win_y win_w win_h < <(window_geometry "$window")
    settled_shot "$window" "$workdir/$2-main.png"
    click_on about
    xdotool mousemove 1000 700
    wait_for 15 other_window || fail "$case_name: the About window did not open"
    about=$(other_window | awk 'NR == 1')
    about_title=$(xprop -id "$about" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')
    settled_shot "$about" "$workdir/$2-about.png"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    wait_for 15 main_window_gone || fail "$case_name: the window stays"
}
case_name="English windows are the same to the pixel in every locale without a catalogue"
shot LANG=C c
for english in LANG=C.UTF-8 LANG=en_US.UTF-8 LANG=ja_JP.UTF-8 "LANG=de_DE.UTF-8 LANGUAGE=en:de"; do
    name=$(tr -c 'A-Za-z0-9' _ <<<"$english")
    shot "$english" "$name"
    for window_name in main about; do
        same_picture "$workdir/c-$window_name.png" "$workdir/$name-$window_name.png" ||
            fail "$case_name: under $english the $window_name window differs"
    done
done
echo "ok - $case_name"

# With QUORVEL_SHOTS set to a folder, the shots in German and French go
# there, for a person to look at.
for row in "de|de_DE|Über Quorvel" "fr|fr_FR|À propos de Quorvel"; do
    IFS='|' read -r language locale title <<<"$row"
    case_name="the windows in $language"
    shot "LANG=$locale.UTF-8" "$language"
    [ "$about_title" = "$title" ] || fail "$case_name: the About window is called '$about_title'"
    [ -z "${QUORVEL_SHOTS:-}" ] || cp "$workdir/$language"-*.png "$QUORVEL_SHOTS/"
    echo "ok - $case_name"
done
