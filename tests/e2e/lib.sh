# Helpers for driving the real program on a private X server, from outside.
# Sourced by the end-to-end scripts; each starts its own server and cleans up.

pids=()
# Users a test made for itself (a compositor that will not run as root),
# removed when it ends, once the processes it started (by PID, above) have.
made_users=()
cleanup() {
    local pid user
    # What runuser started as a made user (the compositor) would outlive a
    # killed runuser, and userdel refuses a user who still runs anything.
    # Asked to end, not killed: XWayland removes its lock as it goes.
    for user in "${made_users[@]}"; do
        for pid in "${pids[@]}"; do pkill -TERM -P "$pid" -u "$user" 2>/dev/null || true; done
    done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    for user in "${made_users[@]}"; do
        for _ in $(seq 50); do pgrep -u "$user" >/dev/null || break; sleep 0.1; done
        userdel "$user" 2>/dev/null || echo "could not remove the test user $user" >&2
    done
    # KEEP_WORKDIR set: the folder stays, its logs for a look after a failure.
    [ -n "${KEEP_WORKDIR:-}" ] && return
    if [ -n "${workdir:-}" ]; then
        # Whatever a test's programs mounted there (a portal's document
        # store) goes first; a folder that cannot go fails no run.
        { grep -o " $workdir/[^ ]*" /proc/self/mounts 2>/dev/null || true; } | while read -r mount; do
            fusermount -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
        done
        rm -rf "$workdir" 2>/dev/null || true
    fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in program weston sway; do
        if [ -s "${workdir:-}/$log.log" ]; then
            echo "the $log's last words:" >&2
            tail -n 15 "$workdir/$log.log" >&2
        fi
    done
    exit 1
}

# wait_for SECONDS COMMAND...: polls until COMMAND succeeds.  The words are
# expanded once, by the caller: a state read with $(...) goes in a function
# or in single quotes after eval.
wait_for() {
    local deadline
    deadline=$(( $(date +%s%N) / 1000000 + $(awk -v s="$1" 'BEGIN { print int(s * 1000) }') ))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $(( $(date +%s%N) / 1000000 )) -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# start_x: a private Xvfb of the size SCREEN_SIZE asks for (and a second
# screen of the size SECOND_SCREEN asks for, if set), on a display
# number it chose itself (-displayfd), used only once it answers as the
# server this script started: another server may hold a number without a
# lock file.  It never resets: by default an X server resets when its last
# client leaves, and a client connecting meanwhile is refused.
start_x() {
    workdir=${workdir:-$(mktemp -d)}
    local size=${SCREEN_SIZE:-1024x768x24} try number server
    for try in 1 2 3; do
        local fifo="$workdir/display.$try"
        mkfifo "$fifo"
        # shellcheck disable=SC2086
        Xvfb -displayfd 3 -screen 0 "$size" ${SECOND_SCREEN:+-screen 1 $SECOND_SCREEN} -nolisten tcp -noreset \
            3>"$fifo" 2>"$workdir/xvfb.$try.log" &
        server=$!
        pids+=("$server")
        number=
        read -r -t 10 number <"$fifo" || true
        if [ -n "$number" ] && wait_for 10 ours ":$number" "${size%x*}" && kill -0 "$server" 2>/dev/null; then
            export DISPLAY=":$number"
            # Run from a Wayland desktop, the program would pick through
            # the desktop's portal instead of this server.
            unset WAYLAND_DISPLAY
            export XDG_SESSION_TYPE=x11
            export QT_QPA_PLATFORM=xcb
            return
        fi
        kill "$server" 2>/dev/null || true
    done
    fail "Xvfb did not start: $(cat "$workdir"/xvfb.*.log)"
}

# start_pick ARG...: a pick of $program with no window, its output in
# $workdir/pick, once it holds the keyboard (asked of the probe $x11).
start_pick() {
    "$program" --pick "$@" >"$workdir/pick" 2>"$workdir/pick.err" &
    pick_pid=$!
    pids+=("$pick_pid")
    wait_for 15 "$x11" held || fail "$case_name: the pick holds no keyboard: $(cat "$workdir/pick.err")"
}
# end_pick: the pick's status in $pick_status.  It must end well before the
# minute without input that would end it anyway: an action that did
# nothing fails here instead of passing a minute later.
ended() {
    ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1") == Z* ]]
}
end_pick() {
    wait_for 10 ended "$pick_pid" || fail "$case_name: the pick did not end"
    pick_status=0
    wait "$pick_pid" || pick_status=$?
}
pointer_at() {
    [ "$(xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')" = "$1" ]
}

# hold_keyboard PROBE: another client (the x11 probe) takes the keyboard and
# keeps it until release_keyboard.
hold_keyboard() {
    rm -f "$workdir/hold.in"
    mkfifo "$workdir/hold.in"
    "$1" hold <"$workdir/hold.in" >"$workdir/hold.out" 2>&1 &
    holder_pid=$!
    pids+=("$holder_pid")
    exec {hold_fd}<>"$workdir/hold.in" # read-write: opens without waiting for the probe
    wait_for 15 grep -q holding "$workdir/hold.out"
}
release_keyboard() {
    exec {hold_fd}>&-
    wait "$holder_pid" 2>/dev/null || true
}

# ours DISPLAY WxH: the server there answers, with a screen of that size.
ours() {
    xdpyinfo -display "$1" 2>/dev/null | grep "dimensions: *$2 pixels" >/dev/null
}

# start_program BINARY [ARG...]: starts it and waits for its main window.
start_program() {
    "$@" >"$workdir/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    wait_for 30 xdotool search --onlyvisible --name '^Quorvel$' || fail "the main window did not appear"
    window=$(xdotool search --onlyvisible --name '^Quorvel$' | awk 'NR == 1')
    read -r win_x win_y win_w win_h < <(window_geometry "$window")
}

window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                              /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# The main window's controls where its description puts them, in window
# coordinates (logical pixels): a button by its middle, a panel by a point
# inside its frame clear of its code, a scroll bar by a point on its
# groove, and a point on the window's own background.
declare -A spot=(
    [copy_rgb]="116 296" [copy_safe]="340 296" [about]="404 32" [close]="404 72"
    [rgb_panel]="19 187" [safe_panel]="243 187" [background]="400 150"
    [red_bar]="200 36" [green_bar]="200 68" [blue_bar]="200 100"
    [red_left_arrow]="78 36" [red_right_arrow]="339 36" [red_groove_far]="300 36"
)
# colour_button I: the middle of colour button I (0 black ... 7 white).
colour_button() {
    echo "$((91 + 34 * $1)) 139"
}

# scaled V: V logical pixels in device pixels, at QT_SCALE_FACTOR.
scaled() {
    awk -v v="$1" -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%d", v * s + 0.5 }'
}

# click X Y: a left click at window coordinates, in logical pixels.
click() {
    xdotool mousemove "$((win_x + $(scaled "$1")))" "$((win_y + $(scaled "$2")))" click 1
}
# click_on NAME: a left click on a spot of the table above.
click_on() {
    # shellcheck disable=SC2086
    click ${spot[$1]}
}
# point_at NAME: the pointer over a spot, so that keys go to the window.
point_at() {
    local x y
    read -r x y <<<"${spot[$1]}"
    xdotool mousemove "$((win_x + $(scaled "$x")))" "$((win_y + $(scaled "$y")))"
}

key() {
    xdotool key --clearmodifiers "$@"
}

# focus WINDOW: gives WINDOW the keyboard focus, through the window manager
# where one runs, and waits until the server has given it.
has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
focus() {
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        xdotool windowactivate "$1" || fail "${case_name:-focus}: the window manager would not activate window $1"
    else
        xdotool windowfocus "$1" || fail "${case_name:-focus}: window $1 could not take the focus"
    fi
    wait_for 15 has_focus "$1" ||
        fail "${case_name:-focus}: window $1 never got the focus, window $(xdotool getwindowfocus) has it"
}

# pick_from_menu: the RGB panel's menu from the keyboard, then K.
pick_from_menu() {
    point_at background
    key shift+F10 k
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# start_session_bus: a session bus of the test's own in DBUS_SESSION_BUS_ADDRESS.
# It starts no service on demand: what a test needs on it, it starts itself,
# and nothing of the machine's (a portal, its document store) outlives it.
start_session_bus() {
    mkdir -p "$workdir/bus-services"
    cat >"$workdir/bus.conf" <<BUS
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$workdir</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$workdir/bus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
BUS
    mkfifo "$workdir/bus.address"
    dbus-daemon --config-file="$workdir/bus.conf" --nofork --nopidfile --print-address=3 \
        3>"$workdir/bus.address" 2>"$workdir/bus.log" &
    pids+=($!)
    read -r -t 15 DBUS_SESSION_BUS_ADDRESS <"$workdir/bus.address" || fail "no session bus: $(cat "$workdir/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS
}

# has_owner NAME: whether a program holds NAME on the session bus.
has_owner() {
    local reply
    reply=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null) || return 1
    [[ $reply == *"boolean true"* ]]
}

# start_portal PATH-TO-PORTAL-BACKEND: on the session bus, the real
# xdg-desktop-portal with the tests' own desktop backend behind it.
# The directory $workdir/no-portals describes no backend at all.
portal_frontend=/usr/libexec/xdg-desktop-portal
backend_name=org.freedesktop.impl.portal.desktop.quorveltest
start_portal() {
    [ -x "$portal_frontend" ] || fail "no $portal_frontend (Debian package xdg-desktop-portal)"
    mkdir "$workdir/portals" "$workdir/no-portals"
    cat >"$workdir/portals/quorveltest.portal" <<PORTAL
[portal]
DBusName=$backend_name
Interfaces=org.freedesktop.impl.portal.Screenshot;org.freedesktop.impl.portal.Access;
UseIn=quorveltest
PORTAL
    : >"$workdir/backend.log"
    "$1" "$backend_name" "$workdir/backend.log" 2>"$workdir/backend.err" &
    pids+=($!)
    wait_for 15 has_owner "$backend_name" || fail "the backend did not start: $(cat "$workdir/backend.err")"
    start_frontend "$workdir/portals"
}
# start_frontend PORTALS-DIR: the portal, with the backends described there.
start_frontend() {
    XDG_DESKTOP_PORTAL_DIR=$1 XDG_CURRENT_DESKTOP=quorveltest "$portal_frontend" --replace \
        >>"$workdir/frontend.log" 2>&1 &
    frontend_pid=$!
    pids+=("$frontend_pid")
    wait_for 30 has_owner org.freedesktop.portal.Desktop || fail "the portal did not start: $(tail "$workdir/frontend.log")"
}
stop_frontend() {
    kill "$frontend_pid"
    wait "$frontend_pid" 2>/dev/null || true
    wait_for 15 eval '! has_owner org.freedesktop.portal.Desktop' || fail "the portal did not end"
}
# steer METHOD ARG: tells the backend what to answer (SetMode) or answers
# the pick it holds (Release).
steer() {
    dbus-send --session --print-reply --dest="$backend_name" /quorvel/test "org.quorvel.Test.$1" "string:$2" \
        >/dev/null || fail "${case_name:-}: the backend refused $1 $2"
}

# count_bells PATH-TO-X11-PROBE: from now on bells gives how many bells the
# X server has rung.
count_bells() {
    "$1" bells >"$workdir/bells.log" 2>&1 &
    pids+=($!)
    wait_for 15 grep -q ready "$workdir/bells.log" || fail "no bell counter: $(cat "$workdir/bells.log")"
}
bells() {
    grep -c '^bell' "$workdir/bells.log" || true
}

# screen_pixel X Y: the colour on the screen at device pixel X,Y, as RRGGBB.
screen_pixel() {
    timeout 30 import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | awk 'NR == 1'
}
# pixel X Y: the same at window coordinates, in device pixels.
pixel() {
    screen_pixel "$((win_x + $1))" "$((win_y + $2))"
}

clipboard_is() {
    [ "$(clipboard)" = "$1" ]
}

pixel_is() {
    [ "$(pixel "$1" "$2")" = "$3" ]
}
# panel_is rgb|safe RRGGBB: that panel shows that colour, at any scale.
panel_is() {
    local x y
    read -r x y <<<"${spot[$1_panel]}"
    pixel_is "$(scaled "$x")" "$(scaled "$y")" "$2"
}
panel_colour() {
    local x y
    read -r x y <<<"${spot[$1_panel]}"
    pixel "$(scaled "$x")" "$(scaled "$y")"
}

# set_clipboard TEXT: another client owns the clipboard with TEXT.
set_clipboard() {
    echo -n "$1" | xclip -selection clipboard
    wait_for 15 clipboard_is "$1" || fail "${case_name:-set_clipboard}: xclip did not take '$1'"
}

# expect_code WHICH CODE: presses a Copy button and checks what is pasted.
expect_code() {
    set_clipboard stale
    click_on "copy_$1"
    wait_for 15 clipboard_is "$2" || fail "$case_name: $1 Copy gave '$(clipboard)', expected '$2'"
}

about_visible() {
    xdotool search --onlyvisible --name '^About Quorvel$' >/dev/null
}

about_gone() {
    ! about_visible
}

# open_about: presses About and waits for the About window, left in $about.
open_about() {
    click_on about
    wait_for 15 about_visible || fail "$case_name: the About window did not open"
    about=$(xdotool search --onlyvisible --name '^About Quorvel$' | awk 'NR == 1')
}

# end_of PID [SECONDS]: waits for the process to end, within a bound far
# below any test's limit, so that one that hangs fails in seconds; leaves
# its exit code in $status.
end_of() {
    wait_for "${2:-20}" ended "$1" || fail "${case_name:-}: process $1 did not end"
    status=0
    wait "$1" || status=$?
}

# close_program: presses Close; the program must end with exit code 0.
# Leaves the milliseconds from the click to the end in $close_ms.
close_program() {
    local started status=0
    started=$(date +%s%N)
    click_on close
    end_of "$program_pid"
    close_ms=$(( ($(date +%s%N) - started) / 1000000 ))
    [ "$status" -eq 0 ] || fail "$case_name: exit code $status"
}

# own_program PATH-TO-QUORVEL: the program in a folder of the test's own,
# $here, with its clipboard helper beside it, so that only this test's
# helpers are counted.  use_plain_helper puts the real helper there,
# use_held_helper one held at its start until the test lets it go.
own_program() {
    here="$workdir/bin"
    mkdir "$here"
    cp "$1" "$here/quorvel"
    cp "$(dirname "$1")/quorvel-keep-clipboard" "$here/keeper"
}
use_plain_helper() {
    cp -f "$here/keeper" "$here/quorvel-keep-clipboard"
}
use_held_helper() {
    rm -f "$here/quorvel-keep-clipboard" "$workdir/helper-started" "$workdir/helper-go"
    cat >"$here/quorvel-keep-clipboard" <<HELD
#!/bin/sh
: >"$workdir/helper-started"
while [ ! -e "$workdir/helper-go" ]; do sleep 0.05; done
exec "$here/keeper" "\$@"
HELD
    chmod +x "$here/quorvel-keep-clipboard"
}
keeper_pids() {
    pgrep -f "^$here/(keeper|quorvel-keep-clipboard) " || true
}
no_keeper() {
    [ -z "$(keeper_pids)" ]
}

# keeper_ends_on_term: the clipboard's helper, which the caller has just
# left running, ends on SIGTERM.  Needs keeper_pids and no_keeper.
keeper_ends_on_term() {
    local keeper
    keeper=$(keeper_pids)
    [ -n "$keeper" ] || fail "$case_name: no helper runs"
    kill -TERM "$keeper"
    wait_for 15 no_keeper || fail "$case_name: helper $keeper still runs"
    echo "ok - $case_name"
}

# blank_cursor_theme: a cursor theme "blank" whose pointers are all blank,
# in $workdir/icons and made the default: screenshots hold the windows
# alone wherever the pointer is.  A compositor's own setting names it too.
# It has every cursor that weston's own clients load: its desktop shell,
# missing one, dies on a grab under load (SIGSEGV) and weston with it.
blank_cursor_theme() {
    mkdir -p "$workdir/icons/blank/cursors"
    python3 - "$workdir/icons/blank/cursors" <<'PY'
import struct, sys
size = 24
image = struct.pack('<9I', 36, 0xfffd0002, size, 1, size, size, 0, 0, 0) + bytes(4 * size * size)
blank = b'Xcur' + struct.pack('<3I', 16, 0x10000, 1) + struct.pack('<3I', 0xfffd0002, size, 28) + image
for name in ('left_ptr', 'default', 'arrow', 'top_left_arrow', 'pointer', 'hand1', 'hand2', 'pointing_hand',
             'grabbing', 'watch', 'xterm', 'left_side', 'right_side', 'top_side', 'bottom_side',
             'top_left_corner', 'top_right_corner', 'bottom_left_corner', 'bottom_right_corner',
             'dnd-move', 'dnd-copy', 'dnd-none'):
    with open(f'{sys.argv[1]}/{name}', 'wb') as f:
        f.write(blank)
PY
    export XCURSOR_PATH="$workdir/icons" XCURSOR_THEME=blank XCURSOR_SIZE=24
}

# start_weston WIDTH HEIGHT [WESTON-ARG...]: weston on the X server of
# start_x, drawing into a window of its own ($output), with the blank
# cursors and the [shell] settings read from standard input; WAYLAND_DISPLAY
# names it, and the requests its clients make go to $workdir/proto.log, one
# line each.
start_weston() {
    local width=$1 height=$2
    shift 2
    export XDG_RUNTIME_DIR="$workdir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=quorvel-test
    blank_cursor_theme
    {
        printf '[core]\nidle-time=0\n[shell]\ncursor-theme=blank\ncursor-size=24\n'
        printf 'animation=none\nstartup-animation=none\n'
        cat
    } >"$workdir/weston.ini"
    weston --config="$workdir/weston.ini" --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" \
        --width="$width" --height="$height" --debug "$@" >"$workdir/weston.log" 2>&1 &
    pids+=($!)
    wait_for 30 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
        fail "weston did not start: $(tail -n 5 "$workdir/weston.log")"
    wait_for 30 eval 'output=$(xdotool search --class "^Weston Compositor$")' || fail "weston shows no window"
    weston-debug proto >"$workdir/proto.log" 2>&1 &
    pids+=($!)
}
# weston_shot NAME: weston's window in $workdir/NAME.png.
weston_shot() {
    timeout 30 import -window "$output" "$workdir/$1.png" 2>/dev/null
}

# sway_user: sway refuses to run as root; as root, as_compositor runs it as
# a user of its own, made for this script (two at once never share one)
# and removed when it ends.  The runtime folder at XDG_RUNTIME_DIR is made
# for whoever runs sway.
sway_user() {
    as_compositor=()
    if [ "$(id -u)" -eq 0 ]; then
        local user=quorvel-sway-$$
        if ! id "$user" >/dev/null 2>&1; then
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
            made_users+=("$user")
        fi
        as_compositor=(runuser -u "$user" --)
        install -d -m 700 -o "$user" "$XDG_RUNTIME_DIR"
    else
        install -d -m 700 "$XDG_RUNTIME_DIR"
    fi
}

# start_sway: a fresh headless sway (after sway_user) on $workdir/sway.config;
# WAYLAND_DISPLAY and SWAYSOCK point at it.
start_sway() {
    rm -f "$XDG_RUNTIME_DIR"/wayland-* "$XDG_RUNTIME_DIR"/sway-ipc.*
    "${as_compositor[@]}" env -i HOME=/nonexistent PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$workdir/sway.config" >>"$workdir/sway.log" 2>&1 &
    sway_pid=$!
    pids+=("$sway_pid")
    wait_for 30 eval 'socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-? 2>/dev/null)' ||
        fail "sway did not start: $(tail -n 5 "$workdir/sway.log")"
    export WAYLAND_DISPLAY=$socket
    wait_for 15 eval 'SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null)' || fail "sway has no IPC socket"
    export SWAYSOCK
}
stop_sway() {
    kill "$sway_pid"
    wait "$sway_pid" 2>/dev/null || true
}
